// The step earth-pressure dialogs as a user meets them: "土圧の設定" at level 2 with its detail
// answered by a stand-in, and the force tables of the column (808) and of the footing (644) edited,
// refused and looked at.

#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include "common/model/globals.h"
#include "form_window.h"
#include "gui/common/grid_actions.h"
#include "gui/common/opener_run.h"
#include "gui/common/user_actions.h"
#include "pier/ui/dialogs/earth/view/step_earth_dialogs.h"
#include "common/ui/forms/view/dialog_opener.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/wx_text.h"

namespace formtest {
namespace {

using namespace pier::ui;
using StepIds = StepEarthPressPresenter;

// Fixture for two ways of opening a dialog: built by hand with a scripted opener, or opened
// through real_ and driven by run.
class StepEarthDialogsGui : public FormWindow {
protected:
    void SetUp() override {
        // The base goes first, because the opener below is made on the base's frame_.
        FormWindow::SetUp();
        // Set before a dialog is made; the expected header "Pv(kN)" holds with this value.
        g_UnitSystem = 1;
        real_ = std::make_unique<forms::WxFormOpener>(frame_.get());
    }
    // Made on the raw pointer of frame_, so it can be used only while that frame stands.
    std::unique_ptr<forms::WxFormOpener> real_;
    guitest::OpenerRun run;
};

TEST_F(StepEarthDialogsGui, AtLevelTwoTheSettingsOfferOnlyAlwaysActiveAndTheDetailReplacesTheRecord) {
    StepEarthPressBlock block;
    // Levels count from 0, so 1 is level 2.
    block.level = 1;
    block.kind = 3;
    block.typeFlags = {1, 0};
    // Rule 2 shows as kActiveOnlyId checked although that button is disabled at this level; the
    // click on kActiveId below turns it into 1.
    block.record.m_nActivePassiveRule = 2;
    block.record.m_bWaterSeismic = 1;
    forms::ScriptedOpener standIn;
    EarthPressForceBlock seen;
    // Copies the block before editing it, so seen holds what the settings handed over: typeFlags
    // {1, 0} arrive as caseFlags {1, 0}. The 33.0 written afterwards has to come back into the
    // settings' own record.
    standIn.Answer<EarthPressForceBlock>("CEarthPressForceDlg", [&](EarthPressForceBlock& b) {
        seen = b;
        b.record.m_input[0].m_dPv[0] = 33.0;
        return forms::kIdOk;
    });
    CStepEarthPressDlg dialog(frame_.get(), block, &standIn);
    guitest::DialogRun dialogRun;
    // Each flag starts as the opposite of what is expected below, so a lambda that never ran would
    // fail the test.
    bool activeOnlyChecked = false, activeOnlyEnabled = true, alwaysEnabled = false, ordinaryEnabled = true;
    bool seismicEnabledAfter = true;
    const int result = dialogRun.Run(dialog, [&] {
        activeOnlyChecked = dynamic_cast<wxRadioButton*>(dialog.FindWindow(StepIds::kActiveOnlyId))->GetValue();
        activeOnlyEnabled = dialog.FindWindow(StepIds::kActiveOnlyId)->IsEnabled();
        alwaysEnabled = dialog.FindWindow(StepIds::kActiveId)->IsEnabled();
        ordinaryEnabled = dialog.FindWindow(StepIds::kWaterOrdinaryId)->IsEnabled();
        guitest::SaveShot(dialog, "step_earth_settings_level2");
        guitest::Click(*dialog.FindWindow(StepIds::kActiveId));
        // Chosen before the detail is opened: the detail then receives editable 1. It also
        // disables the seismic water box, yet the 1 stored for that box must survive OK.
        guitest::Click(*dialog.FindWindow(StepIds::kEnteredId));
        seismicEnabledAfter = dialog.FindWindow(StepIds::kWaterSeismicId)->IsEnabled();
        guitest::Click(*dialog.FindWindow(StepIds::kDetailId));
        guitest::Click(*dialog.FindWindow(wxID_OK));
    });
    ASSERT_EQ(result, wxID_OK);
    EXPECT_TRUE(activeOnlyChecked);
    EXPECT_FALSE(activeOnlyEnabled);
    EXPECT_TRUE(alwaysEnabled);
    EXPECT_FALSE(ordinaryEnabled);
    EXPECT_FALSE(seismicEnabledAfter);
    EXPECT_EQ(block.record.m_nActivePassiveRule, 1);
    EXPECT_EQ(block.record.m_nInputMethod, 1);
    EXPECT_EQ(block.record.m_bWaterSeismic, 1);
    EXPECT_EQ(seen.editable, 1);
    EXPECT_EQ(seen.caseFlags, (std::array<std::int32_t, 2>{1, 0}));
    EXPECT_EQ(block.record.m_input[0].m_dPv[0], 33.0);
}

TEST_F(StepEarthDialogsGui, TheColumnForceTableRefusesBeyondTenMillionAndUnusedColumns) {
    EarthPressForceBlock block;
    block.kind = 0;
    block.level = 1;
    // The flags go by buoyancy case, not by earthquake type: with the first case off, columns 1
    // and 3 are both unused and column 2 can be edited.
    block.caseFlags = {0, 1};
    block.editable = 1;
    block.record.m_dH = 3.0;
    bool unusedEdited = true, editorOpenAfterRefusal = false;
    wxString unused, pvHeader, pv;
    // An ASSERT inside the second lambda leaves that lambda, not the test; the values it gathers
    // are checked after the run.
    ASSERT_TRUE(run.Run([&] { forms::OpenDialog(*real_, kEarthPressForceHeightDialog, block); }, [&](wxDialog& dialog) {
        platform::FlexGrid& grid = dynamic_cast<CEarthPressForceDlg&>(dialog).Grid();
        unused = U(grid.TextMatrix(2, 3));
        pvHeader = U(grid.TextMatrix(2, 0));
        unusedEdited = guitest::EditCell(grid, 2, 1, "5");
        // One tenth above the limit. The refusal keeps the editor open, so the next text goes into
        // the same editor without another EditCell; 10000000 itself is accepted, the limit being
        // inclusive.
        ASSERT_TRUE(guitest::EditCell(grid, 2, 2, "10000000.1"));
        guitest::PressKey(WXK_RETURN);
        guitest::PumpEvents();
        editorOpenAfterRefusal = grid.IsEditing();
        grid.SetEditText("10000000");
        guitest::PressKey(WXK_RETURN);
        guitest::PumpEvents();
        pv = U(grid.TextMatrix(2, 2));
        // The click on the grid takes the focus out of the field, which brings the range message
        // for 1000.5; the second entry, 12.5, is the one that reaches m_dH.
        guitest::TypeAndClick(dialog, EarthPressForcePresenter::kHeightId, "1000.5", grid);
        guitest::TypeAndClick(dialog, EarthPressForcePresenter::kHeightId, "12.5", grid);
        guitest::SaveShot(dialog, "earth_force_808");
        guitest::Click(*dialog.FindWindow(wxID_OK));
    }));
    EXPECT_EQ(unused, "-");
    EXPECT_EQ(pvHeader, "Pv(kN)");
    EXPECT_FALSE(unusedEdited);
    EXPECT_TRUE(editorOpenAfterRefusal);
    EXPECT_EQ(pv, "10000000.0");
    // Exactly two messages in the order of typing; the edit turned away in the unused column adds
    // none.
    EXPECT_EQ(run.Messages(), (std::vector<std::string>{"-10000000.0 から 10000000.0 の範囲で入力してください",
                                                         "0.000 から 1000.000 の範囲で入力してください"}));
    // Column 2 is type I with buoyancy considered: the type I record's second case.
    EXPECT_EQ(block.record.m_input[0].m_dPv[1], 10000000.0);
    // Column 3, shown as "-", leaves its record value at zero.
    EXPECT_EQ(block.record.m_input[1].m_dPv[0], 0.0);
    EXPECT_EQ(block.record.m_dH, 12.5);
}

TEST_F(StepEarthDialogsGui, TheFootingForceTableLookedAtClosesWithClose) {
    EarthPressForceBlock block;
    block.kind = 3;
    // With editable 0 the table can be read but not changed: OK is disabled, cells refuse the
    // editor and the Cancel button is labelled as close.
    block.editable = 0;
    block.record.m_input[1].m_dPh[0] = 1.25;  // seismic, buoyancy ignored: column 3
    wxString cancel, ph;
    bool okEnabled = true, editing = true;
    ASSERT_TRUE(run.Run([&] { forms::OpenDialog(*real_, kEarthPressForceDialog, block); }, [&](wxDialog& dialog) {
        platform::FlexGrid& grid = dynamic_cast<CEarthPressForceDlg&>(dialog).Grid();
        cancel = dialog.FindWindow(wxID_CANCEL)->GetLabel();
        okEnabled = dialog.FindWindow(wxID_OK)->IsEnabled();
        // Row 3 is Ph, and column 3 is m_input[1] with case 0, so this cell shows the 1.25 set
        // above.
        ph = U(grid.TextMatrix(3, 3));
        editing = guitest::EditCell(grid, 3, 3, "2");
        guitest::SaveShot(dialog, "earth_force_644");
        guitest::Click(*dialog.FindWindow(wxID_CANCEL));
    }));
    EXPECT_EQ(cancel, U("閉じる"));
    EXPECT_FALSE(okEnabled);
    EXPECT_EQ(ph, "1.25");
    EXPECT_FALSE(editing);
    EXPECT_EQ(block.record.m_input[1].m_dPh[0], 1.25);
}

}  // namespace
}  // namespace formtest
