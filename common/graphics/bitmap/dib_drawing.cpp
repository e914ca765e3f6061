/*
 * Decodes a stored bitmap and draws it stretched onto a rectangle of the surface; an image that
 * cannot be decoded still answers 1.
 */
#include "common/graphics/bitmap/dib_drawing.h"

#include "common/graphics/bitmap/dib_image.h"
#include "common/graphics/surface/coordinates.h"
#include "common/model/soil/dib.h"

namespace graphics {

int DrawDib(DrawingSurface& surface, const CDib& dib, int x, int y, int width, int height) {
    if (dib.IsEmpty()) return 0;
    if (const auto image = DecodeDib(dib.GetHeaderBlock(), dib.GetBits())) {
        // The far edges are added in 64 bits because x + width can exceed an int, for instance
        // 2147483000 + 1000.
        surface.DrawBitmap(*image, Rect{x, y, SaturateCoordinate(std::int64_t{x} + width),
                                        SaturateCoordinate(std::int64_t{y} + height)});
    }
    return 1;
}

}  // namespace graphics
