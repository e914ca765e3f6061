// The bending (395) and shear (406) results of a level-1 footing check position, as the check-position
// page's detail button opens them: the heel of the small abutment, its A-A wall-face position computed
// on the page with the program's own runs (the member-section dialog answered with H 1000 mm and
// B 7000 mm, the arrangement dialog choosing As 7000 mm² at 100 mm), then the table the dialog shows
// filled from what the page hands over. No toolkit.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "abutment/model/footing/footing_option.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/root/tarvo_option_info.h"
#include "abutment/ui/forms/footing/footing_check_forms.h"
#include "abutment/ui/results/footing_check_results.h"
#include "abutment/ui/sheets/footing/footing_position_host.h"
#include "abutment/ui/sheets/footing/footing_position_sheet.h"
#include "common/calc/footing/footing_check_dialogs.h"
#include "common/rc/materials/steel_bar_table.h"
#include "common/rc/positions/rc_position.h"
#include "common/ui/forms/grid_cells.h"
#include "tests/abutment/calc/footing/footing_check_fixture.h"
#include "tests/abutment/ui/forms/calc_forms_fixture.h"
#include "tests/common/rc/steel_bar_table_scope.h"

namespace abutment::ui::footing_check_results_test {
namespace {

using forms::GridCells;

// Dialog 468 answered with H 1000 mm and B 7000 mm, 469 with its defaults, the stirrups not asked for.
class HeelSectionAnswers : public FootingCheckDialogs {
public:
    int EditSection(CheckSectionData& data, const std::function<void(CheckSectionData&)>&) override {
        if (data.shear == 0) {
            data.h = 1000.0;
            data.b = 7000.0;
        }
        return 1;
    }
    int ConfirmStirrups(StirrupChoice&) override { return 1; }
};

class FootingCheckResultTables : public ::testing::Test {
protected:
    void SetUp() override {
        g_UnitSystem = 1;
        g_CodeEdition = 4;
        ASSERT_EQ(LoadSteelBarTable(), 1);
        ::abutment::test::heel::ConfigureHeelCheckAbutment(context.Model());
        context.Model().SetCalcDone(CTarvoACalc::kGroundReaction, 1);
    }

    // The form's sheet: the first position of A-A's upper bars ("壁中心", column 2) computed, then
    // `onPage` with its page (the detail button pressed there), then OK.
    void OnSheet(const char* sheetClass, const std::function<void(positions::PositionPageLogic&)>& onPage,
                 std::vector<int> columns = {2}) {
        context.opener.Answer<FootingCheckSheetBlock>(sheetClass, [onPage, columns, this](FootingCheckSheetBlock& block) {
            FootingPositionSheet sheet(block, context.opener, 1);
            sheetBlock = &block;
            positions::PositionPageLogic& page = sheet.Logic(0);
            for (const int col : columns) {
                page.SetCurrentCell(2, col);
                page.Recalculate();
            }
            onPage(page);
            return forms::kIdOk;
        });
    }

    // The detail button: the table of the dialog the page opens, filled as the dialog fills it.
    template <class Table>
    GridCells ShownTable(positions::PositionPageLogic& page, const char* dialog, std::string* asked = nullptr) {
        GridCells grid;
        context.opener.Answer<FootingPositionResultBlock>(dialog, [&grid](FootingPositionResultBlock& block) {
            const results::CheckResultBlock shown = FootingCheckResultBlock(block);
            Table table;
            table.CopyIn(shown);
            table.Fill(grid);
            return forms::kIdOk;
        });
        page.SetCurrentCell(2, 2);
        page.ShowDetail();
        if (asked != nullptr && !context.opener.AskedFor().empty()) {
            const auto& last = context.opener.AskedFor().back();
            *asked = last.className + ":" + std::to_string(last.id);
        }
        return grid;
    }

