/*
 * Sorts the lines of a table file into data lines, keywords and the end of the file; ReadTableLine
 * fetches a line and leaves '#' lines to FindTableKeyword.
 */
#include "abutment/model/text/table_line_reader.h"

#include "common/model/text/table_file_reader.h"

#include <iterator>

namespace abutment {

namespace {
// A keyword's position is its AbutmentTableLine value; the assertion below checks the count, not
// the order.
constexpr std::string_view kAbutmentKeywords[] = {"BEGIN",  "END",     "STEELKIND", "DEFORMEDBAR", "ROUNDBAR", "BASIC",
                                          "CASE",   "BEAM",    "COLUMN",    "FOOTING",     "PILE",     "PARAPET",
                                          "WING",   "PCPILE",  "PHCPILE",   "RCPILE"};
static_assert(std::size(kAbutmentKeywords) == kAbutTableDataLine);
}  // namespace

int ReadTableLine(std::istream& file, std::string& line) {
    if (ReadNonEmptyLine(file, line, true) != 1) return kAbutTableEndOfFile;
    if (line.front() == '#') return FindTableKeyword(line);
    return kAbutTableDataLine;
}

int FindTableKeyword(std::string_view line) {
    if (line.empty()) return kAbutTableUnknownKeyword;
    // Drops the first character without looking at it: "#CASE" gives "CASE" and 6, while "# CASE"
    // keeps the blank and is unknown.
    const std::string_view word = line.substr(1);
    for (std::size_t i = 0; i < std::size(kAbutmentKeywords); ++i) {
        if (word == kAbutmentKeywords[i]) return static_cast<int>(i);
    }
    return kAbutTableUnknownKeyword;
}

}  // namespace abutment
