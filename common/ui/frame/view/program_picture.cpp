#include "common/ui/frame/view/program_picture.h"

#include <wx/log.h>

#include "common/model/program_data.h"
#include "platform/ui/wx_text.h"

namespace mainframe {

wxImage LoadProgramPicture(const std::string& file) {
    if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr) wxImage::AddHandler(new wxPNGHandler);
    wxLogNull quiet;
    wxImage image;
    if (!image.LoadFile(U((ProgramDataFolder() / file).string()), wxBITMAP_TYPE_PNG)) return wxImage();
    return image;
}

}  // namespace mainframe
