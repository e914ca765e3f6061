// The footing's shear-reinforcement dialogs without their windows: the slab's diagonal tension bars
// against hand-worked areas, their ranges and input modes, the slab position's stirrup displays, and
// the stirrup step of a footing check, which writes the position's stirrups only on OK.

#include "../../../../common/ui/dialogs/shear/stirrup_fixture.h"
#include "../../../../common/ui/fields/fake_field_host.h"
#include "common/rc/positions/rc_result_base.h"
#include "common/ui/dialogs/shear/stirrup_select_presenter.h"
#include "pier/model/footing/footing_slab_root.h"
#include "pier/ui/dialogs/footing/diagonal_bar_presenter.h"
#include "pier/ui/dialogs/footing/slab_stirrup_presenter.h"
#include "common/ui/dialogs/shear/shear_stirrup_presenter.h"
#include "pier/ui/dialogs/footing/stirrup_confirmation.h"
#include "../shear_dialog_cases.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using fields_test::FakeFieldHost;
using pier::DiagonalBarData;
using pier::DiagonalBarPresenter;
using BarIds = DiagonalBarPresenter;
// A control to leave a field for where the destination does not matter; moving the focus is what
// starts the field's check.
constexpr int kElsewhere = 1;
using pier_dialog_cases::SlabBars;

// The presenter is declared before the host because the host is built on bars.Fields(). The host
// plays the window: Type puts text into a field, LeaveTo moves the focus on and tells whether the
// field was accepted, and texts holds what is displayed.
class DiagonalBars : public shear_test::StirrupDesignFixture {
protected:
    DiagonalBars() : StirrupDesignFixture(1) {}
    // CopyIn has to come before Open, so that the dialog opens on this data with its areas worked
    // out. A test that needs another start changes d first.
    void Open(const DiagonalBarData& d) {
        bars.CopyIn(d, 1);
        bars.Open();
    }
    DiagonalBarPresenter bars;
    FakeFieldHost host{bars.Fields()};
};

TEST_F(DiagonalBars, AwnAndAwPerUnitWidthAsWorkedByHand) {
    DiagonalBarData d = SlabBars();
    d.perMetre = true;
    Open(d);
    // Awn = 100·1000 / 180 / (sin 45° + cos 45°) = 555.56 / 1.41421 = 392.84 mm².
    EXPECT_NEAR(bars.Data().awn, 392.837, 1e-3);
    EXPECT_EQ(bars.AwnText(), "392.8");
    // Aw = 1000·126.7·2·1.5 / 250 = 1520.4 mm².
    EXPECT_NEAR(bars.Data().aw, 1520.4, 1e-9);
    EXPECT_EQ(host.texts[BarIds::kIdAw], "1520.4");
    EXPECT_EQ(bars.Comparison(), ">");
    EXPECT_FALSE(bars.AwIsRed());
    EXPECT_EQ(bars.AfText(), "1.5000");
    EXPECT_EQ(bars.SpacingUnit(), "mm / m");
    // Without the unit width the bars are counted once: 2 × 126.7, short of Awn.
    bars.SetPerMetre(false);
    EXPECT_NEAR(bars.Data().aw, 253.4, 1e-9);
    EXPECT_EQ(bars.Comparison(), "<");
    EXPECT_TRUE(bars.AwIsRed());
    // The spacing enters Aw only with the unit width, so its field is hidden together with it.
    EXPECT_FALSE(bars.SpacingShown());
}

TEST_F(DiagonalBars, WithoutShearToCarryAwnShowsAsterisksAndAwSuffices) {
    DiagonalBarData d = SlabBars();
    d.shear = 0.0;
    // No bars make Aw 0 as well, so 0 is compared with 0, and the ">" below shows that this counts
    // as enough.
    d.count = 0.0;
    Open(d);
    EXPECT_EQ(bars.AwnText(), "********************");
    EXPECT_EQ(bars.Data().awn, 0.0);
    EXPECT_EQ(bars.Comparison(), ">");
}

TEST_F(DiagonalBars, AwEqualToAwnIsEnoughAndNotRed) {
    DiagonalBarData d = SlabBars();
    d.shear = 90.0;   // Awn = 90·1000 / 180 / (sin 0 + cos 0) = 500 exactly
    d.theta = 0.0;
    // Direct input takes Aw as given, so it can equal Awn exactly, which an area worked out from
    // bars would hardly do. The sign ">" thus stands for "at least".
    d.directInput = true;
    d.aw = 500.0;
    Open(d);
    EXPECT_EQ(bars.Data().awn, 500.0);
    EXPECT_EQ(bars.Comparison(), ">");
    EXPECT_FALSE(bars.Insufficient());
}

