// The cap beam's check runs on the sheet's copy, on the small pier of the calculation tests with its
// beam reshaped (taper 0.5 m deep from 1.0 m off the axis to the tips 4.0 m off it, column 2.0 m
// wide): the bending run with the bars a scripted choice writes, then the shear run at three
// positions with the stirrup question answered "配筋しない".

#include "pier/ui/sheets/beam/beam_check_runs.h"

#include "common/model/globals.h"
#include "common/rc/design/rc_arrange_chooser.h"
#include "common/rc/design/rc_arrange_design.h"
#include "common/rc/check/rc_shear_arrangement.h"
#include "common/rc/design/rc_shear_arrange_design.h"
#include "common/rc/section/rc_htrapezoid.h"
#include "common/rc/section/rc_vtrapezoid.h"
#include "common/rc/rc_section_fixture.h"
#include "pier/calc/beam/cap_beam_fixture.h"
#include "pier/calc/footing/footing_check_dialogs.h"
#include "pier/calc/pier_fixture.h"
#include "pier/model/beam/beam_shear_positions.h"
#include "pier/model/beam/pier_beam_info.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/ui/sheets/beam/beam_check_pages.h"
#include "pier/ui/sheets/beam/beam_check_windows.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace pier {
namespace {

class WritingChooser : public CRcArrangeChooser {
public:
    int RunSelection(int kind, CRcArrangeDesign& d) override {
        kinds.push_back(kind);
        captions.push_back(d.m_strCaptions[0]);
        faces.push_back(d.m_strTexts[0] + "/" + d.m_strTexts[1]);
        signFilters.push_back(d.m_nSignFilter);
        leverArms.push_back(d.m_calc.m_nLeverArm * 10 + d.m_calc.m_nFullHeightLever);
        CRcBase& section = *d.m_pSections[0]->GetSection();
        rc_test::AddLayer(section, 0, 100.0, 5067.0);  // D25 × ~10
        return answer;
    }
    std::vector<int> kinds;
    std::vector<std::string> captions, faces;
    std::vector<int> signFilters;
    std::vector<int> leverArms;  // 10: 0.85·d, 11: 0.85·h, 0: none
    int answer = 1;
};

class StirrupWindows : public BeamCheckWindows {
public:
    void ShowMomentResults(const MomentResults&) override {}
    void ShowMainBars(const CRcBase&) override {}
    void ShowFacePairBars(const CRcBase&) override {}
    int ConfirmStirrups(calc::StirrupChoice& choice, bool& arranged) override {
        titles.push_back(choice.title);
        required.push_back(choice.requiredArea);
        deepBeam.push_back(choice.design != nullptr ? choice.design->m_data.m_nShearSpan : -1);
        arranged = false;  // "配筋しない"
        return answer;
    }
    int SelectShearPosition(const CPierBeamShearRoot&) override { return -1; }
    void ShowShearResults(const ShearResults&) override {}
    void ShowStirrups(const CRcShearStArrInfo&) override {}

    std::vector<std::string> titles;
    std::vector<double> required;
    std::vector<int> deepBeam;  // the design's deep-beam increase switch
    int answer = 1;
};

std::unique_ptr<CPierBeamShearPosition> Position(double distance) {
    auto position = std::make_unique<CPierBeamShearPosition>();
    position->m_dDistance = distance;
    return position;
}

class BeamCheckRuns : public ::testing::Test {
protected:
    BeamCheckRuns() : scope(messages), chooserScope(chooser) {
        g_UnitSystem = 1;
        g_CodeEdition = 4;
        pier_calc_test::ShapeSmallPier(model);
        CTarvoStructPier pier = model.GetStructPier();
        pier.m_dH2 = 0.5;
        pier.m_dL1 = 8.0;
        pier.m_dL1L = pier.m_dL1R = 4.0;
        pier.m_dL2 = 2.0;
        pier.m_dL3 = 2.0;
        model.GetStructPierRecord().CopyFrom(pier);
        beam.m_member = rc_test::SectionMember();
        beam.m_member.m_material.m_strSteelGrade = "SD345";
        beam.m_member.m_material.m_rebarAllow.SetValue(kSteelAllowGeneral, 180.0);
        beam.m_member.m_material.m_rebarAllow.SetValue(kSteelAllowSeismic, 300.0);
        beam.m_nVerticalRebar = 1;
        for (int kind = 0; kind < 2; ++kind) beam.AddCalcCase(cap_beam_test::Case(3, 0), kind);
        sheet.CopyIn(model, beam, windows, true);
    }

