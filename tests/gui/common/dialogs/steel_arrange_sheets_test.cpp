// The main-bar selection and decision sheets on the screen, embedded in a host window over its
// placeholder as the selection and decision dialogs embed them: the candidate grid, switching between
// pitch and count keeping the tab and the cell, the chosen candidate's layers, a refused cover, and
// OK with a cell still being edited.

#include "common/model/globals.h"
#include "common/rc/check/rc_need_as_table.h"
#include "common/rc/design/rc_arrange_design.h"
#include "common/rc/materials/rc_member.h"
#include "common/rc/materials/steel_bar_table.h"
#include "common/rc/section/rc_general_rectangle.h"
#include "common/rc/section/rc_steel_bar_info.h"
#include "common/ui/sheets/rebar/view/steel_arrange_sheets.h"
#include "common/ui/sheets/view/sheet_functions.h"
#include "gui/common/grid_actions.h"
#include "gui/common/user_actions.h"
#include "platform/core/message_service.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/wx_text.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>

#include <memory>

namespace {

// Faces 0 and 1 of a 1000 × 800 rectangle: keys 2, 3, 4 of D19 to D29 (bar b of key k: 10 + b bars
// at pitch 100 + 10·k + b).
class SteelArrangeSheetsOnScreen : public ::testing::Test {
protected:
    // Gives both faces the same 12 records. Record b of key k has 12 + b bars, so key 4 with b = 1
    // holds 13 bars at pitch 100 + 40 + 1 = 141. No two records of a face share a pitch, so a
    // wrong cell shows in the checks.
    void SetUp() override {
        g_UnitSystem = 1;
        ASSERT_EQ(LoadSteelBarTable(), 1);
        member.m_material.m_strSteelGrade = "SD345";
        // The design holds plain pointers to member and section; both are declared before it in
        // the fixture, so they are destroyed after it.
        design.m_pMember = &member;
        design.m_calc.m_pSection = &section;
        // These two must match the loops below: keys 2 to 4 make three groups, and b = 0 to 3
        // makes four candidates.
        design.m_nGroupCount = 3;
        design.m_nCandidateCount = 4;
        for (int face = 0; face < 2; ++face) {
            CRcNeedAsTable& table = design.m_calc.m_needAsTables[static_cast<std::size_t>(face)];
            for (int key = 2; key <= 4; ++key) {
                table.AddGroup(key);
                for (int b = 0; b < 4; ++b) {
                    auto record = std::make_unique<CRcNeedAsRecord>();
                    record->m_nBarIndex = 4 + b;
                    record->m_nBarCount = 10 + b + 2;
                    record->m_dPitch = 100.0 + 10 * key + b;
                    record->m_dFirstCover = 100.0;
                    record->m_dLayerPitch = 80.0;
                    record->m_dEffectiveDepth = 880.0;
                    table.AddRecord(key, std::move(record));
                }
            }
        }
        host = new wxDialog(nullptr, wxID_ANY, U("配筋の決定"));
        // Both tests pass this id, 1836, to PlaceSheetOverControl, so the numbers must stay equal.
        auto* placeholder = new wxPanel(host, 1836, wxDefaultPosition, wxSize(520, 260));
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(placeholder, 1, wxEXPAND | wxALL, 8);
        sizer->Add(host->CreateButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 8);
        host->SetSizerAndFit(sizer);
    }
    void TearDown() override {
        // wxWidgets puts off the deletion of a top-level window, so events are pumped to let it
        // happen before the next test. The first test reads its sheet after the run, which works
        // because host lives until here.
        host->Destroy();
        guitest::PumpEvents();
    }

