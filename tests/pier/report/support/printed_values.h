#pragma once
// A chapter of the pier report printed as the report prints it (the driver on the test recorder, the
// chapter alone and in detail, A4 at 600 dpi), kept as the texts each page shows, so that a test can
// find a label on a page and read the values printed beside it:
//
//     report_test::PrintedChapter printed(document, 4);
//     const std::vector<std::string> row = printed.ValuesBeside("σc", 0);   // the row's values, left to right
//     EXPECT_TRUE(report_test::ShowsValue(row.at(0), 5.063));               // within the printed digits
//
// A text belongs to a label's line when its base point lies within 1 mm of the label's and its font
// is as high (a unit's raised "2" is not a value); the values beside a label are the texts right of
// it on its line, in the order they stand.

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pier {
class CVelquinDoc;
}

namespace report_test {

struct PrintedText {
    int page = 0;
    double x = 0.0;
    double y = 0.0;
    std::string text;  // as drawn, blanks trimmed at both ends
    int height = 0;    // the font's height (a raised or lowered run is smaller than its line)
};

class PrintedChapter {
public:
    // Prints chapter `chapter` (0..10) of the document alone, in detail; the print order of the
    // document is replaced. Pages() is 0 when the chapter printed nothing.
    PrintedChapter(pier::CVelquinDoc& document, int chapter);

    int Pages() const { return pages_; }
    const std::vector<PrintedText>& Texts() const { return texts_; }
    // How often a text equal to `label` is printed.
    int Count(const std::string& label) const;
    // The index in Texts() of the `occurrence`-th text equal to `label` at index `from` or later; -1
    // when there is none.
    int Find(const std::string& label, int occurrence = 0, int from = 0) const;
    // The index of the first text holding `part` at index `from` or later; -1 when there is none.
    int FindContaining(const std::string& part, int from = 0) const;
    // The values printed right of text `index` on its line, in the order they stand: numbers, "-",
    // "∞", and verdicts ("OK", "OUT", "NG"); units and symbols left out. Empty for an index of -1.
    std::vector<std::string> ValuesRightOf(int index) const;
    // Every text printed right of text `index` on its line, values or not; empty for an index of -1.
    std::vector<std::string> TextsRightOf(int index) const;
    // The texts printed right of the `occurrence`-th text equal to `label` (0-based, in print order),
    // on its line; empty when there is no such label.
    std::vector<std::string> ValuesBeside(const std::string& label, int occurrence = 0) const;
    // The same for the `occurrence`-th label whose text starts with `prefix`.
    std::vector<std::string> ValuesBesidePrefix(const std::string& prefix, int occurrence = 0) const;
    // Every page's texts as lines ("p<page> y: text | text ..."): what a failing test shows.
    std::string Dump() const;
    // The same lines, each its texts in the order they were printed: the lines of a write-up, where
    // a fraction's numerator and denominator stand on lines of their own.
    std::vector<std::vector<std::string>> BaseLines() const;

private:
    std::vector<std::string> RightOf(std::size_t index) const;

    std::vector<PrintedText> texts_;
    int pages_ = 0;
    double lineTolerance_ = 0.0;
};

// True when `printed` is a number that shows `expected` to its printed digits: they differ by no more
// than half of the last printed digit (and a rounding's breadth more). Thousands separators and a
// trailing unit or "%" are ignored.
bool ShowsValue(const std::string& printed, double expected);
// The same for a row: printed[i] shows expected[i] for every i, and printed has at least as many;
// a failure when `expected` is empty (a row with nothing to compare proves nothing).
::testing::AssertionResult RowShows(const std::vector<std::string>& printed, const std::vector<double>& expected);

// The printed lines of a chapter from text `from` on, each its texts left to right (a text belongs to
// a line when its base point lies within a quarter of its height of the line's): a table's rows.
std::vector<std::vector<std::string>> LinesFrom(const PrintedChapter& printed, int from);
// True when the whole text is a number ("12.50", "-3").
bool IsNumber(const std::string& text);

// A printed line (LinesFrom): true when one of its texts holds `part`, or is `text`.
bool LineHolds(const std::vector<std::string>& line, const std::string& part);
bool LineHas(const std::vector<std::string>& line, const std::string& text);

// The position numbers a note "※No.2, 3 は1/2H以内の照査位置のため、…" names ("2", "3"); none for
// another text.
std::vector<std::string> NamedPositions(const std::string& note);

}  // namespace report_test
