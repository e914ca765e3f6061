/*
 * Prints two parts of a level-2 footing check: the forces of one case added up in a table, and the
 * write-up of the shear capacity in four steps. PrintLevel2ForceSummary and
 * PrintLevel2ShearCapacityPart turn a case or step number into a gap and a start position, then
 * hand over to the writers of the tables, legends and figure. Those take the position by
 * reference, move it down and return the height used, or -1 on a failure. A null surface runs the
 * same path for measuring alone, so heights are settled before the drawing branches. Results,
 * cases and style are read through Source() on each call.
 */
#include "common/report/footing/footing_level2_blocks.h"

#include "common/model/forces/force_names.h"
#include "common/model/forces/force_table.h"
#include "common/model/globals.h"
#include "common/model/text/name_tables.h"
#include "common/pile/stability/safety_lv2_results.h"
#include "common/rc/check/rc_shear_answer.h"
#include "common/rc/check/rc_shear_arrangement.h"
#include "common/rc/positions/rc_result_base.h"
#include "common/rc/positions/rc_result_root.h"
#include "common/report/forces/force_numbers.h"
#include "common/report/rc/level2_case_tables.h"
#include "common/report/table/print_table.h"
#include "common/report/text/report_text.h"

#include <algorithm>
#include <string>
#include <vector>

namespace report {

namespace footing_level2_blocks_detail {

// Unit kinds handed to UnitText for the bracketed units; the legend entries and the data rows
// store these numbers, not the unit texts.
constexpr int kMemberLength = 4, kArea = 5, kForce = 17, kStress = 21, kMoment = 37, kAngle = 41, kPercent = 45;
constexpr int kNewestEdition = 4;
// Force kind whose long name sets the least width of the name column in the force summary.
constexpr int kLongestForceName = 9;  // "段差背面土圧"

// One legend line. A null description is filled in by Level2ShearLegendRows, and an empty symbol
// marks a line that continues the description above it and so gets no colon.
struct ShearLegendEntry {
    const char* symbol;
    const char* description;
    int unit;  // -1 none
};

// The concrete's share; the Cdc row (index 3) only with the shear-span correction; the Ce row's
// description is the program's.
constexpr ShearLegendEntry kShearLegend[] = {
    {"@RD[Ｐ][s]", "せん断耐力", kForce},
    {"@RD[Ｓ][c]", "コンクリートが負担するせん断耐力", kForce},
    {"@RD[τ][c]", "コンクリートが負担できる平均せん断応力度", kStress},
    {"@RD[Ｃ][dc]", "せん断ｽﾊﾟﾝ比によるｺﾝｸﾘｰﾄが負担するせん断耐力の割増係数", -1},
    {"@RD[Ｃ][c]", "荷重の正負交番作用の影響に関する補正係数", -1},
    {"@RD[Ｃ][e]", nullptr, -1},
    {"@RD[Ｃ][pt]", "引張主鉄筋比@RD[ｐ][t]に関する補正係数", -1},
};
// The hoops' share; the Cds row (the last) only with the shear-span correction.
constexpr ShearLegendEntry kHoopLegend[] = {
    {"ｂ", "せん断耐力を算定する方向に直角な方向の部材断面の幅", kMemberLength},
    {"ｄ", "せん断耐力を算定する方向に平行な方向の部材断面の有効高", kMemberLength},
    {"@RD[ｐ][t]", "引張主鉄筋比で、中立軸よりも引張側にある主鉄筋の", -1},
    {"", "断面積の総和をｂｄで除した値", kPercent},
    {"@RD[Ｓ][s]", "帯鉄筋が負担するせん断耐力", kForce},
    {"@RD[Ａ][w]", "間隔ｓおよび角度θで配筋される帯鉄筋の断面積", kArea},
    {"@RD[σ][sy]", "帯鉄筋の降伏点", kStress},
    {"θ", "帯鉄筋と鉛直軸とのなす角", kAngle},
    {"ｓ", "帯鉄筋の間隔", kMemberLength},
    {"@RD[Ｃ][ds]", "せん断ｽﾊﾟﾝ比による斜引張鉄筋の負担するせん断耐力の低減係数", -1},
};

// Gives seven rows with the shear-span correction and six without, since index 3 is then skipped.
// The rows are copies, so replacing the null description leaves the constant table alone. Only the
// pointer effectiveDepthFactor is kept, so its text must outlive the returned rows.
std::vector<ShearLegendEntry> Level2ShearLegendRows(bool corrected, const char* effectiveDepthFactor) {
    std::vector<ShearLegendEntry> rows;
    for (int i = 0; i < 7; ++i) {
        if (i == 3 && !corrected) continue;
        rows.push_back(kShearLegend[i]);
        if (rows.back().description == nullptr) rows.back().description = effectiveDepthFactor;
    }
    return rows;
}

// Copies everything but the last entry, then adds that entry back when corrected: nine rows or
// ten. The end of the range and the index 9 both mean the last entry, so a row added to
// kHoopLegend needs both looked at again.
std::vector<ShearLegendEntry> Level2HoopLegendRows(bool corrected) {
    std::vector<ShearLegendEntry> rows(std::begin(kHoopLegend), std::end(kHoopLegend) - 1);
    if (corrected) rows.push_back(kHoopLegend[9]);
    return rows;
}

// Fills four columns: symbol, colon, description, unit. The table must already have as many rows
// as the vector, because both callers size it from rows.size() before measuring.
template <typename UnitOf>
void FillLevel2Legend(CPrintTable& table, const std::vector<ShearLegendEntry>& rows, const UnitOf& unitText) {
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const ShearLegendEntry& e = rows[static_cast<std::size_t>(r)];
        const bool symbol = e.symbol[0] != '\0';
        table.SetCell(r, 0, e.symbol, cell::kLeftMiddle);
        table.SetCell(r, 1, symbol ? ":" : "", cell::kDefault);
        table.SetCell(r, 2, e.description, cell::kLeftMiddle);
        // Entries with unit -1 are plain factors; they get an empty cell rather than an empty pair
        // of brackets.
        table.SetCell(r, 3, e.unit < 0 ? std::string() : "(" + unitText(e.unit) + ")",
                      cell::kLeftMiddle);
    }
}

// The two unit systems need opposite precision: a nonzero g_UnitSystem prints areas with one
// decimal and stresses with three, while zero prints areas with three and stresses with two.
const char* Level2WriteUpAreaFormat() { return g_UnitSystem != 0 ? "%10.1f" : "%10.3f"; }
const char* Level2WriteUpStressFormat() { return g_UnitSystem != 0 ? "%10.3f" : "%10.2f"; }
constexpr const char* kLevel2LengthFormat = "%10.1f";

}  // namespace footing_level2_blocks_detail

