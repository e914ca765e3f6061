/*
 * Turns a list of load cases into a grid layout of two heading rows, one row per case and, for
 * editing, a blank last row. The result is a snapshot, so it must be built again after the list
 * changes.
 */
#include "pier/ui/dialogs/beam/beam_case_page.h"

#include "common/model/loads/load_names.h"
#include "common/model/text/name_tables.h"
#include "common/ui/dialogs/loads/case_templates.h"
#include "common/ui/dialogs/loads/list_rules.h"
#include "common/ui/fields/field_text.h"

#include <string>

namespace pier {

editgrid::Layout BeamCasePageLayout(const CCalcCaseRootBase& cases, bool horizontal, bool editing) {
    using load_dialogs::AddCell;
    editgrid::Layout layout;
    const int count = static_cast<int>(cases.GetCount());
    layout.cols = 6;
    // Three cases give 5 rows, or 6 when editing.
    layout.rows = count + (editing ? 3 : 2);
    layout.fixedRows = 2;
    layout.fixedCols = 1;
    layout.colWidths = {300, 2900, 700, 500, 1000, 1110};
    load_dialogs::MergeHeadings(layout);
    const char* heads[] = {"No.", "荷重ケース名", "慣性力", "衝突", "σsa区分", "割増係数"};
    for (int col = 0; col < 6; ++col) {
        AddCell(layout, 0, col, heads[col]);
        AddCell(layout, 1, col, heads[col]);
    }
    for (int i = 0; i < count; ++i) {
        const CTarvoCalcCaseBase* c = cases.GetCase(i);
        // A missing case ends the filling; the row count is already fixed, so the remaining rows
        // stay without text.
        if (c == nullptr) break;
        // Case index 0 sits in row 2 and is numbered 1; code that maps a row back to a case must
        // subtract 2.
        const int row = i + 2;
        AddCell(layout, row, 0, std::to_string(i + 1));
        AddCell(layout, row, 1, c->m_strName, editgrid::kLeft);
        AddCell(layout, row, 2, load_dialogs::InertiaText(static_cast<int>(c->m_inertiaDirection)));
        AddCell(layout, row, 3, GetPresenceName(c->m_nCollision));
        AddCell(layout, row, 4, horizontal ? "-" : GetSteelAllowCaseName(c->GetUseDeadLoadSigmaSa()));
        AddCell(layout, row, 5, fields::NumberText("%10.2f", c->m_dIncreaseFactor), editgrid::kRight);
    }
    if (editing) {
        // Row 2 is the first case or, with an empty list, the blank row, so it exists in either
        // case.
        layout.currentRow = 2;
        layout.currentCol = 1;
    }
    return layout;
}

}  // namespace pier
