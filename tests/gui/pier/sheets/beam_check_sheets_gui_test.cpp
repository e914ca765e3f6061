// The cap beam's bending and shear check sheets opened from their forms in the main window, and the
// windows their pages open in display mode (678, 739, 749), driven as a user drives them. The bar
// selection dialog behind a bending run is another window's business: a scripted choice writes the
// bars here.

#include "beam_sheet_fixture.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/listbox.h>
#include <wx/notebook.h>

#include "common/model/globals.h"
#include "common/rc/design/rc_arrange_chooser.h"
#include "common/rc/design/rc_arrange_design.h"
#include "common/rc/rc_section_fixture.h"
#include "common/ui/figure_frame/view/figure_frame_panel.h"
#include "common/ui/sheets/view/verdict_label.h"
#include "gui/common/opener_run.h"
#include "gui/common/user_actions.h"
#include "common/ui/sheets/view/property_sheet.h"
#include "pier/calc/pier_fixture.h"
#include "pier/model/beam/beam_shear_positions.h"
#include "pier/model/calc_status_bits.h"
#include "pier/ui/forms/beam/f_data_beam_checks.h"
#include "pier/ui/results/beam/view/beam_shear_table_dlgs.h"
#include "pier/ui/results/beam/view/shear_position_select_dlg.h"
#include "pier/ui/results/member/beam_result_fixtures.h"
#include "pier/ui/sheets/beam/view/beam_check_sheets.h"
#include "platform/ui/flex_grid.h"

#include <optional>

namespace formtest {
namespace {

using P = pier::BeamCheckPageLogic;

// Answers a bar selection without a window: it writes bars into the design's first section and
// returns 1, so a bending run goes on with known reinforcement and the same input every time.
class WritingChooser : public CRcArrangeChooser {
public:
    // The first argument is ignored. The design must already hold at least one section, since
    // m_pSections[0] is dereferenced without a check.
    int RunSelection(int, CRcArrangeDesign& d) override {
        ++calls;
        rc_test::AddLayer(*d.m_pSections[0]->GetSection(), 0, 100.0, 5067.0);
        return 1;
    }
    // Lets a test prove that one click on a run button asked for bars exactly once.
    int calls = 0;
};

// Fixture for the sheets opened from their forms: a small pier whose beam has material and
// allowable stresses, with a scripted bar choice in place of the dialog.
class BeamCheckSheets : public BeamSheetsFromForms {
protected:
    // The base class comes first because Model() and Doc() are used below. The order of the rest
    // matters at both ends: the chooser goes in after the program's own, and the modified flag is
    // cleared last.
    void SetUp() override {
        BeamSheetsFromForms::SetUp();
        chooserScope.emplace(chooser);  // after the program installed its own selection dialogs
        g_CodeEdition = 4;
        pier_calc_test::ShapeSmallPier(Model());
        pier::CPierBeamInfo& beam = Model().GetBeamInfo();
        beam.m_member = rc_test::SectionMember();
        beam.m_member.m_material.m_strSteelGrade = "SD345";
        // σsa of the ordinary and the seismic cases: without them no bars could carry the moments.
        beam.m_member.m_material.m_rebarAllow.SetValue(kSteelAllowGeneral, 180.0);
        beam.m_member.m_material.m_rebarAllow.SetValue(kSteelAllowSeismic, 300.0);
        Model().SetCalcDone(pier::CalcBit::Beam, 0);
        // The model edits above must not count as the user's. With the flag cleared here,
        // IsModified() in a test tells whether the sheet's OK or Cancel changed the document.
        Doc().SetModifiedFlag(false);
    }
    // The cast is to a reference, so a dialog of another type throws std::bad_cast at once instead
    // of giving a null page. Side 0 is the left beam and side 1 the right.
    static pier::CPPageBeamCheck& SidePage(wxDialog& dialog, int side) {
        return dynamic_cast<pier::CPSheetBeamCheck&>(dialog).SidePage(side);
    }
    // Direction 0 is vertical and 1 horizontal. The label reads "-" while there is no result, and
    // "OK" or "OUT" after a run.
    static std::string Verdict(pier::CPPageBeamCheck& page, int direction) {
        return page.Verdict(direction).GetLabel().utf8_string();
    }

