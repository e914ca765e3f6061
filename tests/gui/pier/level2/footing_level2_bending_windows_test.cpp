// The level-2 footing bending of the T-shaped pier an engineer made through the windows
// (tests/fixtures/report/tee_pier_direct.zwd: footing 8 × 8 × 2 m, column 2.5 × 6.0 m, every
// calculation run), worked through as the engineer does: the program opened on the document, the
// input tree's "曲げモーメントに対する照査" of the level-2 footing, the form's "計算実行", and in the
// sheet every section's tab, every cell of its list, the bar display, the detailed table and the
// bar selection of a new check (each scrolled to its end and back, shrunk and grown), the sheet itself
// shrunk to nothing and grown to the laptop's screen, "初期化" emptying and refilling a list while it
// shows; then the result tree's level-2 footing pages, C-C's shear without positions among them, with
// the main window at 1366 × 768 and smaller. Not one critical message or warning of the toolkit
// (a scrollbar given a range whose end lies before its start, a widget sized below its least size)
// may come meanwhile: each is named with the window and step it came at. The bar decision dialog
// ("配筋の決定") once had no least size: dragged to 400 × 250 its grids' scrollbars were given less
// room than they take ("gtk_box_gadget_distribute: assertion 'size >= 0' failed in GtkScrollbar"),
// at 200 × 120 its buttons too.
//
// The suite runs it again in a Japanese locale under a window manager on a 1366 × 768 display
// (pier_gui_tests_laptop).

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/bookctrl.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/display.h>
#include <wx/grid.h>
#include <wx/scrolwin.h>
#include <wx/treectrl.h>

#include "gui/common/desktop_walk.h"
#include "gui/common/grid_actions.h"
#include "gui/common/opener_run.h"
#include "gui/common/user_actions.h"
#include "gui/gui_test_support.h"
#include "gui/pier/result_pane_fixture.h"
#include "pier/ui/forms/view/form_view.h"
#include "pier/ui/frame/view/tab_frame_view.h"
#include "pier/ui/preview/view/display_view_form_view.h"
#include "pier/ui/sheets/footing/view/footing_position_sheets.h"
#include "platform/ui/flex_grid.h"

namespace footing_level2_bending_windows_test {

using namespace pier::ui;

constexpr int kLevel2BendingInput = 77;  // 部材の設計 › 曲げモーメントに対する照査 (level 2)
constexpr int kCalculate = 1834;          // "計算実行(&C)..." of the form and of each page
constexpr int kShowBars = 1927;           // "配筋表示(&S)..."
constexpr int kShowDetail = 1930;         // "詳細表示(&D)..."
constexpr int kReset = 1501;              // "初期化"

// Every scrolled window and grid within `window`, scrolled to its far end and back to the start.
void ScrollEverything(wxWindow& window) {
    for (wxWindow* child : window.GetChildren()) {
        if (child->IsTopLevel()) continue;
        if (auto* grid = dynamic_cast<wxGrid*>(child); grid != nullptr && grid->GetNumberRows() > 0) {
            grid->MakeCellVisible(grid->GetNumberRows() - 1, std::max(0, grid->GetNumberCols() - 1));
            guitest::Settle();
            grid->MakeCellVisible(0, 0);
        } else if (auto* scrolled = dynamic_cast<wxScrollHelperBase*>(child)) {
            scrolled->Scroll(1 << 20, 1 << 20);
            guitest::Settle();
            scrolled->Scroll(0, 0);
        }
        guitest::Settle();
        ScrollEverything(*child);
    }
}

// The dialog shrunk to a sliver, to nothing, and grown to the laptop's screen, then back.
void ResizeThrough(wxWindow& window, guitest::ToolkitMessages& toolkit, const std::string& where) {
    const wxSize before = window.GetSize();
    for (const wxSize size : {wxSize(1366, 768), wxSize(800, 500), wxSize(640, 400), wxSize(400, 250), wxSize(300, 180),
                              wxSize(200, 120), wxSize(100, 60), wxSize(1, 1), before}) {
        toolkit.At(where + " sized " + std::to_string(size.x) + " x " + std::to_string(size.y));
        window.SetSize(size);
        guitest::Settle();
    }
}

// Closes a dialog as its user does: Cancel, else OK, else Close.
void CloseDialog(wxDialog& dialog) {
    for (const int id : {wxID_CANCEL, wxID_OK, wxID_CLOSE})
        if (auto* button = dynamic_cast<wxButton*>(dialog.FindWindow(id)); button != nullptr && button->IsShown()) {
            guitest::Click(*button);
            return;
        }
    dialog.EndModal(wxID_CANCEL);
}

class FootingLevel2BendingWindows : public result_pane_test::ResultPaneTest {
protected:
    FootingLevel2BendingWindows() : ResultPaneTest("tee_pier_direct") {}

