/*
 * Runs the main window: it builds menus, toolbar, status indicators and panes from the program's
 * tables and carries out the commands they send. A command number becomes a toolkit id through
 * ToolkitCommand when a menu item, tool or key is made; a menu event then reaches TryBefore first,
 * and otherwise the handlers of BindCommands, which hand the original number to RunCommand.
 * RunCommand deals with window, print, edit and help commands itself and passes the rest to
 * m_commands once they are enabled. Help mode runs beside this as a global event filter, which
 * must be unregistered before the frame goes.
 */
#include "pier/ui/frame/view/main_frame_view.h"

#include "common/ui/frame/view/tree_focus_keeper.h"

#include <wx/weakref.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <wx/accel.h>
#include <wx/cursor.h>
#include <wx/eventfilter.h>
#include <wx/menu.h>
#include <wx/textentry.h>
#include <wx/panel.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>
#include <wx/utils.h>

#include "pier/model/document/velquin_doc.h"
#include "common/ui/forms/view/dialog_opener.h"
#include "common/ui/frame/view/key_indicator_bar.h"
#include "common/ui/frame/view/window_help.h"
#include "pier/ui/forms/foundation/f_data_footing_pile_react.h"
#include "pier/ui/forms/view/form_view.h"
#include "pier/ui/frame/command_enabling.h"
#include "pier/ui/frame/commands.h"
#include "pier/ui/frame/main_menu.h"
#include "pier/ui/frame/program_bitmaps.h"
#include "pier/ui/frame/view/body_struct_view.h"
#include "pier/ui/frame/view/lock_splitter.h"
#include "pier/ui/frame/view/pane_view.h"
#include "pier/ui/frame/view/program_bitmap.h"
#include "pier/ui/frame/view/splash_window.h"
#include "pier/ui/frame/view/tab_frame_view.h"
#include "pier/ui/frame/view/version_info_dlg.h"
#include "pier/ui/preview/view/page_setup_paper.h"
#include "pier/ui/preview/view/printing_report_driver.h"
#include "pier/ui/sheets/sheet_commands.h"
#include "platform/core/program_folder.h"
#include "platform/ui/documents/document_drop_target.h"
#include "platform/ui/documents/recent_files.h"
#include "platform/ui/wx_text.h"

