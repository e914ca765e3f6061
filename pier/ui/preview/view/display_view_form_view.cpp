/*
 * Links the shared preview area to the pier's report driver and default printer paper, and
 * registers the view as form 446.
 */
#include "pier/ui/preview/view/display_view_form_view.h"

#include "pier/ui/forms/view/form_registry.h"
#include "pier/ui/frame/view/main_frame_view.h"
#include "pier/ui/frame/view/tab_frame_view.h"
#include "pier/ui/preview/report_driver.h"

namespace pier::ui {

// FormFirst is the first base, so m_form is already constructed when the second base receives it.
CDisplayViewFormView::CDisplayViewFormView(wxWindow* parent, FormContext& context)
    : FormFirst(context), DisplayViewFormView(parent, m_form), m_context(context) {}

report_print::DisplayPageDriver* CDisplayViewFormView::Driver() const {
    // The tab frame of the main window that shows this view.
    auto* frame = dynamic_cast<CMainFrame*>(&m_context);
    // Looked up at each call: without an attached document FindTabFrame gives null, and so does
    // this.
    CMainTabFrame* tabs = frame != nullptr ? frame->FindTabFrame() : nullptr;
    return tabs != nullptr ? tabs->GetReportDriver() : nullptr;
}

std::optional<PrinterPaper> CDisplayViewFormView::Paper() const { return ReadDefaultPrinterPaper(); }

ZW_REGISTER_FORM(446, CDisplayViewFormView);

}  // namespace pier::ui
