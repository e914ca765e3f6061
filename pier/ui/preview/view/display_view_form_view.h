#pragma once
// The view of the pier's report preview CDisplayViewForm (form 446) in the form pane: the shared
// scrolled page area (common/ui/report_print/view/display_view_form_view.h) painted through the tab
// frame's report driver, on the default printer's paper.

#include "common/ui/report_print/view/display_view_form_view.h"
#include "pier/ui/forms/view/form_view.h"
#include "pier/ui/preview/display_view_form.h"

namespace pier::ui {

class CDisplayViewFormView : protected platform::FormFirst<CDisplayViewForm>,
                             public report_print::DisplayViewFormView {
public:
    CDisplayViewFormView(wxWindow* parent, FormContext& context);

private:
    report_print::DisplayPageDriver* Driver() const override;
    std::optional<PrinterPaper> Paper() const override;

    FormContext& m_context;
};

}  // namespace pier::ui
