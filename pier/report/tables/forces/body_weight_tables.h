#pragma once
// The body parts of one self-weight calculation and the forces their weights produce, as the force
// chapters print them right after the model computed a part (cap beam, column, footing, deducted
// volume, surcharge soil): both read the model's solid table, which that computation left, and list
// every solid with a kind and a weight (|V| > 0.00001) in table order, row numbers from 1. A solid
// marked deducted prints V, H, Mx and My negated and lowers the totals; X and Y print as stored.
// With no solid to list both print nothing, not even their caption lines, and return 0.
// Conventions: table_writer.h; with a surface y moves by the height returned.

#include "pier/report/tables/forces/force_table_writer.h"

namespace pier {

class BodyWeightTables : public ForceTableWriter {
public:
    using ForceTableWriter::ForceTableWriter;

    // Layouts of the body-part table.
    static constexpr int kRectangularParts = 0;  // B, L
    static constexpr int kColumnParts = 1;       // B1, L1, B2, L2
    static constexpr int kCircularParts = 2;     // R, tanα, φ1, φ2 (degrees)

    // "■title" (none for an empty title), "単位重量γ= %s %s", then the table of the solids with
    // their dimensions and V and a totals row "合　計". Height: the table + one line per text line.
    int PrintBodyVolumeTable(graphics::DrawingSurface* surface, graphics::Point& position, const std::string& title,
                             double unitWeight, int layout);

    // Modes of the force table.
    static constexpr int kVertical = 0;  // V, X, Mx
    static constexpr int kSeismic = 1;   // V, H, Y, My
    static constexpr int kCombined = 2;  // V, X, Mx, H, Y, My (any other mode)
    // The force table of the solids in the mode, under the line "(H=V･kH , kH=%s)" in modes 1 and
    // 2 (kh serves only that line). Height: the table (+ one line in modes 1 and 2).
    int PrintBodyWeightForceTable(graphics::DrawingSurface* surface, graphics::Point& position, double kh, int mode);
    int PrintBodyWeightVerticalTable(graphics::DrawingSurface* surface, graphics::Point& position);
    int PrintBodyWeightSeismicTable(graphics::DrawingSurface* surface, graphics::Point& position, double kh);
    int PrintBodyWeightCombinedTable(graphics::DrawingSurface* surface, graphics::Point& position, double kh);

private:
    int PrintForceTable(graphics::DrawingSurface* surface, graphics::Point& position, double kh, int mode);
};

}  // namespace pier
