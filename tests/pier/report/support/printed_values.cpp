/*
 * Prints one chapter through the pier driver onto a recording surface and keeps its non-blank
 * texts with page, base point and font height. The constructor does all the printing; the member
 * lookups afterwards just read that list. An index from Find or FindContaining is the input for
 * ValuesRightOf and TextsRightOf, and RightOf does the geometry for them and for the Beside
 * lookups. The free functions compare printed numbers with calculated ones, regroup texts into
 * rows and take a note apart.
 */
#include "pier/report/support/printed_values.h"

#include "common/graphics/surface/recording_surface.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/report/driver/pier_report_driver.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <sstream>

namespace report_test {

namespace {

std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return std::string();
    const std::size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

}  // namespace

// Also turns off the document's cover and contents pages and does not put them back. When
// BeginPrinting fails the object stays empty: no texts, 0 pages, and lookups give -1 or an empty
// list.
PrintedChapter::PrintedChapter(pier::CVelquinDoc& document, int chapter) {
    PrintOrder& order = document.GetModel().GetPrintOrder();
    order = PrintOrder();
    order.Select(chapter);
    order.GetRecord(chapter)->m_bDetail = 1;
    CPrintFormInfo& format = document.GetModel().GetPrintForm();
    format.m_bCoverPage = 0;
    format.m_bContentsPages = 0;
    // On the heap: the driver is too large for a test's stack.
    auto driver = std::make_unique<pier::PierReportDriver>(document);
    driver->SetDocumentNames({"/home/sekkei/P1.zwd", "P1.zwd", "P1橋脚"});
    graphics::RecordingSurface surface(graphics::MapMode::Text, 600);
    report::PrintJob job;
    const report::DevicePage device = report::DevicePage::ForPaper(210.0, 297.0, 600, 0.0);
    if (!driver->BeginPrinting(surface, device, job)) return;
    driver->Context().Pages().SetPrintSetActive(true);
    pages_ = driver->PageCount();
    lineTolerance_ = driver->Context().Page().MmToLogical(1.0);
    // Pages count from 1. The surface is cleared before each page so that its calls belong to
    // job.currentPage alone; a page that fails to print ends the loop but leaves pages_ at the
    // full count.
    for (job.currentPage = 1; job.currentPage <= pages_; ++job.currentPage) {
        surface.Clear();
        if (!driver->PrintPage(surface, job)) break;
        for (const graphics::RecordingSurface::Call& call : surface.DrawingCalls()) {
            if (call.kind != graphics::RecordingSurface::CallKind::DrawText || call.points.empty()) continue;
            const std::string text = Trimmed(call.text);
            if (text.empty()) continue;
            texts_.push_back({job.currentPage, static_cast<double>(call.points[0].x),
                              static_cast<double>(call.points[0].y), text, call.font.height});
        }
    }
    driver->EndPrinting();
}

// occurrence counts down only on a match, since && skips the decrement for other texts: with 1,
// the first match lowers it to 0 and the second is returned. A negative from is taken as 0.
int PrintedChapter::Find(const std::string& label, int occurrence, int from) const {
    for (std::size_t i = static_cast<std::size_t>(std::max(from, 0)); i < texts_.size(); ++i)
        if (texts_[i].text == label && occurrence-- == 0) return static_cast<int>(i);
    return -1;
}

int PrintedChapter::FindContaining(const std::string& part, int from) const {
    for (std::size_t i = static_cast<std::size_t>(std::max(from, 0)); i < texts_.size(); ++i)
        if (texts_[i].text.find(part) != std::string::npos) return static_cast<int>(i);
    return -1;
}

// Judges a text by its first character, which exists because blank texts are not stored. So "12.5"
// and a lone "-" pass, "kN" and a lone "+" do not.
std::vector<std::string> PrintedChapter::ValuesRightOf(int index) const {
    if (index < 0 || index >= static_cast<int>(texts_.size())) return {};
    std::vector<std::string> values;
    for (const std::string& text : RightOf(static_cast<std::size_t>(index))) {
        const char c = text[0];
        const bool number = ((c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.') && text != "+";
        if (number || text == "∞" || text == "OK" || text == "OUT" || text == "NG") values.push_back(text);
    }
    return values;
}

std::vector<std::string> PrintedChapter::TextsRightOf(int index) const {
    if (index < 0 || index >= static_cast<int>(texts_.size())) return {};
    return RightOf(static_cast<std::size_t>(index));
}

int PrintedChapter::Count(const std::string& label) const {
    return static_cast<int>(
        std::count_if(texts_.begin(), texts_.end(), [&](const PrintedText& t) { return t.text == label; }));
}

// Takes texts strictly right of the label, so the label itself is left out. The height test is 90
// percent in whole numbers: beside a label of height 50, a text of 45 passes (450 >= 450) and one
// of 44 does not. The stable sort keeps print order where x is equal.
std::vector<std::string> PrintedChapter::RightOf(std::size_t index) const {
    const PrintedText& label = texts_[index];
    std::vector<const PrintedText*> line;
    for (const PrintedText& t : texts_)
        if (t.page == label.page && std::fabs(t.y - label.y) <= lineTolerance_ && t.x > label.x &&
            t.height * 10 >= label.height * 9)
            line.push_back(&t);
    std::stable_sort(line.begin(), line.end(), [](const PrintedText* a, const PrintedText* b) { return a->x < b->x; });
    std::vector<std::string> values;
    for (const PrintedText* t : line) values.push_back(t->text);
    return values;
}

// Unlike ValuesRightOf, this returns RightOf unfiltered, units and symbols included.
std::vector<std::string> PrintedChapter::ValuesBeside(const std::string& label, int occurrence) const {
    for (std::size_t i = 0; i < texts_.size(); ++i)
        if (texts_[i].text == label && occurrence-- == 0) return RightOf(i);
    return {};
}

std::vector<std::string> PrintedChapter::ValuesBesidePrefix(const std::string& prefix, int occurrence) const {
    for (std::size_t i = 0; i < texts_.size(); ++i)
        if (texts_[i].text.rfind(prefix, 0) == 0 && occurrence-- == 0) return RightOf(i);
    return {};
}

// A line lasts while texts stay within lineTolerance_ of its first text, not of the previous one.
// With a tolerance of 24, y values 100, 120 and 130 give two lines, as 130 is 30 from 100. Nothing
// is sorted by x.
std::string PrintedChapter::Dump() const {
    std::vector<const PrintedText*> sorted;
    for (const PrintedText& t : texts_) sorted.push_back(&t);
    std::stable_sort(sorted.begin(), sorted.end(), [](const PrintedText* a, const PrintedText* b) {
        return a->page != b->page ? a->page < b->page : a->y < b->y;
    });
    std::ostringstream out;
    const PrintedText* lineStart = nullptr;
    for (const PrintedText* t : sorted) {
        if (lineStart == nullptr || t->page != lineStart->page || std::fabs(t->y - lineStart->y) > lineTolerance_) {
            if (lineStart != nullptr) out << '\n';
            lineStart = t;
            out << 'p' << t->page << ' ' << t->y << ':';
        }
        out << " | " << t->text;
    }
    out << '\n';
    return out.str();
}

// Groups by the same rule as Dump; change both together or they will show different lines.
std::vector<std::vector<std::string>> PrintedChapter::BaseLines() const {
    std::vector<const PrintedText*> sorted;
    for (const PrintedText& t : texts_) sorted.push_back(&t);
    std::stable_sort(sorted.begin(), sorted.end(), [](const PrintedText* a, const PrintedText* b) {
        return a->page != b->page ? a->page < b->page : a->y < b->y;
    });
    std::vector<std::vector<std::string>> lines;
    const PrintedText* lineStart = nullptr;
    for (const PrintedText* t : sorted) {
        if (lineStart == nullptr || t->page != lineStart->page || std::fabs(t->y - lineStart->y) > lineTolerance_) {
            lineStart = t;
            lines.emplace_back();
        }
        lines.back().push_back(t->text);
    }
    return lines;
}

bool ShowsValue(const std::string& printed, double expected) {
    std::string digits;
    for (char c : printed)
        if (c != ',') digits += c;
    const char* begin = digits.c_str();
    char* end = nullptr;
    const double value = std::strtod(begin, &end);
    if (end == begin) return false;
    const std::string number(begin, static_cast<std::size_t>(end - begin));
    const std::size_t point = number.find('.');
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(number.size() - point - 1);
    const double half = 0.5 * std::pow(10.0, -decimals);
    // The two small extra terms keep a value right on the half-digit limit from failing through
    // binary rounding.
    return std::fabs(value - expected) <= half * (1.0 + 1e-6) + 1e-9 * std::fabs(expected);
}

::testing::AssertionResult RowShows(const std::vector<std::string>& printed, const std::vector<double>& expected) {
    std::ostringstream row;
    for (const std::string& p : printed) row << " [" << p << "]";
    if (expected.empty())
        return ::testing::AssertionFailure() << "no values to compare (the row prints" << (printed.empty() ? " nothing" : row.str()) << ")";
    if (printed.size() < expected.size())
        return ::testing::AssertionFailure() << "the row prints" << row.str() << ", fewer than " << expected.size();
    for (std::size_t i = 0; i < expected.size(); ++i)
        if (!ShowsValue(printed[i], expected[i]))
            return ::testing::AssertionFailure()
                   << "value " << i + 1 << " printed " << printed[i] << " where " << expected[i] << " is (row" << row.str()
                   << ")";
    return ::testing::AssertionSuccess();
}

// The printed lines of a chapter from text `from` on, each its texts left to right (a text belongs to
// a line when its base point lies within a quarter of its height of the line's).
std::vector<std::vector<std::string>> LinesFrom(const PrintedChapter& printed, int from) {
    struct Line {
        int page;
        double y;
        std::vector<const PrintedText*> texts;
    };
    std::vector<Line> lines;
    for (std::size_t i = static_cast<std::size_t>(std::max(from, 0)); i < printed.Texts().size(); ++i) {
        const PrintedText& t = printed.Texts()[i];
        Line* line = nullptr;
        // The band comes from the text being placed: at height 40 it is 10, so y 109 joins a line
        // begun at 100. Without a break, the last fitting line wins. New lines are appended, so
        // the result follows print order and is not sorted by y.
        for (Line& l : lines)
            if (l.page == t.page && std::fabs(l.y - t.y) <= 0.25 * t.height) line = &l;
        if (line == nullptr) {
            lines.push_back({t.page, t.y, {}});
            line = &lines.back();
        }
        line->texts.push_back(&t);
    }
    std::vector<std::vector<std::string>> out;
    for (Line& l : lines) {
        std::sort(l.texts.begin(), l.texts.end(), [](const PrintedText* a, const PrintedText* b) { return a->x < b->x; });
        std::vector<std::string> texts;
        for (const PrintedText* t : l.texts) texts.push_back(t->text);
        out.push_back(texts);
    }
    return out;
}

// strtod must consume the whole text, so "12.50 kN" and "1,234" fail. Empty text is refused first
// because it would pass the final test.
bool IsNumber(const std::string& text) {
    if (text.empty()) return false;
    char* end = nullptr;
    std::strtod(text.c_str(), &end);
    return end != nullptr && *end == '\0';
}

bool LineHolds(const std::vector<std::string>& line, const std::string& part) {
    return std::any_of(line.begin(), line.end(), [&](const std::string& t) { return t.find(part) != std::string::npos; });
}

bool LineHas(const std::vector<std::string>& line, const std::string& text) {
    return std::find(line.begin(), line.end(), text) != line.end();
}

// For "※No.2, 3 は…" the mark is removed and the rest cut at " は", leaving "2, 3"; the loop takes
// "2" up to the comma, steps over ", " and takes "3". Without " は" the whole rest is the list.
std::vector<std::string> NamedPositions(const std::string& note) {
    std::vector<std::string> numbers;
    const std::string mark = "※No.";
    if (note.rfind(mark, 0) != 0) return numbers;
    std::string list = note.substr(mark.size());
    list = list.substr(0, list.find(" は"));
    for (std::size_t at = 0; at < list.size();) {
        const std::size_t comma = list.find(", ", at);
        numbers.push_back(list.substr(at, comma == std::string::npos ? std::string::npos : comma - at));
        at = comma == std::string::npos ? list.size() : comma + 2;
    }
    return numbers;
}

}  // namespace report_test
