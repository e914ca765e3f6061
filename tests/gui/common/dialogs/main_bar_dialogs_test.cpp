// The main-bar selection and decision dialogs on the screen, run by the arrangement design through
// the program's chooser as a member check runs them: the user picks a candidate with the pointer,
// switches the display unit, goes on, edits a layer in the grid, checks (the result dialog comes up
// and is closed), and ends with OK, goes back, or cancels with the question answered.

#include "tests/common/ui/dialogs/main_bars/main_bar_fixture.h"
#include "common/rc/section/rc_circle.h"
#include "common/rc/section/rc_koban.h"
#include "common/rc/section/rc_rectangle.h"
#include "common/rc/section/rc_steel_bar_info.h"
#include "common/ui/dialogs/main_bars/view/main_bar_chooser.h"
#include "common/ui/dialogs/main_bars/view/pair_decide_dlg.h"
#include "common/ui/dialogs/main_bars/view/pair_select_dlg.h"
#include "common/ui/dialogs/main_bars/view/rebar_decide_dlg.h"
#include "common/ui/dialogs/main_bars/view/rebar_select_dlg.h"
#include "common/ui/dialogs/main_bars/view/ring_decide_dlgs.h"
#include "common/ui/rc_stress_check_sheet.h"
#include "common/ui/results/view/rebar_check_result_dlgs.h"
#include "gui/common/arrangement_run_fixture.h"
#include "gui/common/grid_actions.h"
#include "gui/common/user_actions.h"
#include "platform/ui/flex_grid.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/toplevel.h>
#include <wx/notebook.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// An edit field gives its value, another kind of window its label. A cast of a null pointer stays
// null, so an id that the dialog does not have gives an empty string and no crash.
std::string TextOf(wxWindow& dialog, int id) {
    wxWindow* w = dialog.FindWindow(id);
    if (auto* edit = dynamic_cast<wxTextCtrl*>(w)) return edit->GetValue().utf8_string();
    return w != nullptr ? w->GetLabel().utf8_string() : std::string();
}

// An id the dialog does not have counts as disabled, so a caller need not check first that the
// control exists.
bool Enabled(wxDialog& dialog, int id) { return dialog.FindWindow(id) != nullptr && dialog.FindWindow(id)->IsEnabled(); }

// A dialog's size as it opened, its least size, and its size once dragged smaller and smaller.
struct DraggedSmaller {
    wxSize opened, least, dragged;
};

// Drags the dialog down to 400 × 250, 200 × 120 and 1 × 1, then cancels it.
DraggedSmaller DragSmallerAndCancel(wxDialog& dialog) {
    // The opening and least sizes are read before the first SetSize, because GetSize no longer
    // tells the opening size once the dragging has begun.
    DraggedSmaller s{dialog.GetSize(), dialog.GetMinSize(), {}};
    for (const wxSize smaller : {wxSize(400, 250), wxSize(200, 120), wxSize(1, 1)}) {
        dialog.SetSize(smaller);
        // Settling after each step lets the toolkit lay the dialog out at that size; otherwise the
        // three requests could reach it as one jump to the last size.
        guitest::Settle();
    }
    s.dragged = dialog.GetSize();
    // EndModal needs a dialog that is running modally, so this helper is called from inside a
    // script. The sizes are already copied into s, so the caller does not need the dialog
    // afterwards.
    dialog.EndModal(wxID_CANCEL);
    return s;
}

// Each dialog kept the room of its contents: its least size is the size it opened at.
void ExpectNoneShrankBelowItsContents(const std::vector<std::pair<std::string, DraggedSmaller>>& seen,
                                      const char* fault) {
    // Both callers drag two dialogs, so a smaller count means that a script never ran. The
    // assertion leaves only this helper, not the test that called it, which is why it is the last
    // call of each test.
    ASSERT_EQ(seen.size(), 2u);
    for (const auto& [name, s] : seen) {
        SCOPED_TRACE(name);
        EXPECT_EQ(s.least, s.opened) << fault;
        // Greater or equal is enough here: the dialog may stay larger than it opened, but no
        // request down to 1 × 1 may take it below that size in either direction.
        EXPECT_GE(s.dragged.x, s.opened.x);
        EXPECT_GE(s.dragged.y, s.opened.y);
    }
}

