// The earth-pressure coefficient sheets behind the step on the screen: each opened read-only from the
// step earth-pressure form in the main window through the program's own opener (its tabs, kH, the
// one button "閉じる", nothing copied back), and the editable column sheet driven by a user: a refused
// φ, the wall friction entered on "一般" making δ editable on "常時" at once, the passive limits, the
// reset of α and H, and OK handing the edited record back.

#include "common/model/globals.h"
#include "common/ui/dialogs/earth/view/earth_pressure_dlgs.h"
#include "common/ui/sheets/earth/view/ep_coefficient_sheets.h"
#include "common/ui/sheets/earth/view/ep_pages.h"
#include "gui/common/nested_dialogs.h"
#include "gui/common/opener_run.h"
#include "gui/common/user_actions.h"
#include "gui/pier/forms/form_window.h"
#include "pier/calc/earth/step_earth_pressure.h"
#include "pier/ui/forms/soil/f_data_tarvo_ep.h"
#include "platform/ui/wx_text.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

namespace formtest {
namespace {

using namespace pier::ui;

// Tests the earth-pressure sheets in two ways: opened from the step form, where they must only
// display the model's record, and opened directly on a record, where a user's edits must come back
// on OK. The lookup helpers fetch controls by id and type, and throw when one is absent or of
// another type, so a wrong id ends the test instead of dereferencing null. Actions run inside a
// callback while the sheet is open; what it observes is mostly kept in locals and checked
// afterwards. The code edition is set before a sheet is made, since it decides which seismic page
// exists.
template <class Control>
Control& In(wxWindow& window, int id) {
    auto* control = dynamic_cast<Control*>(window.FindWindow(id));
    if (control == nullptr) throw std::runtime_error("no control " + std::to_string(id));
    return *control;
}

std::string TextOf(wxWindow& window, int id) { return In<wxTextCtrl>(window, id).GetValue().utf8_string(); }

// Opens the sheet by clicking the form's own button, with member and level set in the document
// beforehand because they select which sheet appears. One OpenerRun serves all the openings of a
// test, so its messages add up over them.
class EarthSheetsFromTheForm : public FormWindow {
protected:
    // The form's "詳細..." with the program's own opener; `user` gets the sheet.
    void OpenDetail(int member, int level, const std::function<void(CEpCoefficientSheet&)>& user) {
        Doc().m_nStepPressureMember = member;
        Doc().m_nStepPressureLevel = level;
        // Clearing the form's opener lets the program's own one run; the fixture's opener_ is put
        // back after the sheet has closed.
        frame_->SetFormOpener(nullptr);
        ASSERT_TRUE(run.Run([&] { Click(CFDataTarvoEp::kDetailButton); }, [&](wxDialog& dialog) {
            auto* sheet = dynamic_cast<CEpCoefficientSheet*>(&dialog);
            ASSERT_NE(sheet, nullptr);
            user(*sheet);
        }));
        frame_->SetFormOpener(&opener_);
    }
    guitest::OpenerRun run;
};

TEST_F(EarthSheetsFromTheForm, EachUseOpensItsSheetReadOnly) {
    g_CodeEdition = 4;
    Show(CFDataTarvoEp::kFormId);
    // Level 0 sheets have an ordinary and a seismic tab and show kH; level 1 sheets have the
    // seismic tab alone and mask kH with asterisks.
    const struct {
        int member, level;
        const char* className;
        std::vector<const char*> tabs;
        bool khShown;
    } uses[] = {{1, 0, "CPSheetColumnEpInfoCalcKA", {"一般", "常時", "地震時"}, true},
                {1, 1, "CPSheetColumnLV2EpInfoCalcKA", {"一般", "地震時"}, false},
                {3, 0, "CPSheetTarvoEpInfoCalcKA", {"一般", "常時", "地震時"}, true},
                {3, 1, "CPSheetSafetyLV2EpInfoCalcKA", {"一般", "地震時"}, false}};
    for (const auto& use : uses) {
        SCOPED_TRACE(use.className);
        // The calculation counts the level the other way round from the form: form level 0 asks
        // for record level 1, and form level 1 for 0.
        CEarthPressInfo* record = pier::calc::GetStepEarthPressInfo(Model(), use.member, 1 - use.level);
        ASSERT_NE(record, nullptr);
        // Set through the pointer into the model before opening, so the sheet must show these very
        // numbers: 35.0 as "35.00" and 0.3 as "0.30".
        record->m_dPhi = 35.0;
        record->m_dKh[0] = 0.3;
        const double before = record->m_dPhi;
        OpenDetail(use.member, use.level, [&](CEpCoefficientSheet& sheet) {
            EXPECT_EQ(sheet.GetTitle(), U("段差背面土圧の設定"));
            ASSERT_EQ(sheet.GetBookCtrl()->GetPageCount(), use.tabs.size());
            for (std::size_t i = 0; i < use.tabs.size(); ++i) EXPECT_EQ(sheet.GetBookCtrl()->GetPageText(i), U(use.tabs[i]));
            EXPECT_NE(sheet.SeismicH14Page(), nullptr) << "the newest edition's seismic page";
            const EpCommonPageIds& ids = kPierEpPageIds.common;
            wxWindow& common = sheet.CommonPage();
            EXPECT_EQ(TextOf(common, ids.phi), "35.00");
            EXPECT_EQ(TextOf(common, ids.kh), use.khShown ? "0.30" : "***************");
            EXPECT_FALSE(In<wxTextCtrl>(common, ids.phi).IsEditable());
            EXPECT_FALSE(In<wxButton>(common, ids.reset).IsShown());
            // A read-only sheet has nothing to discard, so it has no Cancel, and its OK button
            // serves as the close button.
            EXPECT_EQ(sheet.FindWindow(wxID_CANCEL), nullptr);
            ASSERT_NE(sheet.FindWindow(wxID_OK), nullptr);
            EXPECT_EQ(sheet.FindWindow(wxID_OK)->GetLabel(), U("閉じる"));
            if (use.member == 3 && use.level == 0) guitest::SaveShot(sheet, "ep_sheet_tarvo_readonly");
            guitest::Click(*sheet.FindWindow(wxID_OK));
        });
        EXPECT_EQ(record->m_dPhi, before);
    }
    // Covers all four openings, as the run is shared between them.
    EXPECT_EQ(run.Messages().size(), 0u);
}

// Both tests write global settings such as g_CodeEdition, hence the GlobalsScope held for the
// length of each test.
class EarthSheetUser : public ::testing::Test {
protected:
    test_support::GlobalsScope globals;
    guitest::DialogRun run;
};

TEST_F(EarthSheetUser, TheFrictionEnteredOnTheCommonPageOpensTheDeltaFieldsAtOnce) {
    g_CodeEdition = 3;
    g_UnitSystem = 1;
    CEarthPressInfo record(0, 0, 10.0);
    record.m_dPhi = 30.0;
    // Stored but not shown at first: until the friction is set to "entered", the field reads "φ"
    // in place of 12.50.
    record.m_dDeltaActive = 12.5;
    record.m_blocks[0].m_dValue1 = 2.0;
    CPSheetColumnEpInfoCalcKA sheet(nullptr);
    EpSheetInputs inputs;
    // The values the reset button brings back; the record itself is not given this α or H.
    inputs.initialAlpha = 5.0;
    inputs.initialHeight = 3.5;
    sheet.Presenter().CopyIn(record, inputs);
    const EpPageIds& ids = kPierEpPageIds;
    std::string ruleWord, deltaAfter, heightAfterReset;
    bool deltaEditable = false, refusedKeptPage = false;
    const int result = run.Run(sheet, [&] {
        wxWindow& common = sheet.CommonPage();
        guitest::SaveShot(sheet, "ep_sheet_column_common");
        // φ beyond 85: the message, and the sheet stays on "一般".
        wxTextCtrl& phi = In<wxTextCtrl>(common, ids.common.phi);
        ASSERT_TRUE(guitest::FocusOn(phi));
        guitest::TypeInto(phi, "86");
        // Clicking another field takes the focus from φ, and leaving the field is what brings the
        // range message.
        guitest::Click(In<wxTextCtrl>(common, ids.common.alpha));
        guitest::PumpUntil([&] { return !run.Messages().empty(); });
        guitest::PumpEvents();
        refusedKeptPage = sheet.ActivePage() == 0;
        ASSERT_TRUE(guitest::FocusOn(phi));
        // The upper bound itself is accepted: 86 is refused, 85 is not, so the run ends with
        // exactly one message.
        guitest::TypeInto(phi, "85");
        guitest::Click(In<wxButton>(common, ids.common.reset));
        heightAfterReset = TextOf(common, ids.common.height);

        wxWindow& ordinary = *sheet.OrdinaryPage();
        // Read before the radio button is clicked, to catch the text that the click replaces.
        ruleWord = TextOf(ordinary, ids.condition.deltaActive);
        guitest::Click(In<wxRadioButton>(common, ids.common.frictionEntered));
        // The ordinary page is read while "一般" is still in front, which shows that the change
        // reaches it without a page switch.
        deltaAfter = TextOf(ordinary, ids.condition.deltaActive);
        deltaEditable = In<wxTextCtrl>(ordinary, ids.condition.deltaActive).IsEditable();
        // The page has to be in front before its δ field can take the focus and the typing.
        sheet.ActivatePage(1);
        guitest::PumpEvents();
        guitest::SaveShot(sheet, "ep_sheet_column_ordinary");
        wxTextCtrl& delta = In<wxTextCtrl>(ordinary, ids.condition.deltaActive);
        ASSERT_TRUE(guitest::FocusOn(delta));
        guitest::TypeInto(delta, "20");
        guitest::Click(*sheet.FindWindow(wxID_OK));
    });
    EXPECT_EQ(result, wxID_OK);
    ASSERT_EQ(run.Messages().size(), 1u);
    EXPECT_EQ(run.Messages()[0], "0.00 から 85.00 の範囲で入力してください");
    EXPECT_TRUE(refusedKeptPage);
    EXPECT_EQ(heightAfterReset, "3.500");
    EXPECT_EQ(ruleWord, "φ");
    EXPECT_EQ(deltaAfter, "12.50");
    EXPECT_TRUE(deltaEditable);
    const CEarthPressInfo& edited = sheet.Presenter().Result();
    EXPECT_DOUBLE_EQ(edited.m_dPhi, 85.0);
    EXPECT_DOUBLE_EQ(edited.m_dAlpha, 5.0);
    // Clicking the "entered" radio button stores rule 2, which makes the typed 20 the δ in use.
    EXPECT_EQ(edited.m_nWallFrictionRule, 2);
    EXPECT_DOUBLE_EQ(edited.m_dDeltaActive, 20.0);
}

TEST_F(EarthSheetUser, TheNewestSeismicPageAndThePassiveLimitsOfAnEditableStepSheet) {
    g_CodeEdition = 4;
    CEarthPressInfo record(0, 0, 10.0);
    record.m_dPhi = 30.0;
    record.m_bPassiveLimit = 1;
    // Starts on the other method, so that choosing the formula is a real change from 1 to 0.
    record.m_nLevel2ActiveMethod = 1;
    record.m_nSoilType = 1;
    EpSheetInputs inputs;
    // Through the runner the pier's openers use: OK puts the record back.
    int result = 0;
    bool methodRadiosOn = false, limitDialogOpened = false;
    {
        auto* parent = new wxFrame(nullptr, wxID_ANY, "host");
        guitest::OpenerRun opener;
        ASSERT_TRUE(opener.Run([&] { result = RunEpCoefficientSheet(parent, EpSheetKind::StepLevel1, record, inputs); },
                               [&](wxDialog& dialog) {
                                   // Casting to a reference throws if the opener shows some other
                                   // dialog, so the steps below run only on a coefficient sheet.
                                   auto& sheet = dynamic_cast<CEpCoefficientSheet&>(dialog);
                                   ASSERT_NE(sheet.SeismicH14Page(), nullptr);
                                   wxWindow& seismic = *sheet.SeismicH14Page();
                                   sheet.ActivatePage(2);
                                   guitest::PumpEvents();
                                   guitest::SaveShot(sheet, "ep_sheet_tarvo_h14");
                                   // Noted before the click, since the click proves nothing if the
                                   // button is disabled.
                                   methodRadiosOn = In<wxRadioButton>(seismic, kPierEpPageIds.h14.methodFormula).IsEnabled();
                                   guitest::Click(In<wxRadioButton>(seismic, kPierEpPageIds.h14.methodFormula));
                                   sheet.ActivatePage(0);
                                   guitest::PumpEvents();
                                   // The limits: the dialog opens on the record's values and is cancelled.
                                   guitest::NestedDialogs limits;
                                   // The answer is registered before the click on the limits
                                   // button, because the nested dialog opens during that click and
                                   // must be answered there.
                                   limits.Answer<CPassiveEpLimitDlg>([&](CPassiveEpLimitDlg& d) {
                                       limitDialogOpened = d.Presenter().IsEditable() && d.Presenter().AlphaInUse();
                                       // Cancelling leaves the limits alone; only the state in
                                       // which the dialog opened is of interest.
                                       return wxID_CANCEL;
                                   });
                                   guitest::Click(In<wxButton>(sheet.CommonPage(), kPierEpPageIds.common.limitDetail));
                                   guitest::Click(*sheet.FindWindow(wxID_OK));
                               }));
        parent->Destroy();
    }
    EXPECT_EQ(result, wxID_OK);
    EXPECT_TRUE(methodRadiosOn);
    EXPECT_TRUE(limitDialogOpened);
    // "道示Ⅴ(6.2.5式)" with sandy soil: the friction angles of sandy soil.
    EXPECT_EQ(record.m_nLevel2ActiveMethod, 0);
    // Neither angle was set above: choosing the formula with soil type 1 fills in 45 for the peak
    // and 30 for the residual, and OK carries both back into the record.
    EXPECT_DOUBLE_EQ(record.m_dPhiPeak, 45.0);
    EXPECT_DOUBLE_EQ(record.m_dPhiRes, 30.0);
}

}  // namespace
}  // namespace formtest
