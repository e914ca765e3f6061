// The cover page editor and its element dialogs on the screen: the default A4 cover drawn at the
// area's scale, a real drag, the pop-up menu's greyed items, delete and paste, a double click into
// the text dialog, the buttons' messages, OK handing the layout back and Cancel's question; and each
// element dialog's fields as the user types and leaves them.

#include "common/report/cover/text_element.h"
#include "common/report/cover/text_element_signet.h"
#include "common/ui/cover_editor/view/cover_element_dlgs.h"
#include "common/ui/cover_editor/view/cover_page_dlg.h"
#include "gui/common/grid_actions.h"
#include "gui/common/user_actions.h"
#include "platform/ui/flex_grid.h"

#include <gtest/gtest.h>
#include <cmath>
#include <tuple>
#include <wx/checkbox.h>
#include <wx/menu.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

namespace {

using namespace cover_editor;

// The id must be that of a text control in the dialog: the cast is not checked and the result is
// dereferenced at once.
wxTextCtrl& Edit(wxWindow& dialog, int id) { return *static_cast<wxTextCtrl*>(dialog.FindWindow(id)); }
std::string Text(wxWindow& dialog, int id) { return Edit(dialog, id).GetValue().utf8_string(); }

// The middle of an element as last drawn, in the drawing area's pixels.
wxPoint Middle(const CTextElementBase& e) {
    // The rectangle is filled in by painting, so the page must have been drawn before this is
    // asked. The point is relative to the drawing area and goes through ClientToScreen before the
    // pointer is sent there.
    return {(e.m_drawnRect.left + e.m_drawnRect.right) / 2, (e.m_drawnRect.top + e.m_drawnRect.bottom) / 2};
}

// The dialog lives on the heap until TearDown, so a test can still read its editor after the modal
// run has returned.
class CoverPageDialog : public ::testing::Test {
protected:
    // One margin serves all four sides. Elements whose m_bBuilt is set are shown as given; a root
    // that was never built is replaced by the default cover of four elements.
    void Open(CTextElementRoot elements, double margin = 30.0, std::int32_t frameStyle = 0) {
        dialog = new CCoverPageDlg(nullptr);
        dialog->Editor().CopyIn(elements, frameStyle, margin, margin, margin, margin, std::nullopt);
    }
    void TearDown() override {
        if (dialog != nullptr) dialog->Destroy();
        // Destroy only queues a top-level window for deletion. The events are pumped so that it is
        // gone before the next test opens its own.
        guitest::PumpEvents();
    }
    // This is the editor's own element and not a copy: a reference held during a drag sees each
    // new position. It must not be used after the element has been deleted.
    const CTextElementBase& At(std::size_t i) { return *dialog->Editor().Elements().Elements().at(i); }
    std::size_t Count() { return dialog->Editor().Elements().Elements().size(); }
    // Waits until the page has been painted (the elements have their drawn rectangles).
    // The window may still be placed and sized after it showed: the page counts as steady once its
    // scale and place stayed the same over a few rounds of events.
    void WaitForPage() {
        // A page without elements has no rectangle to wait for, so it passes at once. Otherwise a
        // rectangle with some width is the sign that painting has taken place.
        guitest::PumpUntil([&] { return Count() == 0 || At(0).m_drawnRect.right > At(0).m_drawnRect.left; });
        // These are the values from which the tests work out where to click: if one of them
        // changed afterwards, the pointer would land beside the element.
        auto place = [&] {
            const CoverPreviewScale& s = dialog->Editor().Scale();
            return std::make_tuple(s.k, s.originX, s.originY, dialog->DrawingArea().GetScreenPosition());
        };
        // Three unchanged rounds in a row are needed, and a change starts the count again: same,
        // same, moved, same, same, same ends after the sixth round. The limit of 50 rounds keeps a
        // window that never settles from hanging the test.
        for (int steady = 0, round = 0; steady < 3 && round < 50; ++round) {
            const auto before = place();
            guitest::Settle();
            steady = place() == before ? steady + 1 : 0;
        }
    }
    // A right click in the area; the menu's items are read and `command` chosen.
    void RightClick(wxPoint p, int command) {
        // The chooser answers in place of a user at the pop-up menu. It stays set on the dialog
        // after this method returns, so `command` is captured by value.
        dialog->SetMenuChooser([this, command](wxMenu& menu) {
            // The states of the previous menu are dropped, so a test that compares two menus
            // copies `menuSeen` between the clicks.
            menuSeen.clear();
            for (const int id : {kCmdEdit, kCmdCopy, kCmdPaste, kCmdDelete, kCmdSendToBack, kCmdPosition,
                                 kCmdAlignLeft, kCmdAlignCentre, kCmdAlignRight, kCmdAddText})
                menuSeen[id] = menu.IsEnabled(CCoverPageDlg::MenuItemId(id));
            // The answer is the toolkit's id of the item, not the editor's command number; 0
            // closes the menu without a command.
            return command > 0 ? CCoverPageDlg::MenuItemId(command) : 0;
        });
        wxUIActionSimulator sim;
        const wxPoint screen = dialog->DrawingArea().ClientToScreen(p);
        sim.MouseMove(screen.x, screen.y);
        // The move is delivered before the button is pressed, so that the click is taken at the
        // new place.
        guitest::PumpEvents();
        sim.MouseClick(wxMOUSE_BTN_RIGHT);
        guitest::PumpEvents();
    }