    calc_forms_test::CalcFormsContext context;
    FootingCheckSheetBlock* sheetBlock = nullptr;  // the sheet's own lists while it is up
    rc_test::SteelBarTableScope steelBars{{}};
    HeelSectionAnswers dialogs;
    ScopedFootingCheckDialogs scopedDialogs{dialogs};
    ::abutment::test::heel::FootingBarsScript bars;
    ScopedRcArrangeChooser scopedBars{bars};
};

// The two cases of the heel at the wall face: M 696.0 and 591.5 kN·m on As 7000 mm² at d = 900 mm,
// b = 7000 mm, n = 15. The cracked rectangle by hand: np = 15·7000/(7000·900) = 1/60,
// k = √(2np + (np)²) − np = 1/6, x = k·d = 150.00 mm, j = 1 − k/3 = 17/18;
// σs = M/(As·j·d) = 696.0e6/(7000·(17/18)·900) = 116.975 N/mm² (over σsa 110: OUT, the σs cell red),
// σc = 2M/(k·j·b·d²) = 1.560 N/mm²; the second case σs = 99.412, σc = 1.325 N/mm² (OK).
TEST_F(FootingCheckResultTables, TheBendingResultsOfTheComputedPositionWithStressesWorkedByHand) {
    GridCells grid;
    std::string asked;
    OnSheet("CPSheetMomentPos", [&](positions::PositionPageLogic& page) {
        grid = ShownTable<results::MomentCheckResultTable>(page, "CMomentCheckResultDlg", &asked);
    });
    CFDataFootingCalcMoment(context, nullptr).OnCalculate();
    EXPECT_EQ(asked, "CMomentCheckResultDlg:395");
    ASSERT_EQ(grid.Rows(), 18) << "rule 0 at edition 4";
    ASSERT_EQ(grid.Cols(), 8) << "two cases still get four case columns";
    EXPECT_EQ(grid.Text(4, 3), "kN･m");
    EXPECT_EQ(grid.Text(5, 3), "mm");
    EXPECT_EQ(grid.Text(6, 3), "N/mm2");

    struct Column {
        int col;
        const char* number;
        const char* moment;
        const char* x;
        const char* sigmaC;
        const char* sigmaS;
        const char* verdict;
        std::int32_t verdictColour;
        std::int32_t sigmaSColour;
    };
    const Column columns[] = {
        {4, "1", "     696.0", "150.00", "1.560", "116.975", "OUT", 255, 255},
        {5, "2", "     591.5", "150.00", "1.325", "99.412", "OK", 0xFFFF00, 0},
    };
    for (const Column& c : columns) {
        SCOPED_TRACE(c.col);
        EXPECT_EQ(grid.Text(0, c.col), c.number);
        EXPECT_EQ(grid.Text(4, c.col), c.moment);
        EXPECT_EQ(grid.Text(5, c.col), c.x);
        EXPECT_EQ(grid.Text(6, c.col), c.sigmaC);
        EXPECT_EQ(grid.Text(7, c.col), c.sigmaS);
        EXPECT_EQ(grid.Text(8, c.col), "8.000");
        EXPECT_EQ(grid.Text(9, c.col), "110.000");
        EXPECT_EQ(grid.Text(10, c.col), c.verdict);
        EXPECT_EQ(grid.Cell(10, c.col)->backColour, c.verdictColour);
        EXPECT_EQ(grid.Cell(10, c.col)->foreColour, 0x010101);
        EXPECT_EQ(grid.Cell(7, c.col)->backColour, c.sigmaSColour);
        EXPECT_EQ(grid.Cell(6, c.col)->backColour, 0) << "σc within σca";
        EXPECT_EQ(grid.Text(11, c.col), "7000.0") << "Ast, the bars chosen";
    }
    for (int row = 0; row < grid.Rows(); ++row) {
        EXPECT_EQ(grid.Text(row, 6), "") << row;
        EXPECT_EQ(grid.Text(row, 7), "") << row;
    }
}

// The rows follow the minimum-rebar rule of the program options (page "最小鉄筋量"), with which
// the footing's checks compute the minimum rebar, whatever the footing options' old rule word holds;
// rule 0 by the edition, and so a rule out of range (a damaged document) rather than no rows at all.
TEST_F(FootingCheckResultTables, TheRowsFollowTheProgramOptionsRule) {
    struct Case {
        int programRule;
        int footingRule;
        int edition;
        int rows;
        int distinctRow;
        const char* distinctItem;
    };
    const Case cases[] = {
        {0, 2, 4, 18, 14, "1.7設計曲げﾓｰﾒﾝﾄ"},   {0, 2, 0, 16, 14, "0.005･b･d"},
        {0, 3, 2, 17, 14, "3/4･ひびわれﾓｰﾒﾝﾄ"}, {1, 2, 4, 18, 15, "破壊抵抗曲げﾓｰﾒﾝﾄ"},
        {2, 0, 4, 16, 13, "4/3･必要鉄筋量"},     {3, 0, 4, 17, 15, "0.002･b･d"},
        {4, 2, 0, 18, 14, "1.7設計曲げﾓｰﾒﾝﾄ"},    {7, 2, 1, 17, 14, "3/4･ひびわれﾓｰﾒﾝﾄ"},
        {-1, 2, 0, 16, 14, "0.005･b･d"},
    };
    OnSheet("CPSheetMomentPos", [&](positions::PositionPageLogic& page) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.programRule) + "/" + std::to_string(c.footingRule) + "/" +
                         std::to_string(c.edition));
            context.Model().GetFootingOptionRecord().Set(kFootMinRebarRule, c.footingRule);
            CTarvoOptionInfo options;
            context.Model().GetOptionInfo(options);
            options.m_nMinRebarRule = c.programRule;
            context.Model().SetOptionInfo(options);
            g_CodeEdition = c.edition;
            const GridCells grid = ShownTable<results::MomentCheckResultTable>(page, "CMomentCheckResultDlg");
            ASSERT_EQ(grid.Rows(), c.rows) << "the rows of the program options' rule";
            EXPECT_EQ(grid.Text(c.distinctRow, 1), c.distinctItem);
            EXPECT_EQ(grid.Text(11, 1), "引張鉄筋量");
            EXPECT_EQ(grid.Text(c.rows - 1, 1), "判定");
            EXPECT_EQ(grid.Text(c.rows - 1, 0), "最小鉄筋量");
        }
    });
    CFDataFootingCalcMoment(context, nullptr).OnCalculate();
}

