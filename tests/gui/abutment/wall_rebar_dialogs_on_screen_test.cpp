// The rebar dialogs of the wall's bending check on a laptop's 1366 x 768 screen, reached as the
// engineer reaches them: the program started, its window maximised on that screen, the wall
// bending form's "計算実行(C)", in the bending dialog the wall base's "計算実行", then "配筋の選択"
// and, after its OK, "配筋の決定". Both once opened at a fixed origin, their OK/キャンセル rows below
// the screen's bottom edge (834 x 727 at +483+259).

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/display.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/notebook.h>
#include <wx/treectrl.h>

#include "abutment/app/main_frame.h"
#include "abutment/calc/support/small_abutments.h"
#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/wall/wall_info.h"
#include "abutment/ui/dialogs/wall/view/wall_moment_dlgs.h"
#include "abutment/ui/dialogs/wall/wall_moment_run.h"
#include "abutment/ui/forms/wall/wall_forms.h"
#include "abutment/ui/frame/tree_items.h"
#include "abutment/ui/frame/view/tab_frame_view.h"
#include "common/ui/dialogs/main_bars/view/pair_decide_dlg.h"
#include "common/ui/dialogs/main_bars/view/pair_select_dlg.h"
#include "common/ui/forms/view/form_view.h"
#include "gui/abutment/support/running_tamsolo.h"
#include "gui/common/grid_actions.h"
#include "gui/common/opener_run.h"
#include "gui/common/user_actions.h"
#include "gui/gui_test_support.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/window_placement.h"