    test_support::GlobalsScope globals;
    CRcMember member;
    CRcRectangle section{1000.0, 800.0, 0.0, 0.0};
    CRcArrangeDesign design;
    wxDialog* host = nullptr;
    guitest::DialogRun run;
};

TEST_F(SteelArrangeSheetsOnScreen, SwitchingPitchAndCountKeepsTheTabAndTheCell) {
    auto* sheet = new CPSheetSelectSteelArrangeRect2(host);
    std::vector<std::pair<int, bool>> told;
    for (int tab = 0; tab < 2; ++tab) {
        SteelSelectPageLogic& page = sheet->SelectLogic(tab);
        page.m_pDesign = &design;
        page.m_nFace = tab;
        // Keeps each (tab, changed) pair that a page reports; the last one must name tab 1, where
        // the cell was clicked.
        page.SetNotify([&](int t, bool changed) { told.push_back({t, changed}); });
        sheets::SetPageCaption(*sheet, tab, tab == 0 ? "上側" : "下側");
    }
    sheets::AttachSheetAsChild(*host, *sheet);
    ASSERT_TRUE(sheets::PlaceSheetOverControl(*host, *sheet, 1836));
    std::string pitch, count, heading;
    int tabAfter = -1, rowAfter = -1, colAfter = -1;
    run.Run(*host, [&] {
        sheet->ActivatePage(1);
        guitest::PumpEvents();
        platform::FlexGrid& grid = sheet->SelectPage(1).Grid();
        // Row 0 and column 0 are headings, so grid cell (2, 3) is b = 1 of key 4. The page logic
        // counts from zero without them and holds the same cell as row 1, column 2.
        guitest::ClickCell(grid, 2, 3);
        pitch = grid.GetCellValue(2, 3).utf8_string();
        heading = grid.GetCellValue(0, 2).utf8_string();
        guitest::SaveShot(*host, "steel_select_sheet");
        // The pages start out showing pitches; mode 0 shows bar counts. Both tabs are switched
        // before the single refill, which must leave the open tab and the grid cursor where they
        // were.
        for (int tab = 0; tab < 2; ++tab) sheet->SelectLogic(tab).m_nDisplayMode = 0;
        sheet->FillBarGrids();
        guitest::PumpEvents();
        count = grid.GetCellValue(2, 3).utf8_string();
        tabAfter = sheet->ActivePage();
        rowAfter = grid.GetGridCursorRow();
        colAfter = grid.GetGridCursorCol();
        host->EndModal(wxID_OK);
    });
    EXPECT_EQ(pitch, "141.0");
    // Column 2 is key 3, and a key is twice the number of layers: 3 / 2 = 1.5.
    EXPECT_EQ(heading, "1.5段");
    EXPECT_EQ(count, "13.00");
    EXPECT_EQ(tabAfter, 1);
    EXPECT_EQ(rowAfter, 2);
    EXPECT_EQ(colAfter, 3);
    EXPECT_EQ(sheet->SelectLogic(1).GetSelectedRow(), 1);
    EXPECT_EQ(sheet->SelectLogic(1).GetSelectedCol(), 2);
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.back().first, 1);
}

TEST_F(SteelArrangeSheetsOnScreen, TheDecisionSheetLaysTheCandidateAndRefusesAnOpenEditOnOk) {
    auto* sheet = new CPSheetDesiteSteelArrRect2(host);
    for (int tab = 0; tab < 2; ++tab) {
        SteelDecidePageLogic& page = sheet->DecideLogic(tab);
        page.m_pDesign = &design;
        page.m_nFace = tab;
        // Both indices count from zero: group 1 is the second key, 2 + 1 = 3, and bar 2 is the
        // record with 10 + 2 + 2 = 14 bars.
        page.m_nChosenGroup = 1;  // key 3
        page.m_nChosenBar = 2;    // D25, 14 bars
        page.m_strTabCaption = tab == 0 ? "上側" : "下側";
        sheets::SetPageCaption(*sheet, tab, page.m_strTabCaption);
    }
    sheets::AttachSheetAsChild(*host, *sheet);
    ASSERT_TRUE(sheets::PlaceSheetOverControl(*host, *sheet, 1836));
    std::string firstCount, secondCount, coverAfterRefusal;
    bool refusedOk = false;
    int pageAfterOk = -1;
    run.Run(*host, [&] {
        platform::FlexGrid& grid = sheet->DecidePage(0).Grid();
        firstCount = grid.GetCellValue(1, 3).utf8_string();
        secondCount = grid.GetCellValue(2, 3).utf8_string();
        guitest::SaveShot(*host, "steel_decide_sheet");
        // A cover of half the 1000 mm height.
        ASSERT_TRUE(guitest::EditCell(grid, 1, 1, "500"));
        // Enter ends the edit and brings on the range check. The upper limit is exclusive: half of
        // 1000 is 500, so 500 itself is refused and the cell goes back to the first cover of
        // 100.0.
        guitest::PressKey(WXK_RETURN);
        guitest::PumpUntil([&] { return !run.Messages().empty(); });
        guitest::PumpEvents();
        coverAfterRefusal = grid.GetCellValue(1, 1).utf8_string();
        // The second face's count still being typed when the dialog's OK applies the pages.
        sheet->ActivatePage(1);
        guitest::PumpEvents();
        platform::FlexGrid& lower = sheet->DecidePage(1).Grid();
        guitest::ClickCell(lower, 1, 3);
        // The key opens the cell's editor and no Enter follows, so the 7 stays uncommitted.
        // Without an open editor the refusal below would prove nothing, hence the ASSERT.
        guitest::TypeKeys("7");
        ASSERT_TRUE(lower.IsEditing());
        // Calls ApplyPages directly in place of a click on OK; false means that the pages were not
        // accepted. The test then has to end the modal dialog itself.
        refusedOk = !sheet->ApplyPages(true);
        guitest::PumpEvents();
        pageAfterOk = sheet->ActivePage();
        host->EndModal(wxID_CANCEL);
    });
    // 14 bars, key 3: 14·2/3 = 9.33 → 9, and 4.67 → 4.
    EXPECT_EQ(firstCount, "9");
    EXPECT_EQ(secondCount, "4");
    ASSERT_GE(run.Messages().size(), 1u);
    EXPECT_EQ(run.Messages()[0], "0.0以上500.0より小 の範囲で入力してください");
    EXPECT_EQ(coverAfterRefusal, "100.0");
    EXPECT_TRUE(refusedOk);
    EXPECT_EQ(run.Messages().back(), "下側 の配筋の変更が未確定です");
    EXPECT_EQ(pageAfterOk, 1);
}

}  // namespace
