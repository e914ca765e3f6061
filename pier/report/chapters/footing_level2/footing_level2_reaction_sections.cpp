/*
 * Prints the calculation pages for a footing's level-2 ground reaction as numbered sub-items:
 * heading and figures, symbol legends, tables, worked formulas, and the resulting moment at a
 * check position. PrintFootingLevel2GroundReactionItem filters the sub-item by case, code edition
 * and footing options, sets the start point, and passes it by reference to one printer, which
 * moves it down and returns the height used. The figures come from the seismic case found by
 * FoundCase, and the last stage also runs the calculation for its check position. A null surface
 * skips the table drawing while heights are still worked out, so every height must be computed
 * outside the drawing branches. A negative return means the item could not be printed.
 */
#include "pier/report/chapters/footing_level2/footing_level2_reaction_sections.h"

#include "common/model/forces/force_list.h"
#include "common/model/forces/force_table.h"
#include "common/model/globals.h"
#include "common/model/text/design_rounding.h"
#include "common/model/text/name_tables.h"
#include "common/rc/positions/rc_position.h"
#include "common/rc/positions/rc_result_base.h"
#include "common/report/table/print_table.h"
#include "common/report/text/report_text.h"
#include "pier/calc/footing/footing_check_access.h"
#include "pier/calc/footing/footing_options_of.h"
#include "pier/calc/footing/footing_section_geometry.h"
#include "pier/calc/footing/level2_foundation.h"
#include "pier/model/seismic/eq_case_root.h"
#include "pier/model/stability/safety_lv2_results.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/report/pier_report_context.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace pier {

namespace footing_level2_reaction_detail {


// Element number searched for in a check position's result. If the result has no such element, the
// moment is replaced by a note that no force acts.
constexpr int kGroundReactionLoad = 14;
// Indexes handed to UnitText for the length, force and moment units. Legend rows store them as
// well, with -1 meaning that no unit is shown.
constexpr int kLengthUnit = 12, kForceUnit = 17, kMomentUnit = 37;
// Shared by two legends: it is a row of the uplift legend, and its width is also passed when
// sizing the description column of the shear legend, so the two tables are laid out from the same
// text.
constexpr const char* kLongestLegend = "フーチング端部に浮上りが生じ始めるときの基礎底面モーメント";

using RowCell = FootingLevel2ReactionSections::RowCell;

RowCell Left(std::string t) { return {std::move(t), cell::kLeftMiddle}; }
RowCell Centre(std::string t) { return {std::move(t), cell::kDefault}; }
RowCell Right(std::string t) { return {std::move(t), cell::kRightMiddle}; }
// The text holds numerator and denominator separated by a newline, as in "12\n4". The Fraction
// width mode gives it wider padding than plain text in DrawRow.
RowCell Frac(std::string t) { return {std::move(t), 8210, RowCell::Fraction}; }
// The caller sets the width instead of having the text measured. Successive rows are separate
// tables, so giving the symbol and "=" cells the same fixed widths is what lines the equals signs
// up.
RowCell Fixed(std::string t, int width, int flags = cell::kLeftMiddle) { return {std::move(t), flags, RowCell::Fixed, width}; }

// A legend row: symbol, description, unit kind (-1 none).
struct ReactionLegendEntry {
    // May be empty in the uplift legend, where it marks a row that continues the one above and
    // gets no colon.
    std::string symbol;
    std::string description;
    // A negative value leaves the unit cell empty instead of calling UnitText.
    int unit = -1;
};

}  // namespace footing_level2_reaction_detail

using namespace footing_level2_reaction_detail;

// Draws one line of a formula as a borderless single-row table and returns the height it was
// given, also when there is no surface, so callers can add the result to y. The height is not
// derived from the text: a row with a fraction needs two pitches from its caller.
int FootingLevel2ReactionSections::DrawRow(graphics::DrawingSurface* surface, int x, int y,
                                           const std::vector<RowCell>& cells, int height) const {
    if (surface == nullptr) return height;
    auto table = NewTable(1, static_cast<int>(cells.size()), height, false);
    for (int c = 0; c < static_cast<int>(cells.size()); ++c) {
        const RowCell& cell = cells[static_cast<std::size_t>(c)];
        table->SetCell(0, c, cell.text, cell.flags);
        // A fixed cell takes its width as given. Otherwise the text is measured and padded by 4 mm
        // for a fraction or 2 mm for plain text.
        const int w = cell.width == RowCell::Fixed ? cell.fixed
                                                   : TextWidth(*surface, *table, cell.text) +
                                                         Mm(cell.width == RowCell::Fraction ? 4.0 : 2.0);
        table->SetColumnWidth(c, w);
    }
    DrawTable(*surface, *table, x, y);
    return height;
}

// Rounds each product before the caller adds it up, so the printed total is the sum of the rounded
// row moments and not the rounded sum of the exact ones.
double FootingLevel2ReactionSections::RowMoment(double k, double h, double w) {
    return RoundDesignValue(k * h * w, IsSi() ? 1 : 2);
}

int FootingLevel2ReactionSections::FootingOption(int index) const {
    return calc::FootingOptionsOf(Model()).Get(static_cast<FootingOptionId>(index));
}

// The option counts only in editions before the newest. When this is true, sub-items 0 to 8 are
// dropped and PrintLevel2GroundReactionForces prints the heading, the case line and the entered
// values itself.
bool FootingLevel2ReactionSections::UsesEnteredReactions() const {
    return FootingOption(kFootFoundationReaction) != 0 && g_CodeEdition < kNewestEdition;
}

// Cases are stored per direction, so the section is first mapped to its direction. The result is
// null when there is no such case or when it is of another type, so callers have to test it before
// use.
CTarvoSafetyLV2FoundResult* FootingLevel2ReactionSections::FoundCase(int section, int caseIndex) const {
    CTarvoSafetyLV2Base* eqCase = Model().GetEqCaseRoot().GetCase(calc::GetFootingSectionDirection(section), caseIndex);
    return dynamic_cast<CTarvoSafetyLV2FoundResult*>(eqCase);
}

