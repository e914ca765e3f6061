#pragma once
// What a report writer prints, as an observer of its tables keeps it: each table's cell texts and
// each line, in order. The abutment's report tests read their chapters back this way, so they share
// one observer and add only their own look-ups.

#include "common/report/table/print_table.h"
#include "common/report/writer/table_observer.h"

#include <string>
#include <string_view>
#include <vector>

namespace report_test {

struct GrabbedTables : report::TableObserver {
    using Grid = std::vector<std::vector<std::string>>;  // rows of cell texts
    void OnLine(int, int, std::string_view text) override { lines.emplace_back(text); }
    void OnTable(const CPrintTable& table, int, int) override {
        Grid grid;
        for (int r = 0; r < table.GetRowCount(); ++r) {
            grid.emplace_back();
            for (int c = 0; c < table.GetColumnCount(); ++c) grid.back().push_back(table.Cell(r, c).m_strText);
        }
        tables.push_back(grid);
    }
    std::vector<Grid> tables;
    std::vector<std::string> lines;
};

}  // namespace report_test
