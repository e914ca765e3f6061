#pragma once
// A label that GTK measures once rather than at every layout, and that shows what a wx label shows.
//
// wx asks GTK to break a label's text wherever the label is narrower than the text, and turns that
// off only while it measures the label. GTK measures a label that may break its lines again at every
// layout, for its height at the width it has, laying its text out each time; and turning the
// breaking off and on again throws away what GTK had measured. This label breaks its lines only
// while it is narrower than its text (where a wx label breaks them too); at its own width or wider,
// where a wx label's lines are not broken either, it leaves the breaking off, and GTK keeps its
// measure until the text or the font changes.

#include <wx/stattext.h>

namespace platform {

class OneLineLabel : public wxStaticText {
public:
    // Made as wxStaticText(parent, id, text, wxDefaultPosition, wxDefaultSize, style).
    OneLineLabel(wxWindow* parent, wxWindowID id, const wxString& text, long style = 0);

protected:
    wxSize DoGetBestSize() const override;
    void DoSetSize(int x, int y, int width, int height, int sizeFlags) override;
};

}  // namespace platform
