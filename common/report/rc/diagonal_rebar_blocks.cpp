// The diagonal tension bars and the shear capacity of the shear write-up.

#include "common/model/text/text_format.h"
#include "common/report/rc/shear_write_up.h"

#include "common/model/globals.h"
#include "common/rc/check/rc_shear_answer.h"
#include "common/rc/check/rc_shear_arrangement.h"
#include "common/rc/positions/rc_result_root.h"
#include "common/report/table/print_table.h"
#include "common/report/text/report_text.h"

#include <algorithm>

namespace report {

namespace {

// Forces are stored in kN (tf) and printed in whole N (kgf).
std::string WholeForce(double value) {
    // The factor 1000 turns the stored unit into the printed one in both unit systems, kN to N and
    // tf to kgf: 123.456 prints as 123456. ForceUnit gives the matching unit text.
    return FormatNumberTrimmed("%12.0f", value * 1000.0);
}

const char* ForceUnit() { return g_UnitSystem != 0 ? "N" : "kgf"; }

// The governing case of the position's arrangement (0 when none) and its stored result.
struct Governing {
    // Null when the position has no arrangement. The result can still be found then, under case 0,
    // so callers test the pointers they use one by one.
    CRcShearStArrInfo* arrangement = nullptr;
    int caseIndex = 0;
    const CRcShearAnswerInfo* result = nullptr;
};

Governing GoverningOf(CRcResultRootBase& position) {
    Governing g;
    g.arrangement = position.GetShearArrangement();
    // A negative index leaves caseIndex at 0, so the first case stands in when the arrangement
    // names none.
    if (g.arrangement != nullptr && g.arrangement->m_nRequiredIndices[2] >= 0)
        g.caseIndex = g.arrangement->m_nRequiredIndices[2];
    // The cast gives null both for a null entry and for a result of another type, so one null test
    // in the caller covers the two.
    g.result = dynamic_cast<const CRcShearAnswerInfo*>(position.GetResult(g.caseIndex, 1));
    return g;
}

}  // namespace

// Prints one of two blocks under the optional heading. With an arrangement it is a three-row table
// of the bars in use, their angle and area; without one it is the formula for the required area,
// where tauAboveTa1 picks the sentence that introduces it and note adds the line on the shear
// span. The return value is the height of heading, sentences and table together, added up in the
// same way with or without a surface.
int ShearWriteUp::PrintDiagonalTensionRebar(graphics::DrawingSurface* surface, graphics::Point& position,
                                            const CRcShearStArrInfo* arrangement, bool tauAboveTa1, bool note,
                                            bool heading, bool longHeading, bool pierHeight) const {
    const graphics::Point start = position;
    // The helpers work on this copy. Without a surface the caller's position is left as it came,
    // whatever they do to the copy while measuring.
    graphics::Point at = position;
    int height = 0;
    if (heading) height += Heading(surface, at, longHeading ? "■斜引張鉄筋の計算" : "■斜引張鉄筋", 2);
    if (arrangement != nullptr) {
        height += 3 * Pitch();
        if (surface) {
            auto table = NewTable(3, 5, Pitch(), false);
            const std::string bar = BarText(*arrangement);
            table->SetCell(0, 0, "斜引張鉄筋が部材軸となす角度", cell::kLeftMiddle);
            table->SetCell(0, 1, "θ", cell::kLeftMiddle);
            table->SetCell(0, 2, "=", cell::kDefault);
            table->SetCell(0, 3, Number("%10.2f", arrangement->m_dTheta), cell::kRightMiddle);
            table->SetCell(0, 4, UnitText(41), cell::kLeftMiddle);
            table->SetCell(1, 0, "使用鉄筋", cell::kLeftMiddle);
            // The bar text starts in column 1 and runs over the cells flagged after it up to
            // column 4, so the row has no "=" and no unit of its own.
            table->SetCell(1, 1, bar, cell::kLeftMiddle | cell::kMergeRight);
            table->SetCell(1, 2, "", cell::kMergeRight);
            table->SetCell(1, 3, "", cell::kMergeRight);
            table->SetCell(2, 0, "斜引張鉄筋断面積", cell::kLeftMiddle);
            table->SetCell(2, 1, "@RD[Ａ][w]", cell::kLeftMiddle);
            table->SetCell(2, 2, "=", cell::kDefault);
            table->SetCell(2, 3, Number(AreaFormat(), arrangement->m_dAw), cell::kRightMiddle);
            table->SetCell(2, 4, AreaUnit(), cell::kLeftMiddle);
            auto widest = [&](int column, int first, int last) {
                int w = 0;
                for (int r = first; r <= last; ++r) w = std::max(w, TextWidth(*surface, *table, table->Cell(r, column).m_strText));
                return w + Mm(2.0);
            };
            table->SetColumnWidth(0, widest(0, 0, 2));
            // Row 1 is left out of the measure because its bar text spans four columns; counted
            // here, it would push the "=" signs of the other two rows apart from their symbols.
            table->SetColumnWidth(1, std::max(widest(1, 0, 0), widest(1, 2, 2)));
            table->SetColumnWidth(2, widest(2, 0, 2));
            table->SetColumnWidth(3, widest(3, 0, 2) + Blank());
            table->SetColumnWidth(4, widest(4, 0, 2));
            // The bar text runs over columns 1 to 4: they are together at least as wide as it.
            const int need = TextWidth(*surface, *table, bar) + Mm(2.0);
            // Needs the widths set above. A shortfall goes wholly to the unit column, the last
            // one, so symbol, "=" and value stay where they are: with need 300 and have 240,
            // column 4 grows by 60.
            const int have = table->GetColumnWidth(1) + table->GetColumnWidth(2) + table->GetColumnWidth(3) +
                             table->GetColumnWidth(4);
            if (have < need) table->SetColumnWidth(4, table->GetColumnWidth(4) + need - have);
            DrawTable(*surface, *table, FormulaX(), at.y);
        }
        position = surface ? at : start;
        return height;
    }
    if (tauAboveTa1) {
        height += Heading(surface, at, "ｺﾝｸﾘｰﾄの平均せん断応力度 @RD[τ][m] が @RD[τ][a1] を超えるため、次式による", 1);
        height += Heading(surface, at, "断面積以上の斜引張鉄筋を配置する。", 2);
    } else {
        height += Heading(surface, at, "必要斜引張鉄筋は、次式によって求める。", 2);
    }
    const int rows = note ? 5 : 3;
    const int tableHeight = 3 * Pitch() + Pitch() / 2 + (note ? 2 * Pitch() : 0);
    height += tableHeight;
    if (surface) {
        auto table = NewTable(rows, 3, Pitch(), false);
        table->SetRowHeight(0, 2 * Pitch());
        table->SetRowHeight(1, Pitch() / 2);
        const std::string bars = BarShareSymbol();
        table->SetCell(0, 0, "@RD[Ａ][w]", cell::kLeftMiddle);
        table->SetCell(0, 1, "=", cell::kDefault);
        // The line break parts numerator and denominator, and kMidLine goes with it as the
        // fraction's stroke; row 0 is two pitches high to hold both.
        table->SetCell(0, 2, report::FormatText("1.15･%s･ｓ\n@RD[σ][sa]･ｄ(sinθ+cosθ)", bars.c_str()),
                       cell::kLeftMiddle | cell::kMidLine);
        table->SetCell(2, 0, bars, cell::kRightMiddle);
        table->SetCell(2, 1, "=", cell::kDefault);
        // Defines the bars' share that stands in the numerator above: the shear force less what
        // the concrete carries.
        table->SetCell(2, 2, report::FormatText(" @RD[Ｓ][h] - %s", ConcreteShareSymbol()), cell::kLeftMiddle);
        if (note) {
            // The two texts differ only in what they call ａ, the pier height or the shear span.
            // PrintDiagonalRebarAreaTable applies this replacement with numbers.
            const char* text = pierHeight ? "※ｄ/1.15 ＞ ａ の場合は、ｄ/1.15の代わりに ａ(橋脚高) を用いる。"
                                          : "※ｄ/1.15 ＞ ａ の場合は、ｄ/1.15の代わりに ａ(せん断スパン) を用いる。";
            table->SetCell(4, 0, text, cell::kLeftMiddle | cell::kMergeRight);
            table->SetCell(4, 1, "", cell::kMergeRight);
        }
        table->SetColumnWidth(0, std::max(TextWidth(*surface, *table, "@RD[Ａ][w]"), TextWidth(*surface, *table, bars)) +
                                     Mm(2.0));
        table->SetColumnWidth(1, TextWidth(*surface, "=") + Mm(2.0));
        table->SetColumnWidth(2, std::max(TextWidth(*surface, *table, table->Cell(0, 2).m_strText),
                                          TextWidth(*surface, *table, table->Cell(2, 2).m_strText)) +
                                     Mm(2.0) + Blank());
        DrawTable(*surface, *table, FormulaX(), at.y);
    }
    position = surface ? at : start;
    return height;
}

// Explains the symbols of the required-area formula and then gives the concrete's share, which is
// τa1･b･d for newer editions and half of that for older ones. PrintShearCapacityCheck makes the
// same choice with numbers, so the two must change together.
int ShearWriteUp::PrintShearCapacityFormula(graphics::DrawingSurface* surface, graphics::Point& position) const {
    const graphics::Point start = position;
    graphics::Point at = position;
    const std::string bars = BarShareSymbol();
    const std::string concrete = ConcreteShareSymbol();
    HereLine(surface, at);
    Legend(surface, at,
           {{"@RD[Ａ][w]", "間隔ｓおよび角度θで配筋される斜引張鉄筋の断面積", "", 5},
            {bars, "間隔ｓおよび角度θで配筋される斜引張鉄筋が負担する", "", -1},
            {"", "せん断力", "", 16},
            {"@RD[Ｓ][h]", "部材の有効高の変化の影響を考慮したせん断力", "", 16},
            {concrete, "ｺﾝｸﾘｰﾄが負担するせん断力", "", 16}});
    const bool newer = IsNewerEdition();
    if (newer)
        Formula(surface, at, false, Pitch(),
                {{concrete, cell::kLeftMiddle}, {"=", cell::kDefault}, {" @RD[τ][a1]･ｂ･ｄ", cell::kLeftMiddle}});
    else
        Formula(surface, at, false, 2 * Pitch(),
                {{concrete, cell::kLeftMiddle},
                 {"=", cell::kDefault},
                 {"1\n2", cell::kDefault | cell::kMidLine},
                 {"･@RD[τ][a1]･ｂ･ｄ", cell::kLeftMiddle}});
    position = surface ? at : start;
    // A fixed sum, not gathered from the helpers: one line for the opening, five legend rows and a
    // formula of one or two lines, so 7 or 8. Another legend row needs this figure raised.
    return (newer ? 7 : 8) * Pitch();
}

int ShearWriteUp::PrintShearCapacityLegend(graphics::DrawingSurface* surface, graphics::Point& position,
                                           const CRcShearAnswerInfo* result) const {
    // Without a result the value stays blank. The calls below still test result themselves,
    // because their arguments are evaluated before this lambda runs; the 0.0 they pass then is not
    // printed.
    auto value = [&](const char* format, double v) { return result ? Number(format, v) : std::string(); };
    std::vector<LegendRow> rows;
    rows.push_back({"@RD[τ][a1]", "ｺﾝｸﾘｰﾄのみでせん断力を負担する場合の許容せん断応力", "", -1});
    // The text for τa1 is broken by hand, with its unit on the last line. Newer editions give
    // seven rows in total and older ones eight, whether or not there is a result, so measuring
    // with null gives the same rows.
    if (IsNewerEdition()) {
        rows.push_back({"", "度", "", 21});
    } else {
        rows.push_back({"", "度。ただし、荷重の組合せによる許容応力度の割増しを", "", -1});
        rows.push_back({"", "してはならない。", "", 21});
    }
    rows.push_back({"ｄ", "部材断面の有効高", value(LengthFormat(), result ? result->m_dD : 0.0), 4});
    rows.push_back({"ｂ", "部材断面幅", value(LengthFormat(), result ? result->m_dB : 0.0), 4});
    rows.push_back({"ｓ", "斜引張鉄筋の部材軸方向の間隔", value(LengthFormat(), result ? result->m_dS : 0.0), 4});
    rows.push_back({"θ", "斜引張鉄筋が部材軸となす角度", value("%10.2f", result ? result->m_dTheta : 0.0), 41});
    rows.push_back({"@RD[σ][sa]", "斜引張鉄筋の許容引張応力度", "", 21});
    return Legend(surface, position, rows);
}

int ShearWriteUp::PrintShearCapacityCheck(graphics::DrawingSurface* surface, graphics::Point& position,
                                          CRcResultRootBase& checkPosition, int positionNumber) const {
    // Five pitches are the two taken by the case line and the three table rows. Nothing is read of
    // the position here, so a missing result shows up as -1 only when drawing, and before anything
    // is drawn.
    if (!surface) return 5 * Pitch();
    const Governing g = GoverningOf(checkPosition);
    if (g.result == nullptr) return -1;
    const CRcShearAnswerInfo& r = *g.result;
    // Case and position are stored from 0 and printed from 1: caseIndex 2 reads as case 3. A
    // negative positionNumber leaves the position out of the sentence.
    const std::string line = positionNumber < 0
                                 ? report::FormatText("※第 %d ケースで照査を行う。", g.caseIndex + 1)
                                 : report::FormatText("※第 %d ケース、第 %d せん断照査位置で照査を行う。",
                                                      g.caseIndex + 1, positionNumber + 1);
    MarkupLine(surface, position.x, position.y, line);
    position.y += 2 * Pitch();
    auto table = NewTable(3, 6, Pitch(), false);
    const std::string tau = Number(TauFormat(), r.m_dTauA);
    const std::string b = Number("%10.1f", r.m_dB);
    const std::string d = Number("%10.1f", r.m_dD);
    const std::string concrete =
        IsNewerEdition()
            ? report::FormatText(" %s @MM[][*] %s @MM[][*] %s", tau.c_str(), b.c_str(), d.c_str())
            : report::FormatText(" 1/2 @MM[][*] %s @MM[][*] %s @MM[][*] %s", tau.c_str(), b.c_str(), d.c_str());
    table->SetCell(0, 0, ConcreteShareSymbol(), cell::kRightMiddle);
    table->SetCell(0, 1, "=", cell::kDefault);
    table->SetCell(0, 2, concrete, cell::kLeftMiddle);
    table->SetCell(0, 3, "=", cell::kDefault);
    // The force is the stored one and isn't multiplied out again from the printed stress, width
    // and depth, so rounding in those texts doesn't reach it.
    table->SetCell(0, 4, WholeForce(r.m_dSc), cell::kRightMiddle);
    table->SetCell(0, 5, ForceUnit(), cell::kLeftMiddle);
    table->SetCell(2, 0, BarShareSymbol(), cell::kRightMiddle);
    table->SetCell(2, 1, "=", cell::kDefault);
    // Row 2 subtracts the concrete's share of row 0 from the shear force, and column 4 shows the
    // stored remainder. Row 1 stays empty as a gap.
    table->SetCell(2, 2, report::FormatText(" %s - %s", WholeForce(r.m_dSh).c_str(), WholeForce(r.m_dSc).c_str()),
                   cell::kLeftMiddle);
    table->SetCell(2, 3, "=", cell::kDefault);
    table->SetCell(2, 4, WholeForce(r.m_dShPrime), cell::kRightMiddle);
    table->SetCell(2, 5, ForceUnit(), cell::kLeftMiddle);
    for (int column = 0; column < 6; ++column) FitColumn(*surface, *table, column);
    table->SetColumnWidth(4, table->GetColumnWidth(4) + Blank());
    DrawTable(*surface, *table, FormulaX(), position.y);
    position.y += 3 * Pitch();
    return 5 * Pitch();
}

int ShearWriteUp::PrintDiagonalRebarAreaTable(graphics::DrawingSurface* surface, graphics::Point& position,
                                              CRcResultRootBase& checkPosition) const {
    // The first table takes 3.5 pitches with its double and half rows, the gap below it 1 and the
    // second table 2, which makes 6.5. The steps of position.y below add up to the same.
    const int height = 6 * Pitch() + Pitch() / 2;
    if (!surface) return height;
    const Governing g = GoverningOf(checkPosition);
    // Both are needed: the result gives the forces and the judgement, the arrangement the spacing,
    // angle and bars.
    if (g.result == nullptr || g.arrangement == nullptr) return -1;
    const CRcShearAnswerInfo& r = *g.result;
    const CRcShearStArrInfo& a = *g.arrangement;
    const bool span = r.m_nSpanLimit != 0;
    const std::string share = WholeForce(r.m_dShPrime);
    const std::string s = Number(LengthFormat(), a.m_dSpacing);
    // With the span limit set, ａ replaces d/1.15, so the factor 1.15 leaves the numerator and ａ
    // takes the place of d below the stroke. For d = 2300, d/1.15 is 2000; an ａ of 1500 is the
    // smaller and would be the one to use. The stored flag decides this, and nothing is compared
    // here.
    const std::string numerator = span ? report::FormatText("%s @MM[][*] %s", share.c_str(), s.c_str())
                                       : report::FormatText("1.15 @MM[][*] %s @MM[][*] %s", share.c_str(), s.c_str());
    const std::string theta = Number("%10.2f", a.m_dTheta);
    const std::string denominator =
        report::FormatText("%s @MM[][*] %s @MM[][*] (sin%s + cos%s)", Number(SigmaSaFormat(), r.m_dSigmaSa).c_str(),
                           Number(LengthFormat(), span ? r.m_dA : r.m_dD).c_str(), theta.c_str(), theta.c_str());
    const std::string fraction = numerator + "\n" + denominator;
    const std::string area = AreaUnit();

    auto first = NewTable(3, 4, Pitch(), false);
    first->SetRowHeight(0, 2 * Pitch());
    first->SetRowHeight(1, Pitch() / 2);
    first->SetCell(0, 0, "@RD[Ａ][wn]", cell::kLeftMiddle);
    first->SetCell(0, 1, "=", cell::kDefault);
    first->SetCell(0, 2, fraction, cell::kLeftMiddle | cell::kMidLine | cell::kMergeRight);
    first->SetCell(2, 1, "=", cell::kDefault);
    first->SetCell(2, 2, Number(AreaFormat(), r.m_dAwn), cell::kRightMiddle);
    first->SetCell(2, 3, area, cell::kLeftMiddle);
    first->SetColumnWidth(0, 5 * Blank() + Mm(2.0));
    first->SetColumnWidth(1, TextWidth(*surface, "=") + Mm(2.0));
    const int fractionWidth = TextWidth(*surface, *first, fraction) + Mm(2.0);
    // Takes the width of the whole fraction although the cell also merges into column 3, which
    // keeps the denominator clear of the right edge.
    first->SetColumnWidth(2, fractionWidth);
    // The value stands under the fraction's column, so value and unit are at least as wide as it.
    first->SetColumnWidth(3, TextWidth(*surface, *first, area) + Mm(2.0));
    DrawTable(*surface, *first, FormulaX(), position.y);
    position.y += TableHeight(*first) + Pitch();

    auto second = NewTable(2, 6, Pitch(), false);
    second->SetCell(0, 0, "使用鉄筋", cell::kLeftMiddle);
    second->SetCell(0, 1, BarText(a), cell::kLeftMiddle | cell::kMergeRight);
    second->SetCell(0, 2, "", cell::kMergeRight);
    second->SetCell(0, 3, "", cell::kMergeRight);
    second->SetCell(1, 0, "斜引張鉄筋断面積", cell::kLeftMiddle);
    second->SetCell(1, 1, "@RD[Ａ][w]", cell::kLeftMiddle);
    second->SetCell(1, 2, "=", cell::kDefault);
    second->SetCell(1, 3, Number(AreaFormat(), a.m_dAw), cell::kRightMiddle);
    second->SetCell(1, 4, area, cell::kLeftMiddle);
    // The sign and the word both follow the stored judgement and not a comparison of the two
    // printed areas, so they agree with each other even where rounding makes the areas look equal.
    const bool ok = r.m_nJudgement != 0;
    second->SetCell(1, 5,
                    report::FormatText("%s @RD[Ａ][wn] = %s %s ･･･ %s", ok ? ">" : "<",
                                       Number(AreaFormat(), a.m_dRequiredArea).c_str(), area.c_str(),
                                       ok ? "OK" : "OUT"),
                    cell::kLeftMiddle);
    for (int column = 0; column < 6; ++column) FitColumn(*surface, *second, column);
    // The bar text runs over columns 1 to 4: column 1 is as wide as its own row-1 symbol.
    second->SetColumnWidth(1, TextWidth(*surface, *second, "@RD[Ａ][w]") + Mm(2.0));
    DrawTable(*surface, *second, FormulaX(), position.y);
    position.y += 2 * Pitch();
    return height;
}

}  // namespace report
