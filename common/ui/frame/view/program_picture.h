#pragma once
// A PNG picture of the program's data folder (the trees' images, the toolbar strip), as an image;
// an invalid image, without a message, when the file is missing or cannot be read.

#include <string>

#include <wx/image.h>

namespace mainframe {

// `file` relative to the program's data folder ("bitmaps/tamsolo_toolbar.png").
wxImage LoadProgramPicture(const std::string& file);

}  // namespace mainframe