namespace pier {

namespace {

// The size of one picture in the toolbar's image strip as well as of the tool itself.
constexpr int kToolWidth = 16, kToolHeight = 15;

}  // namespace

namespace {
// The table is searched in both directions and the first match wins, so a command or toolkit id
// entered twice would translate back to the wrong partner.
struct StockCommand {
    int command;
    int toolkitId;
};
// The framework's commands that the toolkit and the document manager know by their own ids.
const StockCommand kStockCommands[] = {
    {ui::kCmdFileNew, wxID_NEW},
    {ui::kCmdFileOpen, wxID_OPEN},
    {ui::kCmdFileSave, wxID_SAVE},
    {ui::kCmdFileSaveAs, wxID_SAVEAS},
    {ui::kCmdFilePrintSetup, wxID_PRINT_SETUP},
    {ui::kCmdFilePrint, wxID_PRINT},
    {ui::kCmdFilePrintPreview, wxID_PREVIEW},
    {ui::kCmdFileMruFirst, platform::kRecentFilesPlaceholderId},
    {ui::kCmdEditUndo, wxID_UNDO},
    {ui::kCmdEditCut, wxID_CUT},
    {ui::kCmdEditCopy, wxID_COPY},
    {ui::kCmdEditPaste, wxID_PASTE},
    {ui::kCmdAppAbout, wxID_ABOUT},
    {ui::kCmdAppExit, platform::kExitCommandId},
};
// The toolkit takes window ids below 32767 only.
constexpr int kFirstProgramCommand = 32768, kToolkitBase = wxID_HIGHEST + 100;
}  // namespace

// The stock table goes first, since its commands need the ids the toolkit itself reacts to. Other
// numbers from 32768 up are shifted down: with wxID_HIGHEST at 5999 the base is 6099, so 32771
// becomes 6102. Smaller numbers stay as they are.
int ToolkitCommand(int command) {
    for (const StockCommand& stock : kStockCommands)
        if (stock.command == command) return stock.toolkitId;
    return command >= kFirstProgramCommand ? command - kFirstProgramCommand + kToolkitBase : command;
}

// The inverse of ToolkitCommand: 6102 gives 3 + 32768 = 32771. An id that is neither in the table
// nor in the shifted range comes back unchanged, so callers can pass the id of any menu event.
int CommandOfToolkitId(int id) {
    for (const StockCommand& stock : kStockCommands)
        if (stock.toolkitId == id) return stock.command;
    const int command = id - kToolkitBase + kFirstProgramCommand;
    return id >= kToolkitBase && id < kToolkitBase + 32768 ? command : id;
}

// Shift+F1's help mode: every event of the program passes here first while it lasts. The next click
// on a window of the frame names the window whose help is shown; Escape ends the mode; both are
// taken from the windows they were meant for.
class CMainFrame::HelpModeFilter : public wxEventFilter {
public:
    explicit HelpModeFilter(CMainFrame& frame) : m_frame(frame) {}
    // Both ways out of the mode are deferred with CallAfter, because EndHelpMode unregisters and
    // deletes this filter, which must not happen while it is still handling an event.
    int FilterEvent(wxEvent& event) override {
        const wxEventType type = event.GetEventType();
        if (type == wxEVT_KEY_DOWN && static_cast<wxKeyEvent&>(event).GetKeyCode() == WXK_ESCAPE) {
            m_frame.CallAfter(&CMainFrame::EndHelpMode);
            return Event_Processed;
        }
        if (type != wxEVT_LEFT_DOWN) return Event_Skip;
        auto* window = dynamic_cast<wxWindow*>(event.GetEventObject());
        // A click in another top-level window, such as a dialog, goes through normally and leaves
        // the mode on.
        if (window == nullptr || wxGetTopLevelParent(window) != &m_frame) return Event_Skip;
        // The id is read now and captured by value, so the deferred call does not depend on the
        // clicked window still existing.
        const int id = window->GetId();
        m_frame.CallAfter([frame = &m_frame, id] {
            frame->EndHelpMode();
            // Only the low 16 bits of the id go into the help number, so a negative id cannot
            // spill into the part that kHelpControlBase occupies: -200 becomes 0xFF38.
            frame->WinHelp(ui::kHelpControlBase + (static_cast<std::uint32_t>(id) & 0xFFFFu), ui::kHelpContext);
        });
        return Event_Processed;
    }

private:
    CMainFrame& m_frame;
};

CMainFrame::CMainFrame(std::unique_ptr<platform::SdiDocManager> manager)
    : DocumentFrame(std::move(manager), wxSize(kWidth, kHeight), "velquin.hhp") {
    CreateMenus();
    // The window takes ownership of the drop target, so it is not deleted here.
    SetDropTarget(new platform::DocumentDropTarget(DocManager()));

    CreateToolbar();
    CreateStatusIndicators();
    CreateProgramPanes();
    BindCommands();
    OpenAtKeptSize(wxSize(kWidth, kHeight));
    ui::CSplashWindow::ShowSplashScreen(this);
}

CMainFrame::~CMainFrame() {
    // The filter is registered with the whole program and refers to this frame, so it has to go
    // before the frame does.
    EndHelpMode();
    // The panes go with the window; none of them may reach the document any more.
    ForgetDocument();
    if (TabFrame() != nullptr) {
        TabFrame()->SetDocument(nullptr);
        // The tab frame was given a plain pointer to the driver that m_reportDriver owns; clearing
        // it keeps the tab frame from using a deleted driver.
        TabFrame()->SetReportDriver(nullptr);
    }
}

void CMainFrame::CreateToolbar() {
    wxToolBar* toolbar = CreateToolBar(wxTB_FLAT | wxTB_HORIZONTAL | wxTB_TOP | wxTB_NODIVIDER, wxID_ANY);
    toolbar->SetToolBitmapSize(wxSize(kToolWidth, kToolHeight));
    const wxImage strip = ui::LoadProgramImage(ui::kToolbarBitmapId);
    // Counts buttons only. Separators have no picture in the strip, so with button, separator,
    // button the second button takes picture 1, the pixels from x = 16 to 31.
    int image = 0;
    for (const ui::ToolbarButton& button : ui::ToolbarButtons()) {
        if (button.command == 0) {
            toolbar->AddSeparator();
            continue;
        }
        wxBitmap picture(kToolWidth, kToolHeight);
        // The strip must reach the right edge of the wanted picture; picture 2 needs a width of
        // 48. If the image failed to load or is too narrow, the tool is still added, so its
        // command stays reachable.
        if (strip.IsOk() && strip.GetWidth() >= (image + 1) * kToolWidth) {
            wxImage part = strip.GetSubImage(wxRect(image * kToolWidth, 0, kToolWidth, kToolHeight));
            // Light grey is the strip's background and is made transparent.
            part.SetMaskColour(192, 192, 192);
            picture = wxBitmap(part);
        }
        const int id = ToolkitCommand(button.command);
        toolbar->AddTool(id, wxString(), picture, U(button.toolTip));
        toolbar->SetToolLongHelp(id, U(button.prompt));
        ++image;
    }
    // Tools added to the toolbar show only after Realize, so it follows the loop.
    toolbar->Realize();
}

// False when no driver exists yet or when the driver is not the printing one; the cast gives null
// in both cases.
bool CMainFrame::PrintReportWithoutDialog(const wxString& printer) {
    auto* printing = dynamic_cast<ui::PrintingReportDriver*>(m_reportDriver.get());
    return printing != nullptr && printing->PrintWithoutDialog(printer);
}

void CMainFrame::CreateStatusIndicators() { mainframe::KeyIndicatorBar::CreateFor(*this); }

void CMainFrame::CreateProgramPanes() {
    CreatePanes([this](wxWindow* parent) {
        auto* tabs = new ui::CMainTabFrame(parent, [this](int formId) { ShowForm(formId); });
        // The report prints on the page set-up's paper, through the toolkit's printing.
        ui::InstallPageSetupPaperSource();
        // The driver refers to the tab frame and the tab frame points back to the driver, so both
        // links are made here, where the tab frame is created, and the destructor cuts the second.
        m_reportDriver = std::make_unique<ui::PrintingReportDriver>(*tabs);
        tabs->SetReportDriver(m_reportDriver.get());
        return tabs;
    });
}

wxWindow* CMainFrame::StructurePane() const { return StructureView(); }

forms::FormView* CMainFrame::CreateForm(wxWindow* parent, int formId) { return GetFormClass(formId)(parent, *this); }

// A reference to the same document field that CBodyStructView::SwapFlag reads, so a value written
// through it is what the structure view sees.
std::int32_t& CMainFrame::SwapFlag() { return Document().m_nStructViewCreating; }

// Only the pile reaction form has two variants; the document's level picks one, 0 giving variant 0
// and any other value variant 1. The remaining forms report 0.
int CMainFrame::FormVariant(int formId) {
    if (formId != ui::CFDataFootingPileReact::kFormId) return 0;
    return Document().m_nStepPressureLevel != 0 ? 1 : 0;
}

void CMainFrame::OnFilePrint() {
    if (ui::CMainTabFrame* tabs = FindTabFrame()) tabs->OnFilePrint();
}

void CMainFrame::OnFilePrintPreview() {
    if (ui::CMainTabFrame* tabs = FindTabFrame()) tabs->OnFilePrintPreview();
}

void CMainFrame::CommandHost::RequestRelayout() {
    if (ui::CMainTabFrame* tabs = m_frame.FindTabFrame()) tabs->RequestRelayout();
}

// --- Menus and commands ---

void CMainFrame::CreateMenus() {
    auto* bar = new wxMenuBar;
    std::set<std::string> menuKeys;  // accelerators that the menu items carry themselves
    for (const ui::MenuBarEntry& entry : ui::MainMenuBar()) {
        auto* menu = new wxMenu;
        // A stack of the menus being filled, with the top-level menu at the bottom. BeginSubmenu
        // pushes and EndSubmenu pops, then attaches the finished submenu to the one below. The
        // table must therefore pair the two kinds: a submenu that is not ended is never attached.
        std::vector<std::pair<wxMenu*, const char*>> open{{menu, entry.caption}};
        for (const ui::MenuItem& item : entry.items) {
            wxMenu* current = open.back().first;
            const int id = ToolkitCommand(item.command);
            const wxString status = U(ui::GetMenuPrompt(item.command).status);
            switch (item.kind) {
            case ui::MenuItemKind::Command: {
                // The two bar commands must be checkable items, because their update handlers in
                // BindCommands call Check on them.
                const bool check = item.command == ui::kCmdViewToolbar || item.command == ui::kCmdViewStatusBar;
                current->Append(id, U(item.caption), status, check ? wxITEM_CHECK : wxITEM_NORMAL);
                // A caption carries its key after a tab: "Save\tCtrl+S" puts "Ctrl+S" into the
                // set.
                if (const char* tab = std::strchr(item.caption, '\t')) menuKeys.insert(tab + 1);
                break;
            }
            case ui::MenuItemKind::Separator: current->AppendSeparator(); break;
            case ui::MenuItemKind::RecentFiles:
                current->Append(id, U(item.caption), status)->Enable(false);
                m_fileMenu = menu;
                break;
            case ui::MenuItemKind::BeginSubmenu: open.emplace_back(new wxMenu, item.caption); break;
            case ui::MenuItemKind::EndSubmenu: {
                const auto [submenu, caption] = open.back();
                open.pop_back();
                open.back().first->AppendSubMenu(submenu, U(caption));
                break;
            }
            }
        }
        bar->Append(menu, U(entry.caption));
        if (entry.command == ui::kCmdOptions) m_optionsMenu = menu;
    }
    SetMenuBar(bar);
    DocManager().SetRecentFilesMenu(m_fileMenu);

    std::vector<wxAcceleratorEntry> keys;
    for (const ui::Accelerator& accelerator : ui::MainAccelerators()) {
        // A key already shown in a caption is handled by the menu item and is left out of the
        // table. The texts are compared exactly, so both tables must spell a key the same way.
        if (menuKeys.count(accelerator.key) != 0) continue;
        wxAcceleratorEntry key;
        if (!key.FromString(accelerator.key)) continue;
        // Parsing the text yields flags and key code only; the command is filled in as a toolkit
        // id, so the key sends the same event as the menu item or tool.
        key.Set(key.GetFlags(), key.GetKeyCode(), ToolkitCommand(accelerator.command));
        keys.push_back(key);
    }
    SetAcceleratorTable(wxAcceleratorTable(static_cast<int>(keys.size()), keys.data()));
}

void CMainFrame::BindCommands() {
    // A set, because one command may sit in a menu, on the toolbar and on a key at once. All of
    // them share one id, and a second binding would add a redundant handler.
    std::set<int> commands;
    for (const ui::MenuBarEntry& entry : ui::MainMenuBar()) {
        if (entry.command != 0) commands.insert(entry.command);
        for (const ui::MenuItem& item : entry.items)
            if (item.kind == ui::MenuItemKind::Command) commands.insert(item.command);
    }
    for (const ui::Accelerator& accelerator : ui::MainAccelerators()) commands.insert(accelerator.command);
    for (const ui::ToolbarButton& button : ui::ToolbarButtons())
        if (button.command != 0) commands.insert(button.command);
    // The document manager's and the frame's own commands keep their handlers.
    for (int framework : {ui::kCmdFileNew, ui::kCmdFileOpen, ui::kCmdFileSave, ui::kCmdFileSaveAs,
                          ui::kCmdFilePrintSetup, ui::kCmdAppExit})
        commands.erase(framework);

    for (int command : commands) {
        const int id = ToolkitCommand(command);
        Bind(wxEVT_MENU, [this, command](wxCommandEvent& event) {
            // A command that was not carried out is skipped, so that later handlers still get the
            // event.
            if (!RunCommand(command)) event.Skip();
        }, id);
        // Only commands with a result rule are enabled and disabled here; the others get no such
        // handler.
        if (ui::FindResultCommandRule(command) != nullptr)
            Bind(wxEVT_UPDATE_UI, [this, command](wxUpdateUIEvent& event) { event.Enable(IsCommandEnabled(command)); }, id);
    }
    Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) {
        event.Check(GetToolBar() != nullptr && GetToolBar()->IsShown());
    }, ToolkitCommand(ui::kCmdViewToolbar));
    Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) {
        event.Check(GetStatusBar() != nullptr && GetStatusBar()->IsShown());
    }, ToolkitCommand(ui::kCmdViewStatusBar));

    Bind(wxEVT_MENU_OPEN, &CMainFrame::OnMenuOpen, this);
    Bind(wxEVT_MENU_CLOSE, [this](wxMenuEvent& event) {
        event.Skip();
        // OnMenuOpen compares against this moment to tell a click from the pointer passing over.
        m_menuClosedAt = wxGetLocalTimeMillis().GetValue();
    });
}

