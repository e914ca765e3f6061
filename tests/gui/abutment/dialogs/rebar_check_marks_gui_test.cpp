// The abutment's main-bar dialogs on the screen, as a user drives them, for what their check and their
// tabs show: "現在の配筋でﾁｪｯｸ(&C)" opens "応力計算結果" (140) or "降伏曲げﾓｰﾒﾝﾄ照査結果" (316) on the abutment's
// controls, with the exceeded values and the verdict (1661 σc, 1662 σs, 1668 the verdict; 1231 My)
// on red exactly while they fail, and the stress pages of a two-face wall base the same; the second
// tab of the four-face selection sheet reports to its dialog as the second page, and a decision page
// reports its face and its pending change once.

#include "../../../common/ui/dialogs/main_bars/main_bar_fixture.h"
#include "common/rc/check/rc_need_as.h"
#include "common/ui/dialogs/main_bars/candidate_grid.h"
#include "common/rc/section/rc_general_rectangle.h"
#include "common/rc/section/rc_rectangle.h"
#include "common/rc/section/rc_steel_bar_info.h"
#include "common/ui/dialogs/main_bars/view/four_face_dlgs.h"
#include "common/ui/dialogs/main_bars/view/main_bar_chooser.h"
#include "common/ui/dialogs/main_bars/view/pair_decide_dlg.h"
#include "common/ui/dialogs/main_bars/view/pair_select_dlg.h"
#include "common/ui/dialogs/main_bars/view/rebar_decide_dlg.h"
#include "common/ui/dialogs/main_bars/view/rebar_select_dlg.h"
#include "common/ui/rc_stress_check_sheet.h"
#include "common/ui/results/rebar_check_results.h"
#include "common/ui/sheets/rebar/view/steel_arrange_sheets.h"
#include "gui/common/arrangement_run_fixture.h"
#include "gui/common/grid_actions.h"
#include "gui/common/leave_field_ways.h"
#include "gui/common/nested_dialogs.h"
#include "gui/common/user_actions.h"
#include "platform/ui/flex_grid.h"

#include <gtest/gtest.h>
#include <wx/bookctrl.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>

#include <cmath>
#include <cstdlib>
#include <functional>

