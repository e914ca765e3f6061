#pragma once
// "ﾍﾟｰｼﾞの設定" of the abutment program (../page_format_command.h): the shared page-format sheet on
// the abutment's ids, with its own header/footer page.

#include "abutment/ui/sheets/options/page_format_command.h"
#include "common/ui/page_format/view/page_format_sheet.h"
#include "common/ui/sheets/view/property_sheet.h"

#include <array>

class wxChoice;
class wxTextCtrl;

namespace abutment::ui {

// "ﾍｯﾀﾞ/ﾌｯﾀ" (381): the positions of header and footer and the four texts of odd and even pages,
// each at most 50 bytes of Shift-JIS text.
class CPPagePrintPageFormatPG3 : public sheets::PropertyPage {
public:
    CPPagePrintPageFormatPG3(sheets::Sheet& sheet, HeaderFooterPage& page);

private:
    void AfterOpen() override;

    HeaderFooterPage& m_page;
    wxChoice* m_headerPosition = nullptr;
    wxChoice* m_footerPosition = nullptr;
    std::array<wxTextCtrl*, 4> m_texts{};  // header odd, footer odd, header even, footer even
};

// The shared assembly (common/ui/page_format/view/page_format_sheet.h) on the abutment's ids with
// the header/footer page above; the cover editor works on the page set-up's paper.
class CPSheetPrintPageFormat : public CPSheetPageFormat {
public:
    explicit CPSheetPrintPageFormat(wxWindow* parent);
};

// The sheet on the block: on wxID_OK the block's format holds what the user set.
int RunPrintPageFormatSheet(wxWindow* parent, PageFormatBlock& block);

}  // namespace abutment::ui