void CMainFrame::OnMenuOpen(wxMenuEvent& event) {
    event.Skip();
    if (event.GetMenu() == nullptr || event.GetMenu() != m_optionsMenu) return;
    // The options command runs on a click on its title. The title also opens while the pointer
    // passes over it from another open menu, just after that menu closed: that runs nothing.
    constexpr long long kPassingOverMillis = 100;
    // With the last menu closed at 5000 ms, an opening at 5040 is 40 ms later and is ignored,
    // while one at 5200 runs the command.
    if (wxGetLocalTimeMillis().GetValue() - m_menuClosedAt < kPassingOverMillis) return;
    // Deferred so that the command starts after the menu event has been handled, not inside it.
    CallAfter([this] { RunCommand(ui::kCmdOptions); });
}

// Returning true ends the handling of the event. Print and preview always end here, whereas an
// edit command does so only if a text control took it; otherwise the event continues along the
// base class's path.
bool CMainFrame::TryBefore(wxEvent& event) {
    // The document manager would take print, preview and the edit commands before the frame.
    if (event.GetEventType() == wxEVT_MENU) {
        const int command = CommandOfToolkitId(event.GetId());
        switch (command) {
        case ui::kCmdFilePrint:
        case ui::kCmdFilePrintPreview: RunCommand(command); return true;
        case ui::kCmdEditUndo:
        case ui::kCmdEditCut:
        case ui::kCmdEditCopy:
        case ui::kCmdEditPaste:
            if (RunEditCommand(command)) return true;
            break;
        default: break;
        }
    }
    return platform::SdiFrame::TryBefore(event);
}

