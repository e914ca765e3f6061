// The bridge-seat sheets on the screen: the initial-value sheet from the seat data form (a type
// chosen on the picture, a reinforcement group typed, OK into the model), the check sheet in a host
// window as the seat check dialog embeds it (the grid, a seat added through the seat sheet, delete
// answered No) and in display mode (greyed calculation boxes, print still toggles, the result dialog
// of a checked seat).

#include "../forms/form_window.h"

#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "../../../pier/calc/seat/seat_fixture.h"
#include "common/model/globals.h"
#include "common/ui/sheets/view/sheet_functions.h"
#include "gui/common/grid_actions.h"
#include "gui/common/opener_run.h"
#include "gui/common/user_actions.h"
#include "pier/model/beam/pier_beam_info.h"
#include "pier/model/seat/pier_shoe_seat_info.h"
#include "pier/ui/forms/seat/f_data_shoe_seat.h"
#include "pier/ui/frame/view/main_frame_view.h"
#include "common/ui/sheets/view/verdict_label.h"
#include "pier/ui/results/seat/view/seat_result_dlg.h"
#include "pier/ui/dialogs/seat/view/shoe_seat_sheet_port.h"
#include "pier/ui/forms/seat/seat_result_opener.h"
#include "common/ui/forms/view/dialog_opener.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/ui/sheets/seat/view/calc_seat_sheet.h"
#include "pier/ui/sheets/seat/view/calc_seat_sheet_port.h"
#include "pier/ui/sheets/seat/view/seat_info_sheet_views.h"
#include "platform/core/message_service.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/wx_text.h"

