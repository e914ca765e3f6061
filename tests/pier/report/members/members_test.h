#pragma once
// The base of the member and foundation input sections' tests: a fixture on the bench, every section
// telling one dump what it prints (lines, figures, tables), and short ways to draw or measure a
// section writer from the top of a page.

#include "pier/model/tarvo_pcalc.h"
#include "pier/report/sections/input/members/member_sections.h"
#include "pier/report/support/report_bench.h"
#include "pier/report/support/table_dump.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace report_test {

class MembersTest : public testing::Test {
protected:
    void Open(report_fixtures::Fixture fixture) {
        bench.Open(fixture);
        sections.SetObserver(&dump);
    }
    pier::CTarvoPCalc& Model() { return bench.document.GetModel(); }
    // The input-data chapter's detail switch (概略印刷 when off).
    void SetDetailed(bool detailed) { Model().GetPrintOrder().GetRecord(0)->m_bDetail = detailed ? 1 : 0; }

    // Draws on the recorder at the top of a page (the dump emptied first); returns the height.
    int Draw(const SectionWriter& writer) {
        dump.Clear();
        bench.surface.Clear();
        return writer(&bench.surface, Top());
    }
    int Measure(const SectionWriter& writer) { return writer(nullptr, Top()); }

    // The texts of the dump's lines, in order.
    std::vector<std::string> LineTexts() const {
        std::vector<std::string> texts;
        for (const DumpedLine& line : dump.Lines()) texts.push_back(line.text);
        return texts;
    }
    // "label | : | value" of every one-row table (an option line), in order.
    std::vector<std::string> OptionRows() const {
        std::vector<std::string> rows;
        for (const DumpedTable& table : dump.Tables())
            for (int r = 0; r < table.rows; ++r) rows.push_back(table.RowText(r));
        return rows;
    }

    int Top() const { return bench.context.Page().TopOfPage(); }
    int L() const { return bench.Pitch(); }
    int T() const { return bench.context.Page().Metrics().bodyFontHeight; }
    int Row12() const { return T() * 12 / 10; }
    int Row15() const { return T() * 15 / 10; }
    int Mm(double mm) const { return bench.Mm(mm); }
    int SectionH() const { return bench.context.Page().Metrics().sectionHeadingHeight; }
    int SubH() const { return bench.context.Page().Metrics().subsectionHeadingHeight; }
    int ChapterH() const { return bench.context.Page().Metrics().chapterHeadingHeight; }

    ReportBench bench;
    pier::MemberSections sections{bench.context};
    TableDump dump;
};

}  // namespace report_test
