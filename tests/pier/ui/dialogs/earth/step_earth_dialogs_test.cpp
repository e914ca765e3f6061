// What the step earth-pressure dialogs decide, without their windows: the
// treatment and kind radios and the water boxes of "土圧の設定" by level and
// kind, where "詳細(&D)..." leads and what its OK and Cancel leave of the
// record, and the force grids of 808 and 644 with their formats, columns in
// use, bounds and the edits that cannot be checked.

#include "common/model/text/text_format.h"
#include "pier/calc/earth/step_earth_pressure.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/ui/dialogs/earth/earth_press_force_presenter.h"
#include "pier/ui/dialogs/earth/step_earth_press_presenter.h"
#include "platform/core/message_service.h"

#include <gtest/gtest.h>

namespace {

using fields::FocusPlace;
using pier::ui::EarthPressForceBlock;
using pier::ui::EarthPressForcePresenter;
using pier::ui::StepEarthPressBlock;
using StepDlg = pier::ui::StepEarthPressPresenter;
using ForceKind = EarthPressForcePresenter::Kind;

// Focus that has moved to a control, here the grid itself. With it ValidateEdit checks the bounds
// and reports a refusal; the places tried in AnUncheckedForceEditKeepsOnlyAValueWithinTheBounds
// lead to no message.
const FocusPlace kInGrid{FocusPlace::Control, EarthPressForcePresenter::kGridId};

// Records the messages the presenters show, so that a test can count them and read their text. The
// order of the members matters: scope refers to messages, so messages has to be built first and
// destroyed last.
class StepEarthDialogs : public ::testing::Test {
protected:
    StepEarthDialogs() : scope(messages) {}
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope;
};

TEST_F(StepEarthDialogs, AtLevelTwoOnlyAlwaysActiveCanBeChosenYetAStoredRuleStillShows) {
    // 1 is left out because it belongs to kActiveId, the one treatment that stays enabled. 7 has
    // no radio of its own and shows as the larger-moment one, just like 3.
    for (const std::int32_t stored : {0, 2, 3, 7}) {
        StepEarthPressBlock block;
        // The level counts from 0, so 1 means level 2.
        block.level = 1;
        block.record.m_nActivePassiveRule = stored;
        StepDlg dialog(block);
        const int expected = stored == 0 ? StepDlg::kJudgeId : stored == 2 ? StepDlg::kActiveOnlyId : StepDlg::kLargerMomentId;
        EXPECT_EQ(dialog.TreatmentRadio(), expected) << stored;
        // The checked radio is itself disabled: the dialog shows the stored rule without offering
        // it as a choice.
        EXPECT_FALSE(dialog.IsEnabled(expected)) << stored;
        EXPECT_TRUE(dialog.IsEnabled(StepDlg::kActiveId));
        EXPECT_FALSE(dialog.IsEnabled(StepDlg::kWaterOrdinaryId));
        EXPECT_TRUE(dialog.IsEnabled(StepDlg::kWaterSeismicId));
        dialog.Click(StepDlg::kJudgeId, true);  // a disabled radio cannot change it
        EXPECT_EQ(dialog.Record().m_nActivePassiveRule, stored);
        dialog.Click(StepDlg::kActiveId, true);
        EXPECT_EQ(dialog.Record().m_nActivePassiveRule, 1);
    }
    // A block left at its defaults opens as level 1, where the four treatments and the ordinary
    // water box can be chosen.
    StepEarthPressBlock level1;
    StepDlg dialog(level1);
    for (int id : {StepDlg::kJudgeId, StepDlg::kActiveId, StepDlg::kActiveOnlyId, StepDlg::kLargerMomentId, StepDlg::kWaterOrdinaryId})
        EXPECT_TRUE(dialog.IsEnabled(id)) << id;
    dialog.Click(StepDlg::kLargerMomentId, true);
    EXPECT_EQ(dialog.Record().m_nActivePassiveRule, 3);
    // In a radio group the button that loses its check can report a click too. If that were
    // stored, the 3 just chosen would turn into the 0 of kJudgeId.
    dialog.Click(StepDlg::kJudgeId, false);  // a radio losing its check stores nothing
    EXPECT_EQ(dialog.Record().m_nActivePassiveRule, 3);
}

TEST_F(StepEarthDialogs, EnteringForcesDisablesBothWaterBoxesAndKeepsTheirFlags) {
    StepEarthPressBlock block;
    block.record.m_bWaterOrdinary = 1;
    block.record.m_bWaterSeismic = 0;
    StepDlg dialog(block);
    // The flags start as 1 and 0, and this click makes both 1. The last two checks thus cover a
    // flag that came with the record and one changed in the dialog.
    dialog.Click(StepDlg::kWaterSeismicId, true);
    EXPECT_EQ(dialog.Record().m_bWaterSeismic, 1);
    // The choice goes into the record at once as m_nInputMethod 1, and the enabled state of the
    // boxes follows it without reopening the dialog.
    dialog.Click(StepDlg::kEnteredId, true);
    EXPECT_EQ(dialog.KindRadio(), StepDlg::kEnteredId);
    EXPECT_EQ(dialog.Record().m_nInputMethod, 1);
    EXPECT_FALSE(dialog.IsEnabled(StepDlg::kWaterOrdinaryId));
    EXPECT_FALSE(dialog.IsEnabled(StepDlg::kWaterSeismicId));
    // Going back only enables the boxes again. Had the switch to entered forces cleared the flags,
    // both boxes would now read unchecked.
    dialog.Click(StepDlg::kComputedId, true);
    EXPECT_TRUE(dialog.IsEnabled(StepDlg::kWaterOrdinaryId));
    EXPECT_TRUE(dialog.IsWaterChecked(StepDlg::kWaterOrdinaryId));
    EXPECT_TRUE(dialog.IsWaterChecked(StepDlg::kWaterSeismicId));
}

TEST_F(StepEarthDialogs, DetailLeadsByKindMemberAndLevelAndOnlyItsOkReplacesTheRecord) {
    struct Case {
        std::int32_t entered, kind, level;
        const char* opens;
        int templateId;
        std::array<std::int32_t, 2> modes;  // sheets only
    };
    // With entered forces the kind alone picks the window, 808 for kind 0 and 644 for kind 3,
    // whatever the level. The computed cases share template 142, and kind and level together pick
    // the class. Only kind 0 at level 0 expects modes other than zero: {0, 1}, the same pair as
    // waterFlags below.
    const Case cases[] = {
        {1, 0, 0, "CEarthPressForceHeightDlg", 808, {}},
        {1, 0, 1, "CEarthPressForceHeightDlg", 808, {}},
        {1, 3, 0, "CEarthPressForceDlg", 644, {}},
        {1, 3, 1, "CEarthPressForceDlg", 644, {}},
        {0, 3, 1, "CPSheetSafetyLV2EpInfoCalcKA", 142, {0, 0}},
        {0, 3, 0, "CPSheetTarvoEpInfoCalcKA", 142, {0, 0}},
        {0, 0, 1, "CPSheetColumnLV2EpInfoCalcKA", 142, {0, 0}},
        {0, 0, 0, "CPSheetColumnEpInfoCalcKA", 142, {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opens);
        StepEarthPressBlock block;
        block.record.m_nInputMethod = c.entered;
        block.record.m_dPhi = 30.0;
        block.kind = c.kind;
        block.level = c.level;
        block.surchargeSlope = 12.5;
        block.referenceHeight = 4.0;
        // The two pairs mirror each other so that a mix-up shows: the force dialog must receive
        // the water flags for kind 0 and the type flags for kind 3.
        block.waterFlags = {0, 1};
        block.typeFlags = {1, 0};
        StepDlg dialog(block);
        EXPECT_EQ(dialog.DetailKey().className, std::string(c.opens));
        EXPECT_EQ(dialog.DetailKey().id, c.templateId);

        // The stand-in changes φ and answers Cancel, then OK.
        forms::ScriptedOpener opener;
        // The answers are queued here and used up in the same order by the two RunDetail calls
        // below. The lambdas copy answer, because the loop variable is gone by the time they run,
        // while c outlives them.
        for (const int answer : {forms::kIdCancel, forms::kIdOk}) {
            if (c.entered != 0) {
                // The block type has to fit the window that opens: EarthPressForceBlock for
                // entered forces, EpCoefficientSheetBlock for the computed ones.
                opener.Answer<EarthPressForceBlock>(c.opens, [&c, answer](EarthPressForceBlock& b) {
                    EXPECT_EQ(b.editable, 1);
                    EXPECT_EQ(b.level, c.level);
                    EXPECT_EQ(b.caseFlags,
                              (c.kind == 0 ? std::array<std::int32_t, 2>{0, 1} : std::array<std::int32_t, 2>{1, 0}));
                    b.record.m_dPhi = 40.0;
                    return answer;
                });
            } else {
                opener.Answer<pier::ui::EpCoefficientSheetBlock>(c.opens,
                                                                 [&c, answer](pier::ui::EpCoefficientSheetBlock& b) {
                                                                     EXPECT_EQ(b.editable, 1);
                                                                     EXPECT_EQ(b.surchargeHeight, 12.5);
                                                                     EXPECT_EQ(b.referenceHeight, 4.0);
                                                                     EXPECT_EQ(b.kind, c.kind);
                                                                     EXPECT_EQ(b.modes, c.modes);
                                                                     b.record.m_dPhi = 40.0;
                                                                     return answer;
                                                                 });
            }
        }
        // The first run meets Cancel. The detail dialog has already set φ to 40 in its own block,
        // yet the record keeps 30, so the detail must work on a copy that is taken back after OK
        // alone.
        EXPECT_FALSE(dialog.RunDetail(opener));
        EXPECT_EQ(dialog.Record().m_dPhi, 30.0);
        EXPECT_TRUE(dialog.RunDetail(opener));
        EXPECT_EQ(dialog.Record().m_dPhi, 40.0);
    }
}

// Fills the eight forces with different values, so that a cell read from the wrong place shows.
// The caller has to keep the returned block alive as long as the presenter, which works on that
// block and not on a copy.
EarthPressForceBlock ForceBlock(std::int32_t level, std::array<std::int32_t, 2> flags, std::int32_t editable = 1) {
    EarthPressForceBlock block;
    block.level = level;
    block.caseFlags = flags;
    block.editable = editable;
    // Column c (1 to 4) holds 100·c + 0.25, 10·c and 1.5 in the entered active pressures of its
    // situation, in the case of its buoyancy.
    for (int i = 0; i < 4; ++i) {
        // i / 2 is the situation and i % 2 the buoyancy case. Column 3 has i = 2, so it lands in
        // m_input[1] at index 0 with Pv 300.25 and Ph 30.
        CEpInputInfo& input = block.record.m_input[static_cast<std::size_t>(i / 2)];
        const auto buoyancy = static_cast<std::size_t>(i % 2);
        input.m_dPv[buoyancy] = 100.0 * (i + 1) + 0.25;
        input.m_dPh[buoyancy] = 10.0 * (i + 1);
        input.m_dY[buoyancy] = 1.5;
    }
    return block;
}

TEST_F(StepEarthDialogs, TheColumnForceGridWithTheBuoyancyOptionUsesColumnsTwoAndFourOnly) {
    // In this grid caseFlags is indexed by buoyancy. {0, 1} switches off the case without buoyancy
    // in both situations, which are columns 1 and 3.
    EarthPressForceBlock block = ForceBlock(1, {0, 1});
    EarthPressForcePresenter grid(ForceKind::ColumnHeight808, block, 1);
    const editgrid::Layout layout = grid.BuildLayout();
    // Two heading rows, situation and buoyancy, stand above Pv, Ph and y, so the data rows are 2
    // to 4. Column 0 holds the row titles.
    EXPECT_EQ(layout.rows, 5);
    EXPECT_EQ(layout.fixedRows, 2);
    EXPECT_EQ(layout.colWidths, (std::vector<int>{830, 1000, 1000, 1000, 1000}));
    EXPECT_EQ(layout.Text(0, 1), "ﾀｲﾌﾟⅠ地震動");
    EXPECT_EQ(layout.Text(0, 3), "ﾀｲﾌﾟⅡ地震動");
    EXPECT_EQ(layout.Text(1, 3), "浮力無視");
    EXPECT_EQ(layout.Text(1, 4), "浮力考慮");
    EXPECT_EQ(layout.Text(2, 0), "Pv(kN)");
    EXPECT_EQ(layout.Text(4, 0), "y(m)");
    for (int row = 2; row <= 4; ++row) {
        EXPECT_EQ(layout.Text(row, 1), "-");
        EXPECT_EQ(layout.Text(row, 3), "-");
        EXPECT_FALSE(grid.CanEdit(row, 1));
        EXPECT_FALSE(grid.CanEdit(row, 3));
        EXPECT_TRUE(grid.CanEdit(row, 2));
    }
    // Column 2: Pv 200.25 in "%10.1f" (printf rounds the tie to even:
    // 200.2), y "%10.3f".
    EXPECT_EQ(layout.Text(2, 2), FormatNumberTrimmed("%10.1f", 200.25));
    EXPECT_EQ(layout.Text(3, 4), "40.0");
    EXPECT_EQ(layout.Text(4, 4), "1.500");
    EXPECT_FALSE(grid.CanEdit(1, 2)) << "headings";
    // The cursor starts in the first data cell even though column 1 is not in use here.
    EXPECT_EQ(layout.currentRow, 2);
    EXPECT_EQ(layout.currentCol, 1);
}

TEST_F(StepEarthDialogs, TheFootingForceGridShowsThreeDecimalsInGravitationalUnitsAndUsesItsPairs) {
    // In this grid caseFlags is indexed by situation instead: {1, 0} opens columns 1 and 2 and
    // dashes 3 and 4, where the 808 grid would open 1 and 3.
    EarthPressForceBlock block = ForceBlock(0, {1, 0});
    EarthPressForcePresenter grid(ForceKind::StepForce644, block, 0);
    const editgrid::Layout layout = grid.BuildLayout();
    EXPECT_EQ(layout.Text(0, 1), "常時");
    EXPECT_EQ(layout.Text(0, 4), "地震時");
    EXPECT_EQ(layout.Text(2, 0), "pv(tf/m)");
    EXPECT_EQ(layout.Text(2, 1), "100.250");
    EXPECT_EQ(layout.Text(3, 2), "20.000");
    EXPECT_EQ(layout.Text(2, 3), "-");
    EXPECT_TRUE(grid.CanEdit(2, 2));
    EXPECT_FALSE(grid.CanEdit(2, 3));

    // The last argument is the unit system: 0 gives tf and three decimals, 1 gives kN and two. The
    // stored 100.25 is shown as it is in both, so only the label and the format change.
    EarthPressForcePresenter si(ForceKind::StepForce644, block, 1);
    EXPECT_EQ(si.BuildLayout().Text(2, 1), "100.25");
    EXPECT_EQ(si.BuildLayout().Text(2, 0), "pv(kN/m)");
    // One step of the last decimal above the bound. A refusal sets cancel and also puts the stored
    // value back into the edit's text.
    editgrid::Edit beyond{2, 1, "1000000.01"};
    si.ValidateEdit(beyond, kInGrid);
    EXPECT_TRUE(beyond.cancel);
    EXPECT_EQ(beyond.text, "100.25");
    EXPECT_EQ(messages.Shown().back().text, "-1000000.00 から 1000000.00 の範囲で入力してください");
}

TEST_F(StepEarthDialogs, AForceEnteredForTypeOneWithBuoyancyIsWhatTheCalculationReadsForThatCase) {
    // The column's level-2 grid with the buoyancy option: only the "浮力考慮" columns are in use.
    EarthPressForceBlock block = ForceBlock(1, {0, 1});
    EarthPressForcePresenter grid(ForceKind::ColumnHeight808, block, 1);
    for (const editgrid::Edit& typed :
         {editgrid::Edit{2, 2, "12.5"}, editgrid::Edit{3, 2, "3.5"}, editgrid::Edit{4, 2, "2.25"}}) {
        // ValidateEdit writes cancel and text into the edit it is given, so the constant list
        // entry needs a copy.
        editgrid::Edit edit = typed;
        grid.ValidateEdit(edit, kInGrid);
        EXPECT_FALSE(edit.cancel);
    }
    // OK hands the record to the column's level-2 data; the calculation reads the entered forces of
    // type I with buoyancy from there, and the other cases keep theirs.
    pier::CTarvoPCalc model;
    model.GetColumnInfo().m_earthPressLevel2.CopyFrom(grid.Record());
    namespace calc = pier::calc;
    struct Case {
        int type;
        int buoyancy;
        double pv, ph;
    };
    // Type and buoyancy count from 0 and belong to grid column 2·type + buoyancy + 1. {0, 1} is
    // the edited column 2, and {1, 0} is column 3 with its untouched 300.25 and 30. The values are
    // exact in binary, hence EXPECT_EQ on doubles.
    for (const Case c : {Case{0, 1, 12.5, 3.5}, Case{0, 0, 100.25, 10.0}, Case{1, 0, 300.25, 30.0},
                         Case{1, 1, 400.25, 40.0}}) {
        const calc::StepPressureDirectValues values =
            calc::ComputeStepEarthPressureDirect(model, 0, c.type, c.buoyancy, calc::StepPressureMember::Column, 0);
        EXPECT_EQ(values.pv, c.pv) << "type " << c.type << ", buoyancy " << c.buoyancy;
        EXPECT_EQ(values.ph, c.ph) << "type " << c.type << ", buoyancy " << c.buoyancy;
    }
    CEpInputInfo typeOne;
    // The loop above compares only pv and ph, so y is read from the input record. The assertion
    // ends the test if that record could not be fetched.
    ASSERT_TRUE(calc::GetStepEarthPressInput(model, 0, 0, calc::StepPressureMember::Column, 0, typeOne));
    EXPECT_EQ(typeOne.m_dY[1], 2.25);
}

TEST_F(StepEarthDialogs, ForcesAreCheckedAgainstClosedBoundsUnlessTheSameValueIsTyped) {
    EarthPressForceBlock block = ForceBlock(0, {1, 1});
    EarthPressForcePresenter grid(ForceKind::ColumnHeight808, block, 1);
    struct Case {
        int row;
        const char* typed;
        bool passes;
    };
    // The edits run on one grid, and an accepted one is stored. The refused 10000000.1 therefore
    // has to leave the 10000000 before it in place, and the closing 0 replaces the 1000 as y.
    for (const Case c : {Case{2, "10000000", true}, Case{2, "10000000.1", false}, Case{3, "-10000000", true},
                         Case{4, "1000", true}, Case{4, "-0.001", false}, Case{4, "0", true}}) {
        editgrid::Edit edit{c.row, 1, c.typed};
        grid.ValidateEdit(edit, kInGrid);
        EXPECT_EQ(edit.cancel, !c.passes) << c.typed;
    }
    ASSERT_EQ(messages.Shown().size(), 2u);
    EXPECT_EQ(messages.Shown()[0].text, "-10000000.0 から 10000000.0 の範囲で入力してください");
    EXPECT_EQ(messages.Shown()[1].text, "0.000 から 1000.000 の範囲で入力してください");
    EXPECT_EQ(grid.Record().m_input[0].m_dPv[0], 10000000.0);
    EXPECT_EQ(grid.Record().m_input[0].m_dY[0], 0.0);
    // The same value as stored: no check even where the bounds would refuse it.
    block.record.m_input[0].m_dPv[1] = 20000000.0;
    editgrid::Edit same{2, 2, "20000000"};
    grid.ValidateEdit(same, kInGrid);
    EXPECT_FALSE(same.cancel);
    // Even without a check the text is rewritten in the row's format, here with one decimal.
    EXPECT_EQ(same.text, "20000000.0");
    EXPECT_EQ(messages.Shown().size(), 2u);
}

TEST_F(StepEarthDialogs, AnUncheckedForceEditKeepsOnlyAValueWithinTheBounds) {
    // With the focus in one of these places an edit ends without a message; holding the user on a
    // bad number would, for example, stand in the way of Cancel.
    for (const FocusPlace focus : {FocusPlace{FocusPlace::CancelButton, 2}, FocusPlace{FocusPlace::Self, -1},
                                   FocusPlace{FocusPlace::Nowhere, -1}}) {
        // Each place gets a fresh block, since the -7 stored at the end would otherwise be the
        // starting value of the next round.
        EarthPressForceBlock block = ForceBlock(0, {1, 1});
        EarthPressForcePresenter grid(ForceKind::StepForce644, block, 1);
        // 5000000 is above the 1000000 of this grid, so it is dropped silently: cancel stays false
        // and the text returns to the stored 20.00.
        editgrid::Edit beyond{3, 2, "5000000"};
        grid.ValidateEdit(beyond, focus);
        EXPECT_FALSE(beyond.cancel);
        EXPECT_EQ(beyond.text, "20.00");
        EXPECT_EQ(grid.Record().m_input[0].m_dPh[1], 20.0);
        editgrid::Edit within{3, 2, "-7"};
        grid.ValidateEdit(within, focus);
        EXPECT_EQ(grid.Record().m_input[0].m_dPh[1], -7.0);
    }
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(StepEarthDialogs, AReadOnlyForceGridClosesWithCloseAndEditsNothing) {
    EarthPressForceBlock block = ForceBlock(0, {1, 1}, /*editable=*/0);
    EarthPressForcePresenter grid(ForceKind::ColumnHeight808, block, 1);
    EXPECT_EQ(grid.CancelCaption(), "閉じる");
    for (int row = 2; row <= 4; ++row)
        for (int col = 1; col <= 4; ++col) EXPECT_FALSE(grid.CanEdit(row, col));
    // H is not checked on OK in read-only use, even outside its bounds.
    block.record.m_dH = -5.0;
    grid.Fields().Open();
    grid.UpdateInputState();
    EXPECT_TRUE(grid.Fields().OnOk());
    EXPECT_EQ(block.record.m_dH, -5.0);
}

}  // namespace
