#pragma once
// A result static of a page or dialog: a verdict ("OK", "OUT", "-") or a value, centred (or aligned
// as asked). One that reads "OUT" is painted on red (RGB 255, 0, 0), as the pages paint their result
// statics through a red brush; it paints its own background, since GTK's statics paint none.

#include <wx/control.h>

class VerdictLabel : public wxControl {
public:
    static constexpr const char* kOut = "OUT";

    // align: wxALIGN_LEFT, wxALIGN_CENTRE_HORIZONTAL or wxALIGN_RIGHT.
    VerdictLabel(wxWindow* parent, wxWindowID id, const wxString& text = wxString(),
                 int align = wxALIGN_CENTRE_HORIZONTAL);

    void SetLabel(const wxString& text) override;
    wxString GetLabel() const override { return m_text; }
    // True while the label shows "OUT" on red, or while it is told to paint red whatever it reads (a
    // relation "<" that is not satisfied).
    bool IsOnRed() const { return m_text == kOut || m_red; }
    void SetOnRed(bool red) {
        m_red = red;
        Refresh();
    }
    // Paints the label, its background first, on a device context of its client size.
    void Draw(wxDC& dc) const;

protected:
    wxSize DoGetBestClientSize() const override;

private:
    void OnPaint(wxPaintEvent& event);

    wxString m_text;
    int m_align;
    bool m_red = false;
};