TEST_F(DiagonalBars, TheRangesOfAngleCountSpacingAndAw) {
    DiagonalBarData d = SlabBars();
    // The unit width brings the spacing into use, which the last steps need.
    d.perMetre = true;
    Open(d);
    // 180 passes although sin + cos is -1 there and gives no usable Awn: the range check looks at
    // the number alone.
    host.Type(BarIds::kIdTheta, "180");
    EXPECT_TRUE(host.LeaveTo(BarIds::kIdTheta, kElsewhere));
    host.Type(BarIds::kIdTheta, "180.01");
    EXPECT_FALSE(host.LeaveTo(BarIds::kIdTheta, kElsewhere));
    EXPECT_EQ(LastText(), "0.00 から 180.00 の範囲で入力してください");
    host.Type(BarIds::kIdTheta, "45");
    EXPECT_TRUE(host.LeaveTo(BarIds::kIdTheta, kElsewhere));
    host.Type(BarIds::kIdCount, "0");
    EXPECT_TRUE(host.LeaveTo(BarIds::kIdCount, kElsewhere));
    EXPECT_EQ(bars.Data().aw, 0.0);
    // The lower bound is open here because Aw is divided by the spacing, while a count of 0 is
    // accepted. The message names the bounds only, so it reads the same for open and closed ones.
    host.Type(BarIds::kIdSpacing, "0");
    EXPECT_FALSE(host.LeaveTo(BarIds::kIdSpacing, kElsewhere));
    EXPECT_EQ(LastText(), "0.0 から 100000.0 の範囲で入力してください");
    host.Type(BarIds::kIdSpacing, "125");
    EXPECT_TRUE(host.LeaveTo(BarIds::kIdSpacing, kElsewhere));
    host.Type(BarIds::kIdCount, "1");
    EXPECT_TRUE(host.LeaveTo(BarIds::kIdCount, kElsewhere));
    // One bar every 125 mm gives the same 1520.4 mm² as two bars every 250 mm.
    EXPECT_NEAR(bars.Data().aw, 1000.0 * 126.7 * 1.5 / 125.0, 1e-9);
}

TEST_F(DiagonalBars, BarsThatDoNotCrossTheCrackCarryNothing) {
    Open(SlabBars());
    host.Type(BarIds::kIdTheta, "150");  // sin 150° + cos 150° = 0.5 − 0.866 < 0
    EXPECT_TRUE(host.LeaveTo(BarIds::kIdTheta, kElsewhere));
    // The asterisks are those of a slab without shear, but the verdict is the opposite: there
    // nothing is required, here the bars cannot carry what is.
    EXPECT_EQ(bars.AwnText(), "********************");
    EXPECT_EQ(bars.Comparison(), "<");
    EXPECT_TRUE(bars.AwIsRed());
    // Behind the asterisks the data still holds a finite number, so neither an infinity nor a NaN
    // is passed on with the result.
    EXPECT_TRUE(std::isfinite(bars.Data().awn));
}

TEST_F(DiagonalBars, DirectInputMakesAwEditableAndStopsTheRed) {
    Open(SlabBars());
    EXPECT_TRUE(bars.AwIsRed());  // 253.4 < 392.8
    bars.SetDirectInput(true);
    EXPECT_TRUE(bars.AwEditable());
    EXPECT_FALSE(bars.BarsEnabled());
    EXPECT_FALSE(bars.SpacingShown());
    // Insufficient and AwIsRed part here: the comparison still fails with 253.4, but red marks
    // only an Aw that comes from the bars.
    EXPECT_TRUE(bars.Insufficient());
    EXPECT_FALSE(bars.AwIsRed());
    host.Type(BarIds::kIdAw, "0");
    EXPECT_FALSE(host.LeaveTo(BarIds::kIdAw, kElsewhere));
    EXPECT_EQ(LastText(), "0.0 から 100000000.0 の範囲で入力してください");
    // 400 is just above the required 392.84, so the sign turns.
    host.Type(BarIds::kIdAw, "400");
    EXPECT_TRUE(host.LeaveTo(BarIds::kIdAw, kElsewhere));
    EXPECT_EQ(bars.Comparison(), ">");
    // Switched off, Aw is the bars' again.
    bars.SetDirectInput(false);
    EXPECT_NEAR(bars.Data().aw, 253.4, 1e-9);
    EXPECT_EQ(host.texts[BarIds::kIdAw], "253.4");
    EXPECT_TRUE(bars.AwIsRed());
}

