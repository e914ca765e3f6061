#pragma once
// The view of the report preview CDisplayViewForm in the form pane: a scrolled page area that lays
// the selected result item out at its first display and paints the visible pages through the
// program's page driver. Each program derives its view (form 446 of the pier, 437 of the
// abutment), holding the form, and says where its page driver and the printer's paper come from.

#include <optional>

#include "common/ui/forms/view/form_view.h"
#include "common/ui/report_print/display_view_form.h"

namespace report_print {

class DisplayPageDriver;

class DisplayViewFormView : public forms::FormView {
public:
    // `preview` is a member of the derived view, built before this base (platform::FormFirst).
    DisplayViewFormView(wxWindow* parent, CDisplayViewForm& preview);

    // The layout, after the form's own first display.
    void OnInitialUpdate() override;

    CDisplayViewForm& Preview() { return m_preview; }
    // The window the pages are painted in, with the scroll bars.
    wxWindow* PageArea() const { return m_area; }
    // The scroll position: x in pixels, y in scroll units (pixels / scroll factor).
    wxPoint ScrollPosition() const { return {m_scrollX, m_scrollY}; }
    void ScrollTo(int x, int y);

protected:
    // The program's page driver of the shown document (null: none, the page area stays empty).
    virtual DisplayPageDriver* Driver() const = 0;
    // The default printer's paper (none: no printer, the page area stays empty).
    virtual std::optional<PrinterPaper> Paper() const = 0;

private:
    void UpdateScrollBars();
    void OnScroll(wxScrollWinEvent& event);
    void OnPaint();

    CDisplayViewForm& m_preview;
    wxWindow* m_area = nullptr;
    int m_scrollX = 0;
    int m_scrollY = 0;
};

}  // namespace report_print
