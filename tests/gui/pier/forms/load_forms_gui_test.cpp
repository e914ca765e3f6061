// The load-case, assignment, superstructure-reaction and arbitrary-load forms in the main window:
// their sheets and grids, the tab switch and the case selection of the assignment form.

#include <memory>

#include <wx/notebook.h>

#include "common/model/globals.h"
#include "form_window.h"
#include "gui/gui_test_support.h"
#include "pier/model/loads/calc_case_info.h"
#include "pier/ui/forms/loads/load_blocks.h"
#include "pier/ui/forms/loads/view/load_views.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/wx_text.h"

namespace formtest {
namespace {

using namespace pier::ui;

// Builds a case with at most one assigned load. The load is numbered from 0 in the order the loads
// were added, and a negative number, the default, leaves the case without an assignment.
std::unique_ptr<pier::CTarvoCalcCaseInfo> Case(const char* name, int load = -1) {
    auto c = std::make_unique<pier::CTarvoCalcCaseInfo>();
    c->m_strName = name;
    if (load >= 0) {
        CAssignAnyloadInfo a;
        a.m_nLoadNumber = load;
        c->InsertAssignedAnyload(0, a);
    }
    return c;
}

// Gives each test two loads, two cases in direction 0 and one in direction 1. The first case of
// each direction has a load assigned: number 0 in direction 0, number 1 in direction 1. The
// scripted opener stays in place, so a settings button is answered by the test's function instead
// of a dialog.
class LoadForms : public FormWindow {
protected:
    void SetUp() override {
        FormWindow::SetUp();
        CAnyloadInfo a, b;
        a.m_strName = "添架物";
        b.m_strName = "雪荷重";
        b.m_nLoadForm = 5;
        Model().AddAnyload(a);
        Model().AddAnyload(b);
        Model().AddCalcCase(0, Case("常時", 0));
        Model().AddCalcCase(0, Case("地震時"));
        Model().AddCalcCase(1, Case("直角常時", 1));
    }
};

TEST_F(LoadForms, TheCaseFormListsTheCasesOfBothDirections) {
    auto& view = ShowAs<CFDataCalcCaseView>(CFDataCalcCase::kFormId);
    ASSERT_NE(view.Pages().sheet, nullptr);
    EXPECT_EQ(view.Pages().Book()->GetPageText(0), U("橋軸方向"));
    // Two heading rows and two cases, so the second case stands in row 3.
    EXPECT_EQ(view.Pages().grids[0]->Rows(), 4);
    EXPECT_EQ(view.Pages().grids[0]->TextMatrix(3, 1), "地震時");
    EXPECT_EQ(view.Pages().grids[1]->TextMatrix(2, 2), "1") << "the perpendicular dead-load case, from 1";
    // The answer must be registered before the click. It edits the block as a user would edit the
    // dialog, and kIdOk makes the form take the change over.
    opener_.Answer<CalcCaseListBlock>("CCalcCaseListDlg", [](CalcCaseListBlock& b) {
        b.cases[1].RemoveAllCases();
        return forms::kIdOk;
    });
    Click(CFDataCalcCase::kSettingsButton);
    // With its only case removed, the page keeps just its two heading rows.
    EXPECT_EQ(view.Pages().grids[1]->Rows(), 2);
    wxWindow* count = view.Pages().pages[1]->FindWindow(kCaseCountControl);
    EXPECT_EQ(static_cast<wxTextCtrl*>(count)->GetValue(), "0");
    Picture("260_load_cases");
}

TEST_F(LoadForms, TheAssignmentFormFollowsTheTabAndTheSelectedCase) {
    auto& view = ShowAs<CFDataAssignAnyloadView>(CFDataAssignAnyload::kFormId);
    platform::FlexGrid* assigned = view.AssignedGrid();
    // Two heading rows and the one load assigned to the first case, which is selected without a
    // click.
    EXPECT_EQ(assigned->Rows(), 3);
    EXPECT_EQ(assigned->TextMatrix(2, 2), "添架物");
    EXPECT_EQ(assigned->TextMatrix(0, 1), "割当済み任意荷重");
    // The second case, as the user clicks it.
    view.Pages().grids[0]->SetGridCursor(2, 1);
    guitest::PumpEvents();
    // The second case has no assignment, so only the headings remain.
    EXPECT_EQ(assigned->Rows(), 2);
    // The other tab.
    view.Pages().Book()->SetSelection(1);
    guitest::PumpEvents();
    EXPECT_EQ(view.Logic().ActivePage(), 1);
    // Direction 1 shows its own first case at once; that case carries load 1, which is 雪荷重.
    EXPECT_EQ(assigned->Rows(), 3);
    EXPECT_EQ(assigned->TextMatrix(2, 2), "雪荷重");
    Picture("263_assignments");
}

TEST_F(LoadForms, TheSuperloadFormShowsTwoBearingsOfAProtrudingBeam) {
    g_UnitSystem = 1;
    pier::CTarvoBodyOption options;
    // The options are read, changed in one field and written back, so the others keep their
    // values. This has to happen before the form is shown, as its columns follow the shape of the
    // top.
    Model().GetBodyOption(options);
    options.m_nTopShape = 1;
    Model().SetBodyOption(options);
    auto& view = ShowAs<CFDataSuperloadView>(CFDataSuperload::kFormId);
    platform::FlexGrid* grid = view.Pages().grids[0];
    // The second bearing's heading starts at column 8 and its columns run to 13, the last of the
    // 14.
    EXPECT_EQ(grid->Cols(), 14);
    EXPECT_EQ(grid->TextMatrix(0, 8), "支承２");
    EXPECT_EQ(grid->TextMatrix(2, 3), "Ｍ(kN･m)");
    // Three heading rows here, so the first case is in row 3 and the second in row 4.
    EXPECT_EQ(grid->TextMatrix(4, 1), "地震時");
    EXPECT_FALSE(view.Pages().pages[0]->FindWindow(CFDataSuperload::kX1)->IsEnabled());
    Picture("261_superstructure_reactions");
    // The second direction's page, made as its tab first comes to the front, shows its cases and
    // bearings as the first does, laid out on its page.
    view.Pages().Book()->SetSelection(1);
    guitest::PumpEvents();
    // Fetched only after the tab switch and the pumped events, since the page is made late.
    platform::FlexGrid* perpendicular = view.Pages().grids[1];
    ASSERT_NE(perpendicular, nullptr) << "the second direction's grid is there once its tab is in front";
    EXPECT_EQ(perpendicular->Cols(), 14);
    EXPECT_EQ(perpendicular->TextMatrix(0, 8), "支承２");
    EXPECT_EQ(perpendicular->TextMatrix(3, 1), "直角常時") << "the perpendicular direction's case";
    wxWindow* x1 = view.Pages().pages[1]->FindWindow(CFDataSuperload::kX1);
    ASSERT_NE(x1, nullptr);
    EXPECT_FALSE(x1->IsEnabled());
    EXPECT_GT(perpendicular->GetSize().y, 50) << "the grid takes the room of its page";
    EXPECT_GT(perpendicular->GetPosition().y, x1->GetPosition().y) << "the grid lies under the bearings";
    Picture("261_superstructure_reactions_perpendicular");
}

TEST_F(LoadForms, TheArbitraryLoadFormListsTheLoads) {
    auto& view = ShowAs<CFDataSetAnyloadView>(CFDataSetAnyload::kFormId);
    // One heading row and the two loads.
    EXPECT_EQ(view.Grid()->Rows(), 3);
    EXPECT_EQ(view.Grid()->TextMatrix(2, 6), "控除する");
    EXPECT_EQ(Text(CFDataSetAnyload::kCount), "2");
    opener_.Answer<AnyloadListBlock>("CAnyloadListDlg", [](AnyloadListBlock& b) {
        // Removing load 0 moves load 1 down to 0. Assignments refer to loads by number, so the
        // model must drop those to the removed load and renumber the rest.
        b.loads.erase(b.loads.begin());
        return forms::kIdOk;
    });
    Click(CFDataSetAnyload::kSettingsButton);
    EXPECT_EQ(view.Grid()->Rows(), 2);
    EXPECT_EQ(view.Grid()->TextMatrix(0, 1), "荷重名");
    EXPECT_EQ(Model().GetCalcCase(0, 0)->GetAssignCount(), 0) << "the deleted load's assignment went with it";
    CAssignAnyloadInfo a;
    // The assignment was made with number 1, so 0 proves that it followed its load.
    EXPECT_EQ(Model().GetCalcCase(1, 0)->GetAssignedAnyload(0, a), 0) << "雪荷重 is the first load now";
    Picture("262_arbitrary_loads");
}

}  // namespace
}  // namespace formtest
