// The page hashes that show a report printing the same pages: a text moved by one unit, set in
// another size or spelt otherwise changes its page's hash, the stored file reads back what was
// written, and a difference names the document and the page.

#include "tests/common/report/support/printed_page_digests.h"

#include "common/graphics/surface/recording_surface.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace page_digests_test {
namespace {

struct DrawnText {
    std::string text;
    int x;
    int y;
    int height;
};

std::uint64_t PageOf(const std::vector<DrawnText>& texts) {
    graphics::RecordingSurface surface;
    for (const DrawnText& t : texts) {
        graphics::Font font;
        font.height = t.height;
        surface.SetFont(font);
        surface.DrawText(t.text, {t.x, t.y});
    }
    return report_test::DrawnTextDigest(surface);
}

TEST(PrintedPageDigests, AnyChangeOfAPrintedTextChangesItsPage) {
    const std::vector<DrawnText> page{{"§3.底版中心作用力", 100, 200, 40}, {"1234.56", 900, 260, 30}};
    const std::uint64_t stored = PageOf(page);
    EXPECT_EQ(PageOf(page), stored) << "the same page hashed twice differs";
    const struct {
        const char* what;
        std::vector<DrawnText> page;
    } changes[] = {
        {"a value one digit off", {{"§3.底版中心作用力", 100, 200, 40}, {"1234.57", 900, 260, 30}}},
        {"a value one unit to the right", {{"§3.底版中心作用力", 100, 200, 40}, {"1234.56", 901, 260, 30}}},
        {"a value one unit lower", {{"§3.底版中心作用力", 100, 200, 40}, {"1234.56", 900, 261, 30}}},
        {"a heading in another size", {{"§3.底版中心作用力", 100, 200, 41}, {"1234.56", 900, 260, 30}}},
        {"the two texts swapped in order", {{"1234.56", 900, 260, 30}, {"§3.底版中心作用力", 100, 200, 40}}},
        {"a text left out", {{"§3.底版中心作用力", 100, 200, 40}}},
        {"two texts run into one", {{"§3.底版中心作用力1234.56", 100, 200, 40}}},
    };
    for (const auto& change : changes) EXPECT_NE(PageOf(change.page), stored) << change.what << " went unseen";
}

TEST(PrintedPageDigests, TheStoredFileReadsBackAndADifferenceNamesItsPage) {
    const report_test::PageDigests printed{{"A1", {1, 0xfedcba9876543210ull, 3}}, {"B2", {7}}};
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("page_digests_" + std::to_string(::getpid()) + ".txt");
    ASSERT_TRUE(report_test::WritePageDigests(file, printed));
    const report_test::PageDigests read = report_test::ReadPageDigests(file);
    std::filesystem::remove(file);
    EXPECT_EQ(read, printed);
    EXPECT_TRUE(report_test::PageDifferences(printed, read).empty());

    report_test::PageDigests changed = printed;
    changed["A1"][1] ^= 1;
    changed.erase("B2");
    changed["C3"] = {9};
    const std::vector<std::string> expected{"A1: page 2 of 3 drew other texts than stored", "C3: no pages stored",
                                            "B2: stored but not printed"};
    EXPECT_EQ(report_test::PageDifferences(changed, printed), expected);
    report_test::PageDigests longer = printed;
    longer["B2"].push_back(8);
    EXPECT_EQ(report_test::PageDifferences(longer, printed),
              std::vector<std::string>{"B2: printed 2 pages, 1 stored"});
}

}  // namespace
}  // namespace page_digests_test
