/*
 * Builds one page per direction from the rows of a layout table, both pages working on the sheet's
 * single presenter. Rows turn into labelled number edits, boxed by group, and each page binds to
 * the fields of its own direction.
 */
#include "common/ui/dialogs/view/kh_sheet.h"

#include "common/ui/fields/view/field_controls.h"
#include "platform/ui/wx_text.h"

#include <algorithm>

#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

CDataHSCPage::CDataHSCPage(fields::FieldSheet& sheet, int direction, KhSheetPresenter& presenter)
    : fields::FieldPage(sheet, direction, presenter.Page(direction).Fields()) {
    auto* page = new wxBoxSizer(wxVERTICAL);
    const auto& rows = presenter.Layout().rows;
    // One label width for both groups, so that their edits line up.
    int labelWidth = 0;
    for (const KhFieldRow& row : rows) labelWidth = std::max(labelWidth, GetTextExtent(U(row.label)).x);
    std::size_t i = 0;
    // The outer loop opens a box and the inner one moves i past its rows. Groups A, A, B give two
    // boxes, with i going 0, 2, 3; an A after B would open a third, so rows of a group must be
    // adjacent.
    while (i < rows.size()) {
        // One group box per run of rows of the same group.
        auto* group = new wxStaticBoxSizer(wxVERTICAL, this, U(rows[i].group));
        auto* grid = new wxFlexGridSizer(2, wxSize(8, 4));
        // Held as a std::string so that group names are compared by their text, not by pointer.
        const std::string name = rows[i].group;
        for (; i < rows.size() && name == rows[i].group; ++i) {
            auto* label = new wxStaticText(group->GetStaticBox(), wxID_ANY, U(rows[i].label));
            label->SetMinSize(wxSize(labelWidth, -1));
            grid->Add(label, 0, wxALIGN_CENTRE_VERTICAL);
            grid->Add(fields::NewNumberEdit(group->GetStaticBox(), rows[i].editId));
        }
        group->Add(grid, 0, wxALL, 4);
        page->Add(group, 0, wxEXPAND | wxALL, 6);
    }
    SetSizer(page);
}

CDataHSCPropSheet::CDataHSCPropSheet(wxWindow* parent, const KhSheetLayout& layout)
    : fields::FieldSheet(parent, U(layout.caption)), m_presenter(layout) {
    // Direction 0 takes the first tab and direction 1 the second. FinishSheet comes last, once
    // both pages are in.
    AddFieldPage(new CDataHSCJiku(*this, m_presenter), U(layout.tabs[0]));
    AddFieldPage(new CDataHSCTyokkaku(*this, m_presenter), U(layout.tabs[1]));
    FinishSheet(layout.width);
}
