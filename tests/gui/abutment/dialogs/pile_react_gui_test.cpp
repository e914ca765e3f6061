// The abutment's pile-reaction dialogs as the user reaches them in the running program: the footing
// pile-reaction form (695) of level 1 opens "杭反力の設定" 258 with its two pages, a page opens the
// reaction dialog 699 of a case and OK carries the typed reaction into the model; the form of level 2
// opens 707 with its one page "橋軸方向", whose Cancel asks only after a change and keeps the dialog
// open on No.

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/notebook.h>
#include <wx/treectrl.h>
#include <wx/weakref.h>

#include "abutment/app/main_frame.h"
#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/loads/calc_case_info.h"
#include "abutment/model/pile/pile_arrangement.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/ui/forms/footing/footing_setting_forms.h"
#include "abutment/ui/frame/input_dispatch.h"
#include "abutment/ui/frame/tree_items.h"
#include "abutment/ui/frame/view/tab_frame_view.h"
#include "common/pile/stability/safety_results.h"
#include "common/ui/dialogs/piles/view/pile_react_dlg.h"
#include "common/ui/dialogs/piles/view/pile_react_row_dlg.h"
#include "common/ui/forms/view/form_view.h"
#include "common/ui/option_sheets/stability/view/pile_react_sheet.h"
#include "gui/common/keyboard_walk.h"
#include "gui/abutment/support/running_tamsolo.h"
#include "gui/common/desktop_walk.h"
#include "gui/common/grid_actions.h"
#include "gui/common/opener_run.h"
#include "gui/common/user_actions.h"
#include "gui/gui_test_support.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/wx_text.h"
#include "tests/abutment/calc/support/small_abutments.h"

