// Message texts made fit for a box on the screen: short texts untouched, long lines broken and
// shortened in the middle, Japanese counted at twice the width of ASCII, no character split.

#include "platform/core/message_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    lines.push_back(text.substr(start));
    return lines;
}

// Cells of a valid UTF-8 line: ASCII and half-width katakana one, every other character two.
std::size_t Cells(const std::string& line) {
    std::size_t cells = 0;
    for (std::size_t i = 0; i < line.size();) {
        const auto lead = static_cast<unsigned char>(line[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        const bool halfWidthKana = line.compare(i, 2, "\xEF\xBD") == 0 || line.compare(i, 2, "\xEF\xBE") == 0;
        cells += length == 1 || halfWidthKana ? 1 : 2;
        i += length;
    }
    return cells;
}

TEST(MessageText, TextsThatFitAreLeftAlone) {
    for (const std::string& text :
         {std::string(), std::string("/home/設計/橋脚.zwd\nﾌｧｲﾙを開けませんでした\nNo such file or directory"),
          std::string(platform::kMessageKeptLineCells, 'a'),
          std::string(10, 'a') + "\n\n" + std::string(platform::kMessageLineCells, 'b')}) {
        EXPECT_EQ(platform::FitMessageText(text), text);
    }
}

TEST(MessageText, ALongPathIsBrokenAfterItsSlashesIntoLinesThatFit) {
    std::string path;
    while (path.size() < 6 * platform::kMessageLineCells) path += "/folder" + std::to_string(path.size());
    const std::string fitted = platform::FitMessageText(path + "\nﾌｧｲﾙを開けませんでした");
    const auto lines = Lines(fitted);
    ASSERT_GT(lines.size(), 5u);
    EXPECT_EQ(lines.back(), "ﾌｧｲﾙを開けませんでした");
    std::string joined;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        EXPECT_LE(Cells(lines[i]), platform::kMessageLineCells) << lines[i];
        if (i + 2 < lines.size()) {
            EXPECT_EQ(lines[i].back(), '/') << lines[i];  // a break after a folder
        }
        joined += lines[i];
    }
    EXPECT_EQ(joined, path);  // nothing lost: only line breaks were put in
}

TEST(MessageText, JapaneseCountsDoubleAndIsNeverSplit) {
    // Two lines and a bit of full-width characters, no place to break; then the same after one
    // half-width character, so that a full-width one would straddle each break.
    const std::size_t perLine = platform::kMessageLineCells / 2;
    std::string name;
    for (std::size_t i = 0; i < perLine * 2 + 10; ++i) name += "橋";
    auto lines = Lines(platform::FitMessageText(name));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(Cells(lines[0]), platform::kMessageLineCells);
    EXPECT_EQ(Cells(lines[1]), platform::kMessageLineCells);
    EXPECT_EQ(Cells(lines[2]), 20u);
    EXPECT_EQ(lines[0] + lines[1] + lines[2], name);

    lines = Lines(platform::FitMessageText("ｱ" + name));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(Cells(lines[0]), platform::kMessageLineCells - 1);
    EXPECT_EQ(lines[0] + lines[1] + lines[2], "ｱ" + name);
}

TEST(MessageText, AVeryLongLineKeepsItsBeginningAndEnd) {
    // A path of about 4,700 characters: far more than a box can show.
    const std::string head = "/home/user/", tail = "/最後の橋脚.zwd";
    const std::string path = head + std::string(4700, 'x') + tail;
    const std::string fitted = platform::FitMessageText(path);
    std::string joined;
    for (const std::string& line : Lines(fitted)) joined += line;
    EXPECT_EQ(joined.rfind(head, 0), 0u);
    EXPECT_EQ(joined.substr(joined.size() - tail.size()), tail);
    EXPECT_NE(joined.find("…"), std::string::npos);
    std::size_t cells = 0;
    for (const std::string& line : Lines(fitted)) {
        EXPECT_LE(Cells(line), platform::kMessageLineCells);
        cells += Cells(line);
    }
    EXPECT_LE(cells, platform::kMessageLongestLineCells + 2);  // the kept ends and the "…"
}

}  // namespace
