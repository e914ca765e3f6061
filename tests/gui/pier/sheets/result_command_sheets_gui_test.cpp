// The result sheets of the main window's result commands on the screen: the level-1 footing sheet
// on the direct fixture document (its caption, tabs, width, the check-position sheets in display
// mode over the placeholders, the lists handed back on OK only) and the cap beam's sheet ("閉じる"
// alone, at the right; both sides' tabs in each hosted sheet).

#include "common/model/globals.h"
#include "common/rc/positions/moment_check_position.h"
#include "common/rc/positions/shear_check_position.h"
#include "gui/common/nested_dialogs.h"
#include "gui/common/opener_run.h"
#include "pier/model/column/pier_column_info.h"
#include "pier/model/column/sections/column_moment_root.h"
#include "pier/ui/results/column/view/column_result_sheet.h"
#include "common/ui/results/view/bending_result_sheets.h"
#include "platform/ui/flex_grid.h"
#include "gui/common/user_actions.h"
#include "gui/gui_test_support.h"
#include "pier/calc/footing/footing_default_positions.h"
#include "pier/calc/footing/footing_section_geometry.h"
#include "pier/model/beam/pier_beam_info.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/ui/forms/footing/footing_form_fixture.h"
#include "pier/ui/results/commands/view/result_command_sheets.h"
#include "pier/ui/sheets/beam/view/beam_check_sheets.h"
#include "pier/ui/sheets/footing/view/footing_position_sheets.h"
#include "support/globals_scope.h"

#include <wx/button.h>
#include <wx/frame.h>
#include <wx/notebook.h>

#include <gtest/gtest.h>

namespace result_command_sheets_gui {

using pier::ui::FootingLevel1ResultBlock;

// Fixture for tests that open a modal sheet, read it while it is up and check the readings once it
// has closed. SetUp loads the direct fixture document and makes the frame that serves as the
// sheets' parent. The globals member is declared before doc, so it is constructed first and
// destroyed last, and the document lives wholly inside its scope.
class ResultCommandSheets : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(footing_form_test::OpenFixture(footing_form_test::kDirectFixture, doc));
        frame = new wxFrame(nullptr, wxID_ANY, "host");
    }
    void TearDown() override {
        // Destroy() on a frame only queues the deletion for a later pass of the event loop, so
        // events are pumped here to let it happen before the next test starts.
        frame->Destroy();
        guitest::PumpEvents();
    }
    pier::CTarvoPCalc& Model() { return doc.GetModel(); }
    // As the footing result command fills it: copies of the level-1 lists with the section's sizes.
    void Fill(FootingLevel1ResultBlock& block) {
        // Runs before the loops because it works on the model's lists. The block receives copies,
        // so a later call would not reach them.
        pier::calc::SetFootingMomentCheckPositions(Model(), 1, -1, nullptr, nullptr, 1);
        block.document = &doc;
        for (int s = 0; s < 4; ++s) {
            auto& bending = block.bending[static_cast<std::size_t>(s)];
            auto& shear = block.shear[static_cast<std::size_t>(s)];
            // The array index doubles as the section number, 0 to 3, and bending and shear of one
            // section share the same number, direction and sizes.
            bending.section = shear.section = s;
            bending.direction = shear.direction = pier::calc::GetFootingSectionDirection(s);
            bending.overhang = shear.overhang = pier::calc::GetFootingOverhang(Model(), s);
            bending.halfColumnWidth = shear.halfColumnWidth = pier::calc::GetColumnWidth(Model(), s) * 0.5;
            for (int side = 0; side < 2; ++side) {
                // The pointers are dereferenced unchecked: the fixture document must have level-1
                // moment and shear roots for all four sections and both sides. The level-2 test
                // further down tests each root for null instead.
                bending.roots[static_cast<std::size_t>(side)].CopyFrom(*Model().GetMomentCheckRoot(s, side));
                shear.roots[static_cast<std::size_t>(side)].CopyFrom(*Model().GetShearCheckRoot(s, side));
            }
        }
    }

    test_support::GlobalsScope globals;
    pier::CVelquinDoc doc;
    wxFrame* frame = nullptr;
};

