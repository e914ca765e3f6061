/*
 * Judges a PDF by searching its raw bytes for a header, an end marker and the page tree.
 */
#include "bench/support/pdf_check.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace zw_bench {

int PdfPageCount(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    const std::size_t end = bytes.rfind("%%EOF");
    // A file that cannot be opened reads as an empty string and fails here; at most three bytes
    // may follow the five-byte marker.
    if (!bytes.starts_with("%PDF-") || end == std::string::npos || bytes.size() - end > 8) return 0;
    // The page tree's root as cairo writes it: << /Type /Pages /Kids [ ... ] /Count n >>.
    const std::size_t tree = bytes.find("/Type /Pages");
    if (tree == std::string::npos) return 0;
    const std::size_t close = bytes.find(">>", tree);
    const std::size_t count = bytes.find("/Count", tree);
    if (count == std::string::npos || count > close) return 0;
    return std::atoi(bytes.c_str() + count + 6);
}

}  // namespace zw_bench
