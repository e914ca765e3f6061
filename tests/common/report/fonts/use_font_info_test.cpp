// The report's font record: its stored form and its copy.

#include "common/report/fonts/use_font_info.h"
#include "common/report/report_bytes.h"
#include "support/record_stream.h"

#include <gtest/gtest.h>

namespace {

using test_support::LeBytes;

TEST(UseFontInfo, StoresItsEightFieldsInOrderAndReadsThemBack) {
    CUseFontInfo font;
    LeBytes expected;
    report_bytes::Font(expected);  // the defaults: ＭＳ 明朝, 10 pt, normal weight, black
    EXPECT_EQ(test_support::StoreRecord(font), expected.bytes());

    LeBytes stored;
    report_bytes::Font(stored, {report_bytes::kGothicCp932, 85, 700, 1, 1, 1, 0x0000FF});
    CUseFontInfo read;
    test_support::LoadRecord(read, stored);
    EXPECT_EQ(read.m_strFace, "ＭＳ ゴシック");
    EXPECT_EQ(read.m_nSize, 85);
    EXPECT_EQ(read.m_nWeight, 700);
    EXPECT_EQ(read.m_bItalic, 1);
    EXPECT_EQ(read.m_bStrikeOut, 1);
    EXPECT_EQ(read.m_bUnderline, 1);
    EXPECT_EQ(read.m_nColour, 0x0000FF);
    EXPECT_EQ(test_support::StoreRecord(read), stored.bytes());

    CUseFontInfo copy;
    copy.Copy(read);
    EXPECT_EQ(copy, read);

    test_support::ExpectEveryTruncationRefused<CUseFontInfo>(stored);
}

TEST(UseFontInfo, TheSurfaceFontTakesFaceSizeAndStyle) {
    CUseFontInfo font("ＭＳ ゴシック", 85);
    EXPECT_EQ(font.ToSurfaceFont(), (graphics::Font{.face = "ＭＳ ゴシック", .size = 85}));
    font.m_nWeight = 700;
    font.m_bItalic = 1;
    font.m_bUnderline = 1;
    font.m_bStrikeOut = 1;  // a surface font has no strike-out
    EXPECT_EQ(font.ToSurfaceFont(), (graphics::Font{.face = "ＭＳ ゴシック", .size = 85, .weight = 700, .italic = true, .underline = true}));
}

}  // namespace
