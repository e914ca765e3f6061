#pragma once
// The panes of either program's main window: the tab frame on the left; on the right the structure
// overview over the form pane, divided by two lockable splitters. They swap the form the tab frame
// asks for: a swap asked for while a form's handler updates the views waits until that handler has
// returned, so a form is never destroyed under its own handler. The right-hand column keeps the
// division the user dragged it to as the window is resized.

#include <cstdint>
#include <functional>
#include <map>
#include <utility>

class wxFrame;
class wxWindow;

namespace forms {
class FormView;
}  // namespace forms

namespace mainframe {

class CLockSplitterWnd;
class CTabFrameBase;
class PaneView;
class StructureOverviewView;

// What a program's main window gives its panes.
class MainPanesHost {
public:
    virtual ~MainPanesHost() = default;
    virtual bool HasDocument() const = 0;
    // The view of the form id in the form pane: its registered view, the empty form for any other id.
    virtual forms::FormView* CreateForm(wxWindow* parent, int formId) = 0;
    // The document's flag that tells the panes a form is being swapped in (the overview keeps its zoom).
    virtual std::int32_t& SwapFlag() = 0;
    // Which variant of the form id the document asks for now, for a view that serves several (the
    // pile reactions' form serves level 1 and level 2, the level chosen before it is made): a form
    // kept between clicks is shown again only for the variant it was made for.
    virtual int FormVariant(int /*formId*/) { return 0; }
};

class MainPanes {
public:
    MainPanes(wxFrame& frame, MainPanesHost& host);

    // Makes the splitters and the panes (the tab frame on the outer splitter, the overview on the
    // inner one, in the order of the keyboard's way through them) and puts them in the window's area
    // at once: split at the splitters' first small size, the toolkit would be asked to fit the tabs and
    // scroll bars into nothing. The tabs are 200 pixels wide, or as wide as both tabs need at the
    // toolkit's font; both rows of the right-hand column start equally high.
    void Create(const std::function<CTabFrameBase*(wxWindow* parent)>& makeTabs,
                const std::function<StructureOverviewView*(wxWindow* parent)>& makeOverview);
    CLockSplitterWnd* Outer() const { return m_outer; }
    CLockSplitterWnd* Inner() const { return m_inner; }

    // A document was attached or detached (the panes' own documents are the program's to set).
    void OnAttach();
    void OnDetach();
    // The first update after a document was attached: the overview's and the tab frame's initial
    // update, then `dispatch` shows the selected item's form; afterwards every pane is updated.
    template <class Dispatch>
    void OnDocumentUpdate(Dispatch dispatch) {
        if (!m_host.HasDocument()) return;
        if (!m_needsInitialUpdate) return UpdatePanes(nullptr);
        m_needsInitialUpdate = false;
        InitialUpdateSides();
        dispatch();
    }
    // Every pane but the sender is updated.
    void UpdatePanes(PaneView* sender);
    // The form pane's UpdateAllViews: the form is the sender, and a swap it asks for waits.
    void UpdateAllViews();

    // A form of the id made and shown in the form pane. While a swap's own initial update runs, the
    // tab frame's re-dispatch of the item it just dispatched asks for the form that has just been
    // made from the same document: that form stays, and a click makes its form once. A form whose
    // view is kept between clicks (forms::FormView::KeptBetweenClicks) is hidden when another
    // replaces it and shown again, displayed anew from the document, at the next click on its item;
    // the kept forms go with the document (OnDetach). A form id of several variants
    // (MainPanesHost::FormVariant) keeps one form per variant.
    void ShowForm(int formId);
    forms::FormView* CurrentForm() const { return m_form; }
    // How many forms the pane has made since the window opened (a click makes at most one).
    long FormsMade() const { return m_formsMade; }
    // How many forms are kept hidden for later clicks.
    int FormsKept() const { return static_cast<int>(m_keptForms.size()); }
    int CurrentFormId() const { return m_form != nullptr ? m_formId : -1; }

    // The division of the right-hand column: height of the form pane / height of the overview,
    // 1e10 while the overview is collapsed.
    double RowRatio() const { return m_rowRatio; }
    void StoreRowRatio();
    void KeepRowRatio();

private:
    void InitialUpdateSides();
    void ReplaceForm(int formId);
    void RunPendingSwap();
    void ShowEmptyFormPane();
    // The kept form of the id and variant, taken out of the kept ones; null when none is kept.
    forms::FormView* TakeKeptForm(int formId, int variant);
    // The form that leaves the pane: hidden and kept when its view allows, destroyed otherwise.
    void PutAwayForm(wxWindow* old);
    void DestroyKeptForms();

    wxFrame& m_frame;
    MainPanesHost& m_host;
    CLockSplitterWnd* m_outer = nullptr;
    CLockSplitterWnd* m_inner = nullptr;
    CTabFrameBase* m_tabs = nullptr;
    StructureOverviewView* m_overview = nullptr;
    forms::FormView* m_form = nullptr;
    int m_formId = -1;
    int m_formVariant = 0;
    double m_rowRatio = -1.0;
    bool m_needsInitialUpdate = false;
    int m_formUpdating = 0;
    int m_pendingForm = -1;
    bool m_swapPosted = false;
    bool m_swapUpdating = false;
    long m_formsMade = 0;
    // By form id and variant.
    std::map<std::pair<int, int>, forms::FormView*> m_keptForms;
};

}  // namespace mainframe
