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
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

class CPrintTable;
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

    // The caption of a case's totals: "[nｹｰｽ]name", " (慣性力:mark)" unless inertiaDirection is 0
    // (a program that prints no mark for some directions passes 0 for them) and " (浮力" + the
    // buoyancy flag's short word + ")".
    static std::string CaseCaption(int caseIndex, const std::string& caseName, int inertiaDirection, int buoyancy);

    // A check section's table of a case's arbitrary loads: the head row ("ｹｰｽ", "計算ｹｰｽ名", "荷重名",
    // "荷重形態", "V", "X", "Mx" with their units) and the row of the case's sums ("合計" over the
    // case's number and name, V and Mx, X "-"); mergeLoadName: the sums' row joins the load's name to
    // its form's column.
    static constexpr int kAnyloadColumns = 7;
    static void SetAnyloadEntryHeads(CPrintTable& table);
    // The head row of a check section's table of the step's earth pressure by case: "ｹｰｽ",
    // "計算ｹｰｽ名", Pv, q1, q2, Lx, S and M with their units.
    static constexpr int kStepEarthColumns = 8;
    static void SetStepEarthPressureHeads(CPrintTable& table);
    // The head rows of a check section's pile-reaction tables. By case: "ｹｰｽ", "杭列", PV, "本数", V, X
    // and M with their units. By pile row, of one component (0 vertical, 1 horizontal, 2 torsion):
    // "荷重", "杭列", the component per pile, "本数", V or H and X or Y (`noForce` in both for the
    // torsion), and MX, MY or MT.
    static constexpr int kPileReactionColumns = 7;
    static void SetPileReactionCaseHeads(CPrintTable& table);
    static void SetPileRowReactionHeads(CPrintTable& table, int component, const char* noForce);
    // The head of a component's reaction per pile ("@RD[P][V]\n(kN/本)" and so on).
    static std::string PileReactionPerPileHead(int component);
    // Row 0 of a table: a head with a unit kind ≥ 0 has "%s" for the unit's text; each cell centred.
    struct Head {
        const char* text;
        int unitKind = -1;
    };
    static void SetHeadRow(CPrintTable& table, std::initializer_list<Head> heads);
    static void SetAnyloadSumRow(CPrintTable& table, int row, const std::string& v, const std::string& mx,
                                 bool mergeLoadName);

    // What a program answers of a case's totals at a check section: its result (null when a record
    // is missing) and what its caption names.
    struct CaseTotals {
        const CRcResultBase* result = nullptr;
        std::string caseName;
        int inertiaDirection = 0;  // 0: no inertia mark
        int buoyancy = 0;
    };
    // PrintForceTotals with the case's table (PrintCaseTotals).
    int PrintCaseForceTotals(graphics::DrawingSurface* surface, int y, int itemNumber, int caseIndex, bool firstOnPage,
                             std::string_view signNote, const CaseTotals& totals,
                             const std::function<std::string(double)>& number, int namedKinds) const;
    // PrintCaseTotalsTable under the case's caption (CaseCaption); -1 when the result is missing.
    int PrintCaseTotals(graphics::DrawingSurface* surface, graphics::Point& point, int caseIndex,
                        const CaseTotals& totals, const std::function<std::string(double)>& number,
                        int namedKinds) const;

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