// Returns 0 for a sub-item ruled out before printing, a negative value on failure, and otherwise
// the printed height including the blank lines above it. The caller's y is not changed, so the
// caller has to advance by the returned height.
int FootingLevel2ReactionSections::PrintFootingLevel2GroundReactionItem(graphics::DrawingSurface* surface, int y,
                                                                       int itemNumber, int kind, int section,
                                                                       int side, std::ptrdiff_t position,
                                                                       int caseIndex, int subItem, bool firstOnPage) {
    if (subItem < 0 || subItem >= kSubItemCount) return 0;
    // Sub-items 0 to 4 hold headings, figures and legends that do not depend on the case, so they
    // appear once, with the first case.
    if (caseIndex != 0 && subItem <= 4) return 0;
    const bool newest = g_CodeEdition >= kNewestEdition;
    // Entered reactions need no derivation, so just the sub-items from 9 up remain.
    if (UsesEnteredReactions() && subItem <= 8) return 0;
    // The uplift legend, the moment table and the eccentricity formula belong to the newest
    // edition alone. For older editions the case tables therefore begin with sub-item 6.
    if ((subItem == 5 || subItem == 7 || subItem == 4) && !newest) return 0;
    // No gap at the top of a page, nor before sub-item 4, which carries on the legend of sub-item
    // 3. The heading gets two blank lines and other sub-items one. For example, a heading further
    // down a page starts at y + 2 pitches, and those 2 pitches are added to the returned height.
    const int blank = (firstOnPage || subItem == 4) ? 0 : (subItem == 0 ? 2 : 1);
    graphics::Point at{Mm(8.0), y + blank * Pitch()};
    int height = 0;
    switch (subItem) {
    case 0: height = PrintLevel2GroundReactionHeading(surface, at, itemNumber); break;
    case 1: height = PrintLevel2ShearReactionFormula(surface, at); break;
    case 2: height = PrintLevel2ReactionDistributionFigure(surface, at); break;
    case 3: height = PrintLevel2ShearReactionLegend(surface, at); break;
    case 4: height = PrintLevel2UpliftMomentLegend(surface, at); break;
    case 5: height = PrintLevel2MomentMLTable(surface, at, section, caseIndex); break;
    case 6: height = PrintLevel2VerticalLoadTable(surface, at, section, caseIndex); break;
    case 7: height = PrintLevel2EccentricityFormula(surface, at, section, caseIndex); break;
    case 8: height = PrintLevel2ShearReactionCalculation(surface, at, section, caseIndex); break;
    // Sub-items from 9 up print the force at the check position; this is the one printer that
    // needs the side, position and kind.
    default:
        height = PrintLevel2GroundReactionForces(surface, at, itemNumber, section, side, position, caseIndex, kind,
                                                 firstOnPage);
        break;
    }
    // A failure must leave before the blank lines are added, because -1 plus a pitch would look
    // like a valid positive height.
    if (height < 0) return height;
    return height + blank * Pitch();
}

// Prints the numbered title and a figure, and fails with -1 if the figure cannot be placed.
int FootingLevel2ReactionSections::PrintLevel2GroundReactionHeading(graphics::DrawingSurface* surface,
                                                                   graphics::Point& position, int itemNumber) const {
    TextLine(surface, position.x, position.y, report::FormatText("(%d)地盤反力による作用力", itemNumber));
    const int top = position.y + 2 * Pitch();
    // The same surcharge option adds the surcharge weight row to the shear legend, so the figure
    // and the legend have to be switched together.
    const char* figure = FootingOption(kFootTotalVSurcharge) != 0 ? "FigEqGReact1.wmf" : "FigEqGReact2.wmf";
    if (!FigureFile(surface, Mm(11.0), top, 60.0, 50.0, figure)) return -1;
    // The 50 mm repeats the figure height passed to FigureFile above, followed by a 3 mm gap.
    // Changing one without the other would make the next item overlap or drift.
    const int height = 2 * Pitch() + Mm(50.0) + Mm(3.0);
    position.y += height;
    return height;
}

int FootingLevel2ReactionSections::PrintLevel2ShearReactionFormula(graphics::DrawingSurface* surface,
                                                                  graphics::Point& position) const {
    TextLine(surface, position.x, position.y, "■せん断地盤反力は次式により求める。");
    const int top = position.y + 2 * Pitch();
    // This option also adds two coefficients to the legend and selects the weighted fraction in
    // PrintLevel2ShearReactionCalculation. All three places must agree, or the printed formula
    // would not match its numbers.
    const bool second = FootingOption(kFootHgFormula) != 0;
    const char* figure = g_CodeEdition >= kNewestEdition ? (second ? "FigLevel2Exp1B.wmf" : "FigLevel2Exp1.wmf")
                                                         : (second ? "ExpEqGReactH8B.wmf" : "ExpEqGReact.wmf");
    if (!FigureFile(surface, Mm(11.0), top, 80.0, 28.0, figure)) return -1;
    const int height = 2 * Pitch() + Mm(28.0) + Mm(3.0);
    position.y += height;
    return height;
}

int FootingLevel2ReactionSections::PrintLevel2ReactionDistributionFigure(graphics::DrawingSurface* surface,
                                                                        graphics::Point& position) const {
    if (g_CodeEdition < kNewestEdition) return 0;
    if (!FigureFile(surface, Mm(11.0), position.y, 80.0, 30.0, "FigLevel2Exp2.wmf")) return -1;
    const int height = Mm(30.0) + Mm(3.0);
    position.y += height;
    return height;
}

