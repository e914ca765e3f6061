/*
 * Prints the tables of a direct foundation's bearing capacity check, its allowable values and its
 * embedment and slope data. Each public method serves two passes: without a surface it only
 * returns the height, with one it also draws. The bearing tables build a list of rows and pass it
 * to DrawRows, which moves position down so that the tables stack. Their measuring pass uses
 * separate row counts, which must match the rows pushed when drawing. The other two tables take
 * their height from the table itself and leave position to the caller.
 */
#include "common/report/tables/direct_foundation_tables.h"

#include "common/model/globals.h"
#include "common/model/stability/safety_direct_info.h"
#include "common/model/stability/stability_option_names.h"
#include "common/model/text/name_tables.h"
#include "common/model/text/text_format.h"
#include "common/report/table/print_table.h"
#include "common/report/text/report_text.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace report {

namespace {

// SoilRowCount tests the same edition as a plain 4, so both places change together.
constexpr int kNewestEdition = 4;

// A size-effect exponent: "%10.3f" when the exponents are entered, else the code's "-1/3".
std::string SizeExponent(double value, int entered) {
    // When nothing was entered the value is ignored and the fraction is printed as text.
    return entered != 0 ? FormatNumber("%.3f", value) : std::string("-1/3");
}

// Measured for all three bearing tables, even when no row carries this label, so that their
// columns agree whatever rows they hold.
constexpr char kWidestLabel[] = "基礎の寸法効果に対する補正係数";
constexpr char kWidestSymbol[] = "tan@RD[φ][B]";

// Five rows are the base shape, two dimensions and the slope and level methods; the sixth is the
// method for the level part of a slope.
int MethodRowCount(const CTarvoSafetyDirectInfo& direct) { return direct.m_nSlopeCapacityMethod != 0 ? 6 : 5; }

// Has to mirror the branches of PrintBearingCapacityTable. Four rows are common to all cases.
// Method 0 in the newest edition adds six, making 10; methods from 2 up add four, making 8, or 7
// when the size effect is fixed and the cohesion reference row drops out. Method 1, and method 0
// in other editions, stay at 4.
int SoilRowCount(const CTarvoSafetyDirectInfo& direct, int edition) {
    const int method = direct.m_nSlopeCapacityMethod;
    if (method >= 2) return direct.m_nSizeEffectFixed == 1 ? 7 : 8;
    if (method == 0 && edition == 4) return 10;  // the newest edition
    return 4;
}

}  // namespace

