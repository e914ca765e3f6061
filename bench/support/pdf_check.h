#pragma once
// Reading back a PDF that a benchmark wrote: that it is a whole file and how many pages its page
// tree says it has.

#include <filesystem>

namespace zw_bench {

// The /Count of the file's page tree; 0 when the file is missing, cut short (no header or no end
// marker) or has no page tree.
int PdfPageCount(const std::filesystem::path& path);

}  // namespace zw_bench
