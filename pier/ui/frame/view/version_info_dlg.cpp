#include "pier/ui/frame/view/version_info_dlg.h"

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
    SetClientSize(platform::DialogSizeToPixels(*this, 259, 133));
    auto* ok = new wxButton(this, wxID_OK, "OK");
    // Lower right, as the framework's about boxes place their OK button.
    platform::PlaceInDialogUnits(*ok, 202, 112, 50, 14);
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
