/*
 * Builds the load-case grids as layout data: headings first, then a row per case with its flags
 * turned into words and its numbers into text. BuildLayout chooses the builder by the page's ids
 * and passes a callback that reads the list now shown, working or external. A layout is a
 * snapshot, so it has to be built again after the list changes.
 */
#include "common/ui/dialogs/loads/calc_case_page.h"

#include "common/model/text/name_tables.h"
#include "common/ui/dialogs/loads/case_templates.h"
#include "common/ui/dialogs/loads/list_rules.h"
#include "common/ui/fields/field_text.h"

#include <algorithm>

namespace load_dialogs {

// The callback holds a reference to the list and is used during the build alone. IsExternal
// affects just the pier's grid; the abutment's has its empty row either way.
editgrid::Layout CalcCasePage::BuildLayout() const {
    const CCalcCaseRootBase& cases = Cases();
    if (ids_->abutmentPage) return AbutmentCalcCaseLayout(Count(), [&cases](int i) { return cases.GetCase(i); });
    return CalcCaseLayout(Count(), [&cases](int i) { return cases.GetCase(i); }, !IsExternal());
}

editgrid::Layout CalcCaseLayout(int count, const std::function<const CTarvoCalcCaseBase*(int)>& caseAt, bool editing) {
    constexpr int kHeaderRows = CalcCasePage::kHeaderRows;
    editgrid::Layout layout;
    layout.cols = 11;
    layout.fixedRows = kHeaderRows;
    layout.fixedCols = 1;
    // Two heading rows, the cases and, while editing, the empty row: five cases give 8 rows, or 7
    // when read-only.
    layout.rows = count + (editing ? 3 : 2);
    layout.colWidths = {300, 2800, 500, 500, 500, 700, 500, 500, 500, 500, 900};
    MergeHeadings(layout);
    // Repeated words stand for one heading spread over several cells: "計算対象" covers columns 3 and
    // 4, and a heading that is not split appears in both rows. Change such texts together.
    const char* top[] = {"No.", "荷重ケース名", "直角\nｹｰｽ", "計算対象", "計算対象", "慣性力",
                         "衝突", "過載", "土圧", "安定", "割増係数"};
    const char* second[] = {"No.", "荷重ケース名", "直角\nｹｰｽ", "柱", "安定", "慣性力",
                            "衝突", "過載", "土圧", "安定", "割増係数"};
    for (int col = 0; col < 11; ++col) {
        AddCell(layout, 0, col, top[col]);
        AddCell(layout, 1, col, second[col]);
    }
    for (int i = 0; i < count; ++i) {
        const CTarvoCalcCaseBase* c = caseAt(i);
        // The row count is already fixed, so rows after a null case stay blank.
        if (c == nullptr) break;
        const int row = i + kHeaderRows;
        AddCell(layout, row, 0, std::to_string(i + 1));
        AddCell(layout, row, 1, c->m_strName, editgrid::kLeft);
        // The stored case number is 0-based; 0 is shown as 1.
        AddCell(layout, row, 2, std::to_string(c->m_nPerpendicularDeadLoadCase + 1));
        AddCell(layout, row, 3, c->GetColumnTarget() != 0 ? "○" : "-");
        AddCell(layout, row, 4, c->GetStabilityTarget() != 0 ? "○" : "-");
        AddCell(layout, row, 5, InertiaText(static_cast<int>(c->m_inertiaDirection)));
        AddCell(layout, row, 6, GetPresenceName(c->m_nCollision));
        AddCell(layout, row, 7, GetConsiderName(c->m_nOverload, 0));
        AddCell(layout, row, 8, GetConsiderName(c->GetEarthPressure(), 0));
        AddCell(layout, row, 9, GetLoadStateName(c->m_nStabilitySituation, 0));
        AddCell(layout, row, 10, fields::NumberText("%10.2f", c->m_dIncreaseFactor), editgrid::kRight);
    }
    // With no cases this is the empty row, which exists because editing gives at least three rows.
    if (editing) {
        layout.currentRow = kHeaderRows;
        layout.currentCol = 1;
    }
    return layout;
}

editgrid::Layout AbutmentCalcCaseLayout(int count, const std::function<const CTarvoCalcCaseBase*(int)>& caseAt) {
    editgrid::Layout layout;
    layout.cols = 7;
    layout.fixedRows = 1;
    layout.fixedCols = 1;
    // Up to five cases give 7 rows; the sixth makes max(7, 6) + 1 = 8, so an empty row always
    // remains below the cases.
    layout.rows = 1 + std::max(count + 1, 6);
    // Reads layout.rows, so the row count must be set first. The last column narrows from the
    // sixth case on.
    layout.colWidths = {300, 3000, 700, 500, 500, 500, layout.rows > 7 ? 900 : 1110};
    const char* heads[] = {"No.", "荷重ケース名", "慣性力", "衝突", "過載", "安定", "割増係数"};
    for (int col = 0; col < 7; ++col) AddCell(layout, 0, col, heads[col]);
    for (int i = 0; i < count; ++i) {
        const CTarvoCalcCaseBase* c = caseAt(i);
        if (c == nullptr) break;
        const int row = i + 1;
        AddCell(layout, row, 0, std::to_string(row));
        AddCell(layout, row, 1, c->m_strName, editgrid::kLeft);
        AddCell(layout, row, 2, InertiaText(static_cast<int>(c->m_inertiaDirection)));
        AddCell(layout, row, 3, GetPresenceName(c->m_nCollision));
        AddCell(layout, row, 4, GetConsiderName(c->m_nOverload, 0));
        AddCell(layout, row, 5, GetLoadStateName(c->m_nStabilitySituation, 0));
        AddCell(layout, row, 6, fields::NumberText("%10.2f", c->m_dIncreaseFactor), editgrid::kRight);
    }
    // Row 1 exists even for an empty list, as the grid has at least seven rows.
    layout.currentRow = 1;
    layout.currentCol = 1;
    return layout;
}

}  // namespace load_dialogs
