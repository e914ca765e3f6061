#pragma once
// The abutment's report preview in the form pane (CDisplayViewForm, form 437): the shared form and
// its scrolled page area (common/ui/report_print) on the abutment's form context, painted through
// the tab frame's page driver AbutmentReportPane.
//
// AbutmentReportPane lays out and draws the pages of the tab frame's current result item with an
// abutment report driver of the tab frame's document (made anew for another document): the items
// laid out are those the result tree shows available, a change of the result states makes the
// layout stale, and the header's chapter number "$N" is the first chapter number of the last print
// run. The document's names and the page set-up's paper are those the print command uses.

#include <functional>
#include <memory>

#include "abutment/report/driver/abutment_report_driver.h"
#include "abutment/ui/forms/form_base.h"
#include "abutment/ui/frame/input_dispatch.h"
#include "common/ui/report_print/display_page_driver.h"
#include "common/ui/report_print/view/display_view_form_view.h"
#include "platform/core/built_first.h"

namespace abutment::ui {

class CMainTabFrame;

class AbutmentReportPane : public report_print::DisplayPageDriver {
public:
    explicit AbutmentReportPane(CMainTabFrame& tabs) : m_tabs(tabs) {}
    ~AbutmentReportPane() override;

    // Where the first chapter number of the last print run comes from (none: 1).
    void SetFirstChapterNumberSource(std::function<int()> source) { m_firstChapterNumber = std::move(source); }

    int LayoutDisplayItem(graphics::DrawingSurface& surface, report_print::DisplayPageInfo& info) override;
    int DrawDisplayPage(graphics::DrawingSurface& surface, report_print::DisplayPageInfo& info, int page) override;

    // The driver of the last layout or drawing (null before any or without a document).
    AbutmentReportDriver* Driver() const { return m_driver.get(); }

private:
    // The driver of the tab frame's document with the tree's states and the current item.
    AbutmentReportDriver* PaneDriver();

    CMainTabFrame& m_tabs;
    std::function<int()> m_firstChapterNumber;
    std::unique_ptr<AbutmentReportDriver> m_driver;
    CTamsoloDoc* m_document = nullptr;
};

class CDisplayViewForm : public report_print::CDisplayViewForm {
public:
    static constexpr int kFormId = kTamsoloPreviewFormId;
    explicit CDisplayViewForm(FormContext& context) : report_print::CDisplayViewForm(kFormId, context) {}
};

class CDisplayViewFormView : protected platform::FormFirst<CDisplayViewForm>,
                             public report_print::DisplayViewFormView {
public:
    CDisplayViewFormView(wxWindow* parent, FormContext& context)
        : FormFirst(context), DisplayViewFormView(parent, m_form), m_context(context) {}

private:
    report_print::DisplayPageDriver* Driver() const override { return m_context.ReportPane(); }
    // The page set-up's paper, as the print command prints on it.
    std::optional<report_print::PrinterPaper> Paper() const override;

    FormContext& m_context;
};

}  // namespace abutment::ui