namespace formtest {
namespace seat_sheets_gui {

using Page = pier::CalcSeatPagePresenter;

// Base for the seat tests: a form window whose dialogs really open, the runner that drives them,
// and a helper to read controls by id. The derived fixture below adds a pier and three prepared
// seats.
class SeatSheetsGui : public FormWindow {
protected:
    // The base set-up runs first because it provides the frame used on the next line.
    void SetUp() override {
        FormWindow::SetUp();
        frame_->SetFormOpener(nullptr);  // the program's dialogs
        g_UnitSystem = 1;
    }
    // Text controls give their value, other controls their label. The id must belong to a control
    // inside the window, since the result of the lookup is used unchecked.
    std::string TextOf(wxWindow& window, int id) {
        wxWindow* control = window.FindWindow(id);
        if (auto* edit = dynamic_cast<wxTextCtrl*>(control)) return std::string(edit->GetValue().utf8_str());
        return std::string(control->GetLabel().utf8_str());
    }
    guitest::OpenerRun run;
};

// A window that embeds the check sheet as the seat check dialog does, over its placeholder.
class SeatHost : public wxDialog {
public:
    // Mode 1 lets the seats be edited, mode 0 only displays them. The pier and the seats must
    // outlive the host; the tests read changes made in the sheet straight from the seats object
    // passed in here.
    SeatHost(wxWindow* parent, int mode, const pier::CTarvoStructPier& pier, pier::CPierShoeSeatInfo& seats)
        : wxDialog(parent, wxID_ANY, U("橋座の照査"), wxDefaultPosition, wxSize(620, 420)) {
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        // The placeholder must exist before the sheet is placed, because the placing function
        // finds it by this id.
        sizer->Add(new wxStaticText(this, pier::CPSheetCalcShoeSeat::kPlaceholder, wxString(), wxDefaultPosition,
                                    wxSize(580, 360)),
                   1, wxEXPAND | wxALL, 6);
        SetSizer(sizer);
        // The host is the wx parent and destroys the sheet with itself, so the plain pointer kept
        // here owns nothing.
        sheet = new pier::CPSheetCalcShoeSeat(this);
        for (int line = 0; line < 2; ++line) {
            // Both bearing lines get a page, even when the seats use a single line; the second
            // page is then present with its add button disabled.
            sheet->SetUpPage(line, mode, pier, seats);
            sheets::SetPageCaption(*sheet, line, line == 0 ? "支承ﾗｲﾝ-1" : "支承ﾗｲﾝ-2");
        }
        // Attach first, then place: the sheet has to be a child of the host before it can be
        // positioned over one of the host's controls.
        sheets::AttachSheetAsChild(*this, *sheet);
        sheets::PlaceSheetOverControl(*this, *sheet, pier::CPSheetCalcShoeSeat::kPlaceholder);
        Layout();
    }
    pier::CPSheetCalcShoeSeat* sheet = nullptr;
};

// Fixture with three seats on the first line, one for each verdict: P1 passed, P2 failed, P3 not
// computed. In the grid they occupy rows 1 to 3, while their indexes in the model run from 0 to 2.
class CheckSheetInHost : public SeatSheetsGui {
protected:
    void SetUp() override {
        SeatSheetsGui::SetUp();
        seats.m_nPositionRule = 1;
        seats.m_nLineRule = 0;
        seats.m_nShoeType = 1;
        seats.m_dSigmaCk = 24.0;
        seats.m_dSigmaSy = 345.0;
        seats.m_strSteelGrade = "SD345";
        // The tuple is name, X, computed, pass. P3 has pass set but computed clear, so it proves
        // that the verdict column looks at the computed flag first and shows "未" rather than a
        // pass.
        for (const auto& [name, x, computed, pass] :
             {std::tuple{"P1", -1.0, 1, 1}, std::tuple{"P2", 1.0, 1, 0}, std::tuple{"P3", 2.0, 0, 1}}) {
            auto seat = std::make_unique<pier::CShoeSeatInfo>(seat_test::PointSeat(x, 0.0, 1));
            seat->m_strName = name;
            seat->m_bGeometry = 1;
            seat->m_bComputed = computed;
            seat->m_bPass = pass;
            seat->m_dPd = 700.0;
            // Together with the 700000 below this gives the share in the result dialog: 300000 /
            // 700000 = 0.4286, shown as 42 %. The fraction is cut off; rounding would give 43.
            seat->m_dPs = 300000.0;
            seat->m_dPc = 400000.0;
            seat->m_dPbsRaw = 700000.0;
            // The same quantity as the raw value above, divided by 1000.
            seat->m_dPbs = 700.0;
            // The first argument is the line index. The list takes ownership, so the seat is
            // filled in completely beforehand.
            seats.InsertSeat(0, std::move(seat));
        }
    }
    // A fixture member, and so still alive when a host declared inside a test body is destroyed.
    pier::CTarvoStructPier pier = seat_test::TaperedBeam();
    pier::CPierShoeSeatInfo seats;
};

// Goes through the three tabs of the initial-value sheet in one session, checks how the chosen
// type changes the later tabs, and then checks that OK carries the input into the model.
TEST_F(SeatSheetsGui, TheInitialValuesSheetTakesATypeFromItsPictureAndAGroupOfBars) {
    using T = pier::SeatTypePagePresenter;
    using S = pier::SeatSteelPagePresenter;
    // Set before the form is shown, so that the form and the sheet opened from it start from this
    // grade.
    Model().GetBeamInfo().m_member.m_material.m_strSteelGrade = "SD345";
    frame_->ShowForm(pier::ui::CFDataShoeSeatInfo::kFormId);
    guitest::PumpEvents();
    bool lengthsStarred = false, pdHidden = false, betaEnabled = false;
    std::string steelRow;
    ASSERT_TRUE(run.Run([&] { Click(pier::ui::CFDataShoeSeatInfo::kSettingsButton); }, [&](wxDialog& dialog) {
        auto& sheet = dynamic_cast<pier::CPSheetShoeSeatInfo&>(dialog);
        pier::CPPageShoeSeatStruct& type = sheet.TypePage();
        // The point (180, 50) lies on the picture of the second type. The radio button must follow
        // the click, and the model later holds 1 because it counts types from 0.
        guitest::ClickAt(*type.FindWindow(T::kTypesPicture), 180, 50);
        // Both conditions are required: the stars replace the length, and the box no longer takes
        // input.
        lengthsStarred = TextOf(type, T::kLh) == T::kLengthStars && !type.FindWindow(T::kLh)->IsEnabled();
        EXPECT_TRUE(static_cast<wxRadioButton*>(type.FindWindow(T::kType2))->GetValue());
        guitest::SaveShot(dialog, "seat_initial_type");
        // The parent of a page is the notebook itself, which gives access to the other tabs
        // without a separate accessor.
        auto& book = static_cast<wxNotebook&>(*type.GetParent());
        book.SetSelection(1);
        guitest::Settle();
        wxWindow& correct = *book.GetPage(1);
        pdHidden = !correct.FindWindow(pier::SeatCorrectPagePresenter::kPd)->IsShown();
        betaEnabled = correct.FindWindow(pier::SeatCorrectPagePresenter::kBeta)->IsEnabled();
        book.SetSelection(2);
        guitest::Settle();
        pier::CPPageShoeSeatSteel& steel = sheet.SteelPage();
        EXPECT_FALSE(steel.FindWindow(S::kMethodGroup)->IsShown());
        // Clicking the grid after typing takes the focus out of the count box, so the entry is
        // finished and row 1 exists before its cell is edited.
        guitest::TypeAndClick(steel, S::kCount, "1", steel.Grid());
        guitest::PumpEvents();
        ASSERT_TRUE(guitest::EditCell(steel.Grid(), 1, S::kColBars, "4"));
        // Return ends the cell edit; the grid text and the model are read only after that.
        guitest::PressKey(WXK_RETURN);
        guitest::PumpEvents();
        // Column 0 holds the group number, so "1 4" means group 1 with 4 bars.
        steelRow = steel.Grid().TextMatrix(1, 0) + " " + steel.Grid().TextMatrix(1, S::kColBars);
        guitest::SaveShot(dialog, "seat_initial_steel");
        guitest::Click(*dialog.FindWindow(wxID_OK));
    }));
    EXPECT_TRUE(lengthsStarred);
    EXPECT_TRUE(pdHidden);
    EXPECT_TRUE(betaEnabled);
    EXPECT_EQ(steelRow, "1 4");
    const pier::CPierShoeSeatInfo& s = Model().GetShoeSeatInfo();
    EXPECT_EQ(s.m_nShoeType, 1);
    EXPECT_EQ(s.m_nSteel, 1);
    // Grid row 1 is array element 0, as the header takes row 0.
    EXPECT_EQ(s.m_steel[0].m_nBars, 4);
    EXPECT_TRUE(Doc().IsModified());
}

// One editing session in mode 1: list, add, then a refused delete. The row numbers shift after the
// add, so the later steps depend on the earlier ones.
TEST_F(CheckSheetInHost, SeatsAreListedAddedThroughTheSeatSheetAndDeletedOnlyOnYes) {
    SeatHost host(frame_, 1, pier, seats);
    host.Show();
    guitest::PumpEvents();
    pier::CPPageCalcShoeSeat& page = host.sheet->Page(0);
    platform::FlexGrid& grid = page.Grid();
    // The three seats fill rows 1 to 3, yet the grid has 6 rows; the row count is not the seat
    // count plus a header.
    EXPECT_EQ(grid.Rows(), 6);
    EXPECT_EQ(grid.TextMatrix(2, Page::kColVerdict), "OUT");
    // The colour is in BGR order, with red in the lowest byte, so 0x0000FF is pure red.
    EXPECT_EQ(grid.CellBackColorBgr(2, Page::kColVerdict), 0x0000FFL);
    EXPECT_EQ(grid.TextMatrix(3, Page::kColVerdict), "未");
    EXPECT_EQ(grid.CellChecked(1, Page::kColCalc), platform::FlexGrid::kFlexChecked);
    EXPECT_FALSE(host.sheet->Page(1).FindWindow(Page::kAdd)->IsEnabled());  // line 2 of a single line
    guitest::SaveShot(host, "seat_check_sheet");

    // 追加: the seat sheet comes up; the user types X and Y and presses OK.
    ASSERT_TRUE(run.Run([&] { guitest::Click(*page.FindWindow(Page::kAdd)); }, [&](wxDialog& dialog) {
        auto& sheet = dynamic_cast<pier::CPSheetSetShoeSeatInfo&>(dialog);
        // The coordinates are on page 0 of the same notebook as the type page, so they are reached
        // through that page's parent.
        wxWindow& coordinates = *static_cast<wxNotebook&>(*sheet.TypePage().GetParent()).GetPage(0);
        auto& name = *static_cast<wxTextCtrl*>(coordinates.FindWindow(pier::SeatCoordinatePagePresenter::kName));
        ASSERT_TRUE(guitest::FocusOn(name));
        guitest::TypeInto(name, "N1");
        // Clicking the Y box finishes the X entry and moves the focus to where the next text goes.
        guitest::TypeAndClick(coordinates, pier::SeatCoordinatePagePresenter::kX, "0.5",
                              *coordinates.FindWindow(pier::SeatCoordinatePagePresenter::kY));
        guitest::TypeInto(*coordinates.FindWindow(pier::SeatCoordinatePagePresenter::kY), "0.25");
        guitest::SaveShot(dialog, "seat_data_sheet");
        guitest::Click(*dialog.FindWindow(wxID_OK));
    }));
    guitest::PumpEvents();
    // An ASSERT, because the lines below read the seat at index 1.
    ASSERT_EQ(seats.GetSeatCount(0), 4u);
    EXPECT_EQ(seats.GetShoeSeat(0, 1)->m_strName, "N1");  // between −1 and 1
    EXPECT_EQ(seats.GetShoeSeat(0, 1)->m_dY, 0.25);
    // The list is kept in order of X: -1, 0.5, 1, 2. The new seat has index 1 and therefore grid
    // row 2, which P2 held before.
    EXPECT_EQ(grid.TextMatrix(2, Page::kColName), "N1");
    EXPECT_TRUE(host.sheet->AnyChanged());

    // 削除 answered No leaves the seats.
    host.sheet->Presenter(0).SetChanged(false);
    // Selects the row the delete applies to: P3, moved from row 3 to row 4 by the added seat.
    guitest::ClickCell(grid, 4, Page::kColName);
    platform::RecordingMessageService boxes;
    // The answer is queued before the click, since the delete handler asks its question while the
    // click is being processed.
    boxes.Script(platform::MessageAnswer::No);
    {
        // The scope ends right after the click, so the scripted answers replace the normal message
        // boxes for this question alone.
        platform::ScopedMessageService answering(boxes);
        guitest::Click(*page.FindWindow(Page::kDelete));
        guitest::PumpEvents();
    }
    EXPECT_EQ(seats.GetSeatCount(0), 4u);
    EXPECT_FALSE(host.sheet->AnyChanged());
    // Exactly one question was asked, which also makes the index 0 below valid.
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, "削除してもよろしいですか");
    EXPECT_EQ(boxes.Shown()[0].caption, "橋座の照査");
}

// The same sheet in mode 0: seats can be looked at and their print switch changed, but nothing
// that affects the calculation.
TEST_F(CheckSheetInHost, DisplayModeGreysTheCalculationAndShowsACheckedSeatsResult) {
    SeatHost host(frame_, 0, pier, seats);
    host.Show();
    guitest::PumpEvents();
    pier::CPPageCalcShoeSeat& page = host.sheet->Page(0);
    platform::FlexGrid& grid = page.Grid();
    EXPECT_EQ(page.FindWindow(Page::kEdit)->GetLabel(), U("表示(&D)..."));
    EXPECT_FALSE(page.FindWindow(Page::kAdd)->IsShown());
    EXPECT_EQ(grid.CellChecked(1, Page::kColCalc), platform::FlexGrid::kFlexGreyed);
    guitest::ClickCell(grid, 1, Page::kColCalc);
    // The click on the greyed box must leave the flag at 1.
    EXPECT_EQ(seats.GetShoeSeat(0, 0)->m_bCalc, 1);
    guitest::ClickCell(grid, 1, Page::kColPrint);
    guitest::PumpEvents();
    // The print switch goes from 1 to 0 and counts as a change, even in display mode.
    EXPECT_EQ(seats.GetShoeSeat(0, 0)->m_bPrint, 0);
    EXPECT_TRUE(host.sheet->AnyChanged());
    guitest::SaveShot(host, "seat_check_display");

    std::string verdict, share;
    bool red = false;
    // Picks P2, which is computed and failed. In this mode the edit button opens the result dialog
    // of the selected seat instead of its data sheet.
    guitest::ClickCell(grid, 2, Page::kColName);
    ASSERT_TRUE(run.Run([&] { guitest::Click(*page.FindWindow(Page::kEdit)); }, [&](wxDialog& dialog) {
        auto& result = dynamic_cast<pier::CShoeSeatResultDlg&>(dialog);
        verdict = std::string(result.FindWindow(pier::SeatResultPresenter::kVerdict)->GetLabel().utf8_str());
        share = std::string(result.FindWindow(pier::SeatResultPresenter::kShare)->GetLabel().utf8_str());
        red = result.Presenter().Failed();
        guitest::SaveShot(dialog, "seat_result");
        guitest::Click(*dialog.FindWindow(wxID_OK));
    }));
    EXPECT_EQ(verdict, "OUT");
    EXPECT_TRUE(red);
    EXPECT_EQ(share, "※Ｐsの負担率 42 %");  // 300000 / 700000
}

}  // namespace seat_sheets_gui
}  // namespace formtest

