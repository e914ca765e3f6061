/*
 * Builds the abutment program's main window and turns its menu and toolbar events into work on the
 * attached document. Menu items, tool buttons and event bindings share toolkit ids, which two
 * functions translate from and to the program's command numbers. Bound commands go through
 * RunCommand, which asks IsCommandEnabled first and then changes the document, opens a dialog or
 * hands over to RunResultSheet. Changes that the panes show are followed by UpdatePanes. The print
 * and preview functions build a printout from the document, and each reports its first chapter
 * number back to m_firstChapterNumber, which the report pane reads.
 */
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
#include "abutment/ui/frame/input_dispatch.h"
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
#include "common/ui/frame/view/key_indicator_bar.h"
#include "common/ui/frame/view/program_picture.h"
#include "common/ui/report_print/view/report_print_run.h"
#include "platform/core/program_folder.h"
#include "platform/ui/documents/document_drop_target.h"
#include "platform/ui/documents/recent_files.h"
#include "platform/ui/wx_text.h"

namespace abutment {

namespace {

constexpr int kFirstProgramCommand = 32768;
// With wxID_HIGHEST at 5999 the base is 6099, just above the toolkit's reserved ids, so a moved
// command cannot collide with a stock one.
constexpr int kToolkitBase = wxID_HIGHEST + 100;

// A result command: the model's IsCalcDone(mask, anyFoundation) enables it.
struct ResultCommand {
    int command;
    std::int32_t mask;
    std::int32_t anyFoundation;
    const char* sheetClass;
};
// A row here makes a command a result command for both IsCommandEnabled and RunCommand. A mask may
// join several bits: 0x60 is 0x20 with 0x40, and 0x180 is 0x80 with 0x100. The parapet and the two
// footing commands need their rows too, although RunResultSheet opens them through their own
// functions.
constexpr ResultCommand kResultCommands[] = {
    {kCmdParapetResults, 0x1, 0, "CPSheetDispParapet"},
    {kCmdWallResults, 0x4, 0, "CPSheetDispWallResult"},
    {kCmdFootingLevel1Results, 0x60, 0, "CPSheetDispFootingResult"},
    {kCmdFootingLevel2Results, 0x180, 0, "CPSheetDispFootingLV2Result"},
    {kCmdStabilityResults, 0x200, 1, "CPSheetDispSafeResult"},
    {kCmdQuantityResults, 0x800, 0, "CQuantityResultDlg"},
    {kCmdCostResults, 0x1000, 0, "CCostResultDlg"},
};

// Null means that the command is no result command, and callers use this as the test. The pointer
// leads into the constant table, so nobody frees it.
const ResultCommand* FindResultCommand(int command) {
    for (const ResultCommand& result : kResultCommands)
        if (result.command == command) return &result;
    return nullptr;
}

struct MenuEntry {
    int command;  // 0: a separator
    const char* text;
};

// The framework's commands that the toolkit and the document manager know by their own ids.
struct StockCommand {
    int command;
    int toolkitId;
};
// The table is searched in both directions and the first match wins, so a command or a toolkit id
// may stand in one row only.
constexpr StockCommand kStockCommands[] = {
    {kCmdFileNew, wxID_NEW},
    {kCmdFileOpen, wxID_OPEN},
    {kCmdFileSave, wxID_SAVE},
    {kCmdFileSaveAs, wxID_SAVEAS},
    {kCmdFilePrintSetup, wxID_PRINT_SETUP},
    {kCmdFilePrint, wxID_PRINT},
    {kCmdFilePrintPreview, wxID_PREVIEW},
    {kCmdFileMruFirst, platform::kRecentFilesPlaceholderId},
    {kCmdAppAbout, wxID_ABOUT},
    {kCmdAppExit, platform::kExitCommandId},
    {kCmdHelpFinder, wxID_HELP_CONTENTS},
};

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

// The stock table is asked first, because a stock command at or above 32768 would otherwise be
// shifted like the program's own. For a command outside the table, 32771 gives 32771 - 32768 +
// 6099 = 6102. Lower numbers pass through unchanged.
int TamsoloToolkitId(int command) {
    for (const StockCommand& stock : kStockCommands)
        if (stock.command == command) return stock.toolkitId;
    return command >= kFirstProgramCommand ? command - kFirstProgramCommand + kToolkitBase : command;
}

// The inverse of TamsoloToolkitId: 6102 gives 6102 - 6099 + 32768 = 32771. A change to the shift
// in one function must be made in the other, or GiveMenuPrompts looks up prompts for the wrong
// commands.
int TamsoloCommandOf(int toolkitId) {
    for (const StockCommand& stock : kStockCommands)
        if (stock.toolkitId == toolkitId) return stock.command;
    return toolkitId >= kToolkitBase && toolkitId < kToolkitBase + kFirstProgramCommand
               ? toolkitId - kToolkitBase + kFirstProgramCommand
               : toolkitId;
}

CMainFrame::CMainFrame(std::unique_ptr<platform::SdiDocManager> manager)
    : DocumentFrame(std::move(manager), wxSize(kWidth, kHeight), "tamsolo.hhp") {
    CreateMenus();
    // A document dropped on the window opens as File Open opens it.
    SetDropTarget(new platform::DocumentDropTarget(DocManager()));
    CreateToolbar();
    // The message pane and the lock keys' indicators, as the pier program's window has them.
    mainframe::KeyIndicatorBar::CreateFor(*this);
    CreateProgramPanes();
    OpenAtKeptSize(wxSize(kWidth, kHeight));
    // The splash comes last, when the frame that is its parent has its menus, bars and panes.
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
    // These two items switch the bars directly and have no update handler, so they do not pass
    // through RunCommand, and IsCommandEnabled answers false for them.
    for (int id : {TamsoloToolkitId(kCmdViewToolbar), TamsoloToolkitId(kCmdViewStatusBar)}) {
        Bind(wxEVT_MENU, [this, id](wxCommandEvent& event) {
            // The cast gives both branches of the conditional one type, since the tool bar and the
            // status bar are different classes.
            wxWindow* bar = id == TamsoloToolkitId(kCmdViewToolbar) ? static_cast<wxWindow*>(GetToolBar()) : GetStatusBar();
            if (bar != nullptr) bar->Show(event.IsChecked());
            // Showing or hiding a bar does not by itself lay the frame out again; the size event
            // lets the panes take or give up the space.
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
    // The menu bar must be set before GiveMenuPrompts, which walks the frame's own menu bar.
    SetMenuBar(bar);
    DocManager().SetRecentFilesMenu(file);
    GiveMenuPrompts();

    Bind(wxEVT_MENU_OPEN, [this](wxMenuEvent& event) {
        event.Skip();
        // CallAfter puts the options off until the menu's opening event has been handled, so that
        // no dialog runs inside it. Without a document RunCommand refuses the command and the
        // opening has no effect.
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
    // The tool buttons carry the same toolkit ids as the menu items, so one pair of bindings runs
    // and enables both. kCmdOptions is absent because the opening of its menu runs it.
    for (int command : {kCmdZoomFit, kCmdZoomIn, kCmdZoomOut, kCmdPrintOrder, kCmdPageFormat, kCmdParapetResults,
                        kCmdWallResults, kCmdFootingLevel1Results, kCmdFootingLevel2Results, kCmdStabilityResults,
                        kCmdQuantityResults, kCmdCostResults}) {
        const int id = TamsoloToolkitId(command);
        // The command is captured by value, as the loop variable is gone when the event arrives.
        Bind(wxEVT_MENU, [this, command](wxCommandEvent&) { RunCommand(command); }, id);
        Bind(wxEVT_UPDATE_UI, [this, command](wxUpdateUIEvent& event) { event.Enable(IsCommandEnabled(command)); }, id);
    }
}

void CMainFrame::GiveMenuPrompts() {
    // A lambda cannot name itself, so it receives itself as `again` to descend into submenus. The
    // written return type is needed, because the recursive call stands in the body before a type
    // could be deduced.
    const auto give = [](wxMenu& menu, const auto& again) -> void {
        for (wxMenuItem* item : menu.GetMenuItems()) {
            if (item->IsSeparator()) continue;
            if (wxMenu* submenu = item->GetSubMenu()) {
                again(*submenu, again);
                continue;
            }
            // Item ids are toolkit ids while prompts are kept by command, so wxID_NEW is looked up
            // as kCmdFileNew.
            item->SetHelp(U(ui::GetMenuPrompt(TamsoloCommandOf(item->GetId())).status));
        }
    };
    for (size_t i = 0; i < GetMenuBar()->GetMenuCount(); ++i) give(*GetMenuBar()->GetMenu(i), give);
}

void CMainFrame::CreateToolbar() {
    wxToolBar* toolbar = CreateToolBar(wxTB_FLAT | wxTB_HORIZONTAL | wxTB_TOP | wxTB_NODIVIDER, wxID_ANY);
    toolbar->SetToolBitmapSize(wxSize(kToolWidth, kToolHeight));
    wxImage strip = mainframe::LoadProgramPicture("bitmaps/tamsolo_toolbar.png");
    // The strip's light grey becomes transparent. The mask can be set only on an image that was
    // loaded; without one the buttons are still made, with their tips and commands.
    if (strip.IsOk()) strip.SetMaskColour(192, 192, 192);
    // Counts buttons and not separators, because the strip has no cell for a separator. The order
    // of ToolbarCommands must therefore match the order of the pictures.
    int index = 0;
    for (int command : ui::ToolbarCommands()) {
        if (command == 0) {
            toolbar->AddSeparator();
            continue;
        }
        wxBitmap picture(kToolWidth, kToolHeight);
        // The whole cell must lie within the strip: the third button (index 2) takes x from 32 to
        // 47 and needs a width of at least 48. A button beyond the end keeps the bitmap without a
        // picture.
        if (strip.IsOk() && (index + 1) * kToolWidth <= strip.GetWidth())
            picture = wxBitmap(strip.GetSubImage(wxRect(index * kToolWidth, 0, kToolWidth, kToolHeight)));
        ++index;
        // The tool tip, and the status bar's text while the pointer rests on the button.
        const ui::CommandPrompt prompt = ui::GetCommandPrompt(command);
        const int id = TamsoloToolkitId(command);
        toolbar->AddTool(id, wxString(), picture, U(prompt.toolTip));
        toolbar->SetToolLongHelp(id, U(prompt.status));
    }
    // The toolkit lays out the added tools only here, so every tool must be added before this
    // call.
    toolbar->Realize();
}

void CMainFrame::CreateProgramPanes() {
    CreatePanes([this](wxWindow* parent) {
        auto* tabs = new ui::CMainTabFrame(parent, [this](int formId) { ShowForm(formId); });
        // The pane gets a function and not a number, so it reads the value current at the time it
        // asks, including one a later print run has stored.
        tabs->ReportPane().SetFirstChapterNumberSource([this] { return m_firstChapterNumber; });
        return tabs;
    });
}

forms::FormView* CMainFrame::CreateForm(wxWindow* parent, int formId) {
    // The registry gives the maker for the form id, and the frame passes itself as the context
    // through which the form reaches the document and the panes.
    return ui::FormRegistry::Instance().Find(formId)(parent, *this);
}

// This is the slot next to the zoom request in m_nStructView[0]. The caller gets a reference and
// so changes the document's own value.
std::int32_t& CMainFrame::SwapFlag() { return Document().m_nStructView[1]; }

int CMainFrame::PileReactionLevel() {
    // Answers 0 while there is no tab frame.
    return TabFrame() != nullptr ? TabFrame()->Navigation().PileReactionLevel() : 0;
}

int CMainFrame::FormVariant(int formId) {
    if (formId != ui::kTamsoloPileReactionFormId) return 0;
    // Any level other than 0 selects variant 1; all other forms have the single variant 0.
    return PileReactionLevel() != 0 ? 1 : 0;
}

report_print::DisplayPageDriver* CMainFrame::ReportPane() {
    return TabFrame() != nullptr ? &TabFrame()->ReportPane() : nullptr;
}

bool CMainFrame::IsCommandEnabled(int command) const {
    const CTamsoloDoc* doc = AbutmentDocument();
    // This test must come before the table search, since the parapet also has a row there, whose
    // mask would otherwise decide.
    if (command == kCmdParapetResults) return doc != nullptr && ui::IsParapetResultCommandEnabled(doc->GetModel());
    if (const ResultCommand* result = FindResultCommand(command))
        return doc != nullptr && doc->GetModel().IsCalcDone(result->mask, result->anyFoundation) != 0;
    switch (command) {
    case kCmdZoomFit:
    case kCmdZoomIn:
    case kCmdZoomOut:
    case kCmdOptions:
    case kCmdPrintOrder:
    case kCmdPageFormat: return doc != nullptr;
    // Commands that are handled elsewhere, such as the document and print commands, end here and
    // are refused by RunCommand.
    default: return false;
    }
}

bool CMainFrame::RunCommand(int command) {
    // Asked again here because not every caller is a greyed menu item: the options menu runs its
    // command whenever it opens.
    if (!IsCommandEnabled(command)) return false;
    switch (command) {
    case kCmdZoomFit:
    case kCmdZoomIn:
    case kCmdZoomOut:
        // The overview applies and clears the request when it draws.
        Document().m_nStructView[0] = command == kCmdZoomFit ? 1 : command == kCmdZoomIn ? 2 : 3;
        UpdatePanes(nullptr);
        // The request slot holds one value, so a request not yet drawn would be overwritten by the
        // next zoom. Update() has the overview paint now and not at some later time.
        StructureView()->Update();
        return true;
    case kCmdOptions: OnOptions(); return true;
    case kCmdPageFormat: {
        // The page set-up's paper and resolution, those the report prints on.
        const wxPrintData& printData = report_print::ReportPrintData();
        ui::RunPageFormatCommand(Opener(), Document(), ToPageFormatPaper(report_print::PaperOfPrintData(printData)),
                                 [this] { UpdatePanes(nullptr); }, report_print::PrintDotsPerInch(printData));
        return true;
    }
    default: break;
    }
    // True means that the command was run, not that anything changed; a cancelled dialog gives
    // true as well.
    if (FindResultCommand(command) != nullptr) {
        RunResultSheet(command);
        return true;
    }
    // The print order dialog works on the model root (its runner copies the order in and back).
    const forms::DialogKey key{command == kCmdPrintOrder ? "CPrintOrderDlg" : "CPSheetPrintPageFormat",
                               command == kCmdPrintOrder ? 378 : 0};
    CTarvoACalc& model = Document().GetModel();
    if (forms::OpenDialog(Opener(), key, model) == forms::kIdOk) {
        Document().SetModifiedFlag(true);
        UpdatePanes(nullptr);
    }
    return true;
}

// The command must have a row in kResultCommands, because the row found below is used without a
// test. RunCommand makes sure of this before it calls.
void CMainFrame::RunResultSheet(int command) {
    // The parapet's sheet shows a copy of the parapet with the wall's dimensions.
    if (command == kCmdParapetResults) return ui::ShowParapetResults(Opener(), Document());
    // The footing sheets work on copies of the lists; OK takes them back and marks the document modified.
    if (command == kCmdFootingLevel1Results || command == kCmdFootingLevel2Results) {
        // The last argument is 1 for level 1 and 0 for level 2. The panes are refreshed only when
        // the call reports that the lists were taken back.
        if (ui::ShowFootingResults(Opener(), Document(), command == kCmdFootingLevel1Results ? 1 : 0)) UpdatePanes(nullptr);
        return;
    }
    const ResultCommand* result = FindResultCommand(command);
    CTarvoACalc& model = Document().GetModel();
    const int answer = forms::OpenDialog(Opener(), {result->sheetClass, 0}, model);
    // The stability sheet changes the results' print selection in place: OK marks the document
    // modified even when nothing changed.
    if (answer == forms::kIdOk && command == kCmdStabilityResults) Document().SetModifiedFlag(true);
}

void CMainFrame::OnOptions() {
    // The sheet applies its values while it is open, at each Apply and at OK.
    ui::RunOptionsCommand(Opener(), Document(), [this] { UpdatePanes(nullptr); });
}

void CMainFrame::PrintReport() {
    if (AbutmentDocument() == nullptr) return;
    const wxPrintData& setup = report_print::ReportPrintData();
    ui::AbutmentReportPrintout printout(Document(), ui::ReportNamesOf(Document()), report_print::PaperSizeOfPrintData(setup),
                                        [this](int first) { m_firstChapterNumber = first; });
    // The check comes before the print job, so a refused report never brings up the print dialog.
    if (!printout.Driver().CheckPrintPrerequisites()) return;
    report_print::RunPrintJob(this, printout);
}

bool CMainFrame::PrintReportWithoutDialog(const wxString& printer) {
    if (AbutmentDocument() == nullptr) return false;
    const wxPrintData& setup = report_print::ReportPrintData();
    ui::AbutmentReportPrintout printout(Document(), ui::ReportNamesOf(Document()), report_print::PaperSizeOfPrintData(setup),
                                        [this](int first) { m_firstChapterNumber = first; });
    // Refusal gives the same false as a missing document, which the command line's print run
    // receives as its result.
    if (!printout.Driver().CheckPrintPrerequisites()) return false;
    return report_print::RunPrintJobWithoutDialog(this, printout, printer);
}

void CMainFrame::PreviewReport() {
    if (AbutmentDocument() == nullptr) return;
    const report::ReportDocumentNames names = ui::ReportNamesOf(Document());
    const CPrintFormInfo::PaperSize paper = report_print::PaperSizeOfPrintData(report_print::ReportPrintData());
    const auto remember = [this](int first) { m_firstChapterNumber = first; };
    // The preview needs two printouts, one to draw on the screen and one to print from the preview
    // window. Both are made from the same names and paper so that their pages agree.
    auto shown = std::make_unique<ui::AbutmentReportPrintout>(Document(), names, paper, remember);
    if (!shown->Driver().CheckPrintPrerequisites()) return;
    auto printed = std::make_unique<ui::AbutmentReportPrintout>(Document(), names, paper, remember);
    // Both printouts pass to the preview. The frame is held by a weak reference, which turns null
    // when the user closes the window.
    m_previewFrame = report_print::OpenPrintPreview(this, std::move(shown), std::move(printed));
}

void CMainFrame::OnHelp() { ShowHelp(FormHelpData(kMainFrameResourceId), mainframe::kHelpContext); }

}  // namespace abutment
