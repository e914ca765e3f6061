#pragma once
// The caption beside an input field that shows a unit with exponents, fractions and spaces
// ("N/@RU[mm][2]" reads N/mm²): a static control whose window text is caption markup
// (common/graphics/markup/markup_text.h), painted from its top-left corner on the dialog's face
// colour. A dialog sets its face and height to the dialog's own font (TakeFontOf) and then the text.

#include <wx/control.h>

#include <string>

class CMarkupStatic : public wxControl {
public:
    CMarkupStatic(wxWindow* parent, wxWindowID id, const wxString& markup = wxString());

    // The caption's markup; the control is drawn anew with the window's next paint (a form sets
    // dozens of captions at its first display: each drawn at once cost a paint of the window).
    void SetLabel(const wxString& markup) override;
    wxString GetLabel() const override { return m_markup; }
    const wxString& GetMarkup() const { return m_markup; }
    // The text without markup: "N/mm2".
    wxString GetPlainText() const;

    void SetFace(const std::string& face);
    void SetTextHeight(double millimetres);
    const std::string& GetFace() const { return m_face; }
    double GetTextHeight() const { return m_heightMm; }
    // The face and the height of the window's font (GetWindowFontHeight).
    void TakeFontOf(const wxWindow& window);
    // The toolkit's font and colours for a caption, asked of it once for all captions.
    wxVisualAttributes GetDefaultAttributes() const override;
    // A caption, as a static text: the keyboard passes it by.
    bool AcceptsFocus() const override { return false; }
    bool AcceptsFocusFromKeyboard() const override { return false; }

protected:
    wxSize DoGetBestClientSize() const override;

private:
    // The caption's size drawn on the screen, measured on a device context of the control.
    wxSize MeasureOnScreen() const;
    void OnPaint(wxPaintEvent& event);

    wxString m_markup;
    std::string m_face = "ＭＳ ゴシック";
    double m_heightMm = 3.0;
};
