// The contents pages' table set-up (CPrintFormInfo).

#include "common/report/format/print_form_info.h"
#include "common/report/table/print_table.h"

// Gives the table the body font's face and size, upright at weight 400, and sets the same height
// on every row it already has.
void CPrintFormInfo::SetupContentsTable(CPrintTable& table, int rowHeight) const {
    table.m_strFace = m_bodyFont.m_strFace;
    table.m_nWeight = 400;
    table.m_bItalic = 0;
    table.m_nFontHeight = ToUnits(m_bodyFont.m_nSize * 0.0352778);
    for (int row = 0; row < table.GetRowCount(); ++row) table.SetRowHeight(row, rowHeight);
}
