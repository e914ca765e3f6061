// The abutment's "土圧の設定" on the screen: behind the step on the abutment's own side (no handling,
// no entered coefficients), and behind the abutment at level 1 with the entered coefficients and
// their detail answered by a stand-in, whose OK replaces the record; the entered forces "土圧力の設定"
// opened from the settings through the form's opener, typed in and read where the earth-pressure
// terms read them, and its load width and picture by side.

#include "abutment/calc/earth/earth_press_selection.h"
#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/ui/dialogs/earth/earth_openers.h"
#include "abutment/ui/dialogs/earth/view/abut_earth_dialogs.h"
#include "common/model/globals.h"
#include "common/ui/forms/view/dialog_opener.h"
#include "gui/common/grid_actions.h"
#include "gui/common/opener_run.h"
#include "gui/common/user_actions.h"
#include "platform/ui/flex_grid.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

namespace {

using namespace abutment::ui;
using Ids = AbutStepEarthPressPresenter;

// Checks the earth-pressure dialogs at two levels. Some tests build a dialog directly on a block,
// run it with the fixture's DialogRun and read the controls or the block; others go through an
// opener with OpenerRun, and one of those follows the entered values into the model and the
// calculation's input. In both, the lambda acts while the dialog is open and copies what it sees
// into locals for the expectations after the run. The locals mostly start at the opposite of the
// expected value, so a lambda that never ran would not pass.
class AbutmentEarthDialogsGui : public ::testing::Test {
protected:
    // The abutment program's pictures.
    AbutmentEarthDialogsGui() { g_AbutmentProgram = 1; }
    test_support::GlobalsScope globals;
    guitest::DialogRun run;
};

TEST_F(AbutmentEarthDialogsGui, SettingsBehindTheStepOnTheOwnSideOfferNoHandlingNorEnteredCoefficients) {
    AbutStepEarthPressBlock block;
    block.abutmentBack = 0;
    block.handlingSelectable = 0;
    // Rule 3 is shown by the kLargerMomentId radio, which must be checked on opening, with no
    // click made.
    block.record.m_nActivePassiveRule = 3;
    // The dialog works on the caller's block, which is declared before it and so outlives it.
    CAbutStepEarthPressDlg dialog(nullptr, block);
    bool groupEnabled = true, judgeEnabled = true, coefficientsEnabled = true, largerChecked = false;
    const int result = run.Run(dialog, [&] {
        groupEnabled = dialog.FindWindow(Ids::kHandlingGroupId)->IsEnabled();
        judgeEnabled = dialog.FindWindow(Ids::kActiveId)->IsEnabled();
        coefficientsEnabled = dialog.FindWindow(Ids::kCoefficientsId)->IsEnabled();
        largerChecked = static_cast<wxRadioButton*>(dialog.FindWindow(Ids::kLargerMomentId))->GetValue();
        guitest::SaveShot(dialog, "abutment_step_earth_settings_own_side");
        guitest::Click(*dialog.FindWindow(wxID_CANCEL));
    });
    EXPECT_EQ(result, wxID_CANCEL);
    EXPECT_FALSE(groupEnabled);
    EXPECT_FALSE(judgeEnabled);
    EXPECT_FALSE(coefficientsEnabled);
    EXPECT_TRUE(largerChecked);
}

// Walks from entered forces (input method 1) to entered coefficients (method 2) and through their
// detail, then looks for the detail's values in the record.
TEST_F(AbutmentEarthDialogsGui, EnteredCoefficientsKeepTheWaterBoxesAndTheirDetailReplacesTheRecord) {
    AbutStepEarthPressBlock block;
    block.abutmentBack = 1;
    block.record.m_nInputMethod = 1;
    forms::ScriptedOpener standIn;
    // Answers in place of the real coefficients window: the lambda gets the block, changes it as a
    // user would and returns OK. The class name must be the one under which the settings dialog
    // opens its detail.
    standIn.Answer<AbutEpCoefBlock>("CAbutEpCoefDlg", [](AbutEpCoefBlock& coef) {
        // Index 0 is 常時 and index 1 is 地震時, as on the tabs of the coefficients dialog.
        coef.kh = {0.4, 0.8};
        coef.loadWidth = 1;
        return forms::kIdOk;
    });
    CAbutStepEarthPressDlg dialog(nullptr, block, &standIn);
    bool waterWithForces = true, waterWithCoefficients = false;
    const int result = run.Run(dialog, [&] {
        // Read before any click, while the record's method 1 is still chosen; the water boxes are
        // then disabled.
        waterWithForces = dialog.FindWindow(Ids::kWaterSeismicId)->IsEnabled();
        guitest::Click(*dialog.FindWindow(Ids::kCoefficientsId));
        waterWithCoefficients = dialog.FindWindow(Ids::kWaterOrdinaryId)->IsEnabled();
        guitest::SaveShot(dialog, "abutment_step_earth_settings");
        // The detail button follows the chosen input method: with method 1 it leads to the entered
        // forces, as a later test shows, so the coefficients must be clicked first to get here.
        guitest::Click(*dialog.FindWindow(Ids::kDetailId));
        guitest::Click(*dialog.FindWindow(wxID_OK));
    });
    ASSERT_EQ(result, wxID_OK);
    EXPECT_FALSE(waterWithForces);
    EXPECT_TRUE(waterWithCoefficients);
    EXPECT_EQ(block.record.m_nInputMethod, 2);
    EXPECT_EQ(block.record.m_dKH, (std::array<double, 2>{0.4, 0.8}));
    EXPECT_EQ(block.record.m_nLoadWidthRule, 1);
}

TEST_F(AbutmentEarthDialogsGui, Level2DataTakesTheCaseNumberAndLeavesKhcGClosedWithoutTheSeparateData) {
    using D = FootingLevel2DataPresenter;
    FootingLevel2DataBlock block;
    block.caseNames = {"死荷重", "活荷重", "地震時"};
    block.khcGOpen = 0;
    CFootingLevel2DataDlg dialog(nullptr, block);
    bool khcGEnabled = true;
    std::string nameBefore, nameAfter;
    // The controls exist once the dialog is constructed, so their pointers can be fetched before
    // it is run.
    auto* number = static_cast<wxTextCtrl*>(dialog.FindWindow(D::kCaseNumberId));
    auto* name = static_cast<wxTextCtrl*>(dialog.FindWindow(D::kCaseNameId));
    const int result = run.Run(dialog, [&] {
        khcGEnabled = dialog.FindWindow(D::kKhcGType1Id)->IsEnabled();
        nameBefore = name->GetValue().utf8_string();
        guitest::SaveShot(dialog, "abutment_footing_level2_data");
        // The field gets the focus before its text is set, so that the click on OK then leaves it.
        number->SetFocus();
        number->SetValue("3");
        guitest::Click(*dialog.FindWindow(wxID_OK));
        // The name is read after the OK click, when the number has been taken; the dialog is a
        // local object, so its controls still exist.
        nameAfter = name->GetValue().utf8_string();
    });
    ASSERT_EQ(result, wxID_OK);
    EXPECT_FALSE(khcGEnabled);
    EXPECT_EQ(nameBefore, std::string(32, '*'));
    EXPECT_EQ(nameAfter, "地震時");
    // The typed number counts from 1 and the stored index from 0: 3 becomes 2, which is 地震時 in
    // caseNames.
    EXPECT_EQ(block.data.m_nCaseIndex, 2);
}

// ---- "土圧力の設定" ----

// Types a value into a body cell of the force grid and commits it with Return.
void TypeForce(platform::FlexGrid& grid, int row, int col, const std::string& text) {
    // A fatal assertion may be used because the function returns void; it leaves this function and
    // not the test that called it.
    ASSERT_TRUE(guitest::EditCell(grid, row, col, text));
    guitest::PressKey(WXK_RETURN);
    guitest::PumpEvents();
}

// Follows typed forces all the way: from the grid, through two dialogs closed with OK, to the
// input that the earth-pressure calculation reads.
TEST_F(AbutmentEarthDialogsGui, EnteredForcesTypedPerColumnReachTheFootingsEarthPressureTerms) {
    g_UnitSystem = 1;
    abutment::CTamsoloDoc document;
    abutment::CTarvoACalc& model = document.GetModel();
    namespace calc = abutment::calc;
    // A reference into the model and not a copy, so the same variable shows the stored load width
    // rule after the dialogs have closed.
    CEarthPressInfo& stored = calc::GetEarthPressInfo(model, calc::EarthPressMember::Footing, 1, 1);
    // Method 1 makes the detail button open the forces dialog.
    stored.m_nInputMethod = 1;
    // Starts at 0 so that the 1 expected at the end shows that the radio click reached the model.
    stored.m_nLoadWidthRule = 0;
    forms::WxFormOpener opener(nullptr);
    guitest::OpenerRun settings;
    bool radiosEnabled = false, groupEnabled = false, edited = false;
    ASSERT_TRUE(settings.Run([&] { edited = EditStepEarthPress(opener, document, kEpMemberFooting, true, false); },
                             [&](wxDialog& dialog) {
                                 // A second run nested in the first: the click on the detail
                                 // button opens the forces dialog, and the inner lambda closes it
                                 // before the settings are accepted below. Each run collects its
                                 // own messages.
                                 guitest::OpenerRun forces;
                                 forces.Run([&] { guitest::Click(*dialog.FindWindow(Ids::kDetailId)); },
                                            [&](wxDialog& force) {
                                                using F = AbutEarthPressForcePresenter;
                                                auto& grid = dynamic_cast<CAbutEarthPressForceDlg&>(force).Grid();
                                                groupEnabled = force.FindWindow(F::kLoadWidthGroupId)->IsEnabled();
                                                radiosEnabled = force.FindWindow(F::kFootingWidthId)->IsEnabled();
                                                // Row 3 is ph; columns 1..4 are (常時, 浮力無視), (常時,
                                                // 浮力考慮), (地震時, 浮力無視), (地震時, 浮力考慮).
                                                const char* typed[] = {"11", "12", "21", "22"};
                                                // Columns count from 1 and the array from 0, so
                                                // column 1 gets "11" and column 4 gets "22". The
                                                // four values differ, so a swapped column would be
                                                // noticed.
                                                for (int col = 1; col <= 4; ++col) TypeForce(grid, 3, col, typed[col - 1]);
                                                guitest::Click(*force.FindWindow(F::kFootingWidthId));
                                                guitest::SaveShot(force, "abutment_earth_force_644");
                                                guitest::Click(*force.FindWindow(wxID_OK));
                                            });
                                 guitest::Click(*dialog.FindWindow(wxID_OK));
                             }));
    EXPECT_TRUE(edited);
    EXPECT_TRUE(groupEnabled);
    EXPECT_TRUE(radiosEnabled);
    EXPECT_EQ(settings.Messages().size(), 0u);
    struct Read {
        int seismic, buoyancy;
        double ph;
    };
    // The column typed in is 2 * seismic + buoyancy + 1: seismic 1 with buoyancy 0 is column 3,
    // where 21 was entered.
    for (const Read& r : {Read{0, 0, 11.0}, Read{0, 1, 12.0}, Read{1, 0, 21.0}, Read{1, 1, 22.0}}) {
        CEpInputInfo input;
        calc::GetEarthPressInput(model, r.seismic, 0, calc::EarthPressMember::Footing, 1, input, nullptr);
        EXPECT_EQ(input.m_dPh[r.buoyancy], r.ph) << r.seismic << r.buoyancy;
    }
    EXPECT_EQ(stored.m_nLoadWidthRule, 1);
    EXPECT_TRUE(document.IsModified());
}

// Tries the two sides in turn: behind the abutment and read-only, where the group is enabled but
// its radios and OK are not, and behind the step and editable, where the group is disabled and OK
// is enabled.
TEST_F(AbutmentEarthDialogsGui, EnteredForcesShowTheLoadWidthAndPictureOfTheirSide) {
    using F = AbutEarthPressForcePresenter;
    struct Case {
        int abutmentBack, editable;
        bool group, radios, okEnabled;
        const char* cancel;
    };
    const Case cases[] = {{1, 0, true, false, false, "閉じる"}, {0, 1, false, false, true, "キャンセル"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.abutmentBack);
        AbutEarthPressForceBlock block;
        block.abutmentBack = c.abutmentBack;
        block.editable = c.editable;
        block.loadWidth = 1;
        // Seismic 1 with buoyancy 0 belongs to column 2 * 1 + 0 + 1 = 3 of row 3, the cell that is
        // read at the end.
        block.record.m_input[1].m_dPh[0] = 1.25;
        CAbutEarthPressForceDlg dialog(nullptr, block, 1);
        // Each flag starts at the opposite of what the case expects, so the expectations fail
        // unless the lambda has set it.
        bool group = !c.group, radios = !c.radios, ok = !c.okEnabled, footingChecked = false, pictureShown = false;
        wxString cancel;
        run.Run(dialog, [&] {
            group = dialog.FindWindow(F::kLoadWidthGroupId)->IsEnabled();
            // Joined with "or", so the expected false means that both radios are disabled.
            radios = dialog.FindWindow(F::kWallWidthId)->IsEnabled() || dialog.FindWindow(F::kFootingWidthId)->IsEnabled();
            footingChecked = static_cast<wxRadioButton*>(dialog.FindWindow(F::kFootingWidthId))->GetValue();
            ok = dialog.FindWindow(wxID_OK)->IsEnabled();
            cancel = dialog.FindWindow(wxID_CANCEL)->GetLabel();
            pictureShown = dialog.FindWindow(F::kPictureFrameId)->GetSize().GetWidth() >= F::kPictureWidth;
            guitest::SaveShot(dialog, c.abutmentBack != 0 ? "abutment_earth_force_644_back_read_only"
                                                          : "abutment_earth_force_644_step");
            guitest::Click(*dialog.FindWindow(wxID_CANCEL));
        });
        EXPECT_EQ(group, c.group);
        EXPECT_EQ(radios, c.radios);
        EXPECT_TRUE(footingChecked);
        EXPECT_EQ(ok, c.okEnabled);
        EXPECT_EQ(cancel, wxString::FromUTF8(c.cancel));
        EXPECT_TRUE(pictureShown);
        // The dialog has closed but the object still exists, so its grid can be read here.
        EXPECT_EQ(dialog.Grid().TextMatrix(3, 3), "1.25");
    }
}

// ---- "土圧係数の設定" ----

TEST_F(AbutmentEarthDialogsGui, EnteredCoefficientsRefuseMoreThanAThousandOnTheirTabAndKeepTheBounds) {
    using C = AbutEpCoefPresenter;
    AbutEpCoefBlock block;
    block.kh = {0.5, 0.25};
    block.kv = {0.1, 0.2};
    block.loadWidth = 0;
    forms::WxFormOpener opener(nullptr);
    bool openAfterRefusal = false;
    int tabAfterRefusal = -1;
    std::string refusedShown;
    guitest::OpenerRun coefficients;
    ASSERT_TRUE(coefficients.Run([&] { forms::OpenDialog(opener, kAbutEpCoefDialog, block); }, [&](wxDialog& shown) {
        // The opener hands over a plain wxDialog; the cast gives access to Page() and throws
        // std::bad_cast if another class was shown.
        auto& dialog = dynamic_cast<CAbutEpCoefDlg&>(shown);
        auto& tabs = *static_cast<wxNotebook*>(dialog.FindWindow(C::kPlaceholderId));
        // The same ids are used on both tabs, so the field is looked up within the page of its
        // tab. The return type is spelled out because the lambda would otherwise try to return the
        // control by value.
        auto edit = [&](int tab, int id) -> wxTextCtrl& {
            return *static_cast<wxTextCtrl*>(dialog.Page(tab).FindWindow(id));
        };
        // 常時: KV 0 kept.
        ASSERT_TRUE(guitest::FocusOn(edit(0, C::kKvId)));
        // Zero is allowed here, unlike in a range marked 含まず: the message below names 0.000 as the
        // lower end without excluding it.
        guitest::TypeInto(edit(0, C::kKvId), "0");
        // SetSelection sends the notebook's page change events, so this counts as leaving the
        // first tab.
        tabs.SetSelection(1);
        guitest::PumpEvents();
        // 地震時: KH 1000.0005 refused as it is left; its tab stays in front and shows the accepted value.
        ASSERT_TRUE(guitest::FocusOn(edit(1, C::kKhId)));
        // It exceeds the limit by 0.0005, less than the last of the three decimals shown, so the
        // check has to see the value as typed.
        guitest::TypeInto(edit(1, C::kKhId), "1000.0005");
        guitest::Click(edit(1, C::kKvId));
        guitest::PumpUntil([&] { return !coefficients.Messages().empty(); });
        guitest::PumpEvents();
        // The dialog must still be in its modal loop: the refusal of a field may not close it.
        openAfterRefusal = dialog.IsModal();
        tabAfterRefusal = tabs.GetSelection();
        refusedShown = edit(1, C::kKhId).GetValue().utf8_string();
        guitest::SaveShot(dialog, "abutment_ep_coef_498");
        ASSERT_TRUE(guitest::FocusOn(edit(1, C::kKhId)));
        // Exactly the upper limit, which must be accepted without a second message.
        guitest::TypeInto(edit(1, C::kKhId), "1000");
        guitest::Click(*dialog.FindWindow(C::kFootingWidthId));
        guitest::Click(*dialog.FindWindow(wxID_OK));
    }));
    EXPECT_TRUE(openAfterRefusal);
    EXPECT_EQ(tabAfterRefusal, 1);
    EXPECT_EQ(coefficients.Messages(), (std::vector<std::string>{"0.000 から 1000.000 の範囲で入力してください"}));
    // The edited entries alone have changed: kh[1] and kv[0] hold the typed limits, while kh[0]
    // and kv[1] keep their starting values.
    EXPECT_EQ(block.kh, (std::array<double, 2>{0.5, 1000.0}));
    EXPECT_EQ(block.kv, (std::array<double, 2>{0.0, 0.2}));
    EXPECT_EQ(block.loadWidth, 1);
    // The refused field went back to the 0.25 it had before, shown with three decimals.
    EXPECT_EQ(refusedShown, "0.250");
}

// With editable at 0 the values can be seen but neither typed over nor switched.
TEST_F(AbutmentEarthDialogsGui, EnteredCoefficientsLookedAtFromTheFormChangeNothing) {
    using C = AbutEpCoefPresenter;
    AbutEpCoefBlock block;
    block.kh = {0.5, 0.25};
    block.editable = 0;
    CAbutEpCoefDlg dialog(nullptr, block);
    bool khEditable = true, radiosEnabled = true;
    std::string shown;
    run.Run(dialog, [&] {
        auto& kh = *static_cast<wxTextCtrl*>(dialog.Page(1).FindWindow(C::kKhId));
        khEditable = kh.IsEditable();
        shown = kh.GetValue().utf8_string();
        radiosEnabled = dialog.FindWindow(C::kWallWidthId)->IsEnabled();
        guitest::Click(*dialog.FindWindow(wxID_OK));
    });
    EXPECT_FALSE(khEditable);
    EXPECT_FALSE(radiosEnabled);
    EXPECT_EQ(shown, "0.250");
    // OK on a dialog opened for viewing must close it without a message.
    EXPECT_EQ(run.Messages().size(), 0u);
}

}  // namespace
