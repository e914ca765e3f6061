/*
 * Lays out the symbol lists, head rows and force totals of a footing check section. The printing
 * methods serve two passes: with a null surface they just give a height, with a surface they draw
 * as well. Case totals run from PrintCaseForceTotals through PrintForceTotals, which places gap
 * and heading, into PrintCaseTotals and on to PrintCaseTotalsTable. A negative height means
 * failure and travels back up that chain unchanged. The head setters write row 0 alone, so their
 * column order has to match the data rows.
 */
#include "common/report/forces/section_force_tables.h"

#include "common/model/forces/force_names.h"
#include "common/model/forces/force_table.h"
#include "common/model/text/name_tables.h"
#include "common/rc/positions/rc_result_base.h"
#include "common/report/table/print_table.h"
#include "common/report/text/report_text.h"

#include <algorithm>

namespace report {

int SectionForceTables::PrintSymbolTable(graphics::DrawingSurface* surface, int x, int y,
                                         const std::vector<SymbolRow>& rows) const {
    // The height depends on the number of rows alone, so a measuring pass needs neither cells nor
    // column widths.
    auto symbols = NewTable(static_cast<int>(rows.size()), 5, Pitch(), false);
    if (surface != nullptr) {
        for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
            const SymbolRow& row = rows[static_cast<std::size_t>(r)];
            symbols->SetCell(r, 0, row.symbol, cell::kLeftMiddle);
            symbols->SetCell(r, 1, ":", cell::kDefault);
            symbols->SetCell(r, 2, row.description, cell::kLeftMiddle);
            symbols->SetCell(r, 3, row.value, cell::kRightMiddle);
            symbols->SetCell(r, 4, "(" + UnitText(row.unitKind) + ")", cell::kLeftMiddle);
        }
        for (int c = 0; c < 5; ++c) FitColumn(*surface, *symbols, c);
        DrawTable(*surface, *symbols, x, y);
    }
    return TableHeight(*symbols);
}

int SectionForceTables::PrintForceTotals(
    graphics::DrawingSurface* surface, int y, int itemNumber, int caseIndex, bool firstOnPage,
    std::string_view signNote, const std::function<int(graphics::DrawingSurface*, graphics::Point&)>& table) const {
    const int pitch = Pitch();
    // Counts the lines above the table for the returned height. Case 0 lower on a page: 2 of gap +
    // 4 of heading = 6, with the heading at y + 2 L, the sign note at y + 4 L and the table at y +
    // 6 L. A later case that opens a page has 0.
    int lines = firstOnPage ? 0 : 2;
    graphics::Point at{Mm(8.0), y + lines * pitch};
    if (caseIndex < 1) {
        TextLine(surface, at.x, at.y, FormatText("(%d)作用力の集計", itemNumber));
        TextLine(surface, at.x, at.y + 2 * pitch, signNote);
        at.y += 4 * pitch;
        lines += 4;
    }
    // The table may move its point, but that is a local copy: the caller has to advance its own y
    // by the returned height.
    const int height = table(surface, at);
    // A failing table is passed on, not counted as a smaller height.
    if (height < 0) return height;
    return height + lines * pitch;
}

std::string SectionForceTables::CaseCaption(int caseIndex, const std::string& caseName, int inertiaDirection,
                                            int buoyancy) {
    // The index counts from 0 and the caption from 1: index 0 prints "[1ｹｰｽ]".
    std::string caption = FormatText("[%dｹｰｽ]%s", caseIndex + 1, caseName.c_str());
    if (inertiaDirection != 0)
        caption += FormatText(" (慣性力:%s)", GetInertiaDirectionMark(inertiaDirection, true).c_str());
    caption += FormatText(" (浮力%s)", GetConsiderName(buoyancy, 0));
    return caption;
}