namespace abutment::ui {
namespace {

class AbutPileReactProgram : public abutment_gui_test::RunningTamsolo {
protected:
    // A pile foundation of 2 × 2 piles; in each direction the cases "常時" and "地震時" with their
    // level-1 results, every reaction R = 100; the footing's level-1 bending counts as done, so that
    // the form keeps these results.
    void GivePiles() {
        CTarvoACalc& model = Model();
        model.SetFoundationType(1);
        CPileArrangement& piles = model.GetPileArrangement();
        abutment::test::SetTwoByTwoPiles(piles);
        for (int d = 0; d < 2; ++d) {
            model.RemoveSafetyResults(d, 0);
            int index = 0;
            for (const char* name : {"常時", "地震時"}) {
                auto loadCase = std::make_unique<CTarvoCalcCaseInfo>();
                loadCase->m_strName = name;
                model.GetCalcCases().AddCalcCase(d, std::move(loadCase));
                auto result = std::make_unique<CTarvoSafetyPileResult>();
                result->SetCaseIndex(model.GetCalcCases().GetCalcCaseCount(d) - 1);
                result->MatchPileArrangement(&piles, d);
                for (int r = 0; r < result->m_pileReacts.GetRowCount(); ++r)
                    for (int j = 0; j < result->m_pileReacts.GetReactCount(r); ++j) {
                        CPileReactInfo react;
                        react.m_dR = 100.0;
                        result->m_pileReacts.SetReact(r, j, react);
                    }
                model.AddSafetyResult(std::move(result), d);
                ++index;
            }
        }
        model.SetCalcDone(CTarvoACalc::kFootingBending, 1);
        Doc().SetModifiedFlag(false);
    }
    // The user picks the input item that shows the pile-reaction form of `level`.
    bool SelectPileReactForm(int level) {
        CMainTabFrame& tabs = *frame_->TabFrame();
        for (int item = 0; item < kInputItemCount; ++item) {
            const InputDispatch d = DispatchInputItem(item, ReadDispatchState(Model()), tabs.Navigation().Cache());
            if (d.formId != CFDataFootingPileReact::kFormId || d.pileReactionLevel != level) continue;
            tabs.InputTree()->SelectItem(tabs.InputItem(item));
            guitest::PumpEvents();
            guitest::Settle();
            return frame_->CurrentFormId() == CFDataFootingPileReact::kFormId && frame_->PileReactionLevel() == level;
        }
        return false;
    }
    wxWindow& SettingsButton() {
        wxWindow* button = frame_->CurrentForm()->FindWindow(CFDataFootingPileReact::kSettingsButton);
        EXPECT_NE(button, nullptr);
        return button != nullptr ? *button : *frame_;
    }
};

// The form itself shows the reactions over its frame 1529, read-only: at level 1 a page per direction,
// at level 2 the bridge axis alone; each page's button only shows a case ("表示"), and the page lists
// the document's cases (two cases: at least four rows, as in the dialog).
TEST_F(AbutPileReactProgram, TheFormShowsItsLevelsReactionsReadOnlyOverItsFrame) {
    GivePiles();
    struct Level {
        int level;
        std::vector<wxString> tabs;
    };
    for (const Level& expected : {Level{0, {U("橋軸方向"), U("橋軸直角方向")}}, Level{1, {U("橋軸方向")}}}) {
        SCOPED_TRACE(expected.level);
        ASSERT_TRUE(SelectPileReactForm(expected.level));
        wxWindow& form = *frame_->CurrentForm();
        CPSheetPileReact* sheet = nullptr;
        for (wxWindow* child : form.GetChildren())
            if (auto* found = dynamic_cast<CPSheetPileReact*>(child)) sheet = found;
        ASSERT_NE(sheet, nullptr) << "the form shows no reactions sheet";
        EXPECT_TRUE(sheet->IsShownOnScreen());
        wxWindow* frame = form.FindWindow(CFDataFootingPileReact::kSheetPlaceholder);
        EXPECT_TRUE(frame == nullptr || !frame->IsShown()) << "the frame 1529 still shows beside the sheet";
        std::vector<wxString> tabs;
        for (std::size_t p = 0; p < sheet->GetBookCtrl()->GetPageCount(); ++p) tabs.push_back(sheet->GetBookCtrl()->GetPageText(p));
        EXPECT_EQ(tabs, expected.tabs);
        CPPagePileReact& page = sheet->ReactPage(0);
        EXPECT_NE(page.Button().GetLabel().Find(U("表示")), wxNOT_FOUND)
            << "the form's page edits: " << page.Button().GetLabel().utf8_string();
        if (expected.level == 0) EXPECT_EQ(page.Grid().GetNumberRows() - 1, 4) << "two cases: at least four rows";
        guitest::SaveShot(*frame_, "abutment_pile_react_form_level_" + std::to_string(expected.level));
    }
}

TEST_F(AbutPileReactProgram, TheLevel1FormOpens258AndACaseTypedIn699ReachesTheModel) {
    GivePiles();
    ASSERT_TRUE(SelectPileReactForm(0));
    const double rBefore = 100.0;
    wxString caption;
    std::vector<wxString> tabs;
    bool abutmentBoxes = false, pierIds = true;
    int nestedUsed = 0, rowLines = 0, caseRows = 0;
    wxString rowGridId, buttonCaption;
    guitest::OpenerRun run;
    ASSERT_TRUE(run.Run([&] { guitest::Click(SettingsButton()); }, [&](wxDialog& dialog) {
        caption = dialog.GetTitle();
        abutmentBoxes = dynamic_cast<wxCheckBox*>(dialog.FindWindow(1985)) != nullptr &&
                        dynamic_cast<wxCheckBox*>(dialog.FindWindow(1986)) != nullptr && dialog.FindWindow(1529) != nullptr;
        // Neither the pier's boxes nor its file-reading button.
        pierIds = dialog.FindWindow(2085) || dialog.FindWindow(2086) || dialog.FindWindow(2250);
        auto& reactDialog = dynamic_cast<piles::CPileReactDlg&>(dialog);
        CPSheetPileReact& sheet = reactDialog.Sheet();
        for (int p = 0; p < static_cast<int>(sheet.GetBookCtrl()->GetPageCount()); ++p)
            tabs.push_back(sheet.GetBookCtrl()->GetPageText(static_cast<std::size_t>(p)));
        CPPagePileReact& page = sheet.ReactPage(0);
        buttonCaption = page.Button().GetLabel();
        caseRows = page.Grid().GetNumberRows() - 1;
        guitest::SaveShot(dialog, "abutment_pile_react_258");
        // The second case, "地震時": its rows in 699 (same row reaction is on in a new document).
        guitest::ClickCell(page.Grid(), 2, 1);
        guitest::OpenerRun nested;
        const bool opened = nested.Run([&] { guitest::Click(page.Button()); }, [&](wxDialog& rows) {
            auto* reactions = dynamic_cast<piles::CPileReactRowDlg*>(&rows);
            ASSERT_NE(reactions, nullptr);
            rowLines = reactions->Grid().GetNumberRows() - 1;
            rowGridId = wxString::Format("%d", reactions->Grid().GetId());
            EXPECT_TRUE(guitest::EditCell(reactions->Grid(), 2, 1, "321.5"));
            // An empty line past the two rows takes nothing.
            EXPECT_FALSE(guitest::EditCell(reactions->Grid(), 4, 1, "9"));
            guitest::SaveShot(rows, "abutment_pile_react_699");
            guitest::Click(*rows.FindWindow(wxID_OK));
        });
        nestedUsed = opened ? 1 : 0;
        guitest::Click(*dialog.FindWindow(wxID_OK));
    })) << "the program opened no dialog";
    EXPECT_EQ(caption, U("杭反力の設定"));
    EXPECT_TRUE(abutmentBoxes);
    EXPECT_FALSE(pierIds);
    EXPECT_EQ(tabs, (std::vector<wxString>{U("橋軸方向"), U("橋軸直角方向")}));
    // "設定(&S)", or another letter where its page shows &S on a control made before it (no letter
    // twice in one view).
    EXPECT_EQ(guitest::WithoutLetter(buttonCaption.utf8_string()), "設定") << buttonCaption.utf8_string();
    EXPECT_NE(guitest::MnemonicOf(buttonCaption.utf8_string()), 0) << buttonCaption.utf8_string();
    EXPECT_EQ(caseRows, 4) << "two cases: at least four rows";
    EXPECT_EQ(nestedUsed, 1);
    EXPECT_EQ(rowLines, 5) << "two pile rows: five lines";
    EXPECT_EQ(rowGridId, "1376");
    EXPECT_TRUE(run.Messages().empty());
    // The second row of "地震時" took 321.5 on both its piles; the first case kept its reactions.
    const CPileReactRoot* edited = Model().GetSafetyResult(0, 1)->GetPileReactRoot();
    ASSERT_NE(edited, nullptr);
    CPileReactInfo react;
    for (int j = 0; j < edited->GetReactCount(1); ++j) {
        edited->GetReact(1, j, react);
        EXPECT_EQ(react.m_dR, 321.5) << j;
    }
    edited->GetReact(0, 0, react);
    EXPECT_EQ(react.m_dR, rBefore);
    Model().GetSafetyResult(0, 0)->GetPileReactRoot()->GetReact(1, 0, react);
    EXPECT_EQ(react.m_dR, rBefore);
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_EQ(Model().IsCalcDone(CTarvoACalc::kFootingBending, 0), 0) << "0x60 cleared";
}

TEST_F(AbutPileReactProgram, TheLevel2FormOpens707WhoseCancelAsksOnlyAfterAChange) {
    GivePiles();
    ASSERT_TRUE(SelectPileReactForm(1));
    const std::int32_t pileHead = Model().GetEqCaseRoot().m_nPileHeadForces;
    std::vector<wxString> tabs;
    bool pierIds = true, closedByEsc = false;
    wxString focusName;
    {
        guitest::OpenerRun run;
        ASSERT_TRUE(run.Run([&] { guitest::Click(SettingsButton()); }, [&](wxDialog& dialog) {
            auto& reactDialog = dynamic_cast<piles::CPileReactDlg&>(dialog);
            wxNotebook& book = *reactDialog.Sheet().GetBookCtrl();
            for (std::size_t p = 0; p < book.GetPageCount(); ++p) tabs.push_back(book.GetPageText(p));
            pierIds = dialog.FindWindow(2085) || dialog.FindWindow(2250);
            guitest::SaveShot(dialog, "abutment_pile_react_707");
            // Esc from where the keyboard is as the dialog opens.
            guitest::PressKey(WXK_ESCAPE);
            guitest::PumpEvents();
            closedByEsc = !dialog.IsModal();
            const wxWindow* focus = wxWindow::FindFocus();
            focusName = focus != nullptr ? wxString(focus->GetClassInfo()->GetClassName()) : wxString("none");
            if (dialog.IsModal()) guitest::Click(*dialog.FindWindow(wxID_CANCEL));
        })) << "the program opened no dialog";
        EXPECT_TRUE(run.Messages().empty()) << "nothing changed: no question";
    }
    EXPECT_TRUE(closedByEsc) << "the keyboard in " << focusName;
    EXPECT_EQ(tabs, (std::vector<wxString>{U("橋軸方向")}));
    EXPECT_FALSE(pierIds);

    bool openAfterNo = false;
    guitest::OpenerRun run;
    run.AnswerBoxes({wxID_NO, wxID_YES});
    ASSERT_TRUE(run.Run([&] { guitest::Click(SettingsButton()); }, [&](wxDialog& dialog) {
        guitest::Click(*dialog.FindWindow(1985));
        guitest::Click(*dialog.FindWindow(wxID_CANCEL));
        guitest::PumpEvents();
        openAfterNo = dialog.IsShown();
        guitest::Click(*dialog.FindWindow(wxID_CANCEL));
    }));
    EXPECT_TRUE(openAfterNo) << "No keeps the dialog open";
    EXPECT_EQ(run.Messages(), (std::vector<std::string>{"変更を無効にしてよろしいですか", "変更を無効にしてよろしいですか"}));
    EXPECT_EQ(Model().GetEqCaseRoot().m_nPileHeadForces, pileHead);
    EXPECT_FALSE(Doc().IsModified());
}


// The form's buttons pressed by keyboard, one after the other, as a user tabbing through the level-2
// form does (a button event with no mouse): each dialog closes on Esc, and 707 then comes up as the
// active window whose Esc closes it without a question.
TEST_F(AbutPileReactProgram, The707OpenedByKeyboardAfterTheFormsOtherDialogsTakesTheKeyboardAndEscClosesIt) {
    GivePiles();
    ASSERT_TRUE(SelectPileReactForm(1));
    std::vector<wxButton*> buttons;
    guitest::CollectButtons(*frame_->CurrentForm(), buttons);
    std::vector<wxWeakRef<wxButton>> pressOrder(buttons.begin(), buttons.end());
    bool reached = false;
    for (const wxWeakRef<wxButton>& button : pressOrder) {
        if (!button || button->GetLabelText().Contains(U("計算"))) continue;
        const bool is707 = button->GetId() == CFDataFootingPileReact::kSettingsButton;
        bool active = false, closedByEsc = false;
        guitest::OpenerRun run;
        run.Run(
            [button] {
                wxCommandEvent press(wxEVT_BUTTON, button->GetId());
                press.SetEventObject(button.get());
                button->ProcessWindowEvent(press);
            },
            [&](wxDialog& dialog) {
                active = guitest::PumpUntil([&] { return dialog.IsActive(); }, std::chrono::milliseconds(2000));
                guitest::PressKey(WXK_ESCAPE);
                closedByEsc = guitest::PumpUntil([&] { return !dialog.IsModal(); }, std::chrono::milliseconds(2000));
            });
        if (!is707) continue;
        reached = true;
        EXPECT_TRUE(active) << "707 has the keyboard";
        EXPECT_TRUE(closedByEsc);
        EXPECT_TRUE(run.Messages().empty()) << "nothing changed: no question";
        break;
    }
    EXPECT_TRUE(reached) << "the form has no settings button";
    EXPECT_FALSE(Doc().IsModified());
}

}  // namespace
}  // namespace abutment::ui
