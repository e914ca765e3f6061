// The font buttons' choice: sizes held within 6-20 points and stored in tenths, weight and italic
// taken over, and the stored face kept when the user confirms its installed stand-in unchanged.

#include "common/report/fonts/use_font_info.h"
#include "common/ui/page_format/font_choice.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using page_format::ChosenFont;

TEST(FontChoice, SizesAreHeldWithinTheLimitsAndStoredInTenths) {
    const struct {
        double points;
        int tenths;
    } cases[] = {{12.0, 120}, {6.0, 60}, {20.0, 200}, {5.5, 60}, {30.0, 200}, {10.5, 105}, {8.25, 83},
                 {std::numeric_limits<double>::quiet_NaN(), 60}};
    for (const auto& c : cases) {
        CUseFontInfo record;
        page_format::TakeChosenFont(record, {"IPAGothic", c.points, 400, false});
        EXPECT_EQ(record.m_nSize, c.tenths) << c.points;
    }
    // The cover's element dialogs allow up to 100 points.
    CUseFontInfo large;
    page_format::TakeChosenFont(large, {"IPAGothic", 72.0, 400, false}, 6, 100);
    EXPECT_EQ(large.m_nSize, 720);
}

TEST(FontChoice, TheStoredFaceStaysWhenItsStandInComesBack) {
    CUseFontInfo record("ＭＳ 明朝", 85);
    const ChosenFont start = page_format::FontToChoose(record);
    EXPECT_EQ(start.face, "IPAMincho");
    EXPECT_DOUBLE_EQ(start.points, 8.5);
    page_format::TakeChosenFont(record, start);
    EXPECT_EQ(record, CUseFontInfo("ＭＳ 明朝", 85)) << "confirmed unchanged: the document stays as it was";

    page_format::TakeChosenFont(record, {"IPAGothic", 11.0, 700, true});
    EXPECT_EQ(record.m_strFace, "IPAGothic");
    EXPECT_EQ(record.m_nSize, 110);
    EXPECT_EQ(record.m_nWeight, 700);
    EXPECT_EQ(record.m_bItalic, 1);
    EXPECT_EQ(page_format::FontSizeText(record), "11.0");
}

}  // namespace
