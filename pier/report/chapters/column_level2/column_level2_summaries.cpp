/*
 * Prints the result summaries of one direction and side as tables with the motion types side by
 * side. Each writer puts down its heading, builds a list of rows and passes it to one shared table
 * routine, which fetches the block of each motion type and asks every row for its value. Rows are
 * functions of a block, so a missing block is handled in that one place. A null surface makes the
 * table routine return its height without drawing. The edition, the isolation switch and the
 * eccentric moment switch decide which rows and symbols appear.
 */
#include "pier/report/chapters/column_level2/column_level2_summaries.h"

#include "common/model/globals.h"
#include "common/model/text/name_tables.h"
#include "common/rc/level2/level2_names.h"
#include "common/report/layout/report_page.h"
#include "common/report/table/print_table.h"
#include "common/report/text/report_text.h"
#include "pier/calc/checks/column_level2_status.h"
#include "pier/model/column/level2/column_eq_direction_info.h"
#include "pier/model/column/level2/column_level2_result.h"
#include "pier/model/column/pier_column_info.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/report/pier_report_context.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace pier {

// A value of one motion type: a number with its unit, or a centred word over both columns. Named
// outside the file's anonymous namespace: the summaries' row type, declared in the header, holds it.
namespace level2_summaries {
struct SumValue {
    std::string text;
    int unit = -1;  // -1: a word (centred over value and unit), -2: a number without unit
};
}  // namespace level2_summaries
using level2_summaries::SumValue;

namespace {

// Unit kinds for UnitText. They are all 0 or more, which keeps them apart from the markers -1 and
// -2 of SumValue.
constexpr int kSumForce = 17;
constexpr int kSumMetre = 12;
constexpr int kSumMillimetre = 1;
constexpr int kSumInertia = 15;
constexpr int kSumStiffness = 29;

SumValue Word(std::string text) { return {std::move(text), -1}; }

// Any nonzero flag reads as OK; the comparison behind it is not repeated here.
std::string OkOut(std::int32_t ok) { return ok ? "OK" : "OUT"; }

}  // namespace

// One table line whose value is worked out per motion type. The function receives a block that
// exists, so it needs no null test, and t for values that are kept per type outside the block. The
// header just declares this type, so its full definition must stand before the first list of rows
// is built.
struct ColumnLevel2Summaries::Row {
    std::string label;
    std::string symbol;  // empty: the label runs over the symbol column, centred
    std::function<SumValue(const CColumnLevel2Result&, int t)> value;
};

// Asks whether the result exists before fetching it, and returns null for a missing direction or
// result. The pointer is borrowed from the model; callers do not free it.
const CColumnLevel2Result* ColumnLevel2Summaries::Block(int d, int s, int t) const {
    const CColumnEqDirectionInfo* dir = Model().GetColumnInfo().GetLevel2Direction(d);
    if (dir == nullptr || dir->HasLevel2Result(s, t) == 0) return nullptr;
    return dir->GetLevel2Result(s, t);
}

// Two motion types from H8, one before, where just t = 0 is read.
int ColumnLevel2Summaries::Types() const { return g_CodeEdition >= 3 ? 2 : 1; }

// One block with the check run is enough, and a failed check counts too, since the flag tested
// says that it ran and not that it passed.
bool ColumnLevel2Summaries::HasResidualSummary(int d, int s) const {
    if (g_CodeEdition < 3 || Model().GetColumnInfo().m_eqBasic.m_bResidualCheck == 0) return false;
    // The check asked for and run: a block of the side holds its result (as the write-up's items).
    for (int t = 0; t < 2; ++t)
        if (const CColumnLevel2Result* r = Block(d, s, t); r != nullptr && r->m_bResidualChecked != 0) return true;
    return false;
}

// From H8: the type row, four capacities and five displacements make 10. Before: three capacities
// and four displacements make 7. The initial displacement is the row that drops out without an
// eccentric moment.
int ColumnLevel2Summaries::CapacityRows() const {
    const int rows = g_CodeEdition >= 3 ? 10 : 7;
    return Model().GetColumnInfo().m_eqBasic.m_nEccentricMoment != 0 ? rows : rows - 1;
}

