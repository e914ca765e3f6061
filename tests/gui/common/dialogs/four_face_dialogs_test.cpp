// The main-bar dialogs of the four-face column sections on the screen, run by the arrangement design
// through the program's chooser: the user reads the tabs, switches the display unit, picks a
// candidate on a side tab, goes on, turns the tabs of the decision, checks (the sheet of one stress
// page per face comes up and is closed) and ends with OK; or leaves an edit open and presses OK.

#include "tests/common/ui/dialogs/main_bars/main_bar_fixture.h"
#include "common/rc/section/rc_general_rectangle.h"
#include "common/rc/section/rc_rounded_rectangle.h"
#include "common/rc/section/rc_steel_bar_info.h"
#include "common/ui/dialogs/main_bars/view/four_face_dlgs.h"
#include "common/ui/dialogs/main_bars/view/main_bar_chooser.h"
#include "common/ui/rc_stress_check_sheet.h"
#include "common/ui/sheets/rebar/view/steel_arrange_sheets.h"
#include "gui/common/arrangement_run_fixture.h"
#include "gui/common/grid_actions.h"
#include "gui/common/nested_dialogs.h"
#include "gui/common/user_actions.h"
#include "platform/ui/flex_grid.h"

#include <gtest/gtest.h>
#include <wx/notebook.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>

namespace fourface_gui {

// Takes a column design through the candidate selection, the decision and the stress check sheet,
// with one lambda acting as the user in each dialog. The fixture supplies the section, captions
// and load cases, and Merge decides whether opposite faces share a tab. The lambdas copy what the
// dialogs show into locals, which are compared after the run together with the bars that ended up
// in the record's section. The last test swaps the chooser to open the decision dialog alone.
bool IsOn(wxWindow& dialog, int id) { return dialog.FindWindow(id) != nullptr && dialog.FindWindow(id)->IsEnabled(); }

// Reads the labels in page order, as UTF-8 to match the literals they are compared with.
std::vector<std::string> Tabs(sheets::Sheet& sheet) {
    std::vector<std::string> tabs;
    for (int i = 0; i < sheet.PageCount(); ++i) tabs.push_back(sheet.GetBookCtrl()->GetPageText(i).utf8_string());
    return tabs;
}

// A 1000 × 1000 column section (SI) in one record with cases in both directions.
class FourFaceDialogs : public guitest::ArrangementRunTest {
protected:
    FourFaceDialogs() : ArrangementRunTest(kPierMainBars) {}
    void SetUp() override {
        rc_test::ArrangementTest::SetUp();
        design.m_pMember = &member;
        // One section is arranged; the second slot stays null and its caption empty. The design
        // keeps a plain pointer, so the record is a fixture member.
        design.m_pSections = {&record, nullptr};
        design.m_strCaptions = {"柱基部", ""};
        record.SetSection(std::make_unique<CRcRectangle>(1000.0, 1000.0, 0.0, 0.0));
        for (int direction = 0; direction < 2; ++direction) {
            rc_test::AddCases(cases[direction], {400.0, -300.0}, direction);
            // The design is given the address of each list, which is why the lists are members and
            // not locals of this loop.
            design.m_calc.m_caseLists[CRcSectionCalc::CaseListSlot(direction, 0)] = &cases[direction];
        }
        chooser.SetFourFaceSelection(RunFourFaceSelection);
    }
    void TearDown() override { guitest::PumpEvents(); }
    // Sets the shared flags and the face labels together, since the tabs depend on both. A merged
    // pair shows the label of its first face: with both merged, texts 0 and 2 become the two tabs
    // and texts 1 and 3 do not appear.
    void Merge(bool startEnd, bool leftRight) {
        design.m_calc.m_nFacePairShared = {startEnd ? 1 : 0, leftRight ? 1 : 0};
        design.m_strTexts = {startEnd ? "起・終点側" : "終点側", "起点側", leftRight ? "左・右側" : "左側", "右側"};
    }