using namespace footing_level2_blocks_detail;

// Prints or measures one case, with the heading and sign notes in front of case 0. Through the
// heading block, lines and at.y advance together, so that at.y equals y + lines * pitch when the
// table starts; a new note has to raise both. For shear case 0 in mid-page the count runs 2, 5, 6,
// 7, the last step being the blank line before the table.
int FootingLevel2Blocks::PrintLevel2ForceSummary(graphics::DrawingSurface* surface, int y, int itemNumber, int kind,
                                                 int section, int side, std::ptrdiff_t position, int caseIndex,
                                                 bool firstOnPage) const {
    const int pitch = Pitch();
    int lines = firstOnPage ? 0 : (caseIndex == 0 ? 2 : 1);
    graphics::Point at{Mm(8.0), y + lines * pitch};
    if (caseIndex == 0) {
        TextLine(surface, at.x, at.y, report::FormatText("(%d)作用力の集計", itemNumber));
        at.y += 2 * pitch;
        TextLine(surface, at.x, at.y, "※せん断力は下向きを、曲げモーメントは上側鉄筋が引張となる方向を＋とする。");
        at.y += pitch;
        lines += 3;
        if (kind == 1) {
            TextLine(surface, at.x, at.y, "※()内は、せん断力の作用方向の判定に用いる曲げモーメント。");
            at.y += pitch;
            ++lines;
        }
        at.y += pitch;
        ++lines;
    }
    // A missing position leaves result null, which the table writer turns into -1, so both kinds
    // of gap in the stored data end in the same way.
    const CRcResultRootBase* root =
        Source().FootingLevel2Position(kind, section, side, static_cast<int>(position));
    const CRcResultBase* result = root != nullptr ? root->GetResult(caseIndex, 1) : nullptr;
    const int table = PrintLevel2ForceSummaryTable(surface, at, result, kind == 1, section, caseIndex);
    // The failure is returned before the heading lines are added. Otherwise -1 plus, say, 7 lines
    // would look like a valid height to the caller.
    if (table < 0) return table;
    return table + lines * pitch;
}

