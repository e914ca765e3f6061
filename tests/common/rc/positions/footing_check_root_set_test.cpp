// The footing's check lists as both model roots hold them: which section and side reach a list at
// each level (the abutment keeps two level-2 sections, the pier four), the side -1 rule of the
// on/off state, and the questions asked of a family or of one list.

#include "common/rc/positions/footing_check_root_set.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using AbutmentLists = FootingCheckRootSet<4, 2>;
using PierLists = FootingCheckRootSet<4, 4>;

std::unique_ptr<CRcPosition> ListedPosition(double distance, int calculated, std::int32_t ok = 1) {
    auto position = std::make_unique<CRcMomentPosition>();
    position->m_dDistance = distance;
    position->SetEnabled(calculated, 0);
    position->m_nPositionOk = ok;
    return position;
}

struct Reach {
    int shear, section, side, level1;
    bool abutment;  // the abutment's lists have it
    bool pier;      // the pier's lists have it
};

TEST(FootingCheckRootSet, ReachesAListOnlyInsideItsLevelsSections) {
    const Reach cases[] = {
        {0, 0, 0, 1, true, true},    {1, 3, 1, 1, true, true},    {0, 4, 0, 1, false, false},
        {0, -1, 0, 1, false, false}, {0, 0, 2, 1, false, false},  {1, 0, -1, 1, false, false},
        {0, 1, 1, 0, true, true},    {1, 2, 0, 0, false, true},   {0, 3, 1, 0, false, true},
        {1, 4, 0, 0, false, false},
    };
    AbutmentLists abutment;
    PierLists pier;
    for (const Reach& c : cases) {
        SCOPED_TRACE(testing::Message() << "shear " << c.shear << " section " << c.section << " side " << c.side
                                        << " level1 " << c.level1);
        EXPECT_EQ(abutment.GetFootingCheckRoot(c.shear, c.section, c.side, c.level1) != nullptr, c.abutment);
        EXPECT_EQ(pier.GetFootingCheckRoot(c.shear, c.section, c.side, c.level1) != nullptr, c.pier);
    }
}

TEST(FootingCheckRootSet, KindAndLevelPickTheirOwnFamilyAtSectionTimesTwoPlusSide) {
    PierLists lists;
    EXPECT_EQ(lists.GetFootingCheckRoot(0, 2, 1, 1), lists.GetMomentCheckRoot(2, 1));
    EXPECT_EQ(lists.GetFootingCheckRoot(1, 2, 1, 1), lists.GetShearCheckRoot(2, 1));
    EXPECT_EQ(lists.GetFootingCheckRoot(0, 2, 1, 0), lists.GetEqMomentCheckRoot(2, 1));
    EXPECT_EQ(lists.GetFootingCheckRoot(1, 2, 1, 0), lists.GetEqShearCheckRoot(2, 1));
    EXPECT_NE(lists.GetMomentCheckRoot(2, 1), lists.GetMomentCheckRoot(1, 1)) << "section 2 side 1 is not section 1";
    EXPECT_NE(lists.GetMomentCheckRoot(1, 0), lists.GetMomentCheckRoot(0, 1)) << "index section x 2 + side";
}

TEST(FootingCheckRootSet, SideMinusOneAnswersTheLowerListWhenItIsOnElseTheUpper) {
    AbutmentLists lists;
    EXPECT_EQ(lists.GetFootingCheckRootState(0, 1, -1, 1), 0);
    lists.GetMomentCheckRoot(1, 0)->m_nCalculated = 3;
    EXPECT_EQ(lists.GetFootingCheckRootState(0, 1, -1, 1), 3) << "the lower list is off: the upper one answers";
    lists.GetMomentCheckRoot(1, 1)->m_nCalculated = 5;
    EXPECT_EQ(lists.GetFootingCheckRootState(0, 1, -1, 1), 5) << "the lower list is on: it answers";
    EXPECT_EQ(lists.GetFootingCheckRootState(1, 1, -1, 1), 0) << "the shear lists are a family of their own";
    EXPECT_EQ(lists.GetFootingCheckRootState(0, 7, 0, 1), 0);
}

TEST(FootingCheckRootSet, AFamilyIsOnWhenAnyOfItsListsIsEvenTheLastLevel2One) {
    AbutmentLists abutment;
    PierLists pier;
    EXPECT_FALSE(abutment.AnyFootingCheckRootOn(1, 0));
    abutment.GetEqShearCheckRoot(1, 1)->m_nCalculated = 1;
    EXPECT_TRUE(abutment.AnyFootingCheckRootOn(1, 0));
    EXPECT_FALSE(abutment.AnyFootingCheckRootOn(1, 1)) << "level 1 shear is another family";
    pier.GetEqMomentCheckRoot(3, 1)->m_nCalculated = 1;
    EXPECT_TRUE(pier.AnyFootingCheckRootOn(0, 0)) << "the pier's fourth level-2 section belongs to its family";
}

TEST(FootingCheckRootSet, CountsAndLooksUpThePositionsOfOneList) {
    PierLists lists;
    CMomentCheckRoot& root = *lists.GetMomentCheckRoot(2, 0);
    root.InsertPosition(ListedPosition(0.5, 0), -1);
    root.InsertPosition(ListedPosition(1.5, 1, 0), -1);
    root.InsertPosition(ListedPosition(2.5, 1, 1), -1);
    EXPECT_EQ(lists.GetFootingCheckPositionCount(0, 2, 0, 1, 0), 3u);
    EXPECT_EQ(lists.GetFootingCheckPositionCount(0, 2, 0, 1, 1), 2u) << "only the enabled positions";
    EXPECT_EQ(lists.GetFootingCheckPositionCount(0, 2, 1, 1, 0), 0u);

    lists.CountFailedFootingPositions(0, 1);
    EXPECT_EQ(lists.GetFootingCheckFailCount(0, 2, 0, 1), 1) << "the enabled position at 1.5 failed";

    CRcPosition* found = nullptr;
    EXPECT_EQ(lists.FindMomentCheckPositionAt(2, 0, 2.0, &found), 1);
    ASSERT_NE(found, nullptr);
    EXPECT_DOUBLE_EQ(found->m_dDistance, 1.5) << "the last enabled position not beyond x governs";
    EXPECT_EQ(lists.FindMomentCheckPositionAt(2, 0, 0.6, nullptr), 1) << "before all: the first enabled one";
    EXPECT_EQ(lists.FindMomentCheckPositionAt(2, 1, 2.0, nullptr), -1) << "an empty list has none";
    EXPECT_EQ(lists.FindMomentCheckPositionAt(4, 0, 2.0, nullptr), -1) << "a section out of range has none";
}

TEST(FootingCheckRootSet, TheFirstLevel2BendingPositionAnswersItsOkFlagOnlyWhenEnabled) {
    AbutmentLists lists;
    EXPECT_EQ(lists.GetFirstEqMomentPositionOk(0, 1), 0);
    lists.GetEqMomentCheckRoot(0, 1)->InsertPosition(ListedPosition(1.0, 0, 1), -1);
    EXPECT_EQ(lists.GetFirstEqMomentPositionOk(0, 1), 0) << "not enabled";
    lists.GetEqMomentCheckRoot(1, 0)->InsertPosition(ListedPosition(1.0, 1, 1), -1);
    EXPECT_EQ(lists.GetFirstEqMomentPositionOk(1, 0), 1);
    EXPECT_EQ(lists.GetFirstEqMomentPositionOk(2, 0), 0) << "the abutment has no third level-2 section";
}

}  // namespace