// Sections of 1000 × 1000 (SI, σsa 180, σca 10) in two records with their cases, designed through
// the pier program's chooser.
class MainBarDialogs : public guitest::ArrangementRunTest {
protected:
    MainBarDialogs() : ArrangementRunTest(kPierMainBars) {}
    void SetUp() override {
        // The base's preparation comes first, so that it cannot overwrite the pointers, captions
        // and texts given to the design below.
        rc_test::ArrangementTest::SetUp();
        // The design receives addresses of objects the fixture owns. A test can therefore fill a
        // record or a case list later, without connecting it again, and the design works on those
        // same objects.
        design.m_pMember = &member;
        design.m_pSections = {&records[0], &records[1]};
        design.m_strCaptions = {"A-A断面 下側鉄筋", "B-B断面 下側鉄筋"};
        design.m_strTexts = {"上", "下", "", ""};
        // Two directions with two lists each give four slots, and each gets the address of its
        // list. A test that fills only cases[0][0] leaves the other three pointing at empty lists,
        // not at null.
        for (int direction = 0; direction < 2; ++direction)
            for (int list = 0; list < 2; ++list)
                design.m_calc.m_caseLists[CRcSectionCalc::CaseListSlot(direction, list)] = &cases[direction][list];
    }
    // Events still waiting are handled before the next test starts, so that they do not reach its
    // dialogs.
    void TearDown() override { guitest::PumpEvents(); }
    template <class Section, class... Args>
    void Sections(Args... args) {
        // The arguments are used once per record, so they are taken by value and passed on as
        // copies; forwarding them could leave moved-from values for the second record. Each record
        // owns a section of its own, so the design has to write its result into both.
        for (auto& record : records) record.SetSection(std::make_unique<Section>(args...));
    }

    std::array<CRcBentStArrInfo, 2> records;
    std::array<std::array<CForceListRoot, 2>, 2> cases;
};

