// The cap beam's sheets opened from their forms in the main window, the program's own windows: the
// options, the bearing positions and reactions, the level-2 data and the load cases, each driven as
// a user drives it and checked in the model after OK or Cancel.

#include "../forms/form_window.h"
#include "beam_sheet_fixture.h"

#include <wx/checkbox.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/uiaction.h>

#include "common/model/globals.h"
#include "gui/common/grid_actions.h"
#include "gui/common/leave_field_ways.h"
#include "gui/common/opener_run.h"
#include "gui/common/user_actions.h"
#include "pier/model/calc_status_bits.h"
#include "pier/ui/forms/beam/f_data_beam_option.h"
#include "gui/common/grid_actions.h"
#include "support/globals_scope.h"
#include "pier/model/loads/beam_calc_case_info.h"
#include "pier/model/loads/shoe_load_info.h"
#include "pier/ui/forms/beam/beam_pages.h"
#include "pier/ui/forms/beam/f_data_beam_loads.h"
#include "pier/ui/forms/beam/view/beam_views.h"
#include "common/ui/dialogs/loads/calc_case_item_presenter.h"
#include "common/ui/dialogs/loads/case_list_logic.h"
#include "pier/ui/dialogs/beam/view/beam_calc_case_dlg.h"
#include "pier/ui/sheets/beam/view/beam_case_sheets.h"
#include "pier/ui/sheets/beam/view/beam_option_sheet_view.h"
#include "pier/ui/sheets/beam/view/beam_yield_sheet.h"
#include "pier/ui/forms/beam/f_data_beam_yield_data.h"
#include "pier/ui/sheets/beam/view/shoe_sheets.h"
#include "platform/ui/flex_grid.h"

#include <wx/textctrl.h>
#include <wx/treectrl.h>
#include "pier/ui/frame/view/tab_frame_view.h"
#include "platform/ui/dialog_keys.h"

