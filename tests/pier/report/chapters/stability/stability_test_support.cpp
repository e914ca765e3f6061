/*
 * Runs a section writer through the contract check, then flattens the text calls left on the
 * bench's surface for substring searches.
 */
#include "pier/report/chapters/stability/stability_test_support.h"

#include <gtest/gtest.h>

namespace stability_test {

std::string JoinTexts(const std::vector<DrawCall>& calls) {
    // The leading bar lets "|a|" match the first text whole as well; with no calls the result is
    // "|".
    std::string all = "|";
    for (const DrawCall& call : calls) all += call.text + "|";
    return all;
}

std::string DrawnTexts(report_test::ReportBench& bench, const report_test::SectionWriter& writer,
                       const std::string& what, int* height) {
    const int h = report_test::ExpectSectionContract(bench, writer, what);
    if (height != nullptr) *height = h;
    return JoinTexts(bench.surface.CallsOf(graphics::RecordingSurface::CallKind::DrawText));
}

bool Contains(const std::string& all, const std::string& text) { return all.find(text) != std::string::npos; }

}  // namespace stability_test
