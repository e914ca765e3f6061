// The pile arrangement: group-pile reduction factors worked by hand, the stream layout byte for
// byte (also the version-0 rows), and the checks that keep a damaged presence bitmap from sizing
// memory or being read outside its rows.

#include "common/pile/arrangement/pile_arrangement.h"
#include "platform/core/archive.h"
#include "support/le_bytes.h"
#include "support/record_stream.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using platform::ArchiveException;
using test_support::LeBytes;

struct RowSpec {
    double position;
    int piles;
    double inclination = 0.0;
};

// Rows on both axes and the crossings that carry a pile (each entry: axis-0 row, axis-1 row).
CPileArrangement MakeArrangement(double diameter, const std::vector<RowSpec>& rows0, const std::vector<RowSpec>& rows1,
                                 const std::vector<std::pair<int, int>>& piles) {
    CPileArrangement a;
    a.m_dDiameter = diameter;
    for (int axis = 0; axis < 2; ++axis) {
        for (const RowSpec& r : axis == 0 ? rows0 : rows1) {
            CPilePosition p;
            p.m_dPosition = r.position;
            p.m_nPileCount = r.piles;
            p.m_dInclination = r.inclination;
            a.GetRows(axis).m_rows.push_back(p);
        }
    }
    a.ResetBitmap(static_cast<std::int32_t>((rows1.size() + 7) / 8));
    for (const auto& [i, j] : piles) a.SetPilePresent(i, j, true);
    return a;
}

// Four rows along the bridge axis at y = 0, 1.2, 1.8, 2.4 m and three across it at x = 0, 1.2,
// 2.4 m, piles of 1200 mm:
//   y = 0   : x = 0, 1.2, 2.4     y = 1.2 : x = 0     y = 1.8 : x = 1.2     y = 2.4 : x = 0, 2.4
CPileArrangement FourByThree() {
    return MakeArrangement(1200.0, {{0.0, 3}, {1.2, 1}, {1.8, 1}, {2.4, 2}}, {{0.0, 3}, {1.2, 2}, {2.4, 2}},
                           {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {2, 1}, {3, 0}, {3, 2}});
}

TEST(PileArrangement, GroupFactorsOfBothAxesWorkedByHand) {
    // Factor 1 − 0.2 (2.5 − L/D) with L = (last − first)/(n − 1), D = 1.2 m:
    //   axis 0: y=0: L = 2.4/2 = 1.2 → 0.7; y=1.2 and y=1.8: one pile → 1.0; y=2.4: L = 2.4 → 0.9
    //   axis 1: x=0: L = 2.4/2 = 1.2 → 0.7; x=1.2: L = 1.8 → 0.8; x=2.4: L = 2.4 → 0.9
    // Stored: own factor × mean of the other axis (axis 0: mean 0.8; axis 1: mean 3.6/4 = 0.9).
    CPileArrangement a = FourByThree();
    const double axis0[] = {0.7, 1.0, 1.0, 0.9};
    const double axis1[] = {0.7, 0.8, 0.9};
    for (int r = 0; r < 4; ++r) EXPECT_NEAR(a.CalcGroupReduction(0, r), axis0[r], 1e-12) << r;
    for (int r = 0; r < 3; ++r) EXPECT_NEAR(a.CalcGroupReduction(1, r), axis1[r], 1e-12) << r;

    a.SetGroupReductions(-1);
    const double stored0[] = {0.56, 0.8, 0.8, 0.72};
    const double stored1[] = {0.63, 0.72, 0.81};
    for (int r = 0; r < 4; ++r) EXPECT_DOUBLE_EQ(a.GetRows(0).m_rows[r].m_dGroupFactor, stored0[r]) << r;
    for (int r = 0; r < 3; ++r) EXPECT_DOUBLE_EQ(a.GetRows(1).m_rows[r].m_dGroupFactor, stored1[r]) << r;
}

TEST(PileArrangement, SetGroupReductionsOfOneAxisLeavesTheOther) {
    CPileArrangement a = FourByThree();
    a.SetGroupReductions(1);
    for (const CPilePosition& row : a.GetRows(0).m_rows) EXPECT_EQ(row.m_dGroupFactor, 1.0);
    EXPECT_DOUBLE_EQ(a.GetRows(1).m_rows[0].m_dGroupFactor, 0.63);
}