// Builds the caption line and a table of n + 2 rows: head, one per force element, total. With no
// elements it still prints the head and the total. On a failure the position is left where it was.
int FootingLevel2Blocks::PrintLevel2ForceSummaryTable(graphics::DrawingSurface* surface, graphics::Point& position,
                                                      const CRcResultBase* result, bool shear, int section,
                                                      int caseIndex) const {
    if (result == nullptr) return -1;
    const int n = static_cast<int>(result->GetElementCount(false));
    auto table = NewTable(n + 2, 3, Row12());
    // The head cells hold a name and a unit on two lines, and the shear total holds a second
    // moment in brackets. Both rows are made double here, before the height is taken, so that
    // measuring and drawing agree.
    table->SetRowHeight(0, 2 * Pitch());
    if (shear) table->SetRowHeight(n + 1, 2 * Pitch());
    const int height = Pitch() + TableHeight(*table);
    // The elements are checked in the measuring pass too, and before anything is drawn. The
    // drawing loop below relies on this and uses the pointers without a test.
    for (int i = 0; i < n; ++i)
        if (result->GetElement(i, false) == nullptr) return -1;
    if (surface != nullptr) {
        // Cases are stored by direction, not by section, so the section is translated first. If
        // the case is not found, its ground motion and soil constant fall back to 0 and the
        // caption is still printed.
        const int direction = Level2CaseTables::SectionDirection(section);
        const CTarvoSafetyLV2Base* eqCase = Source().Level2Case(direction, caseIndex);
        const int motion = eqCase != nullptr ? eqCase->GetGroundMotionType() : 0;
        std::string line = report::FormatText("%d ｹｰｽ [慣性力方向:%s] [浮力%s]", caseIndex + 1,
                                              GetDirectionSideName(direction, result->GetInertiaDirection()),
                                              GetConsiderName(result->GetBuoyancy(), 0));
        if (Source().PileFoundation())
            line += report::FormatText(" [地震動%s] [土質常数%s]", GetSeismicTypeName(motion, 0),
                                       GetReduceName(eqCase != nullptr ? eqCase->GetSoilConstantCase() : 0, 0));
        else if (Source().FootingLevel2Style().directCaptionNamesMotion)
            line += report::FormatText(" [地震動%s]", GetSeismicTypeName(motion, 0));
        TextLine(surface, position.x, position.y, line);

        table->SetCell(0, 0, "項　目", cell::kDefault);
        table->SetCell(0, 1, "S\n(" + UnitText(kForce) + ")", cell::kDefault);
        table->SetCell(0, 2, "M\n(" + UnitText(kMoment) + ")", cell::kDefault);
        for (int i = 0; i < n; ++i) {
            const CForceTableElement* e = result->GetElement(i, false);
            table->SetCell(i + 1, 0, GetForceKindName(e->m_nKind, true), cell::kLeftMiddle);
            table->SetCell(i + 1, 1, ForceText(e->m_dV), cell::kRightMiddle);
            table->SetCell(i + 1, 2, ForceText(e->m_dMx), cell::kRightMiddle);
        }
        table->SetCell(n + 1, 0, "合　計", cell::kDefault);
        table->SetCell(n + 1, 1, ForceText(result->GetTotal(ForceComponent::V)), cell::kRightMiddle);
        const std::string moment = ForceText(result->GetTotal(ForceComponent::Mx));
        // Shear puts the sign value under the total moment in the same cell, which is what the
        // double height of the last row is for. Bending prints the total moment alone.
        table->SetCell(n + 1, 2,
                       shear ? report::FormatText("%s\n(%s)", moment.c_str(), ForceText(result->GetSignValue()).c_str())
                             : moment,
                       cell::kRightMiddle);
        // Starting from the longest name keeps the column equally wide from one case table to the
        // next, even where a case lists only short names. The loop widens it if a listed name
        // needs more room. Head and total cells are not measured.
        int names = TextWidth(*surface, GetForceKindName(kLongestForceName, true));
        for (int i = 1; i <= n; ++i) names = std::max(names, ColumnTextWidth(*surface, *table, 0, i, i));
        table->SetColumnWidth(0, names + Mm(2.0));
        FitColumnsAlike(*surface, *table, 1, 2, TextWidth(*surface, "-8888888.88"));
        DrawTable(*surface, *table, position.x, position.y + Pitch());
    }
    position.y += height;
    return height;
}