namespace abutment_rebar_marks_gui {
namespace {

std::string MarksText(wxWindow& window, int id) { return guitest::ControlText(window, id, "(none)"); }

double MarksNumber(wxWindow& window, int id) { return std::atof(MarksText(window, id).c_str()); }

bool MarksRed(wxWindow& window, int id) {
    wxWindow* w = window.FindWindow(id);
    return w != nullptr && w->GetBackgroundColour() == *wxRED;
}

// What one check showed: the values, their allowables and which controls were on red.
struct StressShown {
    double sigmaC = 0.0, sigmaCa = 0.0, sigmaS = 0.0, sigmaSa = 0.0;
    bool redC = false, redS = false, redVerdict = false, redCa = false, redSa = false;
    std::string verdict;
};

StressShown ReadStresses(wxWindow& window) {
    const StressResultIds& ids = kAbutmentStressResultIds;
    StressShown shown;
    shown.sigmaC = MarksNumber(window, 1661);
    shown.sigmaS = MarksNumber(window, 1662);
    shown.sigmaCa = MarksNumber(window, ids.sigmaCa);
    shown.sigmaSa = MarksNumber(window, ids.sigmaSa);
    shown.redC = MarksRed(window, 1661);
    shown.redS = MarksRed(window, 1662);
    shown.redVerdict = MarksRed(window, 1668);
    shown.redCa = MarksRed(window, ids.sigmaCa);
    shown.redSa = MarksRed(window, ids.sigmaSa);
    shown.verdict = MarksText(window, 1668);
    return shown;
}

// A wall strip 1000 × 1000 per metre (SI, σsa 180, σca 10, n 15) under M = 600 kN·m, designed
// through the abutment's chooser as the program installs it.
class AbutmentRebarCheckMarks : public guitest::ArrangementRunTest {
protected:
    AbutmentRebarCheckMarks() : ArrangementRunTest(kAbutmentMainBars) {}
    void SetUp() override {
        ArrangementRunTest::SetUp();
        design.m_pMember = &member;
        design.m_pSections = {&record, nullptr};
        design.m_strCaptions = {"壁基部", ""};
        design.m_calc.m_caseLists[CRcSectionCalc::CaseListSlot(0, 0)] = &cases[0];
        design.m_calc.m_caseLists[CRcSectionCalc::CaseListSlot(1, 0)] = &cases[1];
        chooser.SetFourFaceSelection(RunFourFaceSelection);
    }
    void TearDown() override { guitest::PumpEvents(); }
    // The decision's count of the first layer typed in, then its check pressed.
    void CheckWithCount(CRebarDecideDlg& decide, const char* count) {
        ASSERT_TRUE(guitest::EditCell(decide.Grid(), 1, 3, count));
        guitest::PressKey(WXK_RETURN);
        guitest::PumpUntil([&] { return !decide.Grid().IsEditing(); });
        guitest::Click(*decide.FindWindow(1009));  // "現在の配筋でﾁｪｯｸ(&C)"
    }
    // The selection: D25 in one layer, OK.
    static std::function<void(wxDialog&)> PickD25() {
        return [](wxDialog& d) {
            guitest::ClickCell(dynamic_cast<CRebarSelectDlg&>(d).Grid(), 7, 1);
            guitest::Click(*d.FindWindow(wxID_OK));
        };
    }
    // The decision: checked with one bar, then with twelve (each check opens its result), Cancel.
    std::function<void(wxDialog&)> CheckOneThenTwelveAndCancel() {
        return [this](wxDialog& d) {
            auto& decide = dynamic_cast<CRebarDecideDlg&>(d);
            CheckWithCount(decide, "1");
            CheckWithCount(decide, "12");
            guitest::Click(*d.FindWindow(wxID_CANCEL));
        };
    }

