/*
 * Prints the tables of body parts and their weight forces from the solids that the last
 * computation left in the model. Each print call reads the solid table afresh, filters it and
 * passes the list to the one shared table object kept as a member. The tables therefore have to be
 * printed before another computation refills the solid table. The vertical, seismic and combined
 * methods differ only in the mode and kh they pass on.
 */
#include "pier/report/tables/forces/body_weight_tables.h"

#include "common/model/forces/force_total.h"
#include "pier/calc/shapes/shape_table.h"
#include "pier/report/pier_report_context.h"

namespace pier {

BodyWeightTables::BodyWeightTables(PierReportContext& context) : ForceTableWriter(context), shared_(context) {}

std::vector<CForceTotal> BodyWeightTables::ListedSolids() const {
    std::vector<CForceTotal> slots;
    // Slots for which GetShape reports nothing are skipped, so gaps close up while the slot order
    // is kept.
    for (int i = 0; i < calc::kShapeSlots; ++i) {
        CForceTotal solid;
        if (calc::GetShape(Model(), i, solid)) slots.push_back(solid);
    }
    // The shared filter decides which of the filled slots are listed, so both tables show the same
    // parts.
    return report::ForceTables::ListedParts(slots);
}

report::ForceTables& BodyWeightTables::Shared() {
    // Set again on every access, because the member outlives a single call and this writer's
    // observer may have changed since.
    shared_.SetObserver(Observer());
    return shared_;
}

int BodyWeightTables::PrintBodyVolumeTable(graphics::DrawingSurface* surface, graphics::Point& position,
                                           const std::string& title, double unitWeight, int layout) {
    return Shared().PrintBodyVolumeTable(surface, position, ListedSolids(), title, unitWeight, layout);
}

int BodyWeightTables::PrintBodyWeightForceTable(graphics::DrawingSurface* surface, graphics::Point& position,
                                                double kh, int mode) {
    return Shared().PrintBodyWeightForceTable(surface, position, ListedSolids(), kh, mode);
}

int BodyWeightTables::PrintBodyWeightVerticalTable(graphics::DrawingSurface* surface, graphics::Point& position) {
    // The vertical mode has no H column, so kh is passed as a plain 0.0.
    return PrintBodyWeightForceTable(surface, position, 0.0, kVertical);
}

int BodyWeightTables::PrintBodyWeightSeismicTable(graphics::DrawingSurface* surface, graphics::Point& position,
                                                  double kh) {
    return PrintBodyWeightForceTable(surface, position, kh, kSeismic);
}

int BodyWeightTables::PrintBodyWeightCombinedTable(graphics::DrawingSurface* surface, graphics::Point& position,
                                                   double kh) {
    return PrintBodyWeightForceTable(surface, position, kh, kCombined);
}

}  // namespace pier
