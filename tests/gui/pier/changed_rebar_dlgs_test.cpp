// "断面変化後の配筋の設定" on the screen. 476 gets its face sheets from the column's sheet maker; here a
// stand-in maker gives sheets of plain pages (one per face or merged pair, tabs captioned as the
// column does, a page that refuses OK while "an edit is open"), so that the dialog's own part is
// driven: the sides, the refusal and its page in front, the faces without bars, the detail and its
// deletion. 479 is driven on its real grids: a count typed in the new section's grid.

#include "common/model/globals.h"
#include "common/rc/arrangement_fixture.h"
#include "common/rc/design/section_arrangement.h"
#include "common/rc/section/rc_circle.h"
#include "common/rc/section/rc_general_rectangle.h"
#include "common/rc/section/rc_steel_bar_info.h"
#include "common/ui/fields/edit_sheet.h"
#include "common/ui/sheets/view/property_sheet.h"
#include "common/ui/sheets/view/sheet_functions.h"
#include "gui/common/grid_actions.h"
#include "gui/common/nested_dialogs.h"
#include "gui/common/user_actions.h"
#include "gui/gui_test_support.h"
#include "pier/ui/dialogs/section_change/view/changed_rebar_dlgs.h"
#include "platform/core/message_service.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/wx_text.h"

#include <gtest/gtest.h>
#include <wx/notebook.h>
#include <wx/textctrl.h>

