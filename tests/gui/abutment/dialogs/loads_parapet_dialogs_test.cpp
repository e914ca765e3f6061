// The abutment's overload, approach-slab, parapet and material dialogs on the screen, each opened by
// its real opener (the forms' seam answered by the registered windows) on a document whose results
// are all marked done: what the user types lands in the model, what OK clears, and a picture of each.

#include "abutment/ui/dialogs/loads_parapet/abutment_cost_grid.h"
#include "abutment/ui/dialogs/loads_parapet/loads_parapet_openers.h"
#include "abutment/ui/dialogs/loads_parapet/material_openers.h"
#include "abutment/ui/dialogs/loads_parapet/overload_presenters.h"
#include "abutment/ui/dialogs/loads_parapet/parapet_grid_presenters.h"
#include "abutment/ui/dialogs/loads_parapet/parapet_presenters.h"
#include "abutment/ui/dialogs/loads_parapet/unit_weight_volume_openers.h"
#include "abutment/ui/dialogs/loads_parapet/view/parapet_grid_dlgs.h"
#include "common/ui/sheets/view/property_sheet.h"
#include "abutment/ui/dialogs/loads_parapet/loads_parapet_fixture.h"
#include "common/ui/forms/view/dialog_opener.h"
#include "gui/common/grid_actions.h"
#include "gui/common/opener_run.h"
#include "gui/common/user_actions.h"
#include "platform/ui/flex_grid.h"
#include "support/globals_scope.h"
#include "common/model/globals.h"

#include <gtest/gtest.h>
#include <wx/textctrl.h>

#include <functional>
#include <string>

namespace {

using loads_parapet_test::AllDoneDocument;
using loads_parapet_test::DoneBits;

// Drives the dialogs as real modal windows: a test builds a document, hands an opener to an
// OpenerRun, and a second lambda works the dialog while the opener is still waiting for it to
// close. What is seen in a window is copied into locals there and mostly checked after Run
// returns, next to the model's stored values, the messages shown and the done bits. The done bits
// are read before the dialog opens, so a test can state exactly which results an OK has to clear
// and which have to survive.
wxWindow& Control(wxDialog& dialog, int id) {
    wxWindow* window = dialog.FindWindow(id);
    EXPECT_NE(window, nullptr) << id;
    return *window;
}
// The cast is unchecked, so the id must belong to a wxTextCtrl. The text comes back as UTF-8,
// ready to compare with the narrow literals in the checks.
std::string TextOf(wxDialog& dialog, int id) {
    return static_cast<wxTextCtrl&>(Control(dialog, id)).GetValue().utf8_string();
}

// The dialogs read their pictures from the abutment program's data folder.
class AbutmentLoadsParapetDialogs : public ::testing::Test {
protected:
    // The member below is constructed before this body runs, so the globals scope already exists
    // when the program switch is changed.
    AbutmentLoadsParapetDialogs() { g_AbutmentProgram = 1; }
    test_support::GlobalsScope globals;
};

TEST_F(AbutmentLoadsParapetDialogs, EveryDialogOpensThroughItsOpenerAndCancelChangesNothing) {
    // One row per dialog. An opener fits the table if it takes the form opener and the document
    // and returns whether something changed; the shot name also labels a failure.
    const struct {
        const char* shot;
        std::function<bool(forms::FormOpener&, abutment::CTamsoloDoc&)> open;
    } dialogs[] = {
        {"abutment_overload", abutment::ui::EditOverload},
        {"abutment_cushion_slab_force", abutment::ui::EditCushionSlabForce},
        {"abutment_cushion_force_input", abutment::ui::EditCushionForceInput},
        {"abutment_parapet_seat", abutment::ui::EditParapetSeat},
        {"abutment_parapet_tload", abutment::ui::EditParapetTLoad},
        {"abutment_falling_bridge_unit", abutment::ui::EditFallingBridgeUnit},
        {"abutment_parapet_ep_coef", abutment::ui::EditParapetEpCoef},
        {"abutment_parapet_anyload", abutment::ui::EditParapetAnyload},
        {"abutment_cost_calc", abutment::ui::CalculateCost},
        {"abutment_concrete_allow",
         [](forms::FormOpener& o, abutment::CTamsoloDoc& d) {
             // This opener needs two more arguments than the table's signature allows, so the
             // lambda fixes them to the wall and its concrete dialog.
             return abutment::ui::EditMemberMaterial(o, d, abutment::ui::MaterialMember::Wall,
                                                     abutment::ui::MaterialDialog::Concrete);
         }},
    };
    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.shot);
        // A new document for each row keeps one dialog's effects out of the next row's checks.
        AllDoneDocument fixture;
        const std::int32_t before = DoneBits(fixture.Model());
        forms::WxFormOpener opener(nullptr);
        guitest::OpenerRun run;
        // Starts as true so that the check below passes only if the opener really returned false.
        bool changed = true;
        // A dialog that fails to open ends the whole test here, so the rows after it are not
        // tried.
        ASSERT_TRUE(run.Run([&] { changed = d.open(opener, fixture.document); },
                            [&](wxDialog& dialog) {
                                guitest::SaveShot(dialog, d.shot);
                                guitest::Click(Control(dialog, wxID_CANCEL));
                            }));
        // Three separate traces of a change are checked: the opener's result, the document's
        // modified flag and the done bits. A cancelled dialog may leave none of them.
        EXPECT_FALSE(changed);
        EXPECT_FALSE(fixture.document.IsModified());
        EXPECT_EQ(DoneBits(fixture.Model()), before);
    }
}

