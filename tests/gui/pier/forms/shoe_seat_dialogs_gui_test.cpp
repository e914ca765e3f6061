// The bridge-seat dialogs as a user meets them: the option dialog opened by its form with the
// program's opener, its groups enabled by the rules, and the check dialog with a stand-in for the
// bearing-line sheet (which another part of the program provides): its run, reset, Cancel and view
// mode.

#include <wx/button.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>

#include "common/model/globals.h"
#include "common/ui/sheets/view/property_sheet.h"
#include "form_window.h"
#include "gui/common/opener_run.h"
#include "gui/common/user_actions.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/ui/dialogs/seat/view/shoe_seat_dlgs.h"
#include "pier/ui/dialogs/seat/view/shoe_seat_sheet_port.h"
#include "pier/ui/forms/seat/f_data_shoe_seat.h"
#include "common/ui/forms/view/dialog_opener.h"
#include "platform/ui/wx_text.h"
#include "support/result_bits.h"

#include "../../../pier/calc/seat/seat_fixture.h"

namespace formtest {
namespace {

using namespace pier::ui;
using SeatOpt = ShoeSeatOptionPresenter;
using SeatCheck = ShoeSeatCheckPresenter;

TEST_F(FormWindow, TheSeatOptionDialogEnablesItsGroupsByTheRulesAndClearsTheSeatResults) {
    forms::WxFormOpener real(frame_.get());
    frame_->SetFormOpener(&real);
    pier::CPierShoeSeatInfo& seats = Model().GetShoeSeatInfo();
    // The starting rules are the opposite of what the user will choose: position rule 1 becomes 0
    // and alpha rule 0 becomes 1. With position rule 1 the choice of lines is enabled when the
    // dialog opens.
    seats.m_nPositionRule = 1;
    seats.m_nAlphaRule = 0;
    // All results are marked as done so that the last check can tell that OK cleared bit 0x1000
    // and left the others alone.
    Model().SetCalcDone(test_support::kEveryResultBit, 1);
    frame_->ShowForm(CFDataShoeSeatOption::kFormId);
    guitest::PumpEvents();
    ASSERT_EQ(frame_->CurrentFormId(), CFDataShoeSeatOption::kFormId);
    // Each flag starts at the opposite of its expected value, so a dialog that never ran cannot
    // pass.
    bool linesAtFirst = false, linesAfterRefer = true, rdAfterAlphaEntered = true;
    guitest::OpenerRun run;
    ASSERT_TRUE(run.Run([&] { Click(CFDataShoeSeatOption::kSettingsButton); }, [&](wxDialog& dialog) {
        linesAtFirst = dialog.FindWindow(SeatOpt::kTwoLinesId)->IsEnabled();
        // The states are read between the clicks, because the dialog must switch its groups at
        // once and not only on OK: this choice disables the line group, and entering alpha
        // disables the Rd choice.
        guitest::Click(*dialog.FindWindow(SeatOpt::kReferId));
        linesAfterRefer = dialog.FindWindow(SeatOpt::kLineGroupId)->IsEnabled();
        guitest::Click(*dialog.FindWindow(SeatOpt::kAlphaEnterId));
        rdAfterAlphaEntered = dialog.FindWindow(SeatOpt::kRdEnterId)->IsEnabled();
        guitest::SaveShot(dialog, "shoe_seat_option");
        guitest::Click(*dialog.FindWindow(wxID_OK));
    }));
    // `real` is local to this test, so the frame is given the fixture's opener back.
    frame_->SetFormOpener(&opener_);
    EXPECT_TRUE(linesAtFirst);
    EXPECT_FALSE(linesAfterRefer);
    EXPECT_FALSE(rdAfterAlphaEntered);
    EXPECT_EQ(seats.m_nPositionRule, 0);
    EXPECT_EQ(seats.m_nAlphaRule, 1);
    EXPECT_TRUE(Doc().IsModified());
    test_support::ExpectOnlyCleared(Model(), 0x1000);
}

// The bearing-line sheet as the dialog embeds it: two empty pages that count what is asked of them.
class TwoEmptyPages : public sheets::EmbeddedSheet {
public:
    explicit TwoEmptyPages(wxWindow* host) : sheets::EmbeddedSheet(host) {
        // The caption "page" is only a filler: the dialog puts its own on the tabs, and the run
        // test reads "支承ﾗｲﾝ-2" from tab 1.
        for (int line = 0; line < 2; ++line) AddPage(new sheets::PropertyPage(*this, line), "page");
    }
};

// Records the calls the dialog makes to its sheet, so that a test can compare which lines were set
// up, in which mode, and which were refreshed.
class StandInSeatSheet : public ShoeSeatSheetPort {
public:
    explicit StandInSeatSheet(wxWindow& host) : m_sheet(new TwoEmptyPages(&host)) {}
    sheets::EmbeddedSheet& Sheet() override { return *m_sheet; }
    void SetUpPage(int line, std::int32_t editMode, const pier::CTarvoStructPier&, pier::CPierShoeSeatInfo&) override {
        setUp.push_back({line, editMode});
    }
    void RefreshRows(int line) override { refreshed.push_back(line); }
    // The pages never report a change, so a question on Cancel can only come from what the dialog
    // itself did, such as the run.
    bool AnyChanged() const override { return false; }

