// The values the wall's diagram windows show, worked by hand: 797's largest resisting moment of a
// face (Mr of the wall base, allowable-stress method) and 633's shear capacity at the wall base
// (older edition, no shear bars); each window laid out in a frame, and nothing painted without a
// result.

#include "abutment/calc/wall/wall_design_forces.h"
#include "abutment/calc/wall/wall_section_change.h"
#include "abutment/calc/wall/wall_shear_check.h"
#include "abutment/calc/wall/wall_shear_rebar.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/wall/wall_info.h"
#include "abutment/ui/dialogs/wall/wall_diagram_presenter.h"
#include "common/graphics/surface/recording_surface.h"
#include "common/model/forces/force_list.h"
#include "common/model/globals.h"
#include "common/rc/rc_section_fixture.h"
#include "common/rc/section/rc_rectangle.h"
#include "common/rc/steel_bar_table_scope.h"
#include "common/ui/figure_frame/figure_frame.h"
#include "abutment/calc/support/small_abutments.h"
#include "abutment/model/wall/wall_positions.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace wall_diagram_test {

using abutment::CAbutTWallInfo;
using abutment::ui::WallDiagramPresenter;

// Draws in a 150 × 100 mm frame; whether the painter ran.
bool DrawInFrame(WallDiagramPresenter& presenter, int& painted) {
    graphics::RecordingSurface surface(graphics::MapMode::LoMetric);
    figureframe::BeginFrameFigure(surface);
    return presenter.Draw(surface, 1500, 1000) && painted > 0;
}

TEST(WallDiagrams, ResistingMomentOfTheWallBaseWorkedByHand) {
    test_support::GlobalsScope globals;
    g_UnitSystem = 1;
    auto model = abutment::test::MakeSmallAbutment({});
    abutment::test::SetWallDesignWall(*model);
    abutment::test::AddBridgeAxisCase(*model, 0, 1.0);
    CAbutTWallInfo& wall = model->GetWallInfo();
    int painted = 0;
    WallDiagramPresenter moment(WallDiagramPresenter::Kind::ResistingMoment, wall,
                                [&painted](graphics::DrawingSurface&, const CAbutTWallInfo&,
                                           const abutment::CWallDiagramLayout&) { return ++painted; });
    EXPECT_EQ(moment.TemplateId(), 797);
    EXPECT_STREQ(moment.Caption(), "竪壁の抵抗ﾓｰﾒﾝﾄ");
    // Before any result the window stays white.
    EXPECT_FALSE(DrawInFrame(moment, painted));
    EXPECT_EQ(moment.ResistingLabel(1), "");

    // The back face governed by a case of H = 400 kN at 7 m above the wall base (M = 100 (6 − z) per
    // metre, no axial force); the base 1000 × 1000 per metre with As = 3000 mm² at d = 900 mm,
    // σca 10, σsa 180 N/mm², n = 15.
    abutment::calc::WallForceTerms terms;
    terms.superstructure = [](int, int, double level, CForceList& out) {
        out.m_dH = 400.0;
        out.m_dMy = 400.0 * (7.0 - level);
        return 1;
    };
    wall.m_member = rc_test::SectionMember();
    ASSERT_EQ(wall.SetSection(CAbutTWallInfo::CreateSectionRoot(0), 0), 1);
    CForceListRoot lists;
    std::vector<abutment::calc::WallBaseEarthPressure> kept;
    ASSERT_EQ(abutment::calc::CalcWallSectionForces(*model, terms, wall.GetMomentRoot(0), lists, 0.0, 1, kept), 1);
    auto section = std::make_unique<CRcRectangleDbl>(1000.0, 1000.0, 0.0, 0.0);
    rc_test::AddLayer(*section, 0, 100.0, 3000.0);
    wall.GetMomentRoot(0)->GetBentBarArrangement()->SetSection(std::move(section));
    wall.m_bending[0].m_nGoverningCase = -1;
    wall.m_bending[0].m_dCheckedHeight = 4.8;
    auto& back = wall.m_bending[1];
    back.m_nCaseNumber = 0;
    back.m_nGoverningCase = 0;
    back.m_dCheckedHeight = 4.8;
    back.m_dAllowables = {10.0, 180.0, 180.0};
    ASSERT_EQ(abutment::calc::CalcWallResistMoments(*model, terms, kept), 1);

    // By hand: p = 3000 / (1000 · 900) = 0.003333, np = 0.05, k = √(2np + (np)²) − np = 0.270156,
    // j = 1 − k/3 = 0.909948. Steel: Mr = σsa · As · j · d = 180 · 3000 · 0.909948 · 900 N·mm =
    // 442.235 kN·m; concrete: σca · k · j · b · d² / 2 = 995.6 kN·m. The steel governs.
    EXPECT_NEAR(back.m_dMaxResisting, 442.235, 0.001);
    EXPECT_EQ(moment.ResistingLabel(1), "442.2");
    EXPECT_EQ(moment.ResistingLabel(0), "");
    EXPECT_TRUE(DrawInFrame(moment, painted));
    EXPECT_GT(moment.Layout().horizontalScale, 0.0);
    EXPECT_GT(moment.Layout().verticalScale, 0.0);
}