TEST_F(AbutmentLoadsParapetDialogs, OverloadWidthButtonFollowsTheRuleAndTheWidthReachesTheModelOnlyThroughOk) {
    using P = abutment::ui::OverloadPresenter;
    AllDoneDocument fixture;
    const std::int32_t before = DoneBits(fixture.Model());
    forms::WxFormOpener opener(nullptr);
    guitest::OpenerRun run;
    // Both flags start at the opposite of what is expected, so a run that never reaches the reads
    // cannot pass the checks.
    bool buttonAtOpen = true, buttonEntered = false;
    std::string widthShown;
    std::vector<std::string> messages;
    ASSERT_TRUE(run.Run([&] { abutment::ui::EditOverload(opener, fixture.document); },
                        [&](wxDialog& dialog) {
                            buttonAtOpen = Control(dialog, P::kIdWidthButton).IsEnabled();
                            guitest::Click(Control(dialog, P::kIdEnteredWidth));
                            buttonEntered = Control(dialog, P::kIdWidthButton).IsEnabled();
                            // The width dialog opens on top of the overload dialog, which stays
                            // modal underneath. It gets a run of its own, and the messages it
                            // raises are collected there and not in the outer run.
                            guitest::OpenerRun width;
                            width.Run([&] { guitest::Click(Control(dialog, P::kIdWidthButton)); },
                                      [&](wxDialog& widthDialog) {
                                          guitest::SaveShot(widthDialog, "abutment_overload_width");
                                          widthShown = TextOf(widthDialog, abutment::ui::OverloadWidthPresenter::kIdWidth);
                                          // The value lies half a unit below the lower limit of
                                          // -10000. Clicking the width field takes the focus out
                                          // of the centre field, and the refusal is expected
                                          // without any OK.
                                          guitest::TypeAndClick(widthDialog, abutment::ui::OverloadWidthPresenter::kIdCentre,
                                                                "-10000.5", Control(widthDialog, abutment::ui::OverloadWidthPresenter::kIdWidth));
                                          // The refusal has to have arrived before the next text
                                          // is typed; otherwise the correction could overtake the
                                          // message it answers.
                                          guitest::PumpUntil([&] { return !width.Messages().empty(); });
                                          guitest::TypeInto(Control(widthDialog, abutment::ui::OverloadWidthPresenter::kIdCentre), "2.5");
                                          guitest::TypeAndClick(widthDialog, abutment::ui::OverloadWidthPresenter::kIdWidth, "6",
                                                                Control(widthDialog, wxID_OK));
                                      });
                            // The inner run ends with this lambda, so its messages are copied out
                            // for the checks.
                            messages = width.Messages();
                            guitest::TypeAndClick(dialog, P::kIdOrdinary, "100000", Control(dialog, P::kIdSeismic));
                            guitest::TypeAndClick(dialog, P::kIdSeismic, "12.5", Control(dialog, wxID_OK));
                        }));
    EXPECT_FALSE(buttonAtOpen);
    EXPECT_TRUE(buttonEntered);
    EXPECT_EQ(widthShown, "0.000");
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages[0], "-10000.000 から 10000.000 の範囲で入力してください");
    abutment::COverloadInfo stored;
    fixture.Model().GetOverload(stored);
    // The rule comes from the click on the entered-width choice, while 6 and 2.5 come from the
    // nested dialog. They are read from the model only after the outer OK.
    EXPECT_EQ(stored.m_nWidthRule, 1);
    EXPECT_DOUBLE_EQ(stored.m_dL, 6.0);
    EXPECT_DOUBLE_EQ(stored.m_dX, 2.5);
    EXPECT_DOUBLE_EQ(stored.m_dQ, 100000.0);
    EXPECT_DOUBLE_EQ(stored.m_dQE, 12.5);
    // The seismic load is stored in two places: the overload itself and the first earth-pressure
    // record. A change to the OK handling must keep both equal.
    EXPECT_DOUBLE_EQ(fixture.Model().GetEarthPressRecord(0)->m_dQSeismic, 12.5);
    // 0x7EF covers bits 0 to 3 and 5 to 10. Those must be cleared, while bit 4 and the bits from
    // 11 up must stay as they were.
    EXPECT_EQ(DoneBits(fixture.Model()), before & ~0x7EF);
}