void SectionForceTables::SetHeadRow(CPrintTable& table, std::initializer_list<Head> heads) {
    int c = 0;
    for (const Head& head : heads) {
        // Without a unit kind the text is copied as it is, so a percent sign prints literally;
        // with one it is a format string that takes a single %s.
        table.SetCell(0, c, head.unitKind < 0 ? std::string(head.text)
                                              : FormatText(head.text, UnitText(head.unitKind).c_str()),
                      cell::kDefault);
        ++c;
    }
}

void SectionForceTables::SetAnyloadEntryHeads(CPrintTable& table) {
    SetHeadRow(table, {{"ｹｰｽ"}, {"計算ｹｰｽ名"}, {"荷重名"}, {"荷重形態"}, {"V\n(%s)", 17}, {"X\n(%s)", 12},
                       {"Mx\n(%s)", 37}});
}

void SectionForceTables::SetStepEarthPressureHeads(CPrintTable& table) {
    SetHeadRow(table, {{"ｹｰｽ"}, {"計算ｹｰｽ名"}, {"Pv\n(%s)", 17}, {"@RD[q][1]\n(%s)", 29}, {"@RD[q][2]\n(%s)", 29},
                       {"@RD[L][x]\n(%s)", 12}, {"S\n(%s)", 17}, {"M\n(%s)", 37}});
}

void SectionForceTables::SetPileReactionCaseHeads(CPrintTable& table) {
    SetHeadRow(table, {{"ｹｰｽ"}, {"杭列"}, {"@RD[P][V]\n(%s)", 36}, {"本数\n(%s)", 46}, {"V\n(%s)", 17},
                       {"X\n(%s)", 12}, {"M\n(%s)", 37}});
}

namespace {

const char* const kPerPileHeads[3] = {"@RD[P][V]\n(%s/本)", "@RD[P][H]\n(%s/本)", "@RD[M][t]\n(%s/本)"};
int PerPileUnit(int component) { return component == 2 ? 37 : 17; }

}  // namespace

std::string SectionForceTables::PileReactionPerPileHead(int component) {
    // A component out of range falls to the nearest end, which keeps the lookup inside the three
    // heads: -1 gives 0, 5 gives 2.
    const int c = std::clamp(component, 0, 2);
    return FormatText(kPerPileHeads[c], UnitText(PerPileUnit(c)).c_str());
}

void SectionForceTables::SetPileRowReactionHeads(CPrintTable& table, int component, const char* noForce) {
    // Two entries are enough: the conditionals below index these arrays for components 0 and 1,
    // and torsion takes noForce instead.
    static const char* const kForces[2] = {"V\n(%s)", "H\n(%s)"};
    static const char* const kLevers[2] = {"X\n(%s)", "Y\n(%s)"};
    static const char* const kMoments[3] = {"@RD[M][X]\n(%s)", "@RD[M][Y]\n(%s)", "@RD[M][T]\n(%s)"};
    const int c = std::clamp(component, 0, 2);
    const bool force = c < 2;
    SetHeadRow(table, {{"荷重"},
                       {"杭列"},
                       {kPerPileHeads[c], PerPileUnit(c)},
                       {"本数\n(%s)", 46},
                       force ? Head{kForces[c], 17} : Head{noForce},
                       force ? Head{kLevers[c], 12} : Head{noForce},
                       {kMoments[c], 37}});
}

void SectionForceTables::SetAnyloadSumRow(CPrintTable& table, int row, const std::string& v, const std::string& mx,
                                          bool mergeLoadName) {
    table.SetCell(row, 0, "", cell::kDefault);
    table.SetCell(row, 1, "合計", cell::kDefault | cell::kMergeRight);
    table.SetCell(row, 2, "", cell::kDefault | (mergeLoadName ? cell::kMergeRight : 0));
    table.SetCell(row, 3, "", cell::kDefault);
    table.SetCell(row, 4, v, cell::kRightMiddle);
    table.SetCell(row, 5, "-", cell::kDefault);
    table.SetCell(row, 6, mx, cell::kRightMiddle);
}

