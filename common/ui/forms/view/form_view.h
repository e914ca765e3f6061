#pragma once
// The view of an input form: a panel in the form pane of the main window that lays out the
// controls of the form's template (with sizers, sizes in dialog units, the template's control ids)
// and binds them to the form (a CFormBase, see ../form_base.h), which it owns as a member.
//
// The panel scrolls when the pane is smaller than the form's content needs: its sizer's least size
// (or, for a form that places its controls itself, the least size the view sets on itself). In a
// pane large enough nothing scrolls and the sizer fills the pane, so that a sheet or a grid that
// grows with the pane still does; in a smaller one the content keeps its least size, and the
// controls under it (the settings button under a form's table) are scrolled to rather than
// squeezed to nothing.
//
// After every call into the form (initial update, update, a button's handler) the view copies what
// the form's display routine wrote into its controls: each text to the control of that id (a static's
// caption, an edit control's value), each enable state, and the summary grid.
//
// Each program's form views derive from it and take that program's FormContext; in the pattern
// of CFDataNothingView:
//
//     class CFDataTitleView : protected platform::FormFirst<CFDataTitle>, public FormView {
//     public:
//         CFDataTitleView(wxWindow* parent, FormContext& context)
//             : FormFirst(context), FormView(parent, m_form) {
//             ...controls with their template ids, in sizers...
//             BindButton(1377, [this] { m_form.OnSettings(); });
//         }
//     };
// (the form is built before the view that holds it: platform/core/built_first.h)
//     ZW_REGISTER_FORM(150, CFDataTitleView);   // in the .cpp: the program's form registry
//                                               // (pier/ui/forms/view/form_registry.h, the abutment's
//                                               // abutment/ui/forms/view/form_registry.h)

#include <functional>

#include <wx/panel.h>
#include <wx/scrolwin.h>

#include "common/ui/forms/form_base.h"
#include "common/ui/forms/form_display.h"
#include "common/ui/frame/view/pane_view.h"
#include "platform/core/built_first.h"

namespace platform {
class FlexGrid;
}

namespace forms {


// The texts and enable states of a display in the controls of `root` and its children, by id.
void ApplyDisplayTo(const FormDisplay& display, wxWindow& root);

using mainframe::PaneView;

class FormView : public wxScrolled<wxPanel>, public PaneView {
public:
    // `form` is a member of the derived view, not yet constructed here: it is only stored.
    FormView(wxWindow* parent, CFormBase& form);

    CFormBase& Form() { return m_shownForm; }
    int FormId() const { return m_shownForm.FormId(); }

    // The first display: OnFirstDisplay while the form's first-display flag is set, then the form's
    // display routine, whose result the controls show.
    void OnInitialUpdate() override;
    // Another view updated the document: the form's OnUpdate, then the controls; the panel repaints.
    void OnUpdate(PaneView* sender) override;

    // The controls show what the form's display routine wrote.
    void ApplyDisplay();

    // The pane's size, or more where the content needs more: the area the panel scrolls over.
    wxSize GetBestVirtualSize() const override;
    // The least size of the form's content: its sizer's, and no less than the least size the view set.
    wxSize ContentLeastSize() const;
    // The content laid out over the area it needs now (after a control changed its least size).
    bool Layout() override;
    bool SendIdleEvents(wxIdleEvent& event) override;
    // The content moves by dx, dy pixels (the scroll bars moved).
    void ScrollWindow(int dx, int dy, const wxRect* rect = nullptr) override;

    // The form pane keeps this view hidden when another form replaces it, and shows it again at the
    // next click on its item, its initial update run anew (mainframe::MainPanes::ShowForm).
    bool KeptBetweenClicks() const { return m_keptBetweenClicks; }

protected:
    // The button's clicks run the handler; the controls show the form's display afterwards.
    void BindButton(int controlId, std::function<void()> handler);
    // Once, before the first display: an embedded sheet is created and placed here
    // (common/ui/sheets: a sheets::EmbeddedSheet, AttachSheetAsChild, PlaceSheetOverControl).
    virtual void OnFirstDisplay() {}
    // After the controls took the display: a view with more than the form's own display (the pages
    // of an embedded sheet, further grids, a picture) shows the rest here.
    virtual void OnDisplayApplied() {}
    // The grid that shows the form's summary grid.
    void SetSummaryGrid(platform::FlexGrid* grid) { m_grid = grid; }
    // A size in the dialog units of this panel.
    wxSize DialogUnits(int width, int height) const;
    // For a view of many controls whose form reads every value it shows from the document at each
    // display and keeps nothing of its own between displays: it is made once per document rather
    // than at every click.
    void KeepBetweenClicks() { m_keptBetweenClicks = true; }
    int DialogUnitsX(int x) const { return DialogUnits(x, 0).x; }

private:
    // Whether the pane has room for its scroll bars (they are put away while it has not).
    bool m_barsHaveRoom = true;
    CFormBase& m_shownForm;
    platform::FlexGrid* m_grid = nullptr;
    bool m_fitting = false;
    bool m_keptBetweenClicks = false;
};

}  // namespace forms