TEST_F(AbutmentLoadsParapetDialogs, AnyloadGridCellsLandInTheirOwnFieldsAndHeadingsNeverEdit) {
    AllDoneDocument fixture;
    forms::WxFormOpener opener(nullptr);
    guitest::OpenerRun run;
    bool headingEdited = true, editorAfterRefusal = false;
    std::string textAfterRefusal;
    ASSERT_TRUE(run.Run([&] { abutment::ui::EditParapetAnyload(opener, fixture.document); },
                        [&](wxDialog& dialog) {
                            // The cast to a reference throws if the opener brings up another kind
                            // of dialog, so the steps below can rely on having a grid.
                            auto& grid = dynamic_cast<CEditGridDlg&>(dialog).Grid();
                            EXPECT_EQ(guitest::CutCells(grid, "任意荷重", guitest::CellsToRead::Every),
                                      std::vector<std::string>{});
                            // Row 0 and column 0 hold the headings. One cell of each is tried, and
                            // a single accepted edit is enough to fail the check.
                            headingEdited = guitest::EditCell(grid, 0, 1, "5") || guitest::EditCell(grid, 1, 0, "5");
                            // Enter commits the open cell; the pump lets the grid handle the key
                            // before the next step looks at it.
                            const auto enter = [] {
                                guitest::PressKey(WXK_RETURN);
                                guitest::PumpEvents();
                            };
                            EXPECT_TRUE(guitest::EditCell(grid, 1, 1, "101"));
                            enter();
                            // Exactly the upper limit, which the message gives as exclusive (at
                            // least -10000000, less than 10000000), so this value must be refused.
                            EXPECT_TRUE(guitest::EditCell(grid, 1, 2, "10000000"));
                            enter();
                            guitest::PumpUntil([&] { return !run.Messages().empty(); });
                            guitest::PumpEvents();
                            // A refusal must leave the cell in edit mode, because the correction
                            // is typed into that same editor without opening the cell again.
                            editorAfterRefusal = grid.IsEditing();
                            textAfterRefusal = grid.EditText();
                            grid.SetEditText("-202");
                            enter();
                            EXPECT_TRUE(guitest::EditCell(grid, 2, 1, "3.03"));
                            enter();
                            guitest::EditCell(grid, 2, 2, "4.04");  // left open: OK commits it
                            guitest::Click(Control(dialog, wxID_OK));
                        }));
    EXPECT_FALSE(headingEdited);
    EXPECT_TRUE(editorAfterRefusal);
    EXPECT_EQ(textAfterRefusal, "0.0") << "the refused value is never stored: the old one shows again";
    ASSERT_FALSE(run.Messages().empty());
    EXPECT_EQ(run.Messages()[0], "-10000000.0以上10000000.0より小 の範囲で入力してください");
    const abutment::CParapetInfo& parapet = fixture.Model().GetParapetInfo();
    // Grid row 1 is m_dH and row 2 is m_dY; column c belongs to entry c - 1. Cell (1, 2) therefore
    // ends in m_anyloads[1].m_dH. Four different numbers make swapped rows or columns show up.
    EXPECT_DOUBLE_EQ(parapet.m_anyloads[0].m_dH, 101.0);
    EXPECT_DOUBLE_EQ(parapet.m_anyloads[1].m_dH, -202.0);
    EXPECT_DOUBLE_EQ(parapet.m_anyloads[0].m_dY, 3.03);
    EXPECT_DOUBLE_EQ(parapet.m_anyloads[1].m_dY, 4.04);
}

