#include "abutment/app/main_frame.h"

#include <wx/accel.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/toolbar.h>

#include <algorithm>

#include "abutment/app/splash_window.h"
#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/ui/forms/view/form_registry.h"
#include "abutment/ui/frame/view/abut_struct_view.h"
#include "abutment/ui/frame/view/report_pane.h"
#include "abutment/ui/frame/view/report_printing.h"
#include "abutment/ui/frame/view/tab_frame_view.h"
#include "abutment/ui/sheets/footing/footing_result_sheets.h"
#include "abutment/ui/sheets/options/page_format_command.h"
#include "abutment/ui/sheets/options/program_options_command.h"
#include "abutment/ui/sheets/parapet/parapet_result_pages.h"
#include "common/ui/about/view/version_info_dlg.h"
#include "common/ui/forms/view/dialog_opener.h"
#include "common/ui/forms/view/form_view.h"
#include "common/ui/frame/help_router.h"
#include "common/ui/frame/view/html_help_viewer.h"
#include "common/ui/frame/view/program_picture.h"
#include "common/ui/frame/view/window_help.h"
#include "common/ui/report_print/view/report_print_run.h"
#include "platform/core/program_folder.h"
#include "platform/ui/recent_files.h"
#include "platform/ui/wx_text.h"

namespace abutment {

namespace {

constexpr int kFirstProgramCommand = 32768;
constexpr int kToolkitBase = wxID_HIGHEST + 100;

// A result command: the model's IsCalcDone(mask, anyFoundation) enables it.
struct ResultCommand {
    int command;
    std::int32_t mask;
    std::int32_t anyFoundation;
    const char* sheetClass;
};
constexpr ResultCommand kResultCommands[] = {
    {kCmdParapetResults, 0x1, 0, "CPSheetDispParapet"},
    {kCmdWallResults, 0x4, 0, "CPSheetDispWallResult"},
    {kCmdFootingLevel1Results, 0x60, 0, "CPSheetDispFootingResult"},
    {kCmdFootingLevel2Results, 0x180, 0, "CPSheetDispFootingLV2Result"},
    {kCmdStabilityResults, 0x200, 1, "CPSheetDispSafeResult"},
    {kCmdQuantityResults, 0x800, 0, "CQuantityResultDlg"},
    {kCmdCostResults, 0x1000, 0, "CCostResultDlg"},
};

const ResultCommand* FindResultCommand(int command) {
    for (const ResultCommand& result : kResultCommands)
        if (result.command == command) return &result;
    return nullptr;
}

struct MenuEntry {
    int command;  // 0: a separator
    const char* text;
};

// The toolbar's buttons in order (0: a separator): the files of tamsolo_toolbar.png in its order.
constexpr int kToolbar[] = {wxID_NEW, wxID_OPEN, wxID_SAVE, 0, wxID_PRINT, wxID_PREVIEW, 0,
                            kCmdZoomFit, kCmdZoomIn, kCmdZoomOut, 0,
                            kCmdParapetResults, kCmdWallResults, kCmdFootingLevel1Results, kCmdFootingLevel2Results,
                            kCmdStabilityResults, kCmdQuantityResults, kCmdCostResults, 0, wxID_ABOUT};
constexpr int kToolWidth = 16, kToolHeight = 15;

// The abutment's about box: the compiled version ("Version 4.06") in black at (350, 50), 15 units
// high, over bitmap 439 (tamsolo_about.bmp, 460 × 206 pixels, drawn by tools/draw_about_bitmap.py).
aboutbox::VersionInfoLook TamsoloVersionInfoLook() {
    aboutbox::VersionInfoLook look;
    look.title = U("ﾊﾞｰｼﾞｮﾝ情報");
    look.versionText = U(platform::VersionText(ZW_ABUTMENT_VERSION_MAJOR, ZW_ABUTMENT_VERSION_MINOR));
    look.versionPlace = wxPoint(350, 50);
    look.versionColour = *wxBLACK;
    look.versionFontHeight = 15;
    look.bitmapName = "tamsolo_about.bmp";
    return look;
}

}  // namespace

int TamsoloToolkitId(int command) {
    return command >= kFirstProgramCommand ? command - kFirstProgramCommand + kToolkitBase : command;
}

CMainFrame::CMainFrame(std::unique_ptr<platform::SdiDocManager> manager)
    : platform::SdiFrame(std::move(manager), wxSize(kWidth, kHeight)) {
    m_opener = std::make_unique<forms::WxFormOpener>(this);
    m_helpFilePath = platform::HelpBookPath(platform::ProgramPath());
    CreateMenus();
    CreateToolbar();
    // No kana indicator: the toolkit has no kana-lock state.
    CreateStatusBar(1);
    CreatePanes();
    OpenAtKeptSize(wxSize(kWidth, kHeight));
    CSplashWindow::ShowSplashScreen(this);
}

CMainFrame::~CMainFrame() = default;

void CMainFrame::CreateMenus() {
    auto* file = new wxMenu;
    file->Append(wxID_NEW, U("新規作成(&N)\tCtrl+N"));
    file->Append(wxID_OPEN, U("開く(&O)...\tCtrl+O"));
    file->Append(wxID_SAVE, U("上書き保存(&S)\tCtrl+S"));
    file->Append(wxID_SAVEAS, U("名前を付けて保存(&A)..."));
    file->AppendSeparator();
    file->Append(TamsoloToolkitId(kCmdPrintOrder), U("印刷項目/印刷順の設定(&I)..."));
    file->Append(TamsoloToolkitId(kCmdPageFormat), U("ﾍﾟｰｼﾞの設定(&U)..."));
    file->AppendSeparator();
    file->Append(wxID_PRINT_SETUP, U("ﾌﾟﾘﾝﾀの設定(&R)..."));
    file->Append(wxID_PREVIEW, U("印刷ﾌﾟﾚﾋﾞｭｰ(&V)"));
    file->Append(wxID_PRINT, U("印刷(&P)...\tCtrl+P"));
    file->AppendSeparator();
    file->Append(platform::kRecentFilesPlaceholderId, U("最近使ったﾌｧｲﾙ"))->Enable(false);
    file->AppendSeparator();
    file->Append(platform::kExitCommandId, U("終了(&X)"));

    auto* overview = new wxMenu;
    overview->Append(TamsoloToolkitId(kCmdZoomFit), U("枠に合わせる(&F)"));
    overview->Append(TamsoloToolkitId(kCmdZoomIn), U("拡大(&U)"));
    overview->Append(TamsoloToolkitId(kCmdZoomOut), U("縮小(&D)"));
    auto* view = new wxMenu;
    view->AppendSubMenu(overview, U("概観図表示ｴﾘｱ(&D)"));
    view->AppendSeparator();
    static constexpr MenuEntry kResults[] = {
        {kCmdParapetResults, "胸壁の照査結果(&P)..."},
        {kCmdWallResults, "竪壁の照査結果(&W)..."},
        {kCmdFootingLevel1Results, "ﾌｰﾁﾝｸﾞの照査結果(ﾚﾍﾞﾙ1)(&F)..."},
        {kCmdFootingLevel2Results, "ﾌｰﾁﾝｸﾞの照査結果(ﾚﾍﾞﾙ2)(&N)..."},
        {kCmdStabilityResults, "安定計算結果(&A)..."},
        {kCmdQuantityResults, "数量計算結果(&V)..."},
        {kCmdCostResults, "概算工費計算結果(&C)..."},
    };
    for (const MenuEntry& entry : kResults) view->Append(TamsoloToolkitId(entry.command), U(entry.text));
    view->AppendSeparator();
    view->AppendCheckItem(TamsoloToolkitId(kCmdViewToolbar), U("ﾂｰﾙ ﾊﾞｰ(&T)"))->Check(true);
    view->AppendCheckItem(TamsoloToolkitId(kCmdViewStatusBar), U("ｽﾃｰﾀｽ ﾊﾞｰ(&S)"))->Check(true);
    for (int id : {TamsoloToolkitId(kCmdViewToolbar), TamsoloToolkitId(kCmdViewStatusBar)}) {
        Bind(wxEVT_MENU, [this, id](wxCommandEvent& event) {
            wxWindow* bar = id == TamsoloToolkitId(kCmdViewToolbar) ? static_cast<wxWindow*>(GetToolBar()) : GetStatusBar();
            if (bar != nullptr) bar->Show(event.IsChecked());
            SendSizeEvent();
        }, id);
    }

    auto* help = new wxMenu;
    help->Append(wxID_HELP_CONTENTS, U("ﾄﾋﾟｯｸの検索(&H)"));
    help->Append(wxID_ABOUT, U("ﾊﾞｰｼﾞｮﾝ情報(&A)..."));
    // GTK has no command on a menu-bar title: the options are an empty menu run by its opening.
    m_optionsMenu = new wxMenu;

    auto* bar = new wxMenuBar;
    bar->Append(file, U("ﾌｧｲﾙ(&F)"));
    bar->Append(view, U("表示(&V)"));
    bar->Append(m_optionsMenu, U("ｵﾌﾟｼｮﾝ(&O)"));
    bar->Append(help, U("ﾍﾙﾌﾟ(&H)"));
    SetMenuBar(bar);
    DocManager().SetRecentFilesMenu(file);

    Bind(wxEVT_MENU_OPEN, [this](wxMenuEvent& event) {
        event.Skip();
        if (event.GetMenu() == m_optionsMenu) CallAfter([this] { RunCommand(kCmdOptions); });
    });
    Bind(wxEVT_MENU, [this](wxCommandEvent&) {
        aboutbox::CVersionInfoDlg dialog(this, TamsoloVersionInfoLook());
        dialog.ShowModal();
    }, wxID_ABOUT);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { ShowHelp(0, mainframe::kHelpFinder); }, wxID_HELP_CONTENTS);
    // F1 (the framework's help command): the topic of what the form pane shows.
    wxAcceleratorEntry helpKey(wxACCEL_NORMAL, WXK_F1, wxID_HELP);
    SetAcceleratorTable(wxAcceleratorTable(1, &helpKey));
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnHelp(); }, wxID_HELP);
    for (int command : {kCmdZoomFit, kCmdZoomIn, kCmdZoomOut, kCmdPrintOrder, kCmdPageFormat, kCmdParapetResults,
                        kCmdWallResults, kCmdFootingLevel1Results, kCmdFootingLevel2Results, kCmdStabilityResults,
                        kCmdQuantityResults, kCmdCostResults}) {
        const int id = TamsoloToolkitId(command);
        Bind(wxEVT_MENU, [this, command](wxCommandEvent&) { RunCommand(command); }, id);
        Bind(wxEVT_UPDATE_UI, [this, command](wxUpdateUIEvent& event) { event.Enable(IsCommandEnabled(command)); }, id);
    }
}