namespace formtest {
namespace {

using namespace pier::ui;

// Level 2 is switched on in page 3 of the sheet, type II is chosen for its range, and OK must
// store both. SetUp marked the beam as calculated and the document as unmodified, so the last two
// checks prove that OK cleared the one and set the other.
TEST_F(BeamSheetsFromForms, TheOptionsLevel2RangeFollowsItsCheckAndOkClearsTheCapBeamResults) {
    g_CodeEdition = 4;
    Show(CFDataBeamOption::kFormId);
    // Both start as the opposite of what is expected, so a script that stops early cannot pass by
    // accident.
    bool rangeBefore = true, rangeAfter = false;
    // The first function clicks the button that opens the modal sheet, the second works in the
    // sheet while it is open. What must be compared later is kept in locals, because the sheet is
    // only at hand inside the second function.
    ASSERT_TRUE(run.Run([&] { Click(CFDataBeamOption::kSettingsButton); }, [&](wxDialog& dialog) {
        auto& sheet = dynamic_cast<pier::CPSheetBeamOption&>(dialog);
        sheet.ActivatePage(3);
        guitest::Settle();
        wxWindow& page = sheet.Page(3);
        rangeBefore = page.FindWindow(pier::BeamOptionSheetPresenter::kTypeTwo)->IsEnabled();
        guitest::Click(*page.FindWindow(pier::BeamOptionSheetPresenter::kLevel2));
        rangeAfter = page.FindWindow(pier::BeamOptionSheetPresenter::kTypeTwo)->IsEnabled();
        guitest::Click(*page.FindWindow(pier::BeamOptionSheetPresenter::kTypeTwo));
        sheet.ActivatePage(2);
        guitest::Settle();
        // Read after level 2 was switched on in page 3, so this is the state of page 2 with that
        // choice already made but not yet confirmed.
        EXPECT_FALSE(sheet.Page(2).FindWindow(pier::BeamOptionSheetPresenter::kDeepBeam)->IsEnabled());
        guitest::SaveShot(dialog, "114_beam_options");
        guitest::Click(*dialog.FindWindow(wxID_OK));
    }));
    EXPECT_FALSE(rangeBefore);
    EXPECT_TRUE(rangeAfter);
    const pier::CPierBeamInfo& beam = Model().GetBeamInfo();
    EXPECT_EQ(beam.m_bLevel2, 1);
    // 2 is the range of the type II button; a range of 1 is type I, as the level-2 data tests
    // below set it.
    EXPECT_EQ(beam.m_nLevel2Scope, 2);
    EXPECT_EQ(Model().IsCalcDone(pier::CalcBit::Beam, 0), 0);
    EXPECT_TRUE(Doc().IsModified());
}

// A choice made in the sheet has to stay in the sheet until OK. The double-rebar button is
// clicked, yet after Cancel the model field is still 0 and the modified flag is still the cleared
// one from SetUp.
TEST_F(BeamSheetsFromForms, CancellingTheOptionsLeavesTheBeamAsItWas) {
    g_CodeEdition = 4;
    Show(CFDataBeamOption::kFormId);
    ASSERT_TRUE(run.Run([&] { Click(CFDataBeamOption::kSettingsButton); }, [&](wxDialog& dialog) {
        auto& sheet = dynamic_cast<pier::CPSheetBeamOption&>(dialog);
        guitest::Click(*sheet.Page(0).FindWindow(pier::BeamOptionSheetPresenter::kDoubleRebar));
        guitest::Click(*dialog.FindWindow(wxID_CANCEL));
    }));
    EXPECT_EQ(Model().GetBeamInfo().m_nVerticalRebar, 0);
    EXPECT_FALSE(Doc().IsModified());
}

// The change button takes the count typed and gives the grid its third bearing row; the distance
// typed there moves the new bearing, and OK carries the line to the model and its new count to the
// load cases.
TEST_F(BeamSheetsFromForms, TheBearingCountAndADistanceTypedReachTheModelAndTheCasesFollow) {
    using P = pier::ShoePositionPagePresenter;
    Show(CFDataBeamMakeShoePosition::kFormId);
    bool secondDisabled = false;
    std::string thirdRow;
    ASSERT_TRUE(run.Run([&] { Click(CFDataBeamMakeShoePosition::kSettingsButton); }, [&](wxDialog& dialog) {
        auto& sheet = dynamic_cast<pier::CPSheetSetShoePosition&>(dialog);
        // Page 1 is the other direction. Its count field is looked up through the page itself, so
        // the page need not be in front.
        secondDisabled = !sheet.PositionPage(1).FindWindow(P::kCount)->IsEnabled();
        pier::CPPageSetShoePosition& page = sheet.PositionPage(0);
        auto& count = *static_cast<wxTextCtrl*>(page.FindWindow(P::kCount));
        ASSERT_TRUE(guitest::FocusOn(count));
        guitest::TypeInto(count, "3");
        guitest::Click(*page.FindWindow(P::kChange));
        guitest::PumpEvents();
        // Row 0 is the heading, so row 3 is bearing 3. Column 1 holds X and column 2 the distance
        // from the bearing before; the new bearing starts at X 0.000.
        thirdRow = page.Grid().TextMatrix(3, 1);
        ASSERT_TRUE(guitest::EditCell(page.Grid(), 3, 2, "4.5"));  // bearing 3: 4.5 beyond bearing 2
        // Return ends the cell edit, so the distance has been taken before OK is clicked. The next
        // test leaves this key out on purpose.
        guitest::PressKey(WXK_RETURN);
        guitest::PumpEvents();
        guitest::SaveShot(dialog, "121_bearing_positions");
        guitest::Click(*dialog.FindWindow(wxID_OK));
    }));
    EXPECT_TRUE(secondDisabled);
    EXPECT_EQ(thirdRow, "0.000");
    const pier::CPierShoeLoadPositionArr& line = Model().GetShoeLoadPositions(0);
    // Fatal, because index 2 is read just below. The model counts bearings from 0, so grid row 3
    // is index 2 here.
    ASSERT_EQ(line.GetCount(), 3u);
    pier::CShoeLoadPosition third;
    line.GetPosition(2, third);
    EXPECT_DOUBLE_EQ(third.m_dX, 7.0);  // 2.5 + 4.5
    EXPECT_DOUBLE_EQ(third.m_dSpacing, 4.5);
    const auto* c = dynamic_cast<const pier::CBeamCalcCaseInfo*>(Model().GetBeamInfo().GetCalcCase(0, 0));
    ASSERT_NE(c, nullptr);
    // SetUp synchronised the case to two bearings; three here shows that OK brings the cases into
    // line as well as the positions.
    EXPECT_EQ(c->GetShoeLoadCount(0), 3u);
    EXPECT_EQ(Model().IsCalcDone(pier::CalcBit::Beam, 0), 0);
}

// A bearing distance typed into the grid and left for the other direction's page (its tab clicked),
// then OK: the page put away is no Cancel; the distance is checked and reaches the model.
TEST_F(BeamSheetsFromForms, ADistanceLeftForTheOtherDirectionsPageReachesTheModel) {
    using P = pier::ShoePositionPagePresenter;
    Show(CFDataBeamMakeShoePosition::kFormId);
    bool otherInFront = false;
    ASSERT_TRUE(run.Run([&] { Click(CFDataBeamMakeShoePosition::kSettingsButton); }, [&](wxDialog& dialog) {
        auto& sheet = dynamic_cast<pier::CPSheetSetShoePosition&>(dialog);
        pier::CPPageSetShoePosition& page = sheet.PositionPage(0);
        auto& count = *static_cast<wxTextCtrl*>(page.FindWindow(P::kCount));
        ASSERT_TRUE(guitest::FocusOn(count));
        guitest::TypeInto(count, "3");
        guitest::Click(*page.FindWindow(P::kChange));
        guitest::PumpEvents();
        // The cell is clicked and typed into without Return, so the value is still in the cell's
        // editor when the other tab is clicked. Using EditCell and Return here would no longer
        // test the loss of an unfinished edit.
        guitest::ClickCell(page.Grid(), 3, 2);
        guitest::TypeKeys("4.5");  // bearing 3: 4.5 beyond bearing 2
        otherInFront = guitest::ClickTab(*sheet.GetBookCtrl(), 1);
        guitest::Click(*dialog.FindWindow(wxID_OK));
    }));
    EXPECT_TRUE(otherInFront) << "the other direction's tab was not clicked";
    // The front() in the text is reached only when the check fails, that is when there is a
    // message: gtest evaluates the streamed part on failure alone.
    EXPECT_TRUE(run.Messages().empty()) << "OK refused the bearings (the distance typed was lost?): "
                                         << run.Messages().front();
    const pier::CPierShoeLoadPositionArr& line = Model().GetShoeLoadPositions(0);
    ASSERT_EQ(line.GetCount(), 3u) << "the sheet's OK never reached the model";
    pier::CShoeLoadPosition third;
    line.GetPosition(2, third);
    EXPECT_DOUBLE_EQ(third.m_dSpacing, 4.5) << "the distance typed before the other page was shown was lost";
    EXPECT_DOUBLE_EQ(third.m_dX, 7.0);  // 2.5 + 4.5
}

// From the tree, the form's "設定(&S)" opens "支承位置の設定": the count typed is taken by Alt+C
// ("変更(&C)") even with the pointer resting over that button, Enter confirms, and the keyboard is
// back in the tree, whose Down key goes on to the next item (it took no key until clicked).
TEST_F(BeamSheetsFromForms, TheBearingSheetIsWorkedByKeyboardAndLeavesTheKeyboardInTheTree) {
    using P = pier::ShoePositionPagePresenter;
    Show(CFDataBeamMakeShoePosition::kFormId);
    wxTreeCtrl& tree = *frame_->TabFrame()->InputTree();
    // The tree must own the keyboard before the sheet opens, otherwise the later check that the
    // focus comes back to it would mean nothing.
    ASSERT_TRUE(guitest::FocusOn(tree));
    // Kept before the sheet opens, so that the item expected after the Down key is worked out from
    // the starting point and not from wherever the selection went.
    const wxTreeItemId item = tree.GetSelection();
    std::string thirdRow;
    int result = 0;
    ASSERT_TRUE(run.Run([&] { Click(CFDataBeamMakeShoePosition::kSettingsButton); }, [&](wxDialog& dialog) {
        auto& sheet = dynamic_cast<pier::CPSheetSetShoePosition&>(dialog);
        pier::CPPageSetShoePosition& page = sheet.PositionPage(0);
        auto& count = *static_cast<wxTextCtrl*>(page.FindWindow(P::kCount));
        ASSERT_TRUE(guitest::FocusOn(count));
        guitest::TypeInto(count, "3");
        // The pointer left over the button is no click: the letter still takes the keyboard first.
        const wxRect change = page.FindWindow(P::kChange)->GetScreenRect();
        // The middle of the button in screen coordinates: with left 100 and width 80 the pointer
        // goes to x = 140.
        wxUIActionSimulator().MouseMove(change.GetLeft() + change.GetWidth() / 2, change.GetTop() + change.GetHeight() / 2);
        guitest::Settle();
        guitest::PressKeyWith('c', wxMOD_ALT);
        // The toolkit shows the button pressed for a moment before it acts.
        guitest::PumpUntil([&] { return page.Grid().Rows() > 3; }, std::chrono::milliseconds(4000));
        // If the wait ran out there is no row 3 to read. The empty text then fails the "0.000"
        // check below, which names Alt+C as the cause.
        thirdRow = page.Grid().Rows() > 3 ? page.Grid().TextMatrix(3, 1) : std::string();
        ASSERT_TRUE(guitest::EditCell(page.Grid(), 3, 2, "4.5"));  // bearing 3: 4.5 beyond bearing 2
        guitest::PressKey(WXK_RETURN);
        guitest::PumpEvents();
        // The Return before this one only ended the cell edit. The keyboard goes back to the text
        // field so that the next Return confirms the sheet instead of acting on the grid.
        ASSERT_TRUE(guitest::FocusOn(count));
        guitest::PressKey(WXK_RETURN);
        // The return code is read only once the modal loop has been left, since closing may follow
        // the key with a delay.
        guitest::PumpUntil([&] { return !dialog.IsModal(); });
        result = dialog.GetReturnCode();
    }));
    EXPECT_EQ(result, wxID_OK) << "Enter did not confirm the sheet: " << ::testing::PrintToString(run.Messages());
    EXPECT_EQ(thirdRow, "0.000") << "Alt+C did not take the count of three bearings";
    EXPECT_EQ(Model().GetShoeLoadPositions(0).GetCount(), 3u);
    guitest::PumpEvents();
    EXPECT_EQ(wxWindow::FindFocus(), &tree) << "the keyboard did not come back to the tree";
    const wxTreeItemId next = tree.GetNextVisible(item);
    guitest::PressKey(WXK_DOWN);
    guitest::PumpEvents();
    EXPECT_EQ(tree.GetSelection(), next) << "the Down key went nowhere after OK";
}

// Two different checks are met here. 2000000 lies outside the field's range and is refused in the
// cell; -3 is within that range but below bearing 1 at -2.5, so it is refused only when OK
// compares the bearings with each other.
TEST_F(BeamSheetsFromForms, ADecreasingXKeepsTheBearingSheetOpenAndARefusedValueNeverArrives) {
    using P = pier::ShoePositionPagePresenter;
    Show(CFDataBeamMakeShoePosition::kFormId);
    // One answer per box, in the order the boxes come: the range message, the message about the
    // order of X, and the question Cancel asks about the lost change.
    run.AnswerBoxes({wxID_OK, wxID_OK, wxID_YES});
    bool openAfterOk = false;
    ASSERT_TRUE(run.Run([&] { Click(CFDataBeamMakeShoePosition::kSettingsButton); }, [&](wxDialog& dialog) {
        auto& sheet = dynamic_cast<pier::CPSheetSetShoePosition&>(dialog);
        pier::CPPageSetShoePosition& page = sheet.PositionPage(0);
        ASSERT_TRUE(guitest::EditCell(page.Grid(), 2, 1, "2000000"));  // refused
        guitest::PressKey(WXK_RETURN);
        guitest::PumpEvents();
        ASSERT_TRUE(guitest::EditCell(page.Grid(), 2, 1, "-3"));  // below bearing 1 at -2.5
        guitest::PressKey(WXK_RETURN);
        guitest::PumpEvents();
        guitest::Click(*dialog.FindWindow(wxID_OK));
        guitest::PumpEvents();
        // Taken between OK and Cancel: this is the only moment that tells a refused OK from an
        // accepted one.
        openAfterOk = dialog.IsShown();
        guitest::Click(*dialog.FindWindow(wxID_CANCEL));
    }));
    EXPECT_TRUE(openAfterOk);
    // Fatal, because the first three messages are read by index below.
    ASSERT_GE(run.Messages().size(), 3u);
    EXPECT_EQ(run.Messages()[0], "-1000000.000 から 1000000.000 の範囲で入力してください");
    EXPECT_EQ(run.Messages()[1], P::kNotAscending);
    EXPECT_EQ(run.Messages()[2], "変更を無効にしてよろしいですか");
    pier::CShoeLoadPosition second;
    Model().GetShoeLoadPositions(0).GetPosition(1, second);
    // Still the X from SetUp: neither the refused 2000000 nor the -3 that OK turned down was
    // written to the model.
    EXPECT_DOUBLE_EQ(second.m_dX, 2.5);
    EXPECT_FALSE(Doc().IsModified());
}

// Two dead-load reactions are put straight into the vertical case, 1500.0 and 1250.0, and the
// sheet must show the second one in its row and their sum, 2750.0, as the total, without letting
// the grid be edited.
TEST_F(BeamSheetsFromForms, TheReactionFormShowsACasesReactionsReadOnly) {
    using P = pier::ShoeSuperloadPagePresenter;
    auto* c = dynamic_cast<pier::CBeamCalcCaseInfo*>(Model().GetBeamInfo().GetCalcCase(0, 0));
    ASSERT_NE(c, nullptr);
    c->SetShoeLoadValue(0, 0, pier::CShoeLoadInfo::kDeadLoad, 1500.0);
    c->SetShoeLoadValue(0, 1, pier::CShoeLoadInfo::kDeadLoad, 1250.0);
    auto& view = ShowAs<CFDataBeamMakeSuperloadView>(CFDataBeamMakeSuperload::kFormId);
    // The button shows the case the grid cursor stands on, so the cursor is set to the first case
    // before the click.
    view.Pages().grids[0]->SetGridCursor(1, 1);
    std::string total, cell;
    bool editable = true;
    ASSERT_TRUE(run.Run([&] { Click(kShowCaseButton); }, [&](wxDialog& dialog) {
        auto& sheet = dynamic_cast<pier::CPSheetSetShoeSuperload&>(dialog);
        guitest::PumpEvents();
        total = sheet.ReactionPage(0).FindWindow(P::kTotal1)->GetLabel().utf8_string();
        // This grid has two heading rows, so bearing 2 is in row 3, one lower than in the position
        // grid. Column 1 is the dead load.
        cell = sheet.ReactionPage(0).Grid().TextMatrix(3, 1);
        editable = sheet.ReactionPage(0).Grid().IsEditable();
        guitest::SaveShot(dialog, "129_bearing_reactions");
        guitest::Click(*dialog.FindWindow(wxID_OK));
    }));
    EXPECT_EQ(total, "2750.0");
    EXPECT_EQ(cell, "1250.0");
    EXPECT_FALSE(editable);
}

// The case is deleted in the sheet first and in the model only with OK. The count label is
// therefore read twice inside the dialog, "1" and then "0", and the model's own counts are read
// after the dialog has closed.
TEST_F(BeamSheetsFromForms, TheLoadCaseDialogEmbedsTheCaseSheetAndACaseDeletedThereIsGoneAfterOk) {
    Show(CFDataBeamCalcCase::kFormId);
    // Yes to the one question that deleting a case asks.
    run.AnswerBoxes({wxID_YES});
    std::string count, sigmaSa, emptyRow, countAfter;
    ASSERT_TRUE(run.Run([&] { Click(CFDataBeamCalcCase::kSettingsButton); }, [&](wxDialog& dialog) {
        auto& cases = dynamic_cast<pier::CBeamCalcCaseDlg&>(dialog);
        // The pointer form of the cast yields null for another sheet type, which the assertion
        // below reports; the reference form used for the dialog would throw.
        auto* sheet = dynamic_cast<pier::CPSheetBeamCalcCase*>(&cases.SheetPort().Sheet());
        ASSERT_NE(sheet, nullptr);
        sheet->ActivatePage(1);
        guitest::PumpEvents();
        // Page 1 is the horizontal list, where SetUp put "地震時" as its only case.
        pier::CPPageBeamCalcCase& horizontal = sheet->CasePage(1);
        count = horizontal.FindWindow(pier::BeamCaseListPage::kCount)->GetLabel().utf8_string();
        sigmaSa = horizontal.Grid().TextMatrix(2, 4);
        // With two heading rows the single case is in row 2, so row 3 is the first one without a
        // case and must read as empty.
        emptyRow = horizontal.Grid().TextMatrix(3, 1);
        guitest::SaveShot(dialog, "620_beam_case_sheet");
        // Delete works on the current case, so the case's row is clicked before the button.
        guitest::ClickCell(horizontal.Grid(), 2, 1);
        guitest::Click(*dialog.FindWindow(load_dialogs::CaseListLogic::kIdDelete));
        guitest::PumpEvents();
        countAfter = horizontal.FindWindow(pier::BeamCaseListPage::kCount)->GetLabel().utf8_string();
        guitest::Click(*dialog.FindWindow(wxID_OK));
    }));
    EXPECT_EQ(count, "1");
    EXPECT_EQ(sigmaSa, "-");
    EXPECT_EQ(emptyRow, "");
    EXPECT_EQ(countAfter, "0");
    ASSERT_EQ(run.Messages().size(), 1u);
    EXPECT_EQ(run.Messages()[0], "削除してもよろしいですか");
    EXPECT_EQ(Model().GetBeamInfo().GetCalcCaseCount(1), 0u);
    // The vertical list keeps its case: deleting on one page must not touch the other kind.
    EXPECT_EQ(Model().GetBeamInfo().GetCalcCaseCount(0), 1u);
    EXPECT_TRUE(Doc().IsModified());
}

TEST_F(BeamSheetsFromForms, TheReactionCaseSheetListsTheCasesOfBothKinds) {
    Show(CFDataBeamMakeSuperload::kFormId);
    bool buttonEnabled = false;
    std::string caption, name, tab;
    ASSERT_TRUE(run.Run([&] { Click(CFDataBeamMakeSuperload::kSettingsButton); }, [&](wxDialog& dialog) {
        auto& sheet = dynamic_cast<pier::CPSheetBeamSuperloadCase&>(dialog);
        pier::CPPageBeamSuperloadCase& page = sheet.CasePage(1);
        caption = page.FindWindow(pier::BeamSuperloadCasePagePresenter::kShowButton)->GetLabel().utf8_string();
        buttonEnabled = page.FindWindow(pier::BeamSuperloadCasePagePresenter::kShowButton)->IsEnabled();
        // One heading row here, so row 1 is the first case of the horizontal page.
        name = page.Grid().TextMatrix(1, 1);
        tab = sheet.GetBookCtrl()->GetPageText(1).utf8_string();
        guitest::SaveShot(dialog, "129_beam_superload_cases");
        guitest::Click(*dialog.FindWindow(wxID_OK));
    }));
    EXPECT_EQ(caption, "設定(&S)");
    EXPECT_TRUE(buttonEnabled);
    EXPECT_EQ(name, "地震時");
    EXPECT_EQ(tab, "水平方向");
    // Nothing was edited in this sheet, yet confirming it is enough to clear the beam's done mark
    // that SetUp set.
    EXPECT_EQ(Model().IsCalcDone(pier::CalcBit::Beam, 0), 0);
}

TEST_F(BeamSheetsFromForms, TheLevel2DataTakeAKhWithinItsRangeAndLockTheTypeTheRangeExcludes) {
    // A reference into the model and not a copy, so the checks after OK read what the sheet wrote.
    pier::CPierBeamInfo& beam = Model().GetBeamInfo();
    beam.m_bLevel2 = 1;
    beam.m_nLevel2Scope = 1;  // type I only
    beam.m_yieldInfo.m_dKh = {0.55, 1.1};
    Show(CFDataBeamYieldData::kFormId);
    std::string typeTwo, typeTwoReaction;
    bool typeTwoLocked = false;
    ASSERT_TRUE(run.Run([&] { Click(CFDataBeamYieldData::kSettingsButton); }, [&](wxDialog& dialog) {
        auto& sheet = dynamic_cast<pier::CPSheetBeamYieldData&>(dialog);
        guitest::PumpEvents();
        typeTwo = sheet.Grid(0).TextMatrix(2, 2);
        // The colour is in blue-green-red order: 0xFFFF00 is full blue and green without red, the
        // cyan of a locked cell.
        typeTwoLocked = sheet.Grid(0).CellBackColorBgr(2, 2) == 0xFFFF00;
        ASSERT_TRUE(guitest::EditCell(sheet.Grid(0), 2, 1, "10.01"));  // refused
        guitest::PressKey(WXK_RETURN);
        guitest::PumpEvents();
        ASSERT_TRUE(guitest::EditCell(sheet.Grid(0), 2, 1, "0.8"));
        guitest::PressKey(WXK_RETURN);
        guitest::PumpEvents();
        guitest::SaveShot(dialog, "119_beam_level2_data");
        // The second page has a grid of its own, in which the type II value of row 2 is in column
        // 3.
        sheet.ActivatePage(1);
        guitest::PumpEvents();
        typeTwoReaction = sheet.Grid(1).TextMatrix(2, 3);
        guitest::Click(*dialog.FindWindow(wxID_OK));
    }));
    EXPECT_EQ(typeTwo, "-");
    EXPECT_TRUE(typeTwoLocked);
    EXPECT_EQ(typeTwoReaction, "-");
    ASSERT_GE(run.Messages().size(), 1u);
    EXPECT_EQ(run.Messages()[0], "0.0 から 10.0 の範囲で入力してください");
    EXPECT_DOUBLE_EQ(beam.m_yieldInfo.m_dKh[0], 0.8);
    // The locked cell showed "-", but the value behind it must come through OK unchanged and not
    // be overwritten with zero.
    EXPECT_DOUBLE_EQ(beam.m_yieldInfo.m_dKh[1], 1.1);
    EXPECT_TRUE(Doc().IsModified());
}

// A slow click on the sheet's Cancel while a cell is being edited with a refused kh (10.01): pressed,
// held while the toolkit moves the focus off the cell, then released. No range message; the sheet is
// cancelled and the model keeps its kh.
TEST_F(BeamSheetsFromForms, ASlowClickOnTheLevel2SheetsCancelChecksNoCell) {
    pier::CPierBeamInfo& beam = Model().GetBeamInfo();
    beam.m_bLevel2 = 1;
    beam.m_nLevel2Scope = 1;
    beam.m_yieldInfo.m_dKh = {0.55, 1.1};
    Show(CFDataBeamYieldData::kFormId);
    // 99 cannot be mistaken for the expected 0, so the check below also fails if the function run
    // during the click was never called.
    std::size_t messagesWhileHeld = 99;
    int result = 0;
    ASSERT_TRUE(run.Run([&] { Click(CFDataBeamYieldData::kSettingsButton); }, [&](wxDialog& dialog) {
        auto& sheet = dynamic_cast<pier::CPSheetBeamYieldData&>(dialog);
        guitest::PumpEvents();
        // The edit is left open without Return: the refused value has to be still in the editor
        // when the mouse button goes down.
        ASSERT_TRUE(guitest::EditCell(sheet.Grid(0), 2, 1, "10.01"));
        // The function runs between press and release, which is when the cell loses the focus and
        // a range message would appear.
        guitest::SlowClick(*dialog.FindWindow(wxID_CANCEL), [&] { messagesWhileHeld = run.Messages().size(); });
        guitest::PumpUntil([&] { return !dialog.IsModal(); });
        result = dialog.GetReturnCode();
    }));
    EXPECT_EQ(messagesWhileHeld, 0u);
    EXPECT_TRUE(run.Messages().empty()) << run.Messages().front();
    EXPECT_EQ(result, wxID_CANCEL);
    EXPECT_DOUBLE_EQ(beam.m_yieldInfo.m_dKh[0], 0.55);
}

// The same slow click with a bearing count out of its range typed in the bearing sheet's text field:
// no range message (Cancel may ask about the change: Yes), the sheet cancelled, the bearings kept.
TEST_F(BeamSheetsFromForms, ASlowClickOnTheBearingSheetsCancelChecksNoField) {
    using P = pier::ShoePositionPagePresenter;
    Show(CFDataBeamMakeShoePosition::kFormId);
    // Keeps the test from depending on whether Cancel asks: if it does, Yes lets the sheet close.
    run.AnswerBoxes({wxID_YES});
    const std::size_t bearings = Model().GetShoeLoadPositions(0).GetCount();
    std::size_t messagesWhileHeld = 99;
    int result = 0;
    ASSERT_TRUE(run.Run([&] { Click(CFDataBeamMakeShoePosition::kSettingsButton); }, [&](wxDialog& dialog) {
        auto& sheet = dynamic_cast<pier::CPSheetSetShoePosition&>(dialog);
        auto& count = *static_cast<wxTextCtrl*>(sheet.PositionPage(0).FindWindow(P::kCount));
        ASSERT_TRUE(guitest::FocusOn(count));
        guitest::TypeInto(count, "-1");
        guitest::SlowClick(*dialog.FindWindow(wxID_CANCEL), [&] { messagesWhileHeld = run.Messages().size(); });
        guitest::PumpUntil([&] { return !dialog.IsModal(); });
        result = dialog.GetReturnCode();
    }));
    EXPECT_EQ(messagesWhileHeld, 0u);
    // The messages are searched for "範囲" instead of being required to be empty, because the
    // question about the change is allowed here and a range message is not.
    for (const std::string& m : run.Messages()) EXPECT_EQ(m.find("範囲"), std::string::npos) << m;
    EXPECT_EQ(result, wxID_CANCEL);
    EXPECT_EQ(Model().GetShoeLoadPositions(0).GetCount(), bearings);
}

// The case sheet as the form runs it, with the bearing reaction sheet that its "設定" opens.
TEST(BeamSuperloadCaseSheet, AReactionEditedInTheCasesSheetStaysOnlyAfterOkAndMakesCancelAsk) {
    // Runs without the main window: the sheet works on two case lists made here, and the edit in
    // the inner reaction sheet must survive a Cancel that is answered with No and reach the list
    // with OK.
    test_support::GlobalsScope globals;
    g_UnitSystem = 1;
    // One list for each page of the sheet. They are declared before the sheet because it is given
    // their addresses, and so they outlive it.
    CCalcCaseRootBase cases[2];
    for (CCalcCaseRootBase& list : cases) {
        auto c = pier::CBeamCalcCaseInfo::CreateNew();
        c->m_strName = "常時";
        c->SetShoeLoadCount(0, 2);
        list.InsertCase(std::move(c), -1);
    }
    pier::CPSheetBeamSuperloadCase sheet(nullptr);
    for (int kind = 0; kind < 2; ++kind) sheet.Presenter().Page(kind).CopyIn(&cases[kind], true);
    guitest::DialogRun dialogRun;
    // No to the question whether the change may be dropped, so Cancel has to leave the sheet open.
    dialogRun.AnswerBoxes({wxID_NO});
    bool openAfterCancel = false;
    // Set up before the run, because the inner sheet opens modally inside the click on the show
    // button and needs someone to work it there.
    guitest::NestedDialogUser reactions(sheet, {[&](wxDialog& inner) {
        auto& reactionSheet = dynamic_cast<pier::CPSheetSetShoeSuperload&>(inner);
        // Row 3 is bearing 2 below two heading rows, and column 2 is the live load, which is why
        // the last check reads index 1 and kLiveLoad.
        ASSERT_TRUE(guitest::EditCell(reactionSheet.ReactionPage(0).Grid(), 3, 2, "210.5"));
        guitest::PressKey(WXK_RETURN);
        guitest::PumpEvents();
        guitest::SaveShot(inner, "129_bearing_reactions_edit");
        guitest::Click(*inner.FindWindow(wxID_OK));
    }});
    const int result = dialogRun.Run(sheet, [&] {
        guitest::Click(*sheet.CasePage(0).FindWindow(pier::BeamSuperloadCasePagePresenter::kShowButton));
        guitest::PumpEvents();
        // The edit was made from page 0 and Cancel is clicked with page 1 in front, so the
        // question must take in changes of the page behind.
        sheet.ActivatePage(1);
        guitest::PumpEvents();
        guitest::Click(*sheet.FindWindow(wxID_CANCEL));  // asked on the other page too: No
        guitest::PumpEvents();
        openAfterCancel = sheet.IsModal();
        guitest::Click(*sheet.FindWindow(wxID_OK));
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_TRUE(openAfterCancel);
    ASSERT_EQ(dialogRun.Messages().size(), 1u);
    EXPECT_EQ(dialogRun.Messages()[0], "変更を無効にしてよろしいですか");
    // Read from the list outside the sheet: the value is there only because OK wrote it back. The
    // reference cast throws if the case has another type.
    const auto& c = dynamic_cast<const pier::CBeamCalcCaseInfo&>(*cases[0].GetCase(0));
    EXPECT_EQ(c.GetShoeLoadValue(0, 1, pier::CShoeLoadInfo::kLiveLoad), 210.5);
}


// Enter on a case of "支承反力の設定" opens its bearing reactions, as a double click does, and leaves
// the sheet open (it closed it); the button that opens them is reached by Alt+S ("設定(&S)").
TEST(BeamSuperloadCaseSheet, EnterOnACaseOpensItsReactionsAndAltSPressesTheButton) {
    test_support::GlobalsScope globals;
    g_UnitSystem = 1;
    platform::InstallDialogKeys();  // as the program's start does
    CCalcCaseRootBase cases[2];
    for (CCalcCaseRootBase& list : cases) {
        auto c = pier::CBeamCalcCaseInfo::CreateNew();
        c->m_strName = "常時";
        c->SetShoeLoadCount(0, 2);
        list.InsertCase(std::move(c), -1);
    }
    pier::CPSheetBeamSuperloadCase sheet(nullptr);
    for (int kind = 0; kind < 2; ++kind) sheet.Presenter().Page(kind).CopyIn(&cases[kind], true);
    guitest::DialogRun dialogRun;
    // Counts only inner dialogs that really are the reaction sheet; another dialog would be closed
    // but not counted.
    int opened = 0;
    bool openAfterEnter = false;
    std::string caption;
    // Two entries for the two openings expected, the first by Enter and the second by Alt+S. Both
    // close the inner sheet at once so that the outer script can go on.
    guitest::NestedDialogUser reactions(sheet, {[&](wxDialog& inner) {
                                                    if (dynamic_cast<pier::CPSheetSetShoeSuperload*>(&inner)) ++opened;
                                                    inner.EndModal(wxID_CANCEL);
                                                },
                                                [&](wxDialog& inner) {
                                                    if (dynamic_cast<pier::CPSheetSetShoeSuperload*>(&inner)) ++opened;
                                                    inner.EndModal(wxID_CANCEL);
                                                }});
    dialogRun.Run(sheet, [&] {
        pier::CPPageBeamSuperloadCase& page = sheet.CasePage(0);
        caption = page.FindWindow(pier::BeamSuperloadCasePagePresenter::kShowButton)->GetLabel().utf8_string();
        page.Grid().SetGridCursor(1, 1);
        ASSERT_TRUE(guitest::FocusOn(page.Grid()));
        guitest::PressKey(WXK_RETURN);
        guitest::PumpEvents();
        // Taken before Alt+S, so that it tells what Enter alone did to the sheet.
        openAfterEnter = sheet.IsModal();
        EXPECT_EQ(opened, 1) << "Enter on a case opened nothing";
        // The inner sheet had the keyboard in the meantime, so the grid is given it again before
        // the shortcut.
        ASSERT_TRUE(guitest::FocusOn(page.Grid()));
        guitest::PressKeyWith('s', wxMOD_ALT);
        // The toolkit shows the button pressed for a moment before it acts.
        guitest::PumpUntil([&] { return opened == 2; }, std::chrono::milliseconds(4000));
        EXPECT_EQ(opened, 2) << "Alt+S did not press the button";
        // The run returns only when the sheet's modal loop ends. The condition covers a sheet that
        // a failure has already closed.
        if (sheet.IsModal()) sheet.EndModal(wxID_CANCEL);
    });
    EXPECT_TRUE(openAfterEnter) << "Enter on a case closed the sheet";
    EXPECT_EQ(caption, "設定(&S)");
}

}  // namespace
}  // namespace formtest