bool CMainFrame::IsCommandEnabled(int command) const {
    const CVelquinDoc* doc = AttachedDocument();
    // Without a document the rule gets a null model and decides on that basis.
    return ui::IsCommandEnabled(command, doc != nullptr ? &doc->GetModel() : nullptr);
}

bool CMainFrame::RunCommand(int command) {
    switch (command) {
    case ui::kCmdAppAbout: ShowVersionInfo(this); return true;
    case ui::kCmdFilePrint: OnFilePrint(); return true;
    case ui::kCmdFilePrintPreview: OnFilePrintPreview(); return true;
    case ui::kCmdEditUndo:
    case ui::kCmdEditCut:
    case ui::kCmdEditCopy:
    case ui::kCmdEditPaste: return RunEditCommand(command);
    case ui::kCmdViewToolbar:
    case ui::kCmdViewStatusBar: {
        wxWindow* bar = command == ui::kCmdViewToolbar ? static_cast<wxWindow*>(GetToolBar()) : GetStatusBar();
        if (bar == nullptr) return false;
        bar->Show(!bar->IsShown());
        // The frame has to lay out its area again, or the space of the hidden or shown bar would
        // not be adjusted.
        SendSizeEvent();
        return true;
    }
    case ui::kCmdNextPane: FocusNextPane(1); return true;
    case ui::kCmdPrevPane: FocusNextPane(-1); return true;
    case ui::kCmdHelp: OnHelp(); return true;
    case ui::kCmdContextHelp: OnContextHelp(); return true;
    case ui::kCmdHelpFinder: WinHelp(0, ui::kHelpFinder); return true;
    case ui::kCmdHelpUsing: WinHelp(0, ui::kHelpOnHelp); return true;
    // Checked again here because keys and the options menu title also lead to this point, not just
    // items that are drawn as enabled.
    default: return IsCommandEnabled(command) && m_commands.Run(command);
    }
}

