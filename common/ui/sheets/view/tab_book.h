#pragma once
// The tab control of a sheet, whose frame around a page (its row of tabs and its margins) is asked
// of the toolkit once per font and row of captions. wx asks GTK for every tab's size each time a
// layout asks the control its best size or the room it leaves its pages, several times in a form's
// first display; the tabs' sizes follow from their captions and the font alone.

#include <wx/notebook.h>

namespace sheets {

class TabBook : public wxNotebook {
public:
    explicit TabBook(wxWindow* parent);
    wxSize CalcSizeFromPage(const wxSize& sizePage) const override;
    bool SetFont(const wxFont& font) override;
    // The font's description, asked of the control once: a tab control asks the toolkit for its
    // style each time it is asked for a font it was not given.
    const wxString& FontKey() const;

private:
    mutable wxString m_fontKey;
};

// What decides the toolkit's measure of a tab control's row of tabs, as a key: the font, the style
// (the side of the tabs) and the captions.
wxString TabRowKey(const wxBookCtrlBase& book);

}  // namespace sheets
