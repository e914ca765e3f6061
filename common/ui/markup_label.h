#pragma once
// A static text that draws the report's unit markup: "@RU[base][exponent]" shows the exponent
// raised and smaller after its base ("N/@RU[mm][2]" reads N/mm²). Stands where the dialog
// templates have caption controls for units.

#include <wx/control.h>

#include <vector>

class MarkupLabel : public wxControl {
public:
    MarkupLabel(wxWindow* parent, wxWindowID id, const wxString& markup = wxString());

    void SetMarkup(const wxString& markup);
    const wxString& GetMarkup() const { return m_markup; }
    // The text without markup: "N/mm2".
    wxString GetPlainText() const;

protected:
    wxSize DoGetBestClientSize() const override;

private:
    struct Run {
        wxString text;
        bool raised = false;
    };
    std::vector<Run> Runs() const;
    wxFont RaisedFont() const;
    // Paints the runs (or only measures them); returns their extent.
    wxSize Render(wxDC& dc, bool paint) const;
    void OnPaint(wxPaintEvent& event);

    wxString m_markup;
};
