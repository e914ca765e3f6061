#pragma once
// The base of the tests of the design-condition sections of the input data: a fixture on the bench
// with every writer telling one dump what it prints, the texts the recorder was asked to draw
// (headings included), and short ways to draw and measure a section from the top of a page.

#include "pier/report/sections/input/condition_writers.h"
#include "pier/report/support/table_dump.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/model/tarvo_pcalc.h"
#include "platform/core/program_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace report_test {

// The table's rows as "a | b | c", in order.
inline void ExpectRows(const DumpedTable& table, const std::vector<std::string>& rows) {
    ASSERT_EQ(table.rows, static_cast<int>(rows.size()));
    for (int r = 0; r < table.rows; ++r) EXPECT_EQ(table.RowText(r), rows[static_cast<std::size_t>(r)]) << "row " << r;
}

// While it lives the program's folder holds no figure file.
class NoFigureFiles {
public:
    NoFigureFiles() {
        const std::filesystem::path empty = std::filesystem::path(testing::TempDir()) / "zw_no_figure_files";
        std::filesystem::create_directories(empty);
        platform::OverrideProgramDataFolder(empty);
    }
    ~NoFigureFiles() { platform::OverrideProgramDataFolder({}); }
    NoFigureFiles(const NoFigureFiles&) = delete;
    NoFigureFiles& operator=(const NoFigureFiles&) = delete;
};

class ConditionsTest : public testing::Test {
protected:
    void Open(report_fixtures::Fixture fixture, int detailed = 1) {
        bench.Open(fixture);
        SetDetailedPrint(bench.document, detailed);
        writers.SetObserver(&dump);
    }
    pier::CTarvoPCalc& Model() { return bench.document.GetModel(); }
    void SetDetailed(int detailed) { SetDetailedPrint(bench.document, detailed); }

    // Draws on the recorder at the top of a page (dump and recorder emptied first); the height.
    int Draw(const SectionWriter& writer) {
        dump.Clear();
        bench.surface.Clear();
        return writer(&bench.surface, Top());
    }
    int Measure(const SectionWriter& writer) { return writer(nullptr, Top()); }
    int Top() const { return bench.context.Page().TopOfPage(); }

    // The texts drawn by the last Draw, in order (cells, lines, headings, the figures' texts).
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const auto& call : bench.surface.CallsOf(graphics::RecordingSurface::CallKind::DrawText))
            texts.push_back(call.text);
        return texts;
    }
    bool Drew(const std::string& text) const {
        const std::vector<std::string> texts = Texts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    std::vector<std::string> FigureNames() const {
        std::vector<std::string> names;
        for (const DumpedLine& figure : dump.Figures()) names.push_back(figure.text);
        return names;
    }

    int L() const { return bench.Pitch(); }
    int Mm(double mm) const { return bench.Mm(mm); }
    int SectionHeading() const { return bench.context.Page().Metrics().sectionHeadingHeight; }
    int SubsectionHeading() const { return bench.context.Page().Metrics().subsectionHeadingHeight; }
    int Width(std::string_view text) { return bench.surface.GetTextExtent(text).width; }

    ReportBench bench;
    ConditionWriters writers{bench.context};
    TableDump dump;
};

}  // namespace report_test