// Collects the rows before the table is created, because the edition and the options change their
// number and the row count determines the height, also when nothing is drawn.
int FootingLevel2ReactionSections::PrintLevel2ShearReactionLegend(graphics::DrawingSurface* surface,
                                                                 graphics::Point& position) const {
    const bool newest = g_CodeEdition >= kNewestEdition;
    std::vector<ReactionLegendEntry> rows;
    rows.push_back({newest ? "@RD[Ｈ][N]" : "Ｈ", "基礎底面に作用するせん断地盤反力", kForceUnit});
    rows.push_back({"Ｖ", "基礎底面に作用する鉛直荷重", kForceUnit});
    // In the newest edition the footing length is explained in the uplift legend instead, so
    // listing it here too would show it twice.
    if (!newest) rows.push_back({"Ｂ", "照査方向のフーチング長さ", kLengthUnit});
    rows.push_back({"@RD[ｈ][G]", "基礎底面から慣性力の作用重心位置までの高さ", kLengthUnit});
    rows.push_back({"@RD[Ｗ][U]", "当該橋脚が支持している上部構造部分の重量", kForceUnit});
    rows.push_back({"@RD[ｈ][U]", "基礎底面から上部構造部分の慣性力作用位置までの高さ", kLengthUnit});
    rows.push_back({"@RD[Ｗ][P]", "橋脚躯体の重量", kForceUnit});
    rows.push_back({"@RD[ｈ][P]", "基礎底面から橋脚躯体部分の慣性力作用位置までの高さ", kLengthUnit});
    rows.push_back({"@RD[Ｗ][F]", "フーチング重量", kForceUnit});
    rows.push_back({"@RD[ｈ][F]", "基礎底面からフーチングの慣性力作用位置までの高さ", kLengthUnit});
    rows.push_back({"@RD[Ｒ][D]", "上部構造の死荷重反力", kForceUnit});
    if (FootingOption(kFootTotalVSurcharge) != 0) rows.push_back({"@RD[Ｗ][S]", "上載土重量", kForceUnit});
    // The two coefficients occur only in the formula variant that weights each load by its seismic
    // coefficient. They have no dimension, hence unit -1.
    if (FootingOption(kFootHgFormula) != 0) {
        rows.push_back({"@RD[ｋ][hcF]", "@RD[Ｗ][U],@RD[Ｗ][P]に作用させる設計水平震度", -1});
        rows.push_back({"@RD[ｋ][hcG]", "@RD[Ｗ][F]に作用させる設計水平震度", -1});
    }
    TextLine(surface, position.x, position.y, "ここで、");
    const int top = position.y + Pitch();
    auto table = NewTable(static_cast<int>(rows.size()), 4, Pitch(), false);
    // One line for the lead-in text plus the table, matching the top set one pitch lower.
    const int height = Pitch() + TableHeight(*table);
    if (surface != nullptr) {
        for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
            const ReactionLegendEntry& e = rows[static_cast<std::size_t>(r)];
            table->SetCell(r, 0, e.symbol, cell::kLeftMiddle);
            table->SetCell(r, 1, ":", cell::kDefault);
            table->SetCell(r, 2, e.description, cell::kLeftMiddle);
            table->SetCell(r, 3, e.unit < 0 ? std::string() : "(" + UnitText(e.unit) + ")", cell::kLeftMiddle);
        }
        FitColumn(*surface, *table, 0, 4 * Blank());
        FitColumn(*surface, *table, 1);
        FitColumn(*surface, *table, 2, TextWidth(*surface, kLongestLegend));
        FitColumn(*surface, *table, 3);
        DrawTable(*surface, *table, position.x + Mm(3.0), top);
    }
    position.y += height;
    return height;
}

// Continues the shear legend without a lead-in line, using the same indent and the same symbol
// column width so that both read as one table.
int FootingLevel2ReactionSections::PrintLevel2UpliftMomentLegend(graphics::DrawingSurface* surface,
                                                                graphics::Point& position) const {
    if (g_CodeEdition < kNewestEdition) return 0;
    const ReactionLegendEntry rows[7] = {
        {"@RD[ｅ][N]", "フーチング中心から地盤反力度の合力の作用位置までの距離", kLengthUnit},
        {"@RD[Ｍ][O]", kLongestLegend, kMomentUnit},
        {"", "@RD[Ｍ][O] = Ｂ･Ｖ/6", -1},
        {"Ｂ", "照査方向のフーチング長さ", kLengthUnit},
        {"@RD[Ｍ][L]", "耐震設計編12.4に規定する橋脚基礎の設計水平震度が作用した", -1},
        {"", "ときに、基礎の浮上りによるエネルギー吸収が行われないと仮", -1},
        {"", "定した際の基礎底面モーメント", kMomentUnit},
    };
    auto table = NewTable(7, 4, Pitch(), false);
    const int height = TableHeight(*table);
    if (surface != nullptr) {
        for (int r = 0; r < 7; ++r) {
            table->SetCell(r, 0, rows[r].symbol, cell::kLeftMiddle);
            // A continuation row has no symbol and must not get a colon. The description of M_L
            // spans three rows this way, with its unit on the last one.
            table->SetCell(r, 1, rows[r].symbol.empty() ? "" : ":", cell::kDefault);
            table->SetCell(r, 2, rows[r].description, cell::kLeftMiddle);
            table->SetCell(r, 3, rows[r].unit < 0 ? std::string() : "(" + UnitText(rows[r].unit) + ")",
                           cell::kLeftMiddle);
        }
        FitColumn(*surface, *table, 0, 4 * Blank());
        for (int c = 1; c < 4; ++c) FitColumn(*surface, *table, c);
        DrawTable(*surface, *table, position.x + Mm(3.0), position.y);
    }
    position.y += height;
    return height;
}