namespace changed_rebar_gui {

// The tests drive the two dialogs on a pair of section records, `after` for the new section and
// `current` for the one below it. For 476 the fixture installs a maker that the dialog calls once
// for each side; it returns a sheet of plain pages and notes it in `sheets_`, through which a test
// reads what the dialog asked for or opens an edit. A page with an open edit refuses to apply and
// shows a message, which the dialog run records. The 479 test needs no maker and types into the
// dialog's grids, then compares the areas shown on both sides.
struct StandInPage : fields::PageLogic {
    fields::FieldEditor& Fields() override { return fields; }
    // False keeps the dialog open. The message starts with the page's caption, so the recorded
    // text tells which page refused.
    bool OnApply() override {
        if (!editOpen) return true;
        platform::Messages().Show(caption + " の配筋の変更が未確定です", "断面変化後の配筋", platform::MessageIcon::Warning,
                                  platform::MessageButtons::Ok);
        return false;
    }
    fields::FieldEditor fields;
    std::string caption;
    // Switched directly by the test in place of a real unfinished edit.
    bool editOpen = false;
};

class StandInSheet : public sheets::EmbeddedSheet {
public:
    // Each flag merges two faces into one tab, giving four, three or two tabs. With only the left
    // and right alike the tabs are 0 終点側, 1 起点側 and 2 左・右側, so tab numbers are not face numbers.
    StandInSheet(wxWindow& host, const pier::ChangeArrangeSheetRequest& request) : sheets::EmbeddedSheet(&host) {
        std::vector<std::string> tabs;
        if (request.startEndAlike) tabs.push_back("起・終点側");
        else tabs.insert(tabs.end(), {"終点側", "起点側"});
        if (request.leftRightAlike) tabs.push_back("左・右側");
        else tabs.insert(tabs.end(), {"左側", "右側"});
        for (std::size_t i = 0; i < tabs.size(); ++i) {
            // The page object is stored before the property page takes a reference to it. Holding
            // it by `unique_ptr` keeps its address fixed while the vector grows.
            pages.push_back(std::make_unique<StandInPage>());
            pages.back()->caption = tabs[i];
            AddPage(new sheets::PropertyPage(*this, static_cast<int>(i), *pages.back()), U(tabs[i]));
        }
        readOnly = request.readOnly;
        record = request.record;
        current = request.current;
        member = request.member;
    }
    std::vector<std::unique_ptr<StandInPage>> pages;
    bool readOnly = true;
    // Kept only so that a test can compare addresses and see which record the dialog passed to
    // which side.
    const CRcBentStArrInfo* record = nullptr;
    const CRcBentStArrInfo* current = nullptr;
    const CRcMember* member = nullptr;
};

// A text control gives its value, any other control its label. An id that does not exist gives an
// empty string, the same as an empty control.
std::string Shown(wxWindow& dialog, int id) {
    wxWindow* w = dialog.FindWindow(id);
    if (auto* edit = dynamic_cast<wxTextCtrl*>(w)) return edit->GetValue().utf8_string();
    return w != nullptr ? w->GetLabel().utf8_string() : std::string();
}

// Puts one D25 layer on each of the four faces. With 6 bars the area is 6 × 506.7 = 3040.2, with 8
// it is 4053.6, so the two records can be told apart.
void FillFaces(CRcBase& section, int count) {
    for (int face = 0; face < 4; ++face) {
        section.SetLayerCount(face, 1);
        CRcSteelBarInfo* layer = section.GetBarLayer(face, 0);
        layer->SetBarName("D25");
        layer->SetBarArea(506.7);
        layer->SetBarCount(count);
        layer->SetCover(100.0);
        layer->SetLayerArea(506.7 * count);
        // The face total is stored separately from the layer area; with a single layer they are
        // equal. A test can therefore empty a face by its total alone.
        section.SetFaceBarArea(face, 506.7 * count);
    }
}

class ChangedRebarDialogs : public ::testing::Test {
protected:
    void SetUp() override {
        g_UnitSystem = 1;
        ASSERT_EQ(LoadSteelBarTable(), 1);
        // The sections must exist before `FillFaces`, which dereferences them without a check.
        after.SetSection(std::make_unique<CRcRectangle>(1000.0, 1000.0, 0.0, 0.0));
        current.SetSection(std::make_unique<CRcRectangle>(1000.0, 1000.0, 0.0, 0.0));
        FillFaces(*after.GetSection(), 6);
        FillFaces(*current.GetSection(), 8);
        // The sheets are noted in the order of the calls: index 0 is the left side, index 1 the
        // right.
        pier::SetChangeArrangeSheetMaker([this](wxWindow& host, const pier::ChangeArrangeSheetRequest& request) {
            auto* sheet = new StandInSheet(host, request);
            sheets_.push_back(sheet);
            return sheet;
        });
    }
    void TearDown() override {
        // The maker captures this fixture, so it is taken out before the fixture is destroyed.
        pier::SetChangeArrangeSheetMaker({});
        guitest::PumpEvents();
    }
    test_support::GlobalsScope globals;
    CRcMember member = rc_test::DesignMember();
    CRcBentStArrInfo after;
    CRcBentStArrInfo current;
    // Does not own the sheets; the pointers are for use while their dialog exists.
    std::vector<StandInSheet*> sheets_;
    guitest::DialogRun run;
};

TEST_F(ChangedRebarDialogs, AnOpenEditAndAFaceWithoutBarsStopNextAndTheRestGoesOn) {
    pier::CChangedSectionRebarDlg dialog(nullptr);
    // False for the two ends and true for left and right give three tabs on each side, the last
    // one merged.
    dialog.Presenter().CopyIn(false, true, false, &member, &after, &current);
    std::vector<std::string> leftTabs, rightTabs;
    // Each of these starts at the opposite of what is expected, so a lambda that breaks off early
    // cannot pass the checks after the run.
    bool leftReadOnly = false, detailOn = true, deleteOn = true;
    int front = -1;
    const int result = run.Run(dialog, [&] {
        ASSERT_EQ(sheets_.size(), 2u);
        for (int i = 0; i < sheets_[0]->PageCount(); ++i) leftTabs.push_back(sheets_[0]->GetBookCtrl()->GetPageText(i).utf8_string());
        for (int i = 0; i < sheets_[1]->PageCount(); ++i) rightTabs.push_back(sheets_[1]->GetBookCtrl()->GetPageText(i).utf8_string());
        leftReadOnly = sheets_[0]->readOnly && !sheets_[1]->readOnly;
        // The left sheet shows the section below, the right one edits the new section; both count
        // the layers of the section below and take the column's member.
        EXPECT_EQ(sheets_[0]->record, &current);
        EXPECT_EQ(sheets_[1]->record, &after);
        EXPECT_EQ(sheets_[1]->current, &current);
        EXPECT_EQ(sheets_[1]->member, &member);
        detailOn = dialog.FindWindow(1530)->IsEnabled();
        deleteOn = dialog.FindWindow(1532)->IsEnabled();
        guitest::SaveShot(dialog, "changed_section_rebar_476");
        // An edit left open on "起点側" while "左・右側" is in front.
        sheets_[1]->ActivatePage(2);
        // The edit is on page 1 while page 2 is in front. OK must ask the hidden page too, and
        // bring it forward when it refuses.
        sheets_[1]->pages[1]->editOpen = true;
        guitest::Click(*dialog.FindWindow(wxID_OK));
        front = sheets_[1]->ActivePage();
        // Closed again, so that the next refusal can only come from the face without bars.
        sheets_[1]->pages[1]->editOpen = false;
        // The right side without bars.
        after.GetSection()->SetFaceBarArea(3, 0.0);
        // Face 3 now has a total of 0 although its layer still lists six bars, and it shares its
        // tab with face 2. That is enough for the second refusal.
        guitest::Click(*dialog.FindWindow(wxID_OK));
        // Puts back 3040.2, after which the third click goes through and ends the run.
        after.GetSection()->SetFaceBarArea(3, 506.7 * 6);
        guitest::Click(*dialog.FindWindow(wxID_OK));
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(leftTabs, (std::vector<std::string>{"終点側", "起点側", "左・右側"}));
    EXPECT_EQ(rightTabs, leftTabs);
    EXPECT_TRUE(leftReadOnly);
    EXPECT_FALSE(detailOn);
    EXPECT_FALSE(deleteOn);
    EXPECT_EQ(front, 1);
    // Three clicks on OK, two messages: the accepted one shows none.
    ASSERT_EQ(run.Messages().size(), 2u);
    EXPECT_EQ(run.Messages()[0], "起点側 の配筋の変更が未確定です");
    EXPECT_EQ(run.Messages()[1], "鉄筋が設定されていません");
    EXPECT_EQ(run.Captions()[1], "断面変化後の配筋");
}

TEST_F(ChangedRebarDialogs, TheDetailIsStoredAndItsDeletionTurnsItsButtonOff) {
    pier::CChangedSectionRebarDlg dialog(nullptr);
    dialog.Presenter().CopyIn(true, true, true, &member, &after, &current);
    bool faceOneOn = true, deleteAfterStore = false, deleteAfterDelete = true;
    // Prepared before the run, because the question about deleting appears in the middle of it.
    run.AnswerBoxes({wxID_YES});
    const int result = run.Run(dialog, [&] {
        // Must exist before the button is clicked: the detail dialog is modal, and the click does
        // not come back until something has closed it.
        guitest::NestedDialogUser nested(dialog, {[&](wxDialog& detail) {
            // The two ends are alike in this test, so 起点側 has no detail of its own and its button
            // is off.
            faceOneOn = detail.FindWindow(1462)->IsEnabled();  // "起点側(&B)..."
            guitest::SaveShot(detail, "rebar_detail_faces");
            guitest::Click(*detail.FindWindow(wxID_OK));
        }});
        guitest::Click(*dialog.FindWindow(1530));
        // Read between storing and deleting, as the next click turns the button off again.
        deleteAfterStore = dialog.FindWindow(1532)->IsEnabled();
        guitest::Click(*dialog.FindWindow(1532));
        deleteAfterDelete = dialog.FindWindow(1532)->IsEnabled();
        guitest::Click(*dialog.FindWindow(wxID_CANCEL));
    });
    EXPECT_EQ(result, wxID_CANCEL);
    EXPECT_FALSE(faceOneOn);
    EXPECT_TRUE(deleteAfterStore);
    EXPECT_FALSE(deleteAfterDelete);
    // Looked up in the record itself after the dialog was left by Cancel.
    EXPECT_EQ(after.GetSection()->GetUseLevel2Layouts(), 0);
    ASSERT_EQ(run.Messages().size(), 1u);
    EXPECT_EQ(run.Messages()[0], "詳細配筋ﾃﾞｰﾀを削除してもよろしいですか");
}

TEST_F(ChangedRebarDialogs, ACircleCountTypedInTheNewGridChangesItsAreaOnly) {
    for (CRcBentStArrInfo* record : {&after, &current}) {
        // Replaces the rectangles from `SetUp`. Only face 0 is filled, and no layer or face area
        // is set, so the area shown has to come from the count and the bar area.
        record->SetSection(std::make_unique<CRcCircle>(600.0, 0.0));
        record->GetSection()->SetLayerCount(0, 1);
        CRcSteelBarInfo* layer = record->GetSection()->GetBarLayer(0, 0);
        layer->SetBarName("D25");
        layer->SetBarArea(506.7);
        layer->SetBarCount(10);
        layer->SetCover(100.0);
    }
    pier::CChangedSectionRebar479Dlg dialog(nullptr);
    dialog.Presenter().CopyIn(1, &member, &after, &current, 1);
    std::string leftAs, rightAs, leftBefore;
    bool leftEdits = true;
    const int result = run.Run(dialog, [&] {
        leftBefore = Shown(dialog, 1065);
        // The left grid shows the section below and opens no editor, so the attempt returns false.
        leftEdits = guitest::EditCell(dialog.Grid(0), 1, 3, "12");
        ASSERT_TRUE(guitest::EditCell(dialog.Grid(1), 1, 3, "12"));
        guitest::PressKey(WXK_RETURN);
        // The new area may arrive some events after Enter, so the test waits for it before reading
        // either side.
        guitest::PumpUntil([&] { return Shown(dialog, 1068) == "6080.4"; });
        leftAs = Shown(dialog, 1065);
        rightAs = Shown(dialog, 1068);
        guitest::SaveShot(dialog, "changed_section_rebar_479");
        guitest::Click(*dialog.FindWindow(wxID_OK));
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_FALSE(leftEdits);
    EXPECT_EQ(leftBefore, "5067.0");  // 10 × 506.7
    EXPECT_EQ(leftAs, "5067.0");
    EXPECT_EQ(rightAs, "6080.4");     // 12 × 506.7
    // The typed count has reached the record, not just the grid.
    EXPECT_EQ(after.GetSection()->GetBarLayer(0, 0)->GetBarCount(), 12);
}

}  // namespace changed_rebar_gui