// Maps a step to its writer. The gap goes into both the start position and the returned height,
// except on a failure, where the negative value is passed on unchanged.
int FootingLevel2Blocks::PrintLevel2ShearCapacityPart(graphics::DrawingSurface* surface, int y, int section,
                                                      int side, std::ptrdiff_t position, int step,
                                                      bool firstOnPage) const {
    // Lines of space before each step, indexed by step. Step 2 has none, so the hoop legend
    // follows the concrete legend directly and the two read as one list.
    static constexpr int kGaps[kShearWriteUpItems] = {2, 1, 0, 1};
    if (step < 0 || step >= kShearWriteUpItems) return 0;
    const int gap = firstOnPage ? 0 : kGaps[step] * Pitch();
    graphics::Point at{Mm(8.0), y + gap};
    int height = 0;
    switch (step) {
    case 0: height = PrintLevel2ShearCapacityFormula(surface, at); break;
    case 1: height = PrintLevel2ShearCapacityLegend(surface, at); break;
    case 2: height = PrintLevel2ShearReinforcementLegend(surface, at); break;
    // The range test above leaves only step 3 for the default branch.
    default: height = PrintLevel2ShearCapacityData(surface, at, section, side, position); break;
    }
    return height < 0 ? height : height + gap;
}

// Prints the lead sentence and the formula picture that suits the shear-span option. The same
// option picks the legend rows, so picture and legends show the same factors.
int FootingLevel2Blocks::PrintLevel2ShearCapacityFormula(graphics::DrawingSurface* surface,
                                                         graphics::Point& position) const {
    TextLine(surface, position.x, position.y, "■せん断耐力は次式により求める。");
    const char* figure = Source().FootingShearSpanOption() ? kFormulaWithSpan : kFormulaWithoutSpan;
    if (!FigureFile(surface, Mm(11.0), position.y + 2 * Pitch(), 80.0, 25.0, figure)) return -1;
    // Two lines for the sentence and a blank, the 25 mm figure, then 3 mm of space below it. The
    // 25 repeats the height given to FigureFile, so the two change together.
    const int height = 2 * Pitch() + Mm(25.0) + Mm(3.0);
    position.y += height;
    return height;
}

// Takes the widths from fixed sample texts instead of the cells, because the two legends are
// separate tables with different contents whose columns must line up. A longer symbol or
// description added to a legend does not widen its column; the sample has to be changed as well.
void FootingLevel2Blocks::FitLegendColumns(graphics::DrawingSurface& surface, CPrintTable& table) const {
    table.SetColumnWidth(0, TextWidth(surface, table, "@RD[σ][sy]") + Mm(2.0));
    table.SetColumnWidth(1, TextWidth(surface, ":") + Mm(2.0));
    table.SetColumnWidth(2, TextWidth(surface, "せん断耐力を算定する方向に平行な方向の部材断面の有効高") + Mm(2.0));
    int units = 0;
    // These are the six unit kinds the two legends use between them. A new kind in either legend
    // belongs in this list too.
    for (int kind : {kForce, kStress, kMemberLength, kPercent, kArea, kAngle})
        units = std::max(units, TextWidth(surface, table, "(" + UnitText(kind) + ")"));
    table.SetColumnWidth(3, units + Mm(2.0));
}

int FootingLevel2Blocks::PrintLevel2ShearCapacityLegend(graphics::DrawingSurface* surface,
                                                        graphics::Point& position) const {
    const std::vector<ShearLegendEntry> rows = Level2ShearLegendRows(
        Source().FootingShearSpanOption(), Source().FootingLevel2Style().effectiveDepthFactor);
    TextLine(surface, position.x, position.y, "ここで、");
    // The row count follows the shear-span option, so the measured height grows by one line when
    // the correction factor is listed.
    auto table = NewTable(static_cast<int>(rows.size()), 4, Pitch(), false);
    const int height = Pitch() + TableHeight(*table);
    if (surface != nullptr) {
        FillLevel2Legend(*table, rows, [](int kind) { return UnitText(kind); });
        FitLegendColumns(*surface, *table);
        DrawTable(*surface, *table, position.x + Mm(3.0), position.y + Pitch());
    }
    position.y += height;
    return height;
}