// Prints the line that identifies a case, numbered from 1, so case index 0 reads as case 1. It
// takes up two pitches.
void FootingLevel2ReactionSections::PrintLevel2CaseLine(graphics::DrawingSurface* surface, graphics::Point& position,
                                                       int direction, int caseIndex,
                                                       const CTarvoSafetyLV2Base& eqCase) const {
    if (surface != nullptr)
        TextLine(surface, position.x, position.y,
                 report::FormatText("■ %d ｹｰｽ [慣性力方向:%s] [浮力%s] [地震動%s]", caseIndex + 1,
                                    GetDirectionSideName(direction, eqCase.GetInertiaDirection()),
                                    GetConsiderName(eqCase.GetBuoyancy(), 0),
                                    GetSeismicTypeName(eqCase.GetGroundMotionType(), 0)));
    // Moves on outside the surface test, because callers derive their height from how far the
    // position has moved.
    position.y += 2 * Pitch();
}

// Shows how M_L is built up as the sum of coefficient × height × weight for superstructure, pier
// body and footing. If M_L was entered, the table also carries asterisks, the entered value beside
// the total, and a footnote, which adds to the height.
int FootingLevel2ReactionSections::PrintLevel2MomentMLTable(graphics::DrawingSurface* surface,
                                                           graphics::Point& position, int section,
                                                           int caseIndex) const {
    const CTarvoSafetyLV2FoundResult* c = FoundCase(section, caseIndex);
    if (c == nullptr) return -1;
    const int start = position.y;
    const bool entered = c->m_bMLEntered != 0;
    PrintLevel2CaseLine(surface, position, calc::GetFootingSectionDirection(section), caseIndex, *c);
    std::string title = "・@RD[Ｍ][L]の計算";
    if (entered) title += " (計算に用いる@RD[Ｍ][L]は入力値を用いる)";
    MarkupLine(surface, position.x, position.y, title);
    position.y += Pitch();

    // Five rows: the header, three parts and the total. The name and symbol columns are merged in
    // the header and total rows.
    auto table = NewTable(5, 6, Row12());
    // The header holds two-line titles, so it is 2.4 font heights tall. This has to be set before
    // the table height is read.
    table->SetRowHeight(0, FontHeight() * 24 / 10);
    const int tableHeight = TableHeight(*table);
    if (surface != nullptr) {
        table->SetCell(0, 0, "項　目", cell::kDefault | cell::kMergeRight);
        table->SetCell(0, 1, "", cell::kDefault);
        table->SetCell(0, 2, "鉛直力\n(" + UnitText(kForceUnit) + ")", cell::kDefault);
        table->SetCell(0, 3, "作用位置\n(m)", cell::kDefault);
        table->SetCell(0, 4, "設計水\n平震度", cell::kDefault);
        table->SetCell(0, 5, "モーメント\n(" + UnitText(kMomentUnit) + ")", cell::kDefault);
        struct Part {
            const char* name;
            const char* symbol;
            double w, h, k;
            bool marked;
        };
        // An entered M_L marks only the superstructure and pier coefficients, since those are the
        // ones the footnote describes as calculated back from it. The footing row is not marked.
        const Part parts[3] = {{"上部構造", "@RD[Ｗ][U]", c->m_dWU, c->m_dHU, c->m_dKhcU, entered},
                               {"橋脚部自重", "@RD[Ｗ][P]", c->m_dWP, c->m_dHP, c->m_dKhcP, entered},
                               {"ﾌｰﾁﾝｸﾞ自重", "@RD[Ｗ][F]", c->m_dWF, c->m_dHF, c->m_dKhcF, false}};
        double sumW = 0.0, sumM = 0.0;
        for (int r = 0; r < 3; ++r) {
            const Part& p = parts[r];
            // The stored coefficient is used, not the two-decimal text of the cell. With k =
            // 0.456, h = 10 and w = 1000 the cell shows 0.46, while the product before rounding is
            // 4560 and not 4600.
            const double m = RowMoment(p.k, p.h, p.w);
            table->SetCell(r + 1, 0, p.name, cell::kLeftMiddle | cell::kMergeRight | cell::kKeepTextRight);
            table->SetCell(r + 1, 1, p.symbol, cell::kLeftMiddle);
            table->SetCell(r + 1, 2, ForceText(p.w), cell::kRightMiddle);
            table->SetCell(r + 1, 3, LengthText(p.h), cell::kRightMiddle);
            table->SetCell(r + 1, 4, (p.marked ? "* " : "") + Number("%10.2f", p.k), cell::kRightMiddle);
            table->SetCell(r + 1, 5, ForceText(m), cell::kRightMiddle);
            sumW += p.w;
            sumM += m;
        }
        table->SetCell(4, 0, "計", cell::kDefault | cell::kMergeRight);
        table->SetCell(4, 1, "", cell::kDefault);
        table->SetCell(4, 2, ForceText(sumW), cell::kRightMiddle);
        table->SetCell(4, 3, "", cell::kDefault | cell::kDiagonal);
        table->SetCell(4, 4, "", cell::kDefault | cell::kDiagonal);
        table->SetCell(4, 5, ForceText(sumM), cell::kRightMiddle);
        // Measures only the three part rows, because the header and total texts are merged across
        // two columns and would make the name column too wide.
        table->SetColumnWidth(0, std::max(10 * Blank(), ColumnTextWidth(*surface, *table, 0, 1, 3)) + Mm(2.0));
        FitColumn(*surface, *table, 1, 3 * Blank());
        FitColumn(*surface, *table, 2, 11 * Blank());
        FitColumn(*surface, *table, 3, 8 * Blank());
        FitColumn(*surface, *table, 4, 8 * Blank());
        FitColumn(*surface, *table, 5, 11 * Blank());
        DrawTable(*surface, *table, position.x, position.y);
        if (entered) {
            const int right = position.x + TableWidth(*table) + Mm(2.0);
            // Finds the top of the total row. With a header of 24 and four rows of 12 the table is
            // 72 high, and 72 - 12 = 60 is the offset at which the entered value is written.
            const int lastRow = position.y + tableHeight - table->GetRowHeight(4);
            TextLine(surface, right, lastRow, report::FormatText("(入力値=%s)", ForceText(c->m_dML).c_str()));
        }
    }
    position.y += tableHeight;
    // The footnote adds 2 mm and one line. This stays outside the drawing branch so that a
    // measured height equals the drawn one.
    if (entered) {
        position.y += Mm(2.0);
        MarkupLine(surface, position.x, position.y,
                   "＊@RD[Ｗ][U]、@RD[Ｗ][P]に乗じる設計水平震度は、入力した@RD[Ｍ][L]値から逆算して求めた値。");
        position.y += Pitch();
    }
    return position.y - start;
}

