/*
 * Lays out one row for the cover and one for the contents pages, each a check box with a detail
 * button. A click writes 1 or 0 into the page object, which then decides whether the buttons are
 * enabled. The buttons hand the page object the editor it is to run: the cover editor held by this
 * view, or the contents-level dialog.
 */
#include "common/ui/page_format/view/contents_level_dlg.h"
#include "common/ui/page_format/view/page_controls.h"
#include "common/ui/page_format/view/page_format_page_views.h"
#include "platform/ui/wx_text.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>

using namespace page_format;

CPPagePrintPageFormatFrontPage::CPPagePrintPageFormatFrontPage(sheets::Sheet& sheet, CoverContentsPage& page)
    : sheets::PropertyPage(sheet, page.OwnIndex(), page), m_page(page) {
    using P = CoverContentsPage;
    const int gap = DuX(*this, 4);
    // Check box and button come back through the reference parameters, so the members are set
    // here, before the Bind calls below use them.
    const auto row = [this, gap](int checkId, const char* caption, int buttonId, wxCheckBox*& check, wxWindow*& button) {
        auto* line = new wxBoxSizer(wxHORIZONTAL);
        check = new wxCheckBox(this, checkId, U(caption));
        button = new wxButton(this, buttonId, U(P::kDetailCaption));
        line->Add(check, 1, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 4 * gap);
        line->Add(button, 0, wxALIGN_CENTRE_VERTICAL);
        return line;
    };
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(row(P::kIdCover, P::kCoverCaption, P::kIdCoverButton, m_cover, m_coverButton), 0, wxEXPAND | wxBOTTOM, 4 * gap);
    column->Add(row(P::kIdContents, P::kContentsCaption, P::kIdContentsButton, m_contents, m_contentsButton), 0, wxEXPAND);

    m_cover->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent& event) {
        m_page.coverPage = event.IsChecked() ? 1 : 0;
        ShowEnableStates();
    });
    m_contents->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent& event) {
        m_page.contentsPages = event.IsChecked() ? 1 : 0;
        ShowEnableStates();
    });
    m_coverButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { m_page.EditCover(m_coverEditor); });
    m_contentsButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        // The page object chooses the list to edit; this callback only opens the dialog on it and
        // reports whether OK was pressed.
        m_page.EditContentsLevels([this](std::vector<CContentsLevelInfo>& levels) { return RunContentsLevelDialog(this, levels); });
    });

    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(column, 0, wxALL, 6 * gap);
    SetSizer(sizer);
}

void CPPagePrintPageFormatFrontPage::AfterOpen() {
    // SetValue sends no checkbox event, so the button states have to be brought up to date
    // explicitly afterwards.
    m_cover->SetValue(m_page.coverPage != 0);
    m_contents->SetValue(m_page.contentsPages != 0);
    ShowEnableStates();
}

void CPPagePrintPageFormatFrontPage::ShowEnableStates() {
    m_coverButton->Enable(m_page.CoverButtonEnabled());
    m_contentsButton->Enable(m_page.ContentsButtonEnabled());
}