TEST_F(DiagonalBars, OkTakesTheFieldBeingEditedAndClosingRecomputesBothAreas) {
    Open(SlabBars());
    host.Type(BarIds::kIdTheta, "200");
    EXPECT_FALSE(bars.Fields().OnOk());  // refused: the dialog stays open
    host.Type(BarIds::kIdTheta, "90");
    // The corrected angle is taken on leaving its field; the count typed next is still pending
    // when OK comes.
    EXPECT_TRUE(host.LeaveTo(BarIds::kIdTheta, BarIds::kIdCount));
    host.Type(BarIds::kIdCount, "4");  // typed, then OK at once
    EXPECT_TRUE(bars.Fields().OnOk());
    // The areas must follow the final input, 4 × 126.7 = 506.8 and 100000 / 180 = 555.56, and not
    // the 253.4 and 392.84 the dialog opened with.
    const DiagonalBarData& result = bars.Close();
    EXPECT_NEAR(result.aw, 4 * 126.7, 1e-9);
    EXPECT_NEAR(result.awn, 100.0 * 1000.0 / 180.0, 1e-6);  // θ 90: sin + cos = 1
}

TEST_F(DiagonalBars, AnUnknownBarOpensOnTheFirstAndAGradeWithoutBarsGivesNoArea) {
    DiagonalBarData d = SlabBars();
    d.barName = "X99";
    Open(d);
    // The fallback also replaces the name in the data, so the unknown one does not come back with
    // the result.
    EXPECT_EQ(bars.SelectedBar(), 0);
    EXPECT_EQ(bars.Data().barName, "D6");
    // The index counts from 0 in the grade's list, where D6 is 0 and D16 is 3; its area of 198.6
    // goes into Aw at once.
    bars.SelectBar(3);
    EXPECT_EQ(bars.Data().barName, "D16");
    EXPECT_NEAR(bars.Data().aw, 2 * 198.6, 1e-9);

    // With an unknown grade the list is empty and there is not even a first bar to fall back on,
    // so the presenter has to open without a selection and leave Aw at 0.
    DiagonalBarPresenter none;
    d.grade = "NOSUCH";
    none.CopyIn(d, 1);
    none.Open();
    EXPECT_TRUE(none.Bars().empty());
    EXPECT_EQ(none.Data().aw, 0.0);
}

TEST_F(DiagonalBars, TheSlabPositionGivesTheShearLeftForTheBarsAndTakesTheResultBack) {
    pier::CFootingSlabRoot root;
    root.m_dSigmaSy = 345.0;
    root.m_dSc = 100.0;
    root.m_dTheta = 90.0;
    auto governing = root.CreateResult();
    governing->SetResultValueB(300.0);
    // The root takes ownership, so governing is empty from here on and its value has to be set
    // before.
    root.AddResult(std::move(governing));
    // Has to follow AddResult: FromSlabRoot takes the shear from the governing result, here the
    // 300.
    root.FindGoverningResult();
    const DiagonalBarData d = pier::FromSlabRoot(root, "SD345");
    EXPECT_EQ(d.shear, 200.0);  // 300 − Sc
    EXPECT_EQ(d.sigmaSa, 345.0);
    DiagonalBarData back = d;
    // Differs from the 90 in the root, so the sums below show that the new angle is used: with 90
    // Ss would be 345.0 and not 487.9.
    back.theta = 45.0;
    back.aw = 1000.0;
    // Besides taking the angle and Aw back, this works out Ss, then Ps as Sc + Ss = 100 + 487.904,
    // and the required area from the shear beyond Sc.
    pier::StoreInSlabRoot(root, back);
    // Ss = 1000·345·(sin 45° + cos 45°)·0.001 = 487.90 kN; Ps = 587.90.
    EXPECT_NEAR(root.m_dSs, 487.904, 1e-3);
    EXPECT_NEAR(root.m_dPs, 587.904, 1e-3);
    // Required: (300 − 100)·1000 / 345 / 1.41421 = 409.91 mm².
    EXPECT_NEAR(root.m_dRequiredAw, 409.91, 1e-2);
}

// ---- the stirrup displays of the slab position ----