    CCoverPageDlg* dialog = nullptr;
    guitest::DialogRun run;
    std::map<int, bool> menuSeen;
};

CTextElementRoot WithFrame(double x, double y) {
    CTextElementRoot root;
    // Marked as built, or the editor would put the default cover in place of this single frame.
    root.m_bBuilt = 1;
    auto frame = std::make_unique<CTextElementSignet>();
    frame->m_dX = x;
    frame->m_dY = y;
    root.AddTail(std::move(frame));
    return root;
}

TEST_F(CoverPageDialog, OpensOnTheDefaultA4CoverAndRefitsThePaperWhenResized) {
    CTextElementRoot unbuilt;
    // Only the title is set. The editor builds the default cover around it, and the title comes
    // back as the text of the fourth element.
    unbuilt.m_strTitleText = "橋脚設計計算書";
    Open(unbuilt);
    CoverPreviewScale first, resized;
    wxSize areaAfter;
    const int result = run.Run(*dialog, [&] {
        WaitForPage();
        guitest::SaveShot(*dialog, "cover_page_default");
        first = dialog->Editor().Scale();
        dialog->SetSize(dialog->GetSize() + wxSize(-60, 80));
        // The resize arrives through events, so the test waits for the scale itself to change
        // before it reads anything.
        guitest::PumpUntil([&] { return dialog->Editor().Scale().k != first.k; });
        guitest::PumpEvents();
        resized = dialog->Editor().Scale();
        // Read together with the scale, since the expected scale is computed from this size once
        // the dialog has closed.
        areaAfter = dialog->DrawingArea().GetClientSize();
        guitest::Click(*dialog->FindWindow(wxID_CANCEL));
    });
    EXPECT_EQ(result, wxID_CANCEL);
    EXPECT_TRUE(run.Messages().empty());  // nothing changed: no question
    ASSERT_EQ(Count(), 4u);
    EXPECT_EQ(static_cast<const CTextElement&>(At(3)).m_strText, "橋脚設計計算書");
    EXPECT_EQ(dialog->Editor().Paper().width, 210.0);
    // The paper fills the area as the scale rule says for the area's new size.
    const CoverPreviewScale expected = FitPreviewScale(areaAfter.x, areaAfter.y, {210.0, 297.0}, wxScreenDC().GetPPI().y);
    // FitPreviewScale is given the same area, paper and screen resolution as the page on screen,
    // so the factor has to agree to the last digits and the page rectangle exactly.
    EXPECT_DOUBLE_EQ(resized.k, expected.k);
    EXPECT_EQ(resized.page, expected.page);
    EXPECT_NE(first.k, resized.k);
}

TEST_F(CoverPageDialog, ADragWithTheMouseMovesTheElementByItsTravel) {
    Open(WithFrame(40.0, 50.0));
    double x = 0, y = 0, expectX = 0, expectY = 0;
    const int result = run.Run(*dialog, [&] {
        WaitForPage();
        const CTextElementBase& frame = At(0);
        // The scale is copied and both targets are computed before the button goes down. They
        // start from the drawn corner in whole pixels rather than from 40.0 and 50.0, because the
        // rounding of that corner goes into the position the drag yields.
        const CoverPreviewScale scale = dialog->Editor().Scale();
        const wxPoint start = Middle(frame);
        // (corner + travel - origin) / k, the travel being (+30, +20) pixels.
        expectX = (frame.m_drawnRect.left + 30 - scale.originX) / scale.k;
        expectY = (frame.m_drawnRect.top + 20 - scale.originY) / scale.k;
        wxUIActionSimulator sim;
        const wxPoint screen = dialog->DrawingArea().ClientToScreen(start);
        sim.MouseMove(screen.x, screen.y);
        guitest::PumpEvents();
        sim.MouseDown();
        guitest::PumpEvents();
        // Five moves of (6, 4) pixels add up to the travel of (30, 20) used above. Events are
        // pumped after each, so the page receives a drag in steps and not one jump.
        for (int step = 1; step <= 5; ++step) {
            const wxPoint to = dialog->DrawingArea().ClientToScreen(start + wxPoint(6 * step, 4 * step));
            sim.MouseMove(to.x, to.y);
            guitest::PumpEvents();
        }
        // The toolkit may deliver the last move late: the button comes up once it arrived.
        guitest::PumpUntil([&] { return std::abs(frame.m_dX - expectX) < 1e-9; });
        sim.MouseUp();
        guitest::PumpEvents();
        // The position is copied at the end of the drag, before the screenshot and OK can have a
        // part in it.
        x = frame.m_dX;
        y = frame.m_dY;
        guitest::SaveShot(*dialog, "cover_page_dragged");  // (it moves the window: last)
        guitest::Click(*dialog->FindWindow(wxID_OK));
    });
    EXPECT_EQ(result, wxID_OK);
    // This is stricter than the wait above, which is satisfied within 1e-9.
    EXPECT_DOUBLE_EQ(x, expectX);
    EXPECT_DOUBLE_EQ(y, expectY);
    EXPECT_TRUE(dialog->Editor().IsModified());
}

TEST_F(CoverPageDialog, MenuGreysWhatNeedsAnElementAndDeleteThenPasteBringsItBack) {
    Open(WithFrame(40.0, 50.0));
    std::map<int, bool> onEmpty, onFrame, afterDelete;
    std::size_t countAfterDelete = 0;
    // The one answer queued is for the question that Delete asks.
    run.AnswerBoxes({wxID_YES});
    const int result = run.Run(*dialog, [&] {
        WaitForPage();
        // This point near the corner of the area is off the frame, so the menu opens with no
        // element under the pointer.
        RightClick({10, 10}, 0);
        onEmpty = menuSeen;
        RightClick(Middle(At(0)), kCmdDelete);
        onFrame = menuSeen;
        // The delete happens only after its question is answered, so the test waits for the page
        // to be empty before it counts.
        guitest::PumpUntil([&] { return Count() == 0; });
        countAfterDelete = Count();
        // Nothing was ever copied by command: Paste was grey on the frame and is offered now,
        // because the delete itself kept the element for pasting.
        RightClick({200, 150}, kCmdPaste);
        afterDelete = menuSeen;
        guitest::PumpEvents();
        RightClick(Middle(At(0)), 0);  // the menu closed without a command: the mark stays
        guitest::SaveShot(*dialog, "cover_page_selected");
        guitest::Click(*dialog->FindWindow(wxID_OK));
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_FALSE(onEmpty[kCmdEdit]);
    EXPECT_FALSE(onEmpty[kCmdDelete]);
    EXPECT_FALSE(onEmpty[kCmdAlignRight]);
    EXPECT_FALSE(onEmpty[kCmdPaste]);
    EXPECT_TRUE(onEmpty[kCmdAddText]);
    EXPECT_TRUE(onFrame[kCmdEdit]);
    EXPECT_TRUE(onFrame[kCmdSendToBack]);
    EXPECT_FALSE(onFrame[kCmdPaste]);
    EXPECT_TRUE(afterDelete[kCmdPaste]);
    // The page is empty at this moment, so there is nothing for Copy to take.
    EXPECT_FALSE(afterDelete[kCmdCopy]);
    EXPECT_EQ(countAfterDelete, 0u);
    ASSERT_EQ(run.Messages().size(), 1u);
    EXPECT_EQ(run.Messages()[0], "削除してよろしいですか");
    ASSERT_EQ(Count(), 1u);
    const CoverPreviewScale scale = dialog->Editor().Scale();
    // The pasted element has its left edge where the menu was opened, not at its old 40.0. The
    // pixel is turned back into paper units: with an origin of 20 and a k of 2, for example, pixel
    // 200 would give 90.0.
    EXPECT_DOUBLE_EQ(At(0).m_dX, (200 - scale.originX) / scale.k);
    EXPECT_EQ(At(0).GetType(), CTextElementBase::kSignet);
}

TEST_F(CoverPageDialog, DoubleClickOpensTheTextDialogAndItsOkChangesTheLine) {
    CTextElementRoot root;
    root.m_bBuilt = 1;
    auto text = std::make_unique<CTextElement>();
    text->m_strText = "設計計算書";
    // Font sizes are in tenths of a point, so this is 30 pt.
    text->m_font.m_nSize = 300;
    text->m_dX = 40.0;
    text->m_dY = 60.0;
    root.AddTail(std::move(text));
    // The root is moved because it owns its elements; from here on the text is reached through the
    // editor.
    Open(std::move(root));
    std::string shown;
    const int result = run.Run(*dialog, [&] {
        WaitForPage();
        // The handler has to exist before the double click: the text dialog is modal, and the test
        // gets control back only after something has closed it.
        guitest::NestedDialogUser user(*dialog, {[&](wxDialog& d) {
            EXPECT_EQ(d.GetTitle().utf8_string(), "ﾃｷｽﾄの設定");
            shown = Text(d, TextItemPresenter::kIdText);
            guitest::SaveShot(d, "cover_text_dialog");
            ASSERT_TRUE(guitest::FocusOn(Edit(d, TextItemPresenter::kIdText)));
            guitest::TypeInto(Edit(d, TextItemPresenter::kIdText), "橋脚の設計");
            guitest::Click(*d.FindWindow(wxID_OK));
        }});
        const wxPoint p = Middle(At(0));
        // The last argument makes it a double click.
        guitest::ClickAt(dialog->DrawingArea(), p.x, p.y, true);
        // Waits until the handler has dealt with the text dialog, as the cover's OK is out of
        // reach while that dialog is open.
        guitest::PumpUntil([&] { return user.Used() == 1; });
        guitest::PumpEvents();
        guitest::Click(*dialog->FindWindow(wxID_OK));
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(shown, "設計計算書");
    EXPECT_EQ(static_cast<const CTextElement&>(At(0)).m_strText, "橋脚の設計");
}

TEST_F(CoverPageDialog, FitRefusesNarrowMarginsAndResetRebuildsTheDefaultCover) {
    // Margins of 60.0 on paper 210.0 wide leave 210 - 60 - 60 = 90, which is under the 100 mm that
    // the fit asks for.
    Open(WithFrame(40.0, 50.0), 60.0);
    // In order: Yes to the fit, OK to its refusal, Yes to the reset, No to the first Cancel and
    // Yes to the second.
    run.AnswerBoxes({wxID_YES, wxID_OK, wxID_YES, wxID_NO, wxID_YES});
    const int result = run.Run(*dialog, [&] {
        WaitForPage();
        guitest::Click(*dialog->FindWindow(CCoverPageDlg::kIdFit));
        guitest::PumpUntil([&] { return run.Messages().size() >= 2; });
        guitest::Click(*dialog->FindWindow(CCoverPageDlg::kIdReset));
        // The count going from 1 to 4 shows that the single frame has given way to the default
        // cover.
        guitest::PumpUntil([&] { return Count() == 4; });
        guitest::Click(*dialog->FindWindow(wxID_CANCEL));  // No: stays open
        // The second Cancel waits for the fourth message, so that it is not clicked while the
        // first question is still pending.
        guitest::PumpUntil([&] { return run.Messages().size() >= 4; });
        guitest::Click(*dialog->FindWindow(wxID_CANCEL));  // Yes
    });
    EXPECT_EQ(result, wxID_CANCEL);
    ASSERT_EQ(run.Messages().size(), 5u);
    EXPECT_EQ(run.Messages()[0], CoverPageEditor::kFitQuestion);
    EXPECT_EQ(run.Messages()[1], "横方向の表示幅(ﾏｰｼﾞﾝ間)が,100mm未満です");
    EXPECT_EQ(run.Messages()[2], "現在の設定を無効にし,初期設定値に戻します");
    EXPECT_EQ(run.Messages()[3], "変更を無効にしてよろしいですか");
    EXPECT_EQ(Count(), 4u);
}

TEST_F(CoverPageDialog, OkHandsTheLayoutToTheOpenerAndCancelLeavesItsOwn) {
    CTextElementRoot mine = WithFrame(40.0, 50.0);
    // Starts as true, so that the false expected from the cancelled dialog must come from the
    // call.
    bool changed = true;
    // RunCoverPageDialog makes its own dialog and returns after that has closed. The host gives it
    // a running parent, under which the nested user can meet it.
    auto* top = new wxDialog(nullptr, wxID_ANY, "host");
    // The user clicks the frame, right-clicks it, takes the menu's command and leaves with `button`.
    auto alignThen = [](int command, int button) {
        // Captured by value: the returned function runs long after alignThen has ended.
        return [command, button](wxDialog& d) {
            auto& cover = static_cast<CCoverPageDlg&>(d);
            cover.SetMenuChooser([command](wxMenu&) { return CCoverPageDlg::MenuItemId(command); });
            guitest::PumpEvents();
            const wxPoint p = Middle(*cover.Editor().Elements().Elements()[0]);
            // The right click below has no move of its own and falls where this click left the
            // pointer, on the frame.
            guitest::ClickAt(cover.DrawingArea(), p.x, p.y);
            wxUIActionSimulator sim;
            sim.MouseClick(wxMOUSE_BTN_RIGHT);
            guitest::PumpEvents();
            guitest::Click(*d.FindWindow(button));
        };
    };
    // Aligned left, then Cancel (asked, Yes); aligned right, then OK.
    guitest::NestedDialogUser user(*top, {alignThen(kCmdAlignLeft, wxID_CANCEL), alignThen(kCmdAlignRight, wxID_OK)});
    // One answer is enough: only the cancelled run asks, and OK closes without a question.
    run.AnswerBoxes({wxID_YES});
    run.Run(*top, [&] {
        changed = RunCoverPageDialog(top, mine, 2, 30, 30, 30, 30, std::nullopt);
        EXPECT_FALSE(changed);
        // The alignment was made on the editor's own elements, so the opener's frame is still at
        // 40.0 after Cancel.
        EXPECT_EQ(mine.Elements()[0]->m_dX, 40.0);
        changed = RunCoverPageDialog(top, mine, 2, 30, 30, 30, 30, std::nullopt);
        // The host is left without a click, as it has no buttons; this ends its modal loop and
        // lets Run return.
        top->EndModal(wxID_OK);
    });
    top->Destroy();
    EXPECT_TRUE(changed);
    EXPECT_EQ(user.Used(), 2);
    // Right edge on the right margin: 210 - 30 - 56 = 124.0.
    EXPECT_DOUBLE_EQ(mine.Elements()[0]->m_dX, 124.0);
    ASSERT_EQ(run.Messages().size(), 1u);
    EXPECT_EQ(run.Messages()[0], "変更を無効にしてよろしいですか");
}

// ---- the element dialogs ----

class ElementDialog : public ::testing::Test {
protected:
    void TearDown() override {
        if (dialog != nullptr) dialog->Destroy();
        guitest::PumpEvents();
    }
    wxDialog* dialog = nullptr;
    guitest::DialogRun run;
};

TEST_F(ElementDialog, FigureSizeRefusesThreeHundredAndTheHeightFollows) {
    auto* size = new CFigureSizeDlg(nullptr);
    // Handed to the fixture at once, so that TearDown destroys the dialog even when an ASSERT ends
    // the test early.
    dialog = size;
    // The figure's own size of 400 by 200 gives the ratio of 2 to 1 that the height follows: a
    // width of 100 makes 50.0. The opening 30.0 by 80.0 does not have that ratio.
    size->Presenter().CopyIn(30.0, 80.0, 400, 200);
    std::string heightShown;
    const int result = run.Run(*size, [&] {
        guitest::SaveShot(*size, "cover_figure_size");
        // The upper limit itself is refused, as the range excludes both ends. The click on the
        // height field is what makes the width lose the focus and be checked.
        guitest::TypeAndClick(*size, FigureSizePresenter::kIdWidth, "300", *size->FindWindow(FigureSizePresenter::kIdHeight));
        guitest::PumpUntil([&] { return run.Messages().size() >= 1; });
        guitest::TypeAndClick(*size, FigureSizePresenter::kIdWidth, "100", *size->FindWindow(FigureSizePresenter::kIdHeight));
        heightShown = Text(*size, FigureSizePresenter::kIdHeight);
        guitest::Click(*size->FindWindow(wxID_OK));
    });
    EXPECT_EQ(result, wxID_OK);
    ASSERT_EQ(run.Messages().size(), 1u);
    EXPECT_EQ(run.Messages()[0], "0.0より大300.0より小の範囲で入力してください");
    EXPECT_EQ(heightShown, "50.0");
    EXPECT_DOUBLE_EQ(size->Presenter().Height(), 50.0);
}

TEST_F(ElementDialog, SealFrameGrowsItsGridAndATitleEditAloneCancelsWithoutAsking) {
    CTextElementSignet frame;
    auto* stamp = new CStampFrameDlg(nullptr);
    dialog = stamp;
    stamp->Presenter().CopyIn(&frame);
    int rows = 0;
    std::string title6;
    const int result = run.Run(*stamp, [&] {
        // 11 is one above the limit; the refusal leaves the field to be typed again, and the 6
        // that follows is accepted.
        guitest::TypeAndClick(*stamp, StampFramePresenter::kIdCount, "11", *stamp->FindWindow(StampFramePresenter::kIdWidth));
        guitest::PumpUntil([&] { return run.Messages().size() >= 1; });
        guitest::TypeAndClick(*stamp, StampFramePresenter::kIdCount, "6", *stamp->FindWindow(StampFramePresenter::kIdWidth));
        // The grid has a heading row above the titles, so six columns of the seal frame make seven
        // rows. Row 6 is a new column, whose title is still empty.
        rows = stamp->Grid().Rows();
        title6 = stamp->Grid().TextMatrix(6, 1);
        guitest::SaveShot(*stamp, "cover_seal_frame");
        guitest::Click(*stamp->FindWindow(wxID_CANCEL));  // the count was accepted: asks, No
        guitest::PumpUntil([&] { return run.Messages().size() >= 2; });
        // After No the dialog is still open with its count of 6, and OK writes that into the
        // frame.
        guitest::Click(*stamp->FindWindow(wxID_OK));
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(run.Messages()[0], "1以上10以下の範囲で入力してください");
    EXPECT_EQ(run.Messages()[1], "変更を無効にしてよろしいですか");
    EXPECT_EQ(rows, 7);
    EXPECT_EQ(title6, "");
    EXPECT_EQ(frame.GetColumnCount(), 6u);

    // A title edited in the grid, then Cancel: no question.
    CTextElementSignet other;
    auto* second = new CStampFrameDlg(nullptr);
    second->Presenter().CopyIn(&other);
    // A second run with its own list of messages, so that those of the first part do not count
    // against the empty list expected below.
    guitest::DialogRun again;
    bool edited = false;
    const int cancelled = again.Run(*second, [&] {
        edited = guitest::EditCell(second->Grid(), 2, 1, "照査");
        guitest::PressKey(WXK_RETURN);  // the edit ends in the cell
        guitest::PumpEvents();
        guitest::Click(*second->FindWindow(wxID_CANCEL));
    });
    EXPECT_TRUE(edited);
    EXPECT_EQ(cancelled, wxID_CANCEL);
    EXPECT_TRUE(again.Messages().empty());
    // Row 2 of the grid is title index 1. A title goes into the element when its edit ends, so it
    // is there even though the dialog was cancelled, and Cancel has no question to ask about it.
    EXPECT_EQ(other.GetColumnTitle(1), "照査");
    // The fixture holds only the first dialog, so this one is destroyed here.
    second->Destroy();
}

TEST_F(ElementDialog, TextSpreadWidthIsCheckedOnlyWhileTheBoxIsTicked) {
    CTextElement text;
    text.m_strText = "設計";
    auto* item = new CTextItemDlg(nullptr);
    dialog = item;
    // 210.0 is the upper limit of the spread width, and 1 opens the dialog with the spread box
    // ticked.
    item->Presenter().CopyIn(&text, 210.0, 1);
    std::string placeholder;
    bool widthEnabled = true;
    const int result = run.Run(*item, [&] {
        // 210.1 is just above the limit and brings the message; 210.0, the limit itself, is then
        // accepted without one.
        guitest::TypeAndClick(*item, TextItemPresenter::kIdSpreadWidth, "210.1", *item->FindWindow(TextItemPresenter::kIdText));
        guitest::PumpUntil([&] { return run.Messages().size() >= 1; });
        guitest::TypeAndClick(*item, TextItemPresenter::kIdSpreadWidth, "210.0", *item->FindWindow(TextItemPresenter::kIdText));
        ASSERT_TRUE(guitest::FocusOn(*item->FindWindow(TextItemPresenter::kIdSpreadWidth)));
        guitest::TypeInto(*item->FindWindow(TextItemPresenter::kIdSpreadWidth), "9.9");
        // Unticking takes the width out of use before it is checked, so the 9.9, below the least
        // 10.0, is dropped and no second message comes.
        guitest::Click(*item->FindWindow(TextItemPresenter::kIdSpread));  // cleared
        guitest::PumpEvents();
        placeholder = Text(*item, TextItemPresenter::kIdSpreadWidth);
        widthEnabled = item->FindWindow(TextItemPresenter::kIdSpreadWidth)->IsEnabled();
        guitest::SaveShot(*item, "cover_text_unspread");
        guitest::Click(*item->FindWindow(wxID_OK));
    });
    EXPECT_EQ(result, wxID_OK);
    ASSERT_EQ(run.Messages().size(), 1u);
    EXPECT_EQ(run.Messages()[0], "10.0以上210.0以下の範囲で入力してください");
    EXPECT_EQ(placeholder, "********************");
    EXPECT_FALSE(widthEnabled);
    EXPECT_EQ(item->Presenter().Spread(), 0);
    // The width accepted last is what OK stores, neither the 9.9 nor the asterisks shown in the
    // disabled field.
    EXPECT_EQ(text.m_dSpreadWidth, 210.0);
}

TEST_F(ElementDialog, TheFontChooserConfirmedKeepsTheFaceAndHoldsTheSizeWithinItsLimits) {
    CTextElement text;
    text.m_strText = "設計";
    text.m_font.m_nSize = 40;  // 4 pt, below the chooser's 6
    auto* item = new CTextItemDlg(nullptr);
    dialog = item;
    item->Presenter().CopyIn(&text, 210.0, 0);
    int used = 0;
    // Answers the question of the later Cancel; the font chooser itself uses up no answer.
    run.AnswerBoxes({wxID_NO});
    const int result = run.Run(*item, [&] {
        // GTK's chooser, confirmed as it opens (GTK_RESPONSE_OK).
        guitest::NestedDialogUser chooser(*item, {[](wxDialog& d) { guitest::RespondToNativeDialog(d, -5); }});
        guitest::Click(*item->FindWindow(TextItemPresenter::kIdFont));
        guitest::PumpEvents();
        used = chooser.Used();
        // Confirming the chooser counts as a change even though no other font was picked in it, so
        // Cancel asks.
        guitest::Click(*item->FindWindow(wxID_CANCEL));  // a font was chosen: asks, No
        guitest::PumpUntil([&] { return run.Messages().size() >= 1; });
        guitest::Click(*item->FindWindow(wxID_OK));
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(used, 1);
    // The 4 pt of the start come back as the chooser's least size: 6 pt, stored as 60.
    EXPECT_EQ(text.m_font.m_nSize, 60);
    EXPECT_EQ(text.m_font.m_strFace, "ＭＳ 明朝");
    ASSERT_EQ(run.Messages().size(), 1u);
    EXPECT_EQ(run.Messages()[0], "変更を無効にしてよろしいですか");
}

TEST_F(ElementDialog, PositionRefusesBeyondThePaperAndCancelAfterTypingSaysNothing) {
    auto* position = new CItemPositionDlg(nullptr);
    dialog = position;
    // The position comes first, then the paper's width and height, which are the upper limits of X
    // and Y.
    position->Presenter().CopyIn(20.0, 30.0, 210.0, 297.0);
    const int result = run.Run(*position, [&] {
        guitest::SaveShot(*position, "cover_item_position");
        // Just below 0.0. The click on the Y field makes X lose the focus, which runs the check
        // and shows the one message.
        guitest::TypeAndClick(*position, ItemPositionPresenter::kIdX, "-0.1", *position->FindWindow(ItemPositionPresenter::kIdY));
        guitest::PumpUntil([&] { return run.Messages().size() >= 1; });
        ASSERT_TRUE(guitest::FocusOn(*position->FindWindow(ItemPositionPresenter::kIdX)));
        guitest::TypeInto(*position->FindWindow(ItemPositionPresenter::kIdX), "210.1");
        // 210.1 is out of range as well, but leaving the field by Cancel skips the check, so the
        // count of messages stays at one.
        guitest::Click(*position->FindWindow(wxID_CANCEL));
    });
    EXPECT_EQ(result, wxID_CANCEL);
    ASSERT_EQ(run.Messages().size(), 1u);
    EXPECT_EQ(run.Messages()[0], "0.0以上210.0以下の範囲で入力してください");
    // Neither refused value reached the presenter, which still has the X it was opened with.
    EXPECT_EQ(position->Presenter().X(), 20.0);
}

}  // namespace