    CRcBentStArrInfo record;
    std::array<CForceListRoot, 2> cases;
};

// One D25 (506.7 mm²) at d = 900 under 600 kN·m, singly reinforced, by hand: p = 506.7 / 900000
// = 5.630e-4, np = 0.008445, k = √(2np + (np)²) − np = 0.12179, j = 1 − k/3 = 0.95940;
// σs = M / (As·j·d) = 600e6 / (506.7 × 0.95940 × 900) = 1371.4 N/mm² > 180 and
// σc = 2M / (k·j·b·d²) = 1.2e9 / (0.12179 × 0.95940 × 1000 × 900²) = 12.68 N/mm² > 10: σc, σs and
// the verdict on red. Twelve D25 (6080.4 mm²): np = 0.10134, k = 0.36013, j = 0.87996, σs = 124.60,
// σc = 4.675: none.
TEST_F(AbutmentRebarCheckMarks, TheStressResultMarksTheExceededValuesOnTheAbutmentsControls) {
    record.SetSection(std::make_unique<CRcRectangleSingle>(1000.0, 1000.0, 0.0, 0.0));
    rc_test::AddCases(cases[0], {600.0});
    StressShown failing, passing;
    bool abutmentIds = false;
    run.AnswerBoxes({wxID_YES});  // "中止してもよろしいですか"
    const int result = Select({
        PickD25(),
        CheckOneThenTwelveAndCancel(),
        [&](wxDialog& d) {
            EXPECT_EQ(d.GetTitle().utf8_string(), "応力計算結果");
            abutmentIds = d.FindWindow(1661) != nullptr && d.FindWindow(1992) == nullptr && d.FindWindow(1999) == nullptr;
            failing = ReadStresses(d);
            guitest::SaveShotAlone(d, "abutment_stress_result_140_failing");
            guitest::Click(*d.FindWindow(wxID_OK));
        },
        [&](wxDialog& d) {
            passing = ReadStresses(d);
            guitest::SaveShotAlone(d, "abutment_stress_result_140_passing");
            guitest::Click(*d.FindWindow(wxID_OK));
        },
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(used, 4);
    EXPECT_TRUE(abutmentIds);
    EXPECT_NEAR(failing.sigmaS, 1371.4, 0.5);
    EXPECT_NEAR(failing.sigmaC, 12.68, 0.01);
    EXPECT_DOUBLE_EQ(failing.sigmaSa, 180.0);
    EXPECT_DOUBLE_EQ(failing.sigmaCa, 10.0);
    EXPECT_TRUE(failing.redC);
    EXPECT_TRUE(failing.redS);
    EXPECT_TRUE(failing.redVerdict);
    EXPECT_FALSE(failing.redCa || failing.redSa) << "the allowables are never marked";
    // The verdict names the exceeded allowables (σsa' too: without compression bars the row shows
    // n·σc at the compression face, as the member's setting keeps the row).
    EXPECT_EQ(failing.verdict.rfind("σcaとσsa", 0), 0u) << failing.verdict;
    EXPECT_NEAR(passing.sigmaS, 124.60, 0.05);
    EXPECT_NEAR(passing.sigmaC, 4.675, 0.005);
    EXPECT_FALSE(passing.redC || passing.redS || passing.redVerdict) << passing.verdict;
    EXPECT_EQ(passing.verdict, "全て満足します");
}

// The yield-moment check (316) of the same strip: with one D25 My is far below Md = 600 kN·m, so
// My and the verdict (1668) are on red; with twelve My exceeds Md and nothing is.
TEST_F(AbutmentRebarCheckMarks, TheYieldMomentResultMarksMyAndTheVerdictWhileMdExceedsIt) {
    record.SetSection(std::make_unique<CRcRectangleSingle>(1000.0, 1000.0, 0.0, 0.0));
    rc_test::AddCases(cases[0], {600.0});
    design.m_nStressCheck = 0;
    struct Shown {
        double md = 0.0, my = 0.0;
        bool redMy = false, redVerdict = false, redAsb = false;
        std::string title, verdict;
    } failing, passing;
    const auto read = [](wxDialog& d, Shown& shown) {
        shown.title = d.GetTitle().utf8_string();
        shown.md = MarksNumber(d, kAbutmentYieldMomentResultIds.md);
        shown.my = MarksNumber(d, kAbutmentYieldMomentResultIds.my);
        shown.redMy = MarksRed(d, kAbutmentYieldMomentResultIds.my);
        shown.redAsb = MarksRed(d, kAbutmentYieldMomentResultIds.halfAsb);
        shown.redVerdict = MarksRed(d, 1668);
        shown.verdict = MarksText(d, 1668);
    };
    run.AnswerBoxes({wxID_YES});
    Select({
        PickD25(),
        CheckOneThenTwelveAndCancel(),
        [&](wxDialog& d) {
            read(d, failing);
            guitest::SaveShotAlone(d, "abutment_yield_result_316_failing");
            guitest::Click(*d.FindWindow(wxID_OK));
        },
        [&](wxDialog& d) {
            read(d, passing);
            guitest::Click(*d.FindWindow(wxID_OK));
        },
    });
    EXPECT_EQ(used, 4);
    EXPECT_EQ(failing.title, "降伏曲げﾓｰﾒﾝﾄ照査結果");
    EXPECT_DOUBLE_EQ(failing.md, 600.0);
    // One D25 yielding (σsy 345) at a lever arm between 0.95·d and d: 506.7 × 345 × 900 × (0.95 to 1)
    // = 149.5 to 157.3 kN·m.
    EXPECT_GE(failing.my, 149.5);
    EXPECT_LE(failing.my, 157.3);
    EXPECT_TRUE(failing.redMy);
    EXPECT_TRUE(failing.redVerdict) << failing.verdict;
    EXPECT_FALSE(failing.redAsb) << "one bar is far below half the balanced rebar";
    EXPECT_GT(passing.my, passing.md);
    EXPECT_FALSE(passing.redMy || passing.redVerdict || passing.redAsb) << passing.verdict;
}

// The wall base's two faces (front +600, back −400 kN·m): the front face's pitch typed as 1000 mm
// (one D25 a metre) fails on its page, on the abutment's controls; the back face's page passes.
TEST_F(AbutmentRebarCheckMarks, EachFacesStressPageMarksOnlyItsOwnExceededValues) {
    record.SetSection(std::make_unique<CRcRectangleDbl>(1000.0, 1000.0, 0.0, 0.0));
    design.m_strTexts = {"前面", "背面", "", ""};
    design.m_nPitchPriority = 1;
    rc_test::AddCases(cases[0], {600.0, -400.0});
    StressShown front, back;
    std::vector<std::string> tabs;
    run.AnswerBoxes({wxID_YES});
    Select({
        [&](wxDialog& d) {
            auto& select = dynamic_cast<CRebarSelect720Dlg&>(d);
            guitest::ClickCell(select.Grid(0), 7, 1);
            guitest::Click(*d.FindWindow(wxID_OK));
        },
        [&](wxDialog& d) {
            auto& decide = dynamic_cast<CRebarDecide721Dlg&>(d);
            ASSERT_TRUE(guitest::EditCell(decide.Grid(0), 1, 5, "1000"));
            guitest::PressKey(WXK_RETURN);
            guitest::PumpUntil([&] { return !decide.Grid(0).IsEditing(); });
            guitest::Click(*d.FindWindow(1009));
            guitest::Click(*d.FindWindow(wxID_CANCEL));
        },
        [&](wxDialog& d) {
            auto& sheet = dynamic_cast<CRcPSheetChkBase&>(d);
            for (int i = 0; i < sheet.GetCheckPageCount(); ++i)
                tabs.push_back(sheet.GetBookCtrl()->GetPageText(i).utf8_string());
            front = ReadStresses(sheet.GetCheckPage(0));
            guitest::SaveShotAlone(d, "abutment_stress_pages_front");
            ASSERT_TRUE(guitest::ClickTab(*sheet.GetBookCtrl(), 1));
            back = ReadStresses(sheet.GetCheckPage(1));
            guitest::SaveShotAlone(d, "abutment_stress_pages_back");
            guitest::Click(*d.FindWindow(wxID_OK));
        },
    });
    EXPECT_EQ(tabs, (std::vector<std::string>{"前面側鉄筋", "背面側鉄筋"}));
    // 1000 / 1000 = 1 bar: the strip of the first test, with the back face's bars in compression.
    EXPECT_GT(front.sigmaS, 1000.0);
    EXPECT_TRUE(front.redS);
    EXPECT_TRUE(front.redC);
    EXPECT_TRUE(front.redVerdict) << front.verdict;
    EXPECT_LT(back.sigmaS, back.sigmaSa);
    EXPECT_LT(back.sigmaC, back.sigmaCa);
    EXPECT_FALSE(back.redS || back.redC || back.redVerdict) << back.verdict;
}

// A four-face wall section with both face pairs merged: two tabs. The user clicks the second tab of
// the selection and a candidate on it; the dialog shows that candidate's area (the second page's
// face table), not the first page's. In the decision the user clicks the second tab, types a count:
// the dialog shows that face's area, and OK waits for a check; after the check, turning the tabs
// back and forth leaves OK on (the page told its change once).
TEST_F(AbutmentRebarCheckMarks, TheSecondTabReportsAsTheSecondPageAndADecisionPageItsChangeOnce) {
    record.SetSection(std::make_unique<CRcRectangle>(1000.0, 1000.0, 0.0, 0.0));
    design.m_calc.m_nFacePairShared = {1, 1};
    design.m_strTexts = {"前・背面", "", "左・右側", ""};
    rc_test::AddCases(cases[0], {400.0});
    rc_test::AddCases(cases[1], {150.0}, 1);
    std::vector<std::string> selectTabs;
    double asShown = 0.0, asOfFirstPage = -1.0, asOfSecondPage = -1.0;
    std::string decideAsFirst, decideAsSecond, decideAsTyped;
    int reportedFace = -1;
    bool okAfterTyping = true, okAfterCheck = false, okAfterTurning = false;
    // The provided area of the candidate in a cell of a page's grid, from that page's face table.
    const auto area = [](const CRcArrangeDesign& d, int page, int row, int col) {
        const CRcNeedAsRecord* entry = mainbars::CandidateAt(d, d.GetRebarGroupIndex(page), row, col);
        return entry != nullptr ? entry->m_dProvidedArea : -1.0;
    };
    const int result = Select({
        [&](wxDialog& d) {
            auto& select = dynamic_cast<CRebarSelectRectDlg&>(d);
            for (int i = 0; i < select.Sheet().PageCount(); ++i)
                selectTabs.push_back(select.Sheet().GetBookCtrl()->GetPageText(i).utf8_string());
            ASSERT_TRUE(guitest::ClickTab(*select.Sheet().GetBookCtrl(), 1));
            guitest::ClickCell(select.Sheet().SelectPage(1).Grid(), 3, 1);
            asShown = MarksNumber(d, kAbutmentRebarSelect.as);
            asOfFirstPage = area(*select.Presenter().Design(), 0, 3, 1);
            asOfSecondPage = area(*select.Presenter().Design(), 1, 3, 1);
            guitest::SaveShotAlone(d, "abutment_main_bar_select_707_second_tab");
            guitest::Click(*d.FindWindow(wxID_OK));
        },
        [&](wxDialog& d) {
            auto& decide = dynamic_cast<CRebarDecideRectDlg&>(d);
            const int asId = kAbutmentMainBarIds.decidePair.as;
            decideAsFirst = MarksText(d, asId);
            ASSERT_TRUE(guitest::ClickTab(*decide.Sheet().GetBookCtrl(), 1));
            guitest::PumpUntil([&] { return decide.Presenter().ActiveFace() == 2; });
            decideAsSecond = MarksText(d, asId);
            platform::FlexGrid& grid = decide.Sheet().DecidePage(1).Grid();
            ASSERT_TRUE(guitest::EditCell(grid, 1, 3, "2"));
            guitest::PressKey(WXK_RETURN);
            guitest::PumpUntil([&] { return !grid.IsEditing(); });
            reportedFace = decide.Presenter().ActiveFace();
            decideAsTyped = MarksText(d, asId);
            okAfterTyping = d.FindWindow(wxID_OK)->IsEnabled();
            guitest::SaveShotAlone(d, "abutment_main_bar_decide_713_second_tab");
            guitest::Click(*d.FindWindow(1009));
            okAfterCheck = d.FindWindow(wxID_OK)->IsEnabled();
            ASSERT_TRUE(guitest::ClickTab(*decide.Sheet().GetBookCtrl(), 0));
            ASSERT_TRUE(guitest::ClickTab(*decide.Sheet().GetBookCtrl(), 1));
            okAfterTurning = d.FindWindow(wxID_OK)->IsEnabled();
            guitest::Click(*d.FindWindow(wxID_OK));
        },
        [&](wxDialog& d) { guitest::Click(*d.FindWindow(wxID_OK)); },  // the stress pages of the check
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(selectTabs, (std::vector<std::string>{"前・背面", "左・右側"}));
    ASSERT_GT(asOfSecondPage, 0.0);
    EXPECT_GT(std::abs(asOfFirstPage - asOfSecondPage), 1.0) << "the two faces' tables differ";
    EXPECT_NEAR(asShown, asOfSecondPage, 0.05);
    EXPECT_NE(decideAsFirst, decideAsSecond);
    EXPECT_EQ(reportedFace, 2);
    EXPECT_NE(decideAsTyped, decideAsSecond) << "the typed count's area is shown";
    EXPECT_FALSE(okAfterTyping) << "a pending change waits for a check";
    EXPECT_TRUE(okAfterCheck);
    EXPECT_TRUE(okAfterTurning) << "the page told its change once";
    const CRcSteelBarInfo* layer = record.GetSection()->GetBarLayer(2, 0);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->GetBarCount(), 2);
}

}  // namespace
}  // namespace abutment_rebar_marks_gui
