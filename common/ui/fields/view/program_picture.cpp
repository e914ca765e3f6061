#include "common/ui/fields/view/program_picture.h"

#include "common/model/program_data.h"

#include <wx/image.h>

namespace fields {

wxBitmap LoadProgramPicture(const char* relativePath) {
    if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr) wxImage::AddHandler(new wxPNGHandler);
    const wxString path = wxString::FromUTF8((ProgramDataFolder() / relativePath).string());
    wxImage image;
    if (!wxFileExists(path) || !image.LoadFile(path, wxBITMAP_TYPE_PNG)) return wxBitmap();
    return wxBitmap(image);
}

}  // namespace fields
