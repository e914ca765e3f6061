/*
 * Flattens the shear re-check's entries into text rows for a grid, one row per listed case, so an
 * entry without cases adds no row and an empty input gives the headings alone.
 */
#include "abutment/ui/dialogs/footing/changed_case_table.h"

#include "common/model/text/name_tables.h"

#include <string>

namespace abutment::ui {

ChangedCaseTable AbutmentChangedCaseTable(const std::vector<calc::ShearRecheckEntry>& entries) {
    ChangedCaseTable table;
    table.gridId = kChangedCaseGridId;
    // The widths, both heading lists and the row built below share one column order, so a column
    // added or moved in one must change in all four.
    table.widthsTwips = {1000, 900, 800, 900, 900, 900, 1100};
    table.topHeads = {"地震時ﾚﾍﾞﾙ", "断面", "鉄筋位置", "照査番号", "計算ｹｰｽ", "変更内容", "変更内容"};
    table.subHeads = {"地震時ﾚﾍﾞﾙ", "断面", "鉄筋位置", "照査番号", "計算ｹｰｽ", "計算対象", "せん断ｽﾊﾟﾝ"};
    for (const calc::ShearRecheckEntry& entry : entries)
        for (const calc::ShearRecheckCase& listed : entry.cases)
            table.rows.push_back({
                entry.level1 != 0 ? "ﾚﾍﾞﾙ1" : "ﾚﾍﾞﾙ2",
                GetFootingSectionName(entry.section, 1),
                GetRebarSideName(entry.side),
                std::to_string(entry.position + 1),
                std::to_string(listed.caseIndex + 1),
                ChangedCaseTargetMark(listed.kind),
                ChangedCaseRecalcMark(listed.spanMark),
            });
    return table;
}

}  // namespace abutment::ui
