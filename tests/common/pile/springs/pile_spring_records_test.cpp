// The pile-head springs and the horizontal ground springs of a row: the current layouts against
// hand-built bytes, the readings of the older layouts, and copies that own their records.

#include "common/pile/springs/horizontal_spring.h"
#include "common/pile/springs/pile_bane.h"
#include "platform/core/archive.h"
#include "common/pile/springs/spring_bytes.h"
#include "support/le_bytes.h"
#include "support/record_stream.h"

#include <gtest/gtest.h>

namespace pile_spring_records_test {

using test_support::LeBytes;

// Checks the spring records in both directions: objects filled by hand must store exactly the
// bytes spelled out with LeBytes, and those bytes must load back to the same values. The records
// nest: a root holds a bane and a list of layers, and a bane holds two spring bases and a list of
// load terms, so the byte builders of the small parts are reused inside the larger ones. Several
// old layouts are loaded into objects that already hold other values, which shows that what the
// record lacks is reset and not left over.
TEST(PileBaneStream, SpringsOfBothConditionsThenTheLoadTermsWithTheirMatrices) {
    CPileBane bane;
    bane.GetBase(0).m_dK = {1.0, 2.0, 3.0, 4.0};
    bane.GetBase(1).m_dK = {5.0, 0.0, 0.0, 0.0};
    ASSERT_EQ(bane.ResizeData(2), 1);
    bane.GetData(1)->m_dForces = {7.5, -2.0};
    // A 1 × 2 matrix with just its second cell set: the stored order of rows, columns and cells
    // shows in the bytes, as 1, 2, 0.0, 9.0 after a leading 0.
    bane.GetData(1)->m_matrix.Resize(1, 2);
    bane.GetData(1)->m_matrix.SetAt(0, 1, 9.0);

    LeBytes expected;
    expected.I32(1);
    pile_test::AppendSpringBase(expected, {1.0, 2.0, 3.0, 4.0});
    pile_test::AppendSpringBase(expected, {5.0, 0.0, 0.0, 0.0});
    // The list starts with its count. The first element introduces its class by name, and the
    // second refers back to that class by index, so the name occurs once however long the list is.
    expected.U16(2).NewClass(0, "CPileBaneBaseData");
    expected.I32(2).F64(0.0).F64(0.0).I32(0).I32(0).I32(0);
    expected.OldClass(1).I32(2).F64(7.5).F64(-2.0).I32(0).I32(1).I32(2).F64(0.0).F64(9.0);
    EXPECT_EQ(test_support::StoreRecord(bane), expected.bytes());

    CPileBane read;
    test_support::LoadRecord(read, expected);
    ASSERT_EQ(read.GetDataCount(), 2u);
    EXPECT_EQ(read.GetData(1)->m_matrix.GetAt(0, 1), 9.0);
    // Index 2 is one past the end of two load terms; the getter answers null there instead of
    // failing.
    EXPECT_EQ(read.GetData(2), nullptr);
    EXPECT_EQ(read.GetBase(1).m_dK[0], 5.0);
    test_support::ExpectEveryTruncationRefused<CPileBane>(expected);

    CPileBane copy;
    copy.CopyFrom(read);
    // Different addresses show that the copy owns its load terms; the equal bytes below show that
    // nothing was lost on the way.
    EXPECT_NE(copy.GetData(1), read.GetData(1));
    EXPECT_EQ(test_support::StoreRecord(copy), expected.bytes());
}

TEST(PileBaneStream, AVersionZeroBaneHasNoLoadTerms) {
    LeBytes old;
    old.I32(0);
    pile_test::AppendSpringBase(old, {1.0, 0.0, 0.0, 2.0});
    pile_test::AppendSpringBase(old);
    CPileBane bane;
    // Three load terms are put in first, so the count of 0 after loading proves that reading an
    // old record empties the list.
    bane.ResizeData(3);
    test_support::LoadRecord(bane, old);
    EXPECT_EQ(bane.GetDataCount(), 0u);
    EXPECT_EQ(bane.GetBase(0).m_dK[3], 2.0);
}

struct LoadTermCase {
    const char* name;
    std::int32_t version;
    int storedDoubles;  // after the version
    bool matrix;
    double force0, force1;
};

TEST(PileBaneBaseData, EachStoredVersionReadsItsOwnShape) {
    const LoadTermCase cases[] = {
        // The four values of the oldest layout pass through the first force in turn: the last stays.
        {"version 0", 0, 4, false, 4.0, 0.0},
        {"version 1", 1, 2, false, 1.0, 2.0},
        {"version 2", 2, 2, true, 1.0, 2.0},
    };
    for (const LoadTermCase& c : cases) {
        LeBytes stored;
        stored.I32(c.version);
        // The stored doubles are 1, 2, 3, 4 in order, so a force tells by its value which position
        // it was read from: version 0 ends with 4.0 in the first force, version 1 with 1.0 and
        // 2.0.
        for (int i = 1; i <= c.storedDoubles; ++i) stored.F64(i);
        if (c.matrix) stored.I32(0).I32(1).I32(1).F64(6.0);
        CPileBaneBaseData data;
        // Left-over values that the load must clear: version 0 has to turn the 99.0 into 0.0, and
        // versions 0 and 1, which store no matrix, have to bring the 2 × 2 matrix down to no rows.
        data.m_dForces[1] = 99.0;
        data.m_matrix.Resize(2, 2);
        test_support::LoadRecord(data, stored);
        EXPECT_EQ(data.m_dForces[0], c.force0) << c.name;
        EXPECT_EQ(data.m_dForces[1], c.force1) << c.name;
        EXPECT_EQ(data.m_matrix.GetRows(), c.matrix ? 1 : 0) << c.name;
        test_support::ExpectEveryTruncationRefused<CPileBaneBaseData>(stored);
    }
}

TEST(PileHorizontSpring, TheCurrentLayoutAndTheSecondOfEachOldPair) {
    CPileHorizontSpring layer;
    layer.m_nLayer = 3;
    layer.m_dTopDepth = 1.5;
    layer.m_dThickness = 2.0;
    layer.m_dSprings = {12000.0, 8000.0};
    LeBytes current;
    current.I32(1).I32(3).F64(1.5).F64(2.0).F64(12000.0).F64(8000.0);
    EXPECT_EQ(test_support::StoreRecord(layer), current.bytes());

    LeBytes old;
    // Each spring is stored as a pair here. The first of each pair is negative, so a reader that
    // took the wrong one would show -1 and -2 instead of 300 and 400.
    old.I32(0).I32(2).F64(0.5).F64(1.0).F64(-1.0).F64(300.0).F64(-2.0).F64(400.0);
    CPileHorizontSpring read;
    test_support::LoadRecord(read, old);
    EXPECT_EQ(read.m_nLayer, 2);
    EXPECT_EQ(read.m_dSprings[0], 300.0);
    EXPECT_EQ(read.m_dSprings[1], 400.0);
    test_support::ExpectEveryTruncationRefused<CPileHorizontSpring>(old);
}

LeBytes SpringRootBytes() {
    LeBytes b;
    b.I32(1).I32(2).I32(1).F64(0.25).F64(-3.0).F64(0.8);
    // Displacement and factor alternate by condition: 4.5 and 1.2 belong to the first, 6.0 and 0.9
    // to the second, although the object keeps them in two separate arrays.
    b.F64(4.5).F64(1.2).F64(6.0).F64(0.9);
    pile_test::AppendEmptyPileBane(b);
    b.U16(2).NewClass(0, "CPileHorizontSpring");
    b.I32(1).I32(0).F64(0.0).F64(1.0).F64(10.0).F64(11.0);
    b.OldClass(1).I32(1).I32(1).F64(1.0).F64(2.0).F64(20.0).F64(21.0);
    return b;
}

TEST(PileHorizontSpringRoot, CurrentLayoutWithItsLayersInOrder) {
    CPileHorizontSpringRoot root;
    root.m_nRow = 2;
    root.m_nSpringState = 1;
    root.m_dInclination = 0.25;
    root.m_dPosition = -3.0;
    root.m_dGroupFactor = 0.8;
    root.m_dHeadDisplacement = {4.5, 6.0};
    root.m_dDisplacementFactor = {1.2, 0.9};
    for (int i = 0; i < 2; ++i) {
        auto layer = std::make_unique<CPileHorizontSpring>();
        layer->m_nLayer = i;
        layer->m_dTopDepth = i;
        layer->m_dThickness = i + 1.0;
        // Layer 0 gets 10 and 11, layer 1 gets 20 and 21, matching the two layers written out in
        // SpringRootBytes; swapped layers or springs would change the bytes.
        layer->m_dSprings = {10.0 * (i + 1), 10.0 * (i + 1) + 1.0};
        root.AddLayer(std::move(layer));
    }
    const LeBytes expected = SpringRootBytes();
    EXPECT_EQ(test_support::StoreRecord(root), expected.bytes());

    CPileHorizontSpringRoot read;
    test_support::LoadRecord(read, expected);
    ASSERT_EQ(read.GetLayerCount(), 2u);
    EXPECT_EQ(read.GetLayer(1)->m_dSprings[1], 21.0);
    EXPECT_EQ(read.GetLayer(2), nullptr);
    EXPECT_EQ(read.GetLayer(-1), nullptr);
    test_support::ExpectEveryTruncationRefused<CPileHorizontSpringRoot>(expected);

    auto copy = read.Clone();
    EXPECT_NE(copy->GetLayer(0), read.GetLayer(0));
    EXPECT_EQ(test_support::StoreRecord(*copy), expected.bytes());
}

TEST(PileHorizontSpringRoot, AVersionZeroRootHasOneHeadDisplacementForBothConditions) {
    LeBytes old;
    old.I32(0).I32(4).I32(2).F64(0.0).F64(1.0).F64(1.0).F64(7.25);
    pile_test::AppendEmptyPileBane(old);
    old.U16(0);
    CPileHorizontSpringRoot root;
    // Values other than 1.0, so that the checks below see the load set both factors to 1.0, as
    // this layout stores none.
    root.m_dDisplacementFactor = {3.0, 3.0};
    test_support::LoadRecord(root, old);
    EXPECT_EQ(root.m_nRow, 4);
    EXPECT_EQ(root.m_dHeadDisplacement[0], 7.25);
    EXPECT_EQ(root.m_dHeadDisplacement[1], 7.25);
    EXPECT_EQ(root.m_dDisplacementFactor[0], 1.0);
    EXPECT_EQ(root.m_dDisplacementFactor[1], 1.0);
}

}  // namespace pile_spring_records_test
