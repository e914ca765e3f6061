// The page-format sheet ("ﾍﾟｰｼﾞの設定") on the screen, driven as a user does: each page's values as
// shown and its labels fitting, the number fields' messages as a field is left or OK is clicked (the
// header/footer distance confirmed with OK at once included), the check boxes' enable rules, the
// margin and frame pictures, the font buttons through GTK's own chooser, the cover page's buttons,
// the contents-level dialog opened from it, and what OK and Cancel leave in the page format.

#include "common/report/format/print_form_info.h"
#include "common/ui/page_format/view/contents_level_dlg.h"
#include "common/ui/page_format/view/page_format_sheet.h"
#include "gui/common/grid_actions.h"
#include "gui/common/user_actions.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/wx_text.h"

#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/spinbutt.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace page_format_sheet_view {

using guitest::Click;
using guitest::DialogRun;

// Every label, check box, radio button, button and list of the window shows whole: as wide as its
// text needs, and inside the window.
void ExpectLabelsFit(wxWindow& window, const std::string& what) {
    // A child's rectangle is relative to its parent's client area, so the bounds start at (0, 0)
    // and are taken anew for each window the recursion enters.
    const wxRect inside(wxPoint(0, 0), window.GetClientSize());
    for (wxWindow* child : window.GetChildren()) {
        // A hidden child is skipped together with everything inside it, because the recursive call
        // at the end of the loop is not reached for it.
        if (!child->IsShown()) continue;
        // A static text with wxST_NO_AUTORESIZE keeps the size it was given whatever its text, so
        // its best size says nothing about the layout and it is not measured.
        const bool label = dynamic_cast<wxStaticText*>(child) != nullptr &&
                           !child->HasFlag(wxST_NO_AUTORESIZE);
        if (label || dynamic_cast<wxCheckBox*>(child) || dynamic_cast<wxRadioButton*>(child) ||
            dynamic_cast<wxButton*>(child) || dynamic_cast<wxChoice*>(child)) {
            EXPECT_GE(child->GetSize().x, child->GetBestSize().x) << what << ": " << child->GetLabel().utf8_string();
            EXPECT_TRUE(inside.Contains(child->GetRect())) << what << ": " << child->GetLabel().utf8_string()
                                                          << " lies outside its page";
        }
        ExpectLabelsFit(*child, what);
    }
}

// Looks at direct children only and takes the first bitmap found. It throws when there is none, so
// a caller gets a reference that needs no null check.
wxStaticBitmap& PictureOf(wxWindow& page) {
    for (wxWindow* child : page.GetChildren()) {
        if (auto* picture = dynamic_cast<wxStaticBitmap*>(child)) return *picture;
    }
    throw std::runtime_error("no picture");
}

// Reads what the control shows: the contents of an edit, the label of other controls. A missing id
// gives "(none)", which then turns up in the compared list as a plain mismatch.
std::string TextOf(wxWindow& window, int id) {
    wxWindow* control = window.FindWindow(id);
    if (auto* edit = dynamic_cast<wxTextCtrl*>(control)) return edit->GetValue().utf8_string();
    return control != nullptr ? control->GetLabel().utf8_string() : std::string("(none)");
}

// The records of a new pier document: display and deepest level 0, 0, 1, 3, 2, 1, 2, 2, 2, 0, 0.
void AddNewDocumentLevels(CPrintFormInfo& format) {
    // Emptied first, so that the list holds exactly these eleven records. OkWritesEveryPageBack
    // depends on the positions: index 3 is the record with both levels at 3.
    format.RemoveAllContentsLevels();
    for (int level : {0, 0, 1, 3, 2, 1, 2, 2, 2, 0, 0}) format.AddContentsLevel(CContentsLevelInfo(level, level));
}

