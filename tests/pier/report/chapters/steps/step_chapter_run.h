#pragma once
// The chapters of fixed steps (入力データ, 設計条件) run by themselves on the report bench: the
// measure pass into the bench's page list, then each page printed from its record onto the recorder,
// the texts of every page kept. The bench's page can be made as tall as a roll of paper, so that a
// whole chapter fits one page: what it prints there is what the pages of A4 must print together.

#include "pier/report/support/report_bench.h"

#include "common/report/chapter/chapter_writer.h"
#include "common/report/pages/print_page_manage_info.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace report_test {

struct PrintedPage {
    CPrintPageManageInfo record;
    std::vector<std::string> texts;  // the body's texts in order, the figures' own texts left out
    int firstY = -1;                 // report y of the topmost thing drawn on the page
};

class StepChapterRun {
public:
    using Factory = std::function<std::unique_ptr<report::ChapterWriter>(pier::PierReportContext&)>;

    // Opens the fixture on paper 210 mm wide and `paperHeightMm` high (A4: 297).
    StepChapterRun(report_fixtures::Fixture fixture, double paperHeightMm = 297.0);

    pier::CTarvoPCalc& Model() { return bench.document.GetModel(); }
    // The chapter's detail switch (print order record).
    void SetDetail(int chapter, bool detailed);
    // Paginates a chapter made anew; false when its pass failed. Then prints every page.
    bool Run(const Factory& make, std::vector<PrintedPage>& pages, std::string& failure);

    ReportBench bench;
    std::unique_ptr<report::ChapterWriter> chapter;  // the last run's
};

// Makers of the two chapters.
std::unique_ptr<report::ChapterWriter> MakeInputData(pier::PierReportContext& context);
std::unique_ptr<report::ChapterWriter> MakeDesignConditions(pier::PierReportContext& context);

// The headings among the texts: "n .title", "n-m .title", "n-m-k .title" (level 2 and 3 with the
// chapter number).
std::vector<std::string> Headings(const std::vector<PrintedPage>& pages);
// True when `part` is `whole` with texts left out (the pages of A4 repeat the head row of a table
// that goes on): every text of part in whole, in order.
bool IsSubsequence(const std::vector<std::string>& part, const std::vector<std::string>& whole);
// All texts of all pages, in order.
std::vector<std::string> AllTexts(const std::vector<PrintedPage>& pages);
bool PageHas(const PrintedPage& page, const std::string& text);
// Index of the first page that prints the text, -1 when none.
int PageOf(const std::vector<PrintedPage>& pages, const std::string& text);

}  // namespace report_test
