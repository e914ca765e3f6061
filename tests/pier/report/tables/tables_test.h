#pragma once
// The base of the table writers' tests: a fixture opened on the bench, every writer telling one
// dump what it prints, and short ways to draw or measure a writer from the start of a page.

#include "pier/report/support/table_dump.h"
#include "pier/report/tables/all_writers.h"
#include "pier/model/tarvo_pcalc.h"

#include <gtest/gtest.h>

namespace report_test {

class TablesTest : public testing::Test {
protected:
    void Open(report_fixtures::Fixture fixture) {
        bench.Open(fixture);
        writers.SetObserver(&dump);
    }
    pier::CTarvoPCalc& Model() { return bench.document.GetModel(); }

    // Draws on the recorder from the start of a page (the dump emptied first); returns the height,
    // the position left in `at`.
    int Draw(const PositionedWriter& writer) {
        dump.Clear();
        bench.surface.Clear();
        at = bench.Start();
        return writer(&bench.surface, at);
    }
    int Measure(const PositionedWriter& writer) {
        graphics::Point start = bench.Start();
        return writer(nullptr, start);
    }
    // How far the last Draw moved y.
    int Moved() const { return at.y - bench.Start().y; }

    int L() const { return bench.Pitch(); }
    int T() const { return bench.context.Page().Metrics().bodyFontHeight; }
    int Row12() const { return T() * 12 / 10; }
    int Row15() const { return T() * 15 / 10; }
    int Mm(double mm) const { return bench.Mm(mm); }
    int Blank() const { return bench.context.Page().Metrics().blankWidth; }
    int Width(std::string_view text) { return bench.surface.GetTextExtent(text).width; }

    ReportBench bench;
    AllWriters writers{bench.context};
    TableDump dump;
    graphics::Point at;
};

}  // namespace report_test
