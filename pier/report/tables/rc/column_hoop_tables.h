#pragma once
// The hoops of the column along its height: one row per hoop range (the level-1 ties of a
// direction, or the level-2 check positions), with the range from the column base ("柱基部") to the
// underside of the cap beam ("梁下端"), the bar, the count, the spacing and Aw; with lateral ties two
// rows per range, "帯鉄筋" and "横拘束筋" (with the effective length and Ah).
//
// Writers: (surface or null, position, rows, first, last) → height; without a surface nothing is
// drawn and y stays; drawing moves y by the height. The first chunk (first = 0) opens with
// "断面数   : %d 断面"; an empty range prints "※帯鉄筋は設定されていません。".

#include "pier/report/tables/common/table_writer.h"

#include <string>
#include <vector>

class CRcShearConfinedArrInfo;

namespace pier {

class CTarvoPCalc;

struct HoopRow {
    double height = 0.0;  // start of the range above the column base (m)
    std::string bar;
    int count = 0;
    double spacing = 0.0;
    double area = 0.0;  // Aw
    // The lateral tie of the range.
    std::string tieBar;
    int tieCount = 0;
    double tieSpacing = 0.0;
    double tieLength = 0.0;  // effective length; "-" when not above 0
    double tieArea = 0.0;    // Ah
};

// The rows of a hoop record; the level-1 ties of a direction as rows.
HoopRow HoopRowOf(const CRcShearConfinedArrInfo& tie);
std::vector<HoopRow> Level1HoopRows(const CTarvoPCalc& model, int direction);
// The level-2 check positions of a direction as rows.
std::vector<HoopRow> Level2HoopRows(const CTarvoPCalc& model, int direction);

class ColumnHoopTables : public TableWriter {
public:
    using TableWriter::TableWriter;

    static constexpr const char* kNoHoops = "※帯鉄筋は設定されていません。";

    // Rows first..last (last < 0: to the end) of the 6-column table, or of the 9-column table with
    // the lateral ties (withTies).
    int PrintHoopTable(graphics::DrawingSurface* surface, graphics::Point& position, const std::vector<HoopRow>& rows,
                       int first, int last, bool withTies) const;
    // The range text of row i: "柱基部" or "%s m", "～", the next row's height or "梁下端".
    static std::string RangeText(const std::vector<HoopRow>& rows, int i);
};

}  // namespace pier