    sheets::EmbeddedSheet* m_sheet;
    std::vector<std::pair<int, int>> setUp;
    std::vector<int> refreshed;
};

class ShoeSeatCheckGui : public FormWindow {
protected:
    void SetUp() override {
        FormWindow::SetUp();
        g_UnitSystem = 1;
        pier::CTarvoStructPier& pier = Model().GetStructPierRecord();
        // `pier` is a reference, so this fills the record in the model. The two heights are then
        // replaced; the 0.4 is the H1 in the expected Ac.
        pier = seat_test::TaperedBeam();
        pier.m_dH1 = 0.4;
        pier.m_dH2 = 0.0;
        block.document = &Doc();
        block.seats.m_dSigmaCk = 24.0;
        block.seats.m_dSigmaSy = 345.0;
        block.seats.m_nAlphaRule = 1;
        block.seats.m_nPositionRule = 1;
        // The local variable `pier` does not get in the way here: before "::" C++ looks only for
        // namespaces and types.
        auto seat = std::make_unique<pier::CShoeSeatInfo>(seat_test::PointSeat(1.0, 0.3, 0));
        // The edge distances are in millimetres: 900 is the 0.9 m that the expected Ac counts
        // twice.
        seat->m_dEdgeY1 = seat->m_dEdgeY2 = 900.0;
        seat->m_bGeometry = 1;
        block.seats.InsertSeat(0, std::move(seat));
        SetShoeSeatSheetFactory([this](wxWindow& host) {
            auto sheet = std::make_unique<StandInSeatSheet>(host);
            // The dialog receives the sheet itself and the fixture keeps a plain pointer to the
            // latest one. Use standIn only while the dialog it was made for exists.
            standIn = sheet.get();
            return sheet;
        });
    }
    void TearDown() override {
        // The factory captures this fixture, so it is removed before the fixture goes away.
        SetShoeSeatSheetFactory(nullptr);
        FormWindow::TearDown();
    }
    ShoeSeatCheckBlock block;
    StandInSeatSheet* standIn = nullptr;
};

TEST_F(ShoeSeatCheckGui, TheRunComputesTheSeatsAndCancelAsksOnlyAfterIt) {
    {
        CShoeSeatCheckDlg dialog(frame_.get(), block, Model().GetStructPier());
        guitest::DialogRun run;
        EXPECT_EQ(run.Run(dialog, [&] { guitest::Click(*dialog.FindWindow(wxID_CANCEL)); }), wxID_CANCEL);
        EXPECT_TRUE(run.Messages().empty()) << "nothing changed: no question";
    }
    CShoeSeatCheckDlg dialog(frame_.get(), block, Model().GetStructPier());
    guitest::DialogRun run;
    int pages = 0;
    bool stillOpen = false;
    wxString tab1;
    const int result = run.Run(dialog, [&] {
        pages = standIn->m_sheet->PageCount();
        tab1 = standIn->m_sheet->GetBookCtrl()->GetPageText(1);
        guitest::Click(*dialog.FindWindow(SeatCheck::kCalculateId));
        // The answer is set before the click that raises the box. No to the reset keeps the
        // computed values, which the check of Ac at the end relies on.
        run.AnswerBoxes({wxID_NO});
        guitest::Click(*dialog.FindWindow(SeatCheck::kInitialId));
        guitest::SaveShot(dialog, "shoe_seat_check");
        // No to the question keeps the dialog open after Cancel, so that OK can still close it and
        // the results reach the block.
        run.AnswerBoxes({wxID_NO});
        guitest::Click(*dialog.FindWindow(wxID_CANCEL));
        stillOpen = dialog.IsShown();
        guitest::Click(*dialog.FindWindow(wxID_OK));
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(pages, 2);
    EXPECT_EQ(tab1, U("支承ﾗｲﾝ-2"));
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(run.Messages(), (std::vector<std::string>{"全ﾘｽﾄのﾃﾞｰﾀを初期値に設定しますか", "変更を無効にしてよろしいですか"}));
    EXPECT_EQ(standIn->setUp, (std::vector<std::pair<int, int>>{{0, 1}, {1, 1}}));
    EXPECT_EQ(standIn->refreshed, (std::vector<int>{0}));  // one bearing line
    // Ac = (0 + 2 × 0.9) × H1 × √2 = 1.8 × 0.4 × 1.41421 = 1.01823 m² in mm².
    EXPECT_NEAR(block.seats.GetShoeSeat(0, 0)->m_dAc, 1.01823e6, 10.0);
}

TEST_F(ShoeSeatCheckGui, ViewModeHidesTheRunAndTheInitialValuesButKeepsBothTabs) {
    // Mode 0 reaches both pages as edit mode 0, where the run test, which leaves the block's mode
    // as it is, sees 1.
    block.mode = 0;
    CShoeSeatCheckDlg dialog(frame_.get(), block, Model().GetStructPier());
    guitest::DialogRun run;
    bool calculateShown = true, initialShown = true;
    run.Run(dialog, [&] {
        calculateShown = dialog.FindWindow(SeatCheck::kCalculateId)->IsShown();
        initialShown = dialog.FindWindow(SeatCheck::kInitialId)->IsShown();
        guitest::Click(*dialog.FindWindow(wxID_CANCEL));
    });
    EXPECT_FALSE(calculateShown);
    EXPECT_FALSE(initialShown);
    EXPECT_EQ(standIn->setUp, (std::vector<std::pair<int, int>>{{0, 0}, {1, 0}}));
    // `dialog` is still in scope here, so the sheet behind standIn can be asked after the run has
    // ended.
    EXPECT_EQ(standIn->m_sheet->PageCount(), 2);
}

}  // namespace
}  // namespace formtest
