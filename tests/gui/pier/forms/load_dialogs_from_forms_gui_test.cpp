// The load forms open the program's own dialogs on their blocks, and what the user does there reaches
// the model after OK: a case deleted in "荷重ケースの設定", a load deleted in "任意荷重の作成" (its
// assignment going with it), an assignment deleted in "任意荷重の割当", a reaction typed and the
// method switched in "上部工反力の設定". Without arbitrary loads the assignment form refuses.

#include <memory>

#include <wx/dialog.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>

#include "common/model/loads/superload_quantity.h"
#include "common/ui/dialogs/loads/view/assign_anyload_dlgs.h"
#include "common/ui/dialogs/loads/view/case_list_dlg.h"
#include "common/ui/dialogs/loads/view/superload_sheet.h"
#include "form_window.h"
#include "gui/common/grid_actions.h"
#include "gui/common/opener_run.h"
#include "gui/common/user_actions.h"
#include "pier/model/loads/calc_case_info.h"
#include "pier/ui/forms/loads/f_data_assign_anyload.h"
#include "pier/ui/forms/loads/f_data_calc_case.h"
#include "pier/ui/forms/loads/f_data_set_anyload.h"
#include "pier/ui/forms/loads/f_data_superload.h"
#include "platform/ui/flex_grid.h"