    CMainTabFrame& Tabs() { return *frame_->TabFrame(); }

    // Works a dialog as the engineer looks at it: scrolled to its ends, shrunk and grown. With
    // `proceed` it is then answered as a choice of bars is: "現在の配筋でﾁｪｯｸ" where it has it, OK, and
    // the dialog OK opens next is worked the same way (three deep at most); else it is closed.
    void WorkDialog(wxDialog& dialog, const std::string& where, bool proceed, int depth) {
        const std::string here = where + " › " + dialog.GetTitle().utf8_string();
        opened.push_back(here);
        toolkit.At(here);
        guitest::AwaitLayout(dialog);
        toolkit.At(here + " scrolled");
        ScrollEverything(dialog);
        ResizeThrough(dialog, toolkit, here);
        toolkit.At(here + " scrolled again");
        ScrollEverything(dialog);
        toolkit.At(here + " answered");
        if (!proceed || depth >= 3) {
            CloseDialog(dialog);
            return;
        }
        if (auto* check = dynamic_cast<wxButton*>(dialog.FindWindow(1009)); check != nullptr && check->IsEnabled()) {
            guitest::Click(*check);
            guitest::Settle();
            ScrollEverything(dialog);
        }
        auto* ok = dynamic_cast<wxButton*>(dialog.FindWindow(wxID_OK));
        if (ok == nullptr || !ok->IsEnabled()) {
            CloseDialog(dialog);
            return;
        }
        guitest::OpenerRun next;
        next.OnBox([&](wxDialog& box) { Keep(here, box); });
        next.Run([&] { guitest::Click(*ok); }, [&](wxDialog& d) { WorkDialog(d, here, true, depth + 1); });
        if (dialog.IsModal()) CloseDialog(dialog);
    }

    // Presses `id` on `page` and works the dialog it opens; false when none opened.
    bool WorkButton(wxWindow& page, int id, const std::string& where, bool proceed) {
        auto* button = dynamic_cast<wxButton*>(page.FindWindow(id));
        if (button == nullptr || !button->IsShown() || !button->IsEnabled()) return false;
        guitest::OpenerRun nested;
        nested.OnBox([&](wxDialog& box) { Keep(where, box); });
        return nested.Run([&] { guitest::Click(*button); }, [&](wxDialog& d) { WorkDialog(d, where, proceed, 0); });
    }

    // A message box that came up: where, its caption and its text.
    void Keep(const std::string& where, const wxDialog& box) {
        const guitest::MessageBoxSeen seen = guitest::Inspect(box);
        boxes.push_back({where, seen.caption.utf8_string(), seen.message.utf8_string()});
    }
    struct Box {
        std::string where, caption, text;
    };

    guitest::ToolkitMessages toolkit;
    std::vector<Box> boxes;
    std::vector<std::string> opened;
};

TEST_F(FootingLevel2BendingWindows, NoToolkitCriticalWhileTheEngineerWorksThroughThem) {
    ASSERT_TRUE(toolkit.Listening());
    // The main window over the whole screen the desktop leaves it (1366 × 768 on the laptop).
    const wxRect screen = wxDisplay(frame_.get()).GetClientArea();
    frame_->SetSize(screen);
    guitest::AwaitLayout(*frame_);

    toolkit.At("the input tree's level-2 bending item");
    Tabs().Tabs()->SetSelection(0);
    Tabs().InputTree()->SelectItem(Tabs().InputItem(kLevel2BendingInput));
    guitest::PumpEvents();
    FormView* form = frame_->CurrentForm();
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->FormId(), 458);
    wxWindow* calculate = form->FindWindow(kCalculate);
    ASSERT_NE(calculate, nullptr);
    guitest::AwaitLayout(*form);
    ASSERT_TRUE(wxDisplay(frame_.get()).GetGeometry().Contains(calculate->GetScreenRect()))
        << "the form's 計算実行 lies off the screen: " << calculate->GetScreenRect().x << ", "
        << calculate->GetScreenRect().y << " on " << screen.width << " x " << screen.height;

