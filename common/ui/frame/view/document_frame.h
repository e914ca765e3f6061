#pragma once
// What either program's main window does between its document and its panes: the document attached
// and detached (the tab frame and the structure overview are handed it), its updates passed on to
// the panes (the first one dispatches the tab frame's selected item), the form swap, the dialogs'
// opener of the forms, the wait cursor and the help book beside the program.
//
// The program's frame derives from it with its document, its form protocol (Context, whose
// document, opener and view operations are answered here), its tab frame and its overview; it makes
// its own menus, toolbar and status bar, and answers two questions of the panes: the view of a form
// id (its form registry) and the document's flag raised while a form is swapped in.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <utility>

#include <wx/toolbar.h>
#include <wx/utils.h>

#include "common/ui/forms/view/dialog_opener.h"
#include "common/ui/frame/help_router.h"
#include "common/ui/frame/view/html_help_viewer.h"
#include "common/ui/frame/view/lock_splitter.h"
#include "common/ui/frame/view/main_panes.h"
#include "common/ui/frame/view/window_help.h"
#include "platform/core/program_folder.h"
#include "platform/ui/documents/sdi_frame.h"

namespace mainframe {

template <class Doc, class Context, class TabView, class OverviewView>
class DocumentFrame : public platform::SdiFrame, public Context, protected MainPanesHost {
public:
    // --- The document ---
    void AttachDocument(Doc& document) {
        m_doc = &document;
        m_panes.OnAttach();
        m_tabFrame->SetDocument(&document);
        m_structureView->SetDocument(&document);
    }
    void DetachDocument() {
        m_tabFrame->SetDocument(nullptr);
        m_structureView->SetDocument(nullptr);
        m_panes.OnDetach();
        m_doc = nullptr;
    }
    // The first update after a document was attached: every pane's initial update, and the form
    // pane shows the selected item's form on this document; afterwards every pane is updated.
    void OnDocumentUpdate() {
        m_panes.OnDocumentUpdate([this] { m_tabFrame->DispatchSelection(); });
    }
    // Every pane but the sender is updated (the tab frame, the structure overview, the form).
    void UpdatePanes(PaneView* sender) { m_panes.UpdatePanes(sender); }

    // The window is laid out as it will stay before the toolkit first draws it: what the event
    // loop's first turns would still change (the right-hand column divided at its ratio, the trees'
    // rows placed and their scroll bars set, the structure overview's scroll bars as its first
    // drawing sets them, the toolbar's buttons enabled as the document has them)
    // is done before it is shown. Left to those turns, each change came after the first drawing and
    // had the whole window laid out and drawn again a display frame later.
    bool Show(bool show = true) override {
        if (show && !IsShown()) {
            m_panes.KeepRowRatio();
            if (m_tabFrame != nullptr) m_tabFrame->LayOutTrees();
            if (m_structureView != nullptr) m_structureView->SetFirstScrollSizes();
            // The toolbar's buttons as its idle turn sets them; the menus stay as they are until
            // one opens (a menu item disabled now would keep its key from working until then).
            if (wxToolBar* toolbar = GetToolBar()) toolbar->UpdateWindowUI(wxUPDATE_UI_FROMIDLE);
        }
        return platform::SdiFrame::Show(show);
    }

    // --- The panes ---
    TabView* TabFrame() const { return m_tabFrame; }
    OverviewView* StructureView() const { return m_structureView; }
    CLockSplitterWnd* OuterSplitter() const { return m_panes.Outer(); }
    CLockSplitterWnd* InnerSplitter() const { return m_panes.Inner(); }
    // The form in the form pane; null while no document is attached.
    forms::FormView* CurrentForm() const { return m_panes.CurrentForm(); }
    // The form id the pane was last asked to show (its view may be the empty form's); -1 for none.
    int CurrentFormId() const { return m_panes.CurrentFormId(); }
    // How many forms the form pane has made since the window opened.
    long FormsMade() const { return m_panes.FormsMade(); }
    // A new form of the id in the form pane, the initial update of every pane meanwhile (with the
    // document's swap flag at 1). Asked while a form's handler updates the views, the swap waits
    // until that handler has returned: a form is never destroyed under its own handler.
    void ShowForm(int formId) { m_panes.ShowForm(formId); }
    // The division of the right-hand column: height of the form pane / height of the structure
    // overview, 1e10 while the overview is collapsed.
    double RowRatio() const { return m_panes.RowRatio(); }
    void StoreRowRatio() { m_panes.StoreRowRatio(); }
    void KeepRowRatio() { m_panes.KeepRowRatio(); }

