#pragma once
// The program's report driver (ReportDriver) on the toolkit: the print command runs the toolkit's
// print dialog and job, the preview command opens the toolkit's preview frame, each on a printout
// of its own (report_printout.h) with the page set-up's paper (page_setup_paper.h); the result pane
// lays out and draws through one driver of the tab frame's document. Every run first checks that
// the chapters of the print order have their results, whatever pane is shown.
//
// The main frame makes it and installs it with CMainTabFrame::SetReportDriver.

#include <memory>

#include <wx/weakref.h>

#include "pier/report/driver/pier_report_driver.h"
#include "pier/ui/preview/report_driver.h"

class wxFrame;
class wxString;

namespace pier::ui {

class CMainTabFrame;

class PrintingReportDriver : public ReportDriver {
public:
    explicit PrintingReportDriver(CMainTabFrame& tabs);
    ~PrintingReportDriver() override;

    void Print() override;
    void PrintPreview() override;
    // The print verbs of the command line: the report of the tab frame's document printed on
    // `printer` (the default printer when empty) without the print dialog; false when the print order
    // lacks results (the model's message says which) or the job failed.
    bool PrintWithoutDialog(const wxString& printer);
    int LayoutDisplayItem(graphics::DrawingSurface& surface, DisplayPageInfo& info) override;
    int DrawDisplayPage(graphics::DrawingSurface& surface, DisplayPageInfo& info, int page) override;

    // The preview frame the last preview command opened, while it is open.
    wxFrame* PreviewFrame() const { return m_previewFrame.get(); }
    // The names the report prints of the tab frame's document (its file and cover title).
    ReportDocumentNames DocumentNames() const;

private:
    // The result pane's driver, made anew for another document.
    PierReportDriver* PaneDriver();
    std::optional<CPrintFormInfo::PaperSize> PrinterPaper() const;

    CMainTabFrame& m_tabs;
    std::unique_ptr<PierReportDriver> m_pane;
    CVelquinDoc* m_paneDocument = nullptr;
    int m_firstChapterNumber = 1;  // of the last print run
    wxWeakRef<wxFrame> m_previewFrame;
};

}  // namespace pier::ui
