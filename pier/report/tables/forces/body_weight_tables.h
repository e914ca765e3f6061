#pragma once
// The body parts of one self-weight calculation of the pier and the forces their weights produce,
// as the force chapters print them right after the model computed a part (cap beam, column, footing,
// deducted volume, surcharge soil): both list the solids that computation left in the model's solid
// table. The tables themselves are the ones both programs print (common/report/forces/force_tables.h):
// a solid marked deducted prints V, H, Mx and My negated and lowers the totals; X and Y print as
// stored; with no solid to list both print nothing, not even their caption lines, and return 0.
// Conventions: table_writer.h; with a surface y moves by the height returned.

#include "pier/report/tables/forces/force_table_writer.h"

#include <vector>

namespace pier {

class BodyWeightTables : public ForceTableWriter {
public:
    explicit BodyWeightTables(PierReportContext& context);

    // Layouts of the body-part table.
    static constexpr int kRectangularParts = report::ForceTables::kRectangularParts;  // B, L
    static constexpr int kColumnParts = report::ForceTables::kColumnParts;            // B1, L1, B2, L2
    static constexpr int kCircularParts = report::ForceTables::kCircularParts;        // R, tanα, φ1, φ2

    // "■title" (none for an empty title), "単位重量γ= %s %s", then the table of the solids with
    // their dimensions and V and a totals row "合　計". Height: the table + one line per text line.
    int PrintBodyVolumeTable(graphics::DrawingSurface* surface, graphics::Point& position, const std::string& title,
                             double unitWeight, int layout);

    // Modes of the force table.
    static constexpr int kVertical = report::ForceTables::kVertical;  // V, X, Mx
    static constexpr int kSeismic = report::ForceTables::kSeismic;    // V, H, Y, My
    static constexpr int kCombined = report::ForceTables::kCombined;  // V, X, Mx, H, Y, My (any other mode)
    // The force table of the solids in the mode, under the line "(H=V･kH , kH=%s)" in modes 1 and
    // 2 (kh serves only that line). Height: the table (+ one line in modes 1 and 2).
    int PrintBodyWeightForceTable(graphics::DrawingSurface* surface, graphics::Point& position, double kh, int mode);
    int PrintBodyWeightVerticalTable(graphics::DrawingSurface* surface, graphics::Point& position);
    int PrintBodyWeightSeismicTable(graphics::DrawingSurface* surface, graphics::Point& position, double kh);
    int PrintBodyWeightCombinedTable(graphics::DrawingSurface* surface, graphics::Point& position, double kh);

private:
    // The solids of the model's table that the tables list, in table order.
    std::vector<CForceTotal> ListedSolids() const;
    // The shared tables, told of this writer's observer.
    report::ForceTables& Shared();

    report::ForceTables shared_;
};

}  // namespace pier