TEST(SlabStirrups, ADirectInputShowsOnlyTheAreasAndTheAngle) {
    pier::SlabStirrupPresenter view;
    DiagonalBarData d = SlabBars();
    d.directInput = true;
    // The unit width alone would show the spacing; direct input overrides it.
    d.perMetre = true;
    d.awn = 392.8;
    d.aw = 300.0;
    view.Show(d, {}, 0, 1);
    EXPECT_FALSE(view.ShowsBar());
    EXPECT_FALSE(view.ShowsSpacing());
    // 300 is short of 392.8, and here it is red even with direct input, unlike in
    // DiagonalBarPresenter.
    EXPECT_TRUE(view.AwIsRed());
    EXPECT_EQ(view.AfText(), "1.5000");
    EXPECT_EQ(view.ThetaText(), "45.00");
    d.directInput = false;
    // The last argument is the unit system. With 0 the labels turn to cm and Aw has three
    // decimals, but the stored 300 is not converted.
    view.Show(d, {}, 0, 0);
    EXPECT_TRUE(view.ShowsSpacing());
    EXPECT_EQ(view.SpacingLabel(), "間隔(cm)");
    EXPECT_EQ(view.CountText(), "2.000");
    EXPECT_EQ(view.AwText(), "300.000");
}

TEST(SlabStirrups, TheFaceGridNamesTheSectionsAndDashesAFaceWithoutBars) {
    pier::SlabStirrupPresenter view;
    // Value-initialised, so the two faces not filled in below count as having no bars.
    std::array<pier::SlabFaceBars, 3> faces{};
    // 1013.6 is the area per metre of width, 1000 · 126.7 · 2 / 250; the grid multiplies it by the
    // width 1.5 for the last column.
    faces[0] = {true, "D13", 2, 250.0, 45.0, 1013.6, 1.5};
    view.Show(SlabBars(), faces, 0, 1);
    // The faces of section A-A: itself, then D-D and C-C across from it.
    EXPECT_EQ(view.GridText(2, 0), "A-A断面");
    EXPECT_EQ(view.GridText(3, 0), "D-D断面");
    EXPECT_EQ(view.GridText(4, 0), "C-C断面");
    EXPECT_EQ(view.GridText(2, 1), "D13-2 本");
    EXPECT_EQ(view.GridText(2, 2), "250.0");
    EXPECT_EQ(view.GridText(2, 3), "45.00");
    EXPECT_EQ(view.GridText(2, 4), "1013.60");
    EXPECT_EQ(view.GridText(2, 5), "1.5000");
    EXPECT_EQ(view.GridText(2, 6), "1520.4");  // 1013.6 × 1.5
    for (int col = 1; col < 7; ++col) EXPECT_EQ(view.GridText(3, col), "-") << col;
    EXPECT_FALSE(view.IsRightAligned(3, 2));
    EXPECT_EQ(view.GridText(1, 4), "(mm2/m2)");
    EXPECT_EQ(view.GridText(1, 3), "(度)");
    EXPECT_EQ(view.GridText(0, 6), "全断面積");
}

// ---- the stirrup step of a footing check ----

class FootingStirrupStep : public shear_test::StirrupDesignFixture {
protected:
    // The choice points at the fixture's own arrangement and design, so whatever a confirmation
    // writes can be read there. Both have to outlive it.
    pier::calc::StirrupChoice Choice() { return {"A-A断面:下側", 0.0, &arrangement, &design}; }
    StirrupSelectPresenter selection;
};

TEST_F(FootingStirrupStep, OkWritesTheChosenStirrupsIntoThePositionAndKeepsItsSection) {
    // Kept to compare the pointer afterwards: the chosen bar, sets and spacing are to be written
    // into the arrangement without replacing the section it belongs to.
    const CRcBase* section = arrangement.GetSection();
    pier::calc::StirrupChoice choice = Choice();
    bool ran = false;
    // The callback takes the place of the dialog and returns true for OK. The result is 1 when the
    // check may go on and 0 when the run is cancelled.
    EXPECT_EQ(pier::ConfirmFootingStirrups(choice, selection, 0, [&] {
                  ran = true;
                  EXPECT_TRUE(selection.SelectCell(4, 2));  // D16 at 12.5 cm: 6.25 / 1.986 → 4 legs
                  return selection.ApplyCurrent();
              }),
              1);
    EXPECT_TRUE(ran);
    EXPECT_EQ(arrangement.m_strBarName, "D16");
    EXPECT_EQ(arrangement.m_nSets, 4);
    EXPECT_EQ(arrangement.m_dSpacing, 12.5);
    EXPECT_EQ(arrangement.GetSection(), section);
    // After the confirmation the design must refer to the position's own arrangement, not to one
    // used only during the selection.
    EXPECT_EQ(design.m_data.m_pArrangement, &arrangement);
}

