#pragma once
// The view of a form that shows a sheet of another part of the program embedded over a placeholder
// of its template (../../view/embedded_sheets.h), with its settings button: the sheet is embedded on
// the form's block once the form's first display has filled it (the pages take their captions from
// it), and shows the block again after every later display.

#include "common/ui/forms/form_opener.h"
#include "pier/ui/forms/view/form_view.h"

namespace forms {
class EmbeddedSheetView;
}

namespace pier::ui {

using forms::EmbeddedSheetView;

class EmbeddingFormView : public FormView {
public:
    // The embedded sheet; null while none has registered under the sheet's class name.
    EmbeddedSheetView* Sheet() const { return m_sheet; }
    // The form's first display, then the sheet embedded and shown.
    void OnInitialUpdate() override;

protected:
    // `form` is a member of the derived view (only stored).
    EmbeddingFormView(wxWindow* parent, CFormBase& form, int placeholderId);
    // The form's sheet and the block that it shows.
    virtual const forms::DialogKey& SheetKey() = 0;
    virtual forms::DialogBlock SheetBlock() = 0;

private:
    void OnDisplayApplied() override;

    int m_placeholderId;
    EmbeddedSheetView* m_sheet = nullptr;
};

}  // namespace pier::ui
