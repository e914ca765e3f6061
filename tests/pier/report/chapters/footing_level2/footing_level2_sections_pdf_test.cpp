// The level-2 ground-reaction derivation, the totals and the shear write-up of a position placed on
// PDF pages block by block, as the chapter places them (a block that does not fit starts a page),
// under the test folder (zw_footing_level2/<fixture>.pdf), to be turned into pictures
// (pdftoppm -png -r 80) and looked at: the direct foundation at the newest and at an older edition.

#include "pier/report/support/pdf_pages.h"

#include "common/report/layout/report_page.h"
#include "pier/report/chapters/footing_level2/footing_level2_reaction_sections.h"
#include "pier/report/chapters/footing_level2/footing_level2_total_sections.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace footing_level2_sections_pdf_test {

using report_fixtures::Fixture;

TEST(FootingLevel2SectionsPdf, TheBlocksOfAPositionGoOntoPages) {
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "zw_footing_level2";
    std::filesystem::create_directories(folder);
    for (Fixture fixture : {Fixture::DirectSi4, Fixture::DirectGravity2}) {
        SCOPED_TRACE(report_fixtures::FixtureName(fixture));
        report_test::ReportBench bench;
        bench.Open(fixture);
        report_test::PdfPages pdf(bench, folder / (std::string(report_fixtures::FixtureName(fixture)) + ".pdf"));
        ASSERT_TRUE(pdf.IsOpen()) << pdf.Error();
        pier::FootingLevel2ReactionSections reaction(bench.context);
        pier::FootingLevel2TotalSections totals(bench.context);
        using Block = std::function<int(graphics::DrawingSurface*, int y, bool top)>;
        std::vector<Block> blocks;
        for (int c = 0; c < 2; ++c)
            for (int k = 0; k < pier::FootingLevel2ReactionSections::kSubItemCount; ++k)
                blocks.push_back([&, c, k](graphics::DrawingSurface* s, int y, bool top) {
                    return reaction.PrintFootingLevel2GroundReactionItem(s, y, 4, 1, 0, 1, 0, c, k, top);
                });
        for (int c = 0; c < 2; ++c)
            blocks.push_back([&, c](graphics::DrawingSurface* s, int y, bool top) {
                return totals.PrintFootingLevel2ForceTotals(s, y, 5, 1, 0, 1, 0, c, top);
            });
        for (int item = 0; item < pier::FootingLevel2TotalSections::kShearWriteUpItems; ++item)
            blocks.push_back([&, item](graphics::DrawingSurface* s, int y, bool top) {
                return totals.PrintFootingLevel2ShearWriteUpItem(s, y, 0, 1, 0, item, top);
            });
        const report::ReportPage& page = bench.context.Page();
        pdf.BeginPage();
        int y = page.TopOfPage();
        bool top = true;
        for (const Block& block : blocks) {
            int h = block(nullptr, y, top);
            ASSERT_GE(h, 0);
            if (h == 0) continue;
            if (page.GetRoomBelow(y) < h) {
                pdf.EndPage();
                pdf.BeginPage();
                y = page.TopOfPage();
                top = true;
                h = block(nullptr, y, top);
            }
            ASSERT_EQ(block(&pdf.Surface(), y, top), h);
            y += h;
            top = false;
        }
        pdf.EndPage();
        EXPECT_GE(pdf.PageCount(), 2);
        ASSERT_TRUE(pdf.Close()) << pdf.Error();
        EXPECT_TRUE(bench.messages.Shown().empty());
    }
}

}  // namespace footing_level2_sections_pdf_test
