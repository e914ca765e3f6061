/*
 * Prints the basic input values of the document as small framed tables and picks the material
 * record of a member. The unit-weight and seismic writers set up the table first and take the
 * height from it, so a call without a surface returns before any model value is read. With a
 * surface they fill the cells from index-ordered arrays supplied by the model, measure the column
 * widths on that surface and draw. Water levels go to the shared table instead. The base class
 * supplies the model, the edition and the unit texts.
 */
#include "abutment/report/tables/data_tables.h"

#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/text/unit_label.h"
#include "abutment/report/abutment_report_context.h"
#include "common/model/globals.h"
#include "common/model/soil/water_level_info.h"
#include "common/model/text/name_tables.h"
#include "common/rc/materials/rc_material.h"
#include "common/report/table/print_table.h"
#include "common/report/tables/water_level_table.h"
#include "common/report/text/report_text.h"

#include <array>

namespace abutment {

DataTableWriter::DataTableWriter(AbutmentReportContext& context) : report::TableWriter(context), abutment_(context) {}

const CTarvoACalc& DataTableWriter::Model() const { return abutment_.Model(); }
const CTamsoloDoc& DataTableWriter::Document() const { return abutment_.Document(); }
int DataTableWriter::Edition() const { return g_CodeEdition; }

std::string DataTableWriter::UnitText(int kind) { return UnitText(kind, g_UnitSystem); }

// The label is built for the unit system passed in, so a table can print in a fixed system
// whatever the global setting; the one-argument form follows the global one.
std::string DataTableWriter::UnitText(int kind, int unitSystem) {
    CUnitLabel label(unitSystem, 0);
    return label.GetPlainText(kind);
}

int BasicDataTables::PrintUnitWeightTable(graphics::DrawingSurface* surface, graphics::Point& position) {
    auto table = NewTable(8, 4, Row12());
    const int height = Pitch() + TableHeight(*table);
    if (!surface) return height;

    MarkupLine(surface, position.x, position.y, report::FormatText("(単位:%s)", UnitText(31).c_str()));
    // y stops at the top of the table, while the returned height covers the unit line and the
    // table. A caller that advances by the return value must count from the y it passed in, or the
    // unit line is counted twice.
    position.y += Pitch();

    std::array<double, CTarvoACalc::kUnitWeightCount> w{};
    Model().GetUnitWeights(w);
    // Gravitational values are about a tenth of the SI ones, so they get a second decimal to keep
    // comparable precision: 24.5 kN/m3 corresponds to roughly 2.50 tf/m3.
    const char* format = IsSi() ? "%8.1f" : "%8.2f";
    const auto value = [&](std::size_t i) { return Number(format, w[i]); };
    CPrintTable& t = *table;
    t.SetCell(0, 0, "ｺﾝｸﾘｰﾄ", 0x209);
    t.SetCell(1, 0, "", 0x9);
    t.SetCell(0, 1, "竪壁部", cell::kLeftMiddle);
    t.SetCell(1, 1, "底版部", cell::kLeftMiddle);
    t.SetCell(0, 2, value(0), 0x112);
    t.SetCell(1, 2, value(1), 0x112);
    t.SetCell(2, 0, "水", 0x111);
    t.SetCell(2, 2, value(2), 0x112);
    t.SetCell(3, 0, "土", 0x209);
    t.SetCell(3, 1, "種別", cell::kDefault);
    t.SetCell(3, 2, "一般", cell::kDefault);
    t.SetCell(3, 3, "水中", cell::kDefault);
    const char* soils[] = {"支持地盤", "上載土", "裏込め土", "段差背面土圧用"};
    for (int k = 0; k < 4; ++k) {
        const int r = 4 + k;
        if (r < 7) t.SetCell(r, 0, "", 0x211);
        t.SetCell(r, 1, soils[k], cell::kLeftMiddle);
        // The first three values are the two concrete weights and water; the soils follow in pairs
        // of general and submerged. k = 0 reads w[3] and w[4], k = 3 reads w[9] and w[10], so the
        // order of the labels must match the order of the model's array.
        t.SetCell(r, 2, value(3 + 2 * static_cast<std::size_t>(k)), cell::kRightMiddle);
        t.SetCell(r, 3, value(4 + 2 * static_cast<std::size_t>(k)), cell::kRightMiddle);
    }
    const int margin = Mm(2.0);
    // Widths are fitted to text measured on the surface, so they can only be set after the early
    // return. The height was taken before them and does not depend on them.
    t.SetColumnWidth(0, Widest(*surface, t, {"ｺﾝｸﾘｰﾄ", "水", "土"}) + margin);
    FitColumn(*surface, t, 1);
    FitColumn(*surface, t, 2);
    FitColumn(*surface, t, 3);
    DrawTable(*surface, t, position.x, position.y);
    return height;
}

int BasicDataTables::PrintSeismicCoefficientTable(graphics::DrawingSurface* surface, graphics::Point& position) {
    auto table = NewTable(7, 4, Row12());
    const int height = TableHeight(*table);
    if (!surface) return height;

    CPrintTable& t = *table;
    t.SetCell(0, 0, "", 0x511);
    t.SetCell(1, 0, "ｺﾝｸﾘｰﾄ", 0x209);
    t.SetCell(2, 0, "", 0x9);
    t.SetCell(3, 0, "土", 0x209);
    t.SetCell(4, 0, "", 0x211);
    t.SetCell(5, 0, "", 0x211);
    const char* labels[] = {"竪壁部", "底版部", "支持地盤", "上載土", "裏込め土", "段差背面土圧用"};
    std::array<double, CTarvoACalc::kSeismicCoefficientCount> kh{};
    Model().GetSeismicCoefficients(kh);
    for (int r = 0; r < 6; ++r) t.SetCell(1 + r, 1, labels[r], cell::kLeftMiddle);
    for (int direction = 0; direction < 2; ++direction) {
        t.SetCell(0, 2 + direction, GetDirectionName(direction, 0), cell::kDefault);
        for (int r = 0; r < 6; ++r) {
            // The two directions are interleaved per row label. For 支持地盤, r = 2, direction 1 reads
            // kh[5] and lands in row 3, column 3, because row 0 and the first two columns hold
            // headings and labels.
            const double value = kh[static_cast<std::size_t>(r * 2 + direction)];
            t.SetCell(1 + r, 2 + direction, Number("%8.2f", value), cell::kRightMiddle);
        }
    }
    t.SetColumnWidth(0, Widest(*surface, t, {"ｺﾝｸﾘｰﾄ", "土"}) + Mm(2.0));
    FitColumn(*surface, t, 1);
    FitColumnsAlike(*surface, t, 2, 3);
    DrawTable(*surface, t, position.x, position.y);
    // Here y moves past the whole table, unlike in the unit-weight table, but only when drawing; a
    // measuring call leaves the position untouched.
    position.y += height;
    return height;
}

int BasicDataTables::PrintWaterLevelTable(graphics::DrawingSurface* surface, graphics::Point& position) {
    std::array<CWaterLevelInfo, 2> records;
    for (int which = 0; which < 2; ++which) Model().GetWaterLevel(records[static_cast<std::size_t>(which)], which);
    report::WaterLevelTable table(Context());
    // The shared table is a writer of its own, so the observer set on this one has to be handed
    // over for it to be told about the table.
    table.SetObserver(Observer());
    return table.PrintWaterLevelTable(surface, position, records);
}

MaterialTables::MaterialTables(AbutmentReportContext& context)
    : report::MaterialTables(context, true), abutment_(context) {}

// The pointer leads into the model's own record and is not owned by the caller. Fetch it again for
// each use, since it does not survive the model being replaced. A member other than 0, 1 or 2
// gives null.
const CRcMaterial* MaterialTables::Material(int member) const {
    const CTarvoACalc& model = abutment_.Model();
    switch (member) {
    case 0: return &model.GetParapetInfo().m_member.m_material;
    case 1: return &model.GetWallInfo().m_member.m_material;
    case 2: return &model.GetFootingMemberRecord().m_material;
    default: return nullptr;
    }
}

}  // namespace abutment