void CMainFrame::CreateToolbar() {
    wxToolBar* toolbar = CreateToolBar(wxTB_FLAT | wxTB_HORIZONTAL | wxTB_TOP | wxTB_NODIVIDER, wxID_ANY);
    toolbar->SetToolBitmapSize(wxSize(kToolWidth, kToolHeight));
    wxImage strip = mainframe::LoadProgramPicture("bitmaps/tamsolo_toolbar.png");
    if (strip.IsOk()) strip.SetMaskColour(192, 192, 192);
    int index = 0;
    for (int command : kToolbar) {
        if (command == 0) {
            toolbar->AddSeparator();
            continue;
        }
        wxBitmap picture(kToolWidth, kToolHeight);
        if (strip.IsOk() && (index + 1) * kToolWidth <= strip.GetWidth())
            picture = wxBitmap(strip.GetSubImage(wxRect(index * kToolWidth, 0, kToolWidth, kToolHeight)));
        ++index;
        toolbar->AddTool(TamsoloToolkitId(command), wxString(), picture);
    }
    toolbar->Realize();
}

void CMainFrame::CreatePanes() {
    m_panes.Create(
        [this](wxWindow* parent) {
            m_tabFrame = new ui::CMainTabFrame(parent, [this](int formId) { ShowForm(formId); });
            m_tabFrame->ReportPane().SetFirstChapterNumberSource([this] { return m_firstChapterNumber; });
            return m_tabFrame;
        },
        [this](wxWindow* parent) { return m_structureView = new ui::CBodyStructView(parent); });
}

