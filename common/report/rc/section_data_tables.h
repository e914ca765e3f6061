#pragma once
// The tables of a check section's data that both programs' footing chapters print beside the
// section figure: the member table (部材高 H, 部材幅 B, 有効高 d, 鉄筋比 p and, for bending, 使用鉄筋量
// As), the bar layers of the tension face (do = cover mm, bar - count 本 ＠ pitch mm) and, for shear,
// the angles of the tension steel and the compression edge (tanγ, tanβ). Each program places and
// widens them as its page lays them out; these fill the cells alike.
// Conventions: common/report/writer/table_writer.h.

#include "common/report/writer/table_writer.h"

#include <optional>

class CPrintTable;
class CRcBase;
class CRcPosition;

namespace report {

class SectionDataTables : public TableWriter {
public:
    using TableWriter::TableWriter;

    // Rows caption | symbol | "=" | value | unit of the position's H, B, d (mm, "%10.1f") and the bar
    // ratio p ("%10.3f"), and with a used bar area As ("%10.1f" in SI units, "%10.3f" else); then the
    // columns sized: caption and unit to their texts, the symbol at least "tanβ", "=" its own width
    // and the value at least "888888.8" + 4 mm. The table has 4 rows (5 with As) of 5 columns.
    void FillMemberTable(graphics::DrawingSurface& surface, CPrintTable& table, const CRcPosition& position,
                         double ratio, std::optional<double> usedArea) const;

    // A row per bar layer of the section's tension face (face 0), from row 0, a missing layer
    // leaving its row empty: "do" "=" cover unit(4) bar "-" count (to one decimal when not whole)
    // unit(46) "＠" pitch unit(1). The table has 11 columns.
    void FillBarLayerRows(CPrintTable& table, const CRcBase& bars, int layerCount) const;

    // The two rows of the shear section: "引張鋼材が部材軸方向となす角度" tanγ = upper, "部材の圧縮縁が部材軸
    // 方向となす角度" tanβ = lower ("%10.3f"), the unit column empty. The table has 2 rows of 5 columns.
    void FillSlopeRows(CPrintTable& table, double upper, double lower) const;
};

}  // namespace report
