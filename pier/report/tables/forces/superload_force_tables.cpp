/*
 * Prints the superstructure reactions of a load case per bearing line with their totals, and
 * forwards the buoyancy summary to the shared tables. The reaction table first reads every bearing
 * and sums the forces, so a missing reaction ends the call before anything is drawn. It then works
 * out the height, returns it if there is no surface, and otherwise draws the head, the table and,
 * unless the mode is the column base, the correction of Mx. Row count, height and drawing steps
 * depend on the same two flags and have to be changed together.
 */
#include "pier/report/tables/forces/superload_force_tables.h"

#include "common/model/loads/load_names.h"
#include "common/report/forces/force_tables.h"
#include "common/report/table/print_table.h"
#include "common/report/text/report_text.h"
#include "pier/calc/column/model_column_forces.h"
#include "pier/calc/forces/superstructure_forces.h"
#include "pier/calc/print/model_queries.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/report/pier_report_context.h"

#include <algorithm>
#include <array>

namespace pier {

int SuperloadForceTables::PrintBuoyancySummaryTable(graphics::DrawingSurface* surface, graphics::Point& position,
                                                    const std::vector<CForceTotalsItem>& v,
                                                    const std::vector<CForceTotalsItem>& mx) {
    // The labelled table both programs print (common/report/forces/force_tables.h).
    report::ForceTables shared(Context());
    shared.SetObserver(Observer());
    return shared.PrintVerticalForceTotals(surface, position, v, mx);
}

int SuperloadForceTables::PrintSuperloadForceTable(graphics::DrawingSurface* surface, graphics::Point& position,
                                                   int direction, int caseIndex, int mode) {
    CTarvoPCalc& model = Model();
    CSuperloadMethod method;
    model.GetSuperloadMethod(method, direction);
    CTarvoBodyOption body;
    model.GetBodyOption(body);
    // A nonzero top shape has two bearing lines, zero has one; the table still has columns for
    // both.
    const int bearings = body.m_nTopShape != 0 ? 2 : 1;
    // With VHM input the moments are shown without lever arms, so the X and Y rows drop out.
    const bool positions = method.m_nInputMethod != SuperloadInput::VHM;
    const bool footing = mode != kColumnBase;

    std::array<calc::SuperReaction, 2> r{};
    double sumV = 0.0, sumMx = 0.0, sumH = 0.0, sumMy = 0.0, e = 0.0;
    for (int i = 0; i < bearings; ++i) {
        auto& reaction = r[static_cast<std::size_t>(i)];
        // The reactions are taken at the column base level only in column base mode; every other
        // mode passes 0 and level 0.0.
        if (calc::GetSuperstructureReaction(model, direction, i, caseIndex, reaction, footing ? 0 : 1,
                                            footing ? 0.0 : calc::ColumnBaseLevel(model)) == 0)
            return -1;
        sumV += reaction.v;
        sumMx += reaction.mx;
        sumH += reaction.h;
        sumMy += reaction.my;
        // Not a sum: e keeps the x0 of the last bearing read and later serves as the one lever arm
        // for the total V.
        e = reaction.x0;
    }

    // A group is V, X, Mx or H, Y, My, or just force and moment without positions; with the
    // heading row the table has 7 or 5 rows.
    const int groupRows = positions ? 3 : 2;
    auto table = NewTable(1 + 2 * groupRows, 6, Row12());
    const int pitch = Pitch();
    // Has to agree with the drawing below. In the footing form 8 line pitches are added to the
    // table: 3 are used between table and formula rows and 2 by the formula rows, which leaves 3
    // for the head.
    const int height = (footing ? 6 : 1) * pitch + TableHeight(*table) + (footing ? 2 * pitch : 0);
    if (!surface) return height;

    report::ForceTables head(Context());
    head.SetObserver(Observer());
    int y = head.PrintSuperstructureCaseHead(surface, position, caseIndex, calc::GetCaseName(model, direction, caseIndex),
                                             footing ? "柱" : nullptr, *table);
    const std::string force = UnitText(17);
    const std::string moment = UnitText(37);
    const std::string metre = UnitText(12);
    table->SetCell(0, 3, GetSuperloadBearingName(0), cell::kDefault);
    table->SetCell(0, 4, GetSuperloadBearingName(1), cell::kDefault);
    table->SetCell(0, 5, "合計", cell::kDefault);
    int row = 1;
    // A row of values per bearing line and the total ("-" for a line that does not exist).
    const auto values = [&](const char* label, const char* symbol, const std::string& unit, auto value,
                            const std::string& total, bool lengths) {
        report::ForceTables::SetItemCells(*table, row, label, symbol);
        table->SetCell(row, 2, unit, cell::kDefault);
        for (int i = 0; i < 2; ++i) {
            if (i < bearings) {
                const double x = value(r[static_cast<std::size_t>(i)]);
                table->SetCell(row, 3 + i, lengths ? LengthText(x) : ForceText(x), cell::kRightMiddle);
            } else {
                table->SetCell(row, 3 + i, "-", cell::kDefault);
            }
        }
        table->SetCell(row, 5, total, total == "-" ? cell::kDefault : cell::kRightMiddle);
        ++row;
    };
    using R = calc::SuperReaction;
    values("鉛直力", "Ｖ", force, [](const R& b) { return b.v; }, ForceText(sumV), false);
    if (positions) {
        values("作用位置", "Ｘ", metre, [](const R& b) { return b.x; }, "-", true);
        // Mx is printed with its sign reversed, in the bearing columns and the total alike: a
        // stored -50 appears as 50. My keeps its stored sign.
        values("Ｍx", "(=V･X)", moment, [](const R& b) { return -b.mx; }, ForceText(-sumMx), false);
    } else {
        values("ＶによるﾓｰﾒﾝﾄＭx", nullptr, moment, [](const R& b) { return -b.mx; }, ForceText(-sumMx), false);
    }
    values("水平力", "Ｈ", force, [](const R& b) { return b.h; }, ForceText(sumH), false);
    if (positions) {
        values("作用位置", "Ｙ", metre, [](const R& b) { return b.y; }, "-", true);
        values("Ｍy", "(=H･Y)", moment, [](const R& b) { return b.my; }, ForceText(sumMy), false);
    } else {
        values("ＨによるﾓｰﾒﾝﾄＭy", nullptr, moment, [](const R& b) { return b.my; }, ForceText(sumMy), false);
    }

    const int labels = ColumnTextWidth(*surface, *table, 0, 1) + Mm(2.0);
    const int symbols = std::max(ColumnTextWidth(*surface, *table, 1, 1) + Mm(2.0),
                                 TextWidth(*surface, "項　目") + Mm(2.0) - labels);
    table->SetColumnWidth(0, labels);
    table->SetColumnWidth(1, symbols);
    FitColumn(*surface, *table, 2);
    // Ten blanks match the field width of 10 in the force and length formats.
    for (int c = 3; c < 6; ++c) table->SetColumnWidth(c, 10 * Blank() + Mm(2.0));
    y += DrawTable(*surface, *table, position.x, y);

    if (footing) {
        y += pitch;
        TextLine(surface, position.x, y, report::ForceTables::FootingCorrectionTitle(direction == model.GetStepDirection()));
        y += 2 * pitch;
        // The product is rounded to the printed decimals before it is added, so the formula checks
        // by hand. With e = 0.125, V = 1000.5 and a printed Mx of 200.0, the product 125.0625
        // counts as 125.1 at one decimal and the result is 325.1.
        const double corrected = -sumMx + RoundAsPrinted(e * sumV);
        const std::vector<FormulaRow> rows = CorrectionRows("Ｍx'", "Ｍx + Ｖ･Ｘ", -sumMx, sumV, e, corrected);
        // The first two columns, label and equals sign, keep the same width so that both rows line
        // up.
        y += DrawFormulaRows(surface, position.x, y, rows, 2);
    }
    // Reached only when drawing; a measuring or failed call leaves the position as it was.
    position.y = y;
    return height;
}

}  // namespace pier
