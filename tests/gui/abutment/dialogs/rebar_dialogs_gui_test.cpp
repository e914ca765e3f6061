// The abutment's rebar dialogs on the screen, on the abutment's templates: the program installs its
// main-bar chooser at start; a wall base (two faces, "壁基部", "前面"/"背面") is chosen, decided with a
// typed pitch, checked and confirmed, or cancelled and found as it was; the detailed arrangement
// (722 with OK always, 724 with ten rows at least), the stirrup decision "斜引張鉄筋の配筋の決定" and
// its way back, and the displays 737 "配筋の表示" and 578 through the program's opener.

#include "../../../common/ui/dialogs/main_bars/main_bar_fixture.h"
#include "../../../common/ui/dialogs/rebar_detail/rebar_detail_fixture.h"
#include "../../../common/ui/dialogs/shear/stirrup_fixture.h"
#include "abutment/app/tamsolo_program.h"
#include "abutment/ui/dialogs/rebar/rebar_openers.h"
#include "common/rc/check/rc_effective_width.h"
#include "common/rc/section/rc_rectangle.h"
#include "common/rc/section/rc_steel_bar_info.h"
#include "common/ui/dialogs/main_bars/view/main_bar_chooser.h"
#include "common/ui/dialogs/main_bars/view/pair_decide_dlg.h"
#include "common/ui/dialogs/main_bars/view/pair_select_dlg.h"
#include "common/ui/dialogs/rebar_detail/view/rebar_detail_dlg.h"
#include "common/ui/dialogs/rebar_detail/view/rebar_layer_dlg.h"
#include "common/ui/dialogs/shear/view/stirrup_select_dlg.h"
#include "common/ui/forms/view/dialog_opener.h"
#include "common/ui/rc_stress_check_sheet.h"
#include "gui/common/keyboard_walk.h"
#include "gui/common/arrangement_run_fixture.h"
#include "gui/common/grid_actions.h"
#include "gui/common/user_actions.h"
#include "gui/gui_test_support.h"
#include "platform/core/archive.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/documents/sdi_frame.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/notebook.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>

namespace {

// Reads an edit box by its value and other controls by their label. A missing control gives an
// empty string instead of a crash, so a wrong id shows up as a failed comparison in the test.
std::string RebarText(wxWindow& dialog, int id) {
    wxWindow* w = dialog.FindWindow(id);
    if (auto* edit = dynamic_cast<wxTextCtrl*>(w)) return edit->GetValue().utf8_string();
    return w != nullptr ? w->GetLabel().utf8_string() : std::string();
}

// Strips leading spaces only, as in padded numbers such as "  125.0"; trailing spaces stay. Text
// that is blank throughout gives an empty string, and that case must be caught first because
// substr at npos would throw.
std::string RebarTrimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

// Writes the section through its own serialisation, so two snapshots compare every value the
// section stores without naming a field. A value the section does not write would go unnoticed.
std::vector<std::uint8_t> SectionBytes(const CRcBase& section) {
    platform::Archive ar;
    ar.WriteObject(&section);
    return ar.Bytes();
}

// A wall base per metre of wall: 1000 wide, 1200 thick, bars on the front and the back face (SI,
// σsa 180, σca 10), a case bending each face, designed through the abutment's chooser.
class AbutmentWallBase : public guitest::ArrangementRunTest {
protected:
    AbutmentWallBase() : ArrangementRunTest(kAbutmentMainBars) {}
    void SetUp() override {
        rc_test::ArrangementTest::SetUp();
        // The thickness comes first and the width second: 1200 deep, 1000 of wall.
        record.SetSection(std::make_unique<CRcRectangleDbl>(1200.0, 1000.0, 0.0, 0.0));
        design.m_pMember = &member;
        design.m_pSections = {&record, nullptr};
        design.m_strCaptions = {"壁基部", ""};
        design.m_strTexts = {"前面", "背面", "", ""};
        // With the pitch given priority the tests type into the pitch column (5) and the bar count
        // follows from it: 125 typed there gives a count of 8.0.
        design.m_nPitchPriority = 1;
        // The sign picks the face: +600 puts the front bars in tension, -400 the back bars, so
        // both faces have a case to be designed for.
        rc_test::AddCases(cases, {600.0, -400.0});
        // The calculation keeps the address of the list, not of a temporary, which is why the
        // cases are a member of the fixture.
        design.m_calc.m_caseLists[CRcSectionCalc::CaseListSlot(0, 0)] = &cases;
    }
    // Runs before the fixture's members are destroyed, so events still queued by the closed
    // dialogs are handled while the section and the cases exist.
    void TearDown() override { guitest::PumpEvents(); }