// One set of widths serves every summary, so their value columns line up down the page. The order
// matters: w1 is widened using w0 and w2, and wv using wu, so those must be set first.
ColumnLevel2Summaries::Widths ColumnLevel2Summaries::GetLevel2SummaryColumnWidths(graphics::DrawingSurface& surface) const {
    const int cw = Blank();
    const int m = Mm(1.5);
    Widths w;
    w.w0 = std::max(2 * cw, TextWidth(surface, "水平耐力変位")) + m;
    w.w1 = std::max(16 * cw, TextWidth(surface, "ひびわれ水平耐力")) + m;
    w.w2 = 4 * cw + m;
    // Tables without groups give the label w0 + w1, so w1 grows until the widest label with a
    // symbol fits the two together.
    w.w1 = std::max(w.w1, std::max(18 * cw, TextWidth(surface, "上部構造部分の重量")) + m - w.w0);
    // Labels without a symbol run over all label columns, so here w2 counts as well.
    w.w1 = std::max(w.w1, std::max(20 * cw, TextWidth(surface, "照査位置(柱基部から)")) + m - w.w0 - w.w2);
    w.wu = 12 * cw + m;
    w.wv = 12 * cw + m;
    // A word spans value and unit. With a blank of 20 and a margin of 15, wu is 255 and wv becomes
    // 560 + 15 - 255 = 320, provided the longest failure mode text is no wider than 560.
    w.wv = std::max(w.wv, std::max(28 * cw, TextWidth(surface, "曲げ損傷からせん断破壊移行型")) + m - w.wu);
    return w;
}

// Without groups there are two label columns, with groups three, then two columns per motion type.
// The height is settled before the surface is looked at, so measuring and drawing give the same
// number.
int ColumnLevel2Summaries::SummaryTable(graphics::DrawingSurface* surface, int y, int d, int s,
                                        const std::vector<Row>& rows, int types,
                                        const std::vector<Group>& groups) const {
    const int labels = groups.empty() ? 2 : 3;
    auto table = NewTable(static_cast<int>(rows.size()), labels + 2 * types, Row12());
    const int height = TableHeight(*table);
    if (!surface) return height;
    const int label = labels - 2;  // the label column
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int r = static_cast<int>(i);
        const Row& row = rows[i];
        if (row.symbol.empty()) {
            const int from = groups.empty() ? 0 : 0;
            table->SetCell(r, from, row.label, cell::kDefault | cell::kMergeRight);
            // Chains the merge over the label columns and ends it at the last one: with three
            // label columns, cells 0 and 1 merge right and cell 2 does not.
            for (int c = from + 1; c < labels; ++c)
                table->SetCell(r, c, "", cell::kDefault | (c + 1 < labels ? cell::kMergeRight : 0));
        } else {
            table->SetCell(r, label, row.label, cell::kLeftMiddle | cell::kMergeRight | cell::kKeepTextRight);
            table->SetCell(r, label + 1, row.symbol, cell::kLeftMiddle);
        }
        for (int t = 0; t < types; ++t) {
            const int c = labels + 2 * t;
            const CColumnLevel2Result* block = Block(d, s, t);
            // A missing block gives "-" without calling the row's function, in the motion type row
            // as well.
            const SumValue v = block ? row.value(*block, t) : Word("-");
            if (v.unit == -1) {
                table->SetCell(r, c, v.text, cell::kDefault | cell::kMergeRight);
                table->SetCell(r, c + 1, "", cell::kDefault);
            } else {
                table->SetCell(r, c, v.text, cell::kRightMiddle | cell::kMergeRight | cell::kKeepTextRight);
                // A unit of -2 leaves the unit cell empty, as a ratio needs.
                table->SetCell(r, c + 1, v.unit >= 0 ? UnitText(v.unit) : std::string(), cell::kLeftMiddle);
            }
        }
    }
    // Runs after the row loop because it writes column 0. The text goes in the first row, and each
    // row but the last merges down: for rows 1 to 4, rows 1 to 3 carry the flag. A range with last
    // below first writes nothing.
    for (const Group& g : groups)
        for (int r = g.first; r <= g.last; ++r)
            table->SetCell(r, 0, r == g.first ? g.text : "", cell::kDefault | (r < g.last ? cell::kMergeDown : 0));
    const Widths w = GetLevel2SummaryColumnWidths(*surface);
    // Without groups the first column takes w0 + w1, so the values start at the same x as in the
    // grouped table.
    if (groups.empty()) {
        table->SetColumnWidth(0, w.w0 + w.w1);
        table->SetColumnWidth(1, w.w2);
    } else {
        table->SetColumnWidth(0, w.w0);
        table->SetColumnWidth(1, w.w1);
        table->SetColumnWidth(2, w.w2);
    }
    for (int t = 0; t < types; ++t) {
        table->SetColumnWidth(labels + 2 * t, w.wv);
        table->SetColumnWidth(labels + 2 * t + 1, w.wu);
    }
    DrawTableWithinBody(*surface, *table, Mm(1.0), y);
    return height;
}