TEST(PileArrangement, ARowWithoutPilesTakesTheOtherAxisMeanAndStaysOutOfIt) {
    // D = 1 m; rows y = 0 and 1 carry piles at x = 0 and 1 (L/D = 1 → 0.7 everywhere); row y = 5 is
    // empty (−1). Axis 0: b = 0.7 → 0.49, 0.49 and the empty row b itself; axis 1: the mean over
    // the rows with piles is 0.7 (with the −1 it would be 0.133) → 0.49.
    CPileArrangement a = MakeArrangement(1000.0, {{0.0, 2}, {1.0, 2}, {5.0, 0}}, {{0.0, 2}, {1.0, 2}},
                                         {{0, 0}, {0, 1}, {1, 0}, {1, 1}});
    EXPECT_EQ(a.CalcGroupReduction(0, 2), -1.0);
    a.SetGroupReductions(-1);
    EXPECT_DOUBLE_EQ(a.GetRows(0).m_rows[0].m_dGroupFactor, 0.49);
    EXPECT_DOUBLE_EQ(a.GetRows(0).m_rows[2].m_dGroupFactor, 0.7);
    EXPECT_DOUBLE_EQ(a.GetRows(1).m_rows[0].m_dGroupFactor, 0.49);
}

TEST(PileArrangement, GroupReductionOfOneRow) {
    struct Case {
        const char* what;
        double diameter;
        std::vector<double> xs;  // axis-1 rows, each crossing carries a pile
        double factor;
    };
    const Case cases[] = {
        {"one pile", 1000.0, {3.0}, 1.0},
        {"spacing 2.5 D", 1200.0, {0.0, 3.0}, 1.0},
        {"spacing 5 D is capped", 1200.0, {0.0, 6.0}, 1.0},
        {"spacing 2 D: 1 − 0.2 × 0.5", 1000.0, {0.0, 2.0, 4.0}, 0.9},
        {"no spacing: no lower bound", 1000.0, {0.0, 0.0}, 0.5},
        {"no diameter: no reduction", 0.0, {0.0, 1.0}, 1.0},
    };
    for (const Case& c : cases) {
        std::vector<RowSpec> rows1;
        std::vector<std::pair<int, int>> piles;
        for (std::size_t j = 0; j < c.xs.size(); ++j) {
            rows1.push_back({c.xs[j], 1});
            piles.emplace_back(0, static_cast<int>(j));
        }
        const CPileArrangement a =
            MakeArrangement(c.diameter, {{0.0, static_cast<int>(c.xs.size())}}, rows1, piles);
        EXPECT_NEAR(a.CalcGroupReduction(0, 0), c.factor, 1e-12) << c.what;
    }
}

TEST(PileArrangement, SearchAlongARowAndThePresenceBits) {
    const CPileArrangement a = FourByThree();
    EXPECT_EQ(a.FindFirstPileInLine(1, 1), 0);  // x = 1.2: piles at y = 0 and y = 1.8
    EXPECT_EQ(a.FindLastPileInLine(1, 1), 2);
    EXPECT_EQ(a.FindFirstPileInLine(0, 2), 1);  // y = 1.8: its one pile at x = 1.2
    EXPECT_EQ(a.FindLastPileInLine(0, 2), 1);
    // Bit (j mod 8) of byte i × width + j div 8: the row y = 2.4 holds 0b101.
    EXPECT_EQ(a.GetBitmap(), (std::vector<std::uint8_t>{0b111, 0b001, 0b010, 0b101}));

    const CPileArrangement empty = MakeArrangement(1000.0, {{0.0, 0}}, {{0.0, 0}, {1.0, 0}}, {});
    EXPECT_EQ(empty.FindFirstPileInLine(0, 0), 0);
    EXPECT_EQ(empty.FindLastPileInLine(0, 0), 0);
}

