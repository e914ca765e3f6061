#include "pier/ui/dialogs/column/view/column_shear_check_dlg.h"

#include "common/ui/fields/view/field_controls.h"
#include "common/ui/sheets/view/sheet_functions.h"
#include "pier/ui/sheets/column/view/column_shear_case_sheet.h"
#include "platform/ui/wx_text.h"

#include <algorithm>

#include <wx/sizer.h>
#include <wx/stattext.h>

namespace pier {

CColumnShearCheckDlg::CColumnShearCheckDlg(wxWindow* parent, CTarvoPCalc& model, CPierColumnInfo& column)
    : fields::FieldDialog(parent, U(kCaption), m_fields) {
    auto* body = new wxBoxSizer(wxVERTICAL);
    auto* placeholder = new wxStaticText(this, kIdSheet, wxString(), wxDefaultPosition, ConvertDialogToPixels(wxSize(230, 150)));
    body->Add(placeholder, 1, wxEXPAND | wxALL, ConvertDialogToPixels(wxSize(7, 0)).x);
    body->Add(fields::NewOkCancelRow(this), 0, wxALIGN_RIGHT | wxRIGHT | wxBOTTOM, ConvertDialogToPixels(wxSize(7, 0)).x);
    SetSizer(body);
    // Hidden until it is placed over its placeholder: the dialog is shown before its pages are set
    // up, and a tab control shown at the sheet's first 20 x 20 would be laid out in nothing.
    m_sheet = new CPSheetColumnShearCase(this);
    m_sheet->Hide();
    m_sheet->Presenter().Setup(model, column);
    m_sheet->SetOnChanged([this] { m_fields.SetModified(true); });
}

bool CColumnShearCheckDlg::TransferDataToWindow() {
    if (m_firstInit) {
        for (int tab = 0; tab < 2; ++tab) sheets::SetPageCaption(*m_sheet, tab, ColumnShearCaseSheetPresenter::TabCaption(tab));
        sheets::AttachSheetAsChild(*this, *m_sheet, false);
        sheets::PlaceSheetOverControl(*this, *m_sheet, kIdSheet);
        m_sheet->Show();
        // The pages' grids and buttons decide when they need more room than the placeholder had.
        const wxSize placed = m_sheet->GetMinSize(), best = m_sheet->GetBestSize();
        m_sheet->SetMinSize(wxSize(std::max(placed.x, best.x), std::max(placed.y, best.y)));
        m_firstInit = false;
    }
    OpenFields();
    GetSizer()->SetSizeHints(this);
    return true;
}

}  // namespace pier
