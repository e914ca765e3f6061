#pragma once
// "ﾍﾟｰｼﾞの設定": the report's page format, six pages in tab order ("ﾍﾟｰｼﾞ番号", "ﾏｰｼﾞﾝ",
// "ﾍｯﾀﾞ/ﾌｯﾀ", "枠線", "ﾌｫﾝﾄ", "表紙/目次"), OK and Cancel centred, 600 pixels wide (wider where the
// pages need it). What the pages hold and check is page_format/page_format_pages.h; their windows
// are page_format_page_views.h.
//
// Both programs assemble their sheet here: the pier's on its ids with the full header/footer page
// (fonts and distances), the abutment's on its own ids with its smaller header/footer page
// (abutment/ui/sheets/options/view/page_format_sheet.h). The program's cover layout editor is set
// with SetCoverEditor.

#include "common/ui/page_format/page_format_sheet_presenter.h"
#include "common/ui/sheets/view/property_sheet.h"

#include <functional>

class CPPagePrintPageFormatFrontPage;

class CPSheetPageFormat : public sheets::PropertySheet {
public:
    // Makes the program's "ﾍｯﾀﾞ/ﾌｯﾀ" page on the sheet over the page's data.
    using HeaderFooterPageMaker = std::function<sheets::PropertyPage*(sheets::Sheet& sheet, HeaderFooterPage& page)>;

    // The pier's sheet: its ids and the shared header/footer page.
    explicit CPSheetPageFormat(wxWindow* parent);
    // A program's sheet on its ids and with its header/footer page (none: the shared one).
    CPSheetPageFormat(wxWindow* parent, const PageFormatIds& ids, const HeaderFooterPageMaker& makeHeaderFooterPage);
    PageFormatSheetPresenter& Presenter() { return m_presenter; }
    // What the cover page's "詳細..." opens (the program's cover layout editor); none: the button does
    // nothing.
    void SetCoverEditor(CoverEditor editor);

private:
    PageFormatSheetPresenter m_presenter;
    CPPagePrintPageFormatFrontPage* m_frontPage = nullptr;
};

// The main window's page-setup command: the sheet on a copy of the page format; on wxID_OK `format`
// holds what the user set.
int RunPageFormatSheet(wxWindow* parent, CPrintFormInfo& format, const PaperMetrics& paper,
                       const std::string& coverTitle, CoverEditor coverEditor = {});