// Returns the height of headings and table together, or -1 when the rows built do not match
// ResultListRows. In the detailed print the list is numbered after the side's blocks.
int ColumnLevel2Summaries::PrintLevel2ResultList(graphics::DrawingSurface* surface, int y, int chapterNo,
                                                 int sectionNo, int subsectionNo, int d, int s, bool detailed,
                                                 int blocksPrinted) {
    const report::ReportPage& page = Page();
    const int pitch = Pitch();
    int at = y;
    if (detailed) {
        const int n = blocksPrinted + 1;
        const std::string names =
            report::FormatText("(%s  慣性力%s)", GetDirectionName(d, 1), GetDirectionSideName(d, s));
        // With no block printed the list takes the subsection title itself. Otherwise it gets a
        // fourth number: chapter 5, section 2, subsection 3 after two blocks gives "5-2-3-3.".
        if (n == 1) {
            at += page.PrintSubsectionTitle(surface, at, chapterNo, sectionNo, subsectionNo, "照査結果一覧表 " + names);
        } else {
            TextLine(surface, Mm(8.0), at,
                     report::FormatText("%d-%d-%d-%d. 照査結果一覧表 %s", chapterNo, sectionNo, subsectionNo, n,
                                        names.c_str()));
            at += pitch;
        }
        at += pitch;
    } else {
        const CColumnEqDirectionInfo* dir = Model().GetColumnInfo().GetLevel2Direction(d);
        // The direction heading belongs to the first side printed. Side 1 writes it when side 0
        // has no result, as it would otherwise be left out.
        if (s == 0 || (dir != nullptr && dir->HasLevel2Result(0, -1) == 0)) {
            at += page.PrintSectionTitle(surface, at, chapterNo, sectionNo,
                                         report::FormatText("%s照査結果一覧表", GetDirectionName(d, 1))) +
                  pitch;
        }
        at += page.PrintSubsectionTitle(surface, at, chapterNo, sectionNo, subsectionNo,
                                        report::FormatText("慣性力作用－%s", GetDirectionSideName(d, s))) +
              pitch;
    }
    TextLine(surface, Mm(1.0), at, "■保有水平耐力に対する照査");
    at += pitch;

    const int e = g_CodeEdition;
    const bool isolated = Model().GetColumnInfo().m_eqBasic.m_bIsolation != 0;
    const char* f = IsSi() ? "%20.1f" : "%20.2f";
    const auto force = [f](double v) { return SumValue{Number(f, v), kSumForce}; };
    // This symbol is used in three rows: the force, the coefficient itself and the judgement.
    // Edition 3 with isolation, for example, prints the hem form in all three.
    const std::string kh = e >= 4 ? "@RD[ｋ][hc]" : (isolated ? "@RD[ｋ][hem]" : "@RD[ｋ][he]");
    // The direction must exist here. The rows for the weights refer to this object by reference,
    // which avoids copying it into each function and holds because they run before this method
    // returns.
    const CColumnEqDirectionInfo& dir = *Model().GetColumnInfo().GetLevel2Direction(d);
    std::vector<Row> rows;
    if (e >= 3) rows.push_back({"地震動タイプ", "", [](const CColumnLevel2Result&, int t) { return Word(GetSeismicTypeName(t, 0)); }});
    // State 3 is the ultimate state, so the position shown is the height belonging to that state.
    rows.push_back({"照査位置(柱基部から)", "", [](const CColumnLevel2Result& r, int) {
                        return SumValue{Number("%20.3f", r.m_states[3].m_dHeight), kSumMetre};
                    }});
    rows.push_back({"破壊形態", "", [](const CColumnLevel2Result& r, int) { return Word(FailureModeName(r.m_nFailureMode, 0)); }});
    rows.push_back({"地震時保有水平耐力", "@RD[Ｐ][a]", [=](const CColumnLevel2Result& r, int) { return force(r.m_dPa); }});
    rows.push_back({kh + "･Ｗ", "", [=](const CColumnLevel2Result& r, int) { return force(r.m_dKhW); }});
    rows.push_back({e >= 4 ? "設計水平震度" : "等価水平震度", kh, [](const CColumnLevel2Result& r, int) {
                        return SumValue{Number("%20.2f", r.m_dKhUsed), -2};
                    }});
    // The superstructure weight is kept per motion type in the direction, the pier weight once for
    // both; the equivalent weight comes from the block.
    rows.push_back({"上部構造部分の重量", "@RD[Ｗ][U]", [=, &dir](const CColumnLevel2Result&, int t) {
                        return force(dir.m_dWU[static_cast<std::size_t>(t)]);
                    }});
    rows.push_back({"橋脚の重量", "@RD[Ｗ][P]", [=, &dir](const CColumnLevel2Result&, int) { return force(dir.m_dWP); }});
    rows.push_back({"等価重量", "Ｗ", [=](const CColumnLevel2Result& r, int) { return force(r.m_dW); }});
    rows.push_back({"終局水平耐力", "@RD[Ｐ][u]", [=](const CColumnLevel2Result& r, int) { return force(r.m_dPu); }});
    if (e >= 3) rows.push_back({"せん断耐力", "@RD[Ｐ][s0]", [=](const CColumnLevel2Result& r, int) { return force(r.m_ps0.m_dPs); }});
    rows.push_back({"せん断耐力", "@RD[Ｐ][s]", [=](const CColumnLevel2Result& r, int) { return force(r.m_ps.m_dPs); }});
    if (e >= 3) rows.push_back({"ひびわれ水平耐力", "@RD[Ｐ][c]", [=](const CColumnLevel2Result& r, int) { return force(r.m_dPc); }});
    // The symbol changes with edition and isolation, but the value is the same field in every
    // case.
    rows.push_back({"許容塑性率", e >= 4 ? "@RD[μ][a]" : (e == 3 && isolated ? "@RD[μ][m]" : "μ"),
                    [](const CColumnLevel2Result& r, int) { return SumValue{Number("%20.5f", r.m_dMua), -2}; }});
    if (e >= 3) rows.push_back({"塑性ヒンジ長", "@RD[Ｌ][p]", [](const CColumnLevel2Result& r, int) {
                                    return SumValue{Number("%20.3f", r.m_dLp), kSumMetre};
                                }});
    // Pc is compared with Pu only from H8 on and for the bending failure; elsewhere the check keeps its
    // flag set without comparing, and the list prints no Pc: a verdict there would be one never made.
    rows.push_back({"判定 (@RD[Ｐ][c]≦@RD[Ｐ][u])", "", [e](const CColumnLevel2Result& r, int) {
                        return e >= 3 && r.m_nFailureMode == 0 ? Word(OkOut(r.m_bPcBelowPu)) : Word("-");
                    }});
    rows.push_back({"判定 (" + kh + "･Ｗ≦@RD[Ｐ][a])", "", [](const CColumnLevel2Result& r, int) { return Word(OkOut(r.m_bCapacityOk)); }});
    // The edition changes the wording of this judgement and the next one; the stored flags read
    // are the same.
    rows.push_back({e >= 4 ? "判定 (@RD[Ｍ][c]≦@RD[Ｍ][y0])" : "判定 (@RD[Ｍ][c]≦@RD[Ｍ][y])", "",
                    [](const CColumnLevel2Result& r, int) { return Word(OkOut(r.m_bMcBelowMy)); }});
    rows.push_back({e >= 4 ? "判定 (@RD[Ｍ][y0]≦@RD[Ｍ][u])" : "判定 (@RD[Ｍ][y]≦@RD[Ｍ][u])", "",
                    [](const CColumnLevel2Result& r, int) { return Word(OkOut(r.m_bMyBelowMu)); }});
    // Checks the list against the count given to page planning: 15 rows, and 19 from H8 with the
    // motion type, the second shear capacity, the cracking capacity and the hinge length. A row
    // added above needs the same change in ResultListRows, or the list returns -1.
    if (static_cast<int>(rows.size()) != ResultListRows(e)) return -1;
    return at - y + SummaryTable(surface, at, d, s, rows, Types(), {});
}