TEST_F(FootingStirrupStep, ACancelLeavesThePositionsStirrupsAsTheyWere) {
    // Differs from the D16 with 4 sets that the callback applies, so a choice that slipped through
    // despite the cancel would show.
    arrangement.m_strBarName = "D10";
    arrangement.m_nSets = 2;
    pier::calc::StirrupChoice choice = Choice();
    EXPECT_EQ(pier::ConfirmFootingStirrups(choice, selection, 0, [&] {
                  selection.SelectCell(4, 2);
                  selection.ApplyCurrent();  // went on to the decision, then cancelled
                  return false;
              }),
              0);
    EXPECT_EQ(arrangement.m_strBarName, "D10");
    EXPECT_EQ(arrangement.m_nSets, 2);
}

TEST_F(FootingStirrupStep, WithoutCandidatesNothingIsAskedAndTheRunIsCancelled) {
    // No bar belongs to this grade, so there is nothing to select from and the callback must not
    // run.
    member.m_material.m_strSteelGrade = "NOSUCH";
    pier::calc::StirrupChoice choice = Choice();
    bool ran = false;
    // The assignment returns true, so a callback that did run would both set ran and answer OK.
    EXPECT_EQ(pier::ConfirmFootingStirrups(choice, selection, 0, [&] { return ran = true; }), 0);
    EXPECT_FALSE(ran);
    // A choice without a design ends the same way, before the dialog is asked.
    choice.design = nullptr;
    EXPECT_EQ(pier::ConfirmFootingStirrups(choice, selection, 0, [&] { return ran = true; }), 0);
    EXPECT_FALSE(ran);
}

// ---- the requirement dialog before it (427) ----

TEST_F(FootingStirrupStep, TheRequirementShowsThePositionAndNoStirrupsLeaveThePositionWithoutArea) {
    // A value other than zero, so that the 0 at the end can only come from the answer to arrange
    // nothing.
    arrangement.m_dAw = 3.0;
    pier::calc::StirrupChoice choice = Choice();
    choice.distance = 0.75;
    // The dialog shows the area within 10 cm: 0.5 × 10 = 5.000.
    choice.requiredArea = 0.5;  // cm²/cm: 5.000 cm² within 10 cm at 90°
    ShearStirrupPresenter requirement;
    int selections = 0;
    // The first callback is the requirement dialog, the second the selection. The second is due
    // only if the first chose to arrange bars; a plain true means none are wanted.
    EXPECT_EQ(pier::ConfirmFootingShearStirrups(
                  choice, requirement, selection, 0,
                  [&] {
                      EXPECT_EQ(requirement.Title(), "A-A断面:下側");
                      EXPECT_EQ(requirement.ReferenceWord(), "柱端から");
                      EXPECT_EQ(requirement.DistanceText(), "   0.750 m");
                      EXPECT_EQ(requirement.AwnText(), "5.000");
                      return true;  // "配筋しない"
                  },
                  [&] { return ++selections > 0; }),
              1);
    EXPECT_EQ(selections, 0);
    EXPECT_EQ(arrangement.m_dAw, 0.0);
}

TEST_F(FootingStirrupStep, ArrangingGoesThroughTheSelectionAndCancelEndsTheRun) {
    pier::calc::StirrupChoice choice = Choice();
    ShearStirrupPresenter requirement;
    // Here the requirement callback prepares the arrangement before it selects it, and if
    // preparing fails the && turns the answer into a cancel.
    EXPECT_EQ(pier::ConfirmFootingShearStirrups(
                  choice, requirement, selection, 0,
                  [&] { return requirement.PrepareArrangement() && requirement.SelectArrangement(); },
                  [&] {
                      EXPECT_TRUE(selection.SelectCell(4, 2));
                      return selection.ApplyCurrent();
                  }),
              1);
    EXPECT_TRUE(requirement.Arranged());
    EXPECT_EQ(arrangement.m_strBarName, "D16");
    EXPECT_EQ(arrangement.m_nSets, 4);
    // A marker for the second run: cancelling must not clear the area, as the answer to arrange
    // nothing does.
    arrangement.m_dAw = 7.0;
    // The presenter still comes from the arranged run, and the second callback would answer OK, so
    // the 0 is owed to the cancel in the first.
    EXPECT_EQ(pier::ConfirmFootingShearStirrups(choice, requirement, selection, 0, [] { return false; },
                                                [] { return true; }),
              0);
    EXPECT_EQ(arrangement.m_dAw, 7.0);
}

}  // namespace
