#pragma once
// What the stability chapter's tests share: the texts a section writer draws (after the contract
// check) joined as "|text|text|".

#include "pier/report/support/report_bench.h"

#include <string>
#include <vector>

namespace stability_test {

using DrawCall = graphics::RecordingSurface::Call;

// "|a|b|" of the texts of the calls.
std::string JoinTexts(const std::vector<DrawCall>& calls);
// The texts the writer draws, joined, after report_test::ExpectSectionContract; its height to
// `height` when given.
std::string DrawnTexts(report_test::ReportBench& bench, const report_test::SectionWriter& writer,
                       const std::string& what, int* height = nullptr);
bool Contains(const std::string& all, const std::string& text);

}  // namespace stability_test
