#pragma once
// What both programs' footing chapters print at a check section of the footing besides the force
// items of their own members: the symbols under an item's figure, and the force totals of a case
// (its heading with the sign convention, the caption of the case and the table of every force element
// of the section's result with S and M and their sums).
//
// A program's writer keeps one of these beside itself and passes its observer on: the texts that
// differ between the programs (the sign note, the case caption, how a force prints) come in as
// arguments. Conventions: common/report/writer/table_writer.h.

#include "common/report/writer/table_writer.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class CRcResultBase;

namespace report {

class SectionForceTables : public TableWriter {
public:
    using TableWriter::TableWriter;

    // A table of symbols without rules, one line pitch a row: symbol, ":", description, value (right;
    // may be empty) and "(unit)" of the quantity kind, each column its widest text + 2 mm. Drawn at
    // (x, y) with a surface; returns its height.
    struct SymbolRow {
        std::string symbol;
        std::string description;
        std::string value;
        int unitKind = 12;
    };
    int PrintSymbolTable(graphics::DrawingSurface* surface, int x, int y, const std::vector<SymbolRow>& rows) const;

    // The force totals of case caseIndex at x 8 mm: 2 lines of gap unless first on the page; before
    // case 0 the heading "(n)作用力の集計" and two lines under it the sign note, 4 lines in all; then
    // the case's table (`table` draws it at the point it is given and returns its height, negative
    // when a record is missing, which is passed on).
    int PrintForceTotals(graphics::DrawingSurface* surface, int y, int itemNumber, int caseIndex, bool firstOnPage,
                         std::string_view signNote,
                         const std::function<int(graphics::DrawingSurface*, graphics::Point&)>& table) const;

    // One case's totals at the point: the caption line, then a table "項　目" | "S (unit)" | "M (unit)"
    // with a row per force element of the result (without the elements kept for the stability only)
    // and "合　計"; the values printed by `number`. The name column is as wide as the longest name of
    // the force kinds 0..namedKinds-1 (or "段差背面土圧"). Height: L + the table; with a surface the
    // point moves down by it. -1 when an element cannot be read.
    int PrintCaseTotalsTable(graphics::DrawingSurface* surface, graphics::Point& point, const CRcResultBase& result,
                             const std::string& caption, const std::function<std::string(double)>& number,
                             int namedKinds) const;
};

}  // namespace report
