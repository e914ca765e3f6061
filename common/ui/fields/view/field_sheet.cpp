/*
 * Joins pages, each with its own field editor and binding, into one tabbed sheet whose shared
 * logic rules on OK and Cancel. Pages are added first; their fields are opened together when the
 * sheet transfers data to the window, and the final size is settled there too.
 */
#include "common/ui/fields/view/field_sheet.h"

#include "common/ui/fields/view/field_controls.h"
#include "common/ui/property_sheet_setup.h"

#include <wx/bookctrl.h>

namespace fields {

FieldPage::FieldPage(FieldSheet& sheet, int index, FieldEditor& editor)
    : wxPanel(sheet.GetBookCtrl()), sheet_(sheet), index_(index), editor_(editor), binding_(*this, editor) {
    // Lets the binding bring this page to the front before it puts the focus on a field that may
    // lie on a hidden tab.
    binding_.SetPageActivator([this] { sheet_.ActivatePage(index_); });
}

void FieldPage::OpenFields() {
    binding_.BindControls();
    editor_.Open();
    AfterOpen();
}

FieldSheet::FieldSheet(wxWindow* parent, const wxString& caption)
    : wxPropertySheetDialog(parent, wxID_ANY, caption) {
    Bind(wxEVT_BUTTON, &FieldSheet::OnOk, this, wxID_OK);
    Bind(wxEVT_BUTTON, &FieldSheet::OnCancel, this, wxID_CANCEL);
}

void FieldSheet::AddFieldPage(FieldPage* page, const wxString& tab) {
    // The list is still empty for the first page, so that one becomes the selected tab. Pages must
    // be added in the order of their index, because ActivatePage uses it as the position in the
    // book.
    GetBookCtrl()->AddPage(page, tab, pages_.empty());
    pages_.push_back(page);
    sheet_.AddPage(page->Fields());
}

void FieldSheet::FinishSheet(int width) {
    width_ = width;
    SetupPropertySheet(*this, width, true, true, false, wxString::FromUTF8(kOkLabel),
                       wxString::FromUTF8(kCancelLabel), wxString(), kSheetButtonsCentre);
}

bool FieldSheet::TransferDataToWindow() {
    for (FieldPage* page : pages_) page->OpenFields();
    // The pages' captions are final now: the sheet takes the size of its largest page.
    for (FieldPage* page : pages_) page->InvalidateBestSize();
    // The book keeps a cached best size as the pages do; without dropping both, the layout would
    // use sizes from before the fields were filled.
    GetBookCtrl()->InvalidateBestSize();
    LayoutDialog();
    const wxSize size = GetSize();
    // The width is only a lower bound: with 400 asked for, a layout of 360 × 300 becomes 400 ×
    // 300, while one 450 wide stays.
    if (size.x < width_) SetSize(width_, size.y);
    return wxPropertySheetDialog::TransferDataToWindow();
}

void FieldSheet::ActivatePage(int index) {
    // An index outside the pages, or that of the page already in front, changes nothing.
    if (index < 0 || index >= PageCount() || ActivePage() == index) return;
    GetBookCtrl()->SetSelection(static_cast<size_t>(index));
}

int FieldSheet::ActivePage() const { return GetBookCtrl()->GetSelection(); }

void FieldSheet::OnOk(wxCommandEvent&) {
    if (!sheet_.OnOk()) return;
    if (!Validate() || !TransferDataFromWindow()) return;
    EndDialogWith(*this, wxID_OK);
}

void FieldSheet::OnCancel(wxCommandEvent&) {
    if (!sheet_.OnCancel(ActivePage())) return;
    EndDialogWith(*this, wxID_CANCEL);
}


}  // namespace fields
