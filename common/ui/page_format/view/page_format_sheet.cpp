/*
 * Assembles the page-format sheet and runs it as a modal dialog. The constructor gives each page
 * view a reference to its page data inside the presenter, so edits land there and not in the
 * caller's format. RunPageFormatSheet then moves the values in before showing the sheet and out
 * again after it closes.
 */
#include "common/ui/page_format/view/page_format_sheet.h"

#include "common/report/format/print_form_info.h"
#include "common/ui/page_format/view/page_format_page_views.h"
#include "common/ui/sheets/view/sheet_functions.h"
#include "platform/ui/wx_text.h"

CPSheetPageFormat::CPSheetPageFormat(wxWindow* parent) : CPSheetPageFormat(parent, kPierPageFormatIds, {}) {}

CPSheetPageFormat::CPSheetPageFormat(wxWindow* parent, const PageFormatIds& ids,
                                     const HeaderFooterPageMaker& makeHeaderFooterPage)
    : sheets::PropertySheet(parent, U(PageFormatSheetPresenter::kCaption)), m_presenter(ids) {
    PageFormatSheetPresenter& p = m_presenter;
    const auto& tabs = PageFormatSheetPresenter::kTabs;
    AddPage(new CPPagePrintPageFormatPG1(*this, p.PageNumbers()), U(tabs[0]));
    AddPage(new CPPagePrintPageFormatPG2(*this, p.Margins()), U(tabs[1]));
    // An empty maker selects the shared header/footer page; the one-argument constructor relies on
    // this by passing {}.
    sheets::PropertyPage* headerFooter = makeHeaderFooterPage ? makeHeaderFooterPage(*this, p.HeaderFooter())
                                                              : new CPPagePrintPageFormatPG3(*this, p.HeaderFooter());
    AddPage(headerFooter, U(tabs[2]));
    AddPage(new CPPagePrintPageFormatPG4(*this, p.Frame()), U(tabs[3]));
    AddPage(new CPPagePrintPageFormatFont(*this, p.Fonts()), U(tabs[4]));
    // Kept as a member because the cover editor arrives only after construction and is forwarded
    // to this page.
    m_frontPage = new CPPagePrintPageFormatFrontPage(*this, p.CoverContents());
    AddPage(m_frontPage, U(tabs[5]));
    sheets::SetupPropertySheet(*this, PageFormatSheetPresenter::kWidth, true, true, false);
}

void CPSheetPageFormat::SetCoverEditor(CoverEditor editor) { m_frontPage->SetCoverEditor(std::move(editor)); }

int RunPageFormatSheet(wxWindow* parent, CPrintFormInfo& format, const PaperMetrics& paper,
                       const std::string& coverTitle, CoverEditor coverEditor) {
    CPSheetPageFormat sheet(parent);
    // Must come before ShowModal, since the pages read the presenter's values when the sheet
    // opens.
    sheet.Presenter().CopyIn(format, paper, coverTitle);
    sheet.SetCoverEditor(std::move(coverEditor));
    const int result = sheet.ShowModal();
    // Any result other than wxID_OK skips the copy back, so the user's edits are dropped with the
    // sheet.
    if (result == wxID_OK) sheet.Presenter().CopyBack(format);
    return result;
}