    // Declared before chooserScope, which is given this object: members are destroyed in reverse
    // order, so the scope ends while the chooser still exists.
    WritingChooser chooser;
    // Optional because the scope may only start in SetUp, once the program has installed its own
    // choosers; a plain member would be constructed too early.
    std::optional<ScopedRcArrangeChooser> chooserScope;
};

// Only the left vertical check is run. The right side's flag must therefore stay 0 after OK, while
// the left one becomes 1.
TEST_F(BeamCheckSheets, ABendingRunShowsItsVerdictAndOkBringsTheResultsIntoTheModel) {
    Show(pier::ui::CFDataBeamMomentCalc::kFormId);
    std::string before, after, horizontalBefore;
    // Each flag starts at the opposite of what is expected below, so a callback that does not get
    // as far as reading the page fails the test instead of passing by default.
    bool horizontalEnabledBefore = true, horizontalEnabledAfter = false, barsAfter = false, corbelShown = false;
    ASSERT_TRUE(run.Run([&] { Click(pier::ui::CFDataBeamMomentCalc::kCalcButton); }, [&](wxDialog& dialog) {
        auto& sheet = dynamic_cast<pier::CPSheetBeamCheck&>(dialog);
        EXPECT_EQ(dialog.GetTitle().utf8_string(), "曲げﾓｰﾒﾝﾄに対する照査");
        EXPECT_EQ(sheet.GetBookCtrl()->GetPageText(0).utf8_string(), "左側の梁");
        EXPECT_EQ(sheet.GetBookCtrl()->GetPageText(1).utf8_string(), "右側の梁");
        pier::CPPageBeamCheck& left = sheet.SidePage(0);
        corbelShown = left.CorbelBox() != nullptr && left.CorbelBox()->IsShown();
        before = Verdict(left, 0);
        // The horizontal run is locked until the vertical one has a result: the button is read
        // before the click and again after it.
        horizontalEnabledBefore = left.RunButton(1).IsEnabled();
        // The click goes through the whole run, including the call to WritingChooser; the events
        // pumped next let the page refresh before its verdict and buttons are read.
        guitest::Click(left.RunButton(0));
        guitest::PumpEvents();
        after = Verdict(left, 0);
        horizontalEnabledAfter = left.RunButton(1).IsEnabled();
        barsAfter = left.BarsButton(0).IsEnabled();
        guitest::SaveShot(dialog, "676_beam_moment_check");
        guitest::Click(*dialog.FindWindow(wxID_OK));
    }));
    EXPECT_TRUE(corbelShown);
    EXPECT_EQ(before, "-");
    EXPECT_FALSE(horizontalEnabledBefore);
    EXPECT_EQ(chooser.calls, 1);
    // Either verdict passes. The test is about a result being shown, not about whether these bars
    // suffice.
    EXPECT_TRUE(after == "OK" || after == "OUT") << after;
    EXPECT_TRUE(horizontalEnabledAfter);
    EXPECT_TRUE(barsAfter);
    // The copy came back: the left vertical result, and the shear positions prepared.
    const pier::CPierBeamInfo& beam = Model().GetBeamInfo();
    EXPECT_EQ(beam.GetCheckFlag(0, 0), 1);
    EXPECT_EQ(beam.GetCheckFlag(1, 0), 0);
    EXPECT_TRUE(Doc().IsModified());
}

TEST_F(BeamCheckSheets, TheCorbelBoxClearsTheSideAndCancelAfterARunAsksFirst) {
    Show(pier::ui::CFDataBeamMomentCalc::kFormId);
    // The answers are used in order: the first Cancel gets No and leaves the sheet open, the
    // second gets Yes and closes it.
    run.AnswerBoxes({wxID_NO, wxID_YES});
    std::string afterRun, afterBox;
    bool openAfterNo = false;
    ASSERT_TRUE(run.Run([&] { Click(pier::ui::CFDataBeamMomentCalc::kCalcButton); }, [&](wxDialog& dialog) {
        pier::CPPageBeamCheck& left = SidePage(dialog, 0);
        guitest::Click(left.RunButton(0));
        guitest::PumpEvents();
        afterRun = Verdict(left, 0);
        // Changing the corbel setting makes the side's result invalid, so the verdict goes from
        // "OK" or "OUT" back to "-".
        guitest::Click(*left.CorbelBox());
        guitest::PumpEvents();
        afterBox = Verdict(left, 0);
        // The right page is in front when the user cancels: it asks too.
        dynamic_cast<pier::CPSheetBeamCheck&>(dialog).ActivatePage(1);
        guitest::Settle();
        guitest::Click(*dialog.FindWindow(wxID_CANCEL));
        guitest::PumpEvents();
        openAfterNo = dialog.IsShown();
        guitest::Click(*dialog.FindWindow(wxID_CANCEL));
    }));
    EXPECT_NE(afterRun, "-");
    EXPECT_EQ(afterBox, "-");
    EXPECT_TRUE(openAfterNo);
    // Two messages for two Cancels: ticking the corbel box after a run drops the result without a
    // question of its own.
    ASSERT_EQ(run.Messages().size(), 2u);
    EXPECT_EQ(run.Messages()[0], "変更を無効にしてよろしいですか");
    // Cancelled: the model keeps neither the run nor the box.
    EXPECT_EQ(Model().GetBeamInfo().GetCheckFlag(0, 0), 0);
    EXPECT_EQ(Model().GetBeamInfo().m_bCorbel[0], 0);
    EXPECT_FALSE(Doc().IsModified());
}

// Three stages: the form refuses without a bending check, a bending run on the left prepares the
// shear positions, and the shear sheet then runs on a copy of the beam.
TEST_F(BeamCheckSheets, TheShearSheetFollowsTheBendingCheckAndStoresARunWithoutStirrups) {
    Show(pier::ui::CFDataBeamShearCalc::kFormId);
    // Run returns false because the form answers with a message and opens no sheet. The callback
    // is there only to close a sheet that opens against expectation, which would otherwise wait
    // for input.
    EXPECT_FALSE(run.Run([&] { Click(pier::ui::CFDataBeamShearCalc::kCalcButton); }, [](wxDialog& dialog) {
        guitest::Click(*dialog.FindWindow(wxID_CANCEL));
    }));
    ASSERT_EQ(run.Messages().size(), 1u);
    EXPECT_EQ(run.Messages()[0], pier::ui::CFDataBeamShearCalc::kNoBendingCheck);

    // The left side's vertical bending check, then OK: the shear positions are prepared.
    Show(pier::ui::CFDataBeamMomentCalc::kFormId);
    ASSERT_TRUE(run.Run([&] { Click(pier::ui::CFDataBeamMomentCalc::kCalcButton); }, [&](wxDialog& dialog) {
        guitest::Click(SidePage(dialog, 0).RunButton(0));
        guitest::PumpEvents();
        guitest::Click(*dialog.FindWindow(wxID_OK));
    }));
    // Checked with ASSERT because the shear run below works on these positions; without them the
    // rest of the test has nothing to check.
    ASSERT_GT(Model().GetBeamInfo().GetShearRoot(0, 0)->GetCount(), 0u);

    // The shear sheet on a copy, as the form opens it, with the program's windows behind its pages
    // (the form's own opening was seen above).
    pier::CPierBeamInfo copy(Model().GetBeamInfo());
    // Declared before the sheet that receives it in CopyIn, so it is destroyed after the sheet.
    pier::BeamCheckWindowsView windows(nullptr);
    pier::CPSheetBeamCheck sheet(nullptr, true);
    sheet.Presenter().CopyIn(Model(), copy, windows, true);
    // Again the opposites of the expected values: leftRun must turn true, the other three false.
    bool leftRun = false, rightRun = true, stirrupsShown = true, corbelBox = true;
    std::string verdict, stirrupTitle;
    // The stirrup dialog opens inside the click on the run button, and that click does not return
    // until the dialog is closed. Its user must therefore be in place before the sheet is run.
    guitest::NestedDialogUser user(sheet, {[&](wxDialog& stirrups) {
                                       stirrupTitle = stirrups.FindWindow(1971)->GetLabel().utf8_string();
                                       guitest::SaveShot(stirrups, "427_beam_stirrups");
                                       // OK with nothing chosen keeps the choice of no stirrups,
                                       // which is why the page's bars button is disabled
                                       // afterwards.
                                       guitest::Click(*stirrups.FindWindow(wxID_OK));  // "配筋しない"
                                   }});
    guitest::DialogRun dialogRun;
    const int result = dialogRun.Run(sheet, [&] {
        EXPECT_EQ(sheet.GetTitle().utf8_string(), "せん断力に対する照査");
        pier::CPPageBeamCheck& left = sheet.SidePage(0);
        corbelBox = left.CorbelBox() != nullptr;
        leftRun = left.RunButton(0).IsEnabled();
        rightRun = sheet.SidePage(1).RunButton(0).IsEnabled();
        guitest::Click(left.RunButton(0));
        guitest::PumpEvents();
        verdict = Verdict(left, 0);
        stirrupsShown = left.BarsButton(0).IsEnabled();
        guitest::SaveShot(sheet, "677_beam_shear_check");
        guitest::Click(*sheet.FindWindow(wxID_OK));
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_FALSE(corbelBox);
    EXPECT_TRUE(leftRun);
    EXPECT_FALSE(rightRun);  // no bending result on the right
    EXPECT_EQ(stirrupTitle, "左側の梁:鉛直方向");
    EXPECT_TRUE(verdict == "OK" || verdict == "OUT") << verdict;
    EXPECT_FALSE(stirrupsShown);  // "配筋しない"
    EXPECT_EQ(copy.GetShearCheckFlag(0, 0), 1);
    EXPECT_EQ(copy.GetFirstShearPositionFlag(0, 0), 0);
    EXPECT_EQ(Model().GetBeamInfo().GetShearCheckFlag(0, 0), 0);  // the model waits for the form
}

// Display mode's windows, opened as the pages open them.
class BeamShearDisplay : public ::testing::Test {
protected:
    // The member globals is constructed before this body runs, so its scope already covers the
    // change of g_UnitSystem.
    BeamShearDisplay() { g_UnitSystem = 1; }
    // The body of a destructor runs before the members are destroyed, so events left by the closed
    // dialogs are handled while globals and run still exist.
    ~BeamShearDisplay() override { guitest::PumpEvents(); }
    test_support::GlobalsScope globals;
    guitest::DialogRun run;
};

// Positions appear in the order they were inserted, not by distance: 4.0 m comes before 2.5 m.
// Bearing numbers are stored from 0 and shown from 1, so 1 reads "[  2]", and -1 reads "[ - ]".
TEST_F(BeamShearDisplay, PositionChoiceListsEveryPositionAndADoubleClickChooses) {
    pier::CPierBeamShearRoot root;
    for (const auto& [distance, bearing] : {std::pair{4.0, 1}, std::pair{2.5, -1}}) {
        auto position = std::make_unique<pier::CPierBeamShearPosition>();
        position->m_dDistance = distance;
        position->m_nBearing[0] = bearing;
        root.InsertPosition(-1, std::move(position));
    }
    pier::CShearPositionSelectDlg dialog(nullptr);
    dialog.Presenter().CopyIn(root, 0);
    std::vector<std::string> lines;
    // Differs from every list index and also from wxNOT_FOUND (-1), so a list without a selection
    // can be told from a callback that did not run.
    int initial = -2;
    const int result = run.Run(dialog, [&] {
        EXPECT_EQ(dialog.GetTitle().utf8_string(), "せん断照査位置の選択");
        for (unsigned i = 0; i < dialog.List().GetCount(); ++i) lines.push_back(dialog.List().GetString(i).utf8_string());
        initial = dialog.List().GetSelection();
        guitest::SaveShot(dialog, "678_shear_position_select");
        dialog.List().SetSelection(1);
        // SetSelection sends no event, so the double click is built by hand, with the list as its
        // source and row 1 as its value. ProcessEvent handles it before returning.
        wxCommandEvent click(wxEVT_LISTBOX_DCLICK, dialog.List().GetId());
        click.SetEventObject(&dialog.List());
        click.SetInt(1);
        dialog.List().GetEventHandler()->ProcessEvent(click);
    });
    // No button was clicked, so this result comes from the double click alone.
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(lines, (std::vector<std::string>{"  1 : 柱中心から    4.000 m  支承[  2]",
                                               "  2 : 柱中心から    2.500 m  支承[ - ]"}));
    EXPECT_EQ(initial, 0);
    EXPECT_EQ(dialog.Presenter().Selection(), 1);
}

TEST_F(BeamShearDisplay, TheTablesOfThePositionByEdition) {
    const auto position = beam_fixtures::ShearPosition(0);
    const auto names = beam_fixtures::CaseNames();
    {
        pier::CBeamShearTableDlg dialog(nullptr);
        // The dialog gets plain pointers, set before it is run. The position and the names are
        // declared outside the block, so they outlive both dialogs of this test.
        dialog.m_pPosition = position.get();
        dialog.m_pCaseNames = &names;
        const int result = run.Run(dialog, [&] {
            EXPECT_EQ(dialog.GetTitle().utf8_string(), "せん断力に対する照査");
            const platform::FlexGrid& grid = dialog.Grid();
            EXPECT_EQ(grid.GetId(), 1525);
            EXPECT_EQ(grid.Rows(), 17);
            EXPECT_EQ(grid.TextMatrix(15, 6), "1500.0");
            EXPECT_EQ(grid.TextMatrix(9, 3), "-");  // no deep-beam rows
            // Colours are in BGR order with red in the low byte: 255 is red, and 0x00FFFF, with
            // green and red full, is yellow.
            EXPECT_EQ(grid.CellBackColorBgr(8, 6), 255);
            EXPECT_EQ(grid.CellBackColorBgr(8, 5), 0x00FFFF);
            EXPECT_EQ(dynamic_cast<wxButton*>(dialog.FindWindow(wxID_OK))->GetLabel().utf8_string(), "閉じる");
            guitest::SaveShot(dialog, "739_beam_shear_table");
            guitest::Click(*dialog.FindWindow(wxID_OK));
        });
        EXPECT_EQ(result, wxID_OK);
    }
    pier::CBeamShearTableReducedDlg reduced(nullptr);
    reduced.m_nDeepBeam = 1;
    reduced.m_pPosition = position.get();
    reduced.m_pCaseNames = &names;
    run.Run(reduced, [&] {
        EXPECT_EQ(reduced.Grid().Rows(), 20);
        EXPECT_EQ(reduced.Grid().TextMatrix(13, 0), "割増係数");
        EXPECT_EQ(reduced.Grid().TextMatrix(17, 3), "1013.4");
        guitest::Click(*reduced.FindWindow(wxID_OK));
    });
}

// The windows behind a page's buttons, as the program opens them.
class BeamCheckWindowsOpen : public ::testing::Test {
protected:
    // The body runs after all members are constructed, so beam can be filled here. Only the right
    // side (1), vertical direction (0), gets a moment result, and the tests below ask for that
    // side.
    BeamCheckWindowsOpen() {
        g_UnitSystem = 1;
        g_CodeEdition = 4;
        beam.GetMomentRoot(1, 0)->Assign(*beam_fixtures::CorbelSide());
    }
    ~BeamCheckWindowsOpen() override { guitest::PumpEvents(); }
    // Gives an empty list for a dialog that is not a property sheet, which lets a caller tell a
    // dialog of its own from a sheet with pages.
    static std::vector<std::string> Tabs(wxDialog& dialog) {
        std::vector<std::string> tabs;
        auto* sheet = dynamic_cast<sheets::Sheet*>(&dialog);
        if (sheet == nullptr) return tabs;
        for (size_t i = 0; i < sheet->GetBookCtrl()->GetPageCount(); ++i)
            tabs.push_back(sheet->GetBookCtrl()->GetPageText(i).utf8_string());
        return tabs;
    }

    test_support::GlobalsScope globals;
    // Requests and opened windows refer to beam and names by pointer or reference, so both live as
    // long as the fixture.
    pier::CPierBeamInfo beam;
    const std::vector<std::string> names = beam_fixtures::CaseNames();
    pier::BeamCheckWindowsView windows{nullptr};
    guitest::OpenerRun run;
};

TEST_F(BeamCheckWindowsOpen, TheResultSheetOfACorbelSideAndItsBars) {
    std::string caption;
    std::vector<std::string> tabs;
    pier::BeamCheckWindows::MomentResults request;
    request.sheet = pier::BeamCheckWindows::MomentSheet::CorbelType2;
    request.beam = &beam;
    request.side = 1;
    request.caseNames = &names;
    ASSERT_TRUE(run.Run([&] { windows.ShowMomentResults(request); }, [&](wxDialog& dialog) {
        caption = dialog.GetTitle().utf8_string();
        tabs = Tabs(dialog);
        guitest::Click(*dialog.FindWindow(wxID_OK));
    }));
    EXPECT_EQ(caption, "曲げﾓｰﾒﾝﾄに対する照査結果");
    EXPECT_EQ(tabs, (std::vector<std::string>{"ｺｰﾍﾞﾙに対する照査", "許容応力度法による照査", "最小鉄筋量に対する照査"}));

    // One face: the bars of the section under its own caption; two faces: "上面配筋" and "下面配筋".
    const CRcBase& section = *beam.GetMomentRoot(1, 0)->GetSection();
    ASSERT_TRUE(run.Run([&] { windows.ShowMainBars(section); }, [&](wxDialog& dialog) {
        caption = dialog.GetTitle().utf8_string();
        tabs = Tabs(dialog);
        guitest::Click(*dialog.FindWindow(wxID_OK));
    }));
    EXPECT_EQ(caption, "軸方向主鉄筋の配筋");
    EXPECT_EQ(tabs.size(), 1u);
    ASSERT_TRUE(run.Run([&] { windows.ShowFacePairBars(section); }, [&](wxDialog& dialog) {
        // Only the tabs are read here; caption still holds the text of the window before.
        tabs = Tabs(dialog);
        guitest::Click(*dialog.FindWindow(wxID_OK));
    }));
    EXPECT_EQ(tabs, (std::vector<std::string>{"上面配筋", "下面配筋"}));
}

TEST_F(BeamCheckWindowsOpen, ShearResultsOpenTheTableOrTheHorizontalSheetOfTheEdition) {
    const auto position = beam_fixtures::ShearPosition(0);
    const struct {
        pier::BeamCheckWindows::ShearTable table;
        // The deep-beam flag is set for each case, yet table 739 keeps the 17 rows it has without
        // the flag in the test above: the flag changes what its cells show, not their number.
        int rows;           // of the level-1 grid
        size_t tabs;        // 0: a dialog of its own
    } cases[] = {
        {pier::BeamCheckWindows::ShearTable::Table739, 17, 0},
        {pier::BeamCheckWindows::ShearTable::Table749, 20, 0},
        {pier::BeamCheckWindows::ShearTable::HorizontalH8, 0, 2},
    };
    for (const auto& c : cases) {
        pier::BeamCheckWindows::ShearResults request;
        request.table = c.table;
        request.beam = &beam;
        request.position = position.get();
        request.caseNames = &names;
        request.deepBeam = 1;
        // Stays 0 when the dialog is not a shear table, which is the count expected for the
        // horizontal sheet.
        int rows = 0;
        // Matches neither expected count (0 or 2), so a callback that does not reach the tabs is
        // noticed.
        size_t tabs = 9;
        ASSERT_TRUE(run.Run([&] { windows.ShowShearResults(request); }, [&](wxDialog& dialog) {
            // The cast to the common base accepts both table dialogs; for the horizontal sheet it
            // gives null and the grid checks are skipped.
            if (auto* table = dynamic_cast<pier::CBeamShearTableDlgBase*>(&dialog)) {
                rows = table->Grid().Rows();
                // The deep-beam flag came through: α (739) or do (749) shows its value, not "-".
                EXPECT_EQ(table->Grid().TextMatrix(11, 3), c.rows == 17 ? "1.000" : "0.0") << c.rows;
            }
            tabs = Tabs(dialog).size();
            guitest::Click(*dialog.FindWindow(wxID_OK));
        }));
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(tabs, c.tabs);
    }
}

}  // namespace
}  // namespace formtest
