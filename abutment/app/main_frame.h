#pragma once
// The abutment program's main window: the tab frame on the left; on the right the structure
// overview over the form pane, divided by two lockable splitters; menu 121, toolbar 121 and the
// status bar. The frame swaps the form the tab frame asks for (a swap asked for while a form's
// handler updates the views waits until that handler has returned), runs the zoom commands, the
// program options and the result commands (each enabled by one IsCalcDone of the model). Help: the
// book beside the program (tamsolo.chm); "ﾄﾋﾟｯｸの検索(&H)" opens its index, F1 the topic of the form in
// the form pane (or of the frame, 121).

#include <cstdint>
#include <filesystem>
#include <memory>

#include <wx/weakref.h>

#include "abutment/ui/forms/form_base.h"
#include "common/ui/frame/view/main_panes.h"
#include "platform/ui/sdi_frame.h"

class wxFrame;
class wxMenu;

namespace forms {
class FormOpener;
class FormView;
}  // namespace forms
namespace mainframe {
class CLockSplitterWnd;
class HelpViewer;
class PaneView;
}  // namespace mainframe

namespace abutment {

class CTamsoloDoc;
namespace ui {
class CBodyStructView;
class CMainTabFrame;
}  // namespace ui

// The commands of menu 121 that are not the toolkit's own.
inline constexpr int kCmdZoomFit = 32782, kCmdZoomIn = 32784, kCmdZoomOut = 32786, kCmdOptions = 32773;
inline constexpr int kCmdStabilityResults = 32788, kCmdPrintOrder = 32791, kCmdPageFormat = 32792,
                     kCmdQuantityResults = 32793, kCmdCostResults = 32794, kCmdParapetResults = 32804,
                     kCmdWallResults = 32805, kCmdFootingLevel1Results = 32806, kCmdFootingLevel2Results = 32807;
inline constexpr int kCmdViewToolbar = 59392, kCmdViewStatusBar = 59393;
// The toolkit's id of a command: from 32768 on moved below the toolkit's limit of 32767.
int TamsoloToolkitId(int command);

class CMainFrame : public platform::SdiFrame, public ui::FormContext {
public:
    // The size a first start opens at, the pier program's: the forms' fields in full beside the trees
    // and the whole toolbar (600 x 420 cut both on GTK's larger controls).
    static constexpr int kWidth = 900, kHeight = 640;
    // The frame's resource id (menu and toolbar 121), the context of its help topic.
    static constexpr int kMainFrameResourceId = 121;

    explicit CMainFrame(std::unique_ptr<platform::SdiDocManager> manager);
    ~CMainFrame() override;

    // --- The document ---
    void AttachDocument(CTamsoloDoc& document);
    void DetachDocument();
    CTamsoloDoc* AbutmentDocument() const { return m_doc; }
    // The first update after a document was attached: every pane's initial update, and the
    // selected item dispatched; afterwards every pane is updated.
    void OnDocumentUpdate();
    void UpdatePanes(mainframe::PaneView* sender);

    // --- The panes ---
    ui::CMainTabFrame* TabFrame() const { return m_tabFrame; }
    ui::CBodyStructView* StructureView() const { return m_structureView; }
    mainframe::CLockSplitterWnd* InnerSplitter() const { return m_panes.Inner(); }
    forms::FormView* CurrentForm() const { return m_panes.CurrentForm(); }
    int CurrentFormId() const { return m_panes.CurrentFormId(); }
    // How many forms the form pane has made since the window opened.
    long FormsMade() const { return m_panes.FormsMade(); }
    void ShowForm(int formId);

    // --- Commands ---
    bool IsCommandEnabled(int command) const;
    // A command of menu 121 as the menu or the toolbar runs it; false when disabled or unknown.
    bool RunCommand(int command);
    // The print and preview commands of the report (the toolkit's print dialog, its preview frame),
    // which the document's view runs (the document manager takes those commands before the frame).
    // Nothing is opened when the print order lacks results (the model's message says which).
    void PrintReport();
    void PreviewReport();
    // The preview frame the last preview command opened, while it is open.
    wxFrame* PreviewFrame() const { return m_previewFrame.get(); }
    // The page format's first chapter number as the last print run took it (1 before any).
    int FirstChapterNumber() const { return m_firstChapterNumber; }
    wxMenu* OptionsMenu() const { return m_optionsMenu; }
    const std::filesystem::path& HelpFilePath() const { return m_helpFilePath; }
    void SetHelpFilePath(std::filesystem::path path) { m_helpFilePath = std::move(path); }
    void SetHelpViewer(mainframe::HelpViewer* viewer) { m_testHelpViewer = viewer; }
    // F1: the topic of the form in the form pane (its id + 0x20000), or of the frame (121).
    void OnHelp();
    void SetFormOpener(forms::FormOpener* opener) { m_testOpener = opener; }

    // --- ui::FormContext ---
    CTamsoloDoc& Document() override { return *m_doc; }
    // The level the tab frame chose with the pile-reaction item it shows.
    int PileReactionLevel() override;
    // The tab frame's page driver of the report preview.
    report_print::DisplayPageDriver* ReportPane() override;
    forms::FormOpener& Opener() override;
    void UpdateAllViews() override;
    void BeginWaitCursor() override;
    void EndWaitCursor() override;

private:
    // The panes' view of the frame.
    class PanesHost : public mainframe::MainPanesHost {
    public:
        explicit PanesHost(CMainFrame& frame) : m_frame(frame) {}
        bool HasDocument() const override { return m_frame.m_doc != nullptr; }
        forms::FormView* CreateForm(wxWindow* parent, int formId) override;
        std::int32_t& SwapFlag() override;

    private:
        CMainFrame& m_frame;
    };

    void CreateMenus();
    void CreateToolbar();
    void CreatePanes();
    void OnOptions();
    void RunResultSheet(int command);
    void ShowHelp(std::uint32_t data, int command);
    mainframe::HelpViewer& HelpViewer();

    wxMenu* m_optionsMenu = nullptr;
    ui::CMainTabFrame* m_tabFrame = nullptr;
    ui::CBodyStructView* m_structureView = nullptr;
    CTamsoloDoc* m_doc = nullptr;
    PanesHost m_panesHost{*this};
    mainframe::MainPanes m_panes{*this, m_panesHost};
    std::unique_ptr<forms::FormOpener> m_opener;
    forms::FormOpener* m_testOpener = nullptr;
    std::filesystem::path m_helpFilePath;
    std::unique_ptr<mainframe::HelpViewer> m_helpViewer;
    mainframe::HelpViewer* m_testHelpViewer = nullptr;
    wxWeakRef<wxFrame> m_previewFrame;
    int m_firstChapterNumber = 1;
};

}  // namespace abutment
