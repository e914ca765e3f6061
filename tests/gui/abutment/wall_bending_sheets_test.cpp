// The bending result sheets of the wall's check sections and the sheet of their bars, opened as a
// user opens them from "竪壁の照査結果" (a row of its section grid, then "計算結果(&C)..." or
// "配筋表示(&D)...") on a wall whose base and one section change are designed: the sheet the section
// and the member's minimum-bar range call for, its tabs in order, every page shown with nothing cut,
// and a picture of each page.

#include "abutment/report/fixtures/wall_fixtures.h"
#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/wall/wall_info.h"
#include "abutment/ui/sheets/wall/view/wall_result_sheet.h"
#include "common/model/globals.h"
#include "common/rc/check/rc_need_as.h"
#include "common/rc/check/rc_stress_answer.h"
#include "common/ui/forms/view/dialog_opener.h"
#include "common/ui/results/view/bending_result_sheets.h"
#include "common/ui/results/view/steel_arrange_sheet.h"
#include "common/ui/results/moment_result_table.h"
#include "gui/common/desktop_walk.h"
#include "gui/common/grid_actions.h"
#include "gui/common/opener_run.h"
#include "gui/common/user_actions.h"
#include "platform/core/message_service.h"
#include "platform/ui/flex_grid.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>
#include <wx/bookctrl.h>
#include <wx/grid.h>

#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace wall_bending_sheets_gui_test {
namespace {

using abutment::ui::CPSheetDispWallResult;

// Every grid shown in `window` whose cells cut their text, one line per cell.
void CollectCutCells(wxWindow& window, const std::string& where, std::vector<std::string>& cut) {
    for (wxWindow* child : window.GetChildren()) {
        if (!child->IsShown()) continue;
        if (auto* grid = dynamic_cast<wxGrid*>(child)) {
            for (const std::string& cell : guitest::CutCells(*grid, where, guitest::CellsToRead::Every))
                cut.push_back(cell);
            continue;
        }
        CollectCutCells(*child, where, cut);
    }
}

enum class PageTabs { MustShow, NotChecked };

// Each page of the sheet chosen in turn as the user clicks through them: its tab's caption into
// `tabs`, its cut cells (and, with PageTabs::MustShow, any tab that cannot be clicked) into `cut`,
// and a picture <shot>_<page>.
void ReadEveryPage(wxDialog& dialog, wxBookCtrlBase& book, const std::string& shot, PageTabs pageTabs,
                   std::vector<std::string>& tabs, std::vector<std::string>& cut) {
    for (std::size_t i = 0; i < book.GetPageCount(); ++i) {
        tabs.push_back(book.GetPageText(i).utf8_string());
        book.SetSelection(i);
        guitest::PumpEvents();
        CollectCutCells(*book.GetPage(i), tabs.back(), cut);
        if (pageTabs == PageTabs::MustShow)
            for (const std::string& tab : guitest::HiddenTabs(book)) cut.push_back("tab hidden: " + tab);
        guitest::SaveShot(dialog, shot + "_" + std::to_string(i));
    }
}

class WallBendingSheets : public ::testing::Test {
protected:
    WallBendingSheets() {
        abutment_wall_fixtures::WallOptions options;
        options.horizontal = 250.0;  // the change lies up the wall, at about 2.2 m
        options.sectionChange = true;
        options.shear = false;
        std::string why;
        platform::RecordingMessageService messages;
        platform::ScopedMessageService installed{messages};
        built = abutment_wall_fixtures::BuildWall(doc, options, &why);
        EXPECT_TRUE(built) << why;
    }
    ~WallBendingSheets() override { guitest::PumpEvents(); }
    abutment::CAbutTWallInfo& Wall() { return doc.GetModel().GetWallInfo(); }

    // Opens "竪壁の照査結果", clicks the section's row and then `button`; `look` gets the window
    // that button opens.
    void OpenFromRow(int row, int button, const std::function<void(wxDialog&)>& look) {
        guitest::OpenerRun run;
        ASSERT_TRUE(run.Run([&] { forms::OpenDialog(opener, {"CPSheetDispWallResult", 0}, doc.GetModel()); },
                            [&](wxDialog& dialog) {
                                auto& sheet = dynamic_cast<CPSheetDispWallResult&>(dialog);
                                wxWindow& page = sheet.Page(0);
                                auto* grid = dynamic_cast<platform::FlexGrid*>(page.FindWindow(CPSheetDispWallResult::kIdGrid));
                                ASSERT_NE(grid, nullptr);
                                guitest::ClickCell(*grid, row, 1);
                                guitest::OpenerRun nested;
                                opened = nested.Run([&] { guitest::Click(*page.FindWindow(button)); }, look);
                                guitest::Click(*sheet.FindWindow(wxID_OK));
                            }));
    }