TEST(PileArrangement, AccessorsRefuseRowsOutsideTheGrid) {
    const CPileArrangement a = FourByThree();
    for (const auto& [i, j] : std::vector<std::pair<int, int>>{{-1, 0}, {4, 0}, {0, -1}, {0, 3}, {0, 8}})
        EXPECT_EQ(a.IsPilePresent(i, j), 0) << i << "," << j;
    EXPECT_EQ(a.GetPileCountInRow(1, 3), 0);
    EXPECT_EQ(a.GetRowPosition(0, -1), 0.0);
    CPilePosition out;
    out.m_dPosition = 7.0;
    EXPECT_EQ(a.GetRow(0, 4, out), 0);
    EXPECT_EQ(out.m_dPosition, 7.0);
    EXPECT_EQ(a.GetRow(7, 2, out), 1);  // any non-zero axis is axis 1
    EXPECT_EQ(out.m_dPosition, 2.4);
    CPileArrangement b = FourByThree();
    b.SetRowReduction(0, 9, 0.5);
    b.SetRowReduction(0, 3, 0.5);
    EXPECT_EQ(b.GetRows(0).m_rows[3].m_dGroupFactor, 0.5);
}

// The stream of a 2 × 3 arrangement: header, both row lists, width 1 and two bitmap bytes.
LeBytes TwoByThreeBytes() {
    LeBytes b;
    b.I32(7).I32(3).I32(9).F64(800.0);
    b.I32(1).I32(2).I32(1).F64(0.25).I32(1);
    b.I32(1).F64(-1.5).F64(10.0).I32(2).F64(0.9);
    b.I32(1).F64(1.5).F64(0.0).I32(1).F64(0.8);
    b.I32(1).I32(3).I32(2).F64(0.5).I32(0);
    b.I32(1).F64(-2.0).F64(0.0).I32(1).F64(1.0);
    b.I32(1).F64(0.0).F64(0.0).I32(1).F64(1.0);
    b.I32(1).F64(2.0).F64(0.0).I32(1).F64(1.0);
    b.I32(1).U8(0b101).U8(0b010);
    return b;
}

TEST(PileArrangementStream, WritesAndReadsTheLayoutByteForByte) {
    CPileArrangement a = MakeArrangement(800.0, {{-1.5, 2, 10.0}, {1.5, 1}}, {{-2.0, 1}, {0.0, 1}, {2.0, 1}},
                                         {{0, 0}, {0, 2}, {1, 1}});
    a.m_nLayoutValue1 = 7;
    a.m_nTotalPileCount = 3;
    a.m_nLayoutValue2 = 9;
    a.GetRows(0).m_nAxisValue = 1;
    a.GetRows(0).m_dAxisValue = 0.25;
    a.GetRows(0).m_bInclined = 1;
    a.GetRows(0).m_rows[0].m_dGroupFactor = 0.9;
    a.GetRows(0).m_rows[1].m_dGroupFactor = 0.8;
    a.GetRows(1).m_nAxisValue = 2;
    a.GetRows(1).m_dAxisValue = 0.5;
    const LeBytes expected = TwoByThreeBytes();
    EXPECT_EQ(test_support::StoreRecord(a), expected.bytes());

    CPileArrangement read;
    test_support::LoadRecord(read, expected);
    EXPECT_EQ(test_support::StoreRecord(read), expected.bytes());
    EXPECT_EQ(read.IsPilePresent(0, 2), 1);
    EXPECT_EQ(read.IsPilePresent(1, 2), 0);
    test_support::ExpectEveryTruncationRefused<CPileArrangement>(expected);

    CPileArrangement copy;
    copy.CopyFrom(read);
    EXPECT_EQ(test_support::StoreRecord(copy), expected.bytes());
}

TEST(PileArrangementStream, NoAxis0RowsOrNoWidthMeansNoBitmap) {
    LeBytes noWidth;
    noWidth.I32(0).I32(0).I32(0).F64(0.0);
    noWidth.I32(1).I32(1).I32(1).F64(0.0).I32(0).I32(1).F64(0.0).F64(0.0).I32(0).F64(1.0);
    noWidth.I32(1).I32(0).I32(1).F64(0.0).I32(0);
    noWidth.I32(0);
    CPileArrangement a;
    test_support::LoadRecord(a, noWidth);
    EXPECT_TRUE(a.GetBitmap().empty());
    EXPECT_EQ(test_support::StoreRecord(a), noWidth.bytes());

    LeBytes noRows;
    noRows.I32(0).I32(0).I32(0).F64(0.0);
    noRows.I32(1).I32(0).I32(1).F64(0.0).I32(0);
    noRows.I32(1).I32(0).I32(1).F64(0.0).I32(0);
    noRows.I32(4);
    CPileArrangement b;
    test_support::LoadRecord(b, noRows);
    EXPECT_EQ(test_support::StoreRecord(b), noRows.bytes());
}

