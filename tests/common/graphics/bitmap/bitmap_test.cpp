// Bitmaps on the surface: a stored bitmap's pixels by its depth and colour table, the program's own
// bitmaps of the depths they come in, and what an empty or a refused bitmap draws.

#include "common/graphics/bitmap/dib_drawing.h"
#include "common/graphics/bitmap/dib_image.h"
#include "common/graphics/bitmap/resource_bitmap.h"
#include "common/graphics/surface/recording_surface.h"
#include "common/model/soil/dib.h"
#include "platform/core/message_service.h"
#include "support/bmp_bytes.h"

#include <gtest/gtest.h>

#include <sstream>

namespace bitmap_test {

using graphics::RecordingSurface;
using test_support::BmpFile;
using test_support::BmpLayout;
using Kind = graphics::RecordingSurface::CallKind;

std::span<const std::uint8_t> HeaderOf(const std::vector<std::uint8_t>& file) {
    const std::uint32_t offset = file[10] | file[11] << 8;
    return std::span<const std::uint8_t>(file).subspan(14, offset - 14);
}
std::span<const std::uint8_t> BitsOf(const std::vector<std::uint8_t>& file) {
    const std::uint32_t offset = file[10] | file[11] << 8;
    return std::span<const std::uint8_t>(file).subspan(offset);
}

TEST(DibImage, PixelsByDepth) {
    // 8 bits, 2 × 2, bottom-up: bits 0 1 (pad) / 4 5 (pad); the table's entry i is grey 0x10 (i + 1).
    const auto eight = BmpFile({.width = 2, .height = 2, .bitCount = 8, .tableEntries = 256}).bytes();
    const auto image = graphics::DecodeDib(HeaderOf(eight), BitsOf(eight));
    ASSERT_TRUE(image);
    ASSERT_EQ(image->rgb.size(), 12u);
    EXPECT_EQ(image->rgb[0], 0x50);  // top-left: the second row of the file, index 4 → grey 0x50
    EXPECT_EQ(image->rgb[3], 0x60);
    EXPECT_EQ(image->rgb[6], 0x10);  // bottom-left: index 0
    // 24 bits: blue, green, red in the file.
    const auto rgb = BmpFile({.width = 1, .height = 1, .bitCount = 24}).bytes();  // bits 0 1 2
    const auto one = graphics::DecodeDib(HeaderOf(rgb), BitsOf(rgb));
    ASSERT_TRUE(one);
    EXPECT_EQ(one->rgb, (std::vector<std::uint8_t>{2, 1, 0}));
    // 1 bit: the high bit first. Bits 0x00: both pixels take entry 0.
    const auto mono = BmpFile({.width = 2, .height = 1, .bitCount = 1, .tableEntries = 2}).bytes();
    EXPECT_EQ(graphics::DecodeDib(HeaderOf(mono), BitsOf(mono))->rgb, (std::vector<std::uint8_t>(6, 0x10)));
    // An index past a short table is black; bits fewer than the rows need draw nothing.
    const auto shortTable = BmpFile({.width = 2, .height = 1, .bitCount = 8, .coloursUsed = 1, .tableEntries = 1}).bytes();
    EXPECT_EQ(graphics::DecodeDib(HeaderOf(shortTable), BitsOf(shortTable))->rgb,
              (std::vector<std::uint8_t>{0x10, 0x10, 0x10, 0, 0, 0}));
    const auto cut = BmpFile({.width = 4, .height = 4, .bitsSize = 10}).bytes();
    EXPECT_FALSE(graphics::DecodeDib(HeaderOf(cut), BitsOf(cut)));
    const auto huge = BmpFile({.width = 1 << 14, .height = 1 << 14, .bitCount = 1, .tableEntries = 2, .bitsSize = 8}).bytes();
    EXPECT_FALSE(graphics::DecodeDib(HeaderOf(huge), BitsOf(huge)));
}

TEST(DibDrawing, AStoredBitmapStretchesOntoItsRectangle) {
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope(messages);
    RecordingSurface surface;
    CDib dib;
    EXPECT_EQ(graphics::DrawDib(surface, dib, 0, 0, 10, 10), 0);  // empty
    EXPECT_TRUE(surface.DrawingCalls().empty());
    const auto bytes = BmpFile({.width = 3, .height = 2}).bytes();
    std::istringstream file(std::string(bytes.begin(), bytes.end()));
    ASSERT_EQ(dib.Read(file), 1);
    EXPECT_EQ(graphics::DrawDib(surface, dib, 10, 20, 300, 200), 1);
    const auto drawn = surface.CallsOf(Kind::DrawBitmap);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].rect, (graphics::Rect{10, 20, 310, 220}));
    EXPECT_EQ(drawn[0].imageSize, (graphics::Size{3, 2}));
}

TEST(ResourceBitmap, TheProgramsBitmapsOfTheirDepths) {
    struct Case {
        BmpLayout layout;
        int loaded;
    };
    const Case cases[] = {
        {{.width = 4, .height = 3, .bitCount = 1, .tableEntries = 2}, 1},
        {{.width = 4, .height = 3, .bitCount = 4, .tableEntries = 16}, 1},
        {{.width = 4, .height = 3, .bitCount = 8, .tableEntries = 256}, 1},
        {{.width = 4, .height = 3, .bitCount = 24}, 1},
        {{.width = 4, .height = 3, .bitCount = 16}, 0},               // refused
        {{.width = 4, .height = 3, .bitCount = 32}, 0},
        {{.width = 4, .height = 3, .bitCount = 8, .tableEntries = 0, .bitsOffset = 54}, 0},  // no palette
        {{.width = 4, .height = 3, .headerSize = 12}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout.bitCount);
        graphics::CResourceBitmap bitmap;
        EXPECT_EQ(bitmap.LoadFromBytes(BmpFile(c.layout).bytes()), c.loaded);
        RecordingSurface surface;
        bitmap.Draw(surface, 5, 6, 2.0, 1.5);
        const auto drawn = surface.CallsOf(Kind::DrawBitmap);
        if (!c.loaded) {
            EXPECT_TRUE(drawn.empty());
            continue;
        }
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_EQ(drawn[0].rect, (graphics::Rect{5, 6, 5 + 8, 6 + 4}));  // trunc(2 × 4), trunc(1.5 × 3)
    }
    graphics::CResourceBitmap missing;
    EXPECT_EQ(missing.LoadFromResource("no_such_bitmap.bmp"), 0);
}

}  // namespace bitmap_test