// Fills the cells and measures them in one loop, then derives the column widths, draws, and
// advances position.y by the height it returns. A caller that stacks tables therefore adds up the
// results but must not move position again.
int DirectFoundationTables::DrawRows(graphics::DrawingSurface& surface, graphics::Point& position,
                                    const std::vector<Row>& rows, const char* separator, bool soil) {
    auto table = NewTable(static_cast<int>(rows.size()), 5, Pitch(), false);
    int labels = 0, mergedLabels = 0, symbols = 0, values = 0, words = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int r = static_cast<int>(i);
        const Row& row = rows[i];
        table->SetCell(r, 0, row.label, row.labelFlags);
        table->SetCell(r, 1, row.symbol, cell::kLeftMiddle);
        table->SetCell(r, 2, separator, cell::kDefault);
        table->SetCell(r, 3, row.value, row.valueFlags);
        table->SetCell(r, 4, row.unit, cell::kLeftMiddle);
        const int label = TextWidth(surface, *table, row.label);
        // A label with kMergeRight runs on into the symbol column, so it limits only the sum of
        // the two columns. Counted among the plain labels, it would widen the label column for
        // nothing.
        if (row.labelFlags & cell::kMergeRight)
            mergedLabels = std::max(mergedLabels, label);
        else
            labels = std::max(labels, label);
        // Values that are words are measured apart from numbers, because they may use the unit
        // column's width as well.
        symbols = std::max(symbols, TextWidth(surface, *table, row.symbol));
        (row.word ? words : values) = std::max(row.word ? words : values, TextWidth(surface, *table, row.value));
    }
    // The label and symbol columns of the three tables line up: the soil constants' label column is
    // at least as wide as the widest label of the block and its symbol column as "tan φB"; in the
    // other two the symbol column is widened to the sum of both + 4 mm.
    const int widestLabel = TextWidth(surface, *table, kWidestLabel);
    const int widestSymbol = TextWidth(surface, *table, kWidestSymbol);
    int labelColumn = labels + Mm(2.0);
    int symbolColumn = symbols + Mm(2.0);
    if (soil) {
        labelColumn = std::max(labelColumn, widestLabel + Mm(2.0));
        symbolColumn = std::max(symbolColumn, widestSymbol + Mm(2.0));
    } else {
        // With a widest label of 60 mm and a widest symbol of 12 mm, the soil table uses 62 + 14 =
        // 76 mm. A table whose own labels need 32 mm then gets a symbol column of at least 60 + 12
        // + 4 - 32 = 44 mm, again 76 in all, so the separators stand under each other.
        symbolColumn = std::max(symbolColumn, widestLabel + widestSymbol + Mm(4.0) - labelColumn);
    }
    // Needs the final label column. A merged label of 80 mm beside a label column of 32 mm asks
    // for 80 + 2 - 32 = 50 mm here.
    symbolColumn = std::max(symbolColumn, mergedLabels + Mm(2.0) - labelColumn);
    table->SetColumnWidth(0, labelColumn);
    table->SetColumnWidth(1, symbolColumn);
    table->SetColumnWidth(2, TextWidth(surface, separator) + Mm(2.0));
    // The sample number sets a least width, so the value columns of the stacked tables match
    // unless a longer number occurs.
    table->SetColumnWidth(3, std::max(values, TextWidth(surface, "88888.888")) + Mm(2.0));
    FitColumn(surface, *table, 4);
    // Comes after FitColumn, which sets column 4 from its units alone. A word of 50 mm over a
    // value column of 22 mm needs 28 mm more, and the unit column is widened only if it is
    // narrower than that.
    if (words > 0) {
        const int need = words - table->GetColumnWidth(3);
        if (table->GetColumnWidth(4) < need) table->SetColumnWidth(4, need);
    }
    const int height = DrawTable(surface, *table, position.x, position.y);
    position.y += height;
    return height;
}

int DirectFoundationTables::PrintBearingMethodTable(graphics::DrawingSurface* surface, graphics::Point& position) {
    const CTarvoSafetyDirectInfo& direct = DirectInfo();
    const int rowCount = MethodRowCount(direct);
    // Position stays where it is when measuring; only the returned height counts.
    if (!surface) return rowCount * Pitch();

    // Builds a row whose value is text. The flags 0x111 are left, middle and kMergeRight, and the
    // symbol stays empty because the label runs over its column.
    const auto word = [](const char* label, const char* text) {
        Row row{label, "", text, ""};
        row.labelFlags = 0x111;
        row.valueFlags = cell::kLeftMiddle;
        row.word = true;
        return row;
    };
    const int step = StepDirection();
    std::vector<Row> rows;
    rows.push_back(word("基礎底面の形状", FootingShapeName(direct.m_nBaseShape)));
    // Only the first dimension row carries the label. The direction equal to StepDirection is
    // marked as the step direction; a step of neither 0 nor 1 marks none.
    for (int d = 0; d < 2; ++d) {
        const std::string symbol =
            report::FormatText("%s%s", GetDirectionName(d, 0), d == step ? "(段差方向)" : "");
        rows.push_back({d == 0 ? "底版寸法" : "", symbol, Number("%10.3f", FootingDimension(d)), "m"});
    }
    rows.push_back(word("斜面上の極限支持力の計算方法", BearingMethodName(direct.m_nSlopeCapacityMethod)));
    rows.push_back(word("水平地盤の極限支持力の計算方法", BearingMethodName(direct.m_nLevelCapacityMethod)));
    // The same condition as in MethodRowCount; the measured height is right only while both agree.
    if (direct.m_nSlopeCapacityMethod != 0)
        rows.push_back(word("斜面水平部の極限支持力の計算方法", BearingMethodName(direct.m_nLevelOnSlopeMethod)));
    return DrawRows(*surface, position, rows, ":", false);
}

