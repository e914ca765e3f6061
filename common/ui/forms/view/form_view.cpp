#include "common/ui/forms/view/form_view.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "common/ui/forms/view/grid_view.h"
#include "platform/ui/theme/classic_scroll_bars.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/whole_values.h"
#include "platform/ui/wx_text.h"

namespace forms {

namespace {
// Pixels per scroll step: about a line of the form's text.
constexpr int kScrollStep = 10;
// The least width and height of a pane that has room for its scroll bars: a bar fitted into less
// than the length of its own parts (arrows, trough, the slider's least length) makes the toolkit
// complain at every layout, as when the engineer drags the form pane down to nothing.
constexpr int kLeastRoomForBars = 64;
}  // namespace

FormView::FormView(wxWindow* parent, CFormBase& form) : m_shownForm(form) {
    // Made hidden: the toolkit then sizes and lays out the form's controls once, when the pane
    // shows the finished form, instead of at each control a form's constructor adds (a large
    // option form has a hundred). Whoever places the form shows it.
    Hide();
    Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxHSCROLL | wxVSCROLL | wxTAB_TRAVERSAL);
    SetScrollRate(kScrollStep, kScrollStep);
    platform::UseClassicScrollBars(*this);
    // A pane without room for its bars puts them away until it has room again; the size arrives
    // here before the toolkit fits the bars into it.
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        const wxSize size = event.GetSize();
        const bool room = size.x >= kLeastRoomForBars && size.y >= kLeastRoomForBars;
        if (room != m_barsHaveRoom) {
            m_barsHaveRoom = room;
            const wxScrollbarVisibility shown = room ? wxSHOW_SB_DEFAULT : wxSHOW_SB_NEVER;
            ShowScrollbars(shown, shown);
        }
        event.Skip();
    });
    // A form that places its controls itself has no sizer: its area is still fitted to its least
    // size whenever the pane changes size.
    SetAutoLayout(true);
}

// A form put away between clicks has nothing to update on the screen; its controls (hundreds over
// the kept forms) are left out of the idle pass the program runs after every event.
bool FormView::SendIdleEvents(wxIdleEvent& event) {
    if (!IsShown()) return false;
    return wxScrolled<wxPanel>::SendIdleEvents(event);
}

wxSize FormView::ContentLeastSize() const {
    wxSize least(0, 0);
    if (wxSizer* sizer = GetSizer()) least = sizer->GetMinSize();
    const wxSize set = GetMinSize();
    least.IncTo(wxSize(std::max(set.x, 0), std::max(set.y, 0)));
    return least;
}

wxSize FormView::GetBestVirtualSize() const {
    wxSize area = GetClientSize();
    area.IncTo(ContentLeastSize());
    return area;
}

void FormView::ScrollWindow(int dx, int dy, const wxRect* /*rect*/) {
    // The toolkit's own scroll of the area shifts the allocation of every child, a hidden one's too
    // (a placeholder under its sheet, a control the form hides), which it refuses with a critical
    // message each time. The children move instead, and the panel paints anew.
    if (dx == 0 && dy == 0) return;
    for (wxWindow* child : GetChildren()) {
        if (child->IsTopLevel()) continue;
        const wxRect at = child->GetRect();
        child->SetSize(at.x + dx, at.y + dy, at.width, at.height, wxSIZE_ALLOW_MINUS_ONE);
    }
    Refresh();
}

bool FormView::Layout() {
    // The area follows what the content needs now (a sheet placed over its placeholder, a field
    // widened to its value); laid out over it, the content is in place too.
    if (m_fitting) return wxScrolled<wxPanel>::Layout();
    m_fitting = true;
    FitInside();
    m_fitting = false;
    return true;
}

void FormView::OnInitialUpdate() {
    if (m_shownForm.IsFirstDisplay()) OnFirstDisplay();
    m_shownForm.OnInitialUpdate();
    ApplyDisplay();
}

void FormView::OnUpdate(PaneView* /*sender*/) {
    m_shownForm.OnUpdate();
    ApplyDisplay();
    Refresh();
}

void ApplyDisplayTo(const FormDisplay& shown, wxWindow& root) {
    for (const auto& [id, text] : shown.Texts()) {
        wxWindow* control = root.FindWindow(id);
        if (control == nullptr) continue;
        if (auto* edit = dynamic_cast<wxTextCtrl*>(control)) {
            // A number formatted to a fixed width ("%10.3f") shows without its leading blanks.
            wxString value = U(text);
            if (!edit->IsMultiLine()) value.Trim(true).Trim(false);
            if (edit->GetValue() != value) edit->ChangeValue(value);
        } else if (auto* label = dynamic_cast<wxStaticText*>(control)) {
            if (label->GetLabelText() != U(text)) label->SetLabelText(U(text));
        } else if (control->GetLabel() != U(text)) {
            control->SetLabel(U(text));
        }
    }
    for (const auto& [id, enabled] : shown.Enables()) {
        if (wxWindow* control = root.FindWindow(id)) control->Enable(enabled);
    }
    for (const auto& [id, visible] : shown.Shows()) {
        if (wxWindow* control = root.FindWindow(id)) control->Show(visible);
    }
}

void FormView::ApplyDisplay() {
    const FormDisplay& shown = m_shownForm.Shown();
    ApplyDisplayTo(shown, *this);
    if (m_grid != nullptr) {
        ApplyGridCells(shown.Grid(), *m_grid);
        // Every column of the summary shows whole: the grid's room in dialog units is narrower than
        // its columns in the desktop's font (the fourth section, D-D, was cut in half).
        const wxSize least = m_grid->GetMinSize();
        const int whole = m_grid->GetBestSize().x;
        if (whole > least.x) m_grid->SetMinSize(wxSize(whole, least.y));
    }
    OnDisplayApplied();
    Layout();
    platform::FitFieldsToValues(*this);
}

void FormView::BindButton(int controlId, std::function<void()> handler) {
    Bind(
        wxEVT_BUTTON,
        [this, handler = std::move(handler)](wxCommandEvent&) {
            handler();
            ApplyDisplay();
        },
        controlId);
}

wxSize FormView::DialogUnits(int width, int height) const { return platform::DialogSizeToPixels(*this, width, height); }

}  // namespace forms
