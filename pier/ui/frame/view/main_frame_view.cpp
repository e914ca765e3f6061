#include "pier/ui/frame/view/main_frame_view.h"

#include <algorithm>

#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>
#include <wx/utils.h>

#include "pier/model/document/velquin_doc.h"
#include "pier/ui/forms/view/dialog_opener.h"
#include "pier/ui/forms/view/form_view.h"
#include "pier/ui/frame/commands.h"
#include "pier/ui/frame/program_bitmaps.h"
#include "pier/ui/frame/row_ratio.h"
#include "pier/ui/frame/view/body_struct_view.h"
#include "pier/ui/frame/view/lock_splitter.h"
#include "pier/ui/frame/view/pane_view.h"
#include "pier/ui/frame/view/program_bitmap.h"
#include "pier/ui/frame/view/splash_window.h"
#include "pier/ui/frame/view/tab_frame_view.h"
#include "pier/ui/frame/view/version_info_dlg.h"
#include "pier/ui/sheets/sheet_commands.h"
#include "platform/core/program_folder.h"
#include "platform/ui/document_drop_target.h"
#include "platform/ui/recent_files.h"
#include "platform/ui/wx_text.h"

namespace pier {

namespace {

wxMenu* MakeFileMenu() {
    auto* file = new wxMenu;
    file->Append(wxID_NEW, U("新規作成(&N)\tCtrl+N"), U("新規にﾌｧｲﾙを作成"));
    file->Append(wxID_OPEN, U("開く(&O)...\tCtrl+O"), U("既存のﾌｧｲﾙを開く"));
    file->Append(wxID_SAVE, U("上書き保存(&S)\tCtrl+S"), U("作業中のﾌｧｲﾙを上書きして保存"));
    file->Append(wxID_SAVEAS, U("名前を付けて保存(&A)..."), U("作業中のﾌｧｲﾙを新しい名前で保存"));
    file->AppendSeparator();
    // The recent-file list takes this place (platform::ShowRecentFilesInMenu).
    file->Append(platform::kRecentFilesPlaceholderId, U("最近使ったﾌｧｲﾙ"), U("指定のﾌｧｲﾙを開く"))->Enable(false);
    file->AppendSeparator();
    file->Append(platform::kExitCommandId, U("終了(&X)"), U("ｱﾌﾟﾘｹｰｼｮﾝを終了し、ﾌｧｲﾙの保存を指示"));
    return file;
}

wxMenu* MakeHelpMenu() {
    auto* help = new wxMenu;
    help->Append(wxID_ABOUT, U("ﾊﾞｰｼﾞｮﾝ情報(&A)..."), U("ﾌﾟﾛｸﾞﾗﾑの情報、ﾊﾞｰｼﾞｮﾝそして著作権を表示"));
    return help;
}

// The lock keys the status bar shows, in its order after the message pane. The kana lock of the
// framework has no key on Linux keyboards: its indicator is left out.
struct LockKey {
    wxKeyCode key;
    const char* text;
};
constexpr LockKey kLockKeys[] = {{WXK_CAPITAL, "CAP"}, {WXK_NUMLOCK, "NUM"}, {WXK_SCROLL, "SCRL"}};
constexpr int kToolWidth = 16, kToolHeight = 15;
constexpr int kTabFrameWidth = 200;

}  // namespace

int ToolkitCommand(int command) {
    switch (command) {
    case ui::kCmdFileNew: return wxID_NEW;
    case ui::kCmdFileOpen: return wxID_OPEN;
    case ui::kCmdFileSave: return wxID_SAVE;
    case ui::kCmdFilePrint: return wxID_PRINT;
    case ui::kCmdFilePrintPreview: return wxID_PREVIEW;
    case ui::kCmdAppAbout: return wxID_ABOUT;
    default: break;
    }
    // The toolkit takes window ids below 32767 only.
    constexpr int kFirstProgramCommand = 32768, kToolkitBase = wxID_HIGHEST + 100;
    return command >= kFirstProgramCommand ? command - kFirstProgramCommand + kToolkitBase : command;
}

CMainFrame::CMainFrame(std::unique_ptr<platform::SdiDocManager> manager)
    : platform::SdiFrame(std::move(manager), wxSize(kWidth, kHeight)),
      m_helpFilePath(platform::HelpBookPath(platform::ProgramPath())) {
    m_fileMenu = MakeFileMenu();
    auto* bar = new wxMenuBar;
    bar->Append(m_fileMenu, U("ﾌｧｲﾙ(&F)"));
    bar->Append(MakeHelpMenu(), U("ﾍﾙﾌﾟ(&H)"));
    SetMenuBar(bar);
    DocManager().SetRecentFilesMenu(m_fileMenu);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { ShowVersionInfo(this); }, wxID_ABOUT);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnOptions(); }, ToolkitCommand(ui::kCmdOptions));
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnPageFormat(); }, ToolkitCommand(ui::kCmdPageFormat));
    SetDropTarget(new platform::DocumentDropTarget(DocManager()));

    CreateToolbar();
    CreateStatusIndicators();
    CreatePanes();
    m_opener = std::make_unique<ui::WxFormOpener>(this);
    ui::CSplashWindow::ShowSplashScreen(this);
}