    test_support::GlobalsScope globals;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope;
    WritingChooser chooser;
    ScopedRcArrangeChooser chooserScope;
    CTarvoPCalc model;
    CPierBeamInfo beam;
    StirrupWindows windows;
    BeamCheckSheetPresenter sheet{false};
};

TEST_F(BeamCheckRuns, BendingRunStoresTheChosenBarsInTheCopy) {
    // The support section: half the 2.0 m column off the axis; the span 4.0 − 1.0 = 3.0 m.
    ASSERT_DOUBLE_EQ(beam.m_dSupportOffset, 1.0);
    ASSERT_DOUBLE_EQ(beam.GetMomentRootValue(0), 3.0);
    ASSERT_TRUE(sheet.Page(0).OnRun(0));
    for (const auto& m : messages.Shown()) ADD_FAILURE() << m.text;
    ASSERT_EQ(chooser.captions.size(), 1u);
    EXPECT_EQ(chooser.captions[0], "左側の梁･鉛直方向");
    EXPECT_EQ(chooser.faces[0], "上面/下面");  // double bars, not a corbel
    EXPECT_EQ(beam.GetCheckFlag(0, 0), 1);
    const CRcBase* section = beam.GetMomentRoot(0, 0)->GetSection();
    ASSERT_NE(dynamic_cast<const CRcVTrapezoid*>(section), nullptr);
    EXPECT_EQ(section->GetLayerCount(0), 1);
    EXPECT_TRUE(sheet.Page(0).IsChanged());
    EXPECT_TRUE(sheet.Page(1).IsChanged());  // Cancel asks on either page
    messages.Script(platform::MessageAnswer::No);
    EXPECT_FALSE(sheet.Logic().OnCancel(1));
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, "変更を無効にしてよろしいですか");

    // The horizontal run: one tension face, its own section shape.
    ASSERT_TRUE(sheet.Page(0).StatusOf(1).runEnabled);
    ASSERT_TRUE(sheet.Page(0).OnRun(1));
    EXPECT_EQ(chooser.captions.back(), "左側の梁･水平方向");
    EXPECT_EQ(chooser.faces.back(), "/");
    EXPECT_EQ(chooser.signFilters.back(), 1);
    EXPECT_NE(dynamic_cast<const CRcHTrapezoid*>(beam.GetMomentRoot(0, 1)->GetSection()), nullptr);

    // A cancelled choice stores nothing: the right side stays without a result.
    chooser.answer = 0;
    EXPECT_FALSE(sheet.Page(1).OnRun(0));
    EXPECT_EQ(beam.GetCheckFlag(1, 0), 0);
}

// A side computed as a corbel takes one tension face and the lever arm of its rule: 0.85·d by the
// highway-bridge design code, 0.85·h by the NEXCO manual.
TEST_F(BeamCheckRuns, ACorbelSideTakesOneFaceAndTheLeverArmOfItsRule) {
    beam.m_bCorbel = {1, 1};
    beam.m_bJudgedCorbel = {1, 1};  // agreed: no question
    beam.m_nCorbelRule = 1;
    ASSERT_TRUE(sheet.Page(1).OnRun(0));
    beam.m_nCorbelRule = 0;
    ASSERT_TRUE(sheet.Page(0).OnRun(0));
    EXPECT_TRUE(messages.Shown().empty());
    EXPECT_EQ(chooser.captions, (std::vector<std::string>{"右側の梁･鉛直方向", "左側の梁･鉛直方向"}));
    EXPECT_EQ(chooser.faces, (std::vector<std::string>{"/", "/"}));
    EXPECT_EQ(chooser.leverArms, (std::vector<int>{11, 10}));
    EXPECT_EQ(beam.GetCheckFlag(1, 0), 1);
}

