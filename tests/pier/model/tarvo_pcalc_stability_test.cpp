// The model root's stability-result lists: results made at the end of a list in the foundation's
// kind, truncation, removal together with the level-2 cases, and the direct-foundation and pile
// drawing accessors.

#include "pier/model/tarvo_pcalc.h"

#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <memory>

namespace tarvo_pcalc_stability_test {

using namespace pier;

class StabilityLists : public testing::Test {
protected:
    // Members are constructed in declaration order and destroyed in reverse, so this scope is set
    // up before the model and outlives it.
    test_support::GlobalsScope restoreGlobals;
    CTarvoPCalc model;
};

TEST_F(StabilityLists, AResultIsMadeOnlyAtTheEndOfTheList) {
    model.SetFoundationType(1);
    ASSERT_EQ(model.GetSafetyResultCount(1), 0);
    // The getter also creates: an index equal to the current count appends a result, here index 0
    // on an empty list. The count therefore has to be checked before this call.
    CTarvoSafetyBase* first = model.GetSafetyResult(1, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetFoundationType(), 1);
    EXPECT_EQ(model.GetSafetyResultCount(1), 1);
    EXPECT_EQ(model.GetSafetyBasicInfo(1).m_nResultCount, 1);
    EXPECT_EQ(model.GetSafetyResult(1, 0), first);
    // With one result held, index 1 would append another. Index 2 would leave a gap and -1 is out
    // of range, so both give null and the count stays 1.
    EXPECT_EQ(model.GetSafetyResult(1, 2), nullptr);
    EXPECT_EQ(model.GetSafetyResult(1, -1), nullptr);
    EXPECT_EQ(model.GetSafetyResultCount(1), 1);
    EXPECT_EQ(model.GetSafetyResultCount(0), 0);

    // Any direction other than 0 is the perpendicular one.
    EXPECT_EQ(model.GetSafetyResult(5, 0), first);
    EXPECT_EQ(model.AppendSafetyResult(nullptr, 0), 0);

    // Another foundation type discards the results; the new ones are of its kind.
    model.SetFoundationType(0);
    // Checked in direction 1 because that list held a result before the change; direction 0 was
    // still empty.
    EXPECT_EQ(model.GetSafetyResultCount(1), 0);
    EXPECT_EQ(model.GetSafetyResult(0, 0)->GetFoundationType(), 0);
}

TEST_F(StabilityLists, TruncatingKeepsTheFirstResultsAndTheCount) {
    // Each i equals the count at that moment, so every call appends. The case index marks each
    // result, to show later which one survived.
    for (int i = 0; i < 3; ++i) model.GetSafetyResult(0, i)->SetCaseIndex(i);
    model.TruncateSafetyResults(0, 3);
    EXPECT_EQ(model.GetSafetyResultCount(0), 3);
    model.TruncateSafetyResults(0, 1);
    ASSERT_EQ(model.GetSafetyResultCount(0), 1);
    EXPECT_EQ(model.GetSafetyResult(0, 0)->GetCaseIndex(), 0);
    // Truncation shortens only the list. The count in the basic info still says 3 while one result
    // remains, so it can't serve as the list's length afterwards.
    EXPECT_EQ(model.GetSafetyBasicInfo(0).m_nResultCount, 3);
    model.TruncateSafetyResults(0, 0);
    EXPECT_EQ(model.GetSafetyResultCount(0), 0);
}

TEST_F(StabilityLists, RemovingTheResultsEmptiesTheLevel2CasesToo) {
    model.GetSafetyResult(0, 0);
    model.GetSafetyResult(1, 0);
    model.GetEqCaseRoot().UpdateAllCases(nullptr);
    // Without cases here, the zero counts after the removal would prove nothing.
    ASSERT_GT(model.GetEqCaseRoot().GetCaseCount(1), 0);
    model.RemoveSafetyResults();
    EXPECT_EQ(model.GetSafetyResultCount(0), 0);
    EXPECT_EQ(model.GetSafetyResultCount(1), 0);
    EXPECT_EQ(model.GetEqCaseRoot().GetCaseCount(0), 0);
    EXPECT_EQ(model.GetEqCaseRoot().GetCaseCount(1), 0);
}

TEST_F(StabilityLists, DirectFoundationOptionAndPileDrawings) {
    EXPECT_EQ(model.GetDirectFoundationOption(), 0);
    model.GetSafetyDirectInfo().m_nSlopePosition = 2;
    EXPECT_EQ(model.GetDirectFoundationOption(), 2);

    CPileDrawElementRoot& root = model.GetPileDrawElementRoot(1);
    root.SetPileDiameter(1.0);
    root.AddElement(std::make_unique<CPileDrawElementPolygon>());
    CPileDrawElementRoot copy;
    EXPECT_EQ(model.CopyPileDrawElements(1, copy), 1);
    EXPECT_EQ(copy.m_dDiameter, 1.0);
    ASSERT_EQ(copy.GetElementCount(), 1u);
    EXPECT_EQ(copy.GetElement(0)->IsPolygon(), 1);
    // Direction 0 has no elements, yet the copy still returns 1. It replaces the target's
    // contents, so the polygon copied from direction 1 is gone.
    EXPECT_EQ(model.CopyPileDrawElements(0, copy), 1);
    EXPECT_EQ(copy.GetElementCount(), 0u);
}

}  // namespace tarvo_pcalc_stability_test

namespace tarvo_pcalc_pile_volume_test {

using namespace pier;

TEST(PileItemOfTheQuantities, FollowsTheFoundation) {
    CTarvoPCalc model;
    CTarvoPileArrangement& piles = model.GetPileArrangement();
    piles.m_dDiameter = 1.2;
    piles.m_dPileLength = 18.5;
    piles.m_nTotalPileCount = 9;
    piles.m_strName = "場所打ち杭";
    // Differs from the arrangement's 1.2, so the checks can tell a kept value from a copied one.
    model.GetVolume().m_dPileDiameter = 0.8;  // of an earlier pile foundation

    model.CopyPileDataToVolume();  // direct foundation: not counted, values kept
    EXPECT_EQ(model.GetVolume().m_bPile, 0);
    EXPECT_EQ(model.GetVolume().m_dPileDiameter, 0.8);

    // The arrangement's values survive the type change, but they reach the volume only through
    // another copy call.
    model.SetFoundationType(1);
    model.CopyPileDataToVolume();
    const CTarvoVolume& volume = model.GetVolume();
    EXPECT_EQ(volume.m_bPile, 1);
    EXPECT_EQ(volume.m_dPileDiameter, 1.2);
    EXPECT_EQ(volume.m_dPileLength, 18.5);
    EXPECT_EQ(volume.m_nPileCount, 9);
    EXPECT_EQ(volume.m_strPileTitle, "場所打ち杭");
}

}  // namespace tarvo_pcalc_pile_volume_test
