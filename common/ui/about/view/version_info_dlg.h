#pragma once
// The about box both programs show from Help > About: the program's bitmap at the top-left corner
// with the version text written over it, and one OK button. What differs between the programs (the
// title, the text, its place, colour and height, the bitmap) comes in a VersionInfoLook.

#include <string>

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/dc.h>
#include <wx/dialog.h>
#include <wx/font.h>
#include <wx/gdicmn.h>

namespace aboutbox {

struct VersionInfoLook {
    wxString title;         // "ﾊﾞｰｼﾞｮﾝ情報"
    wxString versionText;   // "Version 4.11"
    wxPoint versionPlace;   // the text's top-left corner over the bitmap
    wxColour versionColour;
    int versionFontHeight = 15;  // logical units, "Times New Roman"
    std::string bitmapName;      // the bitmap's file in the program's bitmaps folder
};

// The serif face ("Times New Roman", the nearest serif face where it is missing) of the version
// texts of the splash window and the about box, `height` logical units high.
wxFont VersionTextFont(int height);

// The bitmap of the program's bitmaps folder by its file name, through CResourceBitmap; an invalid
// bitmap when it is missing or cannot be read (the box then stays plain).
wxBitmap LoadResourcePicture(const std::string& name);

class CVersionInfoDlg : public wxDialog {
public:
    CVersionInfoDlg(wxWindow* parent, const VersionInfoLook& look);

    const wxString& GetVersionText() const { return m_look.versionText; }
    wxPoint GetVersionPlace() const { return m_look.versionPlace; }
    const wxBitmap& GetPicture() const { return m_picture; }
    // What the dialog paints: the bitmap at (0, 0) and the version text at its place.
    void Draw(wxDC& dc) const;
    // The button stays where the template places it; the toolkit would stretch a lone child over the
    // whole dialog.
    bool Layout() override { return true; }

private:
    void OnPaint(wxPaintEvent& event);

    VersionInfoLook m_look;
    wxBitmap m_picture;
};

}  // namespace aboutbox
