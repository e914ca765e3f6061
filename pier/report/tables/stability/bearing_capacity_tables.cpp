/*
 * Prints the ground data of a direct foundation as three tables: footing shape, dimensions and
 * methods; soil constants; unit weights with seismic coefficients. Each print method collects rows
 * and passes them to DrawRows, which sizes the columns, draws, and moves the position down, so
 * consecutive calls stack. With a null surface nothing is drawn and the position stays; the height
 * is then a row count times the pitch. These counts must equal the number of rows pushed when
 * drawing. PrintBearingCapacityTable prints its table alone or between the other two.
 */
#include "pier/report/tables/stability/bearing_capacity_tables.h"

#include "common/model/globals.h"
#include "common/model/loads/kh_info.h"
#include "common/model/text/name_tables.h"
#include "common/report/table/print_table.h"
#include "common/report/text/report_text.h"
#include "pier/calc/bearing/bearing_option_names.h"
#include "pier/calc/print/report_queries.h"
#include "pier/model/tarvo_pcalc.h"

#include <algorithm>

namespace pier {

namespace {

// Both strings are measured as reference widths for each of the tables, even where neither is
// printed, so that the separators line up.
constexpr char kWidestLabel[] = "基礎の寸法効果に対する補正係数";
constexpr char kWidestSymbol[] = "tan@RD[φ][B]";

// Shape, two dimensions and two methods make 5 rows; a nonzero slope method adds a sixth. The
// condition must match the one in PrintBearingMethodTable, or the measured height differs from the
// drawn one.
int MethodRowCount(const CTarvoSafetyDirectInfo& direct) { return direct.m_nSlopeCapacityMethod != 0 ? 6 : 5; }

// Counts from the 4 constants that are printed in any case. Methods from 2 up add λ, μ and Bo,
// giving 7, and also Co unless the size effect flag is 1, giving 8. Method 0 in the newest edition
// adds λ, υ, μ, Co, qo and Bo, giving 10. Method 1 stays at 4 whatever the edition.
int SoilRowCount(const CTarvoSafetyDirectInfo& direct, int edition) {
    const int method = direct.m_nSlopeCapacityMethod;
    if (method >= 2) return direct.m_nSizeEffectFixed == 1 ? 7 : 8;
    if (method == 0 && edition == 4) return 10;  // the newest edition
    return 4;
}

}  // namespace

// Fills the cells and gathers the widest text of each kind in one loop, because the column widths
// can be settled only when all rows are known.
int BearingCapacityTables::DrawRows(graphics::DrawingSurface& surface, graphics::Point& position,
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
        // A label merged to the right may run into the symbol column, so it must not widen the
        // label column by itself; it is weighed below against both columns together.
        if (row.labelFlags & cell::kMergeRight)
            mergedLabels = std::max(mergedLabels, label);
        else
            labels = std::max(labels, label);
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
        // Fills up label plus symbol column to the soil table's minimum. With a widest label of 50
        // mm and a widest symbol of 10 mm, the soil table needs 52 + 12 = 64 mm; a table whose
        // label column is 30 mm then gets a symbol column of at least 34 mm.
        symbolColumn = std::max(symbolColumn, widestLabel + widestSymbol + Mm(4.0) - labelColumn);
    }
    // Only the part of a merged label that the label column cannot hold has to fit here; the
    // difference may be negative, and then the maximum leaves the width alone.
    symbolColumn = std::max(symbolColumn, mergedLabels + Mm(2.0) - labelColumn);
    table->SetColumnWidth(0, labelColumn);
    table->SetColumnWidth(1, symbolColumn);
    table->SetColumnWidth(2, TextWidth(surface, separator) + Mm(2.0));
    // The sample number sets a minimum width, so the value columns agree between tables unless a
    // longer value occurs.
    table->SetColumnWidth(3, std::max(values, TextWidth(surface, "88888.888")) + Mm(2.0));
    FitColumn(surface, *table, 4);
    if (words > 0) {
        // Word values are left out of the value column's width, since a long method name would
        // push the units away from the numbers. Columns 3 and 4 together must hold them: 60 mm of
        // text beside a 22 mm value column needs a unit column of at least 38 mm.
        const int need = words - table->GetColumnWidth(3);
        if (table->GetColumnWidth(4) < need) table->SetColumnWidth(4, need);
    }
    const int height = DrawTable(surface, *table, position.x, position.y);
    position.y += height;
    return height;
}

