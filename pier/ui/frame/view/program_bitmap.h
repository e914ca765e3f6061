#pragma once
// The program's bitmaps (see program_bitmaps.h) as the toolkit's bitmaps.
// (Once the drawing surface's CResourceBitmap exists, the splash window draws through it.)

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/font.h>
#include <wx/image.h>

#include "common/ui/about/view/version_info_dlg.h"

namespace pier::ui {

// The picture of the resource id as an image; an invalid image when it cannot be read.
wxImage LoadProgramImage(int resourceId);

// The serif face of the version texts of the splash window and the about box.
using aboutbox::VersionTextFont;

// The bitmap of the resource id from the program's folder; an invalid bitmap when the id has no
// file or the file cannot be read (no message: a missing picture leaves its window plain).
wxBitmap LoadProgramBitmap(int resourceId);

// The same with the pixels of `transparent` made transparent (a mask).
wxBitmap LoadProgramBitmap(int resourceId, const wxColour& transparent);

}  // namespace pier::ui
