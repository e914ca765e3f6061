// The bending result sheets and the bar-arrangement sheet that both programs open, run on stored
// results as their openers run them: the pages filled before ShowModal, the tables shown in the
// grids, the user looks at each tab and closes the sheet.

#include "common/model/globals.h"
#include "common/rc/materials/rc_member.h"
#include "common/rc/materials/steel_bar_allow_info.h"
#include "common/rc/section/rc_circle.h"
#include "common/rc/section/rc_general_rectangle.h"
#include "common/ui/markup_static.h"
#include "common/ui/results/layer_fixture.h"
#include "common/ui/results/member_result_fixtures.h"
#include "common/ui/results/view/bending_result_sheets.h"
#include "common/ui/results/view/steel_arrange_sheet.h"
#include "gui/common/result_sheet_checks.h"
#include "gui/common/user_actions.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>
#include <wx/stattext.h>

namespace {

using namespace result_fixtures;

// Shared set-up for the sheet tests. A test builds its stored results and case names as locals,
// hands them to the pages through the Fill helpers, and passes run.Run a lambda that checks the
// open sheet and closes it through LookAndClose. Run's return value is then compared with wxID_OK.
// The constructor body sets the unit system, code edition, design strength and steel allowable, so
// every test in the fixture starts from the same values.
class ResultSheets : public ::testing::Test {
protected:
    ResultSheets() {
        g_UnitSystem = 1;
        g_CodeEdition = 4;
        member.m_material.m_dDesignStrength = 24.0;
        member.m_material.m_rebarAllow.SetValue(kSteelAllowYield, 345.0);
    }
    // Runs after the test body, so the sheet, a local there, is already destroyed when the pending
    // events are handled, while the fixture's own members are still alive.
    ~ResultSheets() override { guitest::PumpEvents(); }

    // Must be called before the sheet is run. The page keeps the addresses of root and names, not
    // copies, so both have to outlive the sheet; the tests declare them before it, and locals are
    // destroyed in reverse order.
    static void FillMoment(CPPageDispMomentResult& page, const CRcResultRootBase& root,
                           const std::vector<std::string>& names, int axial, int kind = 1) {
        page.m_pResultRoot = &root;
        page.m_pCaseNames = &names;
        page.m_nAxialForce = axial;
        // The two settings are complements: axial 0 gives 1 here and axial 1 gives 0, so axial has
        // to be 0 or 1.
        page.m_nNoCompressionBars = 1 - axial;
        page.m_nResultKind = kind;
    }
    // Not static like FillMoment, because the page also gets the address of the fixture's own
    // member, which outlives every sheet declared in a test body.
    void FillAsmin(CPPageDispAsminResult& page, const CRcResultRootBase& root, const std::vector<std::string>& names,
                   int selector, int column) {
        page.m_pResultRoot = &root;
        page.m_pCaseNames = &names;
        page.m_nRecordSelector = selector;
        page.m_nColumnLayout = column;
        page.m_pMember = &member;
    }
    // Both section-change tabs, the anchorage second; both minimum-rebar pages, the beam member first.
    template <class Sheet>
    void FillChange(Sheet& sheet, const CRcResultRootBase& root, const std::vector<std::string>& names) {
        // The two moment pages get the same root, names and axial flag. The result kind is the
        // only input that differs: 1 by default for the section change, 0 for the anchorage.
        FillMoment(sheet.MomentPage(0), root, names, 1);
        FillMoment(sheet.MomentPage(1), root, names, 1, 0);
        // The page number serves as both record selector and column layout. A sheet with one page
        // gets only 0/0, the beam; a sheet with two also gets 1/1, the column. That lets the same
        // helper fill the three-tab and the four-tab sheet.
        for (int n = 0; n < sheet.AsminPageCount(); ++n) FillAsmin(sheet.AsminPage(n), root, names, n, n);
    }
    // A picture of the sheet as it opened (a picture is taken once per run: ZW_SHOTS with one test),
    // then the user closes it with its button.
    static void LookAndClose(results::ResultSheet& sheet, const std::string& shot) {
        // The picture has to come first, since the click ends the modal run. The button is found
        // by wxID_OK whatever its caption, which is \"閉じる\" on the bending sheets and \"OK\" on
        // the bar arrangement, and that id is also the result the tests expect.
        guitest::SaveShot(sheet, shot);
        guitest::Click(*sheet.FindWindow(wxID_OK));
    }

