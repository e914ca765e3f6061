#include "common/ui/fields/edit_sheet.h"

#include "common/ui/fields/field_editor.h"

namespace fields {

bool EditSheet::OnOk() {
    for (FieldEditor* page : pages_) {
        if (!page->OnApply()) return false;
    }
    for (FieldEditor* page : pages_) page->SetClosing(true);
    return true;
}

bool EditSheet::OnCancel(int activePage) {
    if (activePage >= 0 && activePage < PageCount() && !pages_[activePage]->OnQueryCancel()) return false;
    for (FieldEditor* page : pages_) page->SetClosing(true);
    return true;
}

void EditSheet::NotifyModified() {
    for (FieldEditor* page : pages_) page->SetModified(true);
}

}  // namespace fields
