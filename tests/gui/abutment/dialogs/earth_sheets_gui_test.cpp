// The abutment's five earth-pressure coefficient sheets on the screen, each opened through its real
// opener: the four behind the abutment and behind the footing step through "詳細(&D)..." of "土圧の
//設定" with "土圧係数を計算する", the parapet's through its form's opener. A user types φ, sees a
// value above 85 refused and the accepted one come back, types one in range and presses OK; the
// record in the model then holds it. Cancel leaves the model as it was.

#include "abutment/calc/earth/earth_press_selection.h"
#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/ui/dialogs/earth/abut_step_earth_press_presenter.h"
#include "abutment/ui/dialogs/earth/earth_openers.h"
#include "common/model/globals.h"
#include "common/ui/forms/view/dialog_opener.h"
#include "common/ui/sheets/view/property_sheet.h"
#include "gui/common/opener_run.h"
#include "gui/common/user_actions.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

namespace {

using namespace abutment::ui;
namespace calc = abutment::calc;

constexpr int kSheetPhiId = 1522, kSheetAlphaId = 1714, kSheetFootingWidthId = 2213;
constexpr int kSheetFrictionEnteredId = 1272, kSheetDeltaActiveId = 1279;
const char* const kPhiRangeMessage = "0.00 から 85.00 の範囲で入力してください";

// googletest builds a new fixture object for each test, so an edition changed in a test body is 3
// again when the next test starts.
class AbutmentEarthSheetsGui : public ::testing::Test {
protected:
    // The abutment program's pictures; the edition before the newest, so that both state pages are
    // CPPageEpInfo.
    AbutmentEarthSheetsGui() {
        g_AbutmentProgram = 1;
        g_CodeEdition = 3;
        g_UnitSystem = 1;
    }
    // Members are constructed before the constructor's body runs, so the scope already exists when
    // the three globals are assigned, and it ends after the test body.
    test_support::GlobalsScope globals;
};

// FindWindow searches the children at any depth, so a field on a page is found from the sheet
// itself. The cast is unchecked: the id must belong to a text control that exists.
wxTextCtrl& SheetEdit(wxWindow& sheet, int id) { return *static_cast<wxTextCtrl*>(sheet.FindWindow(id)); }

// What the user saw in a sheet and did there.
struct SheetVisit {
    std::string title;
    int tabs = 0;
    std::string phiAfterRefusal;
    bool openAfterRefusal = false;
    std::vector<std::string> messages;
};

// The user at the sheet: φ 85.01 refused as it is left, then `phi`, the footing width where the page
// has it, a screenshot, and OK.
void TypePhiAndClose(wxDialog& sheet, guitest::OpenerRun& run, const std::string& phi, const std::string& shot,
                     SheetVisit& seen) {
    seen.title = sheet.GetTitle().utf8_string();
    seen.tabs = static_cast<int>(static_cast<sheets::PropertySheet&>(sheet).GetBookCtrl()->GetPageCount());
    // A failed ASSERT returns from this helper alone, so the sheet is then left without the click
    // on OK.
    ASSERT_TRUE(guitest::FocusOn(SheetEdit(sheet, kSheetPhiId)));
    guitest::TypeInto(SheetEdit(sheet, kSheetPhiId), "85.01");
    // Clicking another field takes the focus from φ, and leaving the field is what sets off the
    // range check.
    guitest::Click(SheetEdit(sheet, kSheetAlphaId));
    // The message comes while events are handled, so it is waited for first; the extra pump then
    // lets the field get its old value back before it is read.
    guitest::PumpUntil([&] { return !run.Messages().empty(); });
    guitest::PumpEvents();
    seen.openAfterRefusal = sheet.IsModal();
    seen.phiAfterRefusal = SheetEdit(sheet, kSheetPhiId).GetValue().utf8_string();
    ASSERT_TRUE(guitest::FocusOn(SheetEdit(sheet, kSheetPhiId)));
    guitest::TypeInto(SheetEdit(sheet, kSheetPhiId), phi);
    // The click moves the load-width rule from the 0 set by the test to 1. On the sheets without
    // this control FindWindow gives null and the rule stays 0.
    if (wxWindow* footing = sheet.FindWindow(kSheetFootingWidthId)) guitest::Click(*footing);
    guitest::SaveShot(sheet, shot);
    guitest::Click(*sheet.FindWindow(wxID_OK));
}

// Makes the same visit to the five sheets. The level 1 rows expect three tabs and the level 2 rows
// two, and the load width is expected to change just for the two rows behind the abutment.
TEST_F(AbutmentEarthSheetsGui, EverySheetStoresTheTypedPhiAndGivesARefusedOneBack) {
    struct Case {
        const char* name;
        bool parapet, abutmentBack, level2;
        int member;  // calc::EarthPressMember
        const char* title;
        int tabs;
        bool loadWidth;
    };
    const Case cases[] = {
        {"CPSheetColumnEpInfoCalcKA", false, true, false, calc::EarthPressMember::Footing, "橋台背面土圧の設定", 3, true},
        {"CPSheetColumnLV2EpInfoCalcKA", false, true, true, calc::EarthPressMember::Footing, "橋台背面土圧の設定", 2,
         true},
        {"CPSheetTarvoEpInfoCalcKA", false, false, false, calc::EarthPressMember::Footing, "段差背面土圧の設定", 3, false},
        {"CPSheetSafetyLV2EpInfoCalcKA", false, false, true, calc::EarthPressMember::Footing, "段差背面土圧の設定", 2,
         false},
        {"CPSheetEpInfoCalcKA", true, false, false, calc::EarthPressMember::Parapet, "土圧の設定", 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new document per row keeps the φ and the modified flag of one case from satisfying the
        // checks of the next.
        abutment::CTamsoloDoc document;
        abutment::CTarvoACalc& model = document.GetModel();
        // A reference into the model, taken before the dialogs open, so the checks at the end read
        // what the opener stored. The indexes mirror the opener's arguments:
        // CPSheetColumnLV2EpInfoCalcKA, with abutmentBack and level2 true, reads the record
        // (Footing, 1, 0).
        CEarthPressInfo& stored = c.parapet ? calc::GetEarthPressInfo(model, c.member, 1, 1)
                                            : calc::GetEarthPressInfo(model, c.member, c.abutmentBack ? 1 : 0,
                                                                      c.level2 ? 0 : 1);
        stored.m_nInputMethod = 0;
        // Start values that differ from the expected ones: φ goes from 30 to 35, and the rule from
        // 0 to 1 where the page has the footing width.
        stored.m_dPhi = 30.0;
        stored.m_nLoadWidthRule = 0;
        forms::WxFormOpener opener(nullptr);
        guitest::OpenerRun outer;
        SheetVisit seen;
        bool edited = false;
        // The parapet's opener shows the sheet directly, so one run is enough; the step opener
        // shows the settings dialog first and the sheet opens from its button.
        if (c.parapet) {
            ASSERT_TRUE(outer.Run([&] { edited = EditParapetEarthPress(opener, document); },
                                  [&](wxDialog& sheet) {
                                      TypePhiAndClose(sheet, outer, "35", "abutment_ep_sheet_parapet_151", seen);
                                  }));
            seen.messages = outer.Messages();
        } else {
            ASSERT_TRUE(outer.Run(
                [&] { edited = EditStepEarthPress(opener, document, kEpMemberFooting, c.abutmentBack, c.level2); },
                [&](wxDialog& settings) {
                    // The nested modal sheet needs a run of its own, and its messages are
                    // collected there, not in the outer run.
                    guitest::OpenerRun inner;
                    ASSERT_TRUE(inner.Run(
                        [&] { guitest::Click(*settings.FindWindow(AbutStepEarthPressPresenter::kDetailId)); },
                        [&](wxDialog& sheet) {
                            TypePhiAndClose(sheet, inner, "35", std::string("abutment_ep_sheet_") + c.name, seen);
                        }));
                    // Copied out here because inner ends with this handler.
                    seen.messages = inner.Messages();
                    // The settings dialog is still modal after the sheet has closed; until it is
                    // closed too, the opener does not return to the test.
                    guitest::Click(*settings.FindWindow(wxID_OK));
                }));
        }
        EXPECT_TRUE(edited);
        EXPECT_EQ(seen.title, c.title);
        EXPECT_EQ(seen.tabs, c.tabs);
        EXPECT_TRUE(seen.openAfterRefusal);
        // Exactly one message: 85.01 was refused and 35 passed without another.
        EXPECT_EQ(seen.messages, (std::vector<std::string>{kPhiRangeMessage}));
        EXPECT_EQ(seen.phiAfterRefusal, "30.00");
        EXPECT_EQ(stored.m_dPhi, 35.0);
        EXPECT_EQ(stored.m_nLoadWidthRule, c.loadWidth ? 1 : 0);
        EXPECT_TRUE(document.IsModified());
    }
}

TEST_F(AbutmentEarthSheetsGui, CancelOnTheParapetsSheetLeavesTheModel) {
    g_CodeEdition = 4;  // the seismic page of the newest edition
    abutment::CTamsoloDoc document;
    abutment::CTarvoACalc& model = document.GetModel();
    CEarthPressInfo& stored = calc::GetEarthPressInfo(model, calc::EarthPressMember::Parapet, 1, 1);
    stored.m_dPhi = 30.0;
    stored.m_nWallFrictionRule = 0;
    forms::WxFormOpener opener(nullptr);
    guitest::OpenerRun run;
    run.AnswerBoxes({wxID_YES});  // "変更を無効にしてよろしいですか"
    // Both flags start at the opposite of what is expected, so a handler or opener that never sets
    // them fails the test.
    bool edited = true, deltaEditable = false;
    int tabs = 0;
    ASSERT_TRUE(run.Run([&] { edited = EditParapetEarthPress(opener, document); }, [&](wxDialog& sheet) {
        tabs = static_cast<int>(static_cast<sheets::PropertySheet&>(sheet).GetBookCtrl()->GetPageCount());
        ASSERT_TRUE(guitest::FocusOn(SheetEdit(sheet, kSheetPhiId)));
        guitest::TypeInto(SheetEdit(sheet, kSheetPhiId), "40");
        guitest::Click(*sheet.FindWindow(kSheetFrictionEnteredId));
        // The friction rule "入力する" opens δ of the state pages at once.
        deltaEditable = SheetEdit(sheet, kSheetDeltaActiveId).IsEditable();
        // Two changes are pending here, φ 40 and the friction rule, so the record checks below
        // cover both a typed value and a radio.
        guitest::Click(*sheet.FindWindow(wxID_CANCEL));
    }));
    EXPECT_FALSE(edited);
    EXPECT_EQ(tabs, 3);
    EXPECT_TRUE(deltaEditable);
    EXPECT_EQ(stored.m_dPhi, 30.0);
    EXPECT_EQ(stored.m_nWallFrictionRule, 0);
    EXPECT_FALSE(document.IsModified());
}

// Opens the sheet straight from a block, with no document behind it, so the block itself shows
// whether anything was changed.
TEST_F(AbutmentEarthSheetsGui, TheSheetLookedAtFromTheFormEditsNothingAndGivesNothingBack) {
    AbutEpSheetBlock block;
    block.memberKind = kEpMemberFooting;
    block.editable = 0;
    block.record.m_dPhi = 30.0;
    block.record.m_nLoadWidthRule = 1;
    forms::WxFormOpener opener(nullptr);
    guitest::OpenerRun run;
    bool phiEditable = true, frictionEnabled = true, widthEnabled = true, cancelShown = true;
    std::string ok, phi;
    int result = forms::kIdCancel;
    ASSERT_TRUE(run.Run([&] { result = forms::OpenDialog(opener, kAbutColumnEpSheet, block); }, [&](wxDialog& sheet) {
        phiEditable = SheetEdit(sheet, kSheetPhiId).IsEditable();
        phi = SheetEdit(sheet, kSheetPhiId).GetValue().utf8_string();
        frictionEnabled = sheet.FindWindow(kSheetFrictionEnteredId)->IsEnabled();
        widthEnabled = sheet.FindWindow(kSheetFootingWidthId)->IsEnabled();
        wxWindow* cancel = sheet.FindWindow(wxID_CANCEL);
        cancelShown = cancel != nullptr && cancel->IsShown();
        ok = sheet.FindWindow(wxID_OK)->GetLabel().utf8_string();
        guitest::Click(*sheet.FindWindow(wxID_OK));
    }));
    EXPECT_FALSE(phiEditable);
    EXPECT_EQ(phi, "30.00");
    EXPECT_FALSE(frictionEnabled);
    EXPECT_FALSE(widthEnabled);
    EXPECT_FALSE(cancelShown);
    EXPECT_EQ(ok, "閉じる");
    EXPECT_EQ(block.record.m_dPhi, 30.0);
    // The block's record holds rule 1, yet loadWidth is still -1 after OK, so the closed sheet
    // reported no choice.
    EXPECT_EQ(block.loadWidth, -1);
}

}  // namespace