// Lists the vertical loads of the case and their sum. The table grows with the number of elements:
// n rows plus a header and a total.
int FootingLevel2ReactionSections::PrintLevel2VerticalLoadTable(graphics::DrawingSurface* surface,
                                                               graphics::Point& position, int section,
                                                               int caseIndex) const {
    const CTarvoSafetyLV2FoundResult* c = FoundCase(section, caseIndex);
    if (c == nullptr) return -1;
    const int start = position.y;
    // In the newest edition the moment table, printed just before for the same case, already shows
    // the case line. In older editions this is the first table of the case, so it prints the line
    // here.
    if (g_CodeEdition < kNewestEdition)
        PrintLevel2CaseLine(surface, position, calc::GetFootingSectionDirection(section), caseIndex, *c);
    TextLine(surface, position.x, position.y, "・基礎底面に作用する鉛直荷重の集計");
    position.y += Pitch();
    const CForceTableRoot& rows = *c->GetCompanionTable();
    const int n = static_cast<int>(rows.GetElementCount(false));
    auto table = NewTable(n + 2, 3, Pitch() * 12 / 10);
    table->SetRowHeight(0, 2 * Pitch());
    const int tableHeight = TableHeight(*table);
    if (surface != nullptr) {
        // Indexed by the element's m_nKind, 0 to 6, so the order of these pairs must follow that
        // numbering.
        static const char* const kNames[7][2] = {{"上部工反力", "@RD[Ｒ][D]"}, {"橋脚部自重", "@RD[Ｗ][P]"},
                                                 {"ﾌｰﾁﾝｸﾞ自重", "@RD[Ｗ][F]"}, {"上載土", "@RD[Ｗ][S]"},
                                                 {"土圧", "@RD[Ｗ][E]"},       {"浮力", "@RD[Ｗ][W]"},
                                                 {"任意荷重", "@RD[Ｗ][A]"}};
        table->SetCell(0, 0, "項　目", cell::kDefault | cell::kMergeRight);
        table->SetCell(0, 1, "", cell::kDefault);
        table->SetCell(0, 2, "鉛直力\n(" + UnitText(kForceUnit) + ")", cell::kDefault);
        double sum = 0.0;
        for (int i = 0; i < n; ++i) {
            const CForceTableElement* e = rows.GetElement(i, false);
            if (e == nullptr) return -1;
            // An element of a kind outside 0 to 6 gets blank name cells, but its force is still
            // printed and counted, so the total stays the sum of the rows shown.
            const bool named = e->m_nKind >= 0 && e->m_nKind < 7;
            table->SetCell(i + 1, 0, named ? kNames[e->m_nKind][0] : "",
                           cell::kLeftMiddle | cell::kMergeRight | cell::kKeepTextRight);
            table->SetCell(i + 1, 1, named ? kNames[e->m_nKind][1] : "", cell::kLeftMiddle);
            table->SetCell(i + 1, 2, ForceText(e->m_dV), cell::kRightMiddle);
            sum += e->m_dV;
        }
        table->SetCell(n + 1, 0, "計", cell::kDefault | cell::kMergeRight);
        table->SetCell(n + 1, 1, "", cell::kDefault);
        table->SetCell(n + 1, 2, ForceText(sum), cell::kRightMiddle);
        const int names = ColumnTextWidth(*surface, *table, 0, 1, n);
        const int symbols = ColumnTextWidth(*surface, *table, 1, 1, n);
        const int least = TextWidth(*surface, "項　目") + Mm(2.0);
        int nameWidth = names + Mm(2.0);
        const int symbolWidth = symbols + Mm(2.0);
        // The merged header spans the name and symbol columns, so together they must hold its
        // text. If the widths are 20 and 10 and the header needs 36, the name column is widened to
        // 26.
        if (nameWidth + symbolWidth < least) nameWidth = least - symbolWidth;
        table->SetColumnWidth(0, nameWidth);
        table->SetColumnWidth(1, symbolWidth);
        table->SetColumnWidth(2, ColumnTextWidth(*surface, *table, 2) + Mm(5.0));
        DrawTable(*surface, *table, position.x, position.y);
    }
    position.y += tableHeight;
    return position.y - start;
}