// Returns 0 before adding the blank line, so a side without the check takes no space on the page.
int ColumnLevel2Summaries::PrintResidualDisplacementSummary(graphics::DrawingSurface* surface, int y, int d, int s,
                                                            int firstOnPage) {
    if (!HasResidualSummary(d, s)) return 0;
    const int pitch = Pitch();
    int at = y + (firstOnPage ? 0 : pitch);
    TextLine(surface, Mm(1.0), at, "■残留変位に対する照査");
    at += pitch;
    const bool si = IsSi();
    // Displacements are held in metres. In SI, 0.01234 prints as 12.34 in millimetres, otherwise
    // as 0.01234 in metres.
    const auto displacement = [si](double v) {
        return si ? SumValue{Number("%20.2f", v * 1000.0), kSumMillimetre} : SumValue{Number("%20.5f", v), kSumMetre};
    };
    const bool newest = g_CodeEdition >= 4;
    // The residual displacement appears only for a response ductility above 1.0; at exactly 1.0 it
    // shows "-". The ductility and the judgement are printed either way.
    const std::vector<Row> rows{
        {"地震動タイプ", "", [](const CColumnLevel2Result&, int t) { return Word(GetSeismicTypeName(t, 0)); }},
        {"許容残留変位", "@RD[δ][Ra]", [=](const CColumnLevel2Result& r, int) { return displacement(r.m_dDeltaRa); }},
        {"残留変位", "@RD[δ][R]",
         [=](const CColumnLevel2Result& r, int) { return r.m_dMuR > 1.0 ? displacement(r.m_dDeltaR) : Word("-"); }},
        {newest ? "最大応答塑性率" : "応答塑性率", newest ? "@RD[μ][r]" : "@RD[μ][R]",
         [](const CColumnLevel2Result& r, int) { return SumValue{Number("%20.5f", r.m_dMuR), -2}; }},
        {"判定 (@RD[δ][Ra]≧@RD[δ][R])", "", [](const CColumnLevel2Result& r, int) { return Word(OkOut(r.m_bResidualOk)); }},
    };
    // Two types can be fixed here because the test at the top lets nothing before H8 through.
    return at - y + SummaryTable(surface, at, d, s, rows, 2, {});
}

