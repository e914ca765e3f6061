#pragma once
// The about box: the program's bitmap with the version text written over it in blue.

#include <wx/bitmap.h>
#include <wx/dc.h>
#include <wx/dialog.h>

namespace pier {

class CVersionInfoDlg : public wxDialog {
public:
    CVersionInfoDlg(wxWindow* parent, const wxString& versionText);

    const wxString& GetVersionText() const { return m_versionText; }
    const wxBitmap& GetPicture() const { return m_picture; }
    // What the dialog paints: the bitmap at (0, 0) and the version text at (330, 50).
    void Draw(wxDC& dc) const;
    // The button stays where the template places it; the toolkit would stretch a lone child over the
    // whole dialog.
    bool Layout() override { return true; }

private:
    void OnPaint(wxPaintEvent& event);

    wxString m_versionText;
    wxBitmap m_picture;
};

// The picture of the about box, 461 × 207 pixels, from the program's folder; an empty bitmap when
// it is missing.
wxBitmap LoadAboutPicture();

// Help > About: the version compiled into the program, in the about box.
void ShowVersionInfo(wxWindow* parent);

}  // namespace pier