// Writes out e_N = [3 - 12 / (4 + √(6 (M_L/M_O)² - 2))] × M_O/V with the case's values, then the
// stored result. As a check, M_L = M_O gives √4 = 2 and 12/6 = 2, so the bracket is 1 and e_N =
// M_O/V, which is B/6 with M_O = B·V/6.
int FootingLevel2ReactionSections::PrintLevel2EccentricityFormula(graphics::DrawingSurface* surface,
                                                                 graphics::Point& position, int section,
                                                                 int caseIndex) const {
    const CTarvoSafetyLV2FoundResult* c = FoundCase(section, caseIndex);
    // Two lines for the fraction row and one for the value row, matching the heights passed to
    // DrawRow below.
    const int height = 3 * Pitch();
    if (surface != nullptr && c != nullptr) {
        const int first = 4 * Blank() + Mm(2.0);
        const int equals = TextWidth(*surface, "=") + Mm(2.0);
        const int x = position.x + Mm(3.0);
        DrawRow(surface, x, position.y,
                 {Fixed("@RD[e][N]", first), Fixed("=", equals, cell::kDefault), Centre("[ 3 -"),
                  Frac(report::FormatText("12\n4 + { 6 @MM[][*] (%s/%s)@RU[][2] - 2 }@RU[][1/2]",
                                          ForceText(c->m_dML).c_str(), ForceText(c->m_dMO).c_str())),
                  Centre("] @MM[][*]"),
                  Frac(report::FormatText("%s\n%s", ForceText(c->m_dMO).c_str(), ForceText(c->m_dV).c_str()))},
                 2 * Pitch());
        // The result is the stored m_dEN; nothing is recalculated here. The empty first cell keeps
        // the equals sign under the one above.
        DrawRow(surface, x, position.y + 2 * Pitch(),
                 {Fixed("", first), Fixed("=", equals, cell::kDefault), Right(LengthText(c->m_dEN)),
                  Left(UnitText(kLengthUnit))},
                 Pitch());
    }
    position.y += height;
    return height;
}

// Writes out h_G and then the shear reaction. The newest edition uses H_N = V·e_N/h_G, older ones
// H = V·(B/2 - B/20)/h_G. The results are the case's stored values, shown beside the substituted
// numbers.
int FootingLevel2ReactionSections::PrintLevel2ShearReactionCalculation(graphics::DrawingSurface* surface,
                                                                      graphics::Point& position, int section,
                                                                      int caseIndex) const {
    const CTarvoSafetyLV2FoundResult* c = FoundCase(section, caseIndex);
    const bool newest = g_CodeEdition >= kNewestEdition;
    // h_G: 2 lines, its value 1 line, H_N 2 lines (newest) or 2 lines + 1 mm + 1 line (older).
    const int last = newest ? 2 * Pitch() : 2 * Pitch() + Mm(1.0) + Pitch();
    const int height = 3 * Pitch() + last;
    if (surface != nullptr && c != nullptr) {
        // This table is never drawn. It only lets the symbol be measured as table text, so that
        // the first column fits it in each row below.
        auto probe = NewTable(1, 1, Pitch(), false);
        const int first = TextWidth(*surface, *probe, "@RD[Ｈ][N]") + Mm(2.0);
        const int equals = TextWidth(*surface, "=") + Mm(2.0);
        const int x = position.x + Mm(3.0);
        int y = position.y;
        const std::string wu = ForceText(c->m_dWU), wp = ForceText(c->m_dWP), wf = ForceText(c->m_dWF);
        const std::string hu = LengthText(c->m_dHU), hp = LengthText(c->m_dHP), hf = LengthText(c->m_dHF);
        std::string fraction;
        // Here h_G is the sum of W·k·h over the sum of W·k. The superstructure and pier terms both
        // show m_dKhcU, in line with the legend's single coefficient for W_U and W_P, and the
        // footing has its own.
        if (FootingOption(kFootHgFormula) != 0) {
            const std::string kf = Number("%10.2f", c->m_dKhcU), kg = Number("%10.2f", c->m_dKhcF);
            fraction = report::FormatText(
                "%s @MM[][*] %s @MM[][*] %s + %s @MM[][*] %s @MM[][*] %s + %s @MM[][*] %s @MM[][*]%s\n"
                "%s @MM[][*] %s + %s @MM[][*] %s + %s @MM[][*] %s",
                wu.c_str(), kf.c_str(), hu.c_str(), wp.c_str(), kf.c_str(), hp.c_str(), wf.c_str(), kg.c_str(),
                hf.c_str(), wu.c_str(), kf.c_str(), wp.c_str(), kf.c_str(), wf.c_str(), kg.c_str());
        } else {
            // Without coefficients h_G is the plain weighted mean height. Weights of 100, 50 and
            // 50 at heights 10, 5 and 1 give (1000 + 250 + 50) / 200 = 6.5.
            fraction = report::FormatText("%s @MM[][*] %s + %s @MM[][*] %s + %s @MM[][*] %s\n%s + %s + %s",
                                          wu.c_str(), hu.c_str(), wp.c_str(), hp.c_str(), wf.c_str(), hf.c_str(),
                                          wu.c_str(), wp.c_str(), wf.c_str());
        }
        y += DrawRow(surface, x, y, {Fixed("@RD[ｈ][G]", first), Fixed("=", equals, cell::kDefault), Frac(fraction)},
                      2 * Pitch());
        y += DrawRow(surface, x, y,
                      {Fixed("", first), Fixed("=", equals, cell::kDefault), Right(LengthText(c->m_dHG)),
                       Left(UnitText(kLengthUnit))},
                      Pitch());
        if (newest) {
            DrawRow(surface, x, y,
                     {Fixed("@RD[Ｈ][N]", first), Fixed("=", equals, cell::kDefault),
                      Frac(report::FormatText("%s @MM[][*] %s\n%s", ForceText(c->m_dV).c_str(),
                                              LengthText(c->m_dEN).c_str(), LengthText(c->m_dHG).c_str())),
                      Centre("="), Right(ForceText(c->m_dHN)), Left(UnitText(kForceUnit))},
                     2 * Pitch());
        } else {
            // V × (B/2 - B/20) over h_G: the numerator's pieces in columns 2..8 above a bar.
            auto table = NewTable(3, 12, Pitch(), false);
            // Row 0 holds the numerator and is two lines tall for its inner fractions. Row 1 is a
            // 1 mm strip carrying the bar, the symbol and the result, and row 2 holds h_G.
            table->SetRowHeight(0, 2 * Pitch());
            table->SetRowHeight(1, Mm(1.0));
            const std::string b = LengthText(c->m_dB);
            // Pieces of the numerator for columns 2 to 8, hence the col - 2 index. The bracket
            // equals 0.45 B: with B = 10, V = 1000 and h_G = 9 the reaction is 1000 × 4.5 / 9 =
            // 500.
            const std::string top[7] = {ForceText(c->m_dV), "@MM[][*]", "(", b + "\n2", "-", b + "\n20", ")"};
            for (int col = 2; col <= 8; ++col)
                table->SetCell(0, col, top[col - 2], col == 5 || col == 7 ? 8210 : col == 2 ? cell::kRightMiddle : cell::kDefault);
            table->SetCell(1, 0, "Ｈ", cell::kLeftMiddle);
            table->SetCell(1, 1, "=", cell::kDefault);
            // Merges columns 2 to 8 into one continuous bar. Column 8 must not merge to the right,
            // or the bar would run into the equals sign in column 9.
            for (int col = 2; col <= 8; ++col)
                table->SetCell(1, col, "", cell::kDefault | cell::kMidLine | (col < 8 ? cell::kMergeRight : 0));
            table->SetCell(1, 9, "=", cell::kDefault);
            table->SetCell(1, 10, ForceText(c->m_dHN), cell::kRightMiddle);
            table->SetCell(1, 11, UnitText(kForceUnit), cell::kLeftMiddle);
            table->SetCell(2, 2, LengthText(c->m_dHG), cell::kDefault | cell::kMergeRight);
            // Completes the merge begun in column 2, so that h_G is centred under the whole bar.
            for (int col = 3; col <= 8; ++col)
                table->SetCell(2, col, "", cell::kDefault | (col < 8 ? cell::kMergeRight : 0));
            table->SetColumnWidth(0, first);
            table->SetColumnWidth(1, equals);
            for (int col = 2; col <= 8; ++col) {
                const bool fraction = col == 5 || col == 7;
                table->SetColumnWidth(col, TextWidth(*surface, *table, top[col - 2]) +
                                               Mm(fraction ? 4.0 : 2.0));
            }
            // Replaces the width set in the loop, giving the closing bracket the same width as the
            // opening one in column 4. It must come after the loop, which would otherwise
            // overwrite it.
            table->SetColumnWidth(8, table->GetColumnWidth(4));
            for (int col = 9; col <= 11; ++col) FitColumn(*surface, *table, col);
            DrawTable(*surface, *table, x, y);
        }
    }
    position.y += height;
    return height;
}

