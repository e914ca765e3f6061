// The elements of the cover page: their defaults, columns, copies and the fitting of each kind into
// the margins.

#include "common/report/cover/scaling_surface.h"
#include "common/report/cover/text_element.h"
#include "common/report/cover/text_element_picture.h"
#include "common/report/cover/text_element_signet.h"

#include <gtest/gtest.h>

namespace {

TEST(CoverElements, ANewSealBoxFrameHasFourColumnsTheFirstTitled) {
    CTextElementSignet frame;
    EXPECT_EQ(frame.GetType(), 1);
    EXPECT_EQ(frame.GetColumnCount(), 4u);
    EXPECT_EQ(frame.m_dTotalWidth, 56.0);
    EXPECT_EQ(frame.m_dTitleHeight + frame.m_dSealHeight, 20.0);
    EXPECT_EQ(frame.GetColumnTitle(0), "設計");
    EXPECT_EQ(frame.GetColumnTitle(1), "");
    EXPECT_EQ(frame.GetColumnTitle(4), "");
    EXPECT_EQ(frame.m_font, CUseFontInfo());
}

TEST(CoverElements, SealBoxColumnsGrowWithTheFirstColumnsWidthAndShrinkFromTheRight) {
    CTextElementSignet frame;
    frame.SetAllColumnWidths(20.0);
    frame.SetColumnTitle(3, "照査");
    frame.SetColumnCount(6);
    ASSERT_EQ(frame.GetColumnCount(), 6u);
    CTextSignetInfo added;
    ASSERT_EQ(frame.GetColumn(5, added), 1);
    EXPECT_EQ(added.m_dWidth, 20.0);
    EXPECT_EQ(added.m_strTitle, "");
    EXPECT_EQ(frame.m_dTotalWidth, 120.0);
    frame.SetColumnCount(2);
    EXPECT_EQ(frame.GetColumnCount(), 2u);
    EXPECT_EQ(frame.GetColumnTitle(0), "設計");
    EXPECT_EQ(frame.m_dTotalWidth, 40.0);

    // Out of range: nothing read, nothing changed.
    CTextSignetInfo out;
    out.m_strTitle = "untouched";
    EXPECT_EQ(frame.GetColumn(-1, out), 0);
    EXPECT_EQ(frame.GetColumn(2, out), 0);
    EXPECT_EQ(out.m_strTitle, "untouched");
    EXPECT_EQ(frame.SetColumn(2, out), 0);
    frame.SetColumnTitle(2, "x");
    EXPECT_EQ(frame.GetColumnCount(), 2u);
    // Setting a column leaves the total for the caller to update.
    out.m_dWidth = 30.0;
    EXPECT_EQ(frame.SetColumn(1, out), 1);
    EXPECT_EQ(frame.m_dTotalWidth, 40.0);
    frame.UpdateTotalWidth();
    EXPECT_EQ(frame.m_dTotalWidth, 50.0);

    frame.SetColumnCount(0);
    EXPECT_EQ(frame.GetFirstColumnWidth(), 0.0);
    frame.SetColumnCount(1);
    EXPECT_EQ(frame.m_dTotalWidth, 0.0);
}

TEST(CoverElements, ClonesAreDeepAndCopiesBetweenKindsTakeTheCommonPartOnly) {
    CTextElement text;
    text.m_strText = "橋脚";
    text.m_bSpread = 1;
    text.m_font.m_nSize = 240;
    text.m_dX = 12.5;
    text.m_drawnRect = {1, 2, 3, 4};
    auto clone = text.Clone();
    ASSERT_NE(clone, nullptr);
    auto* cloned = dynamic_cast<CTextElement*>(clone.get());
    ASSERT_NE(cloned, nullptr);
    EXPECT_EQ(cloned->m_strText, "橋脚");
    EXPECT_EQ(cloned->m_font.m_nSize, 240);
    EXPECT_EQ(cloned->m_drawnRect, text.m_drawnRect);
    EXPECT_FALSE(cloned->IsEmpty());
    EXPECT_TRUE(CTextElement().IsEmpty());

    CTextElementPicture picture;
    picture.m_dWidth = 40.0;
    picture.Copy(text);
    EXPECT_EQ(picture.m_dX, 12.5);
    EXPECT_EQ(picture.m_dWidth, 40.0);
    EXPECT_EQ(picture.GetType(), 2);
    EXPECT_EQ(text.GetType(), 0);

    CTextElementSignet frame;
    frame.SetColumnCount(7);
    auto frameClone = frame.Clone();
    frame.SetColumnCount(1);
    EXPECT_EQ(dynamic_cast<CTextElementSignet&>(*frameClone).GetColumnCount(), 7u);
}

// On the test surface a character of n points is 10n units of 0.1 mm wide and a line 10n units
// high: a 30 pt text of ten characters is 300 mm wide and 30 mm high.
struct TextFitCase {
    const char* what;
    int characters;
    int size;
    double x, y;
    CoverArea area;
    bool changed;
    int sizeAfter;
    double xAfter, yAfter;
};

class TextFit : public ::testing::TestWithParam<TextFitCase> {};

TEST_P(TextFit, MovesAndShrinksIntoTheMargins) {
    const TextFitCase& c = GetParam();
    ScalingSurface surface(10, 10);
    CTextElement text;
    for (int i = 0; i < c.characters; ++i) text.m_strText += "橋";
    text.m_font.m_nSize = c.size;
    text.m_dX = c.x;
    text.m_dY = c.y;
    EXPECT_EQ(text.FitToArea(surface, c.area), c.changed);
    EXPECT_EQ(text.m_font.m_nSize, c.sizeAfter);
    EXPECT_DOUBLE_EQ(text.m_dX, c.xAfter);
    EXPECT_DOUBLE_EQ(text.m_dY, c.yAfter);
}

// Worked by hand. The shrink: the area is 210 − 30 − 25 = 155 mm, the text 300 mm; the first size
// tried is 1 + trunc((155/300 + 1) × 300 × 0.1 × 0.5) = 1 + trunc(22.75) = 23 pt, then down by 1 pt
// to the first that fits, 15 pt (150 mm); x = (155 − 150) / 2 + 30 = 32.5.
// Below 6 pt: 2 pt text of 100 characters is 200 mm; 1 + trunc((155/200 + 1) × 20 × 0.05) = 2,
// no shrink, x = (155 − 200) / 2 + 30 = 7.5.
const TextFitCase kTextFits[] = {
    {"inside: nothing moves", 5, 100, 40.0, 50.0, kA4Margins30, false, 100, 40.0, 50.0},
    {"left of the margin", 5, 100, 10.0, 50.0, kA4Margins30, true, 100, 30.0, 50.0},
    {"past the right margin", 5, 100, 150.0, 50.0, kA4Margins30, true, 100, 130.0, 50.0},
    {"above the top margin", 5, 100, 40.0, 5.0, kA4Margins30, true, 100, 40.0, 30.0},
    {"below the bottom margin", 5, 100, 40.0, 260.0, kA4Margins30, true, 100, 40.0, 257.0},
    {"taller than the area: the bottom wins", 1, 3000, 40.0, 5.0,
     CoverArea{5000.0, 0.0, 0.0, 297.0, 30.0, 30.0}, true, 3000, 40.0, -33.0},
    {"twice too wide: shrunk to 15 pt and centred", 10, 300, 0.0, 50.0,
     CoverArea{210.0, 30.0, 25.0, 297.0, 30.0, 30.0}, true, 150, 32.5, 50.0},
    {"start size below 6 pt: centred, not shrunk", 100, 20, 30.0, 50.0,
     CoverArea{210.0, 30.0, 25.0, 297.0, 30.0, 30.0}, true, 20, 7.5, 50.0},
};

INSTANTIATE_TEST_SUITE_P(CoverElements, TextFit, ::testing::ValuesIn(kTextFits));

TEST(CoverElements, ASpreadTextFitsByItsSpreadWidth) {
    ScalingSurface surface(10, 10);
    CTextElement text;
    text.m_strText = "設計計算書";
    text.m_bSpread = 1;
    text.m_dSpreadWidth = 120.0;
    text.m_dX = 100.0;
    text.m_dY = 40.0;
    EXPECT_TRUE(text.FitToArea(surface, kA4Margins30));
    EXPECT_EQ(text.m_dX, 60.0);  // 210 − 30 − 120
    text.AlignHorizontally(surface, 210.0, 30.0, false);  // right-aligned on the right margin
    EXPECT_EQ(text.m_dX, 60.0);
}

TEST(CoverElements, APictureTooWideIsScaledToTheAreaAndCountsAsChanged) {
    CTextElementPicture picture;
    picture.m_dWidth = 300.0;
    picture.m_dHeight = 100.0;
    picture.m_dX = 30.0;
    picture.m_dY = 50.0;
    ScalingSurface surface(10, 10);
    EXPECT_TRUE(picture.FitToArea(surface, kA4Margins30));
    EXPECT_EQ(picture.m_dWidth, 150.0);
    EXPECT_EQ(picture.m_dHeight, 50.0);
    EXPECT_EQ(picture.m_dX, 30.0);
    EXPECT_EQ(picture.m_dY, 50.0);

    picture.m_dWidth = 100.0;
    picture.m_dHeight = 474.0;  // twice the 237 mm the area has: halved both ways
    picture.m_dY = 0.0;
    EXPECT_TRUE(picture.FitToArea(surface, kA4Margins30));
    EXPECT_EQ(picture.m_dWidth, 50.0);
    EXPECT_EQ(picture.m_dHeight, 237.0);
    EXPECT_EQ(picture.m_dY, 30.0);
    EXPECT_FALSE(picture.FitToArea(surface, kA4Margins30));
}

TEST(CoverElements, ASealBoxFrameWiderThanTheAreaEndsAtTheRightMargin) {
    CTextElementSignet frame;
    frame.SetColumnCount(10);
    frame.SetAllColumnWidths(20.0);  // 200 mm on an area of 150
    frame.m_dX = 30.0;
    frame.m_dY = 280.0;
    ScalingSurface surface(10, 10);
    EXPECT_TRUE(frame.FitToArea(surface, kA4Margins30));
    EXPECT_EQ(frame.m_dX, -20.0);   // 210 − 30 − 200, left of the left margin: frames never shrink
    EXPECT_EQ(frame.m_dY, 247.0);   // 297 − 30 − 20
    frame.m_dX = 0.0;
    frame.m_dY = 100.0;
    EXPECT_TRUE(frame.FitToArea(surface, kA4Margins30));
    EXPECT_EQ(frame.m_dX, 30.0);
    frame.AlignHorizontally(surface, 150.0, 30.0, true);
    EXPECT_EQ(frame.m_dX, 5.0);  // 30 + (150 − 200) / 2
}

}  // namespace
