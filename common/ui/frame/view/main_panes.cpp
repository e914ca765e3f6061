#include "common/ui/frame/view/main_panes.h"

#include <wx/frame.h>
#include <wx/panel.h>

#include <algorithm>

#include "common/ui/forms/view/form_view.h"
#include "common/ui/frame/row_ratio.h"
#include "common/ui/frame/view/lock_splitter.h"
#include "common/ui/frame/view/structure_overview_view.h"
#include "common/ui/frame/view/tab_frame_view.h"
#include "common/ui/frame/view/tree_focus_keeper.h"

namespace mainframe {

namespace {
constexpr int kTabFrameWidth = 200;
}  // namespace

MainPanes::MainPanes(wxFrame& frame, MainPanesHost& host) : m_frame(frame), m_host(host) {}

void MainPanes::Create(const std::function<CTabFrameBase*(wxWindow* parent)>& makeTabs,
                       const std::function<StructureOverviewView*(wxWindow* parent)>& makeOverview) {
    constexpr long kSplitterStyle = wxSP_3D | wxSP_LIVE_UPDATE;
    m_outer = new CLockSplitterWnd(&m_frame, wxID_ANY, kSplitterStyle);
    m_tabs = makeTabs(m_outer);
    m_inner = new CLockSplitterWnd(m_outer, wxID_ANY, kSplitterStyle | wxBORDER_SIMPLE);
    const int tabsWidth = std::max(kTabFrameWidth, m_tabs->TabsWidth());
    const wxSize area = m_frame.GetClientSize();
    m_outer->SetSize(area);
    m_inner->SetSize(std::max(area.x - tabsWidth - m_outer->GetSashSize(), 1), area.y);
    m_overview = makeOverview(m_inner);
    auto* formPane = new wxPanel(m_inner, wxID_ANY);
    m_inner->SplitHorizontally(m_overview, formPane);
    m_outer->SplitVertically(m_tabs, m_inner, tabsWidth);
    m_rowRatio = 1.0;
    m_frame.Bind(EVT_SPLITTER_RELEASED, [this](wxCommandEvent& event) {
        if (event.GetEventObject() == m_inner) StoreRowRatio();
    });
    m_frame.Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        event.Skip();
        if (m_rowRatio >= 0.0) m_frame.CallAfter([this] { KeepRowRatio(); });
    });
}

void MainPanes::StoreRowRatio() {
    if (m_inner == nullptr || !m_inner->IsSplit()) return;
    const int total = m_inner->GetClientSize().y - m_inner->GetSashSize();
    int upper = m_inner->GetSashPosition();
    if (upper <= CLockSplitterWnd::kMinimumPane) upper = 0;
    m_rowRatio = mainframe::StoreRowRatio(upper, total - m_inner->GetSashPosition());
}

void MainPanes::KeepRowRatio() {
    if (m_inner == nullptr || !m_inner->IsSplit() || m_rowRatio < 0.0) return;
    const int total = m_inner->GetClientSize().y - m_inner->GetSashSize();
    if (total <= 0) return;
    const int upper = std::max(mainframe::KeepRowRatio(total, m_rowRatio), CLockSplitterWnd::kMinimumPane);
    if (upper != m_inner->GetSashPosition()) m_inner->SetSashPosition(upper, true);
}

void MainPanes::OnAttach() {
    m_needsInitialUpdate = true;
    m_pendingForm = -1;
}

void MainPanes::OnDetach() {
    m_pendingForm = -1;
    ShowEmptyFormPane();
    DestroyKeptForms();
    m_needsInitialUpdate = false;
}

void MainPanes::InitialUpdateSides() {
    m_overview->OnInitialUpdate();
    m_tabs->OnInitialUpdate();
}

void MainPanes::UpdatePanes(PaneView* sender) {
    if (!m_host.HasDocument()) return;
    if (sender != m_tabs) m_tabs->OnUpdate(sender);
    if (sender != m_overview) m_overview->OnUpdate(sender);
    // The tab frame may have swapped the form: the one in the pane now.
    if (m_form != nullptr && m_form != sender) m_form->OnUpdate(sender);
}

