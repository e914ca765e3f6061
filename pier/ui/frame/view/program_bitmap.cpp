#include "pier/ui/frame/view/program_bitmap.h"

#include <wx/image.h>
#include <wx/log.h>

#include "pier/ui/frame/program_bitmaps.h"
#include "common/model/program_data.h"
#include "platform/ui/wx_text.h"

namespace pier::ui {

wxImage LoadProgramImage(int resourceId) {
    const char* file = ProgramBitmapFile(resourceId);
    if (file == nullptr) return wxImage();
    if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr) wxImage::AddHandler(new wxPNGHandler);
    wxLogNull quiet;
    wxImage image;
    if (!image.LoadFile(U((ProgramDataFolder() / file).string()), wxBITMAP_TYPE_PNG)) return wxImage();
    return image;
}

wxBitmap LoadProgramBitmap(int resourceId) {
    const wxImage image = LoadProgramImage(resourceId);
    return image.IsOk() ? wxBitmap(image) : wxBitmap();
}

wxBitmap LoadProgramBitmap(int resourceId, const wxColour& transparent) {
    wxImage image = LoadProgramImage(resourceId);
    if (!image.IsOk()) return wxBitmap();
    image.SetMaskColour(transparent.Red(), transparent.Green(), transparent.Blue());
    return wxBitmap(image);
}

}  // namespace pier::ui