// One page format, one paper and one dialog runner serve a whole test. A test may call Run more
// than once: the format then carries over what an earlier OK stored, and the runner's messages
// keep adding up.
class PageFormatSheetView : public ::testing::Test {
protected:
    PageFormatSheetView() {
        AddNewDocumentLevels(format);
        // An A4 printer that cannot print the outer 5 mm.
        paper.width = 210.0;
        paper.height = 297.0;
        // This 5.0 comes back on the margins page as "(≧5.0)" and as the lower bound in the
        // message that refuses 4.9.
        paper.top = paper.bottom = paper.left = paper.right = 5.0;
    }
    // Runs the sheet on the format; `user` drives it. The format takes the values after OK.
    int Run(const std::function<void(CPSheetPageFormat&)>& user, CoverEditor coverEditor = {}) {
        CPSheetPageFormat sheet(nullptr);
        // The presenter is filled before the sheet runs, so a test has to set its fields of
        // `format` before it calls Run. The text passed last ends up as the cover's title, which
        // the cover page test reads from the editor's block.
        sheet.Presenter().CopyIn(format, paper, "P1橋脚");
        sheet.SetCoverEditor(std::move(coverEditor));
        const int result = run.Run(sheet, [&] { user(sheet); });
        // Only OK reaches `format`; after Cancel it still holds what the test put there.
        if (result == wxID_OK) sheet.Presenter().CopyBack(format);
        return result;
    }
    // Brings the tab to the front and lets pending events finish before handing the page out, so
    // that its controls can take focus and clicks. Tests go through here for each change of page.
    static wxWindow& Page(CPSheetPageFormat& sheet, int tab) {
        sheet.ActivatePage(tab);
        guitest::Settle();
        return sheet.Page(tab);
    }
    template <class Control>
    static Control& In(wxWindow& window, int id) {
        auto* control = dynamic_cast<Control*>(window.FindWindow(id));
        EXPECT_NE(control, nullptr) << "control " << id;
        return *control;
    }

    CPrintFormInfo format;
    PaperMetrics paper;
    DialogRun run;
};

TEST_F(PageFormatSheetView, EveryPageShowsItsValuesAndItsLabelsFit) {
    // These three values are meant to be recognised on the pages: the header text in edit 1946,
    // style 1 as radio button 1219 being on, and width 3 as "3" in edit 1704.
    format.SetHeaderFooterText1("設計計算書 $f");
    format.m_nFrameStyle = 1;
    format.m_nFrameWidth = 3;
    std::vector<std::string> shown;
    Run([&](CPSheetPageFormat& sheet) {
        static const char* const kShots[] = {"page_format_pg1", "page_format_pg2", "page_format_pg3",
                                             "page_format_pg4", "page_format_font", "page_format_front"};
        for (int tab = 0; tab < 6; ++tab) {
            wxWindow& page = Page(sheet, tab);
            guitest::SaveShot(sheet, kShots[tab]);
            ExpectLabelsFit(page, kShots[tab]);
        }
        wxWindow& numbers = Page(sheet, 0);
        // The texts are collected in `shown` page by page and compared once after the sheet has
        // closed. The order of these calls must therefore match the expected list: three from the
        // first page, then two, four, one and three.
        shown.push_back(TextOf(numbers, 1941));
        shown.push_back(TextOf(numbers, 1943));
        shown.push_back(TextOf(numbers, 1945));
        // Selections count from 0: the new format stands at the fifth entry, while index 1 is
        // "上－中央", the entry that OkWritesEveryPageBack later picks.
        EXPECT_EQ(In<wxChoice>(numbers, 1940).GetSelection(), 4);
        EXPECT_EQ(In<wxChoice>(numbers, 1940).GetString(1), U("上－中央"));
        EXPECT_TRUE(In<wxCheckBox>(numbers, 1939).GetValue());
        EXPECT_FALSE(In<wxCheckBox>(numbers, 1937).GetValue());
        wxWindow& margins = Page(sheet, 1);
        shown.push_back(TextOf(margins, 1954));
        shown.push_back(TextOf(margins, 2061));
        wxWindow& texts = Page(sheet, 2);
        shown.push_back(TextOf(texts, 1946));
        shown.push_back(TextOf(texts, 2194));
        shown.push_back(TextOf(texts, 2199));
        shown.push_back(TextOf(texts, 2193));
        EXPECT_EQ(In<wxChoice>(texts, 1952).GetString(2), U("右端"));
        wxWindow& frame = Page(sheet, 3);
        EXPECT_TRUE(In<wxRadioButton>(frame, 1219).GetValue());
        shown.push_back(TextOf(frame, 1704));
        wxWindow& fonts = Page(sheet, 4);
        shown.push_back(TextOf(fonts, 1263));
        shown.push_back(TextOf(fonts, 1261));
        shown.push_back(TextOf(fonts, 1710));
        wxWindow& front = Page(sheet, 5);
        EXPECT_TRUE(In<wxCheckBox>(front, 1245).GetValue());
        EXPECT_TRUE(In<wxCheckBox>(front, 1249).GetValue());
        // The driver has to press a button that closes the sheet, or the modal run would not end.
        // Nothing was edited here, so Cancel asks no question and the message list stays empty.
        Click(*sheet.FindWindow(wxID_CANCEL));
    });
    EXPECT_EQ(shown, (std::vector<std::string>{"1", "PAGE ?", "§?.", "30.0", "(≧5.0)", "設計計算書 $f", "ＭＳ 明朝",
                                               "8.5", "1.0", "3", "ＭＳ 明朝", "10.0", "12.0"}));
    EXPECT_TRUE(run.Messages().empty());
}

