#pragma once
// The hoops of the column along its height: one row per hoop range (the level-1 ties of a
// direction, or the level-2 check positions), from the column base ("柱基部") to the underside of
// the cap beam ("梁下端"). The table is the shared one (common/report/tables/hoop_table.h).

#include "common/report/tables/hoop_table.h"

#include <string>
#include <vector>

class CRcShearConfinedArrInfo;

namespace pier {

class CTarvoPCalc;
class PierReportContext;

using HoopRow = report::HoopRow;

// The rows of a hoop record; the level-1 ties of a direction as rows.
HoopRow HoopRowOf(const CRcShearConfinedArrInfo& tie);
std::vector<HoopRow> Level1HoopRows(const CTarvoPCalc& model, int direction);
// The level-2 check positions of a direction as rows.
std::vector<HoopRow> Level2HoopRows(const CTarvoPCalc& model, int direction);

// The shared hoop table with the column's ends, "柱基部" and "梁下端", and Aw closing a row.
class ColumnHoopTables : public report::HoopTable {
public:
    explicit ColumnHoopTables(PierReportContext& context);

    static const report::HoopTableWording kWording;
    // The range text of row i: "柱基部" or "%s m", "～", the next row's height or "梁下端".
    static std::string RangeText(const std::vector<HoopRow>& rows, int i) {
        return report::HoopTable::RangeText(rows, i, kWording);
    }
};

}  // namespace pier