TEST_F(AbutmentLoadsParapetDialogs, TLoadWithAnApproachSlabEditsOnlyTAndAutoSetResetsTheRecord) {
    using P = abutment::ui::ParapetTLoadPresenter;
    AllDoneDocument fixture;
    abutment::CParapetInfo& parapet = fixture.Model().GetParapetInfo();
    // The slab is what switches a and b off. The three values differ from those the auto-set
    // button gives (0.2, 0.5 and 2.75), so the second half of the test can tell a reset from an
    // untouched record.
    parapet.m_nApproachSlab = 1;
    parapet.m_tLoad.m_dA = 0.3;
    parapet.m_tLoad.m_dB = 0.6;
    parapet.m_tLoad.m_dW = 3.0;
    forms::WxFormOpener opener(nullptr);
    guitest::OpenerRun run;
    std::vector<bool> enabled;
    std::vector<std::string> texts;
    ASSERT_TRUE(run.Run([&] { abutment::ui::EditParapetTLoad(opener, fixture.document); },
                        [&](wxDialog& dialog) {
                            // The order matters, since the expected list is matched by position:
                            // 1429 and 1152 go off together with a and b, while 1430 and 1433 stay
                            // on with W.
                            for (int id : {int(P::kIdA), int(P::kIdB), int(P::kIdW), 1429, 1152, 1430, 1433}) {
                                enabled.push_back(Control(dialog, id).IsEnabled());
                            }
                            for (int id : {int(P::kIdA), int(P::kIdB), int(P::kIdW)}) texts.push_back(TextOf(dialog, id));
                            guitest::TypeAndClick(dialog, P::kIdT, "0", Control(dialog, wxID_OK));
                        }));
    // a and b, which no calculation with the slab takes, are off and empty; W, which the slab's seat
    // divides T by (W/2) from the edition index 3 on, stays in use with its label and unit.
    ASSERT_GE(g_CodeEdition, 3);
    EXPECT_EQ(enabled, (std::vector<bool>{false, false, true, false, false, true, true}));
    EXPECT_EQ(texts, (std::vector<std::string>{"", "", "3.000"}));
    EXPECT_DOUBLE_EQ(parapet.m_tLoad.m_dT, 0.0) << "T = 0 is kept";
    // The fields of a and b are shown empty, yet OK must not write that emptiness back: 0.3 and
    // 0.6 survive in the record.
    EXPECT_DOUBLE_EQ(parapet.m_tLoad.m_dA, 0.3);
    EXPECT_DOUBLE_EQ(parapet.m_tLoad.m_dB, 0.6);
    EXPECT_DOUBLE_EQ(parapet.m_tLoad.m_dW, 3.0);

    // The second run works on the same document, where T is now 0, so the 100.0 read after the
    // click can come only from the auto-set button.
    guitest::OpenerRun again;
    std::string tShown;
    ASSERT_TRUE(again.Run([&] { abutment::ui::EditParapetTLoad(opener, fixture.document); },
                          [&](wxDialog& dialog) {
                              guitest::Click(Control(dialog, P::kIdAutoSet));
                              tShown = TextOf(dialog, P::kIdT);
                              guitest::Click(Control(dialog, wxID_OK));
                          }));
    EXPECT_EQ(tShown, "100.0");
    // After the auto-set, OK does write a and b although the slab keeps them out of use. This is
    // the opposite of the first run, where they were left alone.
    EXPECT_DOUBLE_EQ(parapet.m_tLoad.m_dA, 0.2);
    EXPECT_DOUBLE_EQ(parapet.m_tLoad.m_dB, 0.5);
    EXPECT_DOUBLE_EQ(parapet.m_tLoad.m_dW, 2.75);
}

