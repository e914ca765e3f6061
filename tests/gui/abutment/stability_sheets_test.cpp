// The abutment's stability sheets in their windows, opened as the program opens them: the factor
// sheet by the stability run's step through the dialog opener, the result sheet through the opener
// on the model as the main window's command hands it, and the pile-row dialog 242 as the pile
// arrangement dialog opens it. What each shows on the small abutment of the calculation tests, a
// user's typing and choices, the questions, and the model afterwards.

#include <wx/frame.h>
#include <wx/notebook.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "abutment/calc/support/small_abutments.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/ui/sheets/stability/stability_sheets.h"
#include "common/model/globals.h"
#include "common/model/stability/safety_basic_info.h"
#include "common/model/stability/safety_direct_info.h"
#include "common/ui/dialogs/piles/view/pile_coordinate_dlg.h"
#include "common/ui/forms/view/dialog_opener.h"
#include "common/ui/option_sheets/stability/view/bearing_factor_sheet.h"
#include "common/ui/results/stability/view/safe_result_sheets.h"
#include "common/ui/sheets/view/sheet_functions.h"
#include "gui/common/grid_actions.h"
#include "gui/common/opener_run.h"
#include "gui/common/user_actions.h"
#include "gui/gui_test_support.h"
#include "platform/ui/flex_grid.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace abutment::ui {
namespace {

// Both sheets ask this when cancelled after an edit. The tests compare the whole list of recorded
// messages with it, so a question asked once too often fails them as well.
const char* const kDiscardQuestion = "変更を無効にしてよろしいですか";

// A missing control gives "(none)" instead of a null dereference, so a wrong id turns up as a
// readable mismatch in the expectation.
std::string StaticTextOf(wxWindow& window, int id) {
    wxWindow* control = window.FindWindow(id);
    return control != nullptr ? control->GetLabel().utf8_string() : std::string("(none)");
}

// The small abutment with one case per direction: V 4200, H 900 (tanθ 0.21) along the bridge axis,
// where the footing steps; the ultimate bearing checked, its factors entered.
class AbutmentStabilityWindows : public ::testing::Test {
protected:
    // The unit system is set before the model is made and the edition after it, so edition 3 holds
    // whatever the making leaves in that global. Both old values are saved first for TearDown.
    void SetUp() override {
        savedUnits = g_UnitSystem;
        savedEdition = g_CodeEdition;
        g_UnitSystem = 1;
        model = test::MakeSmallAbutment({});
        g_CodeEdition = 3;
        // This is a copy: the changes below reach the model only through SetSafetyDirectInfo. The
        // tests that switch a check on or off take the same three steps.
        CTarvoSafetyDirectInfo s = model->GetSafetyDirectRecord();
        s.m_bBearingCapacityCheck = 1;
        s.m_nBearingFactorInput = 1;
        s.m_dPhi = 35.0;
        model->SetSafetyDirectInfo(s);
        test::DirectCaseForces f;
        f.v = 4200.0;
        f.h = 900.0;
        f.m = 2100.0;
        f.vdp = 4200.0;
        // The pointer leads into the model's own case, so the tests can read through it what a
        // sheet wrote back after it closed. It is valid only as long as the model lives.
        axis = &test::AddDirectCase(*model, 0, "常時1", false, f);
        axis->m_checkRecord.m_dNc = 20.0;
        test::AddDirectCase(*model, 1, "地震時1", true, f);
    }
    // The two globals outlive the fixture, and tests that run later in the same process would
    // otherwise start with these units and this edition.
    void TearDown() override {
        g_UnitSystem = savedUnits;
        g_CodeEdition = savedEdition;
    }