    CRcBentStArrInfo record;
    std::array<CForceListRoot, 2> cases;
};

TEST_F(FourFaceDialogs, FourTabsAreSwitchedTogetherDecidedCheckedAndKept) {
    Merge(false, false);
    design.m_nPitchPriority = 1;
    std::vector<std::string> selectTabs, decideTabs, sheetTabs;
    std::string pickedBar, button, lastPitch, lastCount, asPicked;
    int activeAfterToggle = -1;
    bool okAtOpen = true, detailOn = true, deleteOn = true, okAfterCheck = false;
    std::string asFace0, asFace2;
    // The handlers stand in the order in which the dialogs open: selection, decision, check sheet.
    const int result = Select({
        [&](wxDialog& d) {
            // A cast to a reference throws if another kind of dialog comes up, so a wrong sequence
            // cannot pass unnoticed.
            auto& select = dynamic_cast<CRebarSelectRectDlg&>(d);
            selectTabs = Tabs(select.Sheet());
            button = guitest::ControlText(d, 1989);
            select.Sheet().ActivatePage(3);
            // The same cell is read on either side of the unit button. Different texts show that
            // the last tab was switched, and the page number read in between shows that it stayed
            // in front.
            lastPitch = select.Sheet().SelectPage(3).Grid().TextMatrix(1, 1);
            guitest::Click(*d.FindWindow(1989));
            activeAfterToggle = select.Sheet().ActivePage();
            lastCount = select.Sheet().SelectPage(3).Grid().TextMatrix(1, 1);
            select.Sheet().ActivatePage(2);
            guitest::PumpEvents();
            // Row 4 is the fourth bar size and column 1 one layer; column 0 of the row holds the
            // bar name compared at the end.
            guitest::ClickCell(select.Sheet().SelectPage(2).Grid(), 4, 1);
            pickedBar = select.Sheet().SelectPage(2).Grid().TextMatrix(4, 0);
            asPicked = guitest::ControlText(d, 1978);
            guitest::SaveShotAlone(d, "main_bar_select_719");
            guitest::Click(*d.FindWindow(wxID_OK));
        },
        [&](wxDialog& d) {
            auto& decide = dynamic_cast<CRebarDecideRectDlg&>(d);
            decideTabs = Tabs(decide.Sheet());
            // OK must be off until the arrangement has been checked.
            okAtOpen = IsOn(d, wxID_OK);
            detailOn = IsOn(d, 1530);
            deleteOn = IsOn(d, 1532);
            asFace0 = guitest::ControlText(d, 1996);
            decide.Sheet().ActivatePage(2);
            // Waits for the presenter to follow the tab; read too early, the control could still
            // show face 0.
            guitest::PumpUntil([&] { return decide.Presenter().ActiveFace() == 2; });
            asFace2 = guitest::ControlText(d, 1996);
            guitest::SaveShotAlone(d, "main_bar_decide_717");
            // Opens the check sheet, which the third handler closes. OK is read afterwards and
            // must now be on.
            guitest::Click(*d.FindWindow(1009));
            okAfterCheck = IsOn(d, wxID_OK);
            guitest::Click(*d.FindWindow(wxID_OK));
        },
        [&](wxDialog& d) {
            auto& sheet = dynamic_cast<CRcPSheetChkBase&>(d);
            for (int i = 0; i < sheet.GetCheckPageCount(); ++i) sheetTabs.push_back(sheet.GetBookCtrl()->GetPageText(i).utf8_string());
            guitest::Click(*d.FindWindow(wxID_OK));
        },
    });
    EXPECT_EQ(result, 1);
    const std::vector<std::string> faces{"終点側", "起点側", "左側", "右側"};
    EXPECT_EQ(selectTabs, faces);
    EXPECT_EQ(decideTabs, faces);
    EXPECT_EQ(sheetTabs, (std::vector<std::string>{"終点側鉄筋", "起点側鉄筋", "左側鉄筋", "右側鉄筋"}));
    EXPECT_EQ(button, "ﾋﾟｯﾁ(mm)");
    EXPECT_NE(lastPitch, lastCount) << "the last tab switched too";
    EXPECT_EQ(activeAfterToggle, 3);
    EXPECT_FALSE(asPicked.empty());
    EXPECT_FALSE(okAtOpen);
    EXPECT_FALSE(detailOn);
    EXPECT_FALSE(deleteOn);
    EXPECT_TRUE(okAfterCheck);
    EXPECT_FALSE(asFace0.empty());
    // The side tab's face holds the candidate picked on it: 1 layer of the fourth bar size.
    EXPECT_EQ(record.GetSection()->GetLayerCount(2), 1);
    EXPECT_FALSE(pickedBar.empty());
    EXPECT_EQ(record.GetSection()->GetBarLayer(2, 0)->GetBarName(), pickedBar);
    // Face 2 got the picked candidate and face 0 did not, so equal texts would mean the display
    // had not followed the tab.
    EXPECT_NE(asFace0, asFace2);
}

TEST_F(FourFaceDialogs, AnOpenEditStopsOkWithThePagesMessageAndBringsThePageToTheFront) {
    Merge(true, true);
    std::vector<std::string> tabs;
    int frontAfter = -1;
    const int result = Select({
        [&](wxDialog& d) {
            tabs = Tabs(dynamic_cast<CRebarSelectRectDlg&>(d).Sheet());
            // No candidate is picked; the selection goes on with the ones it opened with.
            guitest::Click(*d.FindWindow(wxID_OK));
        },
        [&](wxDialog& d) {
            auto& decide = dynamic_cast<CRebarDecideRectDlg&>(d);
            // The check comes first because OK is disabled until then, and a click on it would
            // raise no message.
            guitest::Click(*d.FindWindow(1009));
            // Page 1 is in front while the open edit is on page 0, so finding page 0 in front
            // afterwards proves that the refusal switched to it.
            decide.Sheet().ActivatePage(1);
            decide.Sheet().DecideLogic(0).SetEditOpen(true);  // a cell of the first page typed into
            guitest::Click(*d.FindWindow(wxID_OK));
            guitest::PumpUntil([&] { return !run.Messages().empty(); });
            frontAfter = decide.Sheet().ActivePage();
            // With the edit closed the second OK goes through, without another check.
            decide.Sheet().DecideLogic(0).SetEditOpen(false);
            guitest::Click(*d.FindWindow(wxID_OK));
        },
        [&](wxDialog& d) { guitest::Click(*d.FindWindow(wxID_OK)); },
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(tabs, (std::vector<std::string>{"起・終点側", "左・右側"}));
    ASSERT_FALSE(run.Messages().empty());
    // The message begins with the label of the page that holds the open edit.
    EXPECT_EQ(run.Messages()[0], "起・終点側 の配筋の変更が未確定です");
    EXPECT_EQ(run.Captions()[0], "断面変化後の配筋");
    EXPECT_EQ(frontAfter, 0);
    // Faces 1 and 3 carry the bars of 0 and 2.
    const CRcBase& section = *record.GetSection();
    EXPECT_EQ(section.GetBarLayer(1, 0)->GetBarCount(), section.GetBarLayer(0, 0)->GetBarCount());
    EXPECT_EQ(section.GetBarLayer(3, 0)->GetBarCount(), section.GetBarLayer(2, 0)->GetBarCount());
}

// The decision dialog opened straight on a chosen candidate of every face (as the selection would),
// the first window of its test, so that a picture of it can be taken (ZW_SHOTS): the rounded hollow
// section with both pairs merged.
TEST_F(FourFaceDialogs, TheDecisionOfTheRoundedSectionShowsItsDimensionsAndTheActiveFace) {
    // Replaces the selection step: the decision dialog is opened on given candidates and passed to
    // open.
    class DirectChooser : public CRcArrangeChooser {
    public:
        int RunSelection(int, CRcArrangeDesign& d) override {
            CRebarDecideRectDlg dialog(nullptr);
            dialog.Presenter().Open(&d, {{3, 2}, {3, 0}}, 1);
            // The dialog is a local, so everything to be read from it has to be read inside open.
            return open(dialog);
        }
        // Filled in further down, where the locals it captures exist. It must be set before the
        // design runs, as calling an empty function throws.
        std::function<int(CRebarDecideRectDlg&)> open;
    } direct;
    // Declared after direct, so it is destroyed first and the chooser outlives its registration.
    ScopedRcArrangeChooser scopedDirect{direct};
    // Height comes before width, outside and inside: H 1200, B 2000, R 300, Ho 600, Bo 1000, Ro
    // 100, as the expected text below shows.
    record.SetSection(std::make_unique<CRcRRectZero>(1200.0, 2000.0, 300.0, 600.0, 1000.0, 100.0));
    record.GetSection()->SetHollowFlag(1);
    Merge(true, true);
    // Enables button 1530, which is off in the first test, where this is not set.
    design.m_nDetailAllowed = 1;
    std::string text, heading;
    // Both start opposite to the expected values, so the checks fail if the dialog never ran.
    bool detailOn = false, deleteOn = true;
    direct.open = [&](CRebarDecideRectDlg& dialog) {
        run.Run(dialog, [&] {
            text = guitest::ControlText(dialog, 1012);
            heading = guitest::ControlText(dialog, 1984);
            detailOn = IsOn(dialog, 1530);
            deleteOn = IsOn(dialog, 1532);
            guitest::SaveShotAlone(dialog, "main_bar_decide_713");
            dialog.EndModal(wxID_CANCEL);
        });
        return 0;
    };
    // An outer modal dialog provides the running event loop from which the design is started. It
    // ends itself as soon as the arrangement returns.
    wxDialog host(nullptr, wxID_ANY, "host");
    guitest::DialogRun outer;
    outer.Run(host, [&] {
        design.SelectArrangement(&cancelled);
        host.EndModal(wxID_OK);
    });
    EXPECT_EQ(heading, "柱基部");
    EXPECT_EQ(text, "部材幅 B =    2000.0 mm\n部材高 H =    1200.0 mm\n半径 R =     300.0 mm\n中空幅 Bo =    1000.0 mm\n"
                    "中空高 Ho =     600.0 mm\n中空半径 Ro =     100.0 mm\n");
    EXPECT_TRUE(detailOn);
    EXPECT_FALSE(deleteOn);
}

}  // namespace fourface_gui
