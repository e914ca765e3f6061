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
#include "abutment/ui/frame/commands.h"
#include "abutment/ui/frame/view/abut_struct_view.h"
#include "abutment/ui/frame/view/tab_frame_view.h"
#include "common/ui/frame/view/document_frame.h"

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

// The toolkit's id of a command of menu 121 (abutment/ui/frame/commands.h): the framework's document,
// print, exit, about and help commands are the toolkit's own ids; the others, from 32768 on, are moved
// below the toolkit's limit of 32767.
int TamsoloToolkitId(int command);
// The command of a toolkit id (the id itself when it stands for no command of the menu).
int TamsoloCommandOf(int toolkitId);

class CMainFrame
    : public mainframe::DocumentFrame<CTamsoloDoc, ui::FormContext, ui::CMainTabFrame, ui::CBodyStructView> {
public:
    // The size a first start opens at, the pier program's: the forms' fields in full beside the trees
    // and the whole toolbar (600 x 420 cut both on GTK's larger controls).
    static constexpr int kWidth = 900, kHeight = 640;
    // The frame's resource id (menu and toolbar 121), the context of its help topic.
    static constexpr int kMainFrameResourceId = 121;

    explicit CMainFrame(std::unique_ptr<platform::SdiDocManager> manager);
    ~CMainFrame() override;

    // --- The document (attached, detached and updated as every program's main window does it) ---
    CTamsoloDoc* AbutmentDocument() const { return AttachedDocument(); }

    // --- Commands ---
    bool IsCommandEnabled(int command) const;
    // A command of menu 121 as the menu or the toolbar runs it; false when disabled or unknown.
    bool RunCommand(int command);
    // The print and preview commands of the report (the toolkit's print dialog, its preview frame),
    // which the document's view runs (the document manager takes those commands before the frame).
    // Nothing is opened when the print order lacks results (the model's message says which).
    void PrintReport();
    void PreviewReport();
    // The print verbs of the command line: the report printed on `printer` (the default printer when
    // empty) without the print dialog; false when it was refused or not printed.
    bool PrintReportWithoutDialog(const wxString& printer);
    // The preview frame the last preview command opened, while it is open.
    wxFrame* PreviewFrame() const { return m_previewFrame.get(); }
    // The page format's first chapter number as the last print run took it (1 before any).
    int FirstChapterNumber() const { return m_firstChapterNumber; }
    wxMenu* OptionsMenu() const { return m_optionsMenu; }
    // F1: the topic of the form in the form pane (its id + 0x20000), or of the frame (121).
    void OnHelp();

    // --- ui::FormContext (the document, the opener and the views answered by the shared frame) ---
    // The level the tab frame chose with the pile-reaction item it shows.
    int PileReactionLevel() override;
    // The tab frame's page driver of the report preview.
    report_print::DisplayPageDriver* ReportPane() override;

private:
    // The panes' questions to the program.
    forms::FormView* CreateForm(wxWindow* parent, int formId) override;
    std::int32_t& SwapFlag() override;
    // The pile reactions' form of the level the tab frame chose (level 1 or 2).
    int FormVariant(int formId) override;

    void CreateMenus();
    // Every item of the menu bar takes its command's prompt as its help (the status bar's text).
    void GiveMenuPrompts();
    void CreateToolbar();
    void CreateProgramPanes();
    void OnOptions();
    void RunResultSheet(int command);

    wxMenu* m_optionsMenu = nullptr;
    wxWeakRef<wxFrame> m_previewFrame;
    int m_firstChapterNumber = 1;
};

}  // namespace abutment
