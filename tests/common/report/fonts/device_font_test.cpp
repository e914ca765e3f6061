// A report font on a device: its height from the size and the device's resolution, the styles a
// plain font leaves out, and the text colour it sets.

#include "common/graphics/surface/recording_surface.h"
#include "common/report/fonts/use_font_info.h"

#include <gtest/gtest.h>

namespace device_font_test {

using graphics::RecordingSurface;

TEST(DeviceFont, HeightFollowsTheDevicesResolution) {
    struct Case {
        int pixelsPerInch;
        int size;
        int height;  // trunc(ppi × size / 720): 10 points is 10/72 inch
    };
    const Case cases[] = {
        {600, 100, 83},  // 83.33
        {96, 100, 13},   // 13.33
        {300, 85, 35},   // 35.42
        {72, 100, 10},
    };
    for (const Case& c : cases) {
        RecordingSurface surface(graphics::MapMode::Text, c.pixelsPerInch);
        CUseFontInfo info("ＭＳ 明朝", c.size);
        const graphics::Font font = info.CreateDeviceFont(surface, 0, 0);
        EXPECT_EQ(font.height, c.height) << c.pixelsPerInch << " dpi, " << c.size;
        EXPECT_EQ(font.face, "ＭＳ 明朝");
    }
}

TEST(DeviceFont, APlainFontDropsUnderlineAndStrikeOutButKeepsTheRest) {
    RecordingSurface surface;
    CUseFontInfo info("ＭＳ ゴシック", 120);
    info.m_nWeight = 700;
    info.m_bItalic = 1;
    info.m_bUnderline = 1;
    info.m_bStrikeOut = 1;
    info.m_nColour = 0x0000FF;  // red, as stored

    const graphics::Font styled = info.CreateDeviceFont(surface, 900, 0);
    EXPECT_TRUE(styled.underline);
    EXPECT_TRUE(styled.strikeOut);
    EXPECT_EQ(styled.angle, 900);
    const graphics::Font plain = info.CreateDeviceFont(surface, 0, 1);
    EXPECT_FALSE(plain.underline);
    EXPECT_FALSE(plain.strikeOut);
    EXPECT_TRUE(plain.italic);
    EXPECT_EQ(plain.weight, 700);
    EXPECT_EQ(surface.GetTextColour(), (graphics::Colour{255, 0, 0}));
    EXPECT_EQ(surface.GetFont(), graphics::Font{});  // made, not selected: the caller selects it

    // A font of a height the caller worked out: never struck out, underlined as stored.
    const graphics::Font heading = info.NewFont(57);
    EXPECT_EQ(heading.height, 57);
    EXPECT_EQ(heading.angle, 0);
    EXPECT_TRUE(heading.underline);
    EXPECT_FALSE(heading.strikeOut);
    EXPECT_TRUE(heading.italic);
    EXPECT_EQ(heading.face, "ＭＳ ゴシック");
}

}  // namespace device_font_test