CMainFrame::~CMainFrame() {
    // The panes go with the window; none of them may reach the document any more.
    m_doc = nullptr;
    if (m_tabFrame != nullptr) m_tabFrame->SetDocument(nullptr);
}

void CMainFrame::CreateToolbar() {
    wxToolBar* toolbar = CreateToolBar(wxTB_FLAT | wxTB_HORIZONTAL | wxTB_TOP | wxTB_NODIVIDER, wxID_ANY);
    toolbar->SetToolBitmapSize(wxSize(kToolWidth, kToolHeight));
    const wxImage strip = ui::LoadProgramImage(ui::kToolbarBitmapId);
    int image = 0;
    for (const ui::ToolbarButton& button : ui::ToolbarButtons()) {
        if (button.command == 0) {
            toolbar->AddSeparator();
            continue;
        }
        wxBitmap picture(kToolWidth, kToolHeight);
        if (strip.IsOk() && strip.GetWidth() >= (image + 1) * kToolWidth) {
            wxImage part = strip.GetSubImage(wxRect(image * kToolWidth, 0, kToolWidth, kToolHeight));
            part.SetMaskColour(192, 192, 192);
            picture = wxBitmap(part);
        }
        const int id = ToolkitCommand(button.command);
        toolbar->AddTool(id, wxString(), picture, U(button.toolTip));
        toolbar->SetToolLongHelp(id, U(button.prompt));
        ++image;
    }
    toolbar->Realize();
}

void CMainFrame::CreateStatusIndicators() {
    wxStatusBar* status = CreateStatusBar(1 + static_cast<int>(std::size(kLockKeys)));
    int widths[1 + std::size(kLockKeys)] = {-1};
    for (std::size_t i = 0; i < std::size(kLockKeys); ++i)
        widths[i + 1] = status->GetTextExtent(U(kLockKeys[i].text)).x + 12;
    status->SetStatusWidths(1 + static_cast<int>(std::size(kLockKeys)), widths);
    Bind(wxEVT_IDLE, [this](wxIdleEvent& event) {
        event.Skip();
        UpdateKeyIndicators();
    });
}

void CMainFrame::UpdateKeyIndicators() {
    wxStatusBar* status = GetStatusBar();
    if (status == nullptr) return;
    for (std::size_t i = 0; i < std::size(kLockKeys); ++i) {
        const wxString text = wxGetKeyState(kLockKeys[i].key) ? U(kLockKeys[i].text) : wxString();
        if (text == m_keyStates[i]) continue;
        m_keyStates[i] = text;
        status->SetStatusText(text, static_cast<int>(i + 1));
    }
}

void CMainFrame::CreatePanes() {
    constexpr long kSplitterStyle = wxSP_3D | wxSP_LIVE_UPDATE;
    m_outer = new ui::CLockSplitterWnd(this, wxID_ANY, kSplitterStyle);
    m_tabFrame = new ui::CMainTabFrame(m_outer, [this](int formId) { ShowForm(formId); });
    m_inner = new ui::CLockSplitterWnd(m_outer, wxID_ANY, kSplitterStyle | wxBORDER_SIMPLE);
    m_structureView = new ui::CBodyStructView(m_inner);
    m_structure = m_structureView;
    auto* formPane = new wxPanel(m_inner, wxID_ANY);
    m_inner->SplitHorizontally(m_structure, formPane);
    // 200 pixels, or as wide as both tabs need at the toolkit's font.
    m_outer->SplitVertically(m_tabFrame, m_inner, std::max(kTabFrameWidth, m_tabFrame->TabsWidth()));
    // Both rows start with the same height.
    m_rowRatio = 1.0;

    Bind(ui::EVT_SPLITTER_RELEASED, [this](wxCommandEvent& event) {
        if (event.GetEventObject() == m_inner) StoreRowRatio();
    });
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        event.Skip();
        if (m_rowRatio >= 0.0) CallAfter(&CMainFrame::KeepRowRatio);
    });
}

wxSplitterWindow* CMainFrame::OuterSplitter() const { return m_outer; }

wxSplitterWindow* CMainFrame::InnerSplitter() const { return m_inner; }

void CMainFrame::StoreRowRatio() {
    if (m_inner == nullptr || !m_inner->IsSplit()) return;
    const int total = m_inner->GetClientSize().y - m_inner->GetSashSize();
    int upper = m_inner->GetSashPosition();
    if (upper <= ui::CLockSplitterWnd::kMinimumPane) upper = 0;
    m_rowRatio = ui::StoreRowRatio(upper, total - m_inner->GetSashPosition());
}