TEST_F(AbutmentLoadsParapetDialogs, UnitWeightSheetShowsTheBackfillAndARefusedSoilValueKeepsTheSoilPage) {
    AllDoneDocument fixture;
    std::array<double, abutment::CTarvoACalc::kUnitWeightCount> weights{};
    fixture.Model().GetUnitWeights(weights);
    // Set before the dialog opens, so the wall field must show this document's value and not
    // merely some default.
    weights[abutment::CTarvoACalc::kWeightWallConcrete] = 24.5;
    fixture.Model().SetUnitWeights(weights);
    // Read after SetUnitWeights, so that the comparison at the end covers only what the dialog
    // does.
    const std::int32_t before = DoneBits(fixture.Model());
    forms::WxFormOpener opener(nullptr);
    guitest::OpenerRun run;
    std::string wall;
    int pageAfterRefusal = -1;
    bool changed = false;
    ASSERT_TRUE(run.Run([&] { changed = abutment::ui::EditUnitWeights(opener, fixture.document); },
                        [&](wxDialog& dialog) {
                            auto& sheet = dynamic_cast<sheets::PropertySheet&>(dialog);
                            wall = TextOf(dialog, 1145);
                            guitest::SaveShot(dialog, "abutment_unit_weight_concrete");
                            sheet.ActivatePage(2);
                            guitest::PumpEvents();
                            guitest::SaveShot(dialog, "abutment_unit_weight_soil");
                            // OK is clicked straight from the field with a value above the limit
                            // of 1000. The refusal must keep the sheet open, and on the soil page
                            // at index 2.
                            guitest::TypeAndClick(sheet.Page(2), 1162, "1000.5", Control(dialog, wxID_OK));
                            guitest::PumpUntil([&] { return !run.Messages().empty(); });
                            guitest::PumpEvents();
                            pageAfterRefusal = sheet.ActivePage();
                            guitest::TypeInto(Control(dialog, 1162), "9.5");
                            // 1162 has been corrected by now, so this OK can go through with both
                            // soil values.
                            guitest::TypeAndClick(sheet.Page(2), 1158, "19.5", Control(dialog, wxID_OK));
                        }));
    EXPECT_EQ(wall, "24.5");
    ASSERT_FALSE(run.Messages().empty());
    EXPECT_EQ(run.Messages()[0], "0.0 から 1000.0 の範囲で入力してください");
    EXPECT_EQ(pageAfterRefusal, 2);
    EXPECT_TRUE(changed);
    fixture.Model().GetUnitWeights(weights);
    // Field 1158 is the backfill weight and 1162 the entry right after it. The backfill value must
    // also reach the parapet's earth pressure, which holds its own copy.
    EXPECT_DOUBLE_EQ(weights[abutment::CTarvoACalc::kWeightBackfill], 19.5);
    EXPECT_DOUBLE_EQ(weights[abutment::CTarvoACalc::kWeightBackfill + 1], 9.5);
    EXPECT_DOUBLE_EQ(fixture.Model().GetParapetInfo().m_earthPressure.m_dGamma, 19.5);
    EXPECT_EQ(DoneBits(fixture.Model()), before & ~0x7EF);
}

TEST_F(AbutmentLoadsParapetDialogs, VolumeDataRefusesASteepSlopeAndHasNoPileLength) {
    AllDoneDocument fixture;
    const std::int32_t before = DoneBits(fixture.Model());
    forms::WxFormOpener opener(nullptr);
    guitest::OpenerRun run;
    bool pileField = true;
    ASSERT_TRUE(run.Run([&] { abutment::ui::EditVolumeData(opener, fixture.document); },
                        [&](wxDialog& dialog) {
                            guitest::SaveShot(dialog, "abutment_volume_data");
                            pileField = dialog.FindWindow(VolumeDataPresenter::kIdTotalPileLength) != nullptr;
                            // One hundredth above the limit of 85.00; the click on the
                            // neighbouring field takes the focus away and brings up the refusal.
                            guitest::TypeAndClick(dialog, 1714, "85.01", Control(dialog, 1715));
                            guitest::PumpUntil([&] { return !run.Messages().empty(); });
                            // The limit itself is allowed, so 85 must be accepted and stored.
                            guitest::TypeInto(Control(dialog, 1714), "85");
                            guitest::TypeAndClick(dialog, 1719, "0.09", Control(dialog, wxID_OK));
                        }));
    EXPECT_FALSE(pileField);
    ASSERT_FALSE(run.Messages().empty());
    EXPECT_EQ(run.Messages()[0], "0.00 から 85.00 の範囲で入力してください");
    const abutment::CTarvoVolume& record = fixture.Model().GetVolume();
    EXPECT_DOUBLE_EQ(record.m_dValues[abutment::CTarvoVolume::kSlopeAngleValue], 85.0);
    EXPECT_DOUBLE_EQ(record.m_dValues[abutment::CTarvoVolume::kFootingRebarRateValue], 0.09);
    // Only bits 11 and 12 are cleared here. None of them is in the 0x7EF that the overload and
    // unit-weight dialogs clear, so those results must survive a change of the volume data.
    EXPECT_EQ(DoneBits(fixture.Model()), before & ~0x1800);
}

}  // namespace