bool CMainFrame::RunEditCommand(int command) {
    // The edit keys act on the text control that has the focus; anywhere else the focused window
    // handles them itself.
    auto* text = dynamic_cast<wxTextEntry*>(wxWindow::FindFocus());
    if (text == nullptr) return false;
    switch (command) {
    case ui::kCmdEditUndo:
        if (text->CanUndo()) text->Undo();
        // True even when there is nothing to undo: the text control has the focus, so the command
        // must not pass on to another handler.
        return true;
    case ui::kCmdEditCut: text->Cut(); return true;
    case ui::kCmdEditCopy: text->Copy(); return true;
    case ui::kCmdEditPaste: text->Paste(); return true;
    default: return false;
    }
}

namespace {
// The window of a pane that takes the keyboard focus: its first control that takes it from the
// keyboard, else the pane itself (a view without controls takes the focus as a whole).
wxWindow* FirstFocusable(wxWindow& window) {
    for (wxWindow* child : window.GetChildren()) {
        // A hidden or disabled child is passed over together with everything inside it.
        if (!child->IsShownOnScreen() || !child->IsEnabled()) continue;
        if (child->AcceptsFocusFromKeyboard()) return child;
        if (wxWindow* inner = FirstFocusable(*child)) return inner;
    }
    return nullptr;
}

wxWindow* FocusTarget(wxWindow& pane) {
    wxWindow* control = FirstFocusable(pane);
    return control != nullptr ? control : &pane;
}
}  // namespace

