#pragma once
// A picture that ships in the running program's data folder (bitmaps/...): empty when the file is missing, so a
// dialog then shows its place blank.
//
// Each file is read and decoded once per process: a dialog opened again, or another dialog showing the same
// picture, takes the copy kept from the first time (wx's images and bitmaps share their pixels between
// copies, and a copy that is changed gets pixels of its own).

#include <string>

#include <wx/bitmap.h>
#include <wx/image.h>

namespace fields {

wxBitmap LoadProgramPicture(const char* relativePath);

// The same picture as an image (to be scaled or cut into an image list); invalid when the file is
// missing or cannot be read.
wxImage LoadProgramImage(const std::string& relativePath);

}  // namespace fields