namespace {

constexpr int kLaptopWidth = 1366, kLaptopHeight = 768;

// Where a dialog opened and whether its OK and キャンセル show wholly on the laptop's screen.
struct DialogOnScreen {
    std::string title;
    wxRect frame;
    wxRect owner;  // the window it opened from
    bool okShown = false, cancelShown = false;
};

DialogOnScreen LookAt(wxDialog& dialog, const std::string& shot) {
    DialogOnScreen seen;
    seen.title = dialog.GetTitle().utf8_string();
    seen.frame = dialog.GetScreenRect();
    if (wxWindow* parent = dialog.GetParent()) seen.owner = wxGetTopLevelParent(parent)->GetScreenRect();
    const wxRect screen(0, 0, kLaptopWidth, kLaptopHeight);
    const auto shownOnScreen = [&](int id) {
        wxWindow* button = dialog.FindWindow(id);
        return button != nullptr && button->IsShownOnScreen() && screen.Contains(button->GetScreenRect());
    };
    seen.okShown = shownOnScreen(wxID_OK);
    seen.cancelShown = shownOnScreen(wxID_CANCEL);
    guitest::SaveShot(dialog, shot);
    return seen;
}

std::string Describe(const DialogOnScreen& seen) {
    return "\"" + seen.title + "\" " + std::to_string(seen.frame.width) + " x " + std::to_string(seen.frame.height) +
           " at +" + std::to_string(seen.frame.x) + "+" + std::to_string(seen.frame.y);
}

// While it lives, the dialogs that open one after the other inside the bending dialog (the selection,
// then the decision) each take the next user, inside their own modal loop; a message box is answered
// "はい" at once, its text kept. The bending dialog's own run is told to keep out meanwhile (an
// OpenerRun made here is the innermost one).
class RebarDialogsUser : public wxModalDialogHook {
public:
    RebarDialogsUser(wxDialog& outer, std::vector<std::function<void(wxDialog&)>> users)
        : outer_(outer), users_(std::move(users)) {
        Register();
    }
    ~RebarDialogsUser() override { Unregister(); }
    int Used() const { return used_; }
    const std::vector<std::string>& Boxes() const { return boxes_; }

protected:
    int Enter(wxDialog* dialog) override {
        if (dialog == &outer_) return wxID_NONE;
        if (dynamic_cast<wxMessageDialogBase*>(dialog) != nullptr) {
            boxes_.push_back(guitest::Inspect(*dialog).message.utf8_string());
            return wxID_YES;
        }
        if (used_ >= static_cast<int>(users_.size())) {
            ADD_FAILURE() << "unexpected dialog \"" << dialog->GetTitle().utf8_string() << "\"";
            return wxID_CANCEL;
        }
        std::function<void(wxDialog&)> user = users_[static_cast<std::size_t>(used_++)];
        dialog->CallAfter([dialog, user] {
            guitest::Settle();
            user(*dialog);
            if (dialog->IsModal()) dialog->EndModal(wxID_ABORT);
        });
        return wxID_NONE;
    }
    void Exit(wxDialog*) override {}

private:
    wxDialog& outer_;
    std::vector<std::function<void(wxDialog&)>> users_;
    int used_ = 0;
    guitest::OpenerRun keepOut_;  // the bending dialog's run leaves these dialogs alone
    std::vector<std::string> boxes_;
};

class WallRebarDialogsOnScreen : public abutment_gui_test::RunningTamsolo {
protected:
    // A small abutment whose wall can be checked in bending: a bridge-axis case, the wall's rebar
    // grade and allowables, the wall's earth pressure from φ 30°.
    void EnterCheckableWall() {
        abutment::CTarvoACalc& model = Model();
        abutment::test::ConfigureSmallAbutment(model, {.steps = 2});
        abutment::test::AddSmallCase(model, 0, CaseInertiaDirection::None);
        CRcMaterial& material = model.GetWallInfo().m_member.m_material;
        material.m_strSteelGrade = "SD345";
        const double allowables[] = {180.0, 160.0, 200.0, 200.0, 200.0, 345.0};
        for (int kind = 0; kind < 6; ++kind) material.m_rebarAllow.SetValue(kind, allowables[kind]);
        material.m_dModularRatio = 15.0;
        model.GetWallInfo().m_backfill.m_dPhi = 30.0;
        Doc().SetModifiedFlag(false);
    }
    // The input item whose form is the wall bending form, selected as the user clicks it.
    forms::FormView* SelectWallBendingForm() {
        abutment::ui::CMainTabFrame& tabs = *frame_->TabFrame();
        tabs.Tabs()->SetSelection(0);
        for (int item = 0; item < abutment::ui::kInputItemCount; ++item) {
            tabs.InputTree()->SelectItem(tabs.InputItem(item));
            guitest::PumpEvents();
            if (frame_->CurrentFormId() == abutment::ui::CFDataWallMomentCalc::kFormId) return frame_->CurrentForm();
        }
        return nullptr;
    }
};

// The bending check run from its form on a maximised 1366 x 768 window: "配筋の選択" and "配筋の決定"
// open wholly on the screen, centred on the program's window, with their OK and キャンセル rows
// visible; キャンセル and the question "中止してもよろしいですか" leave the wall as it was.
TEST_F(WallRebarDialogsOnScreen, TheSelectionAndTheDecisionOpenWhollyOnALaptopScreen) {
    const wxRect display = wxDisplay(0u).GetGeometry();
    if (display.GetSize() != wxSize(kLaptopWidth, kLaptopHeight))
        GTEST_SKIP() << "needs a display of 1366 x 768 (ctest abutment_gui_tests_laptop, ZW_DISPLAY_SIZE=1366x768)";
    ASSERT_NO_FATAL_FAILURE(StartTamsolo());
    frame_->SetSize(wxRect(0, 0, kLaptopWidth, kLaptopHeight));  // maximised on the laptop's screen
    guitest::PumpEvents();
    EnterCheckableWall();
    forms::FormView* form = SelectWallBendingForm();
    ASSERT_NE(form, nullptr) << "no input item shows the wall bending form";
    wxWindow* calculate = form->FindWindow(abutment::ui::CFDataWallMomentCalc::kCalculateButton);
    ASSERT_NE(calculate, nullptr);

    std::vector<DialogOnScreen> seen;
    guitest::OpenerRun run;
    std::vector<std::string> boxes;
    const bool opened = run.Run([&] { guitest::Click(*calculate); }, [&](wxDialog& moment) {
        auto& bending = dynamic_cast<abutment::ui::CWallMomentDlg&>(moment);
        bending.Grid().SetGridCursor(1, 1);  // the wall base
        guitest::PumpEvents();
        RebarDialogsUser rebar(
            moment, {[&](wxDialog& select) {
                         seen.push_back(LookAt(select, "abutment_wall_select_on_laptop"));
                         if (auto* pair = dynamic_cast<CRebarSelect720Dlg*>(&select)) guitest::ClickCell(pair->Grid(0), 7, 1);
                         guitest::Click(*select.FindWindow(wxID_OK));
                     },
                     [&](wxDialog& decide) {
                         seen.push_back(LookAt(decide, "abutment_wall_decide_on_laptop"));
                         guitest::Click(*decide.FindWindow(wxID_CANCEL));
                     }});
        guitest::Click(*moment.FindWindow(abutment::ui::WallMomentDialogLogic::kIdCalculate));
        guitest::PumpEvents();
        boxes = rebar.Boxes();
        EXPECT_EQ(rebar.Used(), 2) << "the base's design did not reach both rebar dialogs; boxes: "
                                   << (boxes.empty() ? "none" : boxes.front());
        guitest::Click(*moment.FindWindow(wxID_CANCEL));
    });
    ASSERT_TRUE(opened) << "計算実行(C) opened no bending dialog; boxes: "
                        << (run.Messages().empty() ? "none" : run.Messages().front());
    ASSERT_EQ(seen.size(), 2u);
    // キャンセル in the decision asks whether to stop the design.
    EXPECT_EQ(boxes, (std::vector<std::string>{"中止してもよろしいですか"}));
    EXPECT_EQ(seen[0].title, "配筋の選択");
    EXPECT_EQ(seen[1].title, "配筋の決定");
    const wxRect screen(0, 0, kLaptopWidth, kLaptopHeight);
    for (const DialogOnScreen& dialog : seen) {
        SCOPED_TRACE(Describe(dialog));
        EXPECT_TRUE(screen.Contains(dialog.frame)) << "the frame reaches past the 1366 x 768 screen";
        // A window manager's frame, which the toolkit may not know yet as the dialog opens, still fits.
        EXPECT_LE(dialog.frame.GetBottom() + 1 + platform::kWindowFrameHeight, kLaptopHeight)
            << "no room below for a window manager's frame: it would end below the screen";
        EXPECT_TRUE(dialog.okShown) << "its OK lies off the screen";
        EXPECT_TRUE(dialog.cancelShown) << "its キャンセル lies off the screen";
        // Centred on the window it opened from (the bending dialog), moved no further than the
        // screen's edge (less a window manager's frame) asks: not at a fixed origin.
        const auto centred = [](int owner, int ownerSize, int size, int screenSize) {
            return std::clamp(owner + (ownerSize - size) / 2, 0, std::max(0, screenSize - size));
        };
        EXPECT_NEAR(dialog.frame.x,
                    centred(dialog.owner.x, dialog.owner.width, dialog.frame.width, kLaptopWidth - platform::kWindowFrameWidth), 1)
            << "not centred across its window " << dialog.owner.width << " wide at +" << dialog.owner.x;
        EXPECT_NEAR(dialog.frame.y,
                    centred(dialog.owner.y, dialog.owner.height, dialog.frame.height, kLaptopHeight - platform::kWindowFrameHeight), 1)
            << "not centred down its window " << dialog.owner.height << " tall at +" << dialog.owner.y;
    }
}

}  // namespace