namespace formtest {
namespace seat_sheets_gui {

// The result of one seat on its own: α entered by the user (Rd greyed and empty), a failed verdict
// on red, the share of the bars (300000 / 700000 → 42 %).
TEST_F(CheckSheetInHost, TheSeatResultDialogGreysRdWhenAlphaIsEntered) {
    // With this rule α is the user's input, so Rd plays no part and its box must be disabled and
    // empty.
    seats.m_nAlphaRule = 1;
    // Index 1 is P2, the failed seat. The reference stays valid because no seat is added or
    // removed while the dialog is open.
    const pier::CShoeSeatInfo& seat = *seats.GetShoeSeat(0, 1);
    guitest::OpenerRun dialogs;
    bool rdEnabled = true, onRed = false;
    std::string rd, relation;
    ASSERT_TRUE(dialogs.Run(
        [&] {
            pier::CShoeSeatResultDlg dialog(frame_);
            // The values are copied in before ShowModal, which does not return until the callback
            // has pressed OK.
            dialog.Presenter().CopyIn(seats, seat, 1);
            dialog.ShowModal();
        },
        [&](wxDialog& dialog) {
            rdEnabled = dialog.FindWindow(pier::SeatResultPresenter::kRd)->IsEnabled();
            rd = TextOf(dialog, pier::SeatResultPresenter::kRd);
            relation = TextOf(dialog, pier::SeatResultPresenter::kRelation);
            // Asks the label for its state instead of comparing text, because the red ground is
            // not part of the caption.
            onRed = static_cast<VerdictLabel*>(dialog.FindWindow(pier::SeatResultPresenter::kVerdict))->IsOnRed();
            guitest::SaveShot(dialog, "seat_result_584");
            guitest::Click(*dialog.FindWindow(wxID_OK));
        }));
    EXPECT_FALSE(rdEnabled);
    EXPECT_EQ(rd, "");
    EXPECT_EQ(relation, "＜");
    EXPECT_TRUE(onRed);
}

}  // namespace seat_sheets_gui
}  // namespace formtest

