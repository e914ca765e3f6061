// The abutment's pile arrangement: even spacing worked by hand, the presence mask and its row
// width, toggling and mirroring, and the stored layout with the checks made on reading.

#include "abutment/model/pile/pile_arrangement.h"

#include "platform/core/archive.h"
#include "support/le_bytes.h"
#include "support/record_stream.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace abutment {
namespace {

using platform::ArchiveException;
using test_support::LeBytes;
using test_support::LoadRecord;
using test_support::StoreRecord;

// Builds a full grid. No spacing or toggling call is made here, yet the tests find evenly spaced
// rows and every pile present, so the setters see to both. The edge value goes in as the diameter,
// which the spacing uses as the distance from the outer row to the edge.
CPileArrangement Grid(int rows, int columns, double length0 = 10.0, double length1 = 10.0, double edge = 1.0) {
    CPileArrangement a;
    a.m_dDiameter = edge;
    a.SetAxisLength(0, length0);
    a.SetAxisLength(1, length1);
    a.SetRowCount(0, rows);
    a.SetRowCount(1, columns);
    a.CountPiles();
    return a;
}

// Collects the positions in row order, so a comparison also checks that they ascend.
std::vector<double> Positions(const CPileArrangement& a, int axis) {
    std::vector<double> out;
    for (int i = 0; i < a.GetRowCount(axis); ++i) out.push_back(a.GetRowPosition(axis, i));
    return out;
}

TEST(AbutmentPileArrangement, RowsAreSpacedEvenlyAboutTheCentre) {
    struct Row {
        int count;
        double length, edge;
        std::vector<double> expected;
    };
    // Four rows: d = (10 − 2·1)/3 = 8/3, placed at ±d/2 and ±3d/2 = ±1.333, ±4; three rows: d = 4;
    // L < 2e: d = L/(n + 1) = 1.5/3 = 0.5, so ±0.25; one row at the centre.
    const Row rows[] = {{4, 10.0, 1.0, {-4.0, -1.333, 1.333, 4.0}},
                        {3, 10.0, 1.0, {-4.0, 0.0, 4.0}},
                        {2, 1.5, 1.0, {-0.25, 0.25}},
                        {1, 10.0, 1.0, {0.0}}};
    // The third row takes the short-length branch because 1.5 < 2·1. The usual formula would give
    // (1.5 − 2)/1 = −0.5 there, a negative spacing that swaps the rows.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.count);
        CPileArrangement a = Grid(row.count, 2, row.length, 10.0, row.edge);
        // The doubles are compared exactly, which holds only because positions are rounded to
        // three decimals: 8/3 ÷ 2 = 1.3333… becomes 1.333.
        EXPECT_EQ(Positions(a, 0), row.expected);
    }
}

TEST(AbutmentPileArrangement, InclinationsAreKeptUnlessAsked) {
    CPileArrangement a = Grid(3, 2);
    a.SetRowInclination(0, 0, 10.0);
    // The second argument decides about the inclinations: 0 keeps the 10.0 just set, 1 puts it
    // back to 0.
    a.SpaceRowsEvenly(0, 0);
    EXPECT_EQ(a.GetRowInclination(0, 0), 10.0);
    a.SpaceRowsEvenly(0, 1);
    EXPECT_EQ(a.GetRowInclination(0, 0), 0.0);
}

// The mask has one bit per column and each row starts on a new byte, so the width is the column
// count divided by 8 and rounded up: 8 columns take 1 byte, 9 take 2, and 3 rows of 9 take 6.
TEST(AbutmentPileArrangement, MaskRowWidthFollowsTheColumns) {
    EXPECT_EQ(Grid(2, 8).GetBytesPerMaskRow(), 1);
    EXPECT_EQ(Grid(2, 9).GetBytesPerMaskRow(), 2);
    EXPECT_EQ(Grid(3, 9).GetMask().size(), 6u);
    CPileArrangement a = Grid(3, 9);
    EXPECT_EQ(a.m_nPileCount, 27);
    EXPECT_EQ(a.IsPilePresent(2, 8), 1);
    EXPECT_EQ(a.IsPilePresent(3, 0), 0);
    // Column 9 would still fall inside the row's 16 mask bits, so the answer has to come from the
    // column count and not from the mask size.
    EXPECT_EQ(a.IsPilePresent(0, 9), 0);
}

TEST(AbutmentPileArrangement, TogglingTwiceRestoresTheCounts) {
    CPileArrangement a = Grid(3, 4);
    // The return value is the new state of the pile: 0 for removed, 1 for placed, −1 for a place
    // outside the grid.
    EXPECT_EQ(a.TogglePile(1, 2), 0);
    EXPECT_EQ(a.IsPilePresent(1, 2), 0);
    EXPECT_EQ(a.m_nPileCount, 11);
    // Axis 0 counts along row 1, which had 4 piles; axis 1 counts along column 2, which had 3. One
    // toggle has to lower both and the total.
    EXPECT_EQ(a.GetPileCountInRow(0, 1), 3);
    EXPECT_EQ(a.GetPileCountInRow(1, 2), 2);
    EXPECT_EQ(a.TogglePile(1, 2), 1);
    EXPECT_EQ(a.m_nPileCount, 12);
    EXPECT_EQ(a.GetPileCountInRow(0, 1), 4);
    EXPECT_EQ(a.GetPileCountInRow(1, 2), 3);
    EXPECT_EQ(a.TogglePile(3, 0), -1);
    // A fresh count from the mask agrees with the total kept up by toggling, and the refused
    // toggle has changed nothing.
    EXPECT_EQ(a.CountPiles(), 12);
}