    // --- Dialogs and help ---
    // The dialogs that the forms open; null: the program's own (common/ui/forms/view/dialog_opener.h).
    void SetFormOpener(forms::FormOpener* opener) { m_testOpener = opener; }
    // The help book beside the program (its path with the extension chm).
    const std::filesystem::path& HelpFilePath() const { return m_helpFilePath; }
    // Tests: another book, and another viewer (null: the toolkit's).
    void SetHelpFilePath(std::filesystem::path path) { m_helpFilePath = std::move(path); }
    void SetHelpViewer(HelpViewer* viewer) { m_testHelpViewer = viewer; }

    // --- The form protocol, for the form in the form pane ---
    Doc& Document() override { return *m_doc; }
    forms::FormOpener& Opener() override { return m_testOpener != nullptr ? *m_testOpener : *m_opener; }
    void UpdateAllViews() override { m_panes.UpdateAllViews(); }
    void BeginWaitCursor() override { wxBeginBusyCursor(); }
    void EndWaitCursor() override { wxEndBusyCursor(); }

protected:
    // `helpProject` names the help window's project inside the book ("velquin.hhp").
    DocumentFrame(std::unique_ptr<platform::SdiDocManager> manager, const wxSize& size, const char* helpProject)
        : platform::SdiFrame(std::move(manager), size),
          m_helpFilePath(platform::HelpBookPath(platform::ProgramPath())),
          m_helpProject(helpProject),
          m_opener(std::make_unique<forms::WxFormOpener>(this)) {}

    // The panes: the program's tab frame (made by `makeTabs` on its parent) and its overview.
    void CreatePanes(const std::function<TabView*(wxWindow* parent)>& makeTabs) {
        m_panes.Create([&](wxWindow* parent) { return m_tabFrame = makeTabs(parent); },
                       [this](wxWindow* parent) { return m_structureView = new OverviewView(parent); });
    }

    // The attached document; null while there is none.
    Doc* AttachedDocument() const { return m_doc; }
    // The panes no longer reach the document (the window is going).
    void ForgetDocument() { m_doc = nullptr; }

    // The help routine (help_router.h) with the frame's book and viewer.
    void ShowHelp(std::uint32_t data, int command) { RunWindowHelp(data, command, m_helpFilePath, Viewer()); }
    // F1's topic: the form in the form pane (its id + 0x20000), or the frame's resource.
    std::uint32_t FormHelpData(int frameResourceId) const { return FormHelpContext(CurrentFormId(), frameResourceId); }

    // MainPanesHost: the program answers CreateForm and SwapFlag.
    bool HasDocument() const final { return m_doc != nullptr; }

private:
    HelpViewer& Viewer() {
        if (m_testHelpViewer != nullptr) return *m_testHelpViewer;
        if (!m_helpViewer) m_helpViewer = std::make_unique<WxHtmlHelpViewer>(this, m_helpProject);
        return *m_helpViewer;
    }

    Doc* m_doc = nullptr;
    TabView* m_tabFrame = nullptr;
    OverviewView* m_structureView = nullptr;
    MainPanes m_panes{*this, *this};
    std::filesystem::path m_helpFilePath;
    const char* m_helpProject;
    std::unique_ptr<HelpViewer> m_helpViewer;
    HelpViewer* m_testHelpViewer = nullptr;
    std::unique_ptr<forms::FormOpener> m_opener;
    forms::FormOpener* m_testOpener = nullptr;
};

}  // namespace mainframe
