#include "common/ui/about/view/version_info_dlg.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/dcclient.h>

#include "common/graphics/bitmap/resource_bitmap.h"
#include "common/graphics/wx/image_bitmap.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/wx_text.h"

namespace aboutbox {

wxFont VersionTextFont(int height) {
    return wxFontInfo(wxSize(0, height)).Family(wxFONTFAMILY_ROMAN).FaceName("Times New Roman");
}

wxBitmap LoadResourcePicture(const std::string& name) {
    graphics::CResourceBitmap bitmap;
    if (bitmap.LoadFromResource(name) == 0 || !bitmap.GetImage()) return wxBitmap();
    return graphics::ToWxBitmap(*bitmap.GetImage());
}

CVersionInfoDlg::CVersionInfoDlg(wxWindow* parent, const VersionInfoLook& look)
    : m_look(look), m_picture(LoadResourcePicture(look.bitmapName)) {
    Create(parent, wxID_ANY, m_look.title, wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE);
    SetFont(wxFontInfo(9).FaceName(U("ＭＳ Ｐゴシック")));
    // The template's box (259 x 133 dialog units) with its OK button in the lower right, as the
    // framework's about boxes place it. The picture is drawn in pixels: where the desktop's font
    // makes the dialog units small (a Japanese font is narrower), the box grows to hold the whole
    // picture and keeps the button in its corner, below the picture.
    const wxSize box = platform::DialogSizeToPixels(*this, 259, 133);
    const wxRect button = platform::DialogRectToPixels(*this, wxRect(202, 112, 50, 14));
    const wxSize picture = m_picture.IsOk() ? m_picture.GetSize() : wxSize();
    const int fromRight = box.x - button.x, fromBottom = box.y - button.y;
    const wxSize client(std::max(box.x, picture.x), std::max(box.y, picture.y + fromBottom));
    SetClientSize(client);
    auto* ok = new wxButton(this, wxID_OK, "OK");
    ok->SetSize(wxRect(wxPoint(client.x - fromRight, client.y - fromBottom), button.GetSize()));
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &CVersionInfoDlg::OnPaint, this);
    CentreOnParent();
}

void CVersionInfoDlg::Draw(wxDC& dc) const {
    dc.SetBackground(GetBackgroundColour());
    dc.Clear();
    if (m_picture.IsOk()) dc.DrawBitmap(m_picture, 0, 0);
    dc.SetFont(VersionTextFont(m_look.versionFontHeight));
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetTextForeground(m_look.versionColour);
    dc.DrawText(m_look.versionText, m_look.versionPlace);
}

void CVersionInfoDlg::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    Draw(dc);
}

}  // namespace aboutbox
