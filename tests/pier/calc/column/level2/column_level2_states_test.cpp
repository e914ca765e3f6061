// Which point governs a level-2 state: the smallest horizontal force P = (M − M0)/y along the column.

#include "pier/calc/column/level2/column_level2_check.h"

#include "common/model/globals.h"
#include "pier/calc/column/level2/column_level2_fixture.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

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


// The section's level-2 model takes the bars of the side faces: a bar counts by where it stands, not
// by the face it is listed on. Two sections of the 1500 × 1200 column with twenty D32 bars each, bent
// along the bridge axis: one with 10 bars on each of the upper and lower faces at 100 mm, the other
// with 8 there and, on each side face, one bar at +650 mm and one at −650 mm from mid-depth, i.e. at
// 1500/2 − 650 = 100 mm from either edge. Both hold 10 bars at 100 mm from each edge, so their
// cracking, first-yield and ultimate moments at the base are one and the same; left out, the side
// bars would leave the second section 8 bars a face and 20 % less steel.
using Faces = std::vector<std::vector<double>>;  // upper, lower, left, right: bar positions (mm)

// The 1500 × 1200 column section with one layer of D32 bars at 100 mm on each face given.
std::unique_ptr<CRcSectionLevel2Rectangle> SectionWith(const Faces& faces) {
    auto rectangle = std::make_unique<CRcSectionLevel2Rectangle>(1500.0, 1200.0, 0.0, 0.0);
    for (int face = 0; face < 4; ++face) {
        const std::vector<double>& at = faces[static_cast<std::size_t>(face)];
        if (at.empty()) continue;
        auto* layout = static_cast<CRcSteelBarRectangleLevel2*>(rectangle->GetBarLayout(face));
        layout->SetLayerCount(1);
        CRcSteelBarSuitePosition* layer = layout->GetLayer(0);
        layer->SetCover(100.0);
        layer->SetBarArea(794.2);
        layer->SetBarCount(static_cast<int>(at.size()));
        for (std::size_t j = 0; j < at.size(); ++j) layer->SetBarPosition(static_cast<int>(j), at[j], 0);
        layer->SetLayerArea(794.2 * static_cast<double>(at.size()));
        layout->SetProvidedArea(layer->GetLayerArea());
    }
    return rectangle;
}

TEST(ColumnLevel2SideBars, ABarCountsByWhereItStandsNotByTheFaceItIsListedOn) {
    test_support::GlobalsScope globals;
    g_UnitSystem = 1;
    g_CodeEdition = 4;
    const std::vector<double> ten = {-540, -420, -300, -180, -60, 60, 180, 300, 420, 540};
    const std::vector<double> eight = {-490, -350, -210, -70, 70, 210, 350, 490};
    const Faces onBendingFaces = {ten, ten, {}, {}};
    const Faces withSideBars = {eight, eight, {-650, 650}, {-650, 650}};
    double moments[2][3] = {};
    for (int k = 0; k < 2; ++k) {
        CTarvoStructPier pier = column_level2_test::Pier();
        CPierColumnInfo column;
        column_level2_test::StubLoads loads;
        column_level2_test::GiveColumn(column);
        column.GetLevel2Section(0)->SetSection(SectionWith(k == 0 ? onBendingFaces : withSideBars));
        ASSERT_EQ(column.PrepareLevel2Material(), 1);
        ColumnLevel2Check check{pier, column, loads};
        ASSERT_EQ(check.PrepareColumnLevel2Direction(0), 1);
        ASSERT_EQ(check.BuildColumnLevel2Points(0, 0, 0), 1);
        ASSERT_EQ(check.CalcColumnLevel2States(nullptr, 0, 0, 0), 1);
        const CColumnLevel2Result& r = *column.GetLevel2Result(0, 0, 0);
        const CColumnLV2SegmentResult& base = *r.GetItem(static_cast<std::ptrdiff_t>(r.GetItemCount() - 1));
        ASSERT_EQ(base.m_dHeight, 0.0);
        for (int state : {kLevel2Cracking, kLevel2FirstYield, kLevel2Ultimate})
            moments[k][state == kLevel2Cracking ? 0 : state == kLevel2FirstYield ? 1 : 2] =
                base.m_answers[static_cast<std::size_t>(state)].m_dM;
    }
    const char* names[] = {"cracking moment Mc", "first-yield moment My0", "ultimate moment Mu"};
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(moments[1][i], moments[0][i], 1e-6 * moments[0][i])
            << "the " << names[i] << " leaves out the side faces' bars: " << moments[1][i] << " kN･m against "
            << moments[0][i] << " with the same bars on the bending faces";
}

// Bent across the bridge axis (1200 deep) with five bars on each bending face and none beside them,
// the section's ultimate moment falls below its first yield: the check says so for the result.
TEST_F(ColumnLevel2States, AnUltimateMomentBelowTheFirstYieldIsWarnedOf) {
    const std::vector<double> five = {-500, -250, 0, 250, 500};
    column.GetLevel2Section(0)->SetSection(SectionWith({{}, {}, five, five}));
    ASSERT_EQ(check.PrepareColumnLevel2Direction(1), 1);
    ASSERT_EQ(check.BuildColumnLevel2Points(1, 0, 0), 1);
    ASSERT_EQ(check.CalcColumnLevel2States(nullptr, 1, 0, 0), 1);
    const CColumnLevel2Result& r = *column.GetLevel2Result(1, 0, 0);
    EXPECT_EQ(r.m_bMyBelowMu, 0);
    const std::vector<std::string> texts = Messages();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "[橋軸直角方向][慣性力方向-左方向](ﾀｲﾌﾟⅠ)\r\nＭy0＞Ｍu となります。"), texts.end());
}

}  // namespace column_level2_states_test
}  // namespace pier::calc