    std::int32_t savedUnits = 1;
    std::int32_t savedEdition = 0;
    std::unique_ptr<CTarvoACalc> model;
    CTarvoSafetyFoundResult* axis = nullptr;
    forms::WxFormOpener opener{nullptr};
    guitest::OpenerRun run;
};

// The first callable opens the sheet and the second works in it while it is open. Whatever the
// sheet shows is copied into locals there and compared after Run has returned, when the outcome is
// known too.
TEST_F(AbutmentStabilityWindows, TheFactorSheetShowsTenRowsRefusesTenThousandAndHandsTheFactorToTheRun) {
    FactorOutcome outcome = FactorOutcome::Failed;
    std::vector<wxString> tabs;
    std::string label, tanTheta, slopeCell;
    int rows = 0, gridId = 0, cursorCol = -1;
    bool refusedKeptOpen = false, emptyRowEdits = true;
    ASSERT_TRUE(run.Run([&] { outcome = ConfirmBearingFactors(opener, *model); }, [&](wxDialog& dialog) {
        auto& sheet = dynamic_cast<CPSheetNcNqNr&>(dialog);
        for (std::size_t i = 0; i < sheet.GetBookCtrl()->GetPageCount(); ++i)
            tabs.push_back(sheet.GetBookCtrl()->GetPageText(i));
        CPPageNcNqNr& page = sheet.FactorPage(0);
        label = StaticTextOf(page, 1544);
        platform::FlexGrid& grid = page.Grid();
        gridId = grid.GetId();
        rows = grid.Rows();
        cursorCol = grid.GetGridCursorCol();
        tanTheta = grid.TextMatrix(1, 5);
        slopeCell = grid.TextMatrix(1, 9);
        guitest::SaveShot(sheet, "abutment_bearing_factors");
        // The empty rows beyond the case take no edit.
        emptyRowEdits = guitest::EditCell(grid, 4, 6, "5");
        // Closes whatever editor the attempt on the empty row may have left, so that the next
        // EditCell starts afresh. Its result does not matter here.
        grid.CommitEdit();
        ASSERT_TRUE(guitest::EditCell(grid, 1, 6, "10000"));
        // The upper limit itself is refused: 10000 makes CommitEdit return false and leaves the
        // editor open. That is why the next text goes in by SetEditText, without a second
        // EditCell, and 9999.99 is then taken.
        refusedKeptOpen = !grid.CommitEdit();
        guitest::PumpEvents();
        grid.SetEditText("9999.99");
        ASSERT_TRUE(grid.CommitEdit());
        guitest::Click(*sheet.FindWindow(wxID_OK));
    }));
    EXPECT_EQ(outcome, FactorOutcome::Entered);
    EXPECT_EQ(tabs, (std::vector<wxString>{wxString::FromUTF8("橋軸方向"), wxString::FromUTF8("橋軸直角方向")}));
    EXPECT_EQ(label, "内部摩擦角φ=35.00 度");
    EXPECT_EQ(gridId, 1376);
    // Row 0 holds the headings, so 11 grid rows are ten rows for cases, and the only case of this
    // direction stands in row 1.
    EXPECT_EQ(rows, 11);
    EXPECT_EQ(cursorCol, 6);
    EXPECT_EQ(tanTheta, "0.21");  // |900 / 4200| = 0.214
    EXPECT_EQ(slopeCell, "-");
    EXPECT_FALSE(emptyRowEdits);
    EXPECT_TRUE(refusedKeptOpen);
    EXPECT_EQ(run.Messages(), std::vector<std::string>{"0.00 から 10000.00 の範囲で入力してください"});
    // Cell (1, 6) belongs to Nc of the first case. The value was 20.0 from SetUp, so 9999.99 can
    // only have come through the sheet.
    EXPECT_EQ(axis->m_checkRecord.m_dNc, 9999.99);
}

// The boxes are answered in the order given: No to the first question, Yes to the second. One run
// thus covers both ways out of Cancel.
TEST_F(AbutmentStabilityWindows, CancelAfterAnEditAsksNoReturnsToTheSheetAndYesStopsTheRun) {
    run.AnswerBoxes({wxID_NO, wxID_YES});
    FactorOutcome outcome = FactorOutcome::Entered;
    bool openAfterNo = false;
    ASSERT_TRUE(run.Run([&] { outcome = ConfirmBearingFactors(opener, *model); }, [&](wxDialog& dialog) {
        auto& sheet = dynamic_cast<CPSheetNcNqNr&>(dialog);
        platform::FlexGrid& grid = sheet.FactorPage(0).Grid();
        ASSERT_TRUE(guitest::EditCell(grid, 1, 7, "12"));
        ASSERT_TRUE(grid.CommitEdit());
        guitest::Click(*sheet.FindWindow(wxID_CANCEL));
        // The click alone does not show that the question has been put and answered. Waiting for
        // the recorded message, then pumping once more, lets the No take effect before IsModal is
        // read.
        guitest::PumpUntil([&] { return run.Messages().size() >= 1; });
        guitest::PumpEvents();
        openAfterNo = sheet.IsModal();
        guitest::Click(*sheet.FindWindow(wxID_CANCEL));
    }));
    EXPECT_TRUE(openAfterNo);
    EXPECT_EQ(run.Messages(), (std::vector<std::string>{kDiscardQuestion, kDiscardQuestion}));
    EXPECT_EQ(outcome, FactorOutcome::Stopped);
    // The 12 was committed in the grid, yet Nq in the model is still 0.0: a committed cell stays
    // within the sheet when the sheet is cancelled.
    EXPECT_EQ(axis->m_checkRecord.m_dNq, 0.0);
}

TEST_F(AbutmentStabilityWindows, TheResultSheetTakesADetailedPrintOnOkAndAsksOnCancel) {
    CTarvoSafetyDirectInfo s = model->GetSafetyDirectRecord();
    // With the bearing check off the sheet has no bearing result to show, and cell (1, 8) is
    // expected to read "-".
    s.m_bBearingCapacityCheck = 0;
    model->SetSafetyDirectInfo(s);
    // A sliding factor this large is not shown as a number: cell (1, 6) reads "∞". The print
    // setting starts at 0, so the 2 found later must come from the edit.
    axis->m_checkRecord.m_dSlidingFactor = 12345.0;
    axis->m_caseRecord.m_nPrintSetting = 0;
    int answer = 0;
    std::string caption, count, sliding, bearing, printAfter;
    int rows = 0, cursorRow = -1, cursorCol = -1, gridId = 0;
    ASSERT_TRUE(run.Run([&] { answer = forms::OpenDialog(opener, kStabilityResultSheet, *model); }, [&](wxDialog& dialog) {
        auto& sheet = dynamic_cast<CPSheetDispSafeResult&>(dialog);
        caption = sheet.GetTitle().utf8_string();
        CPPageDispSafeResult& page = sheet.ResultPage(0);
        count = StaticTextOf(page, 1546);
        platform::FlexGrid& grid = page.Grid();
        gridId = grid.GetId();
        rows = grid.Rows();
        cursorRow = grid.GetGridCursorRow();
        cursorCol = grid.GetGridCursorCol();
        sliding = grid.TextMatrix(1, 6);
        bearing = grid.TextMatrix(1, 8);
        guitest::SaveShot(sheet, "abutment_stability_results");
        // The choice is made by its wording, but the cell then holds the number of the setting:
        // "詳細" leaves "2" in the cell, and OK stores 2 in the case record.
        ASSERT_TRUE(guitest::EditCell(grid, 1, 1, "詳細"));
        ASSERT_TRUE(grid.CommitEdit());
        printAfter = grid.TextMatrix(1, 1);
        guitest::Click(*sheet.FindWindow(wxID_OK));
    }));
    EXPECT_EQ(answer, forms::kIdOk);
    EXPECT_EQ(caption, "安定計算結果/印刷指定");
    EXPECT_EQ(count, "1");
    EXPECT_EQ(gridId, 1376);
    EXPECT_EQ(rows, 11);
    EXPECT_EQ(cursorRow, 1);
    EXPECT_EQ(cursorCol, 2);
    EXPECT_EQ(sliding, "∞");
    EXPECT_EQ(bearing, "-");
    EXPECT_EQ(printAfter, "2");
    EXPECT_EQ(axis->m_caseRecord.m_nPrintSetting, 2);

    // Changed again and cancelled: the question, Yes, and the setting stays.
    run.AnswerBoxes({wxID_YES});
    ASSERT_TRUE(run.Run([&] { answer = forms::OpenDialog(opener, kStabilityResultSheet, *model); }, [&](wxDialog& dialog) {
        auto& sheet = dynamic_cast<CPSheetDispSafeResult&>(dialog);
        platform::FlexGrid& grid = sheet.ResultPage(0).Grid();
        ASSERT_TRUE(guitest::EditCell(grid, 1, 1, "なし"));
        ASSERT_TRUE(grid.CommitEdit());
        guitest::Click(*sheet.FindWindow(wxID_CANCEL));
    }));
    EXPECT_EQ(answer, forms::kIdCancel);
    EXPECT_EQ(run.Messages(), std::vector<std::string>{kDiscardQuestion});
    EXPECT_EQ(axis->m_caseRecord.m_nPrintSetting, 2);
}

// The calculation form's summary on the abutment's ids, from the model's summaries: the bearing line
// enabled by its check, the stepped face only along the bridge axis, where the footing steps.
TEST_F(AbutmentStabilityWindows, TheSummaryShowsTheCountsOnTheAbutmentsControls) {
    CTarvoSafetyDirectInfo s = model->GetSafetyDirectRecord();
    s.m_bStepSurfaceCheck = 1;
    model->SetSafetyDirectInfo(s);
    // Each summary is read, changed and put back for its direction. The stepped face gets 1 along
    // the axis and -1 across it, and control 1540 is expected to show "1" on the first page and
    // nothing on the second.
    for (int d = 0; d < 2; ++d) {
        CTarvoSafetyBasicInfo summary;
        model->GetSafetyBasicInfo(summary, d);
        summary.m_nResultCount = 1;
        summary.m_nFailedReaction = 0;
        summary.m_nFailedSliding = 1;
        summary.m_nFailedEccentricity = 0;
        summary.m_nFailedBearing = 1;
        summary.m_nFailedStepSurface = d == 0 ? 1 : -1;
        model->SetSafetyBasicInfo(summary, d);
    }
    // No calculation runs in this test, so the stability results are marked as done by hand to go
    // with the counts entered above.
    model->SetCalcDone(kStabilityResultBits, 1);
    auto* frame = new wxFrame(nullptr, wxID_ANY, "summary");
    auto* main = new wxBoxSizer(wxHORIZONTAL);
    // An empty window with id 1529 keeps the place for the sheet, its size converted from dialog
    // units. It must be laid out by the sizer before PlaceSheetOverControl uses it.
    main->Add(new wxWindow(frame, 1529, wxDefaultPosition, frame->ConvertDialogToPixels(wxSize(176, 144))), 0, wxALL, 6);
    frame->SetSizerAndFit(main);
    frame->Show();
    // The frame is the parent and destroys the sheet with itself, so nothing here deletes it.
    auto* sheet = new CFPSheetSafeResult(frame, kAbutmentSafeResultSummary);
    sheets::AttachSheetAsChild(*frame, *sheet);
    sheets::PlaceSheetOverControl(*frame, *sheet, 1529);
    sheet->ShowResults({SafeResultSummaryInputs(*model, 0), SafeResultSummaryInputs(*model, 1)});
    guitest::PumpEvents();
    // An edit that is there but blank gives "", while a missing control or one of another kind
    // gives "(none)". The blank count expected on the second page therefore also proves that its
    // edit exists.
    auto value = [&](int d, int id) {
        auto* edit = dynamic_cast<wxTextCtrl*>(sheet->SummaryPage(d).FindWindow(id));
        return edit != nullptr ? edit->GetValue().utf8_string() : std::string("(none)");
    };
    EXPECT_EQ(value(0, 1542), "1");
    EXPECT_EQ(value(0, 1537), "1");
    EXPECT_EQ(value(0, 1539), "1");
    EXPECT_EQ(value(0, 1540), "1");
    EXPECT_EQ(value(1, 1540), "");
    // The bearing check was switched on in SetUp for the whole model, so its line is enabled
    // across the axis too, unlike the stepped face's.
    EXPECT_TRUE(sheet->SummaryPage(1).FindWindow(1533)->IsEnabled());
    EXPECT_TRUE(sheet->SummaryPage(0).FindWindow(1534)->IsEnabled());
    EXPECT_FALSE(sheet->SummaryPage(1).FindWindow(1534)->IsEnabled());
    EXPECT_FALSE(sheet->SummaryPage(1).FindWindow(1540)->IsEnabled());
    EXPECT_EQ(StaticTextOf(sheet->SummaryPage(0), 1530), "地盤反力に対する照査");
    guitest::SaveShot(*frame, "abutment_stability_summary");
    // Destroy only schedules a top-level window for deletion; pumping the events lets it go before
    // the test ends.
    frame->Destroy();
    guitest::PumpEvents();
}

// The row is copied in before the dialog runs. Typing in 1775 is followed by a click on the
// coordinate field, since leaving the edit brings on the range check: 45.1 is refused and the
// field shows 0.0 again, while -30 passes without a second message.
TEST(AbutmentPileCoordinateWindow, TheInclinationOn1775RefusesBeyondFortyFiveDegrees) {
    CPileCoordinateDlg dialog(nullptr, piles::kAbutmentPileCoordinate);
    piles::PileRowEdit row;
    row.direction = 0;
    row.row = 0;
    row.pileCount = 2;
    row.coordinate = -2.0;
    row.extent = 6.0;
    dialog.Presenter().CopyIn(row);
    guitest::DialogRun run;
    std::string refusedShows;
    const int result = run.Run(dialog, [&] {
        wxWindow& coordinate = *dialog.FindWindow(piles::PileCoordinatePresenter::kIdCoordinate);
        guitest::TypeAndClick(dialog, 1775, "45.1", coordinate);
        guitest::PumpUntil([&] { return !run.Messages().empty(); });
        guitest::PumpEvents();
        refusedShows = dynamic_cast<wxTextCtrl&>(*dialog.FindWindow(1775)).GetValue().utf8_string();
        guitest::TypeAndClick(dialog, 1775, "-30", coordinate);
        guitest::SaveShot(dialog, "abutment_pile_coordinate_242");
        guitest::Click(*dialog.FindWindow(wxID_OK));
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(run.Messages(), std::vector<std::string>{"-45.0 から 45.0 の範囲で入力してください"});
    EXPECT_EQ(refusedShows, "0.0");
    EXPECT_EQ(dialog.Presenter().Result().inclination, -30.0);
    // The coordinate field was clicked twice but never typed in, so its -2.0 must come back
    // unchanged.
    EXPECT_EQ(dialog.Presenter().Result().coordinate, -2.0);
}

}  // namespace
}  // namespace abutment::ui