TEST_F(BeamCheckRuns, ShearRunCarriesTheHaunchSlopeOutsideTheColumnFace) {
    ASSERT_TRUE(sheet.Page(0).OnRun(0));
    ASSERT_EQ(beam.GetCheckFlag(0, 0), 1);
    // Positions in descending distance: on the taper, on the column face, inside it.
    CPierBeamShearRoot& root = *beam.GetShearRoot(0, 0);
    for (double d : {2.5, 1.0, 0.6}) root.InsertPosition(-1, Position(d));

    BeamCheckSheetPresenter shear(true);
    shear.CopyIn(model, beam, windows, true);
    ASSERT_TRUE(shear.Page(0).StatusOf(0).runEnabled);
    ASSERT_TRUE(shear.Page(0).OnRun(0));
    for (const auto& m : messages.Shown()) ADD_FAILURE() << m.text;
    ASSERT_EQ(windows.titles, std::vector<std::string>{"左側の梁:鉛直方向"});
    // θ = arctan(0.5 / (4.0 − 2.0/2)) = arctan(1/6) = 9.4623°, on or outside the face x ≥ 1.0.
    const double theta = std::atan(0.5 / 3.0);
    EXPECT_NEAR(theta * 180.0 / 3.14159265358979, 9.4623, 1e-4);
    EXPECT_NEAR(root.GetItem(0)->m_dAngle1, theta, 1e-12);
    EXPECT_NEAR(root.GetItem(1)->m_dAngle1, theta, 1e-12);
    EXPECT_EQ(root.GetItem(2)->m_dAngle1, 0.0);
    // The section at 2.5 m: depth 1.0 + 0.5·(4.0 − 2.5)/3.0 = 1.25 m, top width B1 2.5 m, d = 1250 − 100
    // (the bending bars' cover) = 1150 mm; "鉄筋量一定": pt = As/(b·d)·100 = 5067/(2500·1150)·100
    // = 0.17624 %.
    const CRcBase& at = *root.GetItem(0)->GetShearArrangement()->GetSection();
    EXPECT_DOUBLE_EQ(at.GetHeight(), 1250.0);
    EXPECT_DOUBLE_EQ(at.GetWidth(), 2500.0);
    EXPECT_NEAR(at.GetFaceRebarRatio(0), 0.17624, 1e-5);
    // "配筋しない": the results are stored without stirrups, and the stirrup display stays off.
    EXPECT_EQ(beam.GetShearCheckFlag(0, 0), 1);
    for (std::size_t j = 0; j < root.GetCount(); ++j) {
        EXPECT_EQ(root.GetItem(static_cast<std::ptrdiff_t>(j))->m_bShearRebar, 0);
        EXPECT_GT(root.GetItem(static_cast<std::ptrdiff_t>(j))->GetResultCount(), 0u);
    }
    EXPECT_FALSE(shear.Page(0).StatusOf(0).barsEnabled);
    EXPECT_NE(shear.Page(0).StatusOf(0).text, "-");
    EXPECT_TRUE(shear.Page(0).IsChanged());

    // Cancel in the stirrup question leaves the copy as it was.
    windows.answer = 0;
    SCOPED_TRACE("cancelled");
    const double before = root.GetItem(0)->m_dAngle1;
    root.GetItem(0)->m_dAngle1 = 7.0;
    EXPECT_FALSE(shear.Page(0).OnRun(0));
    EXPECT_EQ(root.GetItem(0)->m_dAngle1, 7.0);
    EXPECT_EQ(root.GetCount(), 3u);
    (void)before;
}

// From H8.12 on the horizontal run leaves out the deep-beam increase; older editions and the
// vertical run pass the option on.
TEST_F(BeamCheckRuns, DeepBeamIncreaseByEditionAndDirection) {
    beam.m_bDeepBeam = 1;
    ASSERT_TRUE(sheet.Page(0).OnRun(0));
    ASSERT_TRUE(sheet.Page(0).OnRun(1));
    for (int direction = 0; direction < 2; ++direction)
        beam.GetShearRoot(0, direction)->InsertPosition(-1, Position(2.5));
    const struct {
        int edition, direction, deepBeam;
    } cases[] = {{4, 0, 1}, {4, 1, 0}, {3, 1, 0}, {2, 1, 1}, {2, 0, 1}};
    for (const auto& c : cases) {
        g_CodeEdition = c.edition;
        BeamCheckSheetPresenter shear(true);
        shear.CopyIn(model, beam, windows, true);
        ASSERT_TRUE(shear.Page(0).OnRun(c.direction)) << c.edition << c.direction;
        EXPECT_EQ(windows.deepBeam.back(), c.deepBeam) << c.edition << c.direction;
    }
    EXPECT_EQ(windows.titles.back(), "左側の梁:鉛直方向");
    // The horizontal sections are of their own shape and carry no slope.
    const CPierBeamShearPosition& horizontal = *beam.GetShearRoot(0, 1)->GetItem(0);
    EXPECT_EQ(horizontal.m_dAngle1, 0.0);
    EXPECT_NE(dynamic_cast<const CRcHTrapezoid*>(horizontal.GetShearBars().GetSection()), nullptr);
}

}  // namespace
}  // namespace pier