forms::FormView* CMainFrame::PanesHost::CreateForm(wxWindow* parent, int formId) {
    return ui::FormRegistry::Instance().Find(formId)(parent, m_frame);
}

std::int32_t& CMainFrame::PanesHost::SwapFlag() { return m_frame.m_doc->m_nStructView[1]; }

void CMainFrame::AttachDocument(CTamsoloDoc& document) {
    m_doc = &document;
    m_panes.OnAttach();
    m_tabFrame->SetDocument(&document);
    m_structureView->SetDocument(&document);
}

void CMainFrame::DetachDocument() {
    m_tabFrame->SetDocument(nullptr);
    m_structureView->SetDocument(nullptr);
    m_panes.OnDetach();
    m_doc = nullptr;
}

void CMainFrame::OnDocumentUpdate() {
    m_panes.OnDocumentUpdate([this] { m_tabFrame->DispatchSelection(); });
}

void CMainFrame::UpdatePanes(mainframe::PaneView* sender) { m_panes.UpdatePanes(sender); }

void CMainFrame::ShowForm(int formId) { m_panes.ShowForm(formId); }

forms::FormOpener& CMainFrame::Opener() { return m_testOpener != nullptr ? *m_testOpener : *m_opener; }

int CMainFrame::PileReactionLevel() {
    return m_tabFrame != nullptr ? m_tabFrame->Navigation().PileReactionLevel() : 0;
}

