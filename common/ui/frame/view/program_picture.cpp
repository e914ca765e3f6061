/*
 * Forwards the frame's picture requests to the loader in the fields namespace.
 */
#include "common/ui/frame/view/program_picture.h"

#include "common/ui/fields/view/program_picture.h"

namespace mainframe {

wxImage LoadProgramPicture(const std::string& file) { return fields::LoadProgramImage(file); }

}  // namespace mainframe