namespace formtest {
namespace {

using namespace pier::ui;

std::unique_ptr<pier::CTarvoCalcCaseInfo> NamedPierCase(const char* name, int load = -1) {
    auto c = std::make_unique<pier::CTarvoCalcCaseInfo>();
    c->m_strName = name;
    if (load >= 0) {
        CAssignAnyloadInfo a;
        a.m_nLoadNumber = load;
        c->InsertAssignedAnyload(0, a);
    }
    return c;
}

class LoadDialogsFromForms : public FormWindow {
protected:
    void SetUp() override {
        FormWindow::SetUp();
        frame_->SetFormOpener(nullptr);  // the program's dialogs
    }
    void AddLoads() {
        CAnyloadInfo a, b;
        a.m_strName = "添架物";
        b.m_strName = "雪荷重";
        Model().AddAnyload(a);
        Model().AddAnyload(b);
    }
    guitest::OpenerRun run;
};

TEST_F(LoadDialogsFromForms, ACaseDeletedInTheListIsGoneAfterOk) {
    Model().AddCalcCase(0, NamedPierCase("常時"));
    Model().AddCalcCase(0, NamedPierCase("地震時"));
    Show(CFDataCalcCase::kFormId);
    Doc().SetModifiedFlag(false);
    run.AnswerBoxes({wxID_YES});
    std::string caption;
    ASSERT_TRUE(run.Run([&] { Click(CFDataCalcCase::kSettingsButton); }, [&](wxDialog& dialog) {
        caption = dialog.GetTitle().utf8_string();
        auto& list = dynamic_cast<load_dialogs::CCalcCaseListDlg&>(dialog);
        guitest::ClickCell(list.Sheet().CasePage(0).Grid(), 2, 1);
        guitest::Click(*dialog.FindWindow(load_dialogs::CaseListLogic::kIdDelete));
        guitest::Click(*dialog.FindWindow(wxID_OK));
    }));
    EXPECT_EQ(caption, "荷重ケースの設定");
    ASSERT_EQ(run.Messages().size(), 1u);
    EXPECT_EQ(run.Messages()[0], "削除してもよろしいですか");
    ASSERT_EQ(Model().GetCalcCaseCount(0), 1u);
    EXPECT_EQ(Model().GetCalcCase(0, 0)->m_strName, "地震時");
    EXPECT_TRUE(Doc().IsModified());
}

TEST_F(LoadDialogsFromForms, ALoadDeletedInTheListTakesItsAssignmentWithIt) {
    AddLoads();
    Model().AddCalcCase(0, NamedPierCase("常時", 0));
    Model().AddCalcCase(1, NamedPierCase("直角常時", 1));
    Show(CFDataSetAnyload::kFormId);
    run.AnswerBoxes({wxID_YES});
    ASSERT_TRUE(run.Run([&] { Click(CFDataSetAnyload::kSettingsButton); }, [&](wxDialog& dialog) {
        auto& grid = *static_cast<platform::FlexGrid*>(dialog.FindWindow(1473));
        guitest::ClickCell(grid, 1, 1);
        guitest::Click(*dialog.FindWindow(1464));
        guitest::Click(*dialog.FindWindow(wxID_OK));
    }));
    ASSERT_EQ(Model().GetAnyloadCount(), 1u);
    EXPECT_EQ(Model().GetCalcCase(0, 0)->GetAssignCount(), 0) << "its load is gone";
    CAssignAnyloadInfo a;
    EXPECT_EQ(Model().GetCalcCase(1, 0)->GetAssignedAnyload(0, a), 0) << "雪荷重 is the first load now";
}

TEST_F(LoadDialogsFromForms, TheAssignmentFormRefusesWithoutLoadsAndTakesADeletionAfterOk) {
    Model().AddCalcCase(0, NamedPierCase("常時", 1));
    Show(CFDataAssignAnyload::kFormId);
    EXPECT_FALSE(run.Run([&] { Click(CFDataAssignAnyload::kSettingsButton); }, [](wxDialog&) {}));
    ASSERT_EQ(run.Messages().size(), 1u);
    EXPECT_EQ(run.Messages()[0], "任意荷重が設定されていません");

    AddLoads();
    UpdateViews();
    guitest::OpenerRun again;
    again.AnswerBoxes({wxID_YES});
    std::string assignedName;
    ASSERT_TRUE(again.Run([&] { Click(CFDataAssignAnyload::kSettingsButton); }, [&](wxDialog& dialog) {
        auto& assign = dynamic_cast<load_dialogs::CAssignAnyloadDlg&>(dialog);
        assignedName = assign.AssignGrid().TextMatrix(2, 2);
        guitest::ClickCell(assign.AssignGrid(), 2, 1);
        guitest::Click(*dialog.FindWindow(load_dialogs::AssignAnyloadPresenter::kIdDelete));
        guitest::Click(*dialog.FindWindow(wxID_OK));
    }));
    EXPECT_EQ(assignedName, "雪荷重");
    EXPECT_EQ(Model().GetCalcCase(0, 0)->GetAssignCount(), 0);
}

TEST_F(LoadDialogsFromForms, AReactionTypedAndTheMethodSwitchedReachTheModel) {
    Model().AddCalcCase(1, NamedPierCase("直角常時"));
    Show(CFDataSuperload::kFormId);
    std::string tab;
    ASSERT_TRUE(run.Run([&] { Click(CFDataSuperload::kSettingsButton); }, [&](wxDialog& dialog) {
        auto& sheet = dynamic_cast<load_dialogs::CDataSuperloadPropSheet&>(dialog);
        sheet.ActivatePage(1);
        guitest::PumpEvents();
        tab = sheet.GetBookCtrl()->GetPageText(1).utf8_string();
        load_dialogs::CDataSuperloadPG1& page = sheet.ReactionPage(1);
        ASSERT_TRUE(guitest::EditCell(page.Grid(), 3, 2, "321.5"));
        guitest::PressKey(WXK_RETURN);
        guitest::PumpEvents();
        guitest::Click(*page.FindWindow(load_dialogs::SuperloadPagePresenter::kIdMethodVxhy));
        guitest::Click(*dialog.FindWindow(wxID_OK));
    }));
    EXPECT_EQ(tab, "橋軸直角方向");
    const auto* c = dynamic_cast<const pier::CTarvoCalcCaseInfo*>(Model().GetCalcCase(1, 0));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->m_superload.GetValue(SuperloadQuantity::DeadLoadV, 0), 321.5);
    pier::CSuperloadMethod method;
    Model().GetSuperloadMethod(method, 1);
    EXPECT_EQ(method.m_nInputMethod, 1);
}

// The reactions' grid of both pages shows whole or scrolls, in each input method, with eight cases a
// direction: the grid lies in its page above the sheet's buttons, its last cell scrolls wholly into
// view, and switching the method (eight columns to five) leaves no selection of columns gone (the
// toolkit asserted on it); the sheet fits a 1366 x 768 screen.
TEST_F(LoadDialogsFromForms, TheReactionGridsShowWholeOrScrollInBothMethods) {
    for (int direction = 0; direction < 2; ++direction)
        for (int i = 0; i < 8; ++i)
            Model().AddCalcCase(direction, NamedPierCase((std::string("ケース") + std::to_string(i + 1)).c_str()));
    Show(CFDataSuperload::kFormId);
    std::vector<std::string> cut;
    wxSize sheetSize;
    ASSERT_TRUE(run.Run([&] { Click(CFDataSuperload::kSettingsButton); }, [&](wxDialog& dialog) {
        auto& sheet = dynamic_cast<load_dialogs::CDataSuperloadPropSheet&>(dialog);
        sheetSize = sheet.GetSize();
        for (int page = 0; page < 2; ++page) {
            sheet.ActivatePage(page);
            guitest::AwaitLayout(sheet);
            for (const int method : {load_dialogs::SuperloadPagePresenter::kIdMethodVhm,
                                     load_dialogs::SuperloadPagePresenter::kIdMethodVxhy}) {
                {
                    // A toolkit assertion while the grid is laid out anew (it fails the suite) is
                    // named with what went wrong.
                    SCOPED_TRACE("the grid laid out anew for the other input method: a selection of the old "
                                 "layout must be cleared before its columns are cut");
                    guitest::Click(*sheet.ReactionPage(page).FindWindow(method));
                    guitest::AwaitLayout(sheet);
                }
                const std::string where = "page " + std::to_string(page) +
                                          (method == load_dialogs::SuperloadPagePresenter::kIdMethodVhm ? ", V-H-M: " : ", V-X-H-Y: ");
                // The grid lies wholly in its page, above the sheet's buttons.
                platform::FlexGrid& grid = sheet.ReactionPage(page).Grid();
                const wxRect area = grid.GetScreenRect();
                wxWindow& pageWindow = sheet.ReactionPage(page);
                const wxRect pageArea(pageWindow.ClientToScreen(wxPoint(0, 0)), pageWindow.GetClientSize());
                if (!pageArea.Contains(area))
                    cut.push_back(where + "the grid reaches beyond its page");
                for (const int button : {wxID_OK, wxID_CANCEL})
                    if (wxWindow* w = sheet.FindWindow(button); w != nullptr && w->GetScreenRect().Intersects(area))
                        cut.push_back(where + "a button lies over the grid");
                // The last cell scrolled into view lies wholly in the grid's cell area.
                const int lastRow = grid.GetNumberRows() - 1, lastCol = grid.GetNumberCols() - 1;
                grid.MakeCellVisible(lastRow, lastCol);
                guitest::AwaitLayout(sheet);
                const wxRect cell = grid.CellToRect(lastRow, lastCol);
                // The cell area below and right of the frozen headings scrolls; its origin is theirs.
                wxPoint shown = grid.CalcScrolledPosition(cell.GetTopLeft());
                for (int r = 0; r < grid.GetNumberFrozenRows(); ++r) shown.y -= grid.GetRowSize(r);
                for (int c = 0; c < grid.GetNumberFrozenCols(); ++c) shown.x -= grid.GetColSize(c);
                const wxSize cells = grid.GetGridWindow()->GetClientSize();
                if (shown.x < 0 || shown.y < 0 || shown.x + cell.width > cells.x || shown.y + cell.height > cells.y)
                    cut.push_back(where + "the last cell, scrolled to, lies at " + std::to_string(shown.x) + ", " +
                                  std::to_string(shown.y) + " (" + std::to_string(cell.width) + " x " +
                                  std::to_string(cell.height) + ") in a cell area of " + std::to_string(cells.x) + " x " +
                                  std::to_string(cells.y));
                grid.MakeCellVisible(0, 0);
                guitest::SaveShot(sheet, "pier_superload_sheet_" + std::to_string(page) +
                                             (method == load_dialogs::SuperloadPagePresenter::kIdMethodVhm ? "_vhm" : "_vxhy"));
            }
        }
        guitest::Click(*dialog.FindWindow(wxID_CANCEL));
    }));
    std::string said;
    for (const std::string& line : cut) said += "\n  " + line;
    EXPECT_TRUE(cut.empty()) << "the engineer cannot reach every cell of the reactions:" << said;
    EXPECT_LE(sheetSize.y, 768 - 40) << "the sheet is taller than a laptop's screen less its panel";
}

// The engineer types a reaction into every cell of both pages with the keys, each cell clicked
// first, as on the laptop's screen: the toolkit says nothing (it warned five times of a cell editor
// given a negative size), and each typed value reaches its cell.
TEST_F(LoadDialogsFromForms, TypingIntoEveryReactionCellMakesTheToolkitSayNothing) {
    Model().AddCalcCase(1, NamedPierCase("直角常時"));
    Show(CFDataSuperload::kFormId);
    std::vector<std::string> notTaken;
    int typed = 0;
    ASSERT_TRUE(run.Run([&] { Click(CFDataSuperload::kSettingsButton); }, [&](wxDialog& dialog) {
        auto& sheet = dynamic_cast<load_dialogs::CDataSuperloadPropSheet&>(dialog);
        for (int pageIndex = 0; pageIndex < 2; ++pageIndex) {
            sheet.ActivatePage(static_cast<std::size_t>(pageIndex));
            guitest::PumpEvents();
            platform::FlexGrid& grid = sheet.ReactionPage(pageIndex).Grid();
            for (int row = grid.FixedRows(); row < grid.Rows(); ++row)
                for (int col = grid.FixedCols(); col < grid.Cols(); ++col) {
                    // The reactions: the cells that hold a number (the case's name is no reaction).
                    if (grid.IsReadOnly(row, col) || !guitest::IsNumberText(wxString::FromUTF8(grid.TextMatrix(row, col))))
                        continue;
                    guitest::ClickCell(grid, row, col);
                    guitest::TypeKeys("12.5");
                    guitest::PressKey(WXK_RETURN);
                    guitest::PumpEvents();
                    ++typed;
                    if (grid.TextMatrix(row, col).find("12.5") == std::string::npos)
                        notTaken.push_back(std::to_string(pageIndex) + ":" + std::to_string(row) + "," +
                                           std::to_string(col) + " shows \"" + grid.TextMatrix(row, col) + "\"");
                }
        }
        guitest::Click(*dialog.FindWindow(wxID_CANCEL));
    }));
    EXPECT_GT(typed, 4);
    EXPECT_TRUE(notTaken.empty()) << ::testing::PrintToString(notTaken);
}

}  // namespace
}  // namespace formtest

