// The pier's structure dialogs on the screen, driven as a user drives them: values typed and fields
// left write the document at once and redraw its views, a refused value shows its message and
// writes nothing, the hollow dialog's OK reaches the document, Cancel gives the old data back, the
// pickers select by their pictures and regions, and the surcharge soil sheet's pages follow the shape.
// With ZW_SHOTS set, a picture of each dialog is saved.

#include "gui/common/user_actions.h"
#include "pier/calc/pier_fixture.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/model/structure/tarvo_body_option.h"
#include "pier/ui/dialogs/structure/structure_sessions.h"
#include "pier/ui/dialogs/structure/view/column_center_dlg.h"
#include "pier/ui/dialogs/structure/view/column_dimension_dlg.h"
#include "pier/ui/dialogs/structure/view/footing_dimension_dlg.h"
#include "pier/ui/dialogs/structure/view/hollow_dimension_dlg.h"
#include "pier/ui/dialogs/structure/view/shape_picker_dlg.h"
#include "pier/ui/dialogs/structure/view/soil_sheet.h"
#include "common/ui/forms/view/dialog_opener.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>
#include <wx/radiobut.h>
#include <wx/checkbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

namespace {

using namespace pier::ui;

// The lookup and the cast are both unchecked, so the id has to exist in the window and belong to a
// text field.
wxTextCtrl& Edit(wxWindow& window, int id) { return *static_cast<wxTextCtrl*>(window.FindWindow(id)); }
// The text comes back as UTF-8, so it compares directly with the Japanese literals in the tests.
std::string Text(wxWindow& window, int id) { return Edit(window, id).GetValue().utf8_string(); }
// This is for radio buttons alone. Check boxes are another class, and the tests cast to it
// themselves.
bool Checked(wxWindow& window, int id) { return static_cast<wxRadioButton*>(window.FindWindow(id))->GetValue(); }

// The user types into a field and then clicks another control.
void TypeAndClick(wxWindow& window, int id, const std::string& text, wxWindow& next) {
    // A failed assertion leaves this helper but not the test that called it. The field needs the
    // focus first, because the click on the next control has to take it away again: leaving the
    // field is what gets the value checked and stored.
    ASSERT_TRUE(guitest::FocusOn(Edit(window, id)));
    guitest::TypeInto(Edit(window, id), text);
    guitest::Click(next);
}

// A click at a point of a window's client area.
void ClickAt(wxWindow& window, int x, int y) {
    wxUIActionSimulator sim;
    // The simulator works in screen coordinates, while the callers give points of the window's
    // client area.
    const wxPoint screen = window.ClientToScreen(wxPoint(x, y));
    sim.MouseMove(screen.x, screen.y);
    guitest::PumpEvents();
    sim.MouseClick();
    // Simulated input reaches the window through the system's queue and may not be there at the
    // first pump. Four rounds with 5 ms pauses give the click time to arrive and be handled.
    for (int i = 0; i < 4; ++i) {
        guitest::PumpEvents();
        wxMilliSleep(5);
    }
}

// The tests share a document holding the small pier, a counter of redraws and the dialog now open.
// A test shapes the pier, builds a session on the model, hands the dialog's presenter to it with
// Target(), and then runs the dialog. A dialog is stored in the member as soon as it is created,
// so TearDown destroys it even when the test stops halfway.
class StructureDialogs : public ::testing::Test {
protected:
    StructureDialogs() {
        pier_calc_test::ShapeSmallPier(Model());
        Model().SetCalcDone(0x7FFF, 1);
    }
    pier::CTarvoPCalc& Model() { return doc.GetModel(); }
    const pier::CTarvoStructPier& Pier() { return Model().GetStructPier(); }
    // The callback counts instead of redrawing, so the counter tells how many edits asked for the
    // views to be refreshed. It holds this fixture's address and must not outlive the test.
    StructureEditTarget Target() { return {&Model(), [this] { ++redraws; }}; }
    // The present options are read first and written back with four fields changed, so the rest
    // keep their values. Call it before the session is made, since the session chooses the
    // dialog's variant from the model.
    void SetShape(int top, int symmetric, int column, int hollow) {
        pier::CTarvoBodyOption options;
        Model().GetBodyOption(options);
        options.m_nTopShape = top;
        options.m_bSymmetric = symmetric;
        options.m_nColumnShape = column;
        options.m_bHollow = hollow;
        Model().SetBodyOption(options);
    }
    void TearDown() override {
        // Tests that go through the opener leave the pointer null, because they do not create the
        // dialog themselves.
        if (dialog != nullptr) dialog->Destroy();
        guitest::PumpEvents();
    }