void CMainFrame::FocusNextPane(int step) {
    ui::CMainTabFrame* tabs = TabFrame();
    wxWindow* panes[] = {tabs, StructureView(), InnerSplitter() != nullptr ? InnerSplitter()->GetWindow2() : nullptr};
    constexpr int kPanes = 3;
    int current = -1;
    // Climbs from the focused window through its parents until one of the panes is met; current
    // stays -1 if the focus is outside them all.
    for (wxWindow* focus = wxWindow::FindFocus(); focus != nullptr && current < 0; focus = focus->GetParent())
        for (int i = 0; i < kPanes; ++i)
            if (panes[i] == focus) current = i;
    for (int tries = 0; tries < kPanes; ++tries) {
        // Adding kPanes keeps the remainder from going negative: from pane 0 a step of -1 gives (0
        // - 1 + 3) % 3 = 2. Without a current pane, a step of 1 starts at pane 0 and a step of -1
        // at pane 2.
        current = ((current < 0 ? (step > 0 ? -1 : 0) : current) + step + kPanes) % kPanes;
        wxWindow* pane = panes[current];
        // Missing or hidden panes are stepped over. The third try comes back to the starting pane,
        // and if no pane is visible the focus stays where it was.
        if (pane == nullptr || !pane->IsShownOnScreen()) continue;
        wxWindow* target = pane == tabs ? static_cast<wxWindow*>(tabs->SelectedTab() == 1 ? tabs->ResultTree()
                                                                                          : tabs->InputTree())
                                        : FocusTarget(*pane);
        // The pane itself is the target only when no control in it accepts the keyboard, so it
        // must first be allowed to take the focus.
        if (target == pane) pane->SetCanFocus(true);
        target->SetFocus();
        return;
    }
}

// --- Help ---

void CMainFrame::WinHelp(std::uint32_t data, int command) {
    // No help mode and no mouse capture outlive the request.
    EndHelpMode();
    ShowHelp(data, command);
}

void CMainFrame::OnHelp() { WinHelp(FormHelpData(kMainFrameResourceId), ui::kHelpContext); }

void CMainFrame::OnContextHelp() {
    // A second request during help mode changes nothing, so the filter is registered only once.
    if (m_helpModeFilter) return;
    m_helpModeFilter = std::make_unique<HelpModeFilter>(*this);
    wxEvtHandler::AddFilter(m_helpModeFilter.get());
    SetCursor(wxCursor(wxCURSOR_QUESTION_ARROW));
}

bool CMainFrame::IsInHelpMode() const { return m_helpModeFilter != nullptr; }

// May be called at any time and does nothing outside help mode; a help click relies on this, since
// it ends the mode and WinHelp then ends it again.
void CMainFrame::EndHelpMode() {
    if (!m_helpModeFilter) return;
    // Unregister first, then delete: the toolkit keeps a plain pointer to the filter and would
    // otherwise call a deleted object at the next event.
    wxEvtHandler::RemoveFilter(m_helpModeFilter.get());
    m_helpModeFilter.reset();
    SetCursor(wxNullCursor);
}

void CMainFrame::OnOptions() { m_commands.OnOptions(); }

void CMainFrame::OnPageFormat() { m_commands.OnPageFormat(); }

}  // namespace pier