    // Declared first so that it is constructed before the constructor body writes g_UnitSystem and
    // g_CodeEdition, and destroyed after the other members of this fixture. Keep it ahead of them.
    test_support::GlobalsScope globals;
    CRcMember member;
    guitest::DialogRun run;
};

TEST_F(ResultSheets, AsminBeamShowsTheBeamPositionWithTheTemplateCaptions) {
    const auto root = BeamPosition();
    const auto names = BeamCaseNames();
    CPSheetDispAsminBeam sheet(nullptr);
    // Axial 0 here, unlike the column tests, so the page is told there is no axial force and its
    // no-compression-bars setting becomes 1.
    FillMoment(sheet.MomentPage(), *root, names, 0);
    FillAsmin(sheet.AsminPage(), *root, names, 0, 0);
    const int result = run.Run(sheet, [&] {
        guitest::ExpectResultSheet(sheet, *sheet.GetBookCtrl(), "曲げﾓｰﾒﾝﾄに対する照査結果",
                                   {"許容応力度法による照査", "最小鉄筋量に対する照査"}, "閉じる", 590);
        EXPECT_EQ(sheet.GetBookCtrl()->GetSelection(), 0);
        CPPageDispMomentResult& moment = sheet.MomentPage();
        guitest::ExpectGridShows(moment.Grid(), moment.Shown());
        EXPECT_EQ(moment.Grid().GetId(), 1525);
        EXPECT_EQ(moment.Grid().TextMatrix(7, 4), "200.500");
        // The colour is in BGR order with red in the low byte, so 255 is pure red: the cell
        // holding 200.500 is the marked one.
        EXPECT_EQ(moment.Grid().CellBackColorBgr(7, 4), 255);
        EXPECT_EQ(moment.Grid().TextMatrix(12, 5), "-");
        CPPageDispAsminResult& asmin = sheet.AsminPage();
        guitest::ExpectGridShows(asmin.ShownGrid(), asmin.Shown());
        EXPECT_EQ(asmin.ShownGrid().GetId(), 1340);  // B2 at H14.3
        EXPECT_TRUE(asmin.ShownGrid().IsShown());
        // The page holds a window for each id in the list and shows one at a time. Grid 1340 was
        // checked just above; all the others must exist, since FindWindow's result is
        // dereferenced, and must be hidden.
        for (int id : results::kAsminGridIds) {
            if (id != 1340) {
                EXPECT_FALSE(asmin.FindWindow(id)->IsShown()) << id;
            }
        }
        EXPECT_EQ(asmin.ShownGrid().TextMatrix(15, 0), "500mm2/m以上の断面積");
        LookAndClose(sheet, "asmin_beam_sheet");
    });
    EXPECT_EQ(result, wxID_OK);
}

TEST_F(ResultSheets, AsminColumnShowsEachMemberKindOnItsOwnPage) {
    const auto root = ColumnBase();
    const auto names = ColumnCaseNames();
    // The second argument is the tab to open at. Counted from 0, 2 is the column page, which the
    // selection check below confirms.
    CPSheetDispAsminColumn sheet(nullptr, 2);
    FillMoment(sheet.MomentPage(), *root, names, 1);
    FillAsmin(sheet.AsminPage(0), *root, names, 0, 0);
    FillAsmin(sheet.AsminPage(1), *root, names, 1, 1);
    // Captions are numbered over all tabs, with the moment page as 0, so AsminPage(0) is tab 1 and
    // AsminPage(1) is tab 2.
    sheet.SetPageCaption(1, "最小鉄筋量に対する照査(梁部材)");
    sheet.SetPageCaption(2, "最小鉄筋量に対する照査(柱部材)");
    const int result = run.Run(sheet, [&] {
        guitest::ExpectResultSheet(
            sheet, *sheet.GetBookCtrl(), "曲げﾓｰﾒﾝﾄに対する照査結果",
            {"許容応力度法による照査", "最小鉄筋量に対する照査(梁部材)", "最小鉄筋量に対する照査(柱部材)"}, "閉じる", 590);
        EXPECT_EQ(sheet.GetBookCtrl()->GetSelection(), 2);
        // An ASSERT returns from the lambda, so AsminPage(1) is not touched when the count is
        // wrong.
        ASSERT_EQ(sheet.AsminPageCount(), 2);
        const platform::FlexGrid& beam = sheet.AsminPage(0).ShownGrid();
        const platform::FlexGrid& column = sheet.AsminPage(1).ShownGrid();
        EXPECT_EQ(beam.GetId(), 1340);
        EXPECT_EQ(column.GetId(), 1882);  // C2 from H8.12
        EXPECT_EQ(beam.TextMatrix(3, 0), "引張鉄筋量");
        // Both pages read the same root. The beam page shows the tension bars, 3000.0, and the
        // column page the total, 9000.0, in the same cell, so a mix-up of selector or layout shows
        // here.
        EXPECT_EQ(beam.TextMatrix(3, 3), "3000.0");
        EXPECT_EQ(column.TextMatrix(3, 0), "全鉄筋量");
        EXPECT_EQ(column.TextMatrix(3, 3), "9000.0");
        // A'1 = Na/(0.008·σsa + σca) shows the axial allowables it takes in rows 8 and 9.
        EXPECT_EQ(column.TextMatrix(8, 1), "σca");
        EXPECT_EQ(column.TextMatrix(9, 1), "σsa");
        EXPECT_EQ(column.TextMatrix(14, 6), "OUT");
        guitest::ExpectGridShows(column, sheet.AsminPage(1).Shown());
        // Five cases: the judgement row keeps its height.
        EXPECT_NEAR(column.RowHeightTwips(14), column.RowHeightTwips(0), 20);
        LookAndClose(sheet, "asmin_column_sheet");
    });
    EXPECT_EQ(result, wxID_OK);
}

TEST_F(ResultSheets, ChangeAsminBeamShowsTheSectionChangeAndTheAnchorage) {
    const auto root = ColumnSectionChange();
    const auto names = ColumnCaseNames();
    CPSheetDispChangeAsminBeam sheet(nullptr);
    // This sheet has a single minimum-rebar page, so FillChange's loop runs once and fills it as
    // the beam.
    FillChange(sheet, *root, names);
    sheet.SetPageCaption(0, "応力度照査(断面変化位置)");
    sheet.SetPageCaption(1, "応力度照査(定着位置)");
    const int result = run.Run(sheet, [&] {
        guitest::ExpectResultSheet(sheet, *sheet.GetBookCtrl(), "曲げﾓｰﾒﾝﾄに対する照査結果",
                                   {"応力度照査(断面変化位置)", "応力度照査(定着位置)", "最小鉄筋量に対する照査"},
                                   "閉じる", 590);
        // Same cell and same stored results on both tabs; 90.000 against 111.111 shows that each
        // tab displays its own result kind.
        EXPECT_EQ(sheet.MomentPage(0).Grid().TextMatrix(7, 3), "90.000");
        EXPECT_EQ(sheet.MomentPage(1).Grid().TextMatrix(7, 3), "111.111");
        EXPECT_EQ(sheet.MomentPage(1).Grid().TextMatrix(7, 4), "222.222");
        guitest::ExpectGridShows(sheet.MomentPage(1).Grid(), sheet.MomentPage(1).Shown());
        // Two cases: the judgement row is twice as high.
        const platform::FlexGrid& grid = sheet.MomentPage(0).Grid();
        // There are 1440 twips to the inch, so the tolerance of 20 is a little over one pixel at
        // 96 dpi (15 twips), enough for a height rounded to whole pixels.
        EXPECT_NEAR(grid.RowHeightTwips(12), 2 * grid.RowHeightTwips(0), 20);
        LookAndClose(sheet, "change_asmin_beam_sheet");
    });
    EXPECT_EQ(result, wxID_OK);
}

// No caption is set here, so the tabs keep their default texts, which repeat in pairs: the moment
// pages are tabs 0 and 1, the minimum-rebar pages tabs 2 and 3.
TEST_F(ResultSheets, ChangeAsminColumnHoldsFourPages) {
    const auto root = ColumnSectionChange();
    const auto names = ColumnCaseNames();
    CPSheetDispChangeAsminColumn sheet(nullptr);
    FillChange(sheet, *root, names);
    const int result = run.Run(sheet, [&] {
        guitest::ExpectResultSheet(sheet, *sheet.GetBookCtrl(), "曲げﾓｰﾒﾝﾄに対する照査結果",
                                   {"許容応力度法による照査", "許容応力度法による照査", "最小鉄筋量に対する照査",
                                    "最小鉄筋量に対する照査"},
                                   "閉じる", 590);
        EXPECT_EQ(sheet.AsminPage(0).ShownGrid().TextMatrix(3, 3), "3000.0");
        EXPECT_EQ(sheet.AsminPage(1).ShownGrid().TextMatrix(3, 3), "9000.0");
        LookAndClose(sheet, "change_asmin_column_sheet");
    });
    EXPECT_EQ(result, wxID_OK);
}

// The id must exist on the page, because the window found is used without a null check.
wxString Label(wxWindow& page, int id) { return page.FindWindow(id)->GetLabel(); }

TEST_F(ResultSheets, SteelArrangeShowsBothFacesOfTheBeamSection) {
    CRcRectangle section(2000.0, 2500.0, 0.0, 0.0);
    section.GetBarLayout(0)->SetBarCentroid(130.0);
    section.SetRequiredRebarArea(0, 15000.0);
    // The face area is set separately from the layers, whose areas add up to 12707.2 + 3176.8 =
    // 15884.0. The page is expected to show 15886.0, so it has to display the stored face value
    // and not a sum of the layers.
    section.SetFaceBarArea(0, 15886.0);
    section.SetFaceRebarRatio(0, 0.3398);
    AddShownLayer(section, 0, "D32", 100.0, 16, 16, 125.0, 125.0, 12707.2);
    AddShownLayer(section, 0, "D32", 190.0, 4, 4, 125.0, 125.0, 3176.8);
    // The layers lie at 90, 150, 210 and 270, so the last row of the lower grid can be recognised
    // by its 270.0.
    for (int i = 0; i < 4; ++i) AddShownLayer(section, 1, "D19", 90.0 + 60.0 * i, 10, 10, 125.0, 125.0, 2865.0);

    CPSheetDispSteelArrange sheet(nullptr);
    // Both tabs get the same section; which face a tab shows depends on the page itself, face 0 on
    // the first and face 1 on the second.
    for (int tab = 0; tab < 2; ++tab) sheet.FacePage(tab).m_pSection = &section;
    const int result = run.Run(sheet, [&] {
        guitest::ExpectResultSheet(sheet, *sheet.GetBookCtrl(), "軸方向主鉄筋の配筋", {"上面配筋", "下面配筋"}, "OK",
                                   430);
        CPPageDispSteelArrange& upper = sheet.FacePage(0);
        EXPECT_EQ(Label(upper, CPPageDispSteelArrange::kIdHeight), "2000.0");
        EXPECT_EQ(Label(upper, CPPageDispSteelArrange::kIdWidth), "2500.0");
        EXPECT_EQ(Label(upper, CPPageDispSteelArrange::kIdDepth), "1870.0");  // 2000 − 130
        EXPECT_EQ(Label(upper, CPPageDispSteelArrange::kIdRequired), "15000.0");
        EXPECT_EQ(Label(upper, CPPageDispSteelArrange::kIdProvided), "15886.0");
        // The stored 0.3398 is rounded to three decimals. It agrees with the other inputs: 15886 /
        // (2500 × 1870) × 100 = 0.3398.
        EXPECT_EQ(Label(upper, CPPageDispSteelArrange::kIdRatio), "0.340");
        EXPECT_EQ(Label(upper, CPPageDispSteelArrange::kIdHeightUnit), "mm");
        EXPECT_EQ(Label(upper, CPPageDispSteelArrange::kIdRatioUnit), "%");
        // The area unit is a markup control, so its plain text is compared, which leaves out the
        // markup for the raised 2.
        auto* area = dynamic_cast<CMarkupStatic*>(upper.FindWindow(CPPageDispSteelArrange::kIdProvidedUnit));
        ASSERT_NE(area, nullptr);
        EXPECT_EQ(area->GetPlainText(), "mm2");
        EXPECT_TRUE(upper.FindWindow(CPPageDispSteelArrange::kIdWidth)->IsEnabled());
        guitest::ExpectGridShows(upper.Grid(), upper.ShownLayers());
        EXPECT_EQ(upper.Grid().TextMatrix(2, 2), "D32");
        // Four layers on the lower face: every one has its row.
        const platform::FlexGrid& lower = sheet.FacePage(1).Grid();
        // One heading row plus the four layers.
        EXPECT_EQ(lower.Rows(), 5);
        EXPECT_EQ(lower.TextMatrix(4, 0), "4段");
        EXPECT_EQ(lower.TextMatrix(4, 1), "     270.0");
        LookAndClose(sheet, "steel_arrange_sheet");
    });
    EXPECT_EQ(result, wxID_OK);
}

TEST_F(ResultSheets, SteelArrangeOfACircleNamesItsDiameterAndLeavesTheWidthOut) {
    CRcCircle circle(750.0, 0.0);
    circle.GetBarLayout(0)->SetBarCentroid(120.0);
    AddShownLayer(circle, 0, "D29", 120.0, 40, 40, 125.0, 125.0, 25696.0);
    CPSheetDispSteelArrange sheet(nullptr);
    sheet.FacePage(0).m_pSection = &circle;
    sheet.FacePage(1).m_pSection = &circle;
    const int result = run.Run(sheet, [&] {
        CPPageDispSteelArrange& page = sheet.FacePage(0);
        EXPECT_EQ(Label(page, CPPageDispSteelArrange::kIdHeightLabel), U("部材直径"));
        EXPECT_EQ(Label(page, CPPageDispSteelArrange::kIdHeightSymbol), U("Ｄ"));
        EXPECT_EQ(Label(page, CPPageDispSteelArrange::kIdDepthLabel), U("鉄筋半径"));
        EXPECT_EQ(Label(page, CPPageDispSteelArrange::kIdDepthSymbol), U("Ｒs"));
        // Rs = 750 − 120.
        EXPECT_EQ(Label(page, CPPageDispSteelArrange::kIdDepth), "630.0");
        // For a circle the width's value, caption and symbol stay on the page but are disabled;
        // the rectangle test checks the opposite for the value.
        for (int id : {CPPageDispSteelArrange::kIdWidth, CPPageDispSteelArrange::kIdWidthLabel,
                       CPPageDispSteelArrange::kIdWidthSymbol})
            EXPECT_FALSE(page.FindWindow(id)->IsEnabled()) << id;
        EXPECT_EQ(page.Grid().TextMatrix(1, 3), "40");
        LookAndClose(sheet, "steel_arrange_circle");
    });
    EXPECT_EQ(result, wxID_OK);
}

// Each tab of the four-page section-change sheet as the page in front when the sheet opens.
class ResultSheetFirstTab : public ResultSheets, public ::testing::WithParamInterface<int> {};

TEST_P(ResultSheetFirstTab, OpensAtThePageAskedFor) {
    const int tab = GetParam();
    const auto root = ColumnSectionChange();
    const auto names = ColumnCaseNames();
    CPSheetDispChangeAsminColumn sheet(nullptr, tab);
    FillChange(sheet, *root, names);
    const int result = run.Run(sheet, [&] {
        EXPECT_EQ(sheet.GetBookCtrl()->GetSelection(), tab);
        // True only if the page and all its parents are shown, so it checks more than the tab
        // selection: the page itself must be visible in the open sheet.
        EXPECT_TRUE(sheet.Page(tab).IsShownOnScreen());
        // The tab number is part of the name so that the four runs do not share one picture name.
        LookAndClose(sheet, "change_asmin_column_tab" + std::to_string(tab));
    });
    EXPECT_EQ(result, wxID_OK);
}

// One value for each tab of the four-page sheet; a tab added there needs its index added here.
INSTANTIATE_TEST_SUITE_P(Tabs, ResultSheetFirstTab, ::testing::Values(0, 1, 2, 3));

}  // namespace
