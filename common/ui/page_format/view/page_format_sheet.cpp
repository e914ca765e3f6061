#include "common/ui/page_format/view/page_format_sheet.h"

#include "common/report/format/print_form_info.h"
#include "common/ui/sheets/view/sheet_functions.h"
#include "platform/ui/wx_text.h"

namespace {
constexpr int kPageHeight = 260;  // pixels
}

CPSheetPageFormat::CPSheetPageFormat(wxWindow* parent)
    : sheets::PropertySheet(parent, U(PageFormatSheetPresenter::kCaption)) {
    for (int tab = 0; tab < static_cast<int>(PageFormatSheetPresenter::kTabs.size()); ++tab) {
        PageFormatPage& page = m_presenter.Page(tab);
        auto* view = new sheets::PropertyPage(*this, page.OwnIndex(), page);
        // The size of the pages' templates, until their controls come with the report framework.
        view->SetMinSize(wxSize(-1, kPageHeight));
        AddPage(view, U(PageFormatSheetPresenter::kTabs[tab]));
    }
    sheets::SetupPropertySheet(*this, PageFormatSheetPresenter::kWidth, true, true, false);
}

int RunPageFormatSheet(wxWindow* parent, CPrintFormInfo& format, const PaperMetrics& paper,
                       const std::string& coverTitle) {
    CPSheetPageFormat sheet(parent);
    sheet.Presenter().CopyIn(format, paper, coverTitle);
    const int result = sheet.ShowModal();
    if (result == wxID_OK) sheet.Presenter().CopyBack(format);
    return result;
}