void MainPanes::UpdateAllViews() {
    ++m_formUpdating;
    UpdatePanes(m_form);
    --m_formUpdating;
}

void MainPanes::ShowForm(int formId) {
    if (!m_host.HasDocument()) return;
    if (m_swapUpdating && m_form != nullptr && formId == m_formId) return;
    if (m_formUpdating > 0) {
        m_pendingForm = formId;
        if (!m_swapPosted) {
            m_swapPosted = true;
            m_frame.CallAfter([this] { RunPendingSwap(); });
        }
        return;
    }
    m_pendingForm = -1;
    ReplaceForm(formId);
}

void MainPanes::RunPendingSwap() {
    m_swapPosted = false;
    const int formId = m_pendingForm;
    m_pendingForm = -1;
    if (formId >= 0 && m_host.HasDocument()) ReplaceForm(formId);
}

void MainPanes::ReplaceForm(int formId) {
    const TreeFocusKeeper keepTreeFocus(*m_tabs);
    wxWindow* old = m_inner->GetWindow2();
    forms::FormView* form = nullptr;
    const int variant = m_host.FormVariant(formId);
    if (m_form != nullptr && m_formId == formId && m_formVariant == variant && m_form->KeptBetweenClicks())
        form = m_form;
    if (form == nullptr) form = TakeKeptForm(formId, variant);
    if (form == nullptr) {
        form = m_host.CreateForm(m_inner, formId);
        ++m_formsMade;
        // The form's window carries its form id, the context of its help topic.
        form->SetId(formId);
    }
    if (old != nullptr && old != form) {
        m_inner->ReplaceWindow(old, form);
        PutAwayForm(old);
    }
    m_form = form;
    m_formId = formId;
    m_formVariant = variant;

    // The initial update of every pane, with the document's swap flag set: the structure overview
    // keeps its zoom, the tab frame refreshes its result images (and may dispatch again).
    std::int32_t& swapFlag = m_host.SwapFlag();
    const std::int32_t swapping = swapFlag;
    swapFlag = 1;
    const bool outerSwapUpdating = m_swapUpdating;
    m_swapUpdating = true;
    // A form made or kept hidden takes the document's values, at the pane's size, before it shows:
    // the toolkit styles, measures and draws its controls once, with their values and states, rather
    // than as made and again as filled.
    form->OnInitialUpdate();
    if (m_form == form) {  // unless its initial update has put another form in its place
        form->Show();
        m_inner->UpdateSize();
        form->Refresh();
    }
    InitialUpdateSides();  // may replace the form again: `form` is not touched after it
    m_swapUpdating = outerSwapUpdating;
    swapFlag = swapping;
}

forms::FormView* MainPanes::TakeKeptForm(int formId, int variant) {
    const auto kept = m_keptForms.find({formId, variant});
    if (kept == m_keptForms.end()) return nullptr;
    forms::FormView* form = kept->second;
    m_keptForms.erase(kept);
    return form;
}

void MainPanes::PutAwayForm(wxWindow* old) {
    const std::pair<int, int> key{m_formId, m_formVariant};
    if (old == m_form && m_form->KeptBetweenClicks() && m_keptForms.count(key) == 0) {
        old->Hide();
        m_keptForms[key] = m_form;
        return;
    }
    old->Destroy();
}

void MainPanes::DestroyKeptForms() {
    for (auto& [id, form] : m_keptForms) form->Destroy();
    m_keptForms.clear();
}

void MainPanes::ShowEmptyFormPane() {
    if (m_inner == nullptr || m_form == nullptr) return;
    wxWindow* old = m_inner->GetWindow2();
    auto* empty = new wxPanel(m_inner, wxID_ANY);
    m_inner->ReplaceWindow(old, empty);
    old->Destroy();
    m_form = nullptr;
    m_inner->UpdateSize();
}

}  // namespace mainframe
