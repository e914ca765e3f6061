// The shape forms' pictures are the program's own 16-colour bitmaps of the sizes the forms lay out,
// read as the forms read them.

#include <gtest/gtest.h>

#include "common/graphics/bitmap/resource_bitmap.h"
#include "pier/ui/forms/structure/shape_forms.h"

namespace pier::ui {
namespace {

TEST(ShapePictures, EveryPictureReadsWithItsSize) {
    const struct {
        int id, width, height;
    } pictures[] = {{141, 107, 129}, {144, 107, 129}, {146, 107, 129}, {152, 119, 156}, {154, 119, 156},
                    {189, 131, 106}, {187, 131, 107}, {188, 131, 107}, {186, 131, 107}, {178, 87, 82},
                    {181, 87, 82}};
    for (const auto& p : pictures) {
        SCOPED_TRACE(p.id);
        graphics::CResourceBitmap bitmap;
        ASSERT_EQ(bitmap.LoadFromResource(ShapeBitmapName(p.id)), 1);
        EXPECT_EQ(bitmap.GetWidth(), p.width);
        EXPECT_EQ(bitmap.GetHeight(), p.height);
    }
    // The pictures of the choices differ from each other.
    graphics::CResourceBitmap one, two;
    one.LoadFromResource(ShapeBitmapName(178));
    two.LoadFromResource(ShapeBitmapName(181));
    EXPECT_NE(one.GetImage()->rgb, two.GetImage()->rgb);
}

}  // namespace
}  // namespace pier::ui