int SectionForceTables::PrintCaseForceTotals(graphics::DrawingSurface* surface, int y, int itemNumber, int caseIndex,
                                             bool firstOnPage, std::string_view signNote, const CaseTotals& totals,
                                             const std::function<std::string(double)>& number,
                                             int namedKinds) const {
    return PrintForceTotals(surface, y, itemNumber, caseIndex, firstOnPage, signNote,
                            [&](graphics::DrawingSurface* s, graphics::Point& at) {
                                return PrintCaseTotals(s, at, caseIndex, totals, number, namedKinds);
                            });
}

int SectionForceTables::PrintCaseTotals(graphics::DrawingSurface* surface, graphics::Point& point, int caseIndex,
                                        const CaseTotals& totals, const std::function<std::string(double)>& number,
                                        int namedKinds) const {
    // Checked in the measuring pass too, so a case without a result fails before its caption is
    // built.
    if (totals.result == nullptr) return -1;
    const std::string caption =
        surface != nullptr ? CaseCaption(caseIndex, totals.caseName, totals.inertiaDirection, totals.buoyancy)
                           : std::string();
    return PrintCaseTotalsTable(surface, point, *totals.result, caption, number, namedKinds);
}

int SectionForceTables::PrintCaseTotalsTable(graphics::DrawingSurface* surface, graphics::Point& point,
                                             const CRcResultBase& result, const std::string& caption,
                                             const std::function<std::string(double)>& number,
                                             int namedKinds) const {
    const int elements = static_cast<int>(result.GetElementCount(false));
    // One head row, the elements and one totals row: 3 elements make 5 rows, with the totals in
    // row 4.
    auto table = NewTable(elements + 2, 3, Row12());
    table->SetRowHeight(0, 2 * Pitch());
    const int height = Pitch() + TableHeight(*table);
    // A measuring pass ends before the elements are read, so an unreadable one gives -1 just when
    // drawing, with the caption already printed and the point unmoved.
    if (surface == nullptr) return height;

    TextLine(surface, point.x, point.y, caption);
    table->SetCell(0, 0, "項　目", cell::kDefault);
    table->SetCell(0, 1, "S\n(" + UnitText(17) + ")", cell::kDefault);
    table->SetCell(0, 2, "M\n(" + UnitText(37) + ")", cell::kDefault);
    double sumS = 0.0, sumM = 0.0;
    for (int i = 0; i < elements; ++i) {
        // The same flag as in GetElementCount, so that i indexes the list that was counted.
        const CForceTableElement* e = result.GetElement(i, false);
        if (e == nullptr) return -1;
        table->SetCell(i + 1, 0, GetForceKindName(e->m_nKind, false), cell::kLeftMiddle);
        table->SetCell(i + 1, 1, number(e->m_dV), cell::kRightMiddle);
        table->SetCell(i + 1, 2, number(e->m_dMx), cell::kRightMiddle);
        // The sums add the values before formatting and can differ from the printed rows: if
        // number rounds to one decimal, 0.04 and 0.04 print as 0.0 each but total 0.1.
        sumS += e->m_dV;
        sumM += e->m_dMx;
    }
    table->SetCell(elements + 1, 0, "合　計", cell::kDefault);
    table->SetCell(elements + 1, 1, number(sumS), cell::kRightMiddle);
    table->SetCell(elements + 1, 2, number(sumM), cell::kRightMiddle);

    int names = Widest(*surface, *table, {"項　目", "段差背面土圧"});
    // Measured over the kinds and not the rows present, so cases with different elements get the
    // same column width; a kind from namedKinds upwards does not widen it.
    for (int k = 0; k < namedKinds; ++k) names = std::max(names, TextWidth(*surface, GetForceKindName(k, false)));
    table->SetColumnWidth(0, names + Mm(2.0));
    FitColumnsAlike(*surface, *table, 1, 2, TextWidth(*surface, "88888888.8"));
    point.y += Pitch();
    point.y += DrawTable(*surface, *table, point.x, point.y);
    return height;
}

}  // namespace report