    CRcBentStArrInfo record;
    CForceListRoot cases;
};

// Select gets one handler per dialog, in the order in which they open. The third one is served
// while the second is still inside its click on the check, so the order is selection, decision,
// stresses, and the decision's OK comes last. The values are gathered in locals and mostly
// compared after the run, when the dialogs are closed.
TEST_F(AbutmentWallBase, BothFacesAreChosenDecidedWithATypedPitchCheckedAndKept) {
    std::string frontLabel, backLabel, heading, asFront, areaCell, countCell;
    bool asnOnAbutmentId = false;
    std::vector<std::string> tabs;
    // The stress pages on the abutment's template 518: its ids, none of the pier's.
    std::vector<int> abutmentIdsMissing;
    std::string verdict;
    const int result = Select({
        // "配筋の選択" 720: D25 in one layer for the front face; "次へ(&N)...".
        [&](wxDialog& d) {
            auto& select = dynamic_cast<CRebarSelect720Dlg&>(d);
            EXPECT_EQ(d.GetTitle().utf8_string(), "配筋の選択");
            frontLabel = select.Label(0).GetLabel().utf8_string();
            backLabel = select.Label(1).GetLabel().utf8_string();
            guitest::ClickCell(select.Grid(0), 7, 1);
            // Finding 1642 alone would not settle which template was used; the absence of 1975 is
            // needed as well.
            asnOnAbutmentId = d.FindWindow(1642) != nullptr && d.FindWindow(1975) == nullptr;
            guitest::SaveShot(d, "abutment_main_bar_select_720");
            guitest::Click(*d.FindWindow(wxID_OK));
        },
        // "配筋の決定" 721: the front face's pitch typed as 125 mm; the check; OK.
        [&](wxDialog& d) {
            auto& decide = dynamic_cast<CRebarDecide721Dlg&>(d);
            heading = RebarText(d, 1649);
            ASSERT_TRUE(guitest::EditCell(decide.Grid(0), 1, 5, "125"));
            guitest::PressKey(WXK_RETURN);
            // Waits for the reformatted text "125.0" and not merely for the end of the edit,
            // because the count and area cells read next are derived from the committed pitch.
            guitest::PumpUntil([&] { return RebarTrimmed(decide.Grid(0).TextMatrix(1, 5)) == "125.0"; });
            areaCell = RebarTrimmed(decide.Grid(0).TextMatrix(1, 7));
            countCell = RebarTrimmed(decide.Grid(0).TextMatrix(1, 4));
            // Field 1665 shows the area of the active face only. Clicking a cell of the front grid
            // and waiting for face 0 makes sure the value read is the front's 4053.6 and not the
            // back's.
            guitest::ClickCell(decide.Grid(0), 1, 2);
            guitest::PumpUntil([&] { return decide.Presenter().ActiveFace() == 0; });
            asFront = RebarTrimmed(RebarText(d, 1665));
            guitest::SaveShot(d, "abutment_main_bar_decide_721");
            // This click returns only after the stress pages have been closed by the next handler,
            // so OK below is pressed on a checked arrangement.
            guitest::Click(*d.FindWindow(1009));  // "現在の配筋でﾁｪｯｸ(&C)"
            guitest::Click(*d.FindWindow(wxID_OK));
        },
        // The stresses of both faces, one page each.
        [&](wxDialog& d) {
            auto& sheet = dynamic_cast<CRcPSheetChkBase&>(d);
            for (int i = 0; i < sheet.GetCheckPageCount(); ++i) tabs.push_back(sheet.GetBookCtrl()->GetPageText(i).utf8_string());
            const CRcPPageChkDbl& page = sheet.GetCheckPage(0);
            // One list collects both kinds of mistake: an id that should be on the page but is not
            // goes in as it is, a pier id that is found goes in negated. An empty list therefore
            // means the page carries exactly the expected side of both sets.
            for (int id : {1661, 1655, 1663, 1662, 1656, 1664, 1742, 1734, 1744, 1653, 1659, 1654, 1660, 1732, 1746, 1668})
                if (page.FindWindow(id) == nullptr) abutmentIdsMissing.push_back(id);
            for (int pierId : {1992, 1994, 1993, 1995, 1999})
                if (page.FindWindow(pierId) != nullptr) abutmentIdsMissing.push_back(-pierId);
            if (wxWindow* line = page.FindWindow(1668)) verdict = line->GetLabel().utf8_string();
            EXPECT_EQ(d.GetTitle().utf8_string(), "応力計算結果");
            guitest::Click(*d.FindWindow(wxID_OK));
        },
    });
    // 1 stands for a confirmed design; the cancelled run in the next test gives 0.
    EXPECT_EQ(result, 1);
    EXPECT_EQ(used, 3);
    EXPECT_TRUE(guitest::ShowsCaption(frontLabel, "[前面側鉄筋]")) << frontLabel;
    EXPECT_TRUE(guitest::ShowsCaption(backLabel, "[背面側鉄筋]")) << backLabel;
    EXPECT_TRUE(asnOnAbutmentId);
    EXPECT_NE(heading.find("壁基部"), std::string::npos) << heading;
    // D25 (506.7 mm²) at 125 mm over the metre of wall: 1000 / 125 = 8 bars, 8 × 506.7 = 4053.6 mm².
    EXPECT_EQ(countCell, "8.0");
    EXPECT_EQ(areaCell, "4053.6");
    EXPECT_EQ(asFront, "4053.6");
    EXPECT_EQ(tabs, (std::vector<std::string>{"前面側鉄筋", "背面側鉄筋"}));
    // The message indexes the list, which is fine only because gtest evaluates it on failure, when
    // the list has at least one entry.
    EXPECT_TRUE(abutmentIdsMissing.empty()) << "first id missing (negative: a pier id found): " << abutmentIdsMissing[0];
    EXPECT_TRUE(verdict.find("満足") != std::string::npos) << verdict;
    // Face 0, layer 0 of the stored section: the typed pitch must have reached the record itself,
    // not just the dialog's cells.
    const CRcSteelBarInfo* front = record.GetSection()->GetBarLayer(0, 0);
    ASSERT_NE(front, nullptr);
    EXPECT_EQ(front->GetBarName(), "D25");
    EXPECT_DOUBLE_EQ(front->GetSpacing(), 125.0);
    EXPECT_NEAR(front->GetLayerArea(), 4053.6, 1e-6);
}

// The design's requirement tables work on the section before any dialog opens and the decision
// edits it in place; a Cancel finds every stored value of the section as it was before the design.
TEST_F(AbutmentWallBase, CancelLeavesTheSectionAsItWasBeforeTheDesign) {
    CRcEffectiveWidthInfo width;  // a width that follows the depth: the tables set it for every bar group
    width.m_nWidthMode = 3;
    width.m_dColumnWidth = 500.0;
    width.m_dEdgeDistance1 = width.m_dEdgeDistance2 = 9000.0;
    design.m_pEffectiveWidth = &width;
    // Has to be taken before Select, since the requirement tables change the section before the
    // first dialog appears. Three states are compared: before the design, found when the selection
    // opens, and after the cancel.
    const std::vector<std::uint8_t> before = SectionBytes(*record.GetSection());
    std::vector<std::uint8_t> found;
    run.AnswerBoxes({wxID_YES});  // "中止してもよろしいですか"
    const int result = Select({
        [&](wxDialog& d) {
            found = SectionBytes(*record.GetSection());
            auto& select = dynamic_cast<CRebarSelect720Dlg&>(d);
            guitest::ClickCell(select.Grid(0), 7, 1);
            guitest::Click(*d.FindWindow(wxID_OK));
        },
        [&](wxDialog& d) {
            auto& decide = dynamic_cast<CRebarDecide721Dlg&>(d);
            ASSERT_TRUE(guitest::EditCell(decide.Grid(0), 1, 5, "150"));
            guitest::PressKey(WXK_RETURN);
            guitest::PumpUntil([&] { return !decide.Grid(0).IsEditing(); });
            EXPECT_NE(SectionBytes(*record.GetSection()), found);  // the decision edits the section in place
            guitest::Click(*d.FindWindow(wxID_CANCEL));
        },
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(cancelled, 1);
    ASSERT_FALSE(found.empty());
    // Guards the next check: if the tables had changed nothing, restoring the state found at
    // opening would pass just as well as restoring the state before the design.
    EXPECT_NE(found, before) << "the tables had changed the section before the dialogs opened";
    EXPECT_EQ(SectionBytes(*record.GetSection()), before);
}

// The program installs the abutment's chooser when it starts.
TEST(AbutmentRebarAtStart, TheArrangementDesignOpensTheAbutmentsSelection) {
    // The installed chooser is put aside and cleared, so whatever is found after the start can
    // only come from the program. It is put back at the end for the tests that follow.
    CRcArrangeChooser* previous = GetRcArrangeChooser();
    SetRcArrangeChooser(nullptr);
    wxArrayString args;
    args.push_back("tamsolo");
    // The weak reference turns null if the frame is destroyed, so the check after pumping also
    // catches a window that closed itself during start.
    wxWeakRef<platform::SdiFrame> frame = abutment::StartProgram(args);
    guitest::PumpEvents();
    ASSERT_TRUE(frame);
    auto* chooser = dynamic_cast<MainBarChooser*>(GetRcArrangeChooser());
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->Program().ids.select.templateId, 383);
    EXPECT_EQ(chooser->Program().ids.decide.templateId, 385);
    EXPECT_EQ(chooser->Program().sheetFrame, 1529);
    // The forced close cannot be vetoed; pumping afterwards lets the delayed destruction of the
    // frame finish before the previous chooser returns.
    frame->Close(true);
    guitest::PumpEvents();
    SetRcArrangeChooser(previous);
}

// ---- the detailed arrangement on the abutment's templates ----

class AbutmentRebarDetail : public ::testing::Test {
protected:
    void SetUp() override {
        g_UnitSystem = 1;
        // A fatal failure here keeps the test body from running, so no test works with an empty
        // bar table.
        ASSERT_EQ(LoadSteelBarTable(), 1);
    }
    void TearDown() override { guitest::PumpEvents(); }
    test_support::GlobalsScope globals;
    guitest::DialogRun run;
};

TEST_F(AbutmentRebarDetail, TheDetailDialogOpenedForViewingStillShowsOkAndCancel) {
    CRcRectangle section(1000.0, 1000.0, 0.0, 0.0);
    rebardetail::RebarDetailPresenter detail;
    detail.CopyIn(section, false, true, false);
    detail.SetProgram(kAbutmentRebarDetail);
    rebardetail::CRebarDetailDlg dialog(nullptr, detail);
    // Each flag starts at the opposite of what is expected, so a script that never ran fails the
    // test instead of passing it.
    bool okShown = false, rightEnabled = true, startEnabled = false;
    std::string cancelLabel, leftLabel;
    // The steps run while the dialog is modal and must end by closing it. The dialog object lives
    // on the stack, so its title can still be read after the run.
    run.Run(dialog, [&] {
        okShown = dialog.FindWindow(wxID_OK)->IsShown();
        cancelLabel = dialog.FindWindow(wxID_CANCEL)->GetLabel().utf8_string();
        leftLabel = dialog.FindWindow(1464)->GetLabel().utf8_string();
        rightEnabled = dialog.FindWindow(1463)->IsEnabled();
        startEnabled = dialog.FindWindow(1462)->IsEnabled();
        guitest::SaveShot(dialog, "abutment_rebar_detail_722");
        guitest::Click(*dialog.FindWindow(wxID_CANCEL));
    });
    EXPECT_EQ(dialog.GetTitle().utf8_string(), "配筋の詳細設定");
    EXPECT_TRUE(okShown);
    EXPECT_EQ(cancelLabel, "ｷｬﾝｾﾙ");
    EXPECT_EQ(leftLabel, "左側(&L)...");
    EXPECT_FALSE(rightEnabled);  // carries the left side's bars
    EXPECT_TRUE(startEnabled);
}

// Three bars take rows 1 to 3, row 4 starts with "-", and the rows after it stay blank down to row
// 10. With row 0 as the heading that makes 11 rows, although the layer alone would need fewer.
TEST_F(AbutmentRebarDetail, TheLayerDialogShowsTenRowsOnItsGrid) {
    CRcSteelBarRectangleLevel2 layout;
    rebar_test::SetLayer(layout, 0, "D25", 50.0, rebar_test::kD25, {-300.0, 0.0, 300.0});
    rebardetail::LayerSetup setup;
    setup.length = 1000.0;
    setup.startSideName = "左側";
    setup.endSideName = "右側";
    setup.faceName = "起点側";
    setup.program = &kAbutmentRebarDetail;
    rebardetail::RebarLayerPresenter layer;
    layer.CopyIn(setup, *layout.GetLayer(0));
    rebardetail::CRebarLayerDlg dialog(nullptr, layer);
    int rows = 0;
    std::string closing, blank;
    bool onAbutmentGrid = false;
    run.Run(dialog, [&] {
        auto* grid = dynamic_cast<platform::FlexGrid*>(dialog.FindWindow(1376));
        onAbutmentGrid = grid != nullptr && dialog.FindWindow(1525) == nullptr;
        // Without this test a missing grid would crash the run; with it the row count stays 0 and
        // the expectations report the failure.
        if (grid != nullptr) {
            rows = grid->Rows();
            closing = grid->TextMatrix(4, 0);
            blank = grid->TextMatrix(10, 1);
        }
        guitest::SaveShot(dialog, "abutment_rebar_layer_724");
        guitest::Click(*dialog.FindWindow(wxID_CANCEL));
    });
    EXPECT_TRUE(onAbutmentGrid);
    EXPECT_EQ(rows, 11);
    EXPECT_EQ(closing, "-");
    EXPECT_EQ(blank, "");
}

// ---- stirrups ----

class AbutmentStirrups : public shear_test::StirrupDesignFixture {
protected:
    void TearDown() override { guitest::PumpEvents(); }
    guitest::DialogRun run;
};

TEST_F(AbutmentStirrups, TheDecisionSpeaksOfDiagonalTensionBarsAndGoesBackToTheSelection) {
    CStirrupSelectDlg select(nullptr, kAbutmentStirrupSelect, kAbutmentStirrupDecide);
    ASSERT_NE(select.Presenter().Prepare(design, 0), 0);
    std::string title, spacing;
    bool backInSelection = false;
    // Must be in place before the selection runs: the click on its OK opens the decision inside
    // that click, and this object answers it there.
    guitest::NestedDialogUser decisions(select, {[&](wxDialog& d) {
                                            title = d.GetTitle().utf8_string();
                                            spacing = RebarText(d, 1693);
                                            guitest::Click(*d.FindWindow(wxID_CANCEL));  // "選択に戻る"
                                        }});
    const int result = run.Run(select, [&] {
        guitest::Click(*select.FindWindow(wxID_OK));  // "次へ(&N)..."
        // Reached once the decision has been cancelled. A selection that is still modal proves
        // that the cancel closed only the inner dialog.
        backInSelection = select.IsModal();
        guitest::Click(*select.FindWindow(wxID_CANCEL));
    });
    EXPECT_EQ(result, wxID_CANCEL);
    EXPECT_EQ(select.GetTitle().utf8_string(), "スターラップ配筋の選択");
    EXPECT_EQ(title, "斜引張鉄筋の配筋の決定");
    EXPECT_EQ(spacing, "10.00");
    EXPECT_TRUE(backInSelection);
}

// ---- the displays through the program's opener ----

TEST_F(AbutmentRebarDetail, TheMainBarDisplayIsTheAbutmentsConfigured737) {
    CRcRectangleSingle section(1200.0, 1000.0, 0.0, 0.0);
    forms::WxFormOpener opener(nullptr);
    std::string title, height;
    bool abutmentIds = false;
    {
        // The script answers modal dialogs only while it is in scope, so the opener has to be
        // called inside this block.
        guitest::ModalDialogScript script;
        script.Then([&](wxDialog& d) {
            // The script supplies the dialog's answer itself, so the values are transferred by
            // hand before they are read. The call is virtual, so going through wxWindow still
            // reaches the dialog's own version.
            static_cast<wxWindow&>(d).TransferDataToWindow();  // lays the values out
            title = d.GetTitle().utf8_string();
            height = RebarTrimmed(RebarText(d, 1711));
            abutmentIds = d.FindWindow(1376) != nullptr && d.FindWindow(1778) != nullptr && d.FindWindow(2042) == nullptr;
            return static_cast<int>(wxID_OK);
        });
        EXPECT_TRUE(abutment::ui::ShowMainBars(opener, &section));
    }
    EXPECT_EQ(title, "配筋の表示");
    // The section's first constructor argument, 1200, is the height, shown with one decimal.
    EXPECT_EQ(height, "1200.0");
    EXPECT_TRUE(abutmentIds);
}

}  // namespace
