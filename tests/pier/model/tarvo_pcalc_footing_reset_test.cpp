// Resetting footing check roots switches them off, deletes their results and clears the flag.

#include "pier/model/calc_status_bits.h"
#include "pier/model/tarvo_pcalc.h"

#include <gtest/gtest.h>

#include <memory>

namespace pier {
namespace {

// Switches the root on with one calculated position holding one result.
template <class Position, class Root>
void FillFootingRoot(Root& root) {
    auto position = std::make_unique<Position>();
    position->AddResult(position->CreateResult());
    position->SetEnabled(1, 0);
    root.InsertPosition(std::move(position), -1);
    root.SetEnabled(1);
}

TEST(FootingReset, ChosenRootsGoOffWithTheirResults) {
    CTarvoPCalc model;
    for (int section = 0; section < 4; ++section)
        for (int side = 0; side < 2; ++side) {
            FillFootingRoot<CRcMomentPosition>(*model.GetMomentCheckRoot(section, side));
            FillFootingRoot<CRcEqShearPosition>(*model.GetEqShearCheckRoot(section, side));
        }
    model.SetCalcDone(CalcBit::FootingMoment1 | CalcBit::FootingShear2, 1);

    model.ResetFootingMomentChecks(2, 1, 1);
    EXPECT_EQ(model.GetMomentCheckRoot(2, 1)->m_nCalculated, 0);
    EXPECT_EQ(model.GetMomentCheckRoot(2, 1)->GetPosition(0)->GetResultCount(), 0u);
    EXPECT_EQ(model.GetMomentCheckRoot(2, 1)->GetPositionCount(0), 1u) << "positions stay";
    EXPECT_EQ(model.GetMomentCheckRoot(2, 0)->m_nCalculated, 1);
    EXPECT_EQ(model.GetMomentCheckRoot(3, 1)->m_nCalculated, 1);
    EXPECT_EQ(model.IsCalcDone(CalcBit::FootingMoment1, 0), 0);

    model.ResetFootingShearChecks(-1, 0, 0);
    for (int section = 0; section < 4; ++section) {
        EXPECT_EQ(model.GetEqShearCheckRoot(section, 0)->m_nCalculated, 0);
        EXPECT_EQ(model.GetEqShearCheckRoot(section, 1)->m_nCalculated, 1);
    }
    EXPECT_EQ(model.IsCalcDone(CalcBit::FootingShear2, 0), 0);

    // ClearCalcDone resets every root of the family.
    model.ClearCalcDone(CalcBit::FootingMoment1);
    for (int section = 0; section < 4; ++section)
        for (int side = 0; side < 2; ++side) EXPECT_EQ(model.GetMomentCheckRoot(section, side)->m_nCalculated, 0);
}

TEST(FootingReset, SlabRootsAndTheirFlag) {
    CTarvoPCalc model;
    for (int i = 0; i < 4; ++i) {
        CFootingSlabRoot& slab = *model.GetFootingSlabRoot(i);
        slab.AddResult(slab.CreateResult());
        slab.SetEnabled(1, 0);
    }
    model.SetCalcDone(CalcBit::FootingSlab, 1);
    model.ResetFootingSlabChecks(1);
    EXPECT_EQ(model.GetFootingSlabFlag(1), 0);
    EXPECT_EQ(model.GetFootingSlabRoot(1)->GetResultCount(), 0u);
    EXPECT_EQ(model.GetFootingSlabFlag(0), 1);
    EXPECT_NE(model.IsCalcDone(CalcBit::FootingSlab, 0), 0) << "one slab leaves the flag";
    model.ResetFootingSlabChecks(-1);
    EXPECT_EQ(model.GetFootingSlabFlag(0), 0);
    EXPECT_EQ(model.IsCalcDone(CalcBit::FootingSlab, 0), 0);
}

}  // namespace
}  // namespace pier
