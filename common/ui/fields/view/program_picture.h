#pragma once
// A picture that ships in the running program's data folder (bitmaps/...): empty when the file is missing, so a
// dialog then shows its place blank.

#include <wx/bitmap.h>

namespace fields {

wxBitmap LoadProgramPicture(const char* relativePath);

}  // namespace fields
