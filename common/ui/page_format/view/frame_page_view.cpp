/*
 * Offers three frame styles as radio buttons, the line width with a spin button, and a picture of
 * the current choice. The page object holds style and width and names the picture. The ids decide
 * how the width works: either the edit is a checked field that can be typed in, or it is read-only
 * and shows the page object's value. The spin handler and ShowWidth both follow that distinction.
 */
#include "common/ui/fields/field_text.h"
#include "common/ui/fields/view/field_controls.h"
#include "common/ui/page_format/view/page_controls.h"
#include "common/ui/page_format/view/page_format_page_views.h"
#include "platform/ui/wx_text.h"

#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/spinbutt.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <optional>
#include <string>

using namespace page_format;

CPPagePrintPageFormatPG4::CPPagePrintPageFormatPG4(sheets::Sheet& sheet, FramePage& page)
    : sheets::PropertyPage(sheet, page.OwnIndex(), page), m_page(page) {
    const int gap = DuX(*this, 4);
    const PageFormatIds& ids = page.Ids();
    auto* styles = new wxStaticBoxSizer(wxVERTICAL, this, U("枠線"));
    for (std::size_t style = 0; style < 3; ++style) {
        // Only the first button opens a group, so the three exclude one another.
        m_styles[style] = new wxRadioButton(this, ids.frameStyles[style], U(FramePage::kStyleCaptions[style]),
                                            wxDefaultPosition, wxDefaultSize, style == 0 ? wxRB_GROUP : 0);
        m_styles[style]->Bind(wxEVT_RADIOBUTTON, [this, style](wxCommandEvent&) {
            m_page.ChooseStyle(static_cast<int>(style));
            ShowPicture();
        });
        styles->Add(m_styles[style], 0, wxALL, gap);
    }
    auto* width = new wxBoxSizer(wxHORIZONTAL);
    width->Add(new wxStaticText(this, wxID_ANY, U("線幅")), 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, gap);
    // A typed width is a checked field (0 to 100); else the edit only shows what the spin sets.
    m_width = ids.frameWidthTyped ? fields::NewNumberEdit(this, ids.frameWidth)
                                  : new wxTextCtrl(this, ids.frameWidth, wxString(), wxDefaultPosition,
                                                   wxSize(DuX(*this, 30), -1), wxTE_RIGHT | wxTE_READONLY);
    width->Add(m_width, 0, wxALIGN_CENTRE_VERTICAL);
    m_spin = NewSpin(this, ids.frameWidthSpin, FramePage::kWidthLower, FramePage::kWidthUpper, [this](int step) {
        if (m_page.Ids().frameWidthTyped) {
            // As typed: the edit becomes the pending field, checked when it is left or on OK.
            const std::optional<std::int32_t> shown = fields::ParseIntegerText(m_width->GetValue().utf8_string());
            // With text that is no integer there is nothing to step from, so the arrows leave it
            // alone.
            if (!shown) return;
            // The step is clamped to the width limits: an arrow up at kWidthUpper leaves
            // kWidthUpper, and a typed number beyond it is brought back to the limit.
            m_width->SetValue(U(fields::NumberText(FramePage::kWidthFormat,
                                                   std::clamp(*shown + step, FramePage::kWidthLower, FramePage::kWidthUpper))));
            Fields().ExchangeField(m_page.Ids().frameWidth, true);
            return;
        }
        // SetWidth has the last word on the value; ShowWidth then shows what the page object
        // really holds.
        m_page.SetWidth(m_page.frameWidth + step);
        ShowWidth();
    });
    width->Add(m_spin, 0, wxALIGN_CENTRE_VERTICAL | wxLEFT, gap / 2);
    width->Add(new wxStaticText(this, wxID_ANY, U("×0.1mm")), 0, wxALIGN_CENTRE_VERTICAL | wxLEFT, gap);
    styles->Add(width, 0, wxALL, 2 * gap);
    if (ids.frameWidthNote != nullptr)
        styles->Add(new wxStaticText(this, wxID_ANY, U(ids.frameWidthNote)), 0, wxLEFT | wxRIGHT | wxBOTTOM, 2 * gap);

    // The picture is made last, so ShowPicture must not be called earlier in the constructor; the
    // handlers above run only on user action.
    m_picture = LayOutWithPicture(*this, styles, FramePage::kPictureWidth, FramePage::kPictureHeight);
}

void CPPagePrintPageFormatPG4::AfterOpen() {
    // A style other than 0 and 1 draws a box.
    const std::size_t style = m_page.frameStyle == 0 ? 0 : m_page.frameStyle == 1 ? 1 : 2;
    // SetValue sends no radio button event, so opening the page does not call ChooseStyle.
    m_styles[style]->SetValue(true);
    ShowWidth();
    ShowPicture();
}

void CPPagePrintPageFormatPG4::ShowWidth() {
    // A typed width shows through its field (the field core writes it when the page opens).
    if (!m_page.Ids().frameWidthTyped) m_width->ChangeValue(std::to_string(m_page.frameWidth));
}

// The namespace has to be written out, because inside the class the member of the same name hides
// the free function.
void CPPagePrintPageFormatPG4::ShowPicture() { page_format::ShowPicture(*m_picture, FramePage::PictureFile(m_page.PictureId())); }