TEST(AbutmentPileArrangement, MirroringFollowsTheSymmetricAxes) {
    CPileArrangement both = Grid(3, 4);
    both.SetSymmetric(0, 1);
    both.SetSymmetric(1, 1);
    both.TogglePile(0, 0);
    // Mirroring carries the state of the given pile to its images, so the toggle comes first. With
    // both axes symmetric, (0,0) reaches (0,3), (2,0) and (2,3), leaving 12 − 4 = 8 piles.
    both.MirrorPile(0, 0);
    EXPECT_EQ(both.IsPilePresent(0, 3), 0);
    EXPECT_EQ(both.IsPilePresent(2, 0), 0);
    EXPECT_EQ(both.IsPilePresent(2, 3), 0);
    EXPECT_EQ(both.m_nPileCount, 8);

    CPileArrangement rowsOnly = Grid(3, 4);
    // With only axis 0 symmetric, (0,1) has the single image (2,1), and 12 − 2 = 10 piles remain.
    rowsOnly.SetSymmetric(0, 1);
    rowsOnly.TogglePile(0, 1);
    rowsOnly.MirrorPile(0, 1);
    EXPECT_EQ(rowsOnly.IsPilePresent(2, 1), 0);
    EXPECT_EQ(rowsOnly.IsPilePresent(0, 2), 1);
    EXPECT_EQ(rowsOnly.m_nPileCount, 10);
}

TEST(AbutmentPileArrangement, ReductionsDifferBeyondATenThousandth) {
    CPileArrangement a = Grid(3, 2);
    for (int i = 0; i < 3; ++i) {
        CPilePosition row;
        a.GetRow(0, i, row);
        EXPECT_EQ(row.m_dReduction, 0.0);
    }
    // All three rows hold the reduction 0.0, so the flag comes out as 0.
    a.UpdateReductionsDiffer(0);
    EXPECT_EQ(a.GetReductionsDiffer(0), 0);
}

// The stored layout of a grid of 2 rows by 9 columns, built by hand.
LeBytes& AppendRowList(LeBytes& b, std::int32_t version, int count, double length, std::int32_t piles,
                       const std::vector<double>& positions) {
    b.I32(version).I32(count).I32(0).F64(length);
    // This int exists from version 1 on. Leaving it out for version 0 moves all rows four bytes
    // forward.
    if (version >= 1) b.I32(0);
    for (int i = 0; i < count; ++i) b.I32(0).F64(positions[static_cast<std::size_t>(i)]).F64(0.0).I32(piles).F64(0.0);
    return b;
}

LeBytes GridBytes(std::int32_t version, std::int32_t bytesPerRow, int maskBytes, const char* title) {
    LeBytes b;
    // 18 is the pile total, 2 × 9. The lists that follow carry 9 piles for each row and 2 for each
    // column.
    b.I32(version).I32(18).F64(1.0);
    AppendRowList(b, version, 2, 10.0, 9, {-4.0, 4.0});
    AppendRowList(b, version, 9, 10.0, 2, {-4.0, -3.0, -2.0, -1.0, 0.0, 1.0, 2.0, 3.0, 4.0});
    b.I32(bytesPerRow);
    // Nine columns fill one byte and one bit of the next. The seven spare bits are set too, and
    // the round trip shows that the program writes them that way.
    for (int i = 0; i < maskBytes; ++i) b.U8(0xFF);
    if (title) b.ShortString(title);
    return b;
}

TEST(AbutmentPileArrangement, StoredLayoutRoundTrips) {
    CPileArrangement a = Grid(2, 9);
    a.m_strTitle = "P1";
    const LeBytes expected = GridBytes(1, 2, 4, "P1");
    EXPECT_EQ(StoreRecord(a), expected.bytes());
    CPileArrangement read;
    LoadRecord(read, expected);
    EXPECT_EQ(read.m_strTitle, "P1");
    EXPECT_EQ(read.IsPilePresent(1, 8), 1);
    EXPECT_EQ(StoreRecord(read), expected.bytes());
    test_support::ExpectEveryTruncationRefused<CPileArrangement>(expected);
}

TEST(AbutmentPileArrangement, VersionZeroHasNoTitleAndNoReductionFlag) {
    const LeBytes v0 = GridBytes(0, 2, 4, nullptr);
    CPileArrangement read;
    // A marker value: version 0 has no title to read, so the one already in the object must stay.
    // The version itself is raised to 1.
    read.m_strTitle = "kept?";
    LoadRecord(read, v0);
    EXPECT_EQ(read.m_nVersion, 1);
    EXPECT_EQ(read.GetReductionsDiffer(0), 0);
    EXPECT_EQ(read.m_strTitle, "kept?");
}

TEST(AbutmentPileArrangement, AMaskThatDoesNotFitTheColumnsIsRefused) {
    // One byte a row cannot hold nine columns; three bytes a row are more than the program writes.
    test_support::ExpectRefused<CPileArrangement>(GridBytes(1, 1, 2, "P"), ArchiveException::Cause::Generic, "narrow");
    test_support::ExpectRefused<CPileArrangement>(GridBytes(1, 3, 6, "P"), ArchiveException::Cause::Generic, "wide");
    // A row count beyond the bytes of the document.
    LeBytes huge;
    // The first row list claims 0x7FFFFFFF rows and none follow. The expected cause is the end of
    // the data, unlike the Generic cause of a bad mask width.
    huge.I32(1).I32(0).F64(1.0).I32(1).I32(0x7FFFFFFF).I32(0).F64(1.0).I32(0);
    test_support::ExpectRefused<CPileArrangement>(huge, ArchiveException::Cause::EndOfFile, "row count");
}

}  // namespace
}  // namespace abutment