namespace formtest {
namespace seat_sheets_gui {

// The main window's seat results: the seat check dialog (593) in display mode with the check sheet
// installed as the program installs it; the print switch changed there reaches the document on OK.
TEST_F(CheckSheetInHost, TheSeatResultsOpenTheCheckDialogWithTheSheetInDisplayMode) {
    // The check dialog gets its sheet from an installed factory, so this must come before the
    // results are opened.
    pier::InstallShoeSeatSheet();
    Model().GetStructPierRecord() = pier;
    Model().GetShoeSeatInfo() = seats;
    // Set after the assignment above, which would overwrite it. The results are offered only for a
    // finished check, as the next assertion requires.
    Model().GetShoeSeatInfo().m_bDone = 1;
    ASSERT_TRUE(pier::ui::CanShowShoeSeatResults(Model()));
    forms::WxFormOpener opener(frame_);
    std::string editCaption, verdict;
    bool addShown = true;
    bool shown = false;
    ASSERT_TRUE(run.Run([&] { shown = pier::ui::ShowShoeSeatResults(opener, Doc()); }, [&](wxDialog& dialog) {
        guitest::Settle();
        // The sheet is not directly reachable from the dialog. The grid is found by id and the
        // chain climbed from there: grid, page, notebook, sheet.
        auto* sheet = dynamic_cast<pier::CPSheetCalcShoeSeat*>(dialog.FindWindow(pier::CalcSeatPagePresenter::kGrid)
                                                                   ->GetParent()->GetParent()->GetParent());
        ASSERT_NE(sheet, nullptr);
        pier::CPPageCalcShoeSeat& page = sheet->Page(0);
        editCaption = std::string(page.FindWindow(Page::kEdit)->GetLabel().utf8_str());
        addShown = page.FindWindow(Page::kAdd)->IsShown();
        verdict = page.Grid().TextMatrix(2, Page::kColVerdict);
        // Toggles the print switch of P1 in the sheet; the OK below has to bring it to the
        // document.
        guitest::ClickCell(page.Grid(), 1, Page::kColPrint);
        guitest::SaveShot(dialog, "seat_check_593_display");
        guitest::Click(*dialog.FindWindow(wxID_OK));
    }));
    EXPECT_TRUE(shown);
    EXPECT_EQ(editCaption, "表示(&D)...");
    EXPECT_FALSE(addShown);
    EXPECT_EQ(verdict, "OUT");
    // Read from the document's model, not from the fixture's own seats, which were only the source
    // of the assignment.
    EXPECT_EQ(Model().GetShoeSeatInfo().GetShoeSeat(0, 0)->m_bPrint, 0);
    EXPECT_TRUE(Doc().IsModified());
    // The factory is program-wide state, so it is taken out again to keep later tests independent
    // of this one.
    pier::ui::SetShoeSeatSheetFactory(nullptr);
}

}  // namespace seat_sheets_gui
}  // namespace formtest