// The page's run computes the minimum rebar by the program options' rule, not by the footing
// options' word: with "日本道路公団(S55)" (2) the heel's wall-face position at b = 7000 mm,
// d = 900 mm needs at least 0.005·b·d = 0.005·7000·900 = 31500.0 mm², which the 7000 mm² chosen do
// not give.
TEST_F(FootingCheckResultTables, TheCheckComputesTheMinimumRebarByTheProgramOptionsRule) {
    CTarvoOptionInfo options;
    context.Model().GetOptionInfo(options);
    options.m_nMinRebarRule = 2;
    context.Model().SetOptionInfo(options);
    context.Model().GetFootingOptionRecord().Set(kFootMinRebarRule, 0);
    GridCells grid;
    OnSheet("CPSheetMomentPos", [&](positions::PositionPageLogic& page) {
        grid = ShownTable<results::MomentCheckResultTable>(page, "CMomentCheckResultDlg");
    });
    CFDataFootingCalcMoment(context, nullptr).OnCalculate();
    EXPECT_EQ(context.Model().GetFootingMemberRecord().m_material.m_nMinRebarStandard, 2)
        << "the footing was checked by the footing options' word, not the program's rule";
    ASSERT_EQ(grid.Rows(), 16);
    EXPECT_EQ(grid.Text(14, 1), "0.005･b･d");
    EXPECT_EQ(grid.Text(14, 4), "31500.0") << "0.005·b·d of the rule the program options chose";
    EXPECT_EQ(grid.Text(15, 4), "OUT") << "As 7000 mm² below 0.005·b·d";
}

// A case the page's run left without a stress result shows "-" from row 5 to its verdict, uncoloured,
// while its head stays.
TEST_F(FootingCheckResultTables, ACaseWithoutStressResultShowsDashesUncoloured) {
    GridCells grid;
    OnSheet("CPSheetMomentPos", [&](positions::PositionPageLogic& page) {
        CRcPosition& position = *sheetBlock->pages[0].roots[0]->GetPosition(0);
        ASSERT_NE(position.GetResult(1, 0), nullptr);
        position.GetResult(1, 0)->SetCalculated(0);
        grid = ShownTable<results::MomentCheckResultTable>(page, "CMomentCheckResultDlg");
    });
    CFDataFootingCalcMoment(context, nullptr).OnCalculate();
    ASSERT_EQ(grid.Rows(), 18);
    EXPECT_EQ(grid.Text(0, 5), "2");
    EXPECT_EQ(grid.Text(4, 5), "     591.5");
    for (int row = 5; row <= 10; ++row) {
        EXPECT_EQ(grid.Text(row, 5), "-") << row;
        EXPECT_EQ(grid.Cell(row, 5)->backColour, 0) << row;
    }
    EXPECT_EQ(grid.Text(10, 4), "OUT") << "the computed case keeps its verdict";
}

// The first standard shear position of A-A (1.100), on the bars of the bending positions of both
// layers, edition 4: the average shear stress shown is τm = S/(b·d) by hand with b = 7000 mm and
// d = 900 mm: 640.3e3/(7000·900) = 0.102 and 543.2e3/(7000·900) = 0.086 N/mm².
TEST_F(FootingCheckResultTables, TheShearResultsOnTheBendingPositionsBars) {
    OnSheet("CPSheetMomentPos", [](positions::PositionPageLogic&) {}, {2, 5});
    CFDataFootingCalcMoment(context, nullptr).OnCalculate();
    GridCells grid;
    std::string asked;
    OnSheet("CPSheetMomentPos", [&](positions::PositionPageLogic& page) {
        grid = ShownTable<results::ShearCheckResultTable>(page, "CShearCheckResultDlg", &asked);
    });
    CFDataFootingCalcShear(context, nullptr).OnCalculate();
    EXPECT_EQ(asked, "CShearCheckResultDlg:406");
    ASSERT_EQ(grid.Rows(), 17);
    ASSERT_EQ(grid.Cols(), 7) << "three label columns and four case columns";
    EXPECT_EQ(grid.Text(5, 2), "kN");
    EXPECT_EQ(grid.Text(8, 2), "mm");
    EXPECT_EQ(grid.Text(5, 3), "     640.3");
    EXPECT_EQ(grid.Text(5, 4), "     543.2");
    EXPECT_EQ(grid.Text(7, 3), "     0.102");
    EXPECT_EQ(grid.Text(7, 4), "     0.086");
    EXPECT_EQ(grid.Text(8, 3), "     900.0");
    EXPECT_EQ(grid.Text(16, 3), "OK");
    EXPECT_EQ(grid.Cell(16, 3)->backColour, 0xFFFF00);
    for (int row = 0; row < grid.Rows(); ++row) {
        EXPECT_EQ(grid.Text(row, 5), "") << row;
        EXPECT_EQ(grid.Text(row, 6), "") << row;
    }
    EXPECT_EQ(grid.Text(16, 0), "判定");
}

}  // namespace
}  // namespace abutment::ui::footing_check_results_test