// Opens the sheet twice on the same block, first closed with Cancel, then with OK. The callback
// copies what it reads into locals of the test, because the sheet exists only while the opener is
// running.
TEST_F(ResultCommandSheets, TheLevel1FootingSheetHostsThePositionSheetsAndHandsTheListsBackOnOkOnly) {
    FootingLevel1ResultBlock block;
    Fill(block);
    // The reference count is taken before a sheet has touched the block. Requiring it to be above
    // zero keeps the comparison after OK from passing as 0 == 0.
    const std::size_t positions = block.bending[0].roots[0].GetPositionCount(0);
    ASSERT_GT(positions, 0u);
    guitest::OpenerRun run;
    std::string title, tab0, tab1, hostedTab;
    // Both flags start false, so the expectations fail if the callback never reaches the lines
    // that set them.
    bool placeholderHidden = false, deleteHidden = false;
    int width = 0;
    int result = -1;
    ASSERT_TRUE(run.Run([&] { result = pier::RunFootingResultSheet(frame, block); }, [&](wxDialog& dialog) {
        auto& sheet = dynamic_cast<pier::CPSheetDispFootingResult&>(dialog);
        guitest::Settle();
        title = sheet.GetTitle().utf8_string();
        tab0 = sheet.GetBookCtrl()->GetPageText(0).utf8_string();
        tab1 = sheet.GetBookCtrl()->GetPageText(1).utf8_string();
        width = sheet.GetSize().x;
        // Tab 0 holds bending and tab 1 shear. Each hosts a complete position sheet with its own
        // row of tabs, so there are two book controls to keep apart here.
        pier::CFootingPositionDisplay* hosted = sheet.Hosted(0);
        ASSERT_NE(hosted, nullptr);
        // The placeholder stays on the page as a window and is merely hidden, so it can still be
        // found by id and asked whether it shows.
        placeholderHidden = !sheet.HostPage(0).FindWindow(pier::CHostedSheetPage::kPlaceholder)->IsShown();
        // Page index 3 is the last of the four sections, which is why "D-D断面" is expected.
        hostedTab = hosted->GetBookCtrl()->GetPageText(3).utf8_string();
        // The control exists in display mode too, so the lookup succeeds and visibility is what is
        // tested.
        deleteHidden = !hosted->GetBookCtrl()->GetPage(0)->FindWindow(1961)->IsShown();
        guitest::SaveShot(dialog, "footing_result_175");
        guitest::Click(*dialog.FindWindow(wxID_CANCEL));
    }));
    // The runner's result is compared with the forms:: constants, while the clicks use the wx
    // button ids.
    EXPECT_EQ(result, forms::kIdCancel);
    EXPECT_EQ(title, "ﾌｰﾁﾝｸﾞの照査結果(ﾚﾍﾞﾙ1地震)");
    EXPECT_EQ(tab0, "曲げﾓｰﾒﾝﾄに対する照査");
    EXPECT_EQ(tab1, "せん断力に対する照査");
    // A lower bound, so a sheet that comes out wider also passes.
    EXPECT_GE(width, 610);
    EXPECT_TRUE(placeholderHidden);
    EXPECT_EQ(hostedTab, "D-D断面");
    EXPECT_TRUE(deleteHidden);

    // OK: the hosted sheet's lists come back.
    ASSERT_TRUE(run.Run([&] { result = pier::RunFootingResultSheet(frame, block); }, [&](wxDialog& dialog) {
        guitest::Click(*dialog.FindWindow(wxID_OK));
    }));
    EXPECT_EQ(result, forms::kIdOk);
    // Nothing was edited before OK, so the round trip through the hosted sheet must give back as
    // many positions as went in.
    EXPECT_EQ(block.bending[0].roots[0].GetPositionCount(0), positions);
    // The test never selects section 1's tab, yet its list must come back complete as well. The
    // model still holds the list that Fill copied, so it serves as the reference.
    EXPECT_EQ(block.bending[1].roots[0].GetPositionCount(0), Model().GetMomentCheckRoot(1, 0)->GetPositionCount(0));
}

