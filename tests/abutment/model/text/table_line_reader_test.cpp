// The abutment's table-line reader: its sixteen keywords (no VERSION), data lines, comments and the
// end of the file.

#include "abutment/model/text/table_line_reader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace abutment {
namespace {

std::vector<int> ReadAllCodes(const std::string& text) {
    std::istringstream in(text);
    std::vector<int> codes;
    std::string line;
    for (int code = ReadTableLine(in, line);; code = ReadTableLine(in, line)) {
        codes.push_back(code);
        if (code == kAbutTableEndOfFile) break;
    }
    return codes;
}

TEST(AbutmentTableLines, KeywordsCommentsAndDataLines) {
    const std::string text =
        "; a comment\n"
        "\n"
        "   ; blanks before the semicolon: still a comment\n"
        "#BEGIN\n"
        "  #END\n"             // blanks before '#': a keyword line
        "#end\n"               // case counts
        "#VERSION\n"           // not in the abutment's list
        "#STEELKIND\n"
        "#DEFORMEDBAR\r\n"
        "#ROUNDBAR\n"
        "#RCPILE\n"
        "SD345 D 1800 1800\n";
    EXPECT_EQ(ReadAllCodes(text), (std::vector<int>{0, 1, -1, -1, 2, 3, 4, 15, 16, -2}));
}

TEST(AbutmentTableLines, OnlyCommentsAndBlankLinesEndAtOnce) {
    EXPECT_EQ(ReadAllCodes(";x\n  \n\t;y\n"), std::vector<int>{-2});
    EXPECT_EQ(ReadAllCodes(""), std::vector<int>{-2});
}

TEST(AbutmentTableLines, TheLineComesTrimmed) {
    std::istringstream in("   D13  12.7 1.267\n");
    std::string line;
    EXPECT_EQ(ReadTableLine(in, line), kAbutTableDataLine);
    EXPECT_EQ(line, "D13  12.7 1.267");
}

}  // namespace
}  // namespace abutment