report_print::DisplayPageDriver* CMainFrame::ReportPane() {
    return m_tabFrame != nullptr ? &m_tabFrame->ReportPane() : nullptr;
}

void CMainFrame::UpdateAllViews() { m_panes.UpdateAllViews(); }

void CMainFrame::BeginWaitCursor() { wxBeginBusyCursor(); }

void CMainFrame::EndWaitCursor() { wxEndBusyCursor(); }

bool CMainFrame::IsCommandEnabled(int command) const {
    if (command == kCmdParapetResults) return m_doc != nullptr && ui::IsParapetResultCommandEnabled(m_doc->GetModel());
    if (const ResultCommand* result = FindResultCommand(command))
        return m_doc != nullptr && m_doc->GetModel().IsCalcDone(result->mask, result->anyFoundation) != 0;
    switch (command) {
    case kCmdZoomFit:
    case kCmdZoomIn:
    case kCmdZoomOut:
    case kCmdOptions:
    case kCmdPrintOrder:
    case kCmdPageFormat: return m_doc != nullptr;
    default: return false;
    }
}

bool CMainFrame::RunCommand(int command) {
    if (!IsCommandEnabled(command)) return false;
    switch (command) {
    case kCmdZoomFit:
    case kCmdZoomIn:
    case kCmdZoomOut:
        // The overview applies and clears the request when it draws.
        m_doc->m_nStructView[0] = command == kCmdZoomFit ? 1 : command == kCmdZoomIn ? 2 : 3;
        UpdatePanes(nullptr);
        m_structureView->Update();
        return true;
    case kCmdOptions: OnOptions(); return true;
    case kCmdPageFormat: {
        // The page set-up's paper and resolution, those the report prints on.
        const wxPrintData& printData = report_print::ReportPrintData();
        ui::RunPageFormatCommand(Opener(), *m_doc, ToPageFormatPaper(report_print::PaperOfPrintData(printData)),
                                 [this] { UpdatePanes(nullptr); }, report_print::PrintDotsPerInch(printData));
        return true;
    }
    default: break;
    }
    if (FindResultCommand(command) != nullptr) {
        RunResultSheet(command);
        return true;
    }
    // The print order dialog works on the model root (its runner copies the order in and back).
    const forms::DialogKey key{command == kCmdPrintOrder ? "CPrintOrderDlg" : "CPSheetPrintPageFormat",
                               command == kCmdPrintOrder ? 378 : 0};
    CTarvoACalc& model = m_doc->GetModel();
    if (forms::OpenDialog(Opener(), key, model) == forms::kIdOk) {
        m_doc->SetModifiedFlag(true);
        UpdatePanes(nullptr);
    }
    return true;
}

