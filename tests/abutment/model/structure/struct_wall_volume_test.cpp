// The wall dimensions record in both layouts, and the quantity record: its stored order and the
// approximate cost worked by hand.

#include "abutment/model/structure/struct_wall.h"
#include "abutment/model/structure/volume.h"

#include "support/le_bytes.h"
#include "support/record_stream.h"

#include <gtest/gtest.h>

namespace abutment {
namespace {

using test_support::LeBytes;
using test_support::LoadRecord;
using test_support::StoreRecord;

// The twelve values all differ, and multiples of 0.5 are exact in binary, so plain equality is
// enough and a field read out of its place shows another number.
TEST(AbutmentStructWall, TwelveDoublesAfterTheVersion) {
    LeBytes stored;
    stored.I32(3);  // any version reads; 0 is written back
    for (int i = 1; i <= 12; ++i) stored.F64(i * 0.5);
    CTarvoStructWall wall;
    LoadRecord(wall, stored);
    EXPECT_EQ(wall.m_nVersion, 0);
    EXPECT_EQ(wall.m_dHP, 0.5);
    // The tenth double, 10 × 0.5; the eleventh and twelfth follow as the wall height 5.5 and the
    // footing level 6.0.
    EXPECT_EQ(wall.m_dLW, 5.0);
    EXPECT_EQ(wall.m_dHw, 5.5);
    EXPECT_EQ(wall.m_dFootingTopLevel, 6.0);
    LeBytes written;
    written.I32(0);
    for (int i = 1; i <= 12; ++i) written.F64(i * 0.5);
    EXPECT_EQ(StoreRecord(wall), written.bytes());
    test_support::ExpectEveryTruncationRefused<CTarvoStructWall>(stored);

    wall.m_dH = 9.0;
    wall.m_dFootingTopLevel = 1.5;
    // The wall height is derived from the two fields just set, 9.0 − 1.5 = 7.5, and replaces the
    // 5.5 that was loaded.
    wall.UpdateWallHeight();
    EXPECT_EQ(wall.m_dHw, 7.5);
}

TEST(AbutmentStructWall, DocumentsBefore400HoldTenValuesAndNoWallHeight) {
    LeBytes old;
    for (int i = 1; i <= 10; ++i) old.F64(i);
    CTarvoStructWall wall;
    // Both fields start away from zero, so the zeros expected below show that ReadOldFormat clears
    // what the old layout does not hold.
    wall.m_dHw = 4.0;
    wall.m_dFootingTopLevel = 2.0;
    platform::Archive ar(old.bytes());
    wall.ReadOldFormat(ar);
    // Ten doubles, 80 bytes, are all that is consumed: no version word comes before them.
    EXPECT_EQ(ar.Remaining(), 0u);
    EXPECT_EQ(wall.m_dHP, 1.0);
    EXPECT_EQ(wall.m_dBW, 9.0);
    EXPECT_EQ(wall.m_dLW, 10.0);
    EXPECT_EQ(wall.m_dHw, 0.0);
    EXPECT_EQ(wall.m_dFootingTopLevel, 0.0);
}

TEST(AbutmentVolume, PartsColumnByColumnThenPricePairs) {
    CTarvoVolume volume;
    for (int i = 0; i < CTarvoVolume::kValueCount; ++i) volume.m_dValues[i] = 100 + i;
    // 10 × row + part gives every cell its own number, since part stays below 10: row 4, part 2
    // holds 42.
    for (int row = 0; row < CTarvoVolume::kRowCount; ++row)
        for (int part = 0; part < CTarvoVolume::kPartCount; ++part) volume.m_dQuantity[row][part] = 10 * row + part;
    for (int item = 0; item < CTarvoVolume::kItemCount; ++item) {
        volume.m_dUnitPrice[item] = 1000 + item;
        volume.m_dCost[item] = 2000 + item;
    }
    LeBytes expected;
    expected.I32(0).I32(1);
    for (int i = 0; i < 10; ++i) expected.F64(100 + i);
    // The part is the outer loop here although the array is indexed row first, so the stored
    // values run 0, 10, 20, 30, 40, then 1, 11 and so on.
    for (int part = 0; part < 3; ++part)
        for (int row = 0; row < 5; ++row) expected.F64(10 * row + part);
    // Price and cost alternate item by item: 1000, 2000, 1001, 2001.
    for (int item = 0; item < 11; ++item) expected.F64(1000 + item).F64(2000 + item);
    EXPECT_EQ(StoreRecord(volume), expected.bytes());

    CTarvoVolume read;
    LoadRecord(read, expected);
    // Storing the loaded record again compares all stored fields at once, without naming them.
    EXPECT_EQ(StoreRecord(read), expected.bytes());
    test_support::ExpectEveryTruncationRefused<CTarvoVolume>(expected);
}

TEST(AbutmentVolume, CostsRoundEachProductToThousandYen) {
    CTarvoVolume volume;
    // Concrete: 15000 yen/m3 × 123.4 m3 = 1851 thousand (1851.0); footing 15000 × 200.03 = 3000.45 → 3000.
    volume.m_dUnitPrice[1] = 15000.0;
    volume.m_dQuantity[1][1] = 123.4;
    volume.m_dUnitPrice[2] = 15000.0;
    volume.m_dQuantity[1][2] = 200.03;
    // Formwork: 7000 × 150.1 = 1050.7 → 1051 and 7000 × 80.05 = 560.35 → 560, together 1611.
    volume.m_dUnitPrice[3] = 7000.0;
    volume.m_dQuantity[2][1] = 150.1;
    volume.m_dQuantity[2][2] = 80.05;
    // Reinforcement: 120 yen × 10550 = 1266 thousand; 120 × 20004 = 2400.48 → 2400.
    volume.m_dUnitPrice[6] = 120.0;
    volume.m_dQuantity[4][1] = 10550.0;
    volume.m_dUnitPrice[7] = 120.0;
    volume.m_dQuantity[4][2] = 20004.0;
    // Excavation: 1500 m3 × 2500 yen = 3750 thousand.
    volume.m_dValues[CTarvoVolume::kExcavationValue] = 1500.0;
    volume.m_dUnitPrice[10] = 2500.0;
    // The 77 stays out of the total too: with it the sum below would be 13955.
    volume.m_dCost[4] = 77.0;  // not priced here: kept
    volume.CalcCost();
    EXPECT_EQ(volume.m_dCost[1], 1851.0);
    EXPECT_EQ(volume.m_dCost[2], 3000.0);
    EXPECT_EQ(volume.m_dCost[3], 1611.0);
    EXPECT_EQ(volume.m_dCost[6], 1266.0);
    EXPECT_EQ(volume.m_dCost[7], 2400.0);
    EXPECT_EQ(volume.m_dCost[10], 3750.0);
    EXPECT_EQ(volume.m_dCost[4], 77.0);
    // 1851 + 3000 + 1611 + 1266 + 2400 + 3750 = 13878.
    EXPECT_EQ(volume.m_dValues[CTarvoVolume::kTotalCostValue], 13878.0);
}

TEST(AbutmentVolume, FormworkOfWallAndFootingRoundsApartAndZeroPricesCostNothing) {
    CTarvoVolume volume;
    // At 1000 yen a quantity equals its cost in thousands before rounding.
    volume.m_dUnitPrice[3] = 1000.0;
    volume.m_dQuantity[2][1] = 1.4;  // 1.4 thousand yen → 1
    volume.m_dQuantity[2][2] = 1.4;  // 1.4 thousand yen → 1; 2, where 2.8 together would give 3
    volume.CalcCost();
    EXPECT_EQ(volume.m_dCost[3], 2.0);
    EXPECT_EQ(volume.m_dValues[CTarvoVolume::kTotalCostValue], 2.0);

    CTarvoVolume unpriced;
    // The unit prices are left as a new record has them, so these quantities must give costs of
    // zero.
    unpriced.m_dQuantity[1][1] = 50.0;
    unpriced.m_dValues[CTarvoVolume::kExcavationValue] = 300.0;
    unpriced.CalcCost();
    for (int item : {1, 2, 3, 6, 7, 10}) EXPECT_EQ(unpriced.m_dCost[item], 0.0) << item;
    EXPECT_EQ(unpriced.m_dValues[CTarvoVolume::kTotalCostValue], 0.0);
}

}  // namespace
}  // namespace abutment
