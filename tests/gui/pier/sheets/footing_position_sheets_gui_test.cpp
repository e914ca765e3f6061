// The footing check-position sheets and their dialogs on the screen, on the direct fixture document
// (footing 8 m × 6 m, column 2 m × 3 m: A-A from the column centre in [1.000, 4.000)): the modal
// sheet of the forms (402) refusing a distance beyond the overhang and telling that a default
// position is only switched off; the sheet embedded in display mode with its edit buttons hidden and
// Enter opening the results; the level-2 bending sheet (460) with Enter opening the table in edit
// mode; the result tables 328 and 699; the member-section dialogs 468 and 469.

#include "common/model/globals.h"
#include "common/model/text/name_tables.h"
#include "common/rc/check/rc_shear_answer.h"
#include "common/rc/check/rc_yield_moment_info.h"
#include "common/rc/positions/level2_check_roots.h"
#include "common/rc/positions/shear_check_position.h"
#include "common/ui/sheets/view/sheet_functions.h"
#include "gui/common/grid_actions.h"
#include "gui/common/opener_run.h"
#include "gui/common/user_actions.h"
#include "gui/gui_test_support.h"
#include "common/rc/positions/shear_recalc_points.h"
#include "pier/app/footing/changed_case_list_dlg.h"
#include "pier/calc/footing/footing_check_access.h"
#include "pier/calc/footing/footing_default_positions.h"
#include "pier/calc/footing/footing_section_geometry.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/model/seismic/eq_case_root.h"
#include "pier/ui/dialogs/footing/view/member_section_dlgs.h"
#include "pier/ui/forms/footing/footing_blocks.h"
#include "pier/ui/forms/footing/footing_form_fixture.h"
#include "pier/ui/results/view/footing_level2_table_dlgs.h"
#include "pier/ui/sheets/footing/view/footing_position_sheets.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/wx_text.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>
#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/notebook.h>
#include <wx/textctrl.h>

namespace {

using pier::ui::CheckPositionSheetBlock;

// Holds what the footing sheet tests share: the opened fixture document, a host frame as parent,
// and an opener that answers the dialogs a sheet asks for and remembers them. Tests build a block
// with Fill, run or embed a sheet on it, then look at the block, the messages and Asked.
class FootingPositionSheetsOnScreen : public ::testing::Test {
protected:
    void SetUp() override {
        // Fatal, since Fill and the sheets need the opened document.
        ASSERT_TRUE(footing_form_test::OpenFixture(footing_form_test::kDirectFixture, doc));
        frame = new wxFrame(nullptr, wxID_ANY, "host");
    }
    void TearDown() override {
        // Destroying a frame is deferred in wxWidgets, so the events are pumped to let it go while
        // the document, the block and the opener still exist; as members they die only after
        // TearDown.
        frame->Destroy();
        guitest::PumpEvents();
    }
    pier::CTarvoPCalc& Model() { return doc.GetModel(); }
    // What the footing forms hand over: the default positions of the kind and level, every page with
    // its lists, the overhang and half the column width.
    void Fill(CheckPositionSheetBlock& block, int shear, int level1) {
        // Default positions are made for bending only, and before the roots are copied below; a
        // copy taken earlier would lack them.
        if (shear == 0) pier::calc::SetFootingMomentCheckPositions(Model(), level1, -1, nullptr, nullptr, 1);
        block.document = &doc;
        block.mode = shear;
        block.level1 = level1;
        for (int s = 0; s < 4; ++s) {
            auto& page = block.pages[static_cast<std::size_t>(s)];
            page.caption = GetFootingSectionName(s, 1);
            page.section = s;
            page.direction = pier::calc::GetFootingSectionDirection(s);
            page.caseNames = {"常時", "地震時"};
            page.bendingReferences = {1, 1};
            for (int side = 0; side < 2; ++side) {
                // The page owns a duplicate of the model's root, so what a sheet changes stays in
                // the block and the model keeps its own positions.
                auto copy = pier::calc::GetFootingCheckRoot(Model(), shear, s, side, level1)->Duplicate();
                copy->m_dOverhang = pier::calc::GetFootingOverhang(Model(), s);
                // For A-A the 2 m column gives 2 * 0.5 = 1.0 m, the lower end of the range that
                // the sheet's message names.
                copy->m_dFaceOffset = pier::calc::GetColumnWidth(Model(), s) * 0.5;
                page.roots[static_cast<std::size_t>(side)] = std::move(copy);
            }
        }
    }
    // The class names in the order the dialogs were asked for, so a test can compare them with a
    // plain list.
    std::vector<std::string> Asked() const {
        std::vector<std::string> names;
        for (const auto& a : nested.AskedFor()) names.push_back(a.className);
        return names;
    }

