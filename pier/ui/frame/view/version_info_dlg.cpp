#include "pier/ui/frame/view/version_info_dlg.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/dcclient.h>

#include "pier/ui/frame/program_bitmaps.h"
#include "pier/ui/frame/view/program_bitmap.h"
#include "platform/core/program_folder.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/wx_text.h"

namespace pier {

namespace {
const wxColour kVersionColour(0, 0, 255);
constexpr wxCoord kVersionX = 330, kVersionY = 50;
constexpr int kVersionFontHeight = 18;
}  // namespace

wxBitmap LoadAboutPicture() { return ui::LoadProgramBitmap(ui::kAboutBitmapId); }

CVersionInfoDlg::CVersionInfoDlg(wxWindow* parent, const wxString& versionText)
    : m_versionText(versionText), m_picture(LoadAboutPicture()) {
    Create(parent, wxID_ANY, U("ﾊﾞｰｼﾞｮﾝ情報"), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE);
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
    dc.SetFont(ui::VersionTextFont(kVersionFontHeight));
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetTextForeground(kVersionColour);
    dc.DrawText(m_versionText, kVersionX, kVersionY);
}

void CVersionInfoDlg::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    Draw(dc);
}

void ShowVersionInfo(wxWindow* parent) {
    CVersionInfoDlg dialog(parent, U(platform::VersionText(ZW_PIER_VERSION_MAJOR, ZW_PIER_VERSION_MINOR)));
    dialog.ShowModal();
}

}  // namespace pier