// Takes the place of the moment when the result holds no ground reaction. The reason given depends
// on whether the reaction is considered beyond the check position or by where it acts on the
// overhang.
int FootingLevel2ReactionSections::PrintNoGroundReactionNote(graphics::DrawingSurface* surface,
                                                            graphics::Point& position) const {
    const bool beyond = g_CodeEdition >= kNewestEdition || FootingOption(kFootLevel2ShearPosition) != 0;
    const std::string note = std::string(beyond ? "地盤反力の分布が照査位置以遠に無いため、"
                                                : "地盤反力の作用位置がﾌｰﾁﾝｸﾞの張出し部に無いため、") +
                             "作用力はありません。";
    TextLine(surface, position.x + Mm(3.0), position.y, note);
    position.y += Pitch();
    return Pitch();
}

// Shows the full width L of the reaction and the part L' beyond the check position. If they
// differ, two notes explain how the vertical and horizontal reactions are reduced to that part.
int FootingLevel2ReactionSections::PrintReactionWidthTable(graphics::DrawingSurface* surface,
                                                          graphics::Point& position,
                                                          const calc::Level2GroundRecord& record) const {
    const int x = position.x + Mm(3.0);
    auto table = NewTable(2, 5, Pitch(), false);
    // The tolerance keeps rounding noise from triggering the notes. With L = 5.0 and L' = 2.0 they
    // appear, and the L'/L factor named in the second note would be 0.4.
    const bool notes = std::fabs(record.width - record.loaded) > 0.0001;
    // With notes, four lines follow the table: a blank one, two of text and another blank. Without
    // them there is a single blank line.
    const int height = TableHeight(*table) + (notes ? 4 : 1) * Pitch();
    if (surface != nullptr) {
        const char* rows[2][2] = {{"地盤反力の分布幅", "L"}, {"照査位置以遠の地盤反力分布幅", "L'"}};
        const double values[2] = {record.width, record.loaded};
        for (int r = 0; r < 2; ++r) {
            table->SetCell(r, 0, rows[r][0], cell::kLeftMiddle);
            table->SetCell(r, 1, rows[r][1], cell::kLeftMiddle);
            table->SetCell(r, 2, "=", cell::kDefault);
            table->SetCell(r, 3, LengthText(values[r]), cell::kRightMiddle);
            table->SetCell(r, 4, UnitText(kLengthUnit), cell::kLeftMiddle);
        }
        for (int c = 0; c < 5; ++c) FitColumn(*surface, *table, c);
        DrawTable(*surface, *table, x, position.y);
        if (notes) {
            const int below = position.y + TableHeight(*table) + Pitch();
            TextLine(surface, x, below, "鉛直地盤反力は、L'間の鉛直地盤反力を用いる。");
            TextLine(surface, x, below + Pitch(),
                     FootingOption(kFootHorizontalReactionSplit) != 0
                         ? "水平地盤反力は、用いた鉛直地盤反力比で補正した値を用いる。"
                         : "水平地盤反力は、L'/Lで補正した値を用いる。");
        }
    }
    position.y += height;
    return height;
}

