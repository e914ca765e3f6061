// Which point governs a level-2 state: the smallest horizontal force P = (M − M0)/y along the column.

#include "pier/calc/column/level2/column_level2_check.h"

#include "common/model/globals.h"
#include "pier/calc/column/level2/column_level2_fixture.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace pier::calc {
namespace column_level2_states_test {

class ColumnLevel2States : public testing::Test {
protected:
    void SetUp() override {
        g_UnitSystem = 1;
        g_CodeEdition = 4;
        column_level2_test::GiveColumn(column);
        ASSERT_EQ(column.PrepareLevel2Material(), 1);
    }

    CColumnLevel2Result& Compute() {
        EXPECT_EQ(check.PrepareColumnLevel2Direction(0), 1);
        EXPECT_EQ(check.BuildColumnLevel2Points(0, 0, 0), 1);
        EXPECT_EQ(check.CalcColumnLevel2States(nullptr, 0, 0, 0), 1);
        return *column.GetLevel2Result(0, 0, 0);
    }

    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        for (std::size_t i = 0; i < column.m_eqBasic.GetMessageCount(); ++i)
            texts.push_back(*column.m_eqBasic.GetMessage(static_cast<std::ptrdiff_t>(i)));
        return texts;
    }

    test_support::GlobalsScope globals;
    CTarvoStructPier pier = column_level2_test::Pier();
    CPierColumnInfo column;
    column_level2_test::StubLoads loads;
    ColumnLevel2Check check{pier, column, loads};
};

// A section of a tenth of the bars from 4 m up yields there before the base does: the first-yield
// and ultimate states are governed by the lower point of the pair at 4 m, above the base, which the
// message names; the cracking state stays at the base and gets none.
TEST_F(ColumnLevel2States, WeakerSectionAboveGoverns) {
    column_level2_test::AddWeakerSectionFrom(column, 4.0);
    const CColumnLevel2Result& r = Compute();
    // The points at 4 m: the upper one (section 1) above the lower one (section 0).
    const CColumnLV2MomentResult& yield = r.m_states[kLevel2FirstYield];
    ASSERT_GE(yield.m_nGoverningPoint, 0);
    const CColumnLV2SegmentResult& point = *r.GetItem(yield.m_nGoverningPoint);
    EXPECT_DOUBLE_EQ(point.m_dHeight, 4.0);
    EXPECT_EQ(point.m_nSectionIndex, 1);
    EXPECT_EQ(r.m_states[kLevel2Cracking].m_dHeight, 0.0);
    const std::vector<std::string> texts = Messages();
    EXPECT_NE(std::find(texts.begin(), texts.end(),
                        "[橋軸方向][慣性力方向-起点方向](ﾀｲﾌﾟⅠ)初降伏時\r\n照査位置が、柱基部から 4.000 m 位置で決まりました。"),
              texts.end());
    for (const std::string& text : texts) EXPECT_EQ(text.find("ひびわれ時\r\n照査位置"), std::string::npos);
}

// Handling 1 takes an eccentric moment only where it acts against the capacity: a negative one
// becomes 0 and marks nothing; handling 2 keeps it.
TEST_F(ColumnLevel2States, EccentricMomentOnTheSafeSideOnly) {
    loads.caseMoment = -400.0;
    column.m_eqBasic.m_nEccentricMoment = 1;
    const CColumnLevel2Result& safe = Compute();
    EXPECT_EQ(safe.m_bEccentricPresent, 0);
    EXPECT_EQ(safe.GetItem(0)->m_dMe, 0.0);
    column.m_eqBasic.m_nEccentricMoment = 2;
    const CColumnLevel2Result& always = Compute();
    EXPECT_EQ(always.m_bEccentricPresent, 1);
    EXPECT_DOUBLE_EQ(always.GetItem(0)->m_dMe, -400.0);
    // P = (M − M0)/y: the moment works for the column here.
    const CColumnLV2MomentResult& cracking = always.m_states[kLevel2Cracking];
    EXPECT_DOUBLE_EQ(cracking.m_dP, (cracking.m_dM + 400.0) / cracking.m_dY);
    EXPECT_DOUBLE_EQ(cracking.m_dPWithoutMe, cracking.m_dM / cracking.m_dY);
}

// The inertia force 1 m below the column top (h = 9): the points at z = 10, 9.5 and 9 have no lever
// arm (y = −1, −0.5, 0) and the ratio −1. A state's force is stored as max(P, 0) = 0, and each of
// them, with P = −1 below it, takes the state from the one above: the lowest of them, at the level
// of the inertia force, governs every state with the capacity 0.
TEST_F(ColumnLevel2States, PointsAboveTheInertiaForceGovern) {
    column.m_superWeight[0].m_dHU = {-1.0, -1.0};
    const CColumnLevel2Result& r = Compute();
    for (int state : {kLevel2Cracking, kLevel2FirstYield, kLevel2Ultimate}) {
        const CColumnLV2MomentResult& record = r.m_states[static_cast<std::size_t>(state)];
        EXPECT_EQ(record.m_nGoverningPoint, 2);
        EXPECT_DOUBLE_EQ(record.m_dHeight, 9.0);
        EXPECT_DOUBLE_EQ(record.m_dY, 0.0);
        EXPECT_EQ(record.m_dP, 0.0);
        EXPECT_EQ(record.m_dPWithoutMe, -1.0);
    }
}

// An eccentric moment of 50000 kN·m, beyond every moment the section reaches (its ultimate moment
// is some thousands of kN·m), leaves P = (M − M0)/y negative at every point, least so at the base
// where y is largest. Compared with the stored force max(P, 0) = 0, every lower point takes the
// state from the one above: the base governs, with the capacity 0 (on the unclipped P the top
// point, the most negative, would have).
TEST_F(ColumnLevel2States, TheStoredForceDecidesWhichPointGoverns) {
    loads.caseMoment = 50000.0;
    column.m_eqBasic.m_nEccentricMoment = 2;
    const CColumnLevel2Result& r = Compute();
    const std::size_t base = r.GetItemCount() - 1;
    for (int state : {kLevel2Cracking, kLevel2FirstYield, kLevel2Ultimate}) {
        SCOPED_TRACE(state);
        for (std::size_t i = 0; i < r.GetItemCount(); ++i)
            ASSERT_LT(r.GetItem(static_cast<std::ptrdiff_t>(i))->m_answers[static_cast<std::size_t>(state)].m_dP, 0.0);
        const CColumnLV2MomentResult& record = r.m_states[static_cast<std::size_t>(state)];
        EXPECT_EQ(record.m_nGoverningPoint, static_cast<std::int32_t>(base));
        EXPECT_EQ(record.m_dHeight, 0.0);
        EXPECT_DOUBLE_EQ(record.m_dY, 11.5);  // h = 10 + 1.5
        EXPECT_EQ(record.m_dP, 0.0);
        EXPECT_DOUBLE_EQ(record.m_dMe, 50000.0);
    }
}

}  // namespace column_level2_states_test
}  // namespace pier::calc