TEST_F(PageFormatSheetView, PageNumbersAreCheckedWhenLeftAndTheirBoxesDisableThem) {
    // With chapter numbering on from the start, fields 1947 and 1945 begin enabled, and the test
    // can tell which of the two check boxes greys them.
    format.m_bChapterNumbering = 1;
    std::vector<std::string> afterRefusal;
    std::vector<bool> enabled;
    const int result = Run([&](CPSheetPageFormat& sheet) {
        wxWindow& page = Page(sheet, 0);
        // The check runs as the field loses focus, which is why each value is followed by a click
        // on another field. 10000 is refused and stays in the edit; 9999 then replaces it and
        // passes.
        guitest::TypeAndClick(page, 1941, "10000", *page.FindWindow(1947));
        afterRefusal.push_back(TextOf(page, 1941));
        guitest::TypeAndClick(page, 1941, "9999", *page.FindWindow(1947));
        // The lower end, -10, is accepted: the single message of this run comes from 10000. It is
        // also the starting point for the spin below, which takes it to -9.
        guitest::TypeAndClick(page, 1947, "-10", *page.FindWindow(1941));
        // A click on the spin moves the shown number by one, as typing it would.
        wxSpinEvent up(wxEVT_SPIN_UP, 1949);
        // A spin event is a command event, so processing it on the spin button lets it travel up
        // to handlers in the parent windows. The event object names the control it came from, as
        // for a real click.
        up.SetEventObject(page.FindWindow(1949));
        page.FindWindow(1949)->ProcessWindowEvent(up);
        afterRefusal.push_back(TextOf(page, 1947));

        // Unchecks page numbering. Its four controls, 1940 to 1943, go grey, while the chapter
        // fields 1947 and 1945 stay usable.
        Click(*page.FindWindow(1939));
        for (int id : {1940, 1941, 1942, 1943, 1947, 1945}) enabled.push_back(page.FindWindow(id)->IsEnabled());
        // Unchecks chapter numbering, which greys 1947, its spin 1949 and 1945. Field 1941 is
        // asked again to show that it is still off from the previous click.
        Click(*page.FindWindow(1944));
        for (int id : {1947, 1949, 1945, 1941}) enabled.push_back(page.FindWindow(id)->IsEnabled());
        // Page numbering goes back on and chapter numbering stays off, which gives the 1 and 0
        // expected in the format after OK.
        Click(*page.FindWindow(1939));
        enabled.push_back(page.FindWindow(1941)->IsEnabled());
        Click(*sheet.FindWindow(wxID_OK));
    });
    ASSERT_EQ(result, wxID_OK);
    ASSERT_EQ(run.Messages().size(), 1u);
    EXPECT_EQ(run.Messages()[0], "-10 から 10000 の範囲で入力してください");
    EXPECT_EQ(afterRefusal, (std::vector<std::string>{"10000", "-9"})) << "the refused value stays to be corrected";
    // Six states after the first click, four after the second and one after the third, in the
    // order the loops above visit the ids.
    EXPECT_EQ(enabled, (std::vector<bool>{false, false, false, false, true, true, false, false, false, false, true}));
    EXPECT_EQ(format.m_nFirstPageNumber, 9999);
    EXPECT_EQ(format.m_nFirstChapterNumber, -9) << "the spin's number stands, checked on OK";
    EXPECT_EQ(format.m_bPageNumbering, 1);
    EXPECT_EQ(format.m_bChapterNumbering, 0);
}

