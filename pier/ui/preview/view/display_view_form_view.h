#pragma once
// The view of the report preview CDisplayViewForm (form 446) in the form pane: a scrolled page area
// that lays the selected result item out at its first display and paints the visible pages through
// the tab frame's report driver.

#include "pier/ui/forms/view/form_view.h"
#include "pier/ui/preview/display_view_form.h"

namespace pier::ui {

class ReportDriver;

class CDisplayViewFormView : protected platform::FormFirst<CDisplayViewForm>, public FormView {
public:
    CDisplayViewFormView(wxWindow* parent, FormContext& context);

    // The layout, after the form's own first display.
    void OnInitialUpdate() override;

    CDisplayViewForm& Preview() { return m_form; }
    // The window the pages are painted in, with the scroll bars.
    wxWindow* PageArea() const { return m_area; }
    // The scroll position: x in pixels, y in scroll units (pixels / scroll factor).
    wxPoint ScrollPosition() const { return {m_scrollX, m_scrollY}; }
    void ScrollTo(int x, int y);

private:
    ReportDriver* Driver() const;
    void UpdateScrollBars();
    void OnScroll(wxScrollWinEvent& event);
    void OnPaint();

    FormContext& m_context;
    wxWindow* m_area = nullptr;
    int m_scrollX = 0;
    int m_scrollY = 0;
};

}  // namespace pier::ui
