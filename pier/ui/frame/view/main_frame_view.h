#pragma once
// CMainFrame: the pier program's main window, 600 x 420 at first. Menu 85 with its accelerators and
// the recent-file list, documents dropped on it, the help routine and the help book's path; toolbar
// 85 and a status bar with the lock-key indicators; and three panes in two splitters: the tab frame
// with the trees on the left, and on the right the structure overview above the form pane, which
// holds one input form at a time. The frame replaces the form (ShowForm), keeps the division of the
// right-hand column when it is resized, and passes the document's updates to the panes.
//
// The program's own menu commands are MainMenuCommands (../menu_commands.h); the frame routes them,
// enables the result commands by the calculation status, and runs the framework's print, edit, pane
// and help commands itself. "ｵﾌﾟｼｮﾝ(&O)" sits on the menu bar as an empty menu: a click on it or
// Alt+O runs the options command at once (GTK's menu bars hold menus only). Passing over it from
// another open menu does not.
//
// The document's view (CVelquinView) attaches the pier document when a document is created or
// opened, passes its updates, and detaches it before the document goes.

#include <cstdint>
#include <filesystem>
#include <memory>

#include "pier/ui/forms/form_base.h"
#include "pier/ui/forms/view/form_registry.h"
#include "pier/ui/frame/help_router.h"
#include "common/ui/frame/view/document_frame.h"
#include "pier/ui/frame/menu_commands.h"
#include "pier/ui/frame/view/body_struct_view.h"
#include "pier/ui/frame/view/tab_frame_view.h"

class wxMenu;
class wxMenuEvent;
class wxPanel;
class wxSplitterWindow;

namespace forms {
class FormView;
}
namespace mainframe {
class CLockSplitterWnd;
class PaneView;
}

namespace pier {

class CVelquinDoc;

namespace ui {
class CBodyStructView;
using mainframe::CLockSplitterWnd;
class CMainTabFrame;
class ReportDriver;
using forms::FormView;
using mainframe::PaneView;
}  // namespace ui

// The toolkit's id of a command of commands.h: the framework's document, print, edit and about
// commands are the toolkit's own (wxID_NEW, ...) and Exit and the recent-file place the platform's;
// every other command of 32768 and above is moved below the toolkit's limit of 32767 (to
// wxID_HIGHEST + 100 and on). Menus, toolbar and accelerators use the same ids.
int ToolkitCommand(int command);
// The command of a toolkit id; the id itself when it is none of ours.
int CommandOfToolkitId(int id);

class CMainFrame : public mainframe::DocumentFrame<CVelquinDoc, ui::FormContext, ui::CMainTabFrame, ui::CBodyStructView> {
public:
    // The size a first start opens at: the forms' fields in full beside the trees (the original's
    // 600 x 420 cut the toolbar and the wider forms on GTK's larger controls).
    static constexpr int kWidth = 900, kHeight = 640;
    // The frame's resource id (menu, toolbar and accelerators 85), the context of its help topic.
    static constexpr int kMainFrameResourceId = 85;

    explicit CMainFrame(std::unique_ptr<platform::SdiDocManager> manager);
    ~CMainFrame() override;

    wxMenu* FileMenu() const { return m_fileMenu; }
    // The options command's place on the menu bar (an empty menu).
    wxMenu* OptionsMenu() const { return m_optionsMenu; }

    // --- Commands ---
    // A command of menu 85 (commands.h) as the menu, the toolbar or a key runs it; false when it is
    // disabled or unknown.
    bool RunCommand(int command);
    bool IsCommandEnabled(int command) const;
    ui::MainMenuCommands& Commands() { return m_commands; }
    // The print verbs of the command line: the document's report printed on `printer` (the default
    // printer when empty) without the print dialog; false when it was refused or not printed.
    bool PrintReportWithoutDialog(const wxString& printer);
    // The help routine: WinHelp(data, command) of help_router.h, with the frame's book and viewer.
    void WinHelp(std::uint32_t data, int command);
    // F1: the topic of the form in the form pane (its id + 0x20000), or of the frame (85).
    void OnHelp();
    // Shift+F1: help mode; the window the user clicks next shows its topic (or its parents'). Escape
    // leaves the mode.
    void OnContextHelp();
    bool IsInHelpMode() const;

    // --- The document (attached, detached and updated as every program's main window does it) ---
    CVelquinDoc* PierDocument() const { return AttachedDocument(); }

    // --- The panes ---
    // The tab frame while a document is attached, else null.
    ui::CMainTabFrame* FindTabFrame() const { return AttachedDocument() != nullptr ? TabFrame() : nullptr; }
    wxWindow* StructurePane() const;

    // The view of the form id: its registered view, the empty form for any other id.
    static ui::FormFactory GetFormClass(int formId) { return ui::FormRegistry::Instance().Find(formId); }

    // Print and print preview through the tab frame's report driver.
    void OnFilePrint();
    void OnFilePrintPreview();
    // Command 32773: the program options sheet, each Apply into the document at once.
    void OnOptions();
    // Command 32795: the page-format sheet on the document's page format and the default printer's
    // paper (without a printer: 10000 mm paper, margins -1).
    void OnPageFormat();

private:
    // The menu commands' view of the frame (the frame as the sender of UpdateAllViews).
    class CommandHost : public ui::MenuCommandHost {
    public:
        explicit CommandHost(CMainFrame& frame) : m_frame(frame) {}
        CVelquinDoc* ActiveDocument() override { return m_frame.AttachedDocument(); }
        forms::FormOpener& Opener() override { return m_frame.Opener(); }
        void UpdateAllViews() override { m_frame.UpdatePanes(nullptr); }
        void RequestRelayout() override;

    private:
        CMainFrame& m_frame;
    };

    // The panes' questions to the program.
    forms::FormView* CreateForm(wxWindow* parent, int formId) override;
    std::int32_t& SwapFlag() override;
    // The pile reactions' form of the level the tab frame chose (level 1 or 2).
    int FormVariant(int formId) override;

    bool TryBefore(wxEvent& event) override;
    void CreateMenus();
    void BindCommands();
    void OnMenuOpen(wxMenuEvent& event);
    bool RunEditCommand(int command);
    void FocusNextPane(int step);
    void EndHelpMode();
    void CreateToolbar();
    void CreateStatusIndicators();
    void CreateProgramPanes();

    wxMenu* m_fileMenu = nullptr;
    wxMenu* m_optionsMenu = nullptr;
    long long m_menuClosedAt = 0;  // milliseconds
    class HelpModeFilter;
    std::unique_ptr<HelpModeFilter> m_helpModeFilter;
    CommandHost m_commandHost{*this};
    ui::MainMenuCommands m_commands{m_commandHost};

    // The report's printing, preview and result pane, installed in the tab frame.
    std::unique_ptr<ui::ReportDriver> m_reportDriver;
};

}  // namespace pier
