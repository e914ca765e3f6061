#pragma once
// The abutment program's reader of its text tables' lines. Its keyword list has no "VERSION": a
// "#VERSION" line is an unknown keyword, which the table readers treat as an error.

#include <istream>
#include <string>
#include <string_view>

namespace abutment {

// What ReadTableLine found: a keyword's position in the list 0..15, a data line, an unknown
// keyword, or the end of the file.
enum AbutmentTableLine : int {
    kAbutTableEndOfFile = -2,
    kAbutTableUnknownKeyword = -1,
    kAbutTableBegin = 0,
    kAbutTableEnd = 1,
    kAbutTableSteelKind = 2,
    kAbutTableDeformedBar = 3,
    kAbutTableRoundBar = 4,
    kAbutTableBasic = 5,
    kAbutTableCase = 6,
    kAbutTableBeam = 7,
    kAbutTableColumn = 8,
    kAbutTableFooting = 9,
    kAbutTablePile = 10,
    kAbutTableParapet = 11,
    kAbutTableWing = 12,
    kAbutTablePcPile = 13,
    kAbutTablePhcPile = 14,
    kAbutTableRcPile = 15,
    kAbutTableDataLine = 16,
};

// Reads lines until one is neither empty after its leading blanks nor a ';' comment and classifies
// it; the line goes to line (trimmed, UTF-8). A '#' line gives the position of the keyword that the
// rest of it equals exactly (case counts), or kAbutTableUnknownKeyword.
int ReadTableLine(std::istream& file, std::string& line);

// Position of the keyword that the text after the first character of line equals; -1 when none.
int FindTableKeyword(std::string_view line);

}  // namespace abutment
