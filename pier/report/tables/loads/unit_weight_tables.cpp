/*
 * Prints the fixed-size tables of unit weights and seismic coefficients and passes the water
 * levels on to the shared WaterLevelTable. The first two have a constant number of rows, so their
 * height is known before a model value is read and the measuring pass ends there. When drawing,
 * they set the cells, fit the widths to them and draw at the given position without stepping past
 * the table, which is left to the caller.
 */
#include "pier/report/tables/loads/unit_weight_tables.h"

#include "common/model/loads/kh_info.h"
#include "common/model/loads/unit_weight.h"
#include "common/model/soil/water_level_info.h"
#include "common/model/text/name_tables.h"
#include "common/report/table/print_table.h"
#include "common/report/tables/water_level_table.h"
#include "common/report/text/report_text.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/report/pier_report_context.h"

#include <array>

namespace pier {

// The returned height includes the unit line, and so does y on return from drawing. A caller that
// goes on below the table therefore adds the height less one pitch.
int UnitWeightTables::PrintUnitWeightTable(graphics::DrawingSurface* surface, graphics::Point& position) {
    auto table = NewTable(8, 4, Row12());
    const int height = Pitch() + TableHeight(*table);
    if (!surface) return height;

    MarkupLine(surface, position.x, position.y, report::FormatText("(単位:%s)", UnitText(31).c_str()));
    position.y += Pitch();

    const CUnitWeight& w = Model().GetUnitWeight();
    const char* format = IsSi() ? "%8.1f" : "%8.2f";
    const auto value = [&](double v) { return Number(format, v); };
    // Rows 0 to 2 are the concretes, row 3 the water and rows 4 to 7 the soils. Row 4 holds the
    // soil headings, so the soil values start at row 5.
    table->SetCell(0, 0, "ｺﾝｸﾘｰﾄ", 0x209);
    table->SetCell(1, 0, "", 0x209);
    table->SetCell(3, 0, "水", 0x111);
    table->SetCell(4, 0, "土", 0x209);
    table->SetCell(5, 0, "", 0x211);
    table->SetCell(6, 0, "", 0x211);
    const char* labels[] = {"梁部", "柱部", "底版部"};
    // Runs parallel to the labels: entry r of both goes to row r.
    const double concretes[] = {w.m_dBeamConcrete, w.m_dColumnConcrete, w.m_dFootingConcrete};
    for (int r = 0; r < 3; ++r) {
        table->SetCell(r, 1, labels[r], cell::kLeftMiddle);
        table->SetCell(r, 2, value(concretes[r]), 0x112);
    }
    table->SetCell(3, 2, value(w.m_dWater), 0x112);
    table->SetCell(4, 1, "種別", cell::kDefault);
    table->SetCell(4, 2, "一般", cell::kDefault);
    table->SetCell(4, 3, "水中", cell::kDefault);
    const char* soils[] = {"支持地盤", "上載土", "段差背面土圧用"};
    // Each pair is the ordinary weight and then the submerged one, matching the headings of
    // columns 2 and 3. The pairs follow the order of the soil labels.
    const std::array<std::array<double, 2>, 3> pairs{{{w.m_dGround, w.m_dGroundSubmerged},
                                                      {w.m_dSurcharge, w.m_dSurchargeSubmerged},
                                                      {w.m_dStepSoil, w.m_dStepSoilSubmerged}}};
    for (int r = 0; r < 3; ++r) {
        table->SetCell(5 + r, 1, soils[r], cell::kLeftMiddle);
        table->SetCell(5 + r, 2, value(pairs[static_cast<std::size_t>(r)][0]), cell::kRightMiddle);
        table->SetCell(5 + r, 3, value(pairs[static_cast<std::size_t>(r)][1]), cell::kRightMiddle);
    }
    // Comes after the last cell is set, since the widths are taken from the contents.
    for (int column = 0; column < 4; ++column) FitColumn(*surface, *table, column);
    DrawTable(*surface, *table, position.x, position.y);
    return height;
}

// Row 0 carries the direction names and the six coefficients follow in rows 1 to 6, with direction
// 0 in column 2 and direction 1 in column 3.
int UnitWeightTables::PrintSeismicCoefficientTable(graphics::DrawingSurface* surface, graphics::Point& position) {
    auto table = NewTable(7, 4, Row12());
    const int height = TableHeight(*table);
    if (!surface) return height;

    table->SetCell(0, 0, "", 0x511);
    table->SetCell(0, 2, GetDirectionName(0, 0), cell::kDefault);
    table->SetCell(0, 3, GetDirectionName(1, 0), cell::kDefault);
    table->SetCell(1, 0, "ｺﾝｸﾘｰﾄ", 0x209);
    table->SetCell(2, 0, "", 0x209);
    table->SetCell(4, 0, "土", 0x209);
    table->SetCell(5, 0, "", 0x211);
    const char* labels[] = {"梁部", "柱部", "底版部", "支持地盤", "上載土", "段差背面土圧用"};
    const CKhInfo& kh = Model().GetKhInfo();
    for (int direction = 0; direction < 2; ++direction) {
        // The order must be that of the labels, which are set in a separate loop: value 5, the
        // step soil, goes to row 6 beside label 5.
        const double values[] = {kh.GetBeamKh(direction),   kh.GetColumnKh(direction),    kh.GetFootingKh(direction),
                                 kh.GetGroundKh(direction), kh.GetSurchargeKh(direction), kh.GetStepSoilKh(direction)};
        for (int r = 0; r < 6; ++r) table->SetCell(1 + r, 2 + direction, Number("%8.2f", values[r]), cell::kRightMiddle);
    }
    for (int r = 0; r < 6; ++r) table->SetCell(1 + r, 1, labels[r], cell::kLeftMiddle);
    FitColumn(*surface, *table, 0);
    FitColumn(*surface, *table, 1);
    // Both directions get one common width, so the table stays even when their numbers differ in
    // length.
    FitColumnsAlike(*surface, *table, 2, 3);
    DrawTable(*surface, *table, position.x, position.y);
    return height;
}

// Both states are read in the measuring pass too, because the shared table does the measuring as
// well as the drawing, and its result is returned unchanged.
int UnitWeightTables::PrintWaterLevelTable(graphics::DrawingSurface* surface, graphics::Point& position) {
    std::array<CWaterLevelInfo, 2> records;
    for (int state = 0; state < 2; ++state) Model().GetWaterLevel(records[static_cast<std::size_t>(state)], state);
    report::WaterLevelTable table(Context());
    // Hands this writer's observer to the inner table; it has to be set before the print call to
    // take part in it.
    table.SetObserver(Observer());
    return table.PrintWaterLevelTable(surface, position, records);
}

}  // namespace pier