// Shows the vertical and shear reactions of the case in place of their derivation. It takes a
// direction instead of a section because its caller has already mapped one to the other.
int FootingLevel2ReactionSections::PrintInputFoundationReactionTable(graphics::DrawingSurface* surface,
                                                                    graphics::Point& position, int direction,
                                                                    int caseIndex) const {
    const auto* c = dynamic_cast<const CTarvoSafetyLV2FoundResult*>(Model().GetEqCaseRoot().GetCase(direction, caseIndex));
    auto table = NewTable(2, 2, Row12());
    table->SetRowHeight(0, FontHeight() * 24 / 10);
    const int height = TableHeight(*table);
    if (surface != nullptr && c != nullptr) {
        table->SetCell(0, 0, "鉛直地盤反力\n(" + UnitText(kForceUnit) + ")", cell::kDefault);
        table->SetCell(0, 1, "せん断地盤反力\n(" + UnitText(kForceUnit) + ")", cell::kDefault);
        table->SetCell(1, 0, ForceText(c->m_dV), cell::kRightMiddle);
        table->SetCell(1, 1, ForceText(c->m_dHN), cell::kRightMiddle);
        FitColumnsAlike(*surface, *table, 0, 1, 14 * Blank());
        DrawTable(*surface, *table, position.x, position.y);
    }
    position.y += height;
    return height;
}

// Recalculates the reaction at one check position and prints the moment as M = H·y - V·x, or -V·x
// when no horizontal force is taken. With entered reactions it also prints the heading and case
// line that the skipped sub-items would have supplied.
int FootingLevel2ReactionSections::PrintLevel2GroundReactionForces(graphics::DrawingSurface* surface,
                                                                  graphics::Point& position, int itemNumber,
                                                                  int section, int side,
                                                                  std::ptrdiff_t checkPosition, int caseIndex,
                                                                  int kind, bool firstOnPage) {
    CTarvoPCalc& model = Model();
    const CRcPosition* p = calc::GetFootingCheckPosition(model, kind, section, side, checkPosition, 0);
    const CRcResultBase* result = p != nullptr ? p->GetResult(caseIndex, 1) : nullptr;
    double distance = 0.0, lever = 0.0;
    const int direction = calc::GetFootingSectionDirection(section);
    CTarvoSafetyLV2FoundResult* c = FoundCase(section, caseIndex);
    // Everything needed is checked before the first text is written, so a failure here leaves
    // nothing half printed.
    if (result == nullptr || c == nullptr ||
        !calc::GetEqCheckPositionDistances(model, section, side, checkPosition, kind, distance, lever))
        return -1;
    calc::Level2GroundRecord record;
    // The local lever is the vertical arm y of the horizontal force and is stored as depth before
    // the record is passed on. It is not record.lever, which is printed below as the arm x of the
    // vertical force.
    record.depth = lever;
    CForceList forces;
    // The case's level-2 forces cannot be computed on the document (its calculation has said why):
    // the chapter cannot be printed, and the report says so in its place.
    if (calc::CalcLevel2GroundReactionAtPosition(model, section, caseIndex, *c, distance, forces, record, kind) == 0) {
        Context().NoteUncomputable();
        return -1;
    }

    const int start = position.y;
    if (UsesEnteredReactions()) {
        if (caseIndex == 0) {
            // The caller has already left one blank line for this sub-item. This adds a second,
            // the same spacing as before the regular heading.
            if (!firstOnPage) position.y += Pitch();
            TextLine(surface, position.x, position.y, report::FormatText("(%d)地盤反力による作用力", itemNumber));
            position.y += 2 * Pitch();
        }
        PrintLevel2CaseLine(surface, position, direction, caseIndex, *c);
        PrintInputFoundationReactionTable(surface, position, direction, caseIndex);
        position.y += Pitch();
    }
    // Ends early when no ground reaction acts at this position. The returned height still includes
    // any entered-reaction block printed above.
    if (result->FindElement(kGroundReactionLoad) == nullptr) {
        PrintNoGroundReactionNote(surface, position);
        return position.y - start;
    }
    if (FootingOption(kFootLevel2ShearPosition) != 0) PrintReactionWidthTable(surface, position, record);

    const int x = position.x + Mm(3.0);
    if (surface != nullptr) {
        auto probe = NewTable(1, 1, Pitch(), false);
        const int first = TextWidth(*surface, *probe, "@RD[Ｈ][N]") + Mm(2.0);
        const int equals = TextWidth(*surface, "=") + Mm(2.0);
        const bool horizontal = record.horizontalTaken != 0;
        DrawRow(surface, x, position.y,
                 {Fixed("Ｍ", first), Fixed("=", equals, cell::kDefault), Left(horizontal ? "Ｈ･y - Ｖ･x" : "-Ｖ･x")},
                 Pitch());
        std::vector<RowCell> values = {Fixed("", first), Fixed("=", equals, cell::kDefault)};
        if (horizontal) {
            // A far-side force reverses the sign of H, so the substituted line shows the direction
            // in which it enters the moment.
            const double h = record.farSideForce != 0 ? -record.horizontal : record.horizontal;
            values.insert(values.end(), {Right(ForceText(h)), Centre("@MM[][*]"), Right(LengthText(record.depth)),
                                         Centre("-"), Right(ForceText(record.v)), Centre("@MM[][*]"),
                                         Right(LengthText(record.lever))});
        } else {
            values.insert(values.end(), {Right(ForceText(-record.v)), Centre("@MM[][*]"), Right(LengthText(record.lever))});
        }
        // The stored mx has the opposite sign to the printed M. With H = 200, y = 1.5, V = 500 and
        // x = 1.0, M is 300 - 500 = -200, which corresponds to mx = 200.
        values.insert(values.end(), {Fixed("=", equals, cell::kDefault), Right(ForceText(-record.mx)),
                                     Left(UnitText(kMomentUnit))});
        DrawRow(surface, x, position.y + Pitch(), values, Pitch());
    }
    // Accounts for the formula row and the value row, whether or not they were drawn.
    position.y += 2 * Pitch();
    return position.y - start;
}

}  // namespace pier
