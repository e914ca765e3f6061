/*
 * Turns a resource id into an image or bitmap by way of the file name that ProgramBitmapFile
 * gives. Failure travels as an invalid object, so callers test IsOk().
 */
#include "pier/ui/frame/view/program_bitmap.h"

#include "common/ui/frame/view/program_picture.h"
#include "pier/ui/frame/program_bitmaps.h"

namespace pier::ui {

wxImage LoadProgramImage(int resourceId) {
    const char* file = ProgramBitmapFile(resourceId);
    return file != nullptr ? mainframe::LoadProgramPicture(file) : wxImage();
}

wxBitmap LoadProgramBitmap(int resourceId) {
    const wxImage image = LoadProgramImage(resourceId);
    return image.IsOk() ? wxBitmap(image) : wxBitmap();
}

wxBitmap LoadProgramBitmap(int resourceId, const wxColour& transparent) {
    wxImage image = LoadProgramImage(resourceId);
    if (!image.IsOk()) return wxBitmap();
    // The mask goes on the image first, since the bitmap takes its transparency over during
    // conversion.
    image.SetMaskColour(transparent.Red(), transparent.Green(), transparent.Blue());
    return wxBitmap(image);
}

}  // namespace pier::ui