int DirectFoundationTables::PrintBearingUnitWeightTable(graphics::DrawingSurface* surface, graphics::Point& position) {
    // Four unit weights and the horizontal seismic coefficient in two directions.
    if (!surface) return 6 * Pitch();
    const CTarvoSafetyDirectInfo& direct = DirectInfo();
    const char* format = IsSi() ? "%8.1f" : "%8.2f";
    const std::string unit = UnitText(31);
    std::vector<Row> rows;
    const std::pair<const char*, double> weights[] = {{"上載土の単位重量", direct.m_dSurchargeWeight},
                                                      {"上載土の単位重量(水中部)", direct.m_dSurchargeWeightSubmerged},
                                                      {"支持地盤の単位重量", direct.m_dBearingWeight},
                                                      {"支持地盤の単位重量(水中部)", direct.m_dBearingWeightSubmerged}};
    for (const auto& [label, value] : weights) {
        Row row{label, "", Number(format, value), unit};
        // These rows have no symbol, so their long labels may run into the symbol column. The
        // seismic rows below put the direction name there and keep the label unmerged.
        row.labelFlags = 0x111;
        rows.push_back(row);
    }
    rows.push_back({"支持地盤の水平震度", GetDirectionName(0, 0), Number("%10.2f", GroundKh(0)), ""});
    rows.push_back({"", GetDirectionName(1, 0), Number("%10.2f", GroundKh(1)), ""});
    return DrawRows(*surface, position, rows, ":", false);
}

int DirectFoundationTables::PrintBearingCapacityTable(graphics::DrawingSurface* surface, graphics::Point& position,
                                                     int withNeighbours) {
    const CTarvoSafetyDirectInfo& direct = DirectInfo();
    int height = 0;
    // With neighbours the soil constants stand between the method table and the unit weights. This
    // call comes first because it moves position to where the soil table starts.
    if (withNeighbours != 0) height += PrintBearingMethodTable(surface, position);

    const int edition = g_CodeEdition;
    if (!surface) {
        height += SoilRowCount(direct, edition) * Pitch();
    } else {
        const bool si = IsSi();
        const char* pressureFormat = si ? "%10.1f" : "%10.2f";
        const std::string pressure = UnitText(30);
        std::vector<Row> rows = {
            {"支持地盤の内部摩擦角", "φ", Number("%10.2f", direct.m_dPhi), UnitText(41)},
            {"支持地盤の粘着力", "Ｃ", Number(pressureFormat, direct.m_dC), pressure},
            {"地盤と基礎底面の摩擦係数", kWidestSymbol, Number("%10.3f", direct.m_dTanPhiB), ""},
            {"基礎底面の粘着力", "@RD[Ｃ][B]", Number(pressureFormat, direct.m_dCB), pressure},
        };
        const int method = direct.m_nSlopeCapacityMethod;
        const int entered = direct.GetSizeExponentsEntered();
        // Chooses the extra rows by the same tests as SoilRowCount; a row added or dropped here
        // changes the count there.
        if (method == 0 && edition == kNewestEdition) {
            const char* label = "寸法効果の程度を表す係数";
            rows.push_back({label, "λ", SizeExponent(direct.m_dLambda, entered), ""});
            rows.push_back({label, "υ", SizeExponent(direct.m_dNu, entered), ""});
            rows.push_back({label, "μ", SizeExponent(direct.m_dMu, entered), ""});
            rows.push_back({"基礎の粘着力の基準値", "@RD[Ｃ][o]", Number(pressureFormat, direct.m_dCo), pressure});
            rows.push_back({"上載荷重の補正の基準値", "@RD[ｑ][o]", Number(pressureFormat, direct.m_dQo), pressure});
            rows.push_back({"基礎幅の補正の基準値", "@RD[Ｂ][o]", Number("%10.3f", direct.m_dBo), UnitText(12)});
        } else if (method >= 2) {
            // Here the coefficients print as numbers, while the branch above may show the fixed
            // fraction through SizeExponent.
            rows.push_back({kWidestLabel, "λ", Number("%10.3f", direct.m_dLambda), ""});
            rows.push_back({kWidestLabel, "μ", Number("%10.3f", direct.m_dMu), ""});
            if (direct.m_nSizeEffectFixed != 1)
                rows.push_back({"基礎の粘着力の基準値", "@RD[Ｃ][o]", Number(pressureFormat, direct.m_dCo), pressure});
            rows.push_back({"基礎幅の補正の基準値", "@RD[Ｂ][o]", Number("%10.3f", direct.m_dBo), UnitText(12)});
        }
        // Standing alone, the table separates symbol and value with an equals sign; between its
        // neighbours it takes their colon.
        height += DrawRows(*surface, position, rows, withNeighbours != 0 ? ":" : "=", true);
    }
    if (withNeighbours != 0) height += PrintBearingUnitWeightTable(surface, position);
    return height;
}


