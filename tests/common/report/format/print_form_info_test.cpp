// The page format: its defaults, its stored form with the layouts of versions 0 and 1, the contents
// levels and its copy.

#include "common/report/format/print_form_info.h"
#include "common/report/report_bytes.h"
#include "support/record_stream.h"

#include <gtest/gtest.h>

namespace {

using report_bytes::Font;
using report_bytes::FontFields;
using test_support::LeBytes;

// Steps 1 to 7 of the stored form with the defaults, under the given version.
LeBytes& Head(LeBytes& b, std::int32_t version) {
    // The version comes first because the reader picks the layout of what follows from it. These
    // steps are the same for versions 0, 1 and 2; the layouts part only after the last line here,
    // so each test adds its own tail.
    b.I32(version).I32(0).I32(1).I32(1).I32(4).ShortString("PAGE ?").I32(1).I32(1).ShortString("\x81\x98?.");
    b.F64(30.0).F64(30.0).F64(30.0).F64(30.0).I32(0).I32(0);
    b.U8(0).U8(0).U8(0).U8(0);  // the four header and footer texts, empty
    return b.I32(0).I32(0).F64(12.0).I32(1).I32(1);
}

// Ten zero bytes that follow the body font in all three layouts. Leaving them out would shift
// every field behind them.
LeBytes& EmptyCoverRoot(LeBytes& b) { return b.I32(0).I32(0).U16(0); }

// The expected bytes are built by hand, so a change in the order or width of a stored field fails
// here even if writing and reading still agree with each other.
TEST(PrintFormInfo, ANewFormatStoresItsDefaultsAsVersionTwo) {
    CPrintFormInfo format;
    LeBytes expected;
    Head(expected, 2);
    // Font sizes are stored in tenths of a point, so 85 is 8.5 points. The header font comes
    // before the footer font.
    Font(expected, {.size = 85});
    Font(expected, {.size = 85});
    expected.F64(1.0).F64(1.0);
    Font(expected);  // body font, after the distances
    EmptyCoverRoot(expected);
    Font(Font(Font(expected)));  // three heading fonts
    expected.U16(0);             // no contents levels
    EXPECT_EQ(test_support::StoreRecord(format), expected.bytes());

    CPrintFormInfo read;
    // The text and the level are leftovers that the stored form holds as empty. If reading skipped
    // empty fields instead of overwriting, they would show up in the bytes stored again below.
    read.m_strHeaderOdd = "before";
    read.AddContentsLevel({1, 1});
    test_support::LoadRecord(read, expected);
    EXPECT_EQ(test_support::StoreRecord(read), expected.bytes());
    EXPECT_TRUE(read.GetContentsLevels().empty()) << "reading empties the list first";
    // The version alone tells which fields follow, so a record cut short is an error and is not
    // completed with defaults.
    test_support::ExpectEveryTruncationRefused<CPrintFormInfo>(expected);
}

// Comparing stored bytes finds a field that is read into the wrong place, but not one that both
// writing and reading leave out. The getters at the end cover that for a text, a format and the
// levels.
TEST(PrintFormInfo, AStoredFormatWithEveryFieldSetReadsBackUnchanged) {
    CPrintFormInfo format;
    format.m_bOddEven = 1;
    // The lowest first page number that reading keeps. The values here have to stay inside the
    // ranges of the next test, or reading would change them and the bytes would differ.
    format.m_nFirstPageNumber = -10;
    format.SetPageNumberFormat("- ? -");
    format.SetChapterFormat("第?章");
    format.m_dLeftMargin = 25.5;
    format.m_dBottomMargin = 12.25;
    format.SetHeaderFooterText1("$F");
    // The fourth text is the footer of even pages, which GetEvenFooterText returns below.
    format.SetHeaderFooterText4("橋脚 $P");
    format.m_nFrameStyle = 2;
    format.m_nFrameWidth = 5;
    format.m_dLinePitch = 14.5;
    format.m_bCoverPage = 0;
    format.m_headerFont.m_nWeight = 700;
    format.m_dFooterDistance = 3.5;
    format.m_headingFonts[2].m_nSize = 140;
    format.m_coverElements.m_bBuilt = 1;
    // Repeated and unsorted levels, since the list must keep its order and its duplicates. The
    // fourth entry is 3, which the last check reads at index 3.
    for (int level : {0, 0, 1, 3, 2, 1, 2, 2, 2, 0, 0}) format.AddContentsLevel({level, level});

    const auto stored = test_support::StoreRecord(format);
    CPrintFormInfo read;
    test_support::LoadRecord(read, stored);
    EXPECT_EQ(test_support::StoreRecord(read), stored);
    EXPECT_EQ(read.GetEvenFooterText(), "橋脚 $P");
    EXPECT_EQ(read.GetChapterNumberFormat(), "第?章");
    ASSERT_EQ(read.GetContentsLevels().size(), 11u);
    EXPECT_EQ(read.GetContentsLevels()[3], CContentsLevelInfo(3, 3));
}

// A stored page format is held to the ranges its sheet allows: a line pitch of 0 would divide the
// report's line count by zero, a first page number near the integer's end overflow as pages count.
TEST(PrintFormInfo, AStoredValueOutsideTheSheetsRangeIsHeldToIt) {
    // One row of the table: a value is put straight into the field, stored, loaded and fetched
    // again. Function pointers are enough because the lambdas below capture nothing, and double
    // can carry the integer fields too, as it holds every 32-bit integer exactly.
    struct Case {
        const char* what;
        void (*set)(CPrintFormInfo&, double);
        double (*get)(const CPrintFormInfo&);
        double stored, read;
    };
    const auto pitch = [](CPrintFormInfo& f, double v) { f.m_dLinePitch = v; };
    const auto getPitch = [](const CPrintFormInfo& f) { return f.m_dLinePitch; };
    // The cast is defined only for values that fit 32 bits. The rows with INT_MAX and INT_MIN lie
    // exactly on that limit, so a larger number must not be added to the table.
    const auto page = [](CPrintFormInfo& f, double v) { f.m_nFirstPageNumber = static_cast<std::int32_t>(v); };
    const auto getPage = [](const CPrintFormInfo& f) { return double(f.m_nFirstPageNumber); };
    const auto chapter = [](CPrintFormInfo& f, double v) { f.m_nFirstChapterNumber = static_cast<std::int32_t>(v); };
    const auto getChapter = [](const CPrintFormInfo& f) { return double(f.m_nFirstChapterNumber); };
    const auto margin = [](CPrintFormInfo& f, double v) { f.m_dTopMargin = v; };
    const auto getMargin = [](const CPrintFormInfo& f) { return f.m_dTopMargin; };
    const auto distance = [](CPrintFormInfo& f, double v) { f.m_dFooterDistance = v; };
    const auto getDistance = [](const CPrintFormInfo& f) { return f.m_dFooterDistance; };
    const auto width = [](CPrintFormInfo& f, double v) { f.m_nFrameWidth = static_cast<std::int32_t>(v); };
    const auto getWidth = [](const CPrintFormInfo& f) { return double(f.m_nFrameWidth); };
    const auto style = [](CPrintFormInfo& f, double v) { f.m_nFrameStyle = static_cast<std::int32_t>(v); };
    const auto getStyle = [](const CPrintFormInfo& f) { return double(f.m_nFrameStyle); };
    // The codes run from 0 to 5, so -3 becomes 0 and 6 becomes 5. The header position has a
    // smaller range and stops at 2.
    const auto position = [](CPrintFormInfo& f, double v) { f.m_nPageNumberPosition = static_cast<std::int32_t>(v); };
    const auto getPosition = [](const CPrintFormInfo& f) { return double(f.m_nPageNumberPosition); };
    const auto header = [](CPrintFormInfo& f, double v) { f.m_nHeaderPosition = static_cast<std::int32_t>(v); };
    const auto getHeader = [](const CPrintFormInfo& f) { return double(f.m_nHeaderPosition); };
    // In tenths of a point: the range 60 to 200 is 6 to 20 points, and a stored size of 0 becomes
    // 6 points.
    const auto body = [](CPrintFormInfo& f, double v) { f.m_bodyFont.m_nSize = static_cast<std::int32_t>(v); };
    const auto getBody = [](const CPrintFormInfo& f) { return double(f.m_bodyFont.m_nSize); };
    const auto heading = [](CPrintFormInfo& f, double v) { f.m_headingFonts[1].m_nSize = static_cast<std::int32_t>(v); };
    const auto getHeading = [](const CPrintFormInfo& f) { return double(f.m_headingFonts[1].m_nSize); };
    const auto cover = [](CPrintFormInfo& f, double v) { f.m_bCoverPage = static_cast<std::int32_t>(v); };
    const auto getCover = [](const CPrintFormInfo& f) { return double(f.m_bCoverPage); };
    // A limit is itself an allowed value, so the pitch has rows on its ends as well as past them:
    // 2.9 rises to 3, 3 and 30 stay, and 1e6 falls to 30.
    const Case cases[] = {
        {"pitch 0", pitch, getPitch, 0.0, 3.0},
        {"pitch below", pitch, getPitch, 2.9, 3.0},
        {"pitch low end", pitch, getPitch, 3.0, 3.0},
        {"pitch high end", pitch, getPitch, 30.0, 30.0},
        {"pitch above", pitch, getPitch, 1e6, 30.0},
        {"pitch negative", pitch, getPitch, -12.0, 3.0},
        {"first page INT_MAX", page, getPage, 2147483647.0, 9999.0},
        {"first page INT_MIN", page, getPage, -2147483648.0, -10.0},
        {"first page -10", page, getPage, -10.0, -10.0},
        {"first page 9999", page, getPage, 9999.0, 9999.0},
        {"first chapter INT_MAX", chapter, getChapter, 2147483647.0, 9999.0},
        {"first chapter -11", chapter, getChapter, -11.0, -10.0},
        {"margin negative", margin, getMargin, -50.0, 0.0},
        {"margin huge", margin, getMargin, 1e12, 1000.0},
        {"margin kept", margin, getMargin, 25.5, 25.5},
        {"footer distance", distance, getDistance, 101.0, 100.0},
        {"frame width", width, getWidth, 5000.0, 100.0},
        {"frame width negative", width, getWidth, -1.0, 0.0},
        {"frame style", style, getStyle, 7.0, 2.0},
        {"page number position", position, getPosition, -3.0, 0.0},
        {"page number position high", position, getPosition, 6.0, 5.0},
        {"header position", header, getHeader, 3.0, 2.0},
        {"body font 0", body, getBody, 0.0, 60.0},
        {"body font huge", body, getBody, 100000.0, 200.0},
        {"heading font", heading, getHeading, 140.0, 140.0},
        {"cover switch", cover, getCover, 5.0, 1.0},
    };
    // Both records are new for each row, so no value from an earlier row can satisfy a later one.
    // The exact comparison works because the limits and the kept values come back without
    // rounding.
    for (const Case& c : cases) {
        CPrintFormInfo format;
        c.set(format, c.stored);
        const auto stored = test_support::StoreRecord(format);
        CPrintFormInfo read;
        test_support::LoadRecord(read, stored);
        EXPECT_EQ(c.get(read), c.read) << c.what;
    }
}

TEST(PrintFormInfo, AVersionOneFormatGetsEightPointFiveHeaderFontsAndOneMillimetreDistances) {
    LeBytes stored;
    // Version 1 has no header font, footer font or distances: the body font follows the common
    // head directly. The four fonts have different sizes, so reading one too many or too few would
    // show up in the checks.
    Head(stored, 1);
    Font(stored, {.size = 110});  // body font
    EmptyCoverRoot(stored);
    // The innermost call appends first, so 120 is the first heading font and 140 the third.
    Font(Font(Font(stored, {.size = 120}), {.size = 130}), {.size = 140});
    // A 16-bit count, then three 32-bit numbers for each level. The second and third are the pair
    // that CContentsLevelInfo compares, so the first entry reads as (1, 3).
    stored.U16(2).I32(0).I32(1).I32(3).I32(0).I32(0).I32(0);

    CPrintFormInfo read;
    // Values other than the expected ones, so the checks below prove that reading sets the fields
    // version 1 lacks and does not merely leave them alone.
    read.m_headerFont = CUseFontInfo("ＭＳ ゴシック", 200);
    read.m_headerFont.m_nWeight = 700;
    read.m_dHeaderDistance = 9.0;
    test_support::LoadRecord(read, stored);
    // Once the absent fields are filled in, the record counts as version 2.
    EXPECT_EQ(read.m_nVersion, 2);
    EXPECT_EQ(read.m_headerFont.m_strFace, "ＭＳ 明朝");
    EXPECT_EQ(read.m_headerFont.m_nSize, 85);
    EXPECT_EQ(read.m_headerFont.m_nWeight, 700) << "only face and size are set";
    EXPECT_EQ(read.m_footerFont.m_nSize, 85);
    EXPECT_EQ(read.m_dHeaderDistance, 1.0);
    EXPECT_EQ(read.m_dFooterDistance, 1.0);
    EXPECT_EQ(read.m_bodyFont.m_nSize, 110);
    EXPECT_EQ(read.m_headingFonts[0].m_nSize, 120);
    EXPECT_EQ(read.m_headingFonts[2].m_nSize, 140);
    ASSERT_EQ(read.GetContentsLevels().size(), 2u);
    EXPECT_EQ(read.GetContentsLevels()[0], CContentsLevelInfo(1, 3));
    test_support::ExpectEveryTruncationRefused<CPrintFormInfo>(stored);
}

TEST(PrintFormInfo, AVersionZeroFormatTakesItsHeadingFontsFromTheBodyFont) {
    LeBytes stored;
    Head(stored, 0);
    // A font unlike the defaults, so equal heading fonts can only come from copying it. The face
    // is stored in another encoding than the literal it is compared with below, so reading has to
    // convert it.
    Font(stored, {report_bytes::kGothicCp932, 120, 700});
    EmptyCoverRoot(stored);

    CPrintFormInfo read;
    // Version 0 stores no list, not even a count of 0, yet this level must be gone after reading.
    // Emptying the list therefore cannot depend on finding a count.
    read.AddContentsLevel({});
    test_support::LoadRecord(read, stored);
    EXPECT_EQ(read.m_nVersion, 2);
    for (const CUseFontInfo& heading : read.m_headingFonts) EXPECT_EQ(heading, read.m_bodyFont);
    EXPECT_EQ(read.m_headingFonts[1].m_strFace, "ＭＳ ゴシック");
    EXPECT_TRUE(read.GetContentsLevels().empty());
}

TEST(PrintFormInfo, MoreContentsLevelsThanChaptersAreRefused) {
    // One count is meant to lie on the limit and one just past it. If kMaxContentsLevels changes,
    // these numbers have to move with it, or one of the two branches below is no longer reached.
    for (unsigned count : {22u, 23u}) {
        LeBytes stored;
        Head(stored, 2);
        Font(Font(stored, {.size = 85}), {.size = 85});
        stored.F64(1.0).F64(1.0);
        Font(stored);
        EmptyCoverRoot(stored);
        Font(Font(Font(stored)));
        stored.U16(count);
        // All the announced levels are supplied even when the count is too high, so the exception
        // comes from the count and not from running out of data.
        for (unsigned i = 0; i < count; ++i) stored.I32(0).I32(3).I32(3);
        CPrintFormInfo read;
        platform::Archive ar(stored);
        if (count <= CPrintFormInfo::kMaxContentsLevels) {
            read.Serialize(ar);
            EXPECT_EQ(read.GetContentsLevels().size(), count);
        } else {
            EXPECT_THROW(read.Serialize(ar), platform::ArchiveException);
        }
    }
}

TEST(PrintFormInfo, ContentsLevelOutsideTheListLeavesTheRecordAsItWas) {
    CPrintFormInfo format;
    format.AddContentsLevel({0, 0});
    format.AddContentsLevel({2, 3});
    CContentsLevelInfo out;  // a chapter writer's record: display level 3 until a stored one is found
    // With two levels the valid indexes are 0 and 1. Both -1 and 2, which equals the count, return
    // 0 and must leave the caller's record alone.
    EXPECT_EQ(format.GetContentsLevel(-1, out), 0);
    EXPECT_EQ(format.GetContentsLevel(2, out), 0);
    EXPECT_EQ(out, CContentsLevelInfo(3, 3));
    EXPECT_EQ(format.GetContentsLevel(1, out), 1);
    EXPECT_EQ(out, CContentsLevelInfo(2, 3));
    EXPECT_EQ(out.HasLevelChoice(), 1);
    EXPECT_EQ(CContentsLevelInfo(0, 0).HasLevelChoice(), 0);
    EXPECT_STREQ(GetContentsLevelName(0), "ﾚﾍﾞﾙ1 (§１.)");
    EXPECT_STREQ(GetContentsLevelName(3), "ﾚﾍﾞﾙ4 (1-2-3-4.)");
    // The index counts from 0 though the names count from 1, so 4 is the first one past the end.
    // It gives an empty string, not a null pointer, which EXPECT_STREQ would tell apart.
    EXPECT_STREQ(GetContentsLevelName(4), "");
}

TEST(PrintFormInfo, CopyReplacesTheContentsLevelsAndKeepsTheRunsValues) {
    CPrintFormInfo from;
    for (int level : {1, 2, 3}) from.AddContentsLevel({level, 3});
    from.m_dTopMargin = 40.0;
    from.m_coverElements.m_strTitleText = "表題";
    from.Run().documentPath = "/other.zwd";

    CPrintFormInfo to;
    // More levels than the source has: appending would leave eight, and overwriting without
    // shortening the list would leave five.
    for (int i = 0; i < 5; ++i) to.AddContentsLevel({});
    to.Run().documentPath = "/mine.zwd";
    to.Run().unitsPerMm = 23.6;
    to.Copy(from);
    ASSERT_EQ(to.GetContentsLevels().size(), 3u);
    EXPECT_EQ(to.GetContentsLevels()[2], CContentsLevelInfo(3, 3));
    EXPECT_EQ(to.m_dTopMargin, 40.0);
    EXPECT_EQ(to.m_coverElements.m_strTitleText, "表題");
    EXPECT_EQ(to.Run().documentPath, "/mine.zwd");
    EXPECT_EQ(to.Run().unitsPerMm, 23.6);
    // The two records hold different run values and still store the same bytes, so the run's
    // values are no part of the stored form.
    EXPECT_EQ(test_support::StoreRecord(to), test_support::StoreRecord(from));
}

TEST(PrintFormInfo, PageGeometryComesFromTheRunsPageBox) {
    CPrintFormInfo format;
    format.Run().unitsPerMm = 23.622;  // 600 dpi: 600 / 25.4
    format.Run().pageBox = {100, 200, 4700, 6800};
    format.Run().originX = 100;
    format.Run().originY = 200;
    EXPECT_EQ(format.ToUnits(2.0), 47);    // 47.244 truncated
    EXPECT_EQ(format.ToUnits(-2.0), -47);  // toward zero
    std::array<std::int32_t, 2> size{};
    // The height is returned and also the second extent of the box, 6800 − 200; the width, 4700 −
    // 100, goes into the first element.
    EXPECT_EQ(format.GetBodySize(size), 6600);
    EXPECT_EQ(size[0], 4600);
    EXPECT_EQ(format.PageX(8), 108);
    EXPECT_EQ(format.PageY(8), 208);
    // With y growing upward the bottom lies below the top as a smaller number, yet the height
    // stays positive. PageY counts from the origin, still 200, and not from the new box: 200 − 8 =
    // 192.
    format.Run().yDirection = -1;
    format.Run().pageBox = {0, 0, 10, -30};
    EXPECT_EQ(format.GetBodyHeight(), 30);
    EXPECT_EQ(format.PageY(8), 192);
}

}  // namespace