    test_support::GlobalsScope globals;
    pier::CVelquinDoc doc;
    CheckPositionSheetBlock displayed;  // what a sheet embedded in the frame shows
    wxFrame* frame = nullptr;
    forms::ScriptedOpener nested;
};

TEST_F(FootingPositionSheetsOnScreen, TheFormsSheetRefusesADistanceBeyondTheOverhangAndSwitchesDefaultsOff) {
    CheckPositionSheetBlock block;
    Fill(block, 0, 1);
    guitest::OpenerRun run;
    // Neither OK nor Cancel, so the check after the run shows that the sheet really returned its
    // result.
    int result = -1;
    std::string title, tab, centre, face, refused;
    bool deleteShown = false;
    ASSERT_TRUE(run.Run([&] { result = pier::RunFootingPositionSheet(frame, block, &nested); },
                        [&](wxDialog& dialog) {
                            auto& sheet = dynamic_cast<pier::CPSheetMomentPos&>(dialog);
                            title = sheet.GetTitle().utf8_string();
                            tab = sheet.GetBookCtrl()->GetPageText(2).utf8_string();
                            platform::FlexGrid& grid = sheet.MomentPage(0).Grid();
                            // Row 2 is the default position at the column face. Column 2 counts
                            // from the centre and column 3 from the face: 1.000 - 1.000 = 0.000.
                            centre = grid.TextMatrix(2, 2);
                            face = grid.TextMatrix(2, 3);
                            deleteShown = sheet.MomentPage(0).FindWindow(1961)->IsShown();
                            guitest::SaveShot(sheet, "footing_positions_402");
                            // A new upper position 4.0 m from the centre: the overhang ends there.
                            guitest::EditCell(grid, 3, 2, "4.0");
                            guitest::PressKey(WXK_RETURN);
                            guitest::Settle();
                            // Row 3 is the entry row for a new position. The upper end of [1.000,
                            // 4.000) does not belong to the range, so 4.0 is refused and the cell
                            // is empty again.
                            refused = grid.TextMatrix(3, 2);
                            // The default position is not calculated: it cannot go.
                            guitest::ClickCell(grid, 2, 3);
                            // Button 1961 deletes the current position, hence the click on row 2
                            // before it. For a default position it answers with a message and
                            // leaves the row.
                            guitest::Click(*sheet.MomentPage(0).FindWindow(1961));
                            guitest::Click(*sheet.FindWindow(wxID_CANCEL));
                        }));
    EXPECT_EQ(title, "曲げﾓｰﾒﾝﾄに対する照査");
    EXPECT_EQ(tab, "C-C断面");
    EXPECT_EQ(centre, "1.000");
    EXPECT_EQ(face, "0.000");
    EXPECT_TRUE(deleteShown);
    EXPECT_EQ(refused, "");
    // Exactly these two messages in this order; a question from Cancel would be a third one and
    // fail the comparison.
    EXPECT_EQ(run.Messages(), (std::vector<std::string>{"1.000 から 4.000 の範囲で入力してください",
                                                        "上側鉄筋 : 1\n既定位置は未計算とするだけで削除できません"}));
    // Nothing was added: Cancel closed without asking.
    EXPECT_EQ(result, forms::kIdCancel);
    EXPECT_EQ(block.pages[0].roots[0]->GetPositionCount(0), 1u);
}

TEST_F(FootingPositionSheetsOnScreen, TheDisplaySheetHidesItsEditButtonsAndOpensResultsOnEnter) {
    // The embedded sheet paints from the block until the frame has gone, after the test's body.
    CheckPositionSheetBlock& block = displayed;
    Fill(block, 0, 1);
    // Side 1, whose position is changed in the block before the display is made, so that the first
    // painting already shows it.
    CRcPosition& shown = *block.pages[0].roots[1]->GetPosition(0);
    // Switched on but not satisfied: this pair is what turns the row's text red in the check
    // below.
    shown.SetEnabled(1, 0);
    shown.m_nPositionOk = 0;
    // The answer is prepared under the dialog's class name before Enter is pressed, so the results
    // dialog is answered by the opener instead of waiting for a user.
    nested.AnswerOk<pier::CheckResultBlock>("CMomentCheckResultDlg");
    auto* display = new pier::CFootingPositionDisplay(frame, block, &nested);
    sheets::AttachSheetAsChild(*frame, *display);
    display->SetSize(900, 420);
    frame->SetClientSize(900, 420);
    frame->Show();
    guitest::Settle();
    auto& page = static_cast<pier::CPPageMomentAA&>(display->Page(0));
    // In display mode the edit buttons exist but are hidden, which is why they are looked up and
    // asked for IsShown. Button 1930 stays visible.
    for (int id : {1834, 1961, 1501}) EXPECT_FALSE(page.FindWindow(id)->IsShown()) << id;
    EXPECT_TRUE(page.FindWindow(1930)->IsShown());
    platform::FlexGrid& grid = page.Grid();
    // Two heading rows and the one default position.
    EXPECT_EQ(grid.Rows(), 3);  // no entry row in display mode
    // Blue-green-red order: 0x0000FF is pure red.
    EXPECT_EQ(grid.CellForeColorBgr(2, 5), 0x0000FF);  // calculated with a failed case
    guitest::SaveShot(*frame, "footing_positions_402_display");
    guitest::ClickCell(grid, 2, 6);
    guitest::PressKey(WXK_RETURN);
    guitest::Settle();
    EXPECT_EQ(Asked(), std::vector<std::string>{"CMomentCheckResultDlg"});
    // The display paints from the block: it goes before the block does.
    display->Destroy();
    guitest::PumpEvents();
}

// Level 1 is 0 in Fill, which gives the level-2 pages. Unlike in the level-1 sheet, Enter on a
// position opens its table although the sheet is the editable one, and the opener's record proves
// which table was asked for.
TEST_F(FootingPositionSheetsOnScreen, TheLevel2BendingSheetOpensItsTableOnEnterInEditMode) {
    CheckPositionSheetBlock block;
    Fill(block, 0, 0);
    CCheckPositionRoot& upper = *block.pages[0].roots[0];
    ASSERT_GT(upper.GetPositionCount(0), 0u);
    // Both the position and its root are switched on before the sheet opens; the row then has to
    // read "設定".
    upper.GetPosition(0)->SetEnabled(1, 0);
    upper.SetEnabled(1);
    nested.AnswerOk<pier::Level2TableBlock>(pier::kMomentCheckTableDialog);
    guitest::OpenerRun run;
    std::string setRow, title;
    bool deleteExists = true;
    ASSERT_TRUE(run.Run([&] { pier::RunFootingPositionSheet(frame, block, &nested); },
                        [&](wxDialog& dialog) {
                            auto& sheet = dynamic_cast<pier::CPSheetMomentPos&>(dialog);
                            title = sheet.GetTitle().utf8_string();
                            platform::FlexGrid& grid = sheet.EqMomentPage(0).Grid();
                            setRow = grid.TextMatrix(2, 0);
                            // Tests for null and not for hidden: the level-2 page has no such
                            // button at all. The flag starts as true so that a script that never
                            // got here fails.
                            deleteExists = sheet.EqMomentPage(0).FindWindow(1961) != nullptr;
                            guitest::SaveShot(sheet, "footing_positions_460");
                            guitest::ClickCell(grid, 2, 3);
                            guitest::PressKey(WXK_RETURN);
                            guitest::Settle();
                            guitest::Click(*sheet.FindWindow(wxID_CANCEL));
                        }));
    EXPECT_EQ(title, "曲げﾓｰﾒﾝﾄに対する照査");
    EXPECT_EQ(setRow, "設定");
    EXPECT_FALSE(deleteExists);
    EXPECT_EQ(Asked(), std::vector<std::string>{pier::kMomentCheckTableDialog});
}

// Four level-2 cases of the bridge axis with a shear and a bending result each; the third shear
// case and the fourth bending case fail.
struct Level2Results {
    Level2Results() {
        for (int k = 0; k < 4; ++k) {
            auto eqCase = std::make_unique<pier::CTarvoSafetyLV2FoundResult>();
            // Two directions times two ground motions: k = 0 to 3 gives (0,0), (0,1), (1,0) and
            // (1,1).
            eqCase->m_nInertiaDirection = k / 2;
            eqCase->m_nGroundMotion = k % 2;
            // The three lists are filled in the same pass, so the result at index k belongs to the
            // case at index k. Adding to one of them alone would shift the columns of the tables.
            cases.AddTail(0, std::move(eqCase));
            auto s = std::make_unique<CRcBeamShearResult>();
            s->SetShear(1500.0 + 100.0 * k);
            s->m_nCalculated = 1;
            s->m_nJudgement = k != 2 ? 1 : 0;
            s->m_dB = 6000.0;
            s->m_dD = 1350.0;
            s->m_dCapacityTotal = 2500.0;
            s->m_dAw = 1200.0;
            // For k = 2 m_dAwn is 1500.0 and exceeds m_dAw, 1200.0; elsewhere it is 900.0. The
            // shear of that case, 1700.0, stays below the 2500.0 of capacity, so the values agree
            // with its judgement of 0.
            s->m_dAwn = k != 2 ? 900.0 : 1500.0;
            shear.AddResult(std::move(s));
            auto m = std::make_unique<CRcFootingYieldMomentInfo>();
            // -4000.0 to -4300.0, within 5200.0 in size for the four cases; the fourth fails
            // through the flags set below and not through these numbers.
            m->SetMoment(-4000.0 - 100.0 * k);
            m->m_nCalculated = 1;
            m->m_nJudgement = m->m_nMomentOk = m->m_nRatioOk = k != 3 ? 1 : 0;
            m->m_nStressState = 0;
            m->m_dMy = 5200.0;
            m->m_dX = 310.0;
            m->m_dEpsC = 0.00123;
            m->m_dPhiY = 0.0028;
            m->m_dAs = 12000.0;
            bending.AddResult(std::move(m));
        }
    }
    pier::CEqCaseRoot cases;
    CRcEqShearPosition shear;
    CRcEqMomentPosition bending;
};

TEST_F(FootingPositionSheetsOnScreen, TheLevel2ShearTableShowsItsCases) {
    g_UnitSystem = 1;
    Level2Results results;
    // The block only points to the results and the cases, so they are declared first and live
    // longer than the dialog. The leading 1 is for shear; the bending test passes 0.
    pier::Level2TableBlock block{1, 0, 0, &results.shear, &results.cases};
    std::string close, verdict;
    pier::CShearCapacityTableDlg dialog(frame);
    dialog.Presenter().CopyIn(block);
    guitest::DialogRun run;
    run.Run(dialog, [&] {
        close = dialog.FindWindow(wxID_OK)->GetLabel().utf8_string();
        // Case k is in column k + 3, so the failing third case, k = 2, is in column 5.
        verdict = dialog.Grid().TextMatrix(16, 5);
        guitest::SaveShot(dialog, "footing_table_328");
        guitest::Click(*dialog.FindWindow(wxID_OK));
    });
    EXPECT_EQ(dialog.GetTitle().utf8_string(), "せん断力に対する照査");
    EXPECT_EQ(close, "閉じる");
    EXPECT_EQ(verdict, "OUT");
}

TEST_F(FootingPositionSheetsOnScreen, TheLevel2BendingTableShowsItsCases) {
    g_UnitSystem = 1;
    Level2Results results;
    pier::Level2TableBlock block{0, 0, 0, &results.bending, &results.cases};
    std::string strain, verdict;
    bool strainFits = false;
    pier::CMomentCheckTableDlg dialog(frame);
    dialog.Presenter().CopyIn(block);
    guitest::DialogRun run;
    run.Run(dialog, [&] {
        strain = dialog.Grid().TextMatrix(6, 3);
        // Equal strains of all four cases each get the room they need.
        wxClientDC dc(dialog.Grid().GetGridWindow());
        dc.SetFont(dialog.Grid().GetDefaultCellFont());
        // Column 4 is the second case. The four strains are equal, so the text read from column 3
        // can be measured for this column too; the cell font has to be set first, or the width
        // would be that of another font.
        strainFits = dialog.Grid().GetColSize(4) > dc.GetTextExtent(U(strain)).x;
        // The failing fourth case, k = 3, in column 3 + 3 = 6.
        verdict = dialog.Grid().TextMatrix(11, 6);
        guitest::SaveShot(dialog, "footing_table_699");
        guitest::Click(*dialog.FindWindow(wxID_OK));
    });
    EXPECT_EQ(dialog.GetTitle().utf8_string(), "曲げﾓｰﾒﾝﾄに対する照査");
    EXPECT_EQ(strain, "1.23000e-003");
    EXPECT_TRUE(strainFits);
    EXPECT_EQ(verdict, "OUT");
}

// The effective depth d is 1100 and the height H starts at 1200. H = 1000 would put d above the
// height and is refused on OK; H = 1100 makes them equal, which is allowed, so the same dialog
// then closes with OK.
TEST_F(FootingPositionSheetsOnScreen, TheShearSectionDialogRefusesADepthAboveTheHeightOnOk) {
    g_UnitSystem = 1;
    pier::calc::CheckSectionData data;
    data.section = 0;
    data.side = 1;
    data.shear = 1;
    data.level1 = 1;
    data.distance = 1.5;
    data.offset = 0.5;
    data.unitSystem = 1;
    data.reactionsFlag = 1;
    data.dimensionOption = 1;
    data.h = 1200.0;
    data.b = 6000.0;
    data.d = 1100.0;
    data.y = 0.6;
    data.increase = 1.0;
    // 1 makes the shear form of the dialog; the bending test below passes 0.
    pier::CMemberSectionDlg dialog(frame, 1);
    dialog.Presenter().CopyIn(data, {});
    guitest::DialogRun run;
    bool bReadOnly = false;
    const int result = run.Run(dialog, [&] {
        bReadOnly = !static_cast<wxTextCtrl*>(dialog.FindWindow(1964))->IsEditable();
        guitest::SaveShot(dialog, "member_section_469");
        // H lowered below d, OK: refused with its own message.
        guitest::TypeAndClick(dialog, 1963, "1000", *dialog.FindWindow(wxID_OK));
        guitest::Settle();
        // The dialog stayed open after the refusal, so the second try goes into the same field.
        guitest::TypeAndClick(dialog, 1963, "1100", *dialog.FindWindow(wxID_OK));
    });
    EXPECT_TRUE(bReadOnly);
    EXPECT_EQ(run.Messages(), std::vector<std::string>{"有効高は部材高以下に設定してください"});
    EXPECT_EQ(result, wxID_OK);
    // The result is taken from the presenter after the run and holds the corrected height, not the
    // refused one.
    EXPECT_DOUBLE_EQ(dialog.Presenter().Result().h, 1100.0);
}

TEST_F(FootingPositionSheetsOnScreen, TheBendingSectionDialogKeepsBReadOnlyAndRefusesYZero) {
    g_UnitSystem = 1;
    pier::calc::CheckSectionData data;
    // Section 2 and side 0 are what the dialog turns into its heading "C-C断面:上側鉄筋".
    data.section = 2;
    data.side = 0;
    data.distance = 2.0;
    data.offset = 0.5;
    data.unitSystem = 1;
    data.reactionsFlag = 1;
    data.dimensionOption = 1;
    data.h = 1200.0;
    data.b = 3000.0;
    data.y = 0.6;
    pier::CMemberSectionDlg dialog(frame, 0);
    dialog.Presenter().CopyIn(data, {});
    guitest::DialogRun run;
    std::string titleText;
    // Started the wrong way round, so the two checks fail if the script does not run.
    bool hEditable = false, bEditable = true;
    run.Run(dialog, [&] {
        titleText = dialog.FindWindow(1971)->GetLabel().utf8_string();
        hEditable = static_cast<wxTextCtrl*>(dialog.FindWindow(1963))->IsEditable();
        bEditable = static_cast<wxTextCtrl*>(dialog.FindWindow(1964))->IsEditable();
        guitest::SaveShot(dialog, "member_section_468");
        // Field 1974 is y. Zero is refused, so the lower end of the range in the message does not
        // itself count as valid.
        guitest::TypeAndClick(dialog, 1974, "0", *dialog.FindWindow(wxID_OK));
        guitest::Settle();
        // The refused OK leaves the dialog open, so Cancel is needed to end the run.
        guitest::Click(*dialog.FindWindow(wxID_CANCEL));
    });
    EXPECT_EQ(titleText, "C-C断面:上側鉄筋");
    EXPECT_TRUE(hEditable);
    EXPECT_FALSE(bEditable);
    ASSERT_FALSE(run.Messages().empty());
    EXPECT_EQ(run.Messages()[0], "0.000 から 100000.000 の範囲で入力してください");
}

}  // namespace