// The user looks through every section of both kinds in the level-1 and level-2 footing result
// sheet: each list of check positions shows all its columns.
TEST_F(ResultCommandSheets, EveryPositionListOfTheFootingResultSheetShowsAllItsColumns) {
    FootingLevel1ResultBlock block;
    Fill(block);
    guitest::OpenerRun run;
    // Findings are gathered while the sheet is open and reported after it closes, so one run names
    // every cut grid instead of stopping at the first.
    std::vector<std::string> cut;
    int lists = 0;
    ASSERT_TRUE(run.Run([&] { pier::RunFootingResultSheet(frame, block); }, [&](wxDialog& dialog) {
        auto& sheet = dynamic_cast<pier::CPSheetDispFootingResult&>(dialog);
        guitest::Settle();
        for (int kind = 0; kind < 2; ++kind) {
            // The tab of the kind and then the tab of the section are brought to the front before
            // the grids are examined, so each list is judged while it is on display.
            sheet.GetBookCtrl()->SetSelection(static_cast<std::size_t>(kind));
            pier::CFootingPositionDisplay* hosted = sheet.Hosted(kind);
            ASSERT_NE(hosted, nullptr);
            for (std::size_t section = 0; section < hosted->GetBookCtrl()->GetPageCount(); ++section) {
                hosted->GetBookCtrl()->SetSelection(section);
                guitest::Settle();
                ++lists;
                // The prefix tells where the grid sits: "kind 1 section 2: ..." is the shear list
                // of the third section.
                for (const std::string& grid : guitest::CutGrids(dialog, true))
                    cut.push_back("kind " + std::to_string(kind) + " section " + std::to_string(section) + ": " + grid);
                if (kind == 0 && section == 1) guitest::SaveShot(dialog, "footing_result_175_bb");
            }
        }
        guitest::Click(*dialog.FindWindow(wxID_CANCEL));
    }));
    // Two kinds times four sections make 8. Without this count, a hosted sheet with too few pages
    // would leave the list of cut grids empty and the test would pass.
    EXPECT_EQ(lists, 8);
    for (const std::string& grid : cut) ADD_FAILURE() << grid;
}

}  // namespace result_command_sheets_gui

namespace result_command_sheets_gui {

// Only the document, the beam and two load case names are filled in; no check results are
// supplied. The test is about the frame of the sheet: captions, side tabs and the single button.
TEST_F(ResultCommandSheets, TheCapBeamSheetClosesWithItsOnlyButtonAndShowsBothSides) {
    pier::ui::BeamResultBlock block;
    block.document = &doc;
    block.beam = &Model().GetBeamInfo();
    block.caseNames = {pier::ui::CaseNames{"死荷重"}, pier::ui::CaseNames{"地震時"}};
    guitest::OpenerRun run;
    std::string title, tab1, sideTab, okLabel;
    // Both start at the value that fails, so a callback that ends early cannot pass by accident.
    bool cancelShown = true, rightOfCentre = false;
    int result = -1;
    ASSERT_TRUE(run.Run([&] { result = pier::RunBeamResultSheet(frame, block); }, [&](wxDialog& dialog) {
        auto& sheet = dynamic_cast<pier::CPSheetDispBeamResult&>(dialog);
        guitest::Settle();
        title = sheet.GetTitle().utf8_string();
        // Index 1 is the second tab at both levels: shear in the outer sheet, and the right-hand
        // beam in the sheet hosted on the first tab.
        tab1 = sheet.GetBookCtrl()->GetPageText(1).utf8_string();
        pier::CBeamCheckDisplay* hosted = sheet.Hosted(0);
        ASSERT_NE(hosted, nullptr);
        sideTab = hosted->GetBookCtrl()->GetPageText(1).utf8_string();
        wxWindow* ok = dialog.FindWindow(wxID_OK);
        okLabel = ok->GetLabel().utf8_string();
        wxWindow* cancel = dialog.FindWindow(wxID_CANCEL);
        // A missing Cancel button and a hidden one both count as not shown.
        cancelShown = cancel != nullptr && cancel->IsShown();
        // Compares the left edge of the button with the middle of the client area: in a dialog 800
        // pixels wide, x must be more than 400.
        rightOfCentre = ok->GetPosition().x > dialog.GetClientSize().x / 2;
        guitest::SaveShot(dialog, "beam_result_116");
        guitest::Click(*ok);
    }));
    // The button reads "閉じる" but carries wxID_OK, so closing the sheet is reported as OK.
    EXPECT_EQ(result, forms::kIdOk);
    EXPECT_EQ(title, "梁の照査結果");
    EXPECT_EQ(tab1, "せん断力に対する照査結果");
    EXPECT_EQ(sideTab, "右側の梁");
    EXPECT_EQ(okLabel, "閉じる");
    EXPECT_FALSE(cancelShown);
    EXPECT_TRUE(rightOfCentre);
}

}  // namespace result_command_sheets_gui

