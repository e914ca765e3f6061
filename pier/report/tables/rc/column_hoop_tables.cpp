/*
 * Copies the column model's hoop records into plain rows and supplies the wording with which the
 * shared hoop table is built. The two list functions differ only in which tie list of the
 * direction they read.
 */
#include "pier/report/tables/rc/column_hoop_tables.h"

#include "common/rc/check/rc_shear_arrangement.h"
#include "pier/model/column/pier_column_info.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/report/pier_report_context.h"

namespace pier {

HoopRow HoopRowOf(const CRcShearConfinedArrInfo& tie) {
    HoopRow row;
    // The height is worked out by the model's TieHeight; the other values are copied unchanged.
    row.height = CPierColumnInfo::TieHeight(tie);
    row.bar = tie.m_strBarName;
    row.count = tie.m_nSets;
    row.spacing = tie.m_dSpacing;
    row.area = tie.m_dAw;
    row.tieBar = tie.m_strTieBarName;
    row.tieCount = tie.m_nTieSets;
    row.tieSpacing = tie.m_dTieSpacing;
    row.tieLength = tie.m_dTieLength;
    row.tieArea = tie.m_dTieBarArea;
    return row;
}

// A tie that comes back null is skipped, so row i need not be tie i; no ties give an empty list.
std::vector<HoopRow> Level1HoopRows(const CTarvoPCalc& model, int direction) {
    std::vector<HoopRow> rows;
    const CPierColumnInfo& column = model.GetColumnInfo();
    for (int i = 0; i < column.GetTieCount(direction); ++i)
        if (const CRcShearConfinedArrInfo* tie = column.GetTie(direction, i)) rows.push_back(HoopRowOf(*tie));
    return rows;
}

std::vector<HoopRow> Level2HoopRows(const CTarvoPCalc& model, int direction) {
    std::vector<HoopRow> rows;
    const CPierColumnInfo& column = model.GetColumnInfo();
    for (int i = 0; i < column.GetLevel2TieCount(direction); ++i)
        if (const CRcShearConfinedArrInfo* tie = column.GetLevel2Tie(direction, i)) rows.push_back(HoopRowOf(*tie));
    return rows;
}

// The constructor and RangeText both use this one, so their end names agree.
const report::HoopTableWording ColumnHoopTables::kWording{"柱基部", "梁下端", false};

ColumnHoopTables::ColumnHoopTables(PierReportContext& context) : report::HoopTable(context, kWording) {}

}  // namespace pier