// Has no lead line of its own and starts right at the position. The 3 mm indent is the same as for
// the concrete legend, which keeps the columns of both in line.
int FootingLevel2Blocks::PrintLevel2ShearReinforcementLegend(graphics::DrawingSurface* surface,
                                                             graphics::Point& position) const {
    const std::vector<ShearLegendEntry> rows = Level2HoopLegendRows(Source().FootingShearSpanOption());
    auto table = NewTable(static_cast<int>(rows.size()), 4, Pitch(), false);
    const int height = TableHeight(*table);
    if (surface != nullptr) {
        FillLevel2Legend(*table, rows, [](int kind) { return UnitText(kind); });
        FitLegendColumns(*surface, *table);
        DrawTable(*surface, *table, position.x + Mm(3.0), position.y);
    }
    position.y += height;
    return height;
}

int FootingLevel2Blocks::PrintLevel2ShearCapacityData(graphics::DrawingSurface* surface, graphics::Point& position,
                                                      int section, int side, std::ptrdiff_t checkPosition) const {
    const CRcResultRootBase* p = Source().FootingLevel2Position(1, section, side, static_cast<int>(checkPosition));
    if (p == nullptr) return -1;
    // The section values (b, d, pt, a, σsy and the effective-height note) are those the check used,
    // the same in every case: read from the first case the check worked (its tension on the side,
    // so that it holds an effective depth). A position without one prints "-".
    const CRcShearAnswerInfo* r = nullptr;
    // Stops at the first case that has a positive effective depth. dynamic_cast gives null for a
    // missing result as well as for one of another type, so either is passed over.
    for (std::size_t i = 0; i < p->GetResultCount() && r == nullptr; ++i) {
        const auto* c = dynamic_cast<const CRcShearAnswerInfo*>(p->GetResult(static_cast<std::ptrdiff_t>(i), 1));
        if (c != nullptr && c->m_dD > 0.0) r = c;
    }
    // Decided before the surface is looked at, because it adds a line to the height in both
    // passes. The drawing branch prints the note under the same condition.
    const bool corrected = r != nullptr && r->m_nDepthChange != 0;
    auto table = NewTable(10, 6, Pitch(), false);
    const int height = TableHeight(*table) + (corrected ? Pitch() : 0);
    if (surface != nullptr) {
        const RcReportSource::Level2Style style = Source().FootingLevel2Style();
        const bool older = g_CodeEdition <= 2;
        const double b = r != nullptr ? r->m_dB : 0.0, d = r != nullptr ? r->m_dD : 0.0;
        const double pt = r != nullptr ? r->m_dPt : 0.0;
        const CRcShearStArrInfo* bars = const_cast<CRcResultRootBase*>(p)->GetShearArrangement();
        const bool arranged = bars != nullptr && p->GetPositionInt() != 0;
        // Without an arrangement of its own a position shows "-" for its hoops, or (the style asks)
        // the values of the hoops entered without the bar note; with none entered (Aw 0, the
        // spacing a placeholder) "-" all the same, never values that were not computed.
        const bool entered = bars != nullptr && bars->m_dAw > 0.0;
        const bool hoopValues = bars != nullptr && (arranged || (!style.hoopDashesWithoutArrangement && entered));
        // Prints a dash for an unknown value. Arguments are evaluated before the call, so known
        // does not protect a pointer used in v; this is why the rows below test hoopValues or have
        // again before reading a field.
        const auto value = [&](bool known, const char* format, double v) {
            return known ? Number(format, v) : std::string("-");
        };
        const bool have = r != nullptr;
        // τc as the calculation took it (its stress with the whole factor, divided by that factor), as
        // the case table prints it; the concrete's τc as entered before any case was worked.
        const double tauC = r != nullptr && r->m_dCc > 0.0 ? r->m_dTauA / r->m_dCc : Source().FootingShearTauC();
        // Stays empty for hoops that do not belong to an arrangement of the position, so their
        // values can appear without the bar text.
        std::string barNote;
        if (arranged)
            barNote = report::FormatText("(%s-%s本＠%s%s)", bars->m_strBarName.c_str(),
                                         report::FormatText("%d", bars->m_nSets).c_str(),
                                         Number(kLevel2LengthFormat, bars->m_dSpacing).c_str(),
                                         UnitText(kMemberLength).c_str());
        // Matters only for editions above 2, where the maximum span is printed. In edition 3 the
        // upper side shows the value without its rule; from edition 4 both sides show it.
        const bool spanNote = side == 1 || g_CodeEdition >= kNewestEdition;
        // Before H8 the shear span is the one the level-1 table of the position prints under the same
        // name: the larger of a1 (the overhang less half the end thickness) and a2 (to the outermost
        // pile row). The result's own span slot holds the end thickness d2 there, no span.
        const double span = have ? r->ShearSpan() : 0.0;
        const char* yieldFormat =
            style.yieldPointAsStress ? Level2WriteUpStressFormat() : (g_UnitSystem != 0 ? "%10.1f" : "%10.0f");
        struct Row {
            std::string name, symbol, value;
            int unit;
            std::string note;
        };
        // Ten rows to match the table size. With pt 0.5, b 1000 and d 1150 the bar area is 0.5 *
        // 1000 * 1150 * 0.01 = 5750 and the maximum span is 1150 / 1.15 = 1000. Without a worked
        // case the section values print dashes, while the mean shear stress still prints a number.
        const Row rows[10] = {
            {"部材断面の有効高", "ｄ", value(have, kLevel2LengthFormat, d), kMemberLength, ""},
            {"部材断面の幅", "ｂ", value(have, kLevel2LengthFormat, b), kMemberLength, ""},
            {"引張主鉄筋量", "@RD[Ａ][st]", value(have, Level2WriteUpAreaFormat(), TensionBarArea(pt, b, d)), kArea,
             ""},
            {"引張主鉄筋比", "@RD[ｐ][t]", value(have, "%10.3f", pt), kPercent, ""},
            older ? Row{"せん断スパン", "ａ", value(span > 0.0, kLevel2LengthFormat, span), kMemberLength, ""}
                  : Row{"最大せん断スパン", "@RD[ａ][max]", value(have, kLevel2LengthFormat, MaximumShearSpan(d)),
                        kMemberLength, spanNote ? "(=d/1.15)" : ""},
            {"平均せん断応力度", "@RD[τ][c]", Number(Level2WriteUpStressFormat(), tauC), kStress, ""},
            {"帯鉄筋の断面積", "@RD[Ａ][w]", value(hoopValues, Level2WriteUpAreaFormat(), hoopValues ? bars->m_dAw : 0.0),
             kArea, barNote},
            {"帯鉄筋の降伏点", "@RD[σ][sy]", value(have, yieldFormat, have ? r->m_dSigmaSa : 0.0), kStress, ""},
            {"帯鉄筋の配置角度", "θ", value(hoopValues, "%10.2f", hoopValues ? bars->m_dTheta : 0.0), kAngle, ""},
            {"帯鉄筋の間隔", "ｓ", value(hoopValues, kLevel2LengthFormat, hoopValues ? bars->m_dSpacing : 0.0),
             kMemberLength, ""},
        };
        for (int i = 0; i < 10; ++i) {
            table->SetCell(i, 0, rows[i].name, cell::kLeftMiddle);
            table->SetCell(i, 1, rows[i].symbol, cell::kLeftMiddle);
            table->SetCell(i, 2, "=", cell::kDefault);
            table->SetCell(i, 3, rows[i].value, cell::kRightMiddle);
            table->SetCell(i, 4, UnitText(rows[i].unit), cell::kLeftMiddle);
            table->SetCell(i, 5, rows[i].note, cell::kLeftMiddle);
        }
        // Widths are fitted after the cells are filled, since they depend on the texts in them.
        for (int c = 0; c < 6; ++c) FitColumn(*surface, *table, c);
        DrawTable(*surface, *table, position.x, position.y);
        if (corrected)
            TextLine(surface, position.x, position.y + TableHeight(*table),
                     "※設計せん断力は、有効高による補正を行った値です。");
    }
    position.y += height;
    return height;
}

}  // namespace report