    test_support::GlobalsScope globals;
    abutment::CTamsoloDoc doc;
    forms::WxFormOpener opener{nullptr};
    bool built = false;
    bool opened = false;
};

// The section row and the minimum-bar range give the sheet: the base with range 2 (both member
// kinds) the column sheet, the section change the change sheets (range 0 one minimum-bar page, 2 two).
TEST_F(WallBendingSheets, EachSectionOpensTheSheetOfItsKindWithNothingCut) {
    ASSERT_TRUE(built);
    ASSERT_GE(Wall().GetSectionCount(), 2u);
    const struct {
        const char* shot;
        int row;
        int range;
        std::vector<std::string> tabs;
    } rows[] = {
        {"abutment_bending_sheet_asmin_column", 1, 2,
         {"許容応力度法による照査", "最小鉄筋量に対する照査(梁部材)", "最小鉄筋量に対する照査(柱部材)"}},
        {"abutment_bending_sheet_change_beam", 2, 0,
         {"応力度照査(断面変化位置)", "応力度照査(定着位置)", "最小鉄筋量に対する照査"}},
        {"abutment_bending_sheet_change_column", 2, 2,
         {"応力度照査(断面変化位置)", "応力度照査(定着位置)", "最小鉄筋量に対する照査(梁部材)",
          "最小鉄筋量に対する照査(柱部材)"}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.shot);
        Wall().m_member.m_nMinRebarRange = r.range;
        std::vector<std::string> tabs, cut;
        std::string title;
        int width = 0;
        OpenFromRow(r.row, CPSheetDispWallResult::kIdDetail, [&](wxDialog& dialog) {
            auto& sheet = dynamic_cast<CPSheetDispBendingBase&>(dialog);
            title = dialog.GetTitle().utf8_string();
            width = dialog.GetSize().x;
            ReadEveryPage(dialog, *sheet.GetBookCtrl(), r.shot, PageTabs::MustShow, tabs, cut);
            for (const std::string& grid : guitest::CutGrids(dialog)) cut.push_back(grid);
            guitest::Click(*dialog.FindWindow(wxID_OK));
        });
        EXPECT_TRUE(opened);
        EXPECT_EQ(title, "曲げﾓｰﾒﾝﾄに対する照査結果");
        EXPECT_GE(width, 590);
        EXPECT_EQ(tabs, r.tabs);
        EXPECT_EQ(cut, std::vector<std::string>{});
    }
}

// "配筋表示(&D)..." of the base: both faces of the one section, the front face first.
TEST_F(WallBendingSheets, TheBarsOfTheBaseShowTheFrontThenTheBackFace) {
    ASSERT_TRUE(built);
    std::vector<std::string> tabs, cut;
    std::string title;
    OpenFromRow(1, CPSheetDispWallResult::kIdBars, [&](wxDialog& dialog) {
        auto& sheet = dynamic_cast<CPSheetDispSteelArrange&>(dialog);
        title = dialog.GetTitle().utf8_string();
        ReadEveryPage(dialog, *sheet.GetBookCtrl(), "abutment_wall_bars_sheet", PageTabs::NotChecked, tabs, cut);
        guitest::Click(*dialog.FindWindow(wxID_OK));
    });
    EXPECT_TRUE(opened);
    EXPECT_EQ(title, "配筋の表示");
    EXPECT_EQ(tabs, (std::vector<std::string>{"前面側配筋", "背面側配筋"}));
    EXPECT_EQ(cut, std::vector<std::string>{});
}

// The first grid shown in `window`, depth first.
platform::FlexGrid* FirstGrid(wxWindow& window) {
    for (wxWindow* child : window.GetChildren()) {
        if (auto* grid = dynamic_cast<platform::FlexGrid*>(child)) return grid;
        if (platform::FlexGrid* inner = FirstGrid(*child)) return inner;
    }
    return nullptr;
}

// The stress page of the wall base ("計算結果(&C)..." on its row) shows each case's axial force N, on
// which its stresses depend, as the stored result (and the report) give it; no "-".
TEST_F(WallBendingSheets, TheStressPageOfTheBaseShowsTheAxialForceOfEachCase) {
    ASSERT_TRUE(built);
    const abutment::CAbutTWallInfo& wall = Wall();
    const std::size_t cases = wall.GetMomentRoot(0)->GetResultCount();
    ASSERT_GE(cases, 1u);
    std::vector<std::string> shown;
    std::string item;
    OpenFromRow(1, CPSheetDispWallResult::kIdDetail, [&](wxDialog& dialog) {
        auto& sheet = dynamic_cast<CPSheetDispBendingBase&>(dialog);
        sheet.GetBookCtrl()->SetSelection(0);
        guitest::PumpEvents();
        platform::FlexGrid* grid = FirstGrid(*sheet.GetBookCtrl()->GetPage(0));
        ASSERT_NE(grid, nullptr);
        item = grid->TextMatrix(results::kMomentRowN, 0);
        for (std::size_t c = 0; c < cases; ++c) shown.push_back(grid->TextMatrix(results::kMomentRowN, 3 + static_cast<int>(c)));
        guitest::Click(*dialog.FindWindow(wxID_OK));
    });
    EXPECT_TRUE(opened);
    EXPECT_EQ(item, "設計軸力");
    ASSERT_EQ(shown.size(), cases);
    for (std::size_t c = 0; c < cases; ++c) {
        const auto* result = wall.GetMomentResult(0, static_cast<std::ptrdiff_t>(c));
        ASSERT_NE(result, nullptr);
        char expected[32];
        std::snprintf(expected, sizeof expected, "%.1f", result->m_dAxialForce);
        EXPECT_EQ(shown[c], expected) << "case " << c << ": the window must show the axial force N";
    }
}

// The shown grid of `window` (a minimum-rebar page holds one grid per layout, one of them shown).
platform::FlexGrid* ShownGrid(wxWindow& window) {
    for (wxWindow* child : window.GetChildren()) {
        if (!child->IsShown()) continue;
        if (auto* grid = dynamic_cast<platform::FlexGrid*>(child)) return grid;
        if (platform::FlexGrid* inner = ShownGrid(*child)) return inner;
    }
    return nullptr;
}

// The minimum-rebar tab of a wall checked as a column only (range "柱部材") shows the record the check
// wrote and the report prints, with its verdict: on the chapter's wall (edition index 2, the column
// form with 0.0015·Ac) A' = Nd/(0.008·σsa' + σca) = 229400/(0.008 × 200 + 6.50) = 28321.0 mm², and
// ΣAs 1432.5 < 0.0015·Ac = 1500.0 mm²: OUT; not an empty record's 0.0.
TEST_F(WallBendingSheets, TheMinimumRebarTabOfAColumnWallShowsTheCheckedRecord) {
    ASSERT_TRUE(built);
    Wall().m_member.m_nMinRebarRange = 0;
    const auto* result = dynamic_cast<const CRcStressAnswerInfo*>(Wall().GetMomentResult(0, 0));
    ASSERT_NE(result, nullptr);
    const CRcNeedAs* record = const_cast<CRcStressAnswerInfo*>(result)->GetNeedAs(0);
    ASSERT_NE(record, nullptr);
    std::vector<std::pair<std::string, std::string>> shown;  // symbol, the first case's text
    std::string tab;
    OpenFromRow(1, CPSheetDispWallResult::kIdDetail, [&](wxDialog& dialog) {
        auto& sheet = dynamic_cast<CPSheetDispBendingBase&>(dialog);
        wxBookCtrlBase& book = *sheet.GetBookCtrl();
        ASSERT_EQ(book.GetPageCount(), 2u);
        book.SetSelection(1);
        guitest::PumpEvents();
        tab = book.GetPageText(1).utf8_string();
        platform::FlexGrid* grid = ShownGrid(*book.GetPage(1));
        ASSERT_NE(grid, nullptr);
        for (int r = 3; r < grid->GetNumberRows(); ++r) {
            std::string text = grid->TextMatrix(r, 3);
            text.erase(0, text.find_first_not_of(' '));
            shown.emplace_back(grid->TextMatrix(r, 1), text);
        }
        guitest::SaveShot(dialog, "abutment_wall_column_minimum_tab");
        guitest::Click(*dialog.FindWindow(wxID_OK));
    });
    EXPECT_TRUE(opened);
    EXPECT_EQ(tab, "最小鉄筋量に対する照査");
    const auto text = [&](const std::string& symbol) {
        for (const auto& [s, t] : shown)
            if (s == symbol) return t;
        return "(no row " + symbol + ")";
    };
    char expected[32];
    std::snprintf(expected, sizeof expected, "%.1f", record->m_dAsMin1 * 125.0);
    EXPECT_EQ(std::string(expected), "28321.0") << "A' by hand";
    EXPECT_EQ(text("A'"), "28321.0") << "the window's A' is not the checked record's";
    EXPECT_EQ(text("σca"), "6.500") << "the window's σca is not the axial allowable A' takes";
    std::snprintf(expected, sizeof expected, "%.1f", record->m_dAsProvided);
    EXPECT_EQ(text("ΣAs"), expected) << "the window's ΣAs is not the checked record's";
    EXPECT_EQ(text("Asmin"), "1500.0") << "0.0015·Ac = 0.0015 × 1000 × 1000";
    EXPECT_EQ(text("判定"), record->m_nSatisfied != 0 ? "OK" : "OUT") << "the window's verdict is not the check's";
    EXPECT_EQ(record->m_nSatisfied, 0) << "1432.5 < 1500.0";
}

}  // namespace
}  // namespace wall_bending_sheets_gui_test