int DirectFoundationTables::PrintStabilityAllowableTable(graphics::DrawingSurface* surface, graphics::Point& position) {
    const CTarvoSafetyDirectInfo& direct = DirectInfo();
    const bool bearing = direct.m_bBearingCapacityCheck != 0;
    const bool stepped = direct.m_bStepSurfaceCheck != 0;
    // Built before the surface is checked, so that both passes take the height from the same rows:
    // a heading, three fixed checks and up to two optional ones.
    auto table = NewTable(4 + (bearing ? 1 : 0) + (stepped ? 1 : 0), 5, Row12());
    const int height = TableHeight(*table);
    if (!surface) return height;

    table->SetCell(0, 0, "", 0x411);
    // 0x112 is centred, middle and kMergeRight, so the load state's name spans its value and unit
    // columns.
    table->SetCell(0, 1, GetLoadStateName(0, 1), 0x112);
    table->SetCell(0, 3, GetLoadStateName(1, 1), 0x112);
    std::vector<const char*> labels = {"許容地盤反力度", "せん断抵抗の安全率", "合力の偏心作用位置"};
    if (bearing) labels.push_back("極限支持力の安全率");
    if (stepped) labels.push_back("段切り面の安全率");
    // The optional labels are appended in the order in which the loop below counts its rows;
    // changing one order alone would put values beside the wrong label.
    for (std::size_t i = 0; i < labels.size(); ++i) table->SetCell(1 + static_cast<int>(i), 0, labels[i], cell::kLeftMiddle);
    const CTarvoSafetyDirectAllow* records[] = {&direct.m_ordinaryAllow, &direct.m_seismicAllow};
    for (int state = 0; state < 2; ++state) {
        const CTarvoSafetyDirectAllow& allow = *records[state];
        // Ordinary values go to columns 1 and 2, seismic ones to columns 3 and 4.
        const int c = 1 + 2 * state;
        // 0x914 is right, middle, kMergeRight and kKeepTextRight: no rule between number and unit,
        // yet the number stays in its own cell.
        table->SetCell(1, c, Number(IsSi() ? "%8.0f" : "%8.1f", allow.m_dQa), 0x914);
        table->SetCell(1, c + 1, UnitText(30), cell::kLeftMiddle);
        table->SetCell(2, c, Number("%10.1f", allow.m_dFs), 0x112);
        table->SetCell(3, c, report::FormatText("B / %s", Number("%10.1f", allow.m_dEccentricityDivisor).c_str()), 0x112);
        // The step surface check takes row 4 when it is the only optional one and row 5 when the
        // bearing check comes before it.
        int r = 4;
        if (bearing) table->SetCell(r++, c, Number("%10.1f", allow.m_dFq), 0x112);
        if (stepped) table->SetCell(r, c, Number("%10.1f", allow.m_dFc), 0x112);
    }
    FitColumn(*surface, *table, 0);
    // Both load states share the wider of their widths, so their halves of the table are equal.
    const int values = std::max(ColumnTextWidth(*surface, *table, 1), ColumnTextWidth(*surface, *table, 3));
    const int units = std::max(ColumnTextWidth(*surface, *table, 2), ColumnTextWidth(*surface, *table, 4));
    for (int c : {1, 3}) table->SetColumnWidth(c, values + Mm(2.0));
    for (int c : {2, 4}) table->SetColumnWidth(c, units + Mm(2.0));
    DrawTable(*surface, *table, position.x, position.y);
    return height;
}

