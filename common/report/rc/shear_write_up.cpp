/*
 * Lays out the common pieces of the shear write-up (legend tables, formula rows, headings) and
 * builds from them the shear stress block and the two blocks on the varying effective height.
 * Without a surface a block only reports its height and leaves the caller's position alone; with
 * one it also draws. Legend moves the position down by its rows while Formula leaves it, so a
 * block that goes on below a formula adds that step itself. The block heights are written out by
 * hand and have to agree with the steps taken. Small helpers choose symbols and number formats by
 * edition and unit system.
 */
#include "common/report/rc/shear_write_up.h"

#include "common/model/globals.h"
#include "common/report/table/print_table.h"
#include "common/report/text/report_text.h"
#include "common/rc/check/rc_shear_arrangement.h"

#include <algorithm>

namespace report {

namespace {

constexpr char kColon[] = ":";

}  // namespace

int ShearWriteUp::Legend(graphics::DrawingSurface* surface, graphics::Point& position,
                         const std::vector<LegendRow>& rows) const {
    // Worked out before the surface test, so measuring and drawing return the same height: four
    // rows give 4 × Pitch() either way.
    const int height = static_cast<int>(rows.size()) * Pitch();
    if (!surface) return height;
    auto table = NewTable(static_cast<int>(rows.size()), 6, Pitch(), false);
    int r = 0;
    int widestUnit = 0;
    for (const LegendRow& row : rows) {
        table->SetCell(r, 0, "", cell::kLeftMiddle);
        table->SetCell(r, 1, row.symbol, cell::kLeftMiddle);
        // A continued row has an empty symbol and gets no colon, so its description reads on from
        // the row above.
        table->SetCell(r, 2, row.symbol.empty() ? "" : kColon, cell::kDefault);
        table->SetCell(r, 3, row.description, cell::kLeftMiddle);
        table->SetCell(r, 4, row.value, cell::kRightMiddle);
        // A negative unit kind leaves the cell empty. Otherwise the parentheses belong to the
        // text, so the width measured below includes them.
        const std::string unit = row.unitKind < 0 ? std::string() : "(" + UnitText(row.unitKind) + ")";
        table->SetCell(r, 5, unit, cell::kLeftMiddle);
        widestUnit = std::max(widestUnit, TextWidth(*surface, *table, unit));
        ++r;
    }
    // Columns 0 to 2 fix where the description starts. Formula adds up the same three widths for
    // its lead column, so a change here has to be made there too or formulas no longer line up
    // with the descriptions.
    table->SetColumnWidth(0, Mm(10.0));
    table->SetColumnWidth(1, 5 * Blank() + Mm(2.0));
    table->SetColumnWidth(2, TextWidth(*surface, kColon) + Mm(2.0));
    table->SetColumnWidth(3, 40 * Blank() + Mm(2.0));
    table->SetColumnWidth(4, 10 * Blank() + Mm(2.0));
    table->SetColumnWidth(5, widestUnit + Mm(2.0));
    DrawTable(*surface, *table, position.x, position.y);
    position.y += height;
    return height;
}

int ShearWriteUp::Formula(graphics::DrawingSurface* surface, const graphics::Point& position, bool atFixedX,
                          int rowHeight, const std::vector<FormulaCell>& cells) const {
    if (!surface) return rowHeight;
    // At the fixed x the cells start in column 0. Otherwise an empty lead column pushes them to
    // the right, so three cells make a table of four columns.
    const int lead = atFixedX ? 0 : 1;
    const int columns = static_cast<int>(cells.size()) + lead;
    auto table = NewTable(1, columns, rowHeight, false);
    if (lead) {
        table->SetCell(0, 0, "", cell::kLeftMiddle);
        table->SetColumnWidth(0, Mm(10.0) + 5 * Blank() + Mm(2.0) + TextWidth(*surface, kColon) + Mm(2.0));
    }
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const int column = static_cast<int>(i) + lead;
        table->SetCell(0, column, cells[i].text, cells[i].flags);
        table->SetColumnWidth(column, TextWidth(*surface, *table, cells[i].text) + Mm(2.0));
    }
    DrawTable(*surface, *table, atFixedX ? FormulaX() : position.x, position.y);
    return rowHeight;
}

int ShearWriteUp::HereLine(graphics::DrawingSurface* surface, graphics::Point& position) const {
    return Line(surface, position, "ここに、");
}