    guitest::OpenerRun run;
    // Cancel after a change asks "変更を無効にしてよろしいですか": yes.
    run.AnswerBoxes({wxID_YES, wxID_YES, wxID_YES});
    int pagesWorked = 0;
    ASSERT_TRUE(run.Run([&] { guitest::Click(*calculate); },
                        [&](wxDialog& dialog) {
                            auto& sheet = dynamic_cast<pier::CPSheetMomentPos&>(dialog);
                            guitest::AwaitLayout(sheet);
                            for (int s = 0; s < 4; ++s) {
                                const std::string where = "the sheet's tab " + std::to_string(s + 1);
                                toolkit.At(where);
                                sheet.GetBookCtrl()->SetSelection(static_cast<size_t>(s));
                                guitest::Settle();
                                auto& page = sheet.EqMomentPage(s);
                                platform::FlexGrid& grid = page.Grid();
                                for (int row = 2; row < grid.Rows(); ++row)
                                    for (int col = 1; col < grid.Cols(); ++col) guitest::ClickCell(grid, row, col);
                                // The upper bars' position, then the lower bars'.
                                for (const int col : {3, 6}) {
                                    if (col >= grid.Cols()) continue;
                                    guitest::ClickCell(grid, 2, col);
                                    for (const int id : {kShowBars, kShowDetail, kCalculate})
                                        WorkButton(page, id,
                                                   where + " column " + std::to_string(col) + " button " + std::to_string(id),
                                                   id == kCalculate);
                                }
                                toolkit.At(where + " resized");
                                ResizeThrough(sheet, toolkit, where);
                                // "初期化": the list emptied and made again while it shows.
                                if (wxWindow* reset = page.FindWindow(kReset); reset != nullptr && reset->IsShown()) {
                                    toolkit.At(where + " after 初期化");
                                    guitest::OpenerRun resetRun;
                                    resetRun.AnswerBoxes({wxID_YES});
                                    resetRun.Run([&] { guitest::Click(*reset); }, [](wxDialog& d) { CloseDialog(d); });
                                    guitest::Settle();
                                    ScrollEverything(page);
                                }
                                ++pagesWorked;
                            }
                            // OK: the lists taken back and the level-2 shear checks run again.
                            toolkit.At("the sheet's OK");
                            guitest::Click(*sheet.FindWindow(wxID_OK));
                        }));
    EXPECT_EQ(pagesWorked, 4);
    EXPECT_GE(opened.size(), 3u) << "the bar display, the table and the bar selection did not all open";

    // The result tree's pages of the level-2 footing, the main window at the laptop's size and smaller.
    for (const wxSize size : {wxSize(1366, 768), wxSize(1024, 600), wxSize(640, 400)}) {
        frame_->SetSize(size);
        guitest::Settle();
        for (const int item : {43, 47, 48, 49, 50, 51, 52, 53, 54}) {
            toolkit.At("result item " + std::to_string(item) + " at " + std::to_string(size.x) + " x " +
                       std::to_string(size.y));
            ASSERT_NE(ShowResultItem(item), nullptr) << item;
            ScrollEverything(*frame_);
        }
    }
    toolkit.At("the end");
    guitest::ReportToolkitMessages(toolkit);
    // The boxes that came on the way (a bar choice refused, "中止してもよろしいですか") carry this
    // program's title.
    for (const Box& box : boxes)
        EXPECT_EQ(box.caption.rfind("Velquin for Windows", 0), 0u)
            << box.where << ": the box \"" << box.text << "\" is captioned \"" << box.caption << "\"";
}

// The shear sections C-C and D-D hold no check position at either level (their default lies at the
// footing's end): picked in the result tree, each says so on its empty page, with the values and
// what the engineer can enter, where it once showed a blank page. By hand: the default 2.000/2 =
// 1.000 m from the face, the overhang (8 − 6.0)/2 = 1.000 m.
TEST_F(FootingLevel2BendingWindows, TheShearSectionsWithoutPositionsSayWhyInTheResultPane) {
    struct Item {
        int item;
        const char* section;
    };
    for (const Item& c : {Item{41, "C-C"}, Item{42, "D-D"}, Item{53, "C-C"}, Item{54, "D-D"}}) {
        SCOPED_TRACE(c.item);
        CDisplayViewFormView* view = ShowResultItem(c.item);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->Preview().PageInfo().hasPages, 0);
        const std::string name = c.section;
        EXPECT_EQ(view->Preview().PageInfo().note,
                  name + "断面･上側鉄筋, " + name + "断面･下側鉄筋 :\n既定のせん断照査位置(柱前面から底版厚の1/2 1.000m)が\n"
                  "底版先端(張出し長 1.000m)に達するため照査位置がありません\n"
                  "(柱前面から 1.000m 未満の照査位置を入力して照査できます)");
        EXPECT_GT(InkOf(*view->PageArea()), 100) << "the page shows no word";
        guitest::SaveShot(*frame_, "footing_shear_note_" + std::to_string(c.item));
    }
    // A section with its results shows its pages, and no note.
    CDisplayViewFormView* view = ShowResultItem(39);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Preview().PageInfo().hasPages, 1);
    EXPECT_EQ(view->Preview().PageInfo().note, "");
}

}  // namespace footing_level2_bending_windows_test
