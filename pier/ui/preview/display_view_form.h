#pragma once
// CDisplayViewForm (form 446): the pier's report preview in the form pane, the shared form
// (common/ui/report_print/display_view_form.h) on the pier's form context. The tab frame's report
// driver (report_driver.h) paginates the selected item and draws each page.

#include "common/ui/report_print/display_view_form.h"
#include "pier/ui/forms/form_base.h"
#include "pier/ui/frame/printer_paper.h"

namespace pier::ui {

using report_print::DisplayPageInfo;
using report_print::DisplayScrollSizes;

class CDisplayViewForm : public report_print::CDisplayViewForm {
public:
    static constexpr int kFormId = 446;

    explicit CDisplayViewForm(FormContext& context) : report_print::CDisplayViewForm(kFormId, context) {}
};

}  // namespace pier::ui
