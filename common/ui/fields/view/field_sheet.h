#pragma once
// Base of a modal input property sheet whose pages hold checked edit fields (the least of the sheet
// framework that these sheets need: the pages' field binding, OK over every page, Cancel asking the
// active page, a failing page brought to the front).
//
// A derived sheet constructs its pages (FieldPage, each with its fixed tab index and its logic's
// field editor) in tab order with AddFieldPage, then calls FinishSheet(width) with the sheet's width
// in pixels: OK and Cancel shown, Apply hidden, buttons centred, every page shown once. When the
// sheet opens (after the opener copied its data in), every page's fields are shown.

#include "common/ui/fields/edit_sheet.h"
#include "common/ui/fields/view/field_binding.h"

#include <wx/panel.h>
#include <wx/propdlg.h>

#include <vector>

namespace fields {

class FieldSheet;

class FieldPage : public wxPanel {
public:
    // index: the page's fixed tab index, the page a failing check brings to the front.
    FieldPage(FieldSheet& sheet, int index, FieldEditor& editor);

    FieldEditor& Fields() { return editor_; }
    int PageIndex() const { return index_; }
    // Binds the page's controls and shows its values; the sheet calls it once the page is built.
    void OpenFields();

protected:
    virtual void AfterOpen() {}

private:
    FieldSheet& sheet_;
    int index_;
    FieldEditor& editor_;
    FieldBinding binding_;
};

class FieldSheet : public wxPropertySheetDialog {
public:
    FieldSheet(wxWindow* parent, const wxString& caption);

    void ActivatePage(int index);
    int ActivePage() const;
    FieldPage& Page(int index) const { return *pages_.at(static_cast<size_t>(index)); }
    int PageCount() const { return static_cast<int>(pages_.size()); }
    // A page's data changed (message 1029 of the pages): every page is marked modified.
    void NotifySheetModified() { sheet_.NotifyModified(); }

protected:
    void AddFieldPage(FieldPage* page, const wxString& tab);
    void FinishSheet(int width);

    bool TransferDataToWindow() override;

private:
    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);

    std::vector<FieldPage*> pages_;  // owned by the notebook
    EditSheet sheet_;
    int width_ = 0;
};

}  // namespace fields
