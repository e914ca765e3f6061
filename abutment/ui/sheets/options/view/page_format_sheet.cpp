/*
 * Supplies the header/footer page and plugs it into the shared page-format sheet, then runs that
 * sheet on a block. The page's controls work on the HeaderFooterPage it refers to, and AfterOpen
 * shows that object's values in them. The run function loads the presenter from the block before
 * the modal loop and copies back to the block on wxID_OK, so after any other result the block's
 * format is unchanged.
 */
#include "abutment/ui/sheets/options/view/page_format_sheet.h"

#include "common/ui/cover_editor/view/cover_page_dlg.h"
#include "common/ui/page_format/view/page_controls.h"
#include "common/ui/page_format/view/page_format_page_views.h"
#include "common/ui/report_print/view/report_print_run.h"
#include "common/ui/sheets/view/sheet_functions.h"
#include "platform/ui/wx_text.h"

#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <string>
#include <vector>

namespace abutment::ui {

using namespace page_format;

// The page keeps a reference to `page`, which the callbacks and text fields use, so it must live
// as long as the controls do.
CPPagePrintPageFormatPG3::CPPagePrintPageFormatPG3(sheets::Sheet& sheet, HeaderFooterPage& page)
    : sheets::PropertyPage(sheet, page.OwnIndex(), page), m_page(page) {
    const PageFormatIds& ids = page.Ids();
    const int gap = DuX(*this, 4);
    const std::vector<const char*> positions(HeaderFooterPage::kPositions.begin(), HeaderFooterPage::kPositions.end());
    const auto label = [this](const char* text) { return new wxStaticText(this, wxID_ANY, U(text)); };

    auto* placing = new wxStaticBoxSizer(wxHORIZONTAL, this, U("位置"));
    // The choice's index is stored as it is, so the order of kPositions defines what a stored
    // position means.
    m_headerPosition = NewChoice(this, ids.headerPosition, positions, [this](int index) { m_page.headerPosition = index; });
    m_footerPosition = NewChoice(this, ids.footerPosition, positions, [this](int index) { m_page.footerPosition = index; });
    placing->Add(label("ﾍｯﾀﾞ"), 0, wxALIGN_CENTRE_VERTICAL | wxALL, gap);
    placing->Add(m_headerPosition, 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 4 * gap);
    placing->Add(label("ﾌｯﾀ"), 0, wxALIGN_CENTRE_VERTICAL | wxALL, gap);
    placing->Add(m_footerPosition, 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, gap);

    auto* texts = new wxStaticBoxSizer(wxVERTICAL, this, U("文字列"));
    auto* grid = new wxFlexGridSizer(2, gap, 2 * gap);
    grid->AddGrowableCol(1);
    // The row order is odd header, odd footer, even header, even footer. It must agree with
    // ids.headerFooterTexts, m_texts and the array in AfterOpen; swapping rows in one place alone
    // would show one text in another's field.
    const struct {
        const char* caption;
        std::string* member;
    } rows[] = {{"ﾍｯﾀﾞ(奇数)", &m_page.headerOdd},
                {"ﾌｯﾀ(奇数)", &m_page.footerOdd},
                {"ﾍｯﾀﾞ(偶数)", &m_page.headerEven},
                {"ﾌｯﾀ(偶数)", &m_page.footerEven}};
    for (std::size_t i = 0; i < 4; ++i) {
        grid->Add(label(rows[i].caption), 0, wxALIGN_CENTRE_VERTICAL);
        m_texts[i] = NewTextField(this, ids.headerFooterTexts[i], 200, HeaderFooterPage::kTextLimit, *rows[i].member);
        grid->Add(m_texts[i], 1, wxEXPAND | wxALIGN_CENTRE_VERTICAL);
    }
    texts->Add(grid, 0, wxEXPAND | wxALL, gap);
    texts->Add(label("$D:日付 $T:時刻 $F:ﾌｧｲﾙ名 $f:ﾀｲﾄﾙ $N,$n:章番号 $S:章名 $U:下線 $$:$"), 0, wxLEFT | wxBOTTOM, gap);

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(placing, 0, wxEXPAND | wxBOTTOM, 2 * gap);
    column->Add(texts, 0, wxEXPAND | wxBOTTOM, 2 * gap);
    column->Add(label(kHeaderFooterNote), 0);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(column, 1, wxEXPAND | wxALL, 3 * gap);
    SetSizer(sizer);
}

// Brings the controls in line with the presenter page's current values, in the same order of texts
// as the constructor's rows.
void CPPagePrintPageFormatPG3::AfterOpen() {
    m_headerPosition->SetSelection(m_page.headerPosition);
    m_footerPosition->SetSelection(m_page.footerPosition);
    const std::string* texts[] = {&m_page.headerOdd, &m_page.footerOdd, &m_page.headerEven, &m_page.footerEven};
    for (std::size_t i = 0; i < 4; ++i) ShowTextField(*m_texts[i], *texts[i]);
}

CPSheetPrintPageFormat::CPSheetPrintPageFormat(wxWindow* parent)
    : CPSheetPageFormat(parent, kAbutmentPageFormatIds, [](sheets::Sheet& sheet, HeaderFooterPage& page) {
          return new CPPagePrintPageFormatPG3(sheet, page);
      }) {
    // The paper is looked up each time the cover editor is opened, not when the sheet is built, so
    // the editor gets the print data's size at that moment.
    SetCoverEditor([this](CoverEditorBlock& cover) {
        const CPrintFormInfo::PaperSize paper = report_print::PaperSizeOfPrintData(report_print::ReportPrintData());
        return cover_editor::RunCoverPageDialog(this, cover.elements, cover.frameStyle, cover.top, cover.bottom,
                                                cover.left, cover.right, cover_editor::CoverPaper{paper.width, paper.height});
    });
}

// CopyIn and the line metrics must come before ShowModal, since the sheet is built without the
// block and would otherwise open without its values.
int RunPrintPageFormatSheet(wxWindow* parent, PageFormatBlock& block) {
    CPSheetPrintPageFormat sheet(parent);
    sheet.Presenter().CopyIn(block.format, block.paper, block.coverTitle);
    sheet.Presenter().SetHeaderLineMetrics(block.lines);
    const int result = sheet.ShowModal();
    if (result == wxID_OK) sheet.Presenter().CopyBack(block.format);
    return result;
}

}  // namespace abutment::ui