TEST_F(PageFormatSheetView, MarginsAreHeldToThePrinterAndThePrintableRange) {
    std::vector<int> pictures;
    std::vector<bool> openAfter;
    const int result = Run([&](CPSheetPageFormat& sheet) {
        wxWindow& page = Page(sheet, 1);
        // 4.9 lies just under the printer's 5.0, so leaving the field brings the first message.
        // The value 30 typed next clears the refusal before the pictures are looked at.
        guitest::TypeAndClick(page, 1954, "4.9", *page.FindWindow(1957));
        guitest::SaveShot(sheet, "page_format_pg2_refused");
        guitest::TypeAndClick(page, 1954, "30", *page.FindWindow(1957));
        // The picture goes with the margin field that has the focus: 442 while the click has left
        // it in 1957, 441 once it is in 1962.
        pictures.push_back(sheet.Presenter().Margins().PictureId());
        guitest::FocusOn(*page.FindWindow(1962));
        pictures.push_back(sheet.Presenter().Margins().PictureId());
        guitest::SaveShot(sheet, "page_format_pg2_right");
        const wxBitmap shownPicture = PictureOf(page).GetBitmap();
        EXPECT_TRUE(shownPicture.IsOk()) << "the margin pictures ship in the program's data folder";
        EXPECT_EQ(shownPicture.GetSize(), wxSize(128, 112));
        // 210 − 40 − 30.5 = 139.5 mm across: too narrow.
        guitest::TypeAndClick(page, 1959, "40", *page.FindWindow(1962));
        // 40 and 30.5 are each within 5.0 to 1000.0, so leaving the fields raises nothing. Only OK
        // looks at the width that remains between them.
        guitest::TypeAndClick(page, 1962, "30.5", *page.FindWindow(1954));
        Click(*sheet.FindWindow(wxID_OK));
        // Still modal means that OK was refused and the sheet kept open; the next lines can
        // correct the margin in the same run.
        openAfter.push_back(sheet.IsModal());
        // 210 − 40 − 30 = 140.0 mm, exactly the minimum. The limit is inclusive, so this OK closes
        // the sheet.
        guitest::TypeAndClick(page, 1962, "30", *page.FindWindow(1954));
        Click(*sheet.FindWindow(wxID_OK));
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(run.Messages(), (std::vector<std::string>{"5.0 から 1000.0 の範囲で入力してください",
                                                        "横方向の印刷可能範囲が小さすぎます\n現在値:139.5mm\n最小値:140.0mm(以上)"}));
    EXPECT_EQ(pictures, (std::vector<int>{442, 441}));
    EXPECT_EQ(openAfter, std::vector<bool>{true});
    EXPECT_EQ(format.m_dLeftMargin, 40.0);
    EXPECT_EQ(format.m_dRightMargin, 30.0);
}

// A distance typed and confirmed with OK at once (Enter in the edit: the focus never leaves it) is
// checked: the sheet stays open on its page with the old value; typed and left for Cancel, it closes
// without a message.
TEST_F(PageFormatSheetView, ADistanceConfirmedWithOkIsCheckedAndOneLeftForCancelIsNot) {
    // -1 is no page number, so it would show that the driver never got as far as reading the
    // active page.
    int activeAfter = -1;
    bool openAfter = false;
    std::string shownAfter;
    int result = Run([&](CPSheetPageFormat& sheet) {
        wxWindow& page = Page(sheet, 2);
        guitest::FocusOn(*page.FindWindow(2193));
        guitest::TypeInto(*page.FindWindow(2193), "150");
        guitest::PressKey(WXK_RETURN);
        // The key press is handled through the event loop, so the test waits for the message to
        // arrive. Reading the sheet straight after the key could still find the state from before
        // the check.
        guitest::PumpUntil([&] { return !run.Messages().empty(); });
        guitest::Settle();
        openAfter = sheet.IsModal();
        activeAfter = sheet.ActivePage();
        shownAfter = TextOf(page, 2193);
        // Typed again from the restored 1.0. This time the click on OK takes the focus away, and
        // 2.5 is within 0.0 to 100.0, so the value is stored.
        guitest::FocusOn(*page.FindWindow(2193));
        guitest::TypeInto(*page.FindWindow(2193), "2.5");
        Click(*sheet.FindWindow(wxID_OK));

    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(run.Messages(), std::vector<std::string>{"0.0以上100.0以下の範囲で入力してください"});
    EXPECT_TRUE(openAfter);
    EXPECT_EQ(activeAfter, 2);
    EXPECT_EQ(shownAfter, "1.0");
    EXPECT_EQ(format.m_dHeaderDistance, 2.5);

    // A second sheet on the same format. 100.1 is just over the upper limit and would bring a
    // message if Cancel had it checked.
    result = Run([&](CPSheetPageFormat& sheet) {
        wxWindow& page = Page(sheet, 2);
        guitest::FocusOn(*page.FindWindow(2196));
        guitest::TypeInto(*page.FindWindow(2196), "100.1");
        Click(*sheet.FindWindow(wxID_CANCEL));
    });
    EXPECT_EQ(result, wxID_CANCEL);
    // The count includes the message of the first run, so 1 means that the second run added none.
    EXPECT_EQ(run.Messages().size(), 1u) << "no message for Cancel";
}

TEST_F(PageFormatSheetView, TheLinePitchKeepsItsRangeAndTheFontButtonsTheirSizes) {
    format.m_bodyFont.m_nSize = 300;           // 30 pt, beyond what the buttons allow
    format.m_headingFonts[0].m_nSize = 40;     // 4 pt
    std::vector<std::string> pitches;
    std::vector<std::string> sizes;
    const int result = Run([&](CPSheetPageFormat& sheet) {
        wxWindow& page = Page(sheet, 4);
        // Each typed and left with Tab for the body font's button (a click would open the chooser).
        for (const char* typed : {"2.9", "3.0", "30.0"}) {
            ASSERT_TRUE(guitest::FocusOn(*page.FindWindow(1710)));
            guitest::TypeInto(*page.FindWindow(1710), typed);
            guitest::FocusOn(*page.FindWindow(1259));
            guitest::Settle();
            // Read after the focus has moved on and events have settled, since that is when a
            // refused value is put back. 2.9 returns to 12.0; 3.0 and 30.0 stay, both ends being
            // allowed.
            pitches.push_back(TextOf(page, 1710));
        }
        // GTK's chooser, confirmed as it opens: it starts from the stored size, which comes back
        // within 6-20 points.
        guitest::NestedDialogUser chooser(sheet, {[](wxDialog& dialog) { guitest::RespondToNativeDialog(dialog, -5); },
                                                  [](wxDialog& dialog) { guitest::RespondToNativeDialog(dialog, -5); }});
        // The click does not return until the chooser has closed, so the object that answers it
        // has to exist beforehand. Its two steps serve the two buttons in turn.
        Click(*page.FindWindow(1259));
        Click(*page.FindWindow(1260));
        sizes.push_back(TextOf(page, 1261));
        sizes.push_back(TextOf(page, 1262));
        sizes.push_back(TextOf(page, 1263));
        // Both steps used up means that each button really opened a chooser; otherwise the sizes
        // below could not be put down to it.
        EXPECT_EQ(chooser.Used(), 2);
        Click(*sheet.FindWindow(wxID_OK));
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(run.Messages(), std::vector<std::string>{"3.0以上30.0以下の範囲で入力してください"});
    EXPECT_EQ(pitches, (std::vector<std::string>{"12.0", "3.0", "30.0"})) << "the old value shows again";
    EXPECT_EQ(format.m_dLinePitch, 30.0);
    EXPECT_EQ(sizes, (std::vector<std::string>{"20.0", "6.0", "ＭＳ 明朝"}));
    // Sizes are stored in tenths of a point. 300 (30 pt) is brought down to 200 and shown as
    // "20.0"; the heading's 40 (4 pt) is raised to 60 and shown as "6.0".
    EXPECT_EQ(format.m_bodyFont.m_nSize, 200);
    EXPECT_EQ(format.m_headingFonts[0].m_nSize, 60);
    EXPECT_EQ(format.m_bodyFont.m_strFace, "ＭＳ 明朝") << "its stand-in confirmed unchanged";
}

TEST_F(PageFormatSheetView, TheFramePictureFollowsTheRadioAndTheSpinMovesTheWidth) {
    std::vector<int> pictures;
    const int result = Run([&](CPSheetPageFormat& sheet) {
        wxWindow& page = Page(sheet, 3);
        // The picture before any click, 449, is recorded as well. Radio button 1192 brings the
        // same number back later in the sequence.
        pictures.push_back(sheet.Presenter().Frame().PictureId());
        // The clicks give 445, 447, 449 and 445. Ending on 1252 leaves style 2 selected, which is
        // what OK is expected to store.
        for (int id : {1252, 1219, 1192, 1252}) {
            Click(*page.FindWindow(id));
            pictures.push_back(sheet.Presenter().Frame().PictureId());
        }
        guitest::SaveShot(sheet, "page_format_pg4_box");
        // The width is moved by spin events because its edit cannot be typed into, as the
        // IsEditable check below confirms.
        for (int i = 0; i < 3; ++i) {
            wxSpinEvent up(wxEVT_SPIN_UP, 1707);
            up.SetEventObject(page.FindWindow(1707));
            page.FindWindow(1707)->ProcessWindowEvent(up);
        }
        EXPECT_EQ(TextOf(page, 1704), "3");
        EXPECT_FALSE(In<wxTextCtrl>(page, 1704).IsEditable());
        Click(*sheet.FindWindow(wxID_OK));
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(pictures, (std::vector<int>{449, 445, 447, 449, 445}));
    EXPECT_EQ(format.m_nFrameStyle, 2);
    EXPECT_EQ(format.m_nFrameWidth, 3);
}

// The cover page: each "詳細..." only while its box is checked; the cover editor (a stand-in here)
// gets the frame and margins as they stand; the contents levels open dialog 706; either changed
// makes Cancel ask.
TEST_F(PageFormatSheetView, TheCoverPageOpensTheEditorsAndAsksOnCancelAfterAChange) {
    std::vector<bool> enabled;
    // Stays empty unless the sheet calls the editor, so the test asserts it before looking inside.
    std::optional<CoverEditorBlock> seen;
    CoverEditor stand = [&](CoverEditorBlock& block) {
        // Copied before the block is altered, so `seen` holds what the sheet handed over and not
        // the editor's own change.
        seen = block;
        block.elements.m_bBuilt = 1;
        return true;
    };
    // The answers are used in order, one for each question: No for the first Cancel, Yes for the
    // second.
    run.AnswerBoxes({wxID_NO, wxID_YES});
    int levelsShown = 0;
    const int result = Run(
        [&](CPSheetPageFormat& sheet) {
            wxWindow& frame = Page(sheet, 3);
            // Frame style and left margin are changed on their own pages first and not yet
            // confirmed with OK. The editor must still receive 2 and 25.0, together with the
            // untouched top margin of 30.0.
            Click(*frame.FindWindow(1252));
            wxWindow& margins = Page(sheet, 1);
            guitest::TypeAndClick(margins, 1959, "25", *margins.FindWindow(1954));
            wxWindow& page = Page(sheet, 5);
            Click(*page.FindWindow(1245));
            enabled.push_back(page.FindWindow(1247)->IsEnabled());
            Click(*page.FindWindow(1245));
            enabled.push_back(page.FindWindow(1247)->IsEnabled());
            Click(*page.FindWindow(1249));
            enabled.push_back(page.FindWindow(2178)->IsEnabled());
            // Checked again, because the button 2178 clicked further down works only while this
            // box is on.
            Click(*page.FindWindow(1249));
            Click(*page.FindWindow(1247));

            guitest::NestedDialogUser levels(sheet, {[&](wxDialog& dialog) {
                auto& contents = dynamic_cast<CContentsLevelDlg&>(dialog);
                // The grid has 12 rows for the eleven records of the format, one more than there
                // are levels.
                levelsShown = contents.Grid().Rows();
                Click(*dialog.FindWindow(wxID_OK));
            }});
            Click(*page.FindWindow(2178));
            Click(*sheet.FindWindow(wxID_CANCEL));  // answered No: the sheet stays
            Click(*sheet.FindWindow(wxID_CANCEL));  // answered Yes
        },
        stand);
    EXPECT_EQ(result, wxID_CANCEL);
    EXPECT_EQ(enabled, (std::vector<bool>{false, true, false}));
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->frameStyle, 2);
    EXPECT_EQ(seen->left, 25.0);
    EXPECT_EQ(seen->top, 30.0);
    EXPECT_EQ(seen->elements.m_strTitleText, "P1橋脚");
    EXPECT_EQ(levelsShown, 12);
    EXPECT_EQ(run.Messages(), (std::vector<std::string>{"変更を無効にしてよろしいですか", "変更を無効にしてよろしいですか"}));
    EXPECT_EQ(format.m_nFrameStyle, 0) << "Cancel changes nothing";
    EXPECT_EQ(format.m_coverElements.m_bBuilt, 0);
}

// OK writes every page's values into the page format, the contents levels replaced in order.
TEST_F(PageFormatSheetView, OkWritesEveryPageBack) {
    const int result = Run([&](CPSheetPageFormat& sheet) {
        wxWindow& numbers = Page(sheet, 0);
        Click(*numbers.FindWindow(1937));
        guitest::FocusOn(*numbers.FindWindow(1943));
        guitest::TypeInto(*numbers.FindWindow(1943), "- ? -");
        // SetSelection changes the list without sending an event, so the event that a user's
        // choice would cause is built and processed by hand. Without it the sheet would not hear
        // of the new position.
        In<wxChoice>(numbers, 1940).SetSelection(1);
        wxCommandEvent choice(wxEVT_CHOICE, 1940);
        choice.SetInt(1);
        numbers.FindWindow(1940)->ProcessWindowEvent(choice);
        wxWindow& texts = Page(sheet, 2);
        guitest::FocusOn(*texts.FindWindow(1951));
        guitest::TypeInto(*texts.FindWindow(1951), "偶数ﾌｯﾀ $n");
        wxWindow& margins = Page(sheet, 1);
        guitest::TypeAndClick(margins, 1954, "35", *margins.FindWindow(1957));
        wxWindow& page = Page(sheet, 5);
        Click(*page.FindWindow(1249));
        // Changes the record in the presenter directly, without opening the contents-level dialog.
        // Record 3 goes from (3, 3) to (1, 3), its deepest level left alone.
        sheet.Presenter().CoverContents().contentsLevels[3].m_nDisplayLevel = 1;
        Click(*sheet.FindWindow(wxID_OK));
    });
    ASSERT_EQ(result, wxID_OK);
    EXPECT_TRUE(run.Messages().empty());
    EXPECT_EQ(format.m_bOddEven, 1);
    EXPECT_EQ(format.GetPageNumberFormat(), "- ? -");
    EXPECT_EQ(format.m_nPageNumberPosition, 1);
    EXPECT_EQ(format.GetEvenFooterText(), "偶数ﾌｯﾀ $n");
    EXPECT_EQ(format.m_dTopMargin, 35.0);
    EXPECT_EQ(format.m_bContentsPages, 0);
    // Still eleven: the old records are replaced. Appending the sheet's list to them would give
    // 22.
    ASSERT_EQ(format.GetContentsLevels().size(), 11u);
    EXPECT_EQ(format.GetContentsLevels()[3], CContentsLevelInfo(1, 3));
}

}  // namespace page_format_sheet_view
