/*
 * Provides the building blocks of form views: labels, read-only fields, buttons, rows in a grid,
 * sheet pages and a picture control. Widths are given in dialog units and converted to pixels
 * against the parent, so they follow its font. Parents own the windows created here, and a sizer
 * handed to a form belongs to that form.
 */
#include "pier/ui/forms/view/form_controls.h"

#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "common/graphics/bitmap/resource_bitmap.h"
#include "common/graphics/wx/image_bitmap.h"
#include "common/ui/sheets/view/sheet_functions.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/wx_text.h"

namespace pier::ui {

wxStaticText* MakeLabel(wxWindow* parent, const char* text, int id) { return new wxStaticText(parent, id, U(text)); }

wxTextCtrl* MakeField(wxWindow* parent, int id, int width, bool rightAligned) {
    const long style = wxTE_READONLY | (rightAligned ? wxTE_RIGHT : wxTE_LEFT);
    auto* field = new wxTextCtrl(parent, id, wxString(), wxDefaultPosition, wxDefaultSize, style);
    // Only the width is fixed; -1 leaves the height to the control's own best size.
    field->SetMinSize(wxSize(platform::DialogSizeToPixels(*parent, width, 0).x, -1));
    return field;
}

wxButton* MakeSettingsButton(wxWindow* parent, int id, const char* caption) {
    auto* button = new wxButton(parent, id, U(caption));
    button->SetMinSize(wxSize(platform::DialogSizeToPixels(*parent, 50, 0).x, -1));
    return button;
}

wxWindow* MakePlaceholder(wxWindow* parent, int id, int width, int height) {
    return new wxWindow(parent, id, wxDefaultPosition, platform::DialogSizeToPixels(*parent, width, height));
}

void LayOutOverButton(wxWindow& form, wxSizer* content, int buttonId, int margin, bool grow) {
    auto* column = new wxBoxSizer(wxVERTICAL);
    // With grow, the content takes all spare height and the button stays at the bottom; without
    // it, the button follows directly below the content.
    column->Add(content, grow ? 1 : 0, wxALL | wxEXPAND, margin);
    column->Add(MakeSettingsButton(&form, buttonId), 0, wxLEFT | wxBOTTOM, margin);
    form.SetSizer(column);
}

FieldRows::FieldRows(wxWindow* parent, int fieldWidth)
    : m_parent(parent), m_fieldWidth(fieldWidth), m_sizer(new wxFlexGridSizer(3, wxSize(8, 4))) {}

void FieldRows::Add(const char* label, int valueId, const char* unit, int labelId, int unitId) {
    m_sizer->Add(MakeLabel(m_parent, label, labelId), 0, wxALIGN_CENTER_VERTICAL);
    m_sizer->Add(MakeField(m_parent, valueId, m_fieldWidth), 0, wxALIGN_CENTER_VERTICAL);
    m_sizer->Add(MakeLabel(m_parent, unit, unitId), 0, wxALIGN_CENTER_VERTICAL);
}

void FieldRows::AddWord(const char* label, int valueId, int width) {
    m_sizer->Add(MakeLabel(m_parent, label), 0, wxALIGN_CENTER_VERTICAL);
    m_sizer->Add(MakeField(m_parent, valueId, width, false), 0, wxALIGN_CENTER_VERTICAL);
    // The empty label fills the unit column. Without it, the next row's label would land in this
    // row's third cell and shift all later rows.
    m_sizer->Add(MakeLabel(m_parent, ""), 0, wxALIGN_CENTER_VERTICAL);
}

wxPanel* DisplaySheet::NewPage(const std::string& tab) {
    // The count is taken before AddPage, so it equals the new page's index: 0 for the first page.
    auto* page = new sheets::PropertyPage(*this, PageCount());
    AddPage(page, U(tab));
    return page;
}

void DisplaySheet::PlaceIn(wxWindow& form, int placeholderId) {
    sheets::AttachSheetAsChild(form, *this);
    sheets::PlaceSheetOverControl(form, *this, placeholderId);
}

ShapePicture::ShapePicture(wxWindow* parent, int id, const wxSize& size)
    : wxWindow(parent, id, wxDefaultPosition, size, wxBORDER_SUNKEN) {
    SetMinSize(size);
    Bind(wxEVT_PAINT, &ShapePicture::OnPaint, this);
}

// The label text serves as the bitmap's name. The same name is skipped only if its bitmap is
// loaded, so a failed load is tried again on the next call. A failure leaves an empty bitmap and
// not the previous picture.
void ShapePicture::SetLabel(const wxString& bitmapName) {
    if (bitmapName == m_name && m_bitmap.IsOk()) return;
    m_name = bitmapName;
    graphics::CResourceBitmap bitmap;
    m_bitmap = bitmap.LoadFromResource(bitmapName.utf8_string()) != 0 && bitmap.GetImage()
                   ? graphics::ToWxBitmap(*bitmap.GetImage())
                   : wxBitmap();
    Refresh();
}

void ShapePicture::OnPaint(wxPaintEvent&) {
    // Created even with nothing to draw, because wxWidgets requires a paint handler to construct a
    // wxPaintDC.
    wxPaintDC dc(this);
    if (m_bitmap.IsOk()) dc.DrawBitmap(m_bitmap, 0, 0);
}

}  // namespace pier::ui
