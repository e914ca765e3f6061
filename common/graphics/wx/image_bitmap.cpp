/*
 * Copies a picture's pixels, three bytes each, into a wxImage and makes the bitmap from it; a
 * buffer too short for the stated size gives an invalid bitmap.
 */
#include "common/graphics/wx/image_bitmap.h"

#include <wx/image.h>

#include <algorithm>

namespace graphics {

wxBitmap ToWxBitmap(const Image& image) {
    if (image.IsEmpty() || image.rgb.size() < std::size_t(image.width) * image.height * 3) return wxBitmap();
    wxImage picture(image.width, image.height, false);
    std::copy_n(image.rgb.begin(), std::size_t(image.width) * image.height * 3, picture.GetData());
    return wxBitmap(picture);
}

}  // namespace graphics