TEST(PileArrangementStream, VersionZeroRowsGetFactorOneAndARecomputedInclinedFlag) {
    LeBytes old;
    old.I32(0).I32(2).I32(1).F64(0.0);  // no inclined flag in version 0
    old.I32(0).F64(0.0).F64(0.0).I32(3);
    old.I32(0).F64(2.5).F64(5.0).I32(3);
    CPilePositionArr rows;
    rows.m_bInclined = 0;
    test_support::LoadRecord(rows, old);
    ASSERT_EQ(rows.GetRowCount(), 2);
    EXPECT_EQ(rows.m_rows[0].m_dGroupFactor, 1.0);
    EXPECT_EQ(rows.m_rows[1].m_dGroupFactor, 1.0);
    EXPECT_EQ(rows.m_bInclined, 1);

    LeBytes current;
    current.I32(1).I32(2).I32(1).F64(0.0).I32(1);
    current.I32(1).F64(0.0).F64(0.0).I32(3).F64(1.0);
    current.I32(1).F64(2.5).F64(5.0).I32(3).F64(1.0);
    EXPECT_EQ(test_support::StoreRecord(rows), current.bytes());
}

// The arrangement header and rows with `rows1` axis-1 rows, then the given width and bitmap bytes.
LeBytes DamagedBytes(int rows0, int rows1, int piles, std::int32_t width, int bitmapBytes) {
    LeBytes b;
    b.I32(0).I32(0).I32(0).F64(1000.0);
    for (int axis = 0; axis < 2; ++axis) {
        const int n = axis == 0 ? rows0 : rows1;
        b.I32(1).I32(n).I32(1).F64(0.0).I32(0);
        for (int r = 0; r < n; ++r) b.I32(1).F64(r).F64(0.0).I32(axis == 0 ? piles : 1).F64(1.0);
    }
    b.I32(width).Zeros(static_cast<std::size_t>(bitmapBytes));
    return b;
}

TEST(PileArrangementStream, ADamagedBitmapOrRowCountIsRefusedBeforeAnythingIsAllocated) {
    struct Case {
        const char* what;
        LeBytes bytes;
        ArchiveException::Cause cause;
    };
    LeBytes hugeRows;
    hugeRows.I32(0).I32(0).I32(0).F64(0.0).I32(1).I32(0x7FFFFFFF).I32(1).F64(0.0).I32(0);
    const Case cases[] = {
        {"nine axis-1 rows need two bytes a row", DamagedBytes(2, 9, 1, 1, 2), ArchiveException::Cause::Generic},
        {"a negative width", DamagedBytes(2, 3, 1, -1, 0), ArchiveException::Cause::Generic},
        {"a bitmap larger than the file", DamagedBytes(2, 3, 1, 1000, 2), ArchiveException::Cause::EndOfFile},
        {"a width that overflows with the rows", DamagedBytes(2, 3, 1, 0x7FFFFFFF, 8),
         ArchiveException::Cause::EndOfFile},
        {"a row with more piles than crossings", DamagedBytes(2, 3, 4, 1, 2), ArchiveException::Cause::Generic},
        {"a row count the file cannot hold", hugeRows, ArchiveException::Cause::EndOfFile},
    };
    for (const Case& c : cases) test_support::ExpectRefused<CPileArrangement>(c.bytes, c.cause, c.what);
    // The same layouts whole are read.
    CPileArrangement fine;
    test_support::LoadRecord(fine, DamagedBytes(2, 9, 1, 2, 4));
    test_support::LoadRecord(fine, DamagedBytes(2, 3, 3, 1, 2));
}

}  // namespace