int DirectFoundationTables::PrintEmbedmentSlopeTable(graphics::DrawingSurface* surface, graphics::Point& position) {
    const CTarvoSafetyDirectInfo& direct = DirectInfo();
    const bool sloped = direct.m_nSlopeCapacityMethod != 0;
    // The heading plus two embedment rows, and two more for slope angle and front margin; rowCount
    // below must stay one less than this.
    auto table = NewTable(sloped ? 5 : 3, 5, Row12());
    const int height = TableHeight(*table);
    if (!surface) return height;

    table->SetCell(0, 0, "", 0x511);
    table->SetCell(0, 2, "単位", cell::kDefault);
    table->SetCell(0, 3, GetDirectionName(0, 0), cell::kDefault);
    table->SetCell(0, 4, GetDirectionName(1, 0), cell::kDefault);
    const std::string metre = UnitText(12);
    const struct {
        const char* label;
        const char* symbol;
        std::string unit;
    } rows[] = {{"上載土への根入れ深さ", "@RD[ｈ][1]", metre},
                {"支持地盤への根入れ深さ", "@RD[ｈ][2]", metre},
                {"斜面の傾斜角", "β", UnitText(41)},
                {"斜面上の前面余裕幅", "ｂ", metre}};
    const int rowCount = sloped ? 4 : 2;
    for (int i = 0; i < rowCount; ++i) {
        // 0x911 is left, middle, kMergeRight and kKeepTextRight: the label stays in its cell with
        // no rule before the symbol.
        table->SetCell(1 + i, 0, rows[i].label, 0x911);
        table->SetCell(1 + i, 1, rows[i].symbol, cell::kLeftMiddle);
        table->SetCell(1 + i, 2, rows[i].unit, cell::kDefault);
    }
    for (int d = 0; d < 2; ++d) {
        const CTarvoSafetySlopeBase& slope = direct.m_slopes[static_cast<std::size_t>(d)];
        table->SetCell(1, 3 + d, Number("%8.3f", slope.m_dH1), cell::kRightMiddle);
        table->SetCell(2, 3 + d, Number("%8.3f", slope.m_dH2), cell::kRightMiddle);
        // Without a slope method the table has only three rows, so writing rows 3 and 4 would
        // leave its cells.
        if (!sloped) continue;
        // The slope method applies to the whole foundation, but a direction without a slope shows
        // a centred dash instead of its stored numbers.
        if (SlopeInDirection(d)) {
            table->SetCell(3, 3 + d, Number("%8.2f", slope.m_dBeta), cell::kRightMiddle);
            table->SetCell(4, 3 + d, Number("%8.3f", slope.m_dB), cell::kRightMiddle);
        } else {
            table->SetCell(3, 3 + d, "-", cell::kDefault);
            table->SetCell(4, 3 + d, "-", cell::kDefault);
        }
    }
    // The 2 mm rule, then the least widths: labels 40 mm, units 10 mm, values 20 mm.
    table->SetColumnWidth(0, std::max(ColumnTextWidth(*surface, *table, 0) + Mm(2.0), Mm(40.0)));
    FitColumn(*surface, *table, 1);
    table->SetColumnWidth(2, std::max(ColumnTextWidth(*surface, *table, 2) + Mm(2.0), Mm(10.0)));
    const int values = std::max(ColumnTextWidth(*surface, *table, 3), ColumnTextWidth(*surface, *table, 4));
    // Both directions get one width: a widest text of 15 mm gives max(17, 20) = 20 mm, one of 24
    // mm gives 26 mm.
    for (int c : {3, 4}) table->SetColumnWidth(c, std::max(values + Mm(2.0), Mm(20.0)));
    DrawTable(*surface, *table, position.x, position.y);
    return height;
}

}  // namespace report