    test_support::GlobalsScope globals;
    pier::CVelquinDoc doc;
    int redraws = 0;
    wxWindow* dialog = nullptr;
    guitest::DialogRun run;
};

// One value is accepted, one refused and one accepted with a note. The document is read while the
// dialog is still open, which shows that values are stored on leaving a field and not on OK.
TEST_F(StructureDialogs, BeamAndColumnValuesReachTheDocumentAsTheyAreAcceptedAndARefusedOneDoesNot) {
    SetShape(0, 1, 0, 0);
    ColumnDimensionSession session(Model());
    auto* dlg = new CColumnDimensionDlg(nullptr, session.Variant());
    dialog = dlg;
    // The presenter has to be filled and tied to the document before the dialog runs, or the
    // fields would have nothing to show and nowhere to write.
    session.Prepare(dlg->Presenter(), Target());
    using P = ColumnDimensionPresenter;
    std::string shownH, explanation;
    double hAfterAccept = 0.0, h1AfterRefusal = 0.0;
    // The start value of -1 cannot be a real count, so the later comparison with 1 proves that the
    // step was reached.
    int redrawsAfterRefusal = -1;
    const int result = run.Run(*dlg, [&] {
        shownH = Text(*dlg, P::kIdH);
        guitest::SaveShot(*dlg, "column_dimension_341");
        TypeAndClick(*dlg, P::kIdH, "10", Edit(*dlg, P::kIdB1));
        hAfterAccept = Pier().m_dH;
        // 1000.0001 would read 1000.000 at three decimals, so a refusal here shows that the typed
        // value is tested and not a rounded one.
        TypeAndClick(*dlg, P::kIdH1, "1000.0001", Edit(*dlg, P::kIdB1));
        // The message box comes up after the click has returned. Reading H1 before it appeared
        // could miss a late write.
        guitest::PumpUntil([&] { return !run.Messages().empty(); });
        guitest::PumpEvents();
        h1AfterRefusal = Pier().m_dH1;
        redrawsAfterRefusal = redraws;
        // Corrected to more than H: the note shows.
        TypeAndClick(*dlg, P::kIdH1, "10", Edit(*dlg, P::kIdB1));
        // H1 = 10 already equals H = 10, so with H2 added the beam is higher than the column. This
        // gives a note in the dialog, not a message box, and the value is kept.
        explanation = Text(*dlg, P::kIdExplanation);
        guitest::Click(*dlg->FindWindow(wxID_OK));
    });
    EXPECT_EQ(shownH, "8.000");
    EXPECT_EQ(hAfterAccept, 10.0);
    EXPECT_EQ(h1AfterRefusal, 1.0);
    EXPECT_EQ(redrawsAfterRefusal, 1);
    ASSERT_EQ(run.Messages().size(), 1u);
    EXPECT_EQ(run.Messages()[0], "0.000 から 1000.000 の範囲で入力してください");
    EXPECT_EQ(explanation, "梁部の高さ(H1+H2)が柱高(H)より大きくなっています。");
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(Pier().m_dH1, 10.0);
    // By hand: T + H = 1.5 + 10.
    EXPECT_EQ(Pier().m_dTotalHeight, 11.5);
    // H and the corrected H1 make two redraws. The refused value adds none, and neither does OK,
    // as everything was stored by then.
    EXPECT_EQ(redraws, 2);
}

// The circular, hollow column changes labels and hides fields in both dialogs. A value confirmed
// in the inner dialog reaches the document while the outer one is still open, and has to disappear
// again when the outer one is cancelled.
TEST_F(StructureDialogs, AHollowCircleShowsDHidesL3AndTheHollowDialogsOkReachesTheDocumentUntilCancel) {
    SetShape(2, 0, 1, 1);
    ColumnDimensionSession session(Model());
    auto* dlg = new CColumnDimensionDlg(nullptr, session.Variant());
    dialog = dlg;
    session.Prepare(dlg->Presenter(), Target());
    using P = ColumnDimensionPresenter;
    using H = HollowDimensionPresenter;
    std::string b3Label, hollowLabel, shownDv;
    bool l3Shown = true, hollowButton = false, lvShown = true;
    double hvWhileOpen = 0.0;
    // The hollow dialog of the button, answered inside the button's handler: the parent's modal run
    // keeps the input of other windows, so its controls are set and its OK pressed by their events.
    dlg->SetHollowRunner([&](CHollowDimensionDlg& hollow) {
        // The inner dialog is never shown modally here, so the initialisation that showing it
        // would bring is started by hand. Without it the fields would not be filled.
        hollow.InitDialog();
        // The label has no id of its own in this lookup: it is found by a name made from its
        // field's id, and the search is kept to the hollow dialog.
        hollowLabel = static_cast<wxStaticText*>(hollow.FindWindowByName("label" + std::to_string(H::kIdBV), &hollow))
                          ->GetLabel()
                          .utf8_string();
        lvShown = hollow.FindWindow(H::kIdLV)->IsShown();
        shownDv = Text(hollow, H::kIdBV);
        Edit(hollow, H::kIdHV).SetValue("4");
        wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
        ok.SetEventObject(hollow.FindWindow(wxID_OK));
        hollow.FindWindow(wxID_OK)->GetEventHandler()->ProcessEvent(ok);
        // The OK handler has set the return code by now, and it stands in for the result of a
        // modal run.
        return hollow.GetReturnCode();
    });
    const int result = run.Run(*dlg, [&] {
        b3Label = static_cast<wxStaticText*>(dlg->FindWindow(P::kIdB3Label))->GetLabel().utf8_string();
        l3Shown = dlg->FindWindow(P::kIdL3)->IsShown();
        hollowButton = dlg->FindWindow(P::kIdHollow)->IsShown();
        guitest::SaveShot(*dlg, "column_dimension_221_circle_hollow");
        guitest::Click(*dlg->FindWindow(P::kIdHollow));
        // The runner works inside the button's click, so once the click is done the inner OK has
        // been handled and HV should be 4.
        hvWhileOpen = Pier().m_dHV;
        guitest::Click(*dlg->FindWindow(wxID_CANCEL));
    });
    EXPECT_EQ(b3Label, "D");
    EXPECT_FALSE(l3Shown);
    EXPECT_TRUE(hollowButton);
    EXPECT_EQ(hollowLabel, "DV");
    EXPECT_FALSE(lvShown);
    EXPECT_EQ(shownDv, "0.000");
    EXPECT_EQ(hvWhileOpen, 4.0);
    EXPECT_EQ(result, wxID_CANCEL);
    EXPECT_TRUE(run.Messages().empty());
    // The old data comes back through the session, which the caller invokes after the dialog has
    // returned Cancel. HV goes from 4 back to 0.
    session.Cancel([this] { ++redraws; });
    EXPECT_EQ(Pier().m_dHV, 0.0);
}

// The dialog works on a plain set of values without a document: they are copied into the presenter
// and taken from it after OK. BVA = 1.2 above BV = 1.0 brings a note and is kept, while the
// negative HVB is refused.
TEST_F(StructureDialogs, TheHollowDialogChecksItsValuesAndHandsThemBackOnOk) {
    auto* dlg = new CHollowDimensionDlg(nullptr);
    dialog = dlg;
    HollowDimensions values;
    values.hv = 5.0;
    values.bv = 1.0;
    values.lv = 1.5;
    dlg->Presenter().CopyIn(1, 0, values);
    using H = HollowDimensionPresenter;
    std::string explanation;
    const int result = run.Run(*dlg, [&] {
        guitest::SaveShot(*dlg, "hollow_dimension_223");
        TypeAndClick(*dlg, H::kIdBVA, "1.2", Edit(*dlg, H::kIdHV));
        explanation = Text(*dlg, H::kIdExplanation);
        TypeAndClick(*dlg, H::kIdHVB, "-1", Edit(*dlg, H::kIdHV));
        guitest::PumpUntil([&] { return !run.Messages().empty(); });
        guitest::PumpEvents();
        // The refused field is corrected and no other field is visited: the click on OK is what
        // leaves it, so the new value has to be taken on that path too.
        guitest::TypeInto(Edit(*dlg, H::kIdHVB), "0.5");
        guitest::Click(*dlg->FindWindow(wxID_OK));
    });
    EXPECT_EQ(explanation, "上端の幅(BVA)が最大幅(BV)より大きくなっています。");
    // One message, from the negative HVB. The note about BVA is text in the dialog and does not
    // count.
    ASSERT_EQ(run.Messages().size(), 1u);
    EXPECT_EQ(run.Messages()[0], "0.000 から 1000.000 の範囲で入力してください");
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(dlg->Presenter().Result().bva, 1.2);
    EXPECT_EQ(dlg->Presenter().Result().hvb, 0.5);
    // LV was never touched and must come through unchanged.
    EXPECT_EQ(dlg->Presenter().Result().lv, 1.5);
}

TEST_F(StructureDialogs, TheFootingShowsItsTotalsRefusesLfZeroAndStoresEachValue) {
    FootingDimensionSession session(Model());
    auto* dlg = new CFootingDimensionDlg(nullptr, session.IsTwoSteps());
    dialog = dlg;
    session.Prepare(dlg->Presenter(), Target());
    using F = FootingDimensionPresenter;
    std::vector<std::string> totals;
    double lfAfterRefusal = 0.0;
    const int result = run.Run(*dlg, [&] {
        // The totals are read before any edit and the length once more after BA2 has changed, so
        // the last entry shows that the sum follows the fields while the dialog is open.
        totals = {Text(*dlg, F::kIdTotalHeight), Text(*dlg, F::kIdTotalLength)};
        guitest::SaveShot(*dlg, "footing_dimension_342");
        // Zero is the limit itself, and here it does not belong to the range, as the message says.
        // The width in the document must stay at 6.
        TypeAndClick(*dlg, F::kIdLF, "0", Edit(*dlg, F::kIdHA1));
        guitest::PumpUntil([&] { return !run.Messages().empty(); });
        guitest::PumpEvents();
        lfAfterRefusal = Model().GetFootingShapeRecord().m_dWidth;
        TypeAndClick(*dlg, F::kIdLF, "10", Edit(*dlg, F::kIdHA1));
        TypeAndClick(*dlg, F::kIdBA2, "6", Edit(*dlg, F::kIdHA1));
        totals.push_back(Text(*dlg, F::kIdTotalLength));
        guitest::Click(*dlg->FindWindow(wxID_OK));
    });
    // The small pier: 全高 1.0 + 0.5, 全幅 2 + 1 + 5, then 2 + 1 + 6.
    EXPECT_EQ(totals, (std::vector<std::string>{"1.500", "8.000", "9.000"}));
    ASSERT_EQ(run.Messages().size(), 1u);
    EXPECT_EQ(run.Messages()[0], "0.000(含まず) から 1000.000 の範囲で入力してください");
    EXPECT_EQ(lfAfterRefusal, 6.0);
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(Model().GetFootingShapeRecord().m_dWidth, 10.0);
    // The length is a sum of three fields, so it is compared with a tolerance. The width is stored
    // as typed and compared exactly.
    EXPECT_DOUBLE_EQ(Model().GetFootingShapeRecord().m_dLength, 9.0);
    // LF = 10 and BA2 = 6 each redraw the views once, and the refused zero does not.
    EXPECT_EQ(redraws, 2);
}

// The range is tested at its lower end: -1000.5 is refused and -1000 itself is accepted. The
// accepted offset is already in the document when Cancel is pressed, so the session has to put
// back 0.
TEST_F(StructureDialogs, TheColumnPositionTakesMinus1000AndCancelPutsTheOffsetsBack) {
    ColumnCenterSession session(Model());
    auto* dlg = new CColumnCenterDlg(nullptr);
    dialog = dlg;
    session.Prepare(dlg->Presenter(), Target());
    using C = ColumnCenterPresenter;
    double xWhileOpen = 0.0;
    const int result = run.Run(*dlg, [&] {
        guitest::SaveShot(*dlg, "column_center_340");
        TypeAndClick(*dlg, C::kIdX, "-1000.5", Edit(*dlg, C::kIdY));
        guitest::PumpUntil([&] { return !run.Messages().empty(); });
        guitest::PumpEvents();
        TypeAndClick(*dlg, C::kIdX, "-1000", Edit(*dlg, C::kIdY));
        xWhileOpen = Model().GetColumnOffsets()[0];
        guitest::Click(*dlg->FindWindow(wxID_CANCEL));
    });
    ASSERT_EQ(run.Messages().size(), 1u);
    EXPECT_EQ(run.Messages()[0], "-1000.000 から 1000.000 の範囲で入力してください");
    EXPECT_EQ(xWhileOpen, -1000.0);
    EXPECT_EQ(result, wxID_CANCEL);
    session.Cancel([this] { ++redraws; });
    EXPECT_EQ(Model().GetColumnOffsets()[0], 0.0);
}

// ---- pickers ----

class Pickers : public ::testing::Test {
protected:
    void TearDown() override {
        if (dialog != nullptr) dialog->Destroy();
        guitest::PumpEvents();
    }
    wxWindow* dialog = nullptr;
    guitest::DialogRun run;
};

// The picture is one drawing with regions, so the points are client coordinates of this dialog and
// hold for its layout. A click between two regions must change nothing, while one inside a region
// selects the radio button and gives it the focus.
TEST_F(Pickers, ClicksOnTheBeamTopPictureSelectByRegionAndOnlyInsideOne) {
    auto* dlg = new CBeamTopShapeDlg(nullptr);
    dialog = dlg;
    dlg->Presenter().CopyIn({0, 1});
    std::vector<bool> raisedStart;
    bool focused = false, symmetric = false;
    const int result = run.Run(*dlg, [&] {
        guitest::SaveShot(*dlg, "beam_top_shape_137");
        symmetric = static_cast<wxCheckBox*>(dlg->FindWindow(1007))->GetValue();
        ClickAt(*dlg, 105, 50);  // between the first two regions
        // The same button is read after both clicks, giving false and then true. The first reading
        // proves that the gap did not select it.
        raisedStart.push_back(Checked(*dlg, 1010));
        ClickAt(*dlg, 130, 50);
        raisedStart.push_back(Checked(*dlg, 1010));
        focused = wxWindow::FindFocus() == dlg->FindWindow(1010);
        guitest::Click(*dlg->FindWindow(wxID_OK));
    });
    EXPECT_TRUE(symmetric);
    EXPECT_EQ(raisedStart, (std::vector<bool>{false, true}));
    EXPECT_TRUE(focused);
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(dlg->Presenter().Value(), 1);
    // The check box was set on opening and not clicked, so it has to come back as it went in.
    EXPECT_EQ(dlg->Presenter().Check(), 1);
}

TEST_F(Pickers, TheStepDirectionsRegionsLeaveAGapAt105) {
    auto* dlg = new CStepDirectionDlg(nullptr);
    dialog = dlg;
    dlg->Presenter().CopyIn({2, 0});
    std::vector<bool> left;
    const int result = run.Run(*dlg, [&] {
        guitest::SaveShot(*dlg, "step_direction_183");
        // The two clicks lie one pixel apart: x = 105 still falls in the gap and x = 106 is in the
        // region, so a boundary moved by one pixel fails here.
        ClickAt(*dlg, 105, 50);
        left.push_back(Checked(*dlg, 1199));
        ClickAt(*dlg, 106, 50);
        left.push_back(Checked(*dlg, 1199));
        guitest::Click(*dlg->FindWindow(wxID_OK));
    });
    EXPECT_EQ(left, (std::vector<bool>{false, true}));
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(dlg->Presenter().Value(), 1);
}

TEST_F(Pickers, AHollowCircleOpensWithItsChoices) {
    auto* column = new CColumnShapeDlg(nullptr);
    dialog = column;
    // The two numbers are the chosen value and the check box. A value of 1 must select the
    // circle's button and a check of 1 the hollow box.
    column->Presenter().CopyIn({1, 1});
    bool circle = false, hollow = false;
    run.Run(*column, [&] {
        guitest::SaveShot(*column, "column_shape_149");
        circle = Checked(*column, 1026);
        hollow = static_cast<wxCheckBox*>(column->FindWindow(1028))->GetValue();
        guitest::Click(*column->FindWindow(wxID_CANCEL));
    });
    EXPECT_TRUE(circle);
    EXPECT_TRUE(hollow);
}

TEST_F(Pickers, TheOneStepPictureSelectsItsRadioAndGivesItTheFocus) {
    auto* steps = new CStepShapeDlg(nullptr);
    dialog = steps;
    steps->Presenter().CopyIn({1, 0});
    bool oneStep = false, focused = false;
    const int result = run.Run(*steps, [&] {
        guitest::SaveShot(*steps, "step_shape_166");
        guitest::Click(*steps->FindWindow(1165));
        // Both buttons are read, since the picture has to clear the old choice as well as set the
        // new one.
        oneStep = Checked(*steps, 1154) && !Checked(*steps, 1159);
        focused = wxWindow::FindFocus() == steps->FindWindow(1154);
        guitest::Click(*steps->FindWindow(wxID_OK));
    });
    EXPECT_TRUE(oneStep);
    EXPECT_TRUE(focused);
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(steps->Presenter().Value(), 0);
}

TEST_F(Pickers, TheFoundationPictureOfPilesChoosesPiles) {
    auto* foundation = new CFoundationTypeDlg(nullptr);
    dialog = foundation;
    foundation->Presenter().CopyIn({0, 0});
    run.Run(*foundation, [&] {
        guitest::SaveShot(*foundation, "foundation_type_651");
        // The click goes to the picture and not to a radio button. The presenter's value moving
        // from 0 to 1 shows that the choice was passed on.
        guitest::Click(*foundation->FindWindow(1008));
        guitest::Click(*foundation->FindWindow(wxID_OK));
    });
    EXPECT_EQ(foundation->Presenter().Value(), 1);
}

// ---- the surcharge soil sheet ----

TEST(SoilSheetOnScreen, ThePagesFollowTheShapeAndABadThetaBringsTheSecondPageToTheFront) {
    // There is no fixture here, so the sheet is created on the heap and destroyed at the end of
    // the test, after its result has been read.
    auto* sheet = new CDataSoilPropSheet(nullptr);
    CTarvoSoilData soil;
    soil.m_nShape = 0;
    soil.m_dHd = 2.0;
    sheet->Presenter().CopyIn(soil);
    guitest::DialogRun run;
    using H2 = SoilHeightPagePresenter;
    using H3 = SoilInertiaPagePresenter;
    // The states are gathered in the order of the steps: the second page without soil, then with a
    // constant height the page, Hd, θd and the range choice, and finally the limit field before
    // and after its option is chosen.
    std::vector<bool> states;
    int pageAfterOk = -1;
    bool rangeKept = false;
    const int result = run.Run(*sheet, [&] {
        guitest::SaveShot(*sheet, "soil_sheet_244");
        // The page is brought to the front before its state is read, so any update on activation
        // has been made.
        sheet->ActivatePage(1);
        guitest::PumpEvents();
        states.push_back(sheet->Page(1).IsEnabled());
        guitest::SaveShot(*sheet, "soil_sheet_245_no_soil");
        sheet->ActivatePage(0);
        guitest::PumpEvents();
        guitest::Click(*sheet->Page(0).FindWindow(1242));  // 一定高さ
        sheet->ActivatePage(1);
        guitest::PumpEvents();
        states.push_back(sheet->Page(1).IsEnabled());
        states.push_back(sheet->Page(1).FindWindow(H2::kIdHd)->IsEnabled());
        states.push_back(sheet->Page(1).FindWindow(H2::kIdThetaD)->IsEnabled());
        states.push_back(sheet->Page(1).FindWindow(H2::kIdAll)->IsEnabled());
        // A constant slope: θd 85.01 is refused at OK and its page comes to the front.
        sheet->ActivatePage(0);
        guitest::PumpEvents();
        guitest::Click(*sheet->Page(0).FindWindow(1204));
        sheet->ActivatePage(1);
        guitest::PumpEvents();
        guitest::SaveShot(*sheet, "soil_sheet_245_slope");
        // A bad Hd, then a click on a range picture: the message, the choice unchanged.
        TypeAndClick(sheet->Page(1), H2::kIdHd, "10000.5", *sheet->Page(1).FindWindow(H2::kIdPictureToe));
        guitest::PumpUntil([&] { return !run.Messages().empty(); });
        guitest::PumpEvents();
        // The click that left the bad Hd landed on another range's picture. The old choice must
        // stand, because the refusal comes before the click can take effect.
        rangeKept = Checked(sheet->Page(1), H2::kIdAll);
        guitest::TypeInto(Edit(sheet->Page(1), H2::kIdHd), "3");
        // A failed assertion returns from this lambda, not from the test, so the checks after the
        // run are still made.
        ASSERT_TRUE(guitest::FocusOn(Edit(sheet->Page(1), H2::kIdThetaD)));
        guitest::TypeInto(Edit(sheet->Page(1), H2::kIdThetaD), "85.01");
        // The last page is put in front before OK with the bad θd still in its field. The sheet
        // then has to find the error on a page that is not showing.
        sheet->ActivatePage(2);
        guitest::PumpEvents();
        guitest::Click(*sheet->FindWindow(wxID_OK));
        guitest::PumpUntil([&] { return run.Messages().size() >= 2; });
        guitest::PumpEvents();
        pageAfterOk = sheet->ActivePage();
        // 85 is the upper limit itself and belongs to the range, so the second OK goes through.
        guitest::TypeInto(Edit(sheet->Page(1), H2::kIdThetaD), "85");
        sheet->ActivatePage(2);
        guitest::PumpEvents();
        guitest::SaveShot(*sheet, "soil_sheet_246");
        states.push_back(sheet->Page(2).FindWindow(H3::kIdHdLimit)->IsEnabled());
        guitest::Click(*sheet->Page(2).FindWindow(H3::kIdLimited));
        states.push_back(sheet->Page(2).FindWindow(H3::kIdHdLimit)->IsEnabled());
        guitest::Click(*sheet->FindWindow(wxID_OK));
    });
    EXPECT_EQ(states, (std::vector<bool>{false, true, true, false, false, false, true}));
    EXPECT_TRUE(rangeKept);
    EXPECT_EQ(pageAfterOk, 1);
    // More than two messages would be tolerated. The assertion is there so that the two indexed
    // below exist.
    ASSERT_GE(run.Messages().size(), 2u);
    EXPECT_EQ(run.Messages()[0], "-10000.000 から 10000.000 の範囲で入力してください");
    EXPECT_EQ(run.Messages()[1], "0.00 から 85.00 の範囲で入力してください");
    EXPECT_EQ(result, wxID_OK);
    const CTarvoSoilData stored = sheet->Presenter().Result();
    EXPECT_EQ(stored.m_nShape, 1);
    EXPECT_EQ(stored.m_dHd, 3.0);
    EXPECT_EQ(stored.m_dThetaD, 85.0);
    // The range is still the one shown as chosen on opening, so the click made while Hd was
    // refused left no trace in the result.
    EXPECT_EQ(stored.m_nRange, 2);
    EXPECT_EQ(stored.m_nSeismicInertia, 2);
    sheet->Destroy();
}

// ---- through the forms' dialog opener ----

TEST_F(StructureDialogs, TheFormsOpenerRunsTheDimensionDialogOnTheDocumentAndItsViews) {
    SetShape(0, 0, 0, 0);  // level top, two overhangs: 343
    // The opener takes the block by reference, so it needs a named object, and the redraws it
    // causes are counted in this fixture.
    StructureEditTarget target = Target();
    std::string caption;
    guitest::ModalDialogScript script;
    // The script is called as the dialog is about to run. The typing is put off with CallAfter so
    // that it happens inside the modal loop, and wxID_NONE lets the dialog run instead of
    // answering for it.
    script.Then([&](wxDialog& shown) {
        shown.CallAfter([&] {
            caption = shown.GetTitle().utf8_string();
            TypeAndClick(shown, ColumnDimensionPresenter::kIdL1L, "6", Edit(shown, ColumnDimensionPresenter::kIdL1R));
            guitest::Click(*shown.FindWindow(wxID_OK));
        });
        return wxID_NONE;
    });
    forms::WxFormOpener opener(nullptr);
    const int result = forms::OpenDialog(opener, {"CColumnDimension343Dlg", 343}, target);
    EXPECT_EQ(result, forms::kIdOk);
    EXPECT_EQ(caption, "梁・柱部の構造寸法の設定");
    // L1L 6 and L1R 5 (the small pier's half of 10): L1 = 11.
    EXPECT_EQ(Pier().m_dL1L, 6.0);
    EXPECT_EQ(Pier().m_dL1, 11.0);
    // One field was changed, so one redraw is expected. L1R is only clicked and keeps its 5.
    EXPECT_EQ(redraws, 1);
}

// The two script steps are used in the order they were added: the first serves the picker, the
// second the soil sheet. The values come back in the caller's own blocks.
TEST_F(StructureDialogs, TheFormsOpenerRunsAPickerAndTheSoilSheetOnTheirBlocks) {
    guitest::ModalDialogScript script;
    script.Then([](wxDialog& shown) {
        shown.CallAfter([&shown] {
            guitest::Click(*shown.FindWindow(1257));  // 右側方向
            guitest::Click(*shown.FindWindow(wxID_OK));
        });
        return wxID_NONE;
    });
    script.Then([](wxDialog& shown) {
        shown.CallAfter([&shown] { guitest::Click(*shown.FindWindow(wxID_OK)); });
        return wxID_NONE;
    });
    forms::WxFormOpener opener(nullptr);
    PickerValues direction{0, 0};
    EXPECT_EQ(forms::OpenDialog(opener, {"CStepDirectionDlg", 183}, direction), forms::kIdOk);
    EXPECT_EQ(direction.value, 3);
    CTarvoSoilData soil;
    soil.m_nShape = 2;
    soil.m_dHd = 1.25;
    EXPECT_EQ(forms::OpenDialog(opener, {"CDataSoilPropSheet", 136}, soil), forms::kIdOk);
    // OK without an edit must return the soil as it was given, so filling the pages and reading
    // them back loses nothing.
    EXPECT_EQ(soil.m_nShape, 2);
    EXPECT_EQ(soil.m_dHd, 1.25);
    // A block of another type is not taken.
    double wrong = 0.0;
    // A double is not what this dialog works on, so the opener answers Cancel. Both script steps
    // are used up by now, and none is needed for this call.
    EXPECT_EQ(forms::OpenDialog(opener, {"CColumnCenterDlg", 340}, wrong), forms::kIdCancel);
}

}  // namespace
