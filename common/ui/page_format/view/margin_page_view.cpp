/*
 * Lays out the four margins as number fields, each with a hint beside it, and a picture that
 * follows the focus. A focused edit reports its id to the page object, which then names the
 * picture to show. The hints are created empty and filled when the page opens.
 */
#include "common/ui/fields/view/field_controls.h"
#include "common/ui/page_format/view/page_controls.h"
#include "common/ui/page_format/view/page_format_page_views.h"
#include "platform/ui/wx_text.h"

#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

using namespace page_format;

CPPagePrintPageFormatPG2::CPPagePrintPageFormatPG2(sheets::Sheet& sheet, MarginPage& page)
    : sheets::PropertyPage(sheet, page.OwnIndex(), page), m_page(page) {
    const int gap = DuX(*this, 4);
    static constexpr const char* kLabels[] = {"上", "下", "左", "右"};
    auto* box = new wxStaticBoxSizer(wxVERTICAL, this, U("ﾏｰｼﾞﾝ (mm)"));
    auto* grid = new wxFlexGridSizer(3, gap, 2 * gap);
    for (std::size_t side = 0; side < 4; ++side) {
        // The labels, margins and marginHints are matched by index, so all three must keep the
        // order top, bottom, left, right.
        const int id = m_page.Ids().margins[side];
        grid->Add(new wxStaticText(this, wxID_ANY, U(kLabels[side])), 0, wxALIGN_CENTRE_VERTICAL);
        wxTextCtrl* edit = fields::NewNumberEdit(this, id);
        // The picture shows the margin whose edit has the focus.
        edit->Bind(wxEVT_SET_FOCUS, [this, id](wxFocusEvent& event) {
            // Without Skip the edit would miss its own focus handling.
            event.Skip();
            m_page.OnMarginFocused(id);
            ShowPicture();
        });
        grid->Add(edit, 0, wxALIGN_CENTRE_VERTICAL);
        m_hints[side] = new wxStaticText(this, m_page.Ids().marginHints[side], wxString());
        grid->Add(m_hints[side], 0, wxALIGN_CENTRE_VERTICAL);
    }
    box->Add(grid, 0, wxALL, 2 * gap);

    m_picture = LayOutWithPicture(*this, box, MarginPage::kPictureWidth, MarginPage::kPictureHeight);
}

void CPPagePrintPageFormatPG2::AfterOpen() {
    for (std::size_t side = 0; side < 4; ++side) m_hints[side]->SetLabel(U(m_page.HintText(m_page.Ids().margins[side])));
    ShowPicture();
    // The hints have just gained their text, so the page is laid out again to give them room.
    Layout();
}

void CPPagePrintPageFormatPG2::ShowPicture() {
    const int id = m_page.PictureId();
    // Moving between edits that share a picture does not load it again.
    if (id == m_shownPicture) return;
    m_shownPicture = id;
    page_format::ShowPicture(*m_picture, MarginPage::PictureFile(id));
}
