#pragma once
// The whole abutment report of a document printed as the print job prints it (the program's driver,
// every chapter of the document's print order, A4 at 600 dpi on a recording surface), read back
// chapter by chapter: every text drawn on the chapter's pages (headings, lines and table cells, in
// drawing order) and the figures the chapter's writers placed. Tests look a section up by its
// heading and a figure by its file name or what the drawn figure shows.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace abutment {
class CTamsoloDoc;
}

namespace report_test {

struct PrintedChapter {
    std::vector<std::string> texts;    // every drawn text of the chapter's pages
    std::vector<std::string> figures;  // the figures' names (OnFigure), in order
    // The texts whose right end passes the right edge of the page body, as "text (by n units)".
    std::vector<std::string> pastRightEdge;
    int pages = 0;
};

struct PrintedReport {
    bool printed = false;  // the run paginated and every page drew
    std::map<int, PrintedChapter> chapters;  // by chapter index 0..9
    // Each page's drawn texts hashed, in page order (tests/common/report/support/printed_page_digests.h).
    std::vector<std::uint64_t> pageDigests;

    // True when a text of chapter `chapter` holds `part`.
    bool HasText(int chapter, const std::string& part) const;
    bool HasFigure(int chapter, const std::string& name) const;
    // The first drawn text of the chapter that holds `part`, empty when none.
    std::string FindText(int chapter, const std::string& part) const;
};

// Selects the ten chapters in the document's print order (in index order) and prints them.
PrintedReport PrintWholeReport(abutment::CTamsoloDoc& document);

}  // namespace report_test