namespace result_command_sheets_gui {

// Builds a column of its own with results in one direction at the base and none higher up. This
// makes the two ShowSection calls take different paths: one opens the bending sheet directly, the
// other has to ask for a direction.
TEST_F(ResultCommandSheets, TheColumnSheetAsksForADirectionOnlyWhenItMustAndHostsTheShearCheckSheet) {
    pier::CPierColumnInfo& column = Model().GetColumnInfo();
    // The fixture's own sections are removed so that section indexes 0 to 2 refer to the three
    // added below.
    column.ClearSections();
    // Each tuple holds start height, section kind and the argument for CreateSection. The sections
    // start at 0, 2 and 5 m, in ascending order.
    for (const auto& [height, kind, change] :
         {std::tuple{0.0, 1, 0}, std::tuple{2.0, 2, 0}, std::tuple{5.0, 4, 1}}) {
        auto section = pier::CPierColumnInfo::CreateSection(change);
        section->SetStartHeight(height);
        section->m_nSectionKind = kind;
        // Ownership passes to the column, so the section must be fully set up before this call.
        column.AddSection(std::move(section));
    }
    // Section 0, direction index 1. Direction 0 gets no result, which leaves a single candidate
    // when the base is shown.
    pier::CColumnMomentRoot* base = column.GetSection(0, 1);
    base->AddResult(1, base->CreateResult());  // the perpendicular direction only
    // With this value the base's bending sheet has two minimum-rebar tabs, one for beam members
    // and one for column members, as checked at the end.
    column.m_member.m_nMinRebarRange = 2;
    g_CodeEdition = 2;
    pier::ui::ColumnResultBlock block;
    block.document = &doc;
    block.column = &column;
    guitest::OpenerRun run;
    // Answers dialogs that open on top of the result sheet, by dialog type. The handlers are
    // registered before the run because the sheet's callback triggers those dialogs itself.
    guitest::NestedDialogs nested;
    std::string title, okLabel, range, shearTab0, shearTab1, changeTabs;
    int rows = 0, asked = 0;
    bool cancelShown = true;
    std::vector<std::string> baseTabs;
    nested.Answer<::CPSheetDispBendingBase>([&](::CPSheetDispBendingBase& sheet) {
        for (std::size_t i = 0; i < sheet.GetBookCtrl()->GetPageCount(); ++i)
            baseTabs.push_back(sheet.GetBookCtrl()->GetPageText(i).utf8_string());
        EXPECT_EQ(sheet.AsminPage(1).m_nRecordSelector, 1);
        // Direction 1 was taken over without a question, since it is the only one with a result.
        EXPECT_EQ(sheet.MomentPage(0).m_nDirection, 1);
        return wxID_OK;
    });
    nested.Answer<pier::CDirectionSelectDlg>([&](pier::CDirectionSelectDlg&) {
        ++asked;
        return wxID_CANCEL;
    });
    ASSERT_TRUE(run.Run([&] { pier::RunColumnResultSheet(frame, block); }, [&](wxDialog& dialog) {
        auto& sheet = dynamic_cast<pier::CPSheetDispColumnResult&>(dialog);
        guitest::Settle();
        title = sheet.GetTitle().utf8_string();
        okLabel = dialog.FindWindow(wxID_OK)->GetLabel().utf8_string();
        wxWindow* cancel = dialog.FindWindow(wxID_CANCEL);
        cancelShown = cancel != nullptr && cancel->IsShown();
        platform::FlexGrid& grid = sheet.MomentPage().Grid();
        rows = grid.Rows();
        // Row 0 is the header, so row 3 is the section starting at 5 m. No section follows it, and
        // its range therefore ends at the underside of the beam instead of at a height.
        range = grid.TextMatrix(3, 1);
        guitest::SaveShot(dialog, "column_result_117");
        // Must precede the ShowSection calls, which open further modal dialogs from inside this
        // callback.
        nested.ComeFirst();
        sheet.MomentPage().ShowSection(0);  // one direction: no question
        sheet.MomentPage().ShowSection(2);  // neither: asked, cancelled
        sheet.GetBookCtrl()->SetSelection(1);
        guitest::Settle();
        sheets::EmbeddedSheet* hosted = sheet.ShearPage().Hosted();
        ASSERT_NE(hosted, nullptr);
        shearTab0 = hosted->GetBookCtrl()->GetPageText(0).utf8_string();
        shearTab1 = hosted->GetBookCtrl()->GetPageText(1).utf8_string();
        guitest::Click(*dialog.FindWindow(wxID_OK));
    }));
    EXPECT_EQ(title, "柱の照査結果");
    EXPECT_EQ(okLabel, "閉じる");
    EXPECT_FALSE(cancelShown);
    EXPECT_EQ(rows, 4);
    EXPECT_EQ(range, "5.000 m ～ 梁下端位置");
    // The base of a column of both member kinds: two minimum-rebar tabs.
    ASSERT_EQ(baseTabs.size(), 3u);
    EXPECT_EQ(baseTabs[1], "最小鉄筋量に対する照査(梁部材)");
    EXPECT_EQ(baseTabs[2], "最小鉄筋量に対する照査(柱部材)");
    // One question in all: section 0 had its single direction, section 2 had none.
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(shearTab0, "橋軸方向");
    EXPECT_EQ(shearTab1, "橋軸直角方向");
}

}  // namespace result_command_sheets_gui