int ColumnLevel2Summaries::PrintCapacityDisplacementSummary(graphics::DrawingSurface* surface, int y, int d, int s,
                                                            int firstOnPage) {
    const int pitch = Pitch();
    int at = y + (firstOnPage ? 0 : pitch);
    TextLine(surface, Mm(1.0), at, "■各状態の水平耐力および水平変位");
    at += pitch;
    const int e = g_CodeEdition;
    const bool si = IsSi();
    const char* f = si ? "%10.1f" : "%10.2f";
    const auto force = [f](double v) { return SumValue{Number(f, v), kSumForce}; };
    const auto displacement = [si](double v) {
        return si ? SumValue{Number("%20.2f", v * 1000.0), kSumMillimetre} : SumValue{Number("%20.5f", v), kSumMetre};
    };
    const bool eccentric = Model().GetColumnInfo().m_eqBasic.m_nEccentricMoment != 0;
    std::vector<Row> rows;
    if (e >= 3) rows.push_back({"地震動タイプ", "", [](const CColumnLevel2Result&, int t) { return Word(GetSeismicTypeName(t, 0)); }});
    // The group ranges are taken from the list as it grows, so they follow the edition. With the
    // eccentric moment they are rows 1 to 4 and 5 to 9 from H8, and rows 0 to 2 and 3 to 6 before.
    const int forcesFrom = static_cast<int>(rows.size());
    rows.push_back({"ひびわれ水平耐力", "@RD[Ｐ][c]", [=](const CColumnLevel2Result& r, int) { return force(r.m_states[0].m_dP); }});
    // State 1 is the first yield from H8 and the plain yield before, where state 2 is not listed.
    rows.push_back({e >= 3 ? "初降伏水平耐力" : "降伏水平耐力", e >= 3 ? "@RD[Ｐ][y0]" : "@RD[Ｐ][y]",
                    [=](const CColumnLevel2Result& r, int) { return force(r.m_states[1].m_dP); }});
    if (e >= 3) rows.push_back({"降伏水平耐力", "@RD[Ｐ][y]", [=](const CColumnLevel2Result& r, int) { return force(r.m_states[2].m_dP); }});
    rows.push_back({"終局水平耐力", "@RD[Ｐ][u]", [=](const CColumnLevel2Result& r, int) { return force(r.m_states[3].m_dP); }});
    const int displacementsFrom = static_cast<int>(rows.size());
    // The switch decides whether the row exists, the test inside whether a motion type has a
    // value. A type without an initial displacement shows "-" while the other may show a number.
    if (eccentric)
        rows.push_back({"初期変位", "@RD[δ][0]", [=, this](const CColumnLevel2Result& r, int t) {
                            return calc::HasInitialDisplacement(Model(), d, s, t) ? displacement(r.m_dDelta0) : Word("-");
                        }});
    rows.push_back({"ひびわれ変位", "@RD[δ][c]", [=](const CColumnLevel2Result& r, int) { return displacement(r.GetStateDisplacement(0)); }});
    rows.push_back({e >= 3 ? "初降伏変位" : "降伏変位", e >= 3 ? "@RD[δ][y0]" : "@RD[δ][y]",
                    [=](const CColumnLevel2Result& r, int) { return displacement(r.GetStateDisplacement(1)); }});
    if (e >= 3) rows.push_back({"降伏変位", "@RD[δ][y]", [=](const CColumnLevel2Result& r, int) { return displacement(r.GetStateDisplacement(2)); }});
    rows.push_back({"終局変位", "@RD[δ][u]", [=](const CColumnLevel2Result& r, int) { return displacement(r.GetStateDisplacement(3)); }});
    const int last = static_cast<int>(rows.size()) - 1;
    // Tested before the groups are formed and drawn; a row added here must also be counted in
    // CapacityRows.
    if (last + 1 != CapacityRows()) return -1;
    const std::vector<Group> groups{{forcesFrom, displacementsFrom - 1, e >= 3 ? "水\n平\n耐\n力" : "水\n平\n力"},
                                    {displacementsFrom, last, "変\n位"}};
    return at - y + SummaryTable(surface, at, d, s, rows, Types(), groups);
}