void CMainFrame::KeepRowRatio() {
    if (m_inner == nullptr || m_outer == nullptr || !m_inner->IsSplit() || m_rowRatio < 0.0) return;
    const int total = m_inner->GetClientSize().y - m_inner->GetSashSize();
    if (total <= 0) return;
    const int upper = std::max(ui::KeepRowRatio(total, m_rowRatio), ui::CLockSplitterWnd::kMinimumPane);
    if (upper != m_inner->GetSashPosition()) m_inner->SetSashPosition(upper, true);
}

void CMainFrame::AttachDocument(CVelquinDoc& document) {
    m_doc = &document;
    m_needsInitialUpdate = true;
    m_pendingForm = -1;
    m_tabFrame->SetDocument(&document);
    m_structureView->SetDocument(&document);
}

void CMainFrame::DetachDocument() {
    m_tabFrame->SetDocument(nullptr);
    m_structureView->SetDocument(nullptr);
    m_pendingForm = -1;
    ShowEmptyFormPane();
    m_doc = nullptr;
    m_needsInitialUpdate = false;
}

void CMainFrame::OnDocumentUpdate() {
    if (m_doc == nullptr) return;
    if (!m_needsInitialUpdate) {
        UpdatePanes(nullptr);
        return;
    }
    m_needsInitialUpdate = false;
    m_structureView->OnInitialUpdate();
    m_tabFrame->OnInitialUpdate();
    // The form pane shows the selected item's form on this document.
    m_tabFrame->DispatchSelection();
}

void CMainFrame::UpdatePanes(ui::PaneView* sender) {
    if (m_doc == nullptr) return;
    if (sender != m_tabFrame) m_tabFrame->OnUpdate(sender);
    if (sender != m_structureView) m_structureView->OnUpdate(sender);
    // The tab frame may have swapped the form: the one in the pane now.
    if (m_form != nullptr && m_form != sender) m_form->OnUpdate(sender);
}

void CMainFrame::ShowForm(int formId) {
    if (m_doc == nullptr) return;
    if (m_formUpdating > 0) {
        m_pendingForm = formId;
        if (!m_swapPosted) {
            m_swapPosted = true;
            CallAfter(&CMainFrame::RunPendingSwap);
        }
        return;
    }
    m_pendingForm = -1;
    ReplaceForm(formId);
}

void CMainFrame::RunPendingSwap() {
    m_swapPosted = false;
    const int formId = m_pendingForm;
    m_pendingForm = -1;
    if (formId >= 0 && m_doc != nullptr) ReplaceForm(formId);
}

void CMainFrame::ReplaceForm(int formId) {
    wxWindow* old = m_inner->GetWindow2();
    ui::FormView* form = GetFormClass(formId)(m_inner, *this);
    if (old != nullptr) {
        m_inner->ReplaceWindow(old, form);
        old->Destroy();
    }
    m_form = form;
    m_formId = formId;
    form->Show();
    m_inner->UpdateSize();
    form->Refresh();

    // The initial update of every pane, with the document's swap flag set: the structure overview
    // keeps its zoom, the tab frame refreshes its result images (and may dispatch again).
    CVelquinDoc& doc = *m_doc;
    const std::int32_t swapping = doc.m_nStructViewCreating;
    doc.m_nStructViewCreating = 1;
    form->OnInitialUpdate();
    m_structureView->OnInitialUpdate();
    m_tabFrame->OnInitialUpdate();  // may replace the form again: `form` is not touched after it
    doc.m_nStructViewCreating = swapping;
}

void CMainFrame::ShowEmptyFormPane() {
    if (m_inner == nullptr || m_form == nullptr) return;
    wxWindow* old = m_inner->GetWindow2();
    auto* empty = new wxPanel(m_inner, wxID_ANY);
    m_inner->ReplaceWindow(old, empty);
    old->Destroy();
    m_form = nullptr;
    m_inner->UpdateSize();
}

ui::FormOpener& CMainFrame::Opener() { return m_testOpener != nullptr ? *m_testOpener : *m_opener; }

void CMainFrame::UpdateAllViews() {
    ++m_formUpdating;
    UpdatePanes(m_form);
    --m_formUpdating;
}

void CMainFrame::BeginWaitCursor() { wxBeginBusyCursor(); }

void CMainFrame::EndWaitCursor() { wxEndBusyCursor(); }

void CMainFrame::OnFilePrint() {
    if (ui::CMainTabFrame* tabs = FindTabFrame()) tabs->OnFilePrint({});
}

void CMainFrame::OnFilePrintPreview() {
    if (ui::CMainTabFrame* tabs = FindTabFrame()) tabs->OnFilePrintPreview({});
}

void CMainFrame::OnOptions() {
    if (m_doc == nullptr) return;
    ui::RunOptionsCommand(Opener(), *m_doc, [this] { UpdatePanes(nullptr); });
}

void CMainFrame::OnPageFormat() {
    if (m_doc == nullptr) return;
    ui::RunPageFormatCommand(Opener(), *m_doc, PaperMetrics(), [this] {
        if (ui::CMainTabFrame* tabs = FindTabFrame()) tabs->Navigation().RequestRelayout();
    });
}

}  // namespace pier
