// The section interface itself: what a shape that answers nothing gives, the trial driver of the
// required-rebar search, and the face names.

#include "common/rc/section/rc_base.h"
#include "common/rc/check/rc_need_as.h"
#include "common/rc/section/rc_rectangle.h"
#include "common/rc/level2/rc_section_level2_rectangle.h"
#include "common/rc/level2/rc_section_level2_rzero_rectangle.h"
#include "common/rc/section/rc_section_names.h"
#include "common/rc/check/rc_stress_answer.h"
#include "platform/core/message_service.h"
#include "../rc_section_fixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using platform::RecordingMessageService;
using platform::ScopedMessageService;
using rc_test::SectionMember;

// A shape that overrides nothing.
class BareSection : public CRcBase {
public:
    BareSection() : CRcBase(kRcHTrapezoid) {}
};

TEST(RcBaseDefaults, ASectionThatAnswersNothingIsHarmless) {
    const CRcMember member = SectionMember();
    BareSection section;
    CRcStressAnswerInfo answer;
    answer.m_dSigmaC = 7.0;
    EXPECT_EQ(section.CalcStresses(member, &answer), 1);
    EXPECT_EQ(answer.m_dSigmaC, 7.0);
    EXPECT_EQ(answer.m_nStressState, kStressFailed);
    EXPECT_EQ(section.GetRequiredRebarCase(0), -1);
    EXPECT_EQ(section.GetBarLayout(0), nullptr);
    EXPECT_EQ(section.GetLayerBarName(0, 0), nullptr);
    EXPECT_EQ(section.GetMinBarDiameter("SD345"), -1.0);
    EXPECT_EQ(section.SetDirection(1), 1.0);
    EXPECT_EQ(section.SupportsLevel2(), 1);
    EXPECT_EQ(section.Clone(), nullptr);
    EXPECT_EQ(section.CalcUltimateMoment(member, 1.0, 0.0), 0.0);
    double s1 = 3.0, s2 = 4.0;
    EXPECT_EQ(section.GetBarSpacings(0, 0, s1, s2), 1);
    EXPECT_EQ(s1, 3.0);
    int face = 7;
    EXPECT_EQ(section.HasRebar(&face), 0);
    EXPECT_EQ(face, 7);
}

// The per-layer values without a face reach the layer of a one-layout shape's layout, as far as
// the layer keeps them (a bar circle keeps no real count and gives its pitch as standard pitch),
// and a shape without a single layout or a layer outside 0..4 keeps the defaults.
TEST(RcBaseLayers, FormsWithoutAFaceReachTheSingleLayout) {
    struct Row {
        const char* what;
        std::unique_ptr<CRcBase> section;
        bool single;
        double realCount;       // read back after setting 8.5
        double standardPitch;   // read back after setting the pitch 125 and the standard pitch 150
    };
    Row rows[] = {
        {"single rectangle", CreateRcSection(kRcRectangleSingle), true, 8.5, 150.0},
        {"circle", CreateRcSection(kRcCircle), true, 0.0, 125.0},
        {"horizontal trapezoid", CreateRcSection(kRcHTrapezoid), true, 8.5, 150.0},
        {"double rectangle", CreateRcSection(kRcRectangleDbl), false, 0.0, 0.0},
        {"general rectangle", CreateRcSection(kRcRectangle), false, 0.0, 0.0},
    };
    for (Row& row : rows) {
        SCOPED_TRACE(row.what);
        CRcBase& s = *row.section;
        s.SetLayerCount(kFaceUpper, 2);
        s.SetLayerCover(1, 75.0);
        s.SetLayerBarName(1, "D22");
        s.SetLayerBarArea(1, 387.1);
        s.SetLayerBarCount(1, 8);
        s.SetLayerRealCount(1, 8.5);
        s.SetLayerSpacing(1, 125.0);
        s.SetLayerStandardSpacing(1, 150.0);
        s.SetLayerArea(1, 3096.8);
        const CRcSteelBarInfo* layer = s.GetBarLayer(kFaceUpper, 1);
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->GetCover(), row.single ? 75.0 : 0.0);
        EXPECT_EQ(s.GetLayerCover(1), row.single ? 75.0 : 0.0);
        EXPECT_STREQ(s.GetLayerBarName(1), row.single ? "D22" : nullptr);
        EXPECT_EQ(s.GetLayerBarArea(1), row.single ? 387.1 : 0.0);
        EXPECT_EQ(s.GetLayerBarCount(1), row.single ? 8 : 0);
        EXPECT_EQ(s.GetLayerRealCount(1), row.realCount);
        EXPECT_EQ(s.GetLayerSpacing(1), row.single ? 125.0 : 0.0);
        EXPECT_EQ(s.GetLayerStandardSpacing(1), row.standardPitch);
        EXPECT_EQ(s.GetLayerArea(1), row.single ? 3096.8 : 0.0);
        EXPECT_EQ(layer->GetLayerArea(), row.single ? 3096.8 : 0.0);
        // Outside the five layers: nothing is reached.
        s.SetLayerCover(5, 1.0);
        EXPECT_EQ(s.GetLayerCover(5), 0.0);
        EXPECT_EQ(s.GetLayerBarName(-1), nullptr);
    }
}