TEST(WallDiagrams, ShearCapacityOfTheWallBaseWorkedByHand) {
    test_support::GlobalsScope globals;
    rc_test::SteelBarTableScope table({});
    ASSERT_EQ(LoadSteelBarTable(), 1);
    g_UnitSystem = 1;
    g_AbutmentProgram = 1;
    auto model = abutment::test::MakeSmallAbutment({});
    abutment::test::SetWallDesignWall(*model);
    g_CodeEdition = 2;  // after the model, whose options set the edition
    CAbutTWallInfo& wall = model->GetWallInfo();
    wall.m_member = rc_test::SectionMember();
    wall.m_member.m_material.m_strSteelGrade = "SD345";
    wall.m_member.m_nShearDetailing = 1;
    auto& allow = wall.m_member.m_material.m_concreteAllow;
    allow.SetAllowableStress(2, 0.23);
    allow.SetAllowableStress(3, 0.35);
    allow.SetAllowableStress(5, 1.7);
    wall.m_nAxialCorrection = 0;
    wall.m_bending[0].m_dCheckedHeight = 4.8;

    int painted = 0;
    WallDiagramPresenter shear(WallDiagramPresenter::Kind::ShearCapacity, wall,
                               [&painted](graphics::DrawingSurface&, const CAbutTWallInfo&,
                                          const abutment::CWallDiagramLayout&) { return ++painted; });
    EXPECT_EQ(shear.TemplateId(), 633);
    EXPECT_FALSE(DrawInFrame(shear, painted));

    // The wall base 1000 × 1000 per metre, the back face's D25 bars (4500 mm²) at 100: d = 900 mm.
    auto base = CAbutTWallInfo::CreateSectionRoot(0);
    auto section = std::make_unique<CRcRectangleDbl>(1000.0, 1000.0, 0.0, 0.0);
    rc_test::AddLayer(*section, 1, 100.0, 1000.0, "D16");
    rc_test::AddLayer(*section, 0, 100.0, 4500.0, "D25");
    base->GetBentBarArrangement()->SetSection(std::move(section));
    base->AddResult(base->CreateResult());
    ASSERT_EQ(wall.SetSection(std::move(base), 0), 1);
    wall.m_nBendingDone = 1;
    ASSERT_EQ(wall.BuildShearCases(), 1);
    abutment::CWallShearCaseInfo& shearCase = *wall.GetShearCase(0);
    shearCase.m_dBaseValue = 180.0;
    ASSERT_EQ(shearCase.AddShearPosition(0.0, abutment::WallKind::kBase), 1);
    auto* position = dynamic_cast<abutment::CWallShearInfo*>(shearCase.GetPosition(0));
    ASSERT_NE(position, nullptr);
    position->m_nSegment = 0;
    position->m_nBarRange = -1;
    // M = 100 kN·m (the back face), S = 200 kN.
    position->m_result.SetMoment(100.0);
    position->m_result.SetShear(200.0);
    ASSERT_EQ(abutment::calc::UpdateWallShearGoverning(wall, {100.0}, abutment::calc::MakeWallShearAnswer(*model)), 1);
    ASSERT_EQ(wall.m_governingShear[1].m_nShearCase, 0);
    EXPECT_LT(wall.m_governingShear[0].m_nShearCase, 0);

    // By hand, older edition (no depth or bar-ratio correction): τa1 = 0.23 N/mm²; τm = 200000 /
    // (1000 · 900) = 0.222 < τa1, no shear bars. Sc = ½ τa1 b d = 103.5 kN; capacity = Sh + 2 Sc − |S|
    // = 200 + 207 − 200 = 207.0 kN, larger than S, so the diagram's value axis runs to 207.0.
    EXPECT_NEAR(position->m_result.m_dTauA1, 0.23, 1e-12);
    EXPECT_NEAR(position->m_result.m_dCapacityTotal, 207.0, 1e-9);
    EXPECT_NEAR(wall.m_governingShear[1].m_dDiagramMax, 207.0, 1e-9);
    EXPECT_TRUE(DrawInFrame(shear, painted));
    EXPECT_NEAR(shear.Layout().valueMax, 207.0, 1e-9);
    EXPECT_GT(shear.Layout().horizontalScale, 0.0);
}

}  // namespace wall_diagram_test