void CMainFrame::RunResultSheet(int command) {
    // The parapet's sheet shows a copy of the parapet with the wall's dimensions.
    if (command == kCmdParapetResults) return ui::ShowParapetResults(Opener(), *m_doc);
    // The footing sheets work on copies of the lists; OK takes them back and marks the document modified.
    if (command == kCmdFootingLevel1Results || command == kCmdFootingLevel2Results) {
        if (ui::ShowFootingResults(Opener(), *m_doc, command == kCmdFootingLevel1Results ? 1 : 0)) UpdatePanes(nullptr);
        return;
    }
    const ResultCommand* result = FindResultCommand(command);
    CTarvoACalc& model = m_doc->GetModel();
    const int answer = forms::OpenDialog(Opener(), {result->sheetClass, 0}, model);
    // The stability sheet changes the results' print selection in place: OK marks the document
    // modified even when nothing changed.
    if (answer == forms::kIdOk && command == kCmdStabilityResults) m_doc->SetModifiedFlag(true);
}

void CMainFrame::OnOptions() {
    // The sheet applies its values while it is open, at each Apply and at OK.
    ui::RunOptionsCommand(Opener(), *m_doc, [this] { UpdatePanes(nullptr); });
}

void CMainFrame::PrintReport() {
    if (m_doc == nullptr) return;
    const wxPrintData& setup = report_print::ReportPrintData();
    ui::AbutmentReportPrintout printout(*m_doc, ui::ReportNamesOf(*m_doc), report_print::PaperSizeOfPrintData(setup),
                                        [this](int first) { m_firstChapterNumber = first; });
    if (!printout.Driver().CheckPrintPrerequisites()) return;
    report_print::RunPrintJob(this, printout);
}

void CMainFrame::PreviewReport() {
    if (m_doc == nullptr) return;
    const report::ReportDocumentNames names = ui::ReportNamesOf(*m_doc);
    const CPrintFormInfo::PaperSize paper = report_print::PaperSizeOfPrintData(report_print::ReportPrintData());
    const auto remember = [this](int first) { m_firstChapterNumber = first; };
    auto shown = std::make_unique<ui::AbutmentReportPrintout>(*m_doc, names, paper, remember);
    if (!shown->Driver().CheckPrintPrerequisites()) return;
    auto printed = std::make_unique<ui::AbutmentReportPrintout>(*m_doc, names, paper, remember);
    m_previewFrame = report_print::OpenPrintPreview(this, std::move(shown), std::move(printed));
}

mainframe::HelpViewer& CMainFrame::HelpViewer() {
    if (m_testHelpViewer != nullptr) return *m_testHelpViewer;
    if (!m_helpViewer) m_helpViewer = std::make_unique<mainframe::WxHtmlHelpViewer>(this, "tamsolo.hhp");
    return *m_helpViewer;
}

void CMainFrame::ShowHelp(std::uint32_t data, int command) {
    mainframe::RunWindowHelp(data, command, m_helpFilePath, HelpViewer());
}

void CMainFrame::OnHelp() {
    ShowHelp(mainframe::FormHelpContext(CurrentFormId(), kMainFrameResourceId), mainframe::kHelpContext);
}

}  // namespace abutment
