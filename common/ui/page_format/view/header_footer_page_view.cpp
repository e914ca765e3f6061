/*
 * Builds two like groups, for the header and the footer, with position, font and distance, and
 * below them the four header and footer texts for odd and even pages. Positions, fonts and texts
 * are written straight into the page object's members by the controls' handlers, while the
 * distances are number fields known by their ids. AfterOpen goes the other way and shows the
 * members in the controls. The page object must therefore outlive the controls.
 */
#include "common/ui/fields/view/field_controls.h"
#include "common/ui/page_format/view/page_controls.h"
#include "common/ui/page_format/view/page_format_page_views.h"
#include "platform/ui/wx_text.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

using namespace page_format;

CPPagePrintPageFormatPG3::CPPagePrintPageFormatPG3(sheets::Sheet& sheet, HeaderFooterPage& page)
    : sheets::PropertyPage(sheet, page.OwnIndex(), page), m_page(page) {
    using P = HeaderFooterPage;
    const int gap = DuX(*this, 4);
    const std::vector<const char*> positions(P::kPositions.begin(), P::kPositions.end());
    const auto label = [this](const char* text) { return new wxStaticText(this, wxID_ANY, U(text)); };

    // One group each for the header and the footer: position, font, distance from the margin.
    struct Group {
        const char* caption;
        int positionId, nameId, sizeId, buttonId, distanceId;
        std::int32_t& position;
        CUseFontInfo& font;
        wxChoice** choice;
        std::unique_ptr<FontStatics>* statics;
    };
    const Group groups[] = {
        {"ﾍｯﾀﾞ", m_page.Ids().headerPosition, P::kIdHeaderFontName, P::kIdHeaderFontSize, P::kIdHeaderFontButton,
         P::kIdHeaderDistance, m_page.headerPosition, m_page.headerFont, &m_headerPosition, &m_headerFont},
        {"ﾌｯﾀ", m_page.Ids().footerPosition, P::kIdFooterFontName, P::kIdFooterFontSize, P::kIdFooterFontButton,
         P::kIdFooterDistance, m_page.footerPosition, m_page.footerFont, &m_footerPosition, &m_footerFont},
    };
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    for (const Group& group : groups) {
        auto* box = new wxStaticBoxSizer(wxVERTICAL, this, U(group.caption));
        auto* grid = new wxFlexGridSizer(2, gap, 2 * gap);
        // The handler outlives the local groups array, so it copies a pointer to the page object's
        // member instead of referring to the group. The chosen index is stored unchanged: the
        // third entry gives 2.
        std::int32_t* position = &group.position;
        *group.choice = NewChoice(this, group.positionId, positions, [position](int index) { *position = index; });
        grid->Add(label("位置"), 0, wxALIGN_CENTRE_VERTICAL);
        grid->Add(*group.choice, 0, wxALIGN_CENTRE_VERTICAL);

        *group.statics = std::make_unique<FontStatics>(this, group.nameId, group.sizeId);
        // The unique_ptr in the view keeps the FontStatics alive for the button's handler, which
        // holds only this pointer.
        FontStatics* statics = group.statics->get();
        auto* font = new wxBoxSizer(wxHORIZONTAL);
        font->Add(statics->Name(), 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, gap);
        font->Add(statics->Size(), 0, wxALIGN_CENTRE_VERTICAL);
        grid->Add(label("ﾌｫﾝﾄ"), 0, wxALIGN_CENTRE_VERTICAL);
        grid->Add(font, 0, wxALIGN_CENTRE_VERTICAL);
        auto* button = new wxButton(this, group.buttonId, U("ﾌｫﾝﾄ変更..."));
        // As with the position, the pointer leads to the page object's font and not into the local
        // array.
        CUseFontInfo* record = &group.font;
        button->Bind(wxEVT_BUTTON, [this, record, statics](wxCommandEvent&) {
            if (ChooseReportFont(this, *record)) statics->Show(*record);
        });
        // The empty cell stands in the caption column, so the button lands in the second column
        // under the font it changes.
        grid->AddSpacer(0);
        grid->Add(button, 0);

        auto* distance = new wxBoxSizer(wxHORIZONTAL);
        distance->Add(fields::NewNumberEdit(this, group.distanceId), 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, gap);
        distance->Add(label("mm"), 0, wxALIGN_CENTRE_VERTICAL);
        grid->Add(label("ﾏｰｼﾞﾝとの間隔"), 0, wxALIGN_CENTRE_VERTICAL);
        grid->Add(distance, 0, wxALIGN_CENTRE_VERTICAL);
        box->Add(grid, 0, wxALL, gap);
        top->Add(box, 1, wxEXPAND | wxRIGHT, 2 * gap);
    }

    auto* texts = new wxStaticBoxSizer(wxVERTICAL, this, U("文字列"));
    auto* textGrid = new wxFlexGridSizer(2, gap, 2 * gap);
    // Only the column of the edits grows, so extra width goes to the texts and not to their
    // captions.
    textGrid->AddGrowableCol(1);
    struct Text {
        const char* caption;
        int id;
        std::string& member;
    };
    const std::array<int, 4>& textIds = m_page.Ids().headerFooterTexts;
    // The order is odd header, odd footer, even header, even footer. It has to agree with the ids
    // in headerFooterTexts and with the list in AfterOpen, since all three are matched by index.
    const Text rows[] = {{"ﾍｯﾀﾞ(奇数)", textIds[0], m_page.headerOdd},
                         {"ﾌｯﾀ(奇数)", textIds[1], m_page.footerOdd},
                         {"ﾍｯﾀﾞ(偶数)", textIds[2], m_page.headerEven},
                         {"ﾌｯﾀ(偶数)", textIds[3], m_page.footerEven}};
    for (std::size_t i = 0; i < 4; ++i) {
        textGrid->Add(label(rows[i].caption), 0, wxALIGN_CENTRE_VERTICAL);
        // The edit writes into rows[i].member, a reference to the page object's string, so it
        // stays valid after the local rows array is gone.
        m_texts[i] = NewTextField(this, rows[i].id, 200, P::kTextLimit, rows[i].member);
        textGrid->Add(m_texts[i], 1, wxEXPAND | wxALIGN_CENTRE_VERTICAL);
    }
    texts->Add(textGrid, 0, wxEXPAND | wxALL, gap);
    texts->Add(label("$D:日付 $T:時刻 $F:ﾌｧｲﾙ名 $f:ﾀｲﾄﾙ $N,$n:章番号 $S:章名 $U:下線 $$:$"), 0, wxLEFT | wxBOTTOM, gap);

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(top, 0, wxEXPAND | wxBOTTOM, 2 * gap);
    column->Add(texts, 0, wxEXPAND);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(column, 1, wxEXPAND | wxALL, 3 * gap);
    SetSizer(sizer);
}

void CPPagePrintPageFormatPG3::AfterOpen() {
    // SetSelection sends no choice event, so showing the positions does not run the handlers that
    // store them.
    m_headerPosition->SetSelection(m_page.headerPosition);
    m_footerPosition->SetSelection(m_page.footerPosition);
    m_headerFont->Show(m_page.headerFont);
    m_footerFont->Show(m_page.footerFont);
    // Same order as the rows in the constructor; a swap here would show one text in another's
    // edit, and typing there would then store it in the wrong member.
    const std::string* texts[] = {&m_page.headerOdd, &m_page.footerOdd, &m_page.headerEven, &m_page.footerEven};
    for (std::size_t i = 0; i < 4; ++i) ShowTextField(*m_texts[i], *texts[i]);
}
