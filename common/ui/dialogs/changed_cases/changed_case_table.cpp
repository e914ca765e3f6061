/*
 * Flattens the list of checks into display text, one row for each point, with the columns of its
 * position repeated on every row.
 */
#include "common/ui/dialogs/changed_cases/changed_case_table.h"

#include "common/model/text/name_tables.h"
#include "common/rc/positions/shear_recalc_points.h"

// Codes other than 1 and 2, zero included, show the dash.
const char* ChangedCaseTargetMark(int change) {
    if (change == 1) return "×";
    if (change == 2) return "○";
    return "-";
}

const char* ChangedCaseRecalcMark(int change) { return change != 0 ? "再計算" : "-"; }

ChangedCaseTable PierChangedCaseTable(const CShearCalcCheckRoot& list) {
    ChangedCaseTable table;
    table.gridId = 1525;
    // Widths, both head lines and the row cells below each hold eight entries in the same order,
    // so a column must be changed in all four.
    table.widthsTwips = {1000, 900, 800, 900, 900, 900, 1100, 1100};
    table.topHeads = {"地震時ﾚﾍﾞﾙ", "断面", "鉄筋位置", "照査番号", "計算ｹｰｽ", "変更内容", "変更内容", "変更内容"};
    table.subHeads = {"地震時ﾚﾍﾞﾙ", "断面", "鉄筋位置", "照査番号", "計算ｹｰｽ", "計算対象", "せん断ｽﾊﾟﾝ", "Ｓsの計算"};
    // A position without points adds no row. Stored indexes count from zero, so m_nPosition 0
    // shows as 1.
    for (const CShearCalcCheckPosition& position : list.GetPositions())
        for (const CShearCalcCheckInfo& point : position.m_points)
            table.rows.push_back({
                position.m_nLevel1 != 0 ? "ﾚﾍﾞﾙ1" : "ﾚﾍﾞﾙ2",
                GetFootingSectionName(position.m_nSection, 1),
                GetRebarSideName(position.m_nSide),
                std::to_string(position.m_nPosition + 1),
                std::to_string(point.m_nResultIndex + 1),
                ChangedCaseTargetMark(point.m_nTargetChange),
                ChangedCaseRecalcMark(point.m_nSpanChange),
                ChangedCaseRecalcMark(point.m_nSsChange),
            });
    return table;
}
