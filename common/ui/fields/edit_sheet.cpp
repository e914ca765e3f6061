/*
 * Carries OK, Apply and Cancel of a sheet to its pages in the order they were added. OK and Apply
 * share one pass, then OK sets the fields closing while Apply clears the modified marks.
 */
#include "common/ui/fields/edit_sheet.h"

#include "common/ui/fields/field_editor.h"

namespace fields {

bool PageLogic::OnApply() { return Fields().OnApply(); }

bool PageLogic::OnQueryCancel() { return Fields().OnQueryCancel(); }

EditSheet::EditSheet() = default;
EditSheet::~EditSheet() = default;

void EditSheet::AddPage(FieldEditor& page) {
    // The wrapper lives on the heap, so its pointer in pages_ stays good when fieldsOnly_ grows.
    fieldsOnly_.push_back(std::make_unique<FieldsOnlyPage>(page));
    pages_.push_back(fieldsOnly_.back().get());
}

void EditSheet::AddPage(PageLogic& page) { pages_.push_back(&page); }

bool EditSheet::ApplyEveryPage() {
    failed_ = -1;
    for (int i = 0; i < PageCount(); ++i) {
        // Pages before the failing one are not rolled back: if page 1 of three fails, page 0 has
        // applied and page 2 is not asked.
        if (!pages_[static_cast<std::size_t>(i)]->OnApply()) {
            failed_ = i;
            return false;
        }
    }
    return true;
}

void EditSheet::CloseEveryPage() {
    for (PageLogic* page : pages_) page->Fields().SetClosing(true);
}

bool EditSheet::OnOk() {
    if (!ApplyEveryPage()) return false;
    CloseEveryPage();
    return true;
}

bool EditSheet::OnApply() {
    if (!ApplyEveryPage()) return false;
    ClearModifiedMarks();
    return true;
}

bool EditSheet::OnCancel(int activePage) {
    if (activePage >= 0 && activePage < PageCount() && !Page(activePage).OnQueryCancel()) return false;
    CloseEveryPage();
    return true;
}

void EditSheet::NotifyModified() {
    // Sets the flag Cancel looks at, not the mark that enables Apply.
    for (PageLogic* page : pages_) page->Fields().SetModified(true);
}

bool EditSheet::IsApplyEnabled() const {
    for (const PageLogic* page : pages_) {
        if (page->IsMarkedModified()) return true;
    }
    return false;
}

void EditSheet::ClearModifiedMarks() {
    for (PageLogic* page : pages_) page->MarkModified(false);
}

}  // namespace fields
