#pragma once
// "ﾍﾟｰｼﾞの設定": the report's page format, six pages in tab order ("ﾍﾟｰｼﾞ番号", "ﾏｰｼﾞﾝ",
// "ﾍｯﾀﾞ/ﾌｯﾀ", "枠線", "ﾌｫﾝﾄ", "表紙/目次"), OK and Cancel centred, 600 pixels wide. What the pages
// hold and check is page_format/page_format_pages.h; the pages' controls are the report framework's
// and come with it: each page here binds whatever edit controls it holds to its fields.

#include "common/ui/page_format/page_format_sheet_presenter.h"
#include "common/ui/sheets/view/property_sheet.h"

class CPSheetPageFormat : public sheets::PropertySheet {
public:
    explicit CPSheetPageFormat(wxWindow* parent);
    PageFormatSheetPresenter& Presenter() { return m_presenter; }

private:
    PageFormatSheetPresenter m_presenter;
};

// The main window's page-setup command: the sheet on a copy of the page format; on wxID_OK `format`
// holds what the user set.
int RunPageFormatSheet(wxWindow* parent, CPrintFormInfo& format, const PaperMetrics& paper,
                       const std::string& coverTitle);