TEST_F(MainBarDialogs, TheUserPicksDecidesChecksAndBothRecordsHoldTheLayout) {
    Sections<CRcRectangleSingle>(1000.0, 1000.0, 0.0, 0.0);
    rc_test::AddCases(cases[0][0], {120.0, 300.0});
    rc_test::AddCases(cases[0][1], {200.0});
    design.m_nSectionSelection = 0;
    design.m_nPitchPriority = 1;
    std::string toggleAtOpen, toggleAfter, pitchCell, countCell, asnShown;
    bool okAtOpen = true, okAfterCheck = false, okAfterEdit = true;
    std::string resultTitle, heading;
    // The scripts are taken in the order in which the dialogs open: the selection, the decision,
    // then one result dialog for each of the two checks. That makes the four that are counted in
    // "used" below.
    const int result = Select({
        // The selection: pitches first, then counts; the D25 1.5段 candidate; "次へ(&N)...".
        [&](wxDialog& d) {
            // The cast to a reference throws when a dialog of another type comes up, so a wrong
            // order of dialogs fails here and not at a later grid call.
            auto& select = dynamic_cast<CRebarSelectDlg&>(d);
            EXPECT_EQ(d.GetTitle().utf8_string(), "配筋の選択");
            toggleAtOpen = TextOf(d, 1989);
            // Grid row 0 and column 0 hold headings, so cell (7, 2) is bar index 6 and arrangement
            // index 1, counted from zero: D25 in 1.5段. The same cell is read again after the
            // switch to compare pitch with count.
            pitchCell = select.Grid().TextMatrix(7, 2);
            guitest::Click(*d.FindWindow(1989));
            toggleAfter = TextOf(d, 1989);
            countCell = select.Grid().TextMatrix(7, 2);
            guitest::ClickCell(select.Grid(), 7, 2);
            asnShown = TextOf(d, 1975);
            guitest::SaveShotAlone(d, "main_bar_select_415");
            guitest::Click(*d.FindWindow(wxID_OK));
        },
        // The decision: OK disabled; a cover edited; the check; OK.
        [&](wxDialog& d) {
            auto& decide = dynamic_cast<CRebarDecideDlg&>(d);
            heading = TextOf(d, 1984);
            okAtOpen = Enabled(d, wxID_OK);
            ASSERT_TRUE(guitest::EditCell(decide.Grid(), 1, 1, "120"));
            guitest::PressKey(WXK_RETURN);
            // The wait is for "120.0" and not for the typed "120": the cell shows the formatted
            // text only once the value has been accepted, and the check must not start before
            // that.
            guitest::PumpUntil([&] { return decide.Grid().TextMatrix(1, 1) == "120.0"; });
            // The check brings up the result dialog, which the next script closes while this
            // script is still under way. The state of OK read afterwards is therefore the one
            // after a finished check.
            guitest::Click(*d.FindWindow(1009));
            okAfterCheck = Enabled(d, wxID_OK);
            guitest::SaveShotAlone(d, "main_bar_decide_416");
            // A change after the check must disable OK again, since the checked values are no
            // longer those in the grid. The second check below enables it for the final OK.
            ASSERT_TRUE(guitest::EditCell(decide.Grid(), 1, 1, "110"));
            guitest::PressKey(WXK_RETURN);
            guitest::PumpUntil([&] { return !decide.Grid().IsEditing(); });
            okAfterEdit = Enabled(d, wxID_OK);
            guitest::Click(*d.FindWindow(1009));
            guitest::Click(*d.FindWindow(wxID_OK));
        },
        // "応力計算結果", twice.
        [&](wxDialog& d) {
            resultTitle = d.GetTitle().utf8_string();
            guitest::SaveShotAlone(d, "main_bar_stress_140");
            guitest::Click(*d.FindWindow(wxID_OK));
        },
        [&](wxDialog& d) { guitest::Click(*d.FindWindow(wxID_OK)); },
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(cancelled, 0);
    EXPECT_EQ(used, 4);
    EXPECT_EQ(toggleAtOpen, "ﾋﾟｯﾁ(mm)");
    EXPECT_EQ(toggleAfter, "本数(本)");
    EXPECT_NE(pitchCell, countCell);
    // The point stands third from the end when two decimals follow it: in a text like "12.34" it
    // is at position 2, and the size 5 less 3 is 2. A text without a point fails as well, as find
    // then gives npos.
    EXPECT_EQ(countCell.find('.'), countCell.size() - 3) << countCell << ": a count with two decimals";
    EXPECT_FALSE(asnShown.empty());
    EXPECT_EQ(heading, "A-A断面 下側鉄筋");
    EXPECT_FALSE(okAtOpen);
    EXPECT_TRUE(okAfterCheck);
    EXPECT_FALSE(okAfterEdit);
    EXPECT_EQ(resultTitle, "応力計算結果");
    EXPECT_TRUE(run.Messages().empty());
    // One pass through the dialogs has to fill both records. The cover is the 110 of the second
    // edit, not the 120 of the first check, and the 1.5段 candidate gives two layers.
    for (auto& record : records) {
        const CRcBase& section = *record.GetSection();
        ASSERT_EQ(section.GetLayerCount(0), 2);
        EXPECT_DOUBLE_EQ(section.GetBarLayer(0, 0)->GetCover(), 110.0);
        EXPECT_EQ(section.GetBarLayer(0, 0)->GetBarName(), "D25");
    }
}

TEST_F(MainBarDialogs, BackReturnsWithoutAQuestionAndACancelledDesignIsPutBack) {
    Sections<CRcRectangleSingle>(1000.0, 1000.0, 0.0, 0.0);
    rc_test::AddCases(cases[0][0], {300.0});
    bool selectionStillOpen = false, decisionStillOpen = false;
    // The start value 99 cannot be mistaken for the expected 0, so the test also fails if the
    // script never gets as far as reading the count.
    std::size_t messagesAfterBack = 99;
    // The answers are used in order: No for the first question, Yes for the second. Going back
    // must not ask, or it would use up the No meant for the first Cancel.
    run.AnswerBoxes({wxID_NO, wxID_YES});
    const int result = Select({
        [&](wxDialog& d) {
            auto& select = dynamic_cast<CRebarSelectDlg&>(d);
            // This call spans the whole first decision: the double click opens it and the second
            // script sends it back. The next line runs with the selection in front again, which is
            // why it can test that the selection is still modal.
            guitest::ClickCell(select.Grid(), 7, 1, true);  // a double click goes on
            selectionStillOpen = d.IsModal();
            messagesAfterBack = run.Messages().size();
            guitest::ClickCell(select.Grid(), 6, 2);
            guitest::Click(*d.FindWindow(wxID_OK));
        },
        // The first decision goes back.
        [&](wxDialog& d) { guitest::Click(*d.FindWindow(1000)); },
        // The second edits a count, then cancels: No keeps it open, Yes ends both.
        [&](wxDialog& d) {
            auto& decide = dynamic_cast<CRebarDecideDlg&>(d);
            ASSERT_TRUE(guitest::EditCell(decide.Grid(), 1, 3, "3"));
            guitest::PressKey(WXK_RETURN);
            // The editor must have closed before Cancel is clicked, so that the edited count is in
            // the grid and the click is not spent on leaving the cell.
            guitest::PumpUntil([&] { return !decide.Grid().IsEditing(); });
            guitest::Click(*d.FindWindow(wxID_CANCEL));
            guitest::PumpUntil([&] { return run.Messages().size() >= 1; });
            guitest::PumpEvents();
            decisionStillOpen = d.IsModal();
            guitest::Click(*d.FindWindow(wxID_CANCEL));
        },
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(used, 3);
    EXPECT_TRUE(selectionStillOpen);
    EXPECT_EQ(messagesAfterBack, 0u);
    EXPECT_TRUE(decisionStillOpen);
    ASSERT_EQ(run.Messages().size(), 2u);
    EXPECT_EQ(run.Messages()[0], "中止してもよろしいですか");
    // The sections start without layers, so putting the design back means a count of 0, even
    // though a layout was on the screen and had been edited.
    EXPECT_EQ(records[0].GetSection()->GetLayerCount(0), 0) << "the cancelled layers are put back";
}

// A moment so large that the thin bars in one layer lie closer than their diameter (1500 kN·m on a
// 1000 mm wide section asks for about 1500e6 / (180 × 0.875 × 900) ≈ 10600 mm², some 330 D6 at
// about 3 mm): the selection opens on the first bar of one layer that can be laid, with no verdict
// over the grid; the first cell, picked with the pointer, says it cannot be laid.
TEST_F(MainBarDialogs, TheSelectionOpensOnBarsThatCanBeLaidAndAThinRowSaysItCannot) {
    Sections<CRcRectangleSingle>(1000.0, 1000.0, 0.0, 0.0);
    rc_test::AddCases(cases[0][0], {1500.0});
    design.m_nPitchPriority = 1;
    int openRow = 0, openCol = 0;
    std::string openTip = "<none>", firstTip, firstBar, openPitch, firstPitch;
    const int result = Select({
        [&](wxDialog& d) {
            auto& select = dynamic_cast<CRebarSelectDlg&>(d);
            openRow = select.Grid().GetGridCursorRow();
            openCol = select.Grid().GetGridCursorCol();
            openTip = select.Grid().GetToolTipText().utf8_string();
            // The pitches are kept only for the failure texts; the assertions themselves rest on
            // the cursor position and the tips.
            openPitch = select.Grid().TextMatrix(openRow, openCol);
            firstBar = select.Grid().TextMatrix(1, 0);
            firstPitch = select.Grid().TextMatrix(1, 1);
            guitest::ClickCell(select.Grid(), 1, 1);
            firstTip = select.Grid().GetToolTipText().utf8_string();
            guitest::Click(*d.FindWindow(wxID_CANCEL));
        },
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(openCol, 1) << "the selection does not open on one layer";
    EXPECT_GT(openRow, 1) << "the selection opens on " << firstBar << " at a pitch of " << firstPitch
                          << " mm, below the bar's diameter";
    EXPECT_EQ(openTip, "") << "the default candidate (pitch " << openPitch << " mm) is called one that cannot be laid";
    // rfind with position 0 can match only at the start of the text, so a result of 0 means that
    // the tip begins with the pitch. The next assertion looks for the bar's name anywhere after
    // it, because the pitch between them is a calculated number.
    EXPECT_EQ(firstTip.rfind("ﾋﾟｯﾁ ", 0), 0u) << firstTip;
    EXPECT_NE(firstTip.find("鉄筋径 " + firstBar + " より小さく配筋できません"), std::string::npos)
        << "the " << firstBar << " row at " << firstPitch << " mm does not say it cannot be laid: " << firstTip;
}

TEST_F(MainBarDialogs, TheOvalDecisionRefusesOneDivisionInTheGrid) {
    Sections<CRcHKoban>(1000.0, 2500.0, 0.0, 0.0);
    rc_test::AddCases(cases[0][0], {800.0});
    std::string title;
    const int result = Select({
        [&](wxDialog& d) {
            auto& select = dynamic_cast<CRebarSelectDlg&>(d);
            guitest::ClickCell(select.Grid(), 7, 2);
            guitest::Click(*d.FindWindow(wxID_OK));
        },
        [&](wxDialog& d) {
            auto& decide = dynamic_cast<CRebarDecide346Dlg&>(d);
            title = d.GetTitle().utf8_string();
            EXPECT_EQ(decide.Grid().TextMatrix(0, 3), "Ｒ部(半円分)");
            guitest::SaveShotAlone(d, "main_bar_decide_346");
            // The lowest value allowed is 2, so 1 is the nearest whole number that must be
            // refused. The message comes while the cell is still being edited, and the editor has
            // to stay open with the value in it.
            ASSERT_TRUE(guitest::EditCell(decide.Grid(), 2, 3, "1"));
            guitest::PressKey(WXK_RETURN);
            guitest::PumpUntil([&] { return !run.Messages().empty(); });
            guitest::PumpEvents();
            EXPECT_TRUE(decide.Grid().IsEditing()) << "the refused value stays in the editor";
            // The editor is closed by a direct call so that the click on the back button does not
            // meet an open cell holding a refused value.
            decide.Grid().DisableCellEditControl();
            guitest::Click(*d.FindWindow(1000));
        },
        [&](wxDialog& d) { guitest::Click(*d.FindWindow(wxID_CANCEL)); },
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(title, "配筋の決定");
    // At least one message is asked for, not exactly one: only the first is compared, and closing
    // the editor on the refused value may bring another.
    ASSERT_GE(run.Messages().size(), 1u);
    EXPECT_EQ(run.Messages()[0], "2以上30000以下 の範囲で入力してください");
    EXPECT_EQ(run.Captions()[0], "配筋の設定");
}

// The selections of one face and of two, dragged smaller than they open, keep the room of their
// contents: the grids' scrollbars laid out below their own room is a toolkit critical.
TEST_F(MainBarDialogs, NoSelectionDialogShrinksBelowItsContents) {
    std::vector<std::pair<std::string, DraggedSmaller>> seen;
    Sections<CRcRectangleSingle>(1000.0, 1000.0, 0.0, 0.0);
    rc_test::AddCases(cases[0][0], {300.0});
    Select({[&](wxDialog& d) { seen.push_back({"415", DragSmallerAndCancel(d)}); }});
    // The new section type replaces the one in both records, and with it the chooser opens the
    // two-face selection instead of the single one. The fixture thus serves two runs in one test.
    Sections<CRcRectangleDbl>(1000.0, 1000.0, 0.0, 0.0);
    rc_test::AddCases(cases[0][0], {-200.0});
    Select({[&](wxDialog& d) { seen.push_back({"720", DragSmallerAndCancel(d)}); }});
    ExpectNoneShrankBelowItsContents(seen, "the selection has no least size of its contents");
}

TEST_F(MainBarDialogs, TheTwoFaceDialogsFollowTheActiveFaceAndShowAPagePerFace) {
    Sections<CRcRectangleDbl>(1000.0, 1000.0, 0.0, 0.0);
    // A moment of each sign puts tension on opposite faces in turn, so both faces need bars.
    rc_test::AddCases(cases[0][0], {300.0, -200.0});
    std::string upperLabel, lowerLabel, asUpper, asLower;
    bool lowerYellow = false, upperPlain = false;
    std::vector<std::string> tabs;
    const int result = Select({
        [&](wxDialog& d) {
            auto& select = dynamic_cast<CRebarSelect720Dlg&>(d);
            upperLabel = select.Label(0).GetLabel().utf8_string();
            // Clicking in the second grid makes the lower face the active one and picks its
            // candidate: row 6, column 1 is D22 in one layer, the name found in the record at the
            // end. The yellow label must move to this face and leave the other.
            guitest::ClickCell(select.Grid(1), 6, 1);
            lowerLabel = select.Label(1).GetLabel().utf8_string();
            lowerYellow = select.Label(1).GetBackgroundColour() == wxColour(255, 255, 0);
            upperPlain = select.Label(0).GetBackgroundColour() != wxColour(255, 255, 0);
            guitest::SaveShotAlone(d, "main_bar_select_720");
            guitest::Click(*d.FindWindow(wxID_OK));
        },
        [&](wxDialog& d) {
            auto& decide = dynamic_cast<CRebarDecide721Dlg&>(d);
            asUpper = TextOf(d, 1996);
            guitest::ClickCell(decide.Grid(1), 1, 2);
            // The text in 1996 belongs to the active face, so it is read again only after the
            // presenter has changed faces; read earlier, it could still be the upper face's text.
            guitest::PumpUntil([&] { return decide.Presenter().ActiveFace() == 1; });
            asLower = TextOf(d, 1996);
            guitest::SaveShotAlone(d, "main_bar_decide_721");
            guitest::Click(*d.FindWindow(1009));
            guitest::Click(*d.FindWindow(wxID_OK));
        },
        [&](wxDialog& d) {
            auto& sheet = dynamic_cast<CRcPSheetChkBase&>(d);
            // The result of a two-face check is one sheet with a page for each face, so a single
            // script closes it, where two separate dialogs would need two.
            for (int i = 0; i < sheet.GetCheckPageCount(); ++i) tabs.push_back(sheet.GetBookCtrl()->GetPageText(i).utf8_string());
            guitest::Click(*d.FindWindow(wxID_OK));
        },
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(upperLabel, "[上側鉄筋]");
    EXPECT_EQ(lowerLabel, "[下側鉄筋]");
    EXPECT_TRUE(lowerYellow);
    EXPECT_TRUE(upperPlain);
    EXPECT_NE(asUpper, asLower);
    EXPECT_EQ(tabs, (std::vector<std::string>{"上側鉄筋", "下側鉄筋"}));
    EXPECT_EQ(records[0].GetSection()->GetBarLayer(1, 0)->GetBarName(), "D22");
}

}  // namespace

namespace {

// The decision dialogs opened straight on the design's chosen candidate (as the selection would),
// each the first window of its test, so that a picture of it can be taken (ZW_SHOTS).
class DecisionOnScreen : public MainBarDialogs {
protected:
    class DirectChooser : public CRcArrangeChooser {
    public:
        // The return value goes back to the design as the outcome of the selection: 1 for
        // accepted, 0 for cancelled. A test must set "open" before it calls SelectArrangement, as
        // calling an empty std::function throws.
        int RunSelection(int, CRcArrangeDesign& design) override { return open(design); }
        std::function<int(CRcArrangeDesign&)> open;
    };
    DirectChooser direct;
    // Declared after "direct", this is constructed later and destroyed earlier, so the chooser it
    // refers to exists for as long as it does.
    ScopedRcArrangeChooser scopedDirect{direct};
};

TEST_F(DecisionOnScreen, ACircleOpensWithoutTheModeButtonAndStandardPitch) {
    Sections<CRcCircle>(600.0, 200.0);
    rc_test::AddCases(cases[0][0], {500.0});
    design.m_nPitchPriority = 1;
    bool modeEnabled = true;
    long standardBack = 0;
    std::string text, countCell;
    direct.open = [&](CRcArrangeDesign& d) {
        CRebarDecideDlg decide(nullptr);
        // Open counts bars and arrangements from zero, without the heading row and column: 6 and 0
        // stand for grid cell (7, 1) of the selection.
        decide.Presenter().Open(&d, 6, 0, 1);  // D25, one layer
        return run.Run(decide, [&] {
            modeEnabled = decide.FindWindow(1998)->IsEnabled();
            standardBack = decide.Grid().CellBackColorBgr(1, 5);
            text = TextOf(decide, 1012);
            countCell = decide.Grid().TextMatrix(1, 3);
            guitest::SaveShot(decide, "main_bar_decide_416_circle");
            // Ending with Cancel makes Run return wxID_CANCEL, so the lambda returns 0 and the
            // design reports no arrangement. The dialog is a local object; what the assertions
            // need is copied out before it goes.
            decide.EndModal(wxID_CANCEL);
        }) == wxID_OK ? 1 : 0;
    };
    EXPECT_EQ(design.SelectArrangement(&cancelled), 0);
    EXPECT_FALSE(modeEnabled);
    // The value is in blue-green-red order, so 0xFFFF00 is full blue and green with no red, which
    // is cyan and not yellow.
    EXPECT_EQ(standardBack, 0xFFFF00);
    EXPECT_EQ(countCell.find('.'), std::string::npos) << countCell << ": whole bars";
    // Only the start of the text is compared, up to the label of the bar radius, because the
    // number after it depends on the layout.
    EXPECT_EQ(text.rfind("半径 R =     600.0 mm\n中空半径 Ro =     200.0 mm\n鉄筋半径 Rs =", 0), 0u) << text;
}

TEST_F(DecisionOnScreen, TheRoundedRectangleShowsItsTwoHeadingRows) {
    Sections<CRcRRectangle>(1200.0, 900.0, 150.0, 0.0, 0.0, 0.0);
    rc_test::AddCases(cases[0][0], {900.0});
    std::string top, below, vertical;
    direct.open = [&](CRcArrangeDesign& d) {
        CRebarDecide347Dlg decide(nullptr);
        decide.Presenter().Open(&d, 6, 1, 1);
        return run.Run(decide, [&] {
            top = decide.Grid().TextMatrix(0, 7);
            below = decide.Grid().TextMatrix(1, 7);
            // This grid has two heading rows, so its values begin at row 2, where the other
            // decision grids begin at row 1.
            vertical = decide.Grid().TextMatrix(2, 7);
            guitest::SaveShot(decide, "main_bar_decide_347");
            decide.EndModal(wxID_CANCEL);
        }) == wxID_OK ? 1 : 0;
    };
    EXPECT_EQ(design.SelectArrangement(&cancelled), 0);
    EXPECT_EQ(top, "鉛直部(片側分)");
    EXPECT_EQ(below, "分割");
    EXPECT_FALSE(vertical.empty());
}

TEST_F(DecisionOnScreen, TheTwoFaceDecisionShowsBothFaces) {
    Sections<CRcRectangleDbl>(1000.0, 1000.0, 0.0, 0.0);
    rc_test::AddCases(cases[0][0], {300.0, -200.0});
    std::string upperPlace, lowerPlace;
    direct.open = [&](CRcArrangeDesign& d) {
        CRebarDecide721Dlg decide(nullptr);
        // One chosen cell per face, the upper first: {6, 1} is D25 in 1.5段 and {5, 0} is D22 in
        // one layer. Different cells keep the two faces apart.
        decide.Presenter().Open(&d, {mainbars::ChosenCell{6, 1}, mainbars::ChosenCell{5, 0}}, 1);
        return run.Run(decide, [&] {
            upperPlace = decide.Grid(0).TextMatrix(1, 0);
            lowerPlace = decide.Grid(1).TextMatrix(1, 0);
            guitest::SaveShot(decide, "main_bar_decide_721");
            decide.EndModal(wxID_CANCEL);
        }) == wxID_OK ? 1 : 0;
    };
    EXPECT_EQ(design.SelectArrangement(&cancelled), 0);
    EXPECT_EQ(upperPlace, "上");
    EXPECT_EQ(lowerPlace, "下");
}

// Each decision dialog opens at the size its values take and cannot be made smaller: dragged
// smaller, its grids' scrollbars and its buttons would get less room than they take (the toolkit's
// "gtk_box_gadget_distribute: assertion 'size >= 0' failed in GtkScrollbar").
TEST_F(DecisionOnScreen, NoDecisionDialogShrinksBelowItsContents) {
    Sections<CRcRectangleDbl>(1000.0, 1000.0, 0.0, 0.0);
    rc_test::AddCases(cases[0][0], {300.0, -200.0});
    std::vector<std::pair<std::string, DraggedSmaller>> seen;
    direct.open = [&](CRcArrangeDesign& d) {
        CRebarDecide721Dlg pair(nullptr);
        pair.Presenter().Open(&d, {mainbars::ChosenCell{6, 1}, mainbars::ChosenCell{5, 0}}, 1);
        // Both dialogs run one after the other within a single call of the chooser, each closed by
        // the drag helper before the next opens. Their results are not used, and the 0 returned
        // reports a cancelled selection.
        run.Run(pair, [&] { seen.push_back({"721", DragSmallerAndCancel(pair)}); });
        CRebarDecideDlg single(nullptr);
        single.Presenter().Open(&d, 6, 0, 1);
        run.Run(single, [&] { seen.push_back({"416", DragSmallerAndCancel(single)}); });
        return 0;
    };
    design.SelectArrangement(&cancelled);
    ExpectNoneShrankBelowItsContents(seen, "the dialog has no least size of its contents");
}

TEST_F(DecisionOnScreen, TheRectangleSwitchesBetweenPitchAndCountInput) {
    Sections<CRcRectangleSingle>(1000.0, 1000.0, 0.0, 0.0);
    rc_test::AddCases(cases[0][0], {300.0});
    design.m_nPitchPriority = 1;
    std::string atOpen, afterClick, text;
    direct.open = [&](CRcArrangeDesign& d) {
        CRebarDecideDlg decide(nullptr);
        decide.Presenter().Open(&d, 6, 1, 1);  // D25, 1.5段
        return run.Run(decide, [&] {
            atOpen = TextOf(decide, 1998);
            text = TextOf(decide, 1012);
            guitest::SaveShot(decide, "main_bar_decide_416_rect");
            guitest::Click(*decide.FindWindow(1998));
            afterClick = TextOf(decide, 1998);
            decide.EndModal(wxID_CANCEL);
        }) == wxID_OK ? 1 : 0;
    };
    EXPECT_EQ(design.SelectArrangement(&cancelled), 0);
    // The button names the input it would change to, not the one in use. "本数入力に変更" therefore means
    // that pitches are being entered now, and the label turns round after the click.
    EXPECT_EQ(atOpen, "本数入力に変更") << "pitch priority opens on pitch input";
    EXPECT_EQ(afterClick, "ﾋﾟｯﾁ入力に変更");
    // The numbers are padded to a common width: 1000.0 follows four spaces here, 600.0 five in the
    // circle's text. A change of width or decimals breaks this comparison.
    EXPECT_EQ(text.rfind("部材幅 B =    1000.0 mm\n部材高 H =    1000.0 mm\n有効高 d =", 0), 0u) << text;
}

}  // namespace
