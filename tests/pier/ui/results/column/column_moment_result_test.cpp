// The column's bending result page without a window: the rows count the section at the bottom of the
// hollow part, the ranges and verdicts, the direction chosen without asking only when exactly one
// direction has results, and the result sheet of each section kind, member type and edition.

#include "pier/model/column/pier_column_info.h"
#include "pier/model/column/sections/column_moment_root.h"
#include "pier/ui/results/column/column_moment_result.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

namespace pier {
namespace column_moment_result_test {

using P = ColumnMomentResultPresenter;

class ColumnMomentResult : public testing::Test {
protected:
    // The base, the bottom of a hollow part at 2 m (counted only with all sections), a change at 5 m.
    ColumnMomentResult() {
        AddSection(0.0, ColumnSectionKind::kBaseSection, 0);
        AddSection(2.0, ColumnSectionKind::kHollowSection, 0);
        AddSection(5.0, ColumnSectionKind::kChangeSection, 1);
    }
    void AddSection(double height, std::int32_t kind, int change) {
        auto section = CPierColumnInfo::CreateSection(change);
        section->SetStartHeight(height);
        section->m_nSectionKind = kind;
        column.AddSection(std::move(section));
    }
    void GiveResult(int r, int direction) {
        CColumnMomentRoot* section = column.GetSection(r, 1);
        section->AddResult(direction, section->CreateResult());
    }
    test_support::GlobalsScope globals;
    CPierColumnInfo column;
    P page;
};

TEST_F(ColumnMomentResult, RowsCountEverySectionWithItsRange) {
    page.CopyIn(&column, 4);
    ASSERT_EQ(page.SectionCount(), 3);
    EXPECT_EQ(column.GetCheckSectionCount(0), 2);
    const editgrid::StyledLayout layout = page.BuildLayout();
    EXPECT_EQ(layout.rows, 4);
    EXPECT_EQ(layout.Text(1, 1), "柱基部 ～ 2.000 m");
    EXPECT_EQ(layout.Text(2, 1), "2.000 m ～ 5.000 m");
    EXPECT_EQ(layout.Text(3, 1), "5.000 m ～ 梁下端位置");
    EXPECT_EQ(layout.Text(3, 0), "3");
    // No valid results: "OUT" on red.
    EXPECT_EQ(layout.Text(1, 2), "OUT");
    EXPECT_EQ(layout.BackOf(1, 2), P::kRed);
    EXPECT_FALSE(page.ResistingEnabled());
    EXPECT_TRUE(page.BarsEnabled(2));
    EXPECT_FALSE(page.BarsEnabled(3));
}

TEST_F(ColumnMomentResult, OneDirectionWithResultsOpensWithoutAsking) {
    page.CopyIn(&column, 4);
    int asked = 0;
    const auto ask = [&asked] {
        ++asked;
        return 0;
    };
    GiveResult(0, 1);
    EXPECT_EQ(page.ChooseDirection(0, ask), 1);
    EXPECT_EQ(asked, 0);
    EXPECT_TRUE(page.ResultsEnabled(1, 0));
    EXPECT_FALSE(page.ResultsEnabled(0, 0));
    // Neither, or both: asked; Cancel shows nothing.
    EXPECT_EQ(page.ChooseDirection(1, ask), 0);
    GiveResult(2, 0);
    GiveResult(2, 1);
    EXPECT_EQ(page.ChooseDirection(2, [] { return -1; }), -1);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(page.ChooseDirection(3, ask), -1);
    EXPECT_EQ(asked, 1);
}

TEST_F(ColumnMomentResult, TheSheetFollowsSectionMemberTypeAndEdition) {
    using K = BendingSheetPlan;
    const struct {
        const char* what;
        bool base;
        int memberType, edition;
        K::Kind kind;
        std::vector<std::pair<int, std::string>> tabs;
        std::vector<int> momentKinds;
        std::vector<int> selectors, layouts;
    } cases[] = {
        {"base, both members", true, 2, 4, K::kAsminColumn, {{1, P::kBeamAsminTab}, {2, P::kColumnAsminTab}}, {1}, {0, 1}, {0, 1}},
        {"base, column", true, 0, 1, K::kAsminBeam, {}, {1}, {0}, {1}},
        {"base, beam", true, 1, 4, K::kAsminBeam, {}, {1}, {0}, {0}},
        {"change, both, H14", false, 2, 4, K::kAsminColumn,
         {{0, P::kChangeTab}, {1, P::kBeamAsminTab}, {2, P::kColumnAsminTab}}, {1}, {0, 1}, {0, 1}},
        {"change, both, H6", false, 2, 2, K::kChangeAsminColumn,
         {{0, P::kChangeTab}, {1, P::kAnchorTab}, {2, P::kBeamAsminTab}, {3, P::kColumnAsminTab}}, {1, 0}, {0, 1}, {0, 1}},
        {"change, column, H6", false, 0, 2, K::kChangeAsminBeam, {{0, P::kChangeTab}, {1, P::kAnchorTab}}, {1, 0}, {0}, {1}},
        {"change, column, H8", false, 0, 3, K::kAsminBeam, {{0, P::kChangeTab}}, {1}, {0}, {1}},
    };
    for (const auto& c : cases) {
        const BendingSheetPlan plan = P::PlanBendingSheet(c.base, c.memberType, c.edition);
        EXPECT_EQ(plan.kind, c.kind) << c.what;
        EXPECT_EQ(plan.tabs, c.tabs) << c.what;
        EXPECT_EQ(plan.momentResultKinds, c.momentKinds) << c.what;
        ASSERT_EQ(plan.asmins.size(), c.selectors.size()) << c.what;
        for (std::size_t i = 0; i < plan.asmins.size(); ++i) {
            EXPECT_EQ(plan.asmins[i].recordSelector, c.selectors[i]) << c.what;
            EXPECT_EQ(plan.asmins[i].columnLayout, c.layouts[i]) << c.what;
        }
    }
    // The hollow part's bottom shows as a base section, the change as a change.
    page.CopyIn(&column, 2);
    EXPECT_TRUE(page.IsBaseSection(1));
    EXPECT_FALSE(page.IsBaseSection(2));
    // The yield title counts without the hollow bottom: 2 sections from H8.12 on.
    EXPECT_FALSE(page.YieldTitle());
    page.CopyIn(&column, 3);
    EXPECT_TRUE(page.YieldTitle());
}

}  // namespace column_moment_result_test
}  // namespace pier
