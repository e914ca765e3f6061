// The pier's pile arrangement: even spacing worked by hand, the bitmap width per row count, toggling
// with its mirrored crossings, the counts, the comparison with an imported layout and its messages,
// and the stream byte for byte at every version with the checks of a damaged bitmap.

#include "pier/model/pile/tarvo_pile_arrangement.h"

#include "platform/core/archive.h"
#include "platform/core/message_service.h"
#include "support/le_bytes.h"
#include "support/record_stream.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvo_pile_arrangement_test {

using pier::CTarvoPileArrangement;
using pier::CTarvoPilePosition;
using platform::ArchiveException;
using test_support::LeBytes;

std::vector<double> Coordinates(const CTarvoPileArrangement& a, int axis) {
    std::vector<double> out;
    for (int row = 0; row < a.GetRowCount(axis); ++row) out.push_back(a.GetRowPosition(axis, row));
    return out;
}

// A rows0 × rows1 grid with every pile present and counted.
CTarvoPileArrangement Grid(int rows0, int rows1) {
    CTarvoPileArrangement a;
    a.SetRowCount(0, rows0);
    a.SetRowCount(1, rows1);
    a.ResetLayout();
    return a;
}

TEST(TarvoPileArrangement, SpacingEvenlyCentresTheRows) {
    // s = (L − 2D)/(n − 1) when L > 2D, else L/(n + 1): 10 m, D 1, four rows: s = 8/3, rows at
    // ±s/2 and ±3s/2 = ±1.333 and ±4.0; three rows: s = 4; 1.5 m is not above 2D: s = 1.5/4 = 0.375.
    const struct {
        double span;
        double diameter;
        int rows;
        std::vector<double> expected;
    } cases[] = {
        {10.0, 1.0, 4, {-4.0, -1.333, 1.333, 4.0}},
        {10.0, 1.0, 3, {-4.0, 0.0, 4.0}},
        {1.5, 1.0, 3, {-0.375, 0.0, 0.375}},
        {10.0, 1.0, 1, {0.0}},
        {10.0, 1.0, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("span " + std::to_string(c.span) + ", rows " + std::to_string(c.rows));
        CTarvoPileArrangement a;
        a.m_dDiameter = c.diameter;
        a.SetSpan(1, c.span);
        a.SetRowCount(1, c.rows);
        for (int row = 0; row < c.rows; ++row) {
            a.SetRowPosition(1, row, 99.0);
            a.SetRowInclination(1, row, 5.0);
        }
        a.SpaceEvenly(1, 0);
        EXPECT_EQ(Coordinates(a, 1), c.expected);
        if (c.rows == 0) continue;
        EXPECT_EQ(a.GetRowInclination(1, 0), 5.0);
        a.SpaceEvenly(1, 1);
        EXPECT_EQ(a.GetRowInclination(1, c.rows - 1), 0.0);
    }
}

TEST(TarvoPileArrangement, BitmapRowsAreWideEnoughForTheRowsAcross) {
    const struct {
        int rows1;
        int bytes;
    } cases[] = {{9, 2}, {8, 1}, {16, 2}, {17, 3}, {1, 1}, {0, 1}};
    for (const auto& c : cases) {
        CTarvoPileArrangement a;
        a.SetRowCount(0, 2);
        a.SetRowCount(1, c.rows1);
        EXPECT_EQ(a.GetBytesPerBitmapRow(), c.bytes) << c.rows1 << " rows across";
        // Setting 0 rows across on a new arrangement changes no count, so no bitmap is made.
        const std::size_t bitmap = c.rows1 > 0 ? static_cast<std::size_t>(2 * c.bytes) : 0u;
        EXPECT_EQ(a.GetBitmap().size(), bitmap) << c.rows1 << " rows across";
    }
    CTarvoPileArrangement a;
    a.SetRowCount(1, -3);
    EXPECT_EQ(a.GetRowCount(1), 0);
    EXPECT_EQ(a.GetBytesPerBitmapRow(), 1);
}

TEST(TarvoPileArrangement, ResettingTheLayoutPlacesAndCountsEveryPile) {
    CTarvoPileArrangement a = Grid(3, 4);
    EXPECT_EQ(a.m_nTotalPileCount, 12);
    for (int row = 0; row < 3; ++row) EXPECT_EQ(a.GetPileCountInRow(0, row), 4);
    for (int row = 0; row < 4; ++row) EXPECT_EQ(a.GetPileCountInRow(1, row), 3);
    for (int r0 = 0; r0 < 3; ++r0)
        for (int r1 = 0; r1 < 4; ++r1) EXPECT_EQ(a.IsPilePresent(r0, r1), 1);
    EXPECT_EQ(a.IsPilePresent(3, 0), 0);
    EXPECT_EQ(a.IsPilePresent(0, -1), 0);

    // The same count again changes neither the bitmap nor the coordinates.
    a.TogglePile(1, 2);
    a.SetRowPosition(0, 0, 7.0);
    const std::vector<std::uint8_t> bitmap = a.GetBitmap();
    a.SetRowCount(0, 3);
    a.SetRowCount(1, 4);
    EXPECT_EQ(a.GetBitmap(), bitmap);
    EXPECT_EQ(a.GetRowPosition(0, 0), 7.0);

    // The reaction tables see the layout through their interface.
    const PileRowLayout& layout = a;
    EXPECT_EQ(layout.GetRowCount(1), 4);
    EXPECT_EQ(layout.GetPileCountInRow(0, 1), 3);
    EXPECT_EQ(layout.GetPileCountInRow(1, 2), 2);
    EXPECT_EQ(layout.GetPileCountInRow(1, 9), 0);
}

TEST(TarvoPileArrangement, TogglingFollowsTheSymmetricAxes) {
    // Pile (0, 0) of a 3 × 4 grid switched off: the mirrored crossings (0, 3), (2, 0) and (2, 3)
    // follow as far as their axes are symmetric.
    const struct {
        int symmetric0;
        int symmetric1;
        std::vector<std::pair<int, int>> off;
    } cases[] = {
        {1, 1, {{0, 0}, {0, 3}, {2, 0}, {2, 3}}},
        {0, 1, {{0, 0}, {0, 3}}},
        {1, 0, {{0, 0}, {2, 0}}},
        {0, 0, {{0, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("symmetric " + std::to_string(c.symmetric0) + std::to_string(c.symmetric1));
        CTarvoPileArrangement a = Grid(3, 4);
        a.SetSymmetric(0, c.symmetric0);
        a.SetSymmetric(1, c.symmetric1);
        EXPECT_EQ(a.TogglePile(0, 0), 0);
        a.ToggleMirrored(0, 0);
        const int expectedTotal = 12 - static_cast<int>(c.off.size());
        EXPECT_EQ(a.m_nTotalPileCount, expectedTotal);
        for (const auto& [r0, r1] : c.off) EXPECT_EQ(a.IsPilePresent(r0, r1), 0) << r0 << "," << r1;
        // The counts kept while toggling are those that the bitmap gives.
        const int row0Count = a.GetPileCountInRow(0, 0);
        const int row1Count = a.GetPileCountInRow(1, 0);
        EXPECT_EQ(a.CountPiles(), expectedTotal);
        EXPECT_EQ(a.GetPileCountInRow(0, 0), row0Count);
        EXPECT_EQ(a.GetPileCountInRow(1, 0), row1Count);
    }
    CTarvoPileArrangement a = Grid(3, 4);
    a.TogglePile(0, 0);
    EXPECT_EQ(a.TogglePile(0, 0), 1);
    EXPECT_EQ(a.m_nTotalPileCount, 12);
    EXPECT_EQ(a.TogglePile(5, 0), 0);
    EXPECT_EQ(a.m_nTotalPileCount, 12);
}

TEST(TarvoPileArrangement, PileHeadLevelsDifferBeyondATenthOfAMillimetre) {
    CTarvoPileArrangement a = Grid(3, 1);
    a.SetRowHeadLevel(0, 0, 2.0);
    a.SetRowHeadLevel(0, 1, 2.00005);
    a.SetRowHeadLevel(0, 2, 2.0);
    a.UpdateLevelsDiffer(0);
    EXPECT_EQ(a.GetLevelsDiffer(0), 0);
    a.SetRowHeadLevel(0, 2, 2.5);
    a.UpdateLevelsDiffer(0);
    EXPECT_EQ(a.GetLevelsDiffer(0), 1);
    a.UpdateLevelsDiffer(1);
    EXPECT_EQ(a.GetLevelsDiffer(1), 0);
}

// Imported layout (this) against the entered one (other): D 1.2, two rows along at ±1.5, one across.
CTarvoPileArrangement ImportedLayout() {
    CTarvoPileArrangement a = Grid(2, 1);
    a.m_dDiameter = 1.2;
    a.SetRowPosition(0, 0, -1.5);
    a.SetRowPosition(0, 1, 1.5);
    return a;
}

TEST(TarvoPileArrangement, AnImportedLayoutIsComparedUpToTheFirstMismatch) {
    const std::string head = "杭基礎\nﾌｧｲﾙ表題 :pier-a\n\n次のﾃﾞｰﾀが一致しません\n";
    const struct {
        const char* what;
        void (*change)(CTarvoPileArrangement&);
        std::string detail;
    } cases[] = {
        // The diameter goes first, even when the row counts differ too.
        {"diameter", [](CTarvoPileArrangement& o) { o.m_dDiameter = 1.0; o.SetRowCount(1, 2); },
         "杭径 : 1.200 m(元ﾃﾞｰﾀ) ≠ 1.000 m(入力ﾃﾞｰﾀ)"},
        {"rows across", [](CTarvoPileArrangement& o) { o.SetRowCount(1, 2); },
         "橋軸直角方向杭列数 : 1(元ﾃﾞｰﾀ) ≠ 2(入力ﾃﾞｰﾀ)"},
        {"second row along", [](CTarvoPileArrangement& o) { o.SetRowPosition(0, 1, 1.7); },
         "橋軸方向 2列 : 1.500[1本](元ﾃﾞｰﾀ) ≠ 1.700[1本](入力ﾃﾞｰﾀ)"},
        {"pile count", [](CTarvoPileArrangement& o) { o.SetPileCountInRow(0, 0, 3); },
         "橋軸方向 1列 : -1.500[1本](元ﾃﾞｰﾀ) ≠ -1.500[3本](入力ﾃﾞｰﾀ)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        platform::RecordingMessageService messages;
        platform::ScopedMessageService scope(messages);
        CTarvoPileArrangement imported = ImportedLayout();
        CTarvoPileArrangement entered = ImportedLayout();
        c.change(entered);
        EXPECT_EQ(imported.CheckImported("杭基礎", "pier-a", entered, 1), 0);
        ASSERT_EQ(messages.Shown().size(), 1u);
        EXPECT_EQ(messages.Shown()[0].text, head + c.detail);
        EXPECT_EQ(messages.Shown()[0].buttons, platform::MessageButtons::Ok);
    }

    // A match within 0.0001 m takes the entered inclinations only when asked to.
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope(messages);
    CTarvoPileArrangement imported = ImportedLayout();
    CTarvoPileArrangement entered = ImportedLayout();
    entered.SetRowPosition(0, 1, 1.50005);
    entered.SetRowInclination(0, 1, 10.0);
    entered.SetRowInclination(1, 0, 5.0);
    EXPECT_EQ(imported.CheckImported("k", "t", entered, 0), 1);
    EXPECT_EQ(imported.GetRowInclination(0, 1), 0.0);
    EXPECT_EQ(imported.CheckImported("k", "t", entered, 1), 1);
    EXPECT_EQ(imported.GetRowInclination(0, 1), 10.0);
    EXPECT_EQ(imported.GetRowInclination(1, 0), 5.0);
    EXPECT_TRUE(messages.Shown().empty());
}

// Row bytes: version 0, coordinate, inclination, pile count, pile-head level.
LeBytes& Row(LeBytes& b, double position, int piles, double level = 0.0) {
    return b.I32(0).F64(position).F64(0.0).I32(piles).F64(level);
}

// Two rows along (±1.5, the second at level 2.0) and three across (−2, 0, 2), pile (1, 2) off.
LeBytes ArrangementBytes(int version, int bytesPerRow = 1) {
    LeBytes b;
    b.I32(version).I32(5).F64(1.2);
    if (version >= 2) b.F64(12.5);
    b.I32(1).I32(2).I32(1).F64(3.0).I32(1);
    Row(b, -1.5, 3);
    Row(b, 1.5, 2, 2.0);
    b.I32(1).I32(3).I32(0).F64(4.0).I32(0);
    Row(b, -2.0, 2);
    Row(b, 0.0, 2);
    Row(b, 2.0, 1);
    b.I32(bytesPerRow);
    if (bytesPerRow > 0) b.U8(0xFF).U8(0xFB);
    if (version >= 1) b.ShortString("\x8D\x59-1");  // "杭-1" in CP932
    return b;
}

CTarvoPileArrangement StreamedLayout() {
    CTarvoPileArrangement a;
    a.m_dDiameter = 1.2;
    a.m_dPileLength = 12.5;
    a.m_strName = "杭-1";
    a.SetSpan(0, 3.0);
    a.SetSpan(1, 4.0);
    a.SetSymmetric(1, 0);
    a.SetRowCount(0, 2);
    a.SetRowCount(1, 3);
    a.ResetLayout();
    a.SetRowPosition(0, 0, -1.5);
    a.SetRowPosition(0, 1, 1.5);
    a.SetRowHeadLevel(0, 1, 2.0);
    a.UpdateLevelsDiffer(0);
    a.SetRowPosition(1, 0, -2.0);
    a.SetRowPosition(1, 1, 0.0);
    a.SetRowPosition(1, 2, 2.0);
    a.TogglePile(1, 2);
    return a;
}

TEST(TarvoPileArrangementStream, EveryVersionAgainstItsLayout) {
    CTarvoPileArrangement a = StreamedLayout();
    const LeBytes current = ArrangementBytes(2);
    EXPECT_EQ(test_support::StoreRecord(a), current.bytes());
    CTarvoPileArrangement read;
    test_support::LoadRecord(read, current);
    EXPECT_EQ(read.IsPilePresent(1, 2), 0);
    EXPECT_EQ(read.IsPilePresent(1, 1), 1);
    EXPECT_EQ(read.m_strName, "杭-1");
    CTarvoPileArrangement copy;
    copy.CopyFrom(read);
    EXPECT_EQ(test_support::StoreRecord(copy), current.bytes());
    test_support::ExpectEveryTruncationRefused<CTarvoPileArrangement>(current);

    // Version 1 has no pile length, version 0 no name either; both are written back as version 2.
    for (int version : {1, 0}) {
        SCOPED_TRACE("version " + std::to_string(version));
        CTarvoPileArrangement old = StreamedLayout();
        test_support::LoadRecord(old, ArrangementBytes(version));
        EXPECT_EQ(old.m_dPileLength, 0.0);
        EXPECT_EQ(old.m_strName, version >= 1 ? "杭-1" : "");
        EXPECT_EQ(old.IsPilePresent(1, 2), 0);
    }

    // A row list of version 0 has no levels-differ flag.
    LeBytes oldRows;
    oldRows.I32(0).I32(1).I32(1).F64(3.0);
    Row(oldRows, 0.5, 0);
    pier::CTarvoPilePositionArr rows;
    rows.m_bLevelsDiffer = 1;
    test_support::LoadRecord(rows, oldRows);
    EXPECT_EQ(rows.m_bLevelsDiffer, 0);
    ASSERT_EQ(rows.GetRowCount(), 1);
    EXPECT_EQ(rows.GetRow(0)->m_dPosition, 0.5);
}

TEST(TarvoPileArrangementStream, ABitmapThatDoesNotFitTheRowsIsRefused) {
    test_support::ExpectRefused<CTarvoPileArrangement>(ArrangementBytes(2, 2), ArchiveException::Cause::Generic,
                                                       "two bytes a row for three rows across");
    test_support::ExpectRefused<CTarvoPileArrangement>(ArrangementBytes(2, -1), ArchiveException::Cause::Generic,
                                                       "negative width");

    // More piles in a row than it crosses rows of the other axis.
    LeBytes crowded;
    crowded.I32(2).I32(5).F64(1.2).F64(0.0);
    crowded.I32(1).I32(1).I32(1).F64(0.0).I32(0);
    Row(crowded, 0.0, 50000);
    crowded.I32(1).I32(1).I32(1).F64(0.0).I32(0);
    Row(crowded, 0.0, 1);
    crowded.I32(1).U8(1).ShortString("");
    test_support::ExpectRefused<CTarvoPileArrangement>(crowded, ArchiveException::Cause::Generic, "50000 piles");

    // A row count that the bytes left cannot hold.
    LeBytes manyRows;
    manyRows.I32(1).I32(0x7FFFFFFF).I32(1).F64(0.0).I32(0);
    test_support::ExpectRefused<pier::CTarvoPilePositionArr>(manyRows, ArchiveException::Cause::EndOfFile,
                                                             "2³¹ − 1 rows");

    // No bitmap at all marks no pile.
    CTarvoPileArrangement bare;
    test_support::LoadRecord(bare, ArrangementBytes(2, 0));
    EXPECT_EQ(bare.IsPilePresent(0, 0), 0);
    EXPECT_EQ(bare.CountPiles(), 0);
}

TEST(TarvoPilePosition, SameRowMeansTheSameCoordinateAndPileCount) {
    CTarvoPilePosition a;
    a.m_dPosition = 1.0;
    a.m_nPileCount = 3;
    CTarvoPilePosition b = a;
    b.m_dPosition = 1.00009;
    EXPECT_EQ(a.IsSameRow(b), 1);
    b.m_dPosition = 1.0002;
    EXPECT_EQ(a.IsSameRow(b), 0);
    b = a;
    b.m_nPileCount = 4;
    EXPECT_EQ(a.IsSameRow(b), 0);
}

}  // namespace tarvo_pile_arrangement_test