namespace result_command_sheets_gui {

// Closes with Cancel; the point is the third tab, which the level-1 sheet does not have.
TEST_F(ResultCommandSheets, TheLevel2FootingSheetAddsTheSlabPage) {
    pier::ui::FootingLevel2ResultBlock block;
    block.document = &doc;
    for (int s = 0; s < 4; ++s) {
        block.bending[static_cast<std::size_t>(s)].section = s;
        block.shear[static_cast<std::size_t>(s)].section = s;
        for (int side = 0; side < 2; ++side) {
            // A level-2 moment root may be absent, in which case the block keeps its default list.
            // The shear entries get just their section number.
            if (const auto* root = Model().GetEqMomentCheckRoot(s, side))
                block.bending[static_cast<std::size_t>(s)].roots[static_cast<std::size_t>(side)].CopyFrom(*root);
        }
    }
    guitest::OpenerRun run;
    std::vector<std::string> tabs;
    std::string title;
    int result = -1;
    ASSERT_TRUE(run.Run([&] { result = pier::RunFootingLevel2ResultSheet(frame, block); }, [&](wxDialog& dialog) {
        auto& sheet = dynamic_cast<pier::CPSheetDispFootingLV2Result&>(dialog);
        guitest::Settle();
        title = sheet.GetTitle().utf8_string();
        // Captions are collected in page order, so the single vector comparison checks their
        // number, order and text together.
        for (std::size_t i = 0; i < sheet.GetBookCtrl()->GetPageCount(); ++i)
            tabs.push_back(sheet.GetBookCtrl()->GetPageText(i).utf8_string());
        EXPECT_NE(sheet.Hosted(0), nullptr);
        EXPECT_NE(sheet.SlabPage(), nullptr);
        guitest::Click(*dialog.FindWindow(wxID_CANCEL));
    }));
    EXPECT_EQ(result, forms::kIdCancel);
    EXPECT_EQ(title, "ﾌｰﾁﾝｸﾞの照査結果(ﾚﾍﾞﾙ2地震)");
    EXPECT_EQ(tabs, (std::vector<std::string>{"曲げﾓｰﾒﾝﾄに対する照査", "せん断力に対する照査", "版としての照査"}));
}

}  // namespace result_command_sheets_gui