int ShearWriteUp::Heading(graphics::DrawingSurface* surface, graphics::Point& position, std::string_view text,
                          int lines) const {
    // An '@' is taken as the sign of markup such as @RD[..][..]. Both calls are made without a
    // surface too; only the move of y is held back.
    if (text.find('@') != std::string_view::npos)
        MarkupLine(surface, position.x, position.y, text);
    else
        TextLine(surface, position.x, position.y, text);
    if (surface) position.y += lines * Pitch();
    return lines * Pitch();
}

const char* ShearWriteUp::BarShareSymbol() { return IsNewerEdition() ? "Σ@RD[Ｓ][h]'" : "@RD[Ｓ][h]'"; }
const char* ShearWriteUp::ConcreteShareSymbol() { return IsNewerEdition() ? "@RD[Ｓ][ca]" : "@RD[Ｓ][c]"; }
// Going to SI, lengths and areas lose decimals while the two stress formats gain one.
const char* ShearWriteUp::LengthFormat() { return IsSi() ? "%10.1f" : "%10.2f"; }
const char* ShearWriteUp::AreaFormat() { return IsSi() ? "%10.1f" : "%10.3f"; }
const char* ShearWriteUp::SigmaSaFormat() { return IsSi() ? "%10.2f" : "%10.1f"; }
const char* ShearWriteUp::TauFormat() { return IsSi() ? "%10.3f" : "%10.2f"; }
std::string ShearWriteUp::AreaUnit() { return UnitText(5); }

std::string ShearWriteUp::BarText(const CRcShearStArrInfo& arrangement) {
    // Stirrups not arranged ("配筋しない") hold no bar: there is nothing to count or space.
    if (arrangement.m_strBarName.empty()) return "-";
    // The inner strings are temporaries that live until the whole call has ended, so their c_str()
    // pointers stay valid while the text is formatted.
    return report::FormatText("%s - %s 本 ＠ %s %s", arrangement.m_strBarName.c_str(),
                              report::FormatText("%d", arrangement.m_nSets).c_str(),
                              Number(LengthFormat(), arrangement.m_dSpacing).c_str(), UnitText(4).c_str());
}

int ShearWriteUp::PrintShearStressFormula(graphics::DrawingSurface* surface, graphics::Point& position,
                                          bool reduced) const {
    const graphics::Point start = position;
    // The block works on a copy, so the caller's position changes only in the final assignment,
    // and only when drawing.
    graphics::Point at = position;
    Heading(surface, at, "■せん断応力度の照査は次式にて行う。", 2);
    Formula(surface, at, true, 2 * Pitch(),
            {{"@RD[τ][m]", cell::kLeftMiddle},
             {"=", cell::kDefault},
             {reduced ? "@RD[Ｓ][h]\nｂ･ｄ" : "Ｓ\nｂ･ｄ", cell::kDefault | cell::kMidLine}});
    // The fraction is two pitches high, its numerator and denominator being two lines of one cell;
    // the third pitch leaves a blank line.
    if (surface) at.y += 3 * Pitch();
    HereLine(surface, at);
    Legend(surface, at,
           {{"@RD[τ][m]", "部材断面に生じるｺﾝｸﾘｰﾄの平均せん断応力度", "", 21},
            {"ｄ", "部材断面の有効高", "", 4},
            {"ｂ", "部材断面幅", "", 4}});
    position = surface ? at : start;
    // 2 for the heading, 3 for the formula with its gap, 1 for "ここに、" and 3 legend rows.
    return 9 * Pitch();
}

int ShearWriteUp::PrintEffectiveHeightShear(graphics::DrawingSurface* surface, graphics::Point& position) const {
    graphics::Point at = position;
    Legend(surface, at, {{"@RD[Ｓ][h]", "部材の有効高の変化の影響を考慮したせん断力", "", 16}});
    Formula(surface, at, false, 2 * Pitch(),
            {{"@RD[Ｓ][h] = Ｓ - ", cell::kLeftMiddle},
             {"Ｍ\nｄ", cell::kDefault | cell::kMidLine},
             {"(tanβ + tanγ)", cell::kDefault}});
    // Legend has already moved the copy down one row, so the formula's two pitches bring the total
    // to the 3 returned.
    if (surface) position.y = at.y + 2 * Pitch();
    return 3 * Pitch();
}

int ShearWriteUp::PrintEffectiveHeightShearLegend(graphics::DrawingSurface* surface,
                                                  graphics::Point& position) const {
    return Legend(surface, position,
                  {{"Ｓ", "部材断面に作用するせん断力", "", 16},
                   {"Ｍ", "部材断面に作用する曲げモーメント", "", 18},
                   {"β", "部材圧縮縁が部材軸方向となす角度", "", 41},
                   {"γ", "引張鋼材が部材軸方向となす角度", "", 41}});
}

}  // namespace report