TEST(RcBaseSolve, EveryTrialLeavesItsAreaInTheRecord) {
    const CRcMember member = SectionMember();
    RecordingMessageService messages;
    ScopedMessageService scoped(messages);
    CRcRectangleSingle section(500.0, 1000.0, 0.0, 0.0);
    section.CalcRebarSums(member, 100.0);
    CRcCoverPair covers;
    covers.m_dCover0 = 100.0;
    CRcNeedAs record;
    CRcStressAnswerInfo answer;
    answer.SetMoment(100.0);

    EXPECT_EQ(section.Solve(member, &answer, &covers, 100.0, 2000.0, &record), 1);
    EXPECT_EQ(record.m_dAsRequired, 2000.0);
    EXPECT_TRUE(messages.Shown().empty());

    // Axial tension on a trial without bars has no solution.
    answer.m_dAxialForce = -50.0;
    EXPECT_EQ(section.Solve(member, &answer, &covers, 100.0, 0.0, &record), 0);
    EXPECT_EQ(record.m_dAsRequired, 0.0);
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, "必要鉄筋量の計算に失敗しました");
}

TEST(RcSectionNames, FacesAndLevelTwoOptions) {
    EXPECT_STREQ(BarFaceName(0), "上側鉄筋");
    EXPECT_STREQ(BarFaceName(3), "右側鉄筋");
    EXPECT_STREQ(BarFaceName(4), "");
    EXPECT_STREQ(HollowSectionRuleName(1), "中空断面積控除");
    EXPECT_STREQ(TensionSideRuleName(0), "中立軸位置から引張側");
    EXPECT_STREQ(TensionSideRuleName(2), "");
    EXPECT_STREQ(RebarModelName(1), "１本単位で計算");
}

}  // namespace

// Which shapes take the ultimate moment of the minimum-rebar check from the level-2 curve: the
// rectangles and the trapezoids solve it by strains; circles and rounded shapes use the curve.
TEST(RcSectionFactory, EveryKindExistsAndKnowsWhereItsUltimateMomentComesFrom) {
    const int supportsLevel2[10] = {0, 0, 0, 1, 1, 1, 1, 1, 0, 0};
    for (int kind = 0; kind < 10; ++kind) {
        const std::unique_ptr<CRcBase> section = CreateRcSection(kind);
        ASSERT_NE(section, nullptr) << "kind " << kind;
        EXPECT_EQ(section->GetShapeKind(), kind);
        EXPECT_EQ(section->SupportsLevel2(), supportsLevel2[kind]) << "kind " << kind;
    }
    EXPECT_EQ(CreateRcSection(10), nullptr);
    EXPECT_EQ(CreateRcSection(-1), nullptr);
}

// The column's level-2 sections report the kinds of the general rectangle and of the rounded
// rectangle, but carry their bars one by one: both take the ultimate moment of the minimum-rebar
// check from the level-2 curve.
TEST(RcSectionFactory, TheLevelTwoSectionsTakeTheirUltimateMomentFromTheCurve) {
    struct Row {
        const char* what;
        std::unique_ptr<CRcBase> section;
        int kind;
    };
    Row rows[2] = {
        {"level-2 rectangle", std::make_unique<CRcSectionLevel2Rectangle>(1000.0, 800.0, 0.0, 0.0), kRcRectangle},
        {"level-2 rounded rectangle",
         std::make_unique<CRcSectionLevel2RZeroRectangle>(1000.0, 800.0, 100.0, 0.0, 0.0, 0.0), kRcRRectZero},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(row.section->GetShapeKind(), row.kind);
        EXPECT_EQ(row.section->SupportsLevel2(), 1);
    }
}