namespace {

// Dialog 474: two points of one position share their first four cells, shown merged; the case
// numbers of the points stay apart even where two neighbours are equal (a new position's first
// point after the last of the previous one).
TEST(ChangedCaseListGrid, HeadingColumnsMergeAndCaseNumbersStayApart) {
    // The calls below give three points in two positions. Section 1 reads "B-B断面", side 0 upper
    // and 1 lower, and the last argument chooses level 1 or 2. A point's case index 2 is shown as
    // "3"; its next value is shown as "-" for 0, "×" for 1 and "○" for 2, and the last two show
    // "再計算" for 1.
    CShearCalcCheckRoot list;
    list.AddPosition(1, 0, 0, 1);
    list.SetPointValues(0, 2, 0, 1, 0);
    list.SetPointValues(0, 3, 1, 0, 0);
    list.AddPosition(1, 1, 0, 0);
    list.SetPointValues(1, 3, 2, 0, 1);
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "host");
    {
        // The inner block ends the dialog before its parent frame is destroyed.
        pier::CChangedCaseListDlg dialog(frame, list);
        guitest::DialogRun run;
        std::vector<std::vector<std::string>> rows;
        int sectionSpan = 0, caseSpan = 0, currentRow = -1, currentCol = -1;
        run.Run(dialog, [&] {
            platform::FlexGrid& grid = *dialog.Grid();
            // Rows 0 and 1 are headings, so rows[0] is grid row 2.
            for (int r = 2; r < grid.Rows(); ++r) {
                std::vector<std::string> row;
                for (int c = 0; c < grid.Cols(); ++c) row.push_back(grid.TextMatrix(r, c));
                rows.push_back(row);
            }
            int spanCols = 0;
            grid.GetCellSize(2, 1, &sectionSpan, &spanCols);
            // Grid rows 3 and 4 both show case "4", the end of one position and the start of the
            // next. A span of 1 proves that equal neighbours in this column are not merged, as
            // they are in the section column.
            grid.GetCellSize(3, 4, &caseSpan, &spanCols);
            currentRow = grid.GetGridCursorRow();
            currentCol = grid.GetGridCursorCol();
            guitest::Click(*dialog.FindWindow(wxID_CANCEL));
        });
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_EQ(rows[0], (std::vector<std::string>{"ﾚﾍﾞﾙ1", "B-B断面", "上側鉄筋", "1", "3", "-", "再計算", "-"}));
        EXPECT_EQ(rows[1][5], "×");
        EXPECT_EQ(rows[2], (std::vector<std::string>{"ﾚﾍﾞﾙ2", "B-B断面", "下側鉄筋", "1", "4", "○", "-", "再計算"}));
        EXPECT_GE(sectionSpan, 2);  // B-B over the three rows
        EXPECT_EQ(caseSpan, 1);     // "4" and "4" stay two cells
        // The cursor starts on the first point, in the case column, the first one that is not
        // merged.
        EXPECT_EQ(currentRow, 2);
        EXPECT_EQ(currentCol, 4);
    }
    frame->Destroy();
    guitest::PumpEvents();
}

}  // namespace
