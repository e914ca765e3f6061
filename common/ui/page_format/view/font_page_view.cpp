/*
 * Shows the report's three heading fonts and its body font, each with a button that changes it,
 * and the line pitch as a number field. One lambda builds every font row from the page object's
 * table and keeps its statics in m_fonts in row order. AfterOpen fills them by the same index, and
 * a button refreshes only its own row.
 */
#include "common/ui/fields/view/field_controls.h"
#include "common/ui/page_format/view/page_controls.h"
#include "common/ui/page_format/view/page_format_page_views.h"
#include "platform/ui/wx_text.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

using namespace page_format;

CPPagePrintPageFormatFont::CPPagePrintPageFormatFont(sheets::Sheet& sheet, FontPage& page)
    : sheets::PropertyPage(sheet, page.OwnIndex(), page), m_page(page) {
    const int gap = DuX(*this, 4);
    // One row per font: caption, face, size in points, the button.
    const auto fontRow = [this, gap](wxFlexGridSizer& grid, int row) {
        // Each call adds exactly four cells, matching the four columns of both grids.
        const FontPage::FontRow& ids = FontPage::kRows[static_cast<std::size_t>(row)];
        auto statics = std::make_unique<FontStatics>(this, ids.nameId, ids.sizeId);
        // The button's handler keeps this plain pointer. It stays valid when m_fonts grows,
        // because only the unique_ptr moves and not the FontStatics it owns.
        FontStatics* shown = statics.get();
        m_fonts.push_back(std::move(statics));
        grid.Add(new wxStaticText(this, wxID_ANY, U(ids.caption)), 0, wxALIGN_CENTRE_VERTICAL);
        grid.Add(shown->Name(), 0, wxALIGN_CENTRE_VERTICAL);
        // Size and unit share one sizer so that together they take a single cell.
        auto* size = new wxBoxSizer(wxHORIZONTAL);
        size->Add(shown->Size(), 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, gap / 2);
        size->Add(new wxStaticText(this, wxID_ANY, U("pt")), 0, wxALIGN_CENTRE_VERTICAL);
        grid.Add(size, 0, wxALIGN_CENTRE_VERTICAL);
        auto* button = new wxButton(this, ids.buttonId, U("ﾌｫﾝﾄ変更..."));
        button->Bind(wxEVT_BUTTON, [this, row, shown](wxCommandEvent&) {
            // FontOf is asked again at each click, so the chooser starts from the font the page
            // holds at that moment.
            if (ChooseReportFont(this, m_page.FontOf(row))) shown->Show(m_page.FontOf(row));
        });
        grid.Add(button, 0, wxALIGN_CENTRE_VERTICAL);
    };

    auto* headings = new wxStaticBoxSizer(wxVERTICAL, this, U("見出し"));
    auto* headingGrid = new wxFlexGridSizer(4, gap, 3 * gap);
    for (int row = 0; row < 3; ++row) fontRow(*headingGrid, row);
    headings->Add(headingGrid, 0, wxALL, gap);

    auto* body = new wxStaticBoxSizer(wxVERTICAL, this, U("本文"));
    auto* bodyGrid = new wxFlexGridSizer(4, gap, 3 * gap);
    // Row 3 has to follow rows 0 to 2: its position in m_fonts is the row number AfterOpen passes
    // to FontOf.
    fontRow(*bodyGrid, 3);
    // This line fills only two of the four columns, which works because it is the last one; a row
    // added after it would start in the third column.
    bodyGrid->Add(new wxStaticText(this, wxID_ANY, U("改行幅(&L)")), 0, wxALIGN_CENTRE_VERTICAL);
    auto* pitch = new wxBoxSizer(wxHORIZONTAL);
    pitch->Add(fields::NewNumberEdit(this, m_page.Ids().linePitch), 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, gap);
    pitch->Add(new wxStaticText(this, wxID_ANY, U("pt")), 0, wxALIGN_CENTRE_VERTICAL);
    bodyGrid->Add(pitch, 0, wxALIGN_CENTRE_VERTICAL);
    body->Add(bodyGrid, 0, wxALL, gap);

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(headings, 0, wxEXPAND | wxLEFT | wxTOP | wxRIGHT, 3 * gap);
    sizer->Add(body, 0, wxEXPAND | wxALL, 3 * gap);
    SetSizer(sizer);
}

void CPPagePrintPageFormatFont::AfterOpen() {
    for (std::size_t row = 0; row < m_fonts.size(); ++row) m_fonts[row]->Show(m_page.FontOf(static_cast<int>(row)));
}