int BearingCapacityTables::PrintBearingMethodTable(graphics::DrawingSurface* surface, graphics::Point& position) {
    CTarvoPCalc& model = Model();
    const CTarvoSafetyDirectInfo& direct = model.GetSafetyDirectInfo();
    const int rowCount = MethodRowCount(direct);
    if (!surface) return rowCount * Pitch();

    // Builds a row without symbol or unit whose value is text; the word flag makes DrawRows
    // measure it apart from the numbers.
    const auto word = [](const char* label, const char* text) {
        Row row{label, "", text, ""};
        row.labelFlags = 0x111;
        row.valueFlags = cell::kLeftMiddle;
        row.word = true;
        return row;
    };
    const int step = model.GetStepDirection();
    std::vector<Row> rows;
    rows.push_back(word("基礎底面の形状", calc::FootingShapeName(direct.m_nBaseShape)));
    // Only the first direction carries the label. The step suffix goes to the direction that
    // equals the step direction; if neither 0 nor 1 does, both rows stay without it.
    for (int d = 0; d < 2; ++d) {
        const std::string symbol =
            report::FormatText("%s%s", GetDirectionName(d, 0), d == step ? "(段差方向)" : "");
        rows.push_back({d == 0 ? "底版寸法" : "", symbol, Number("%10.3f", model.GetFootingLength(d)), "m"});
    }
    rows.push_back(word("斜面上の極限支持力の計算方法", calc::BearingStandardName(direct.m_nSlopeCapacityMethod)));
    rows.push_back(word("水平地盤の極限支持力の計算方法", calc::BearingStandardName(direct.m_nLevelCapacityMethod)));
    // Same condition as in MethodRowCount; change the two together.
    if (direct.m_nSlopeCapacityMethod != 0)
        rows.push_back(word("斜面水平部の極限支持力の計算方法", calc::BearingStandardName(direct.m_nLevelOnSlopeMethod)));
    return DrawRows(*surface, position, rows, ":", false);
}

int BearingCapacityTables::PrintBearingUnitWeightTable(graphics::DrawingSurface* surface, graphics::Point& position) {
    // Four unit weights and two seismic coefficients, with no row depending on the options.
    if (!surface) return 6 * Pitch();
    CTarvoPCalc& model = Model();
    const CTarvoSafetyDirectInfo& direct = model.GetSafetyDirectInfo();
    const char* format = IsSi() ? "%8.1f" : "%8.2f";
    const std::string unit = UnitText(31);
    std::vector<Row> rows;
    const std::pair<const char*, double> weights[] = {{"上載土の単位重量", direct.m_dSurchargeWeight},
                                                      {"上載土の単位重量(水中部)", direct.m_dSurchargeWeightSubmerged},
                                                      {"支持地盤の単位重量", direct.m_dBearingWeight},
                                                      {"支持地盤の単位重量(水中部)", direct.m_dBearingWeightSubmerged}};
    for (const auto& [label, value] : weights) {
        Row row{label, "", Number(format, value), unit};
        row.labelFlags = 0x111;
        rows.push_back(row);
    }
    const CKhInfo& kh = model.GetKhInfo();
    rows.push_back({"支持地盤の水平震度", GetDirectionName(0, 0), Number("%10.2f", kh.GetGroundKh(0)), ""});
    rows.push_back({"", GetDirectionName(1, 0), Number("%10.2f", kh.GetGroundKh(1)), ""});
    return DrawRows(*surface, position, rows, ":", false);
}

int BearingCapacityTables::PrintBearingCapacityTable(graphics::DrawingSurface* surface, graphics::Point& position,
                                                     int withNeighbours) {
    CTarvoPCalc& model = Model();
    const CTarvoSafetyDirectInfo& direct = model.GetSafetyDirectInfo();
    int height = 0;
    // The method table comes first and has already moved the position when the soil constants are
    // drawn; with a null surface it only adds its height.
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
        // The branches from here must push what SoilRowCount counts: six rows here, three or four
        // for methods from 2 up, none otherwise.
        if (method == 0 && edition == kNewestEdition) {
            const char* label = "寸法効果の程度を表す係数";
            rows.push_back({label, "λ", calc::FormatTanTheta(direct.m_dLambda, entered), ""});
            rows.push_back({label, "υ", calc::FormatTanTheta(direct.m_dNu, entered), ""});
            rows.push_back({label, "μ", calc::FormatTanTheta(direct.m_dMu, entered), ""});
            rows.push_back({"基礎の粘着力の基準値", "@RD[Ｃ][o]", Number(pressureFormat, direct.m_dCo), pressure});
            rows.push_back({"上載荷重の補正の基準値", "@RD[ｑ][o]", Number(pressureFormat, direct.m_dQo), pressure});
            rows.push_back({"基礎幅の補正の基準値", "@RD[Ｂ][o]", Number("%10.3f", direct.m_dBo), UnitText(12)});
        } else if (method >= 2) {
            rows.push_back({kWidestLabel, "λ", Number("%10.3f", direct.m_dLambda), ""});
            rows.push_back({kWidestLabel, "μ", Number("%10.3f", direct.m_dMu), ""});
            if (direct.m_nSizeEffectFixed != 1)
                rows.push_back({"基礎の粘着力の基準値", "@RD[Ｃ][o]", Number(pressureFormat, direct.m_dCo), pressure});
            rows.push_back({"基礎幅の補正の基準値", "@RD[Ｂ][o]", Number("%10.3f", direct.m_dBo), UnitText(12)});
        }
        // Between its neighbours the table takes their colon as separator; alone it uses an equals
        // sign. The soil flag stays true in both cases, so the column widths do not depend on the
        // neighbours.
        height += DrawRows(*surface, position, rows, withNeighbours != 0 ? ":" : "=", true);
    }
    if (withNeighbours != 0) height += PrintBearingUnitWeightTable(surface, position);
    return height;
}

}  // namespace pier