// The motion type row comes from H8 on; the stiffness and the two moments of inertia are listed in
// every edition, which gives 4 rows or 3.
int ColumnLevel2Summaries::PrintYieldStiffnessSummary(graphics::DrawingSurface* surface, int y, int d, int s,
                                                      int firstOnPage) {
    const int pitch = Pitch();
    int at = y + (firstOnPage ? 0 : pitch);
    TextLine(surface, Mm(1.0), at, "■降伏剛性");
    at += pitch;
    const int e = g_CodeEdition;
    const char* k = IsSi() ? "%10.3f" : "%10.4f";
    std::vector<Row> rows;
    if (e >= 3) rows.push_back({"地震動タイプ", "", [](const CColumnLevel2Result&, int t) { return Word(GetSeismicTypeName(t, 0)); }});
    rows.push_back({"降伏剛性", "@RD[Ｋ][y]", [k](const CColumnLevel2Result& r, int) { return SumValue{Number(k, r.m_dKy), kSumStiffness}; }});
    // A negative inertia marks a rigid beam and prints the word for it; zero still prints as a
    // number. The column's inertia below has no such marker.
    rows.push_back({"梁部の断面二次ﾓｰﾒﾝﾄ", "Ｉ", [](const CColumnLevel2Result& r, int) {
                        return r.m_dBeamInertia < 0.0 ? Word("剛体") : SumValue{Number("%20.5f", r.m_dBeamInertia), kSumInertia};
                    }});
    rows.push_back({"柱部の断面二次ﾓｰﾒﾝﾄ", "Ｉ", [](const CColumnLevel2Result& r, int) {
                        return SumValue{Number("%20.5f", r.m_dColumnInertia), kSumInertia};
                    }});
    return at - y + SummaryTable(surface, at, d, s, rows, Types(), {});
}

}  // namespace pier
