// Menu 85 of the pier program's main window as a user meets it: the menus and their prompts, the
// result commands enabled by the calculation status, the options command on the menu bar, the keys
// (F1, Shift+F1, F6, the edit keys), print and preview through the report driver, the zoom, a
// result table opened from the menu, and the help book beside the program.

#include <clocale>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include <gtest/gtest.h>
#include <wx/html/helpctrl.h>
#include <wx/html/helpwnd.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/toolbar.h>
#include <wx/uiaction.h>
#include <wx/weakref.h>

#include "gui/common/user_actions.h"
#include "pier/app/velquin_program.h"
#include "pier/model/calc_status_bits.h"
#include "pier/model/document/velquin_doc.h"
#include "common/ui/forms/form_opener.h"
#include "pier/ui/forms/view/form_view.h"
#include "pier/ui/frame/commands.h"
#include "pier/ui/frame/form_map.h"
#include "pier/ui/frame/menu_blocks.h"
#include "pier/ui/sheets/sheet_commands.h"
#include "pier/ui/frame/view/html_help_viewer.h"
#include "pier/ui/frame/view/main_frame_view.h"
#include "pier/ui/frame/view/tab_frame_view.h"
#include "pier/ui/preview/report_driver.h"
#include "platform/core/message_service.h"
#include "platform/core/program_folder.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/wx_text.h"
#include "support/globals_scope.h"

namespace {

namespace fs = std::filesystem;
using pier::CMainFrame;
using pier::ToolkitCommand;
using namespace pier::ui;

// The help viewer of the tests: the context ids it knows, and what it was asked.
class RecordingViewer : public HelpViewer {
public:
    // Every id asked for is recorded, the refused ones too, so a test can read the order in which
    // the frame tries its topics. The return value tells the frame whether the topic was found.
    bool DisplayContext(const fs::path&, std::uint32_t id) override {
        asked.push_back(id);
        return known.count(id) != 0;
    }
    void DisplayContents(const fs::path&) override { others.push_back("contents"); }
    void DisplayIndex(const fs::path&) override { others.push_back("index"); }
    void DisplaySearch(const fs::path&) override { others.push_back("search"); }
    std::set<std::uint32_t> known;
    std::vector<std::uint32_t> asked;
    std::vector<std::string> others;
};

// A report driver that records the document's output mode while it prints or previews.
class RecordingDriver : public ReportDriver {
public:
    explicit RecordingDriver(pier::CVelquinDoc& doc) : doc_(doc) {}
    // The mode is read during the call, because the frame sets it back once printing is over and a
    // later look would miss it.
    void Print() override { printModes.push_back(doc_.GetOutputMode()); }
    void PrintPreview() override { previewModes.push_back(doc_.GetOutputMode()); }
    int LayoutDisplayItem(graphics::DrawingSurface&, DisplayPageInfo&) override { return 0; }
    int DrawDisplayPage(graphics::DrawingSurface&, DisplayPageInfo&, int) override { return 0; }
    std::vector<int> printModes, previewModes;

private:
    pier::CVelquinDoc& doc_;
};

// Runs the real program with a scripted form opener and a recording help viewer. Both belong to
// the fixture and are lent to the frame as raw pointers, so TearDown takes them back before the
// window closes.
class MainMenu : public ::testing::Test {
protected:
    void SetUp() override {
        // Fixes the decimal separator to a point, so that expected texts such as "88.8" do not
        // depend on the machine's locale.
        std::setlocale(LC_NUMERIC, "C.UTF-8");
        // The process id keeps test processes running side by side from sharing, and deleting, one
        // another's book. Its content is no real help book: the recording viewer never opens it.
        book_ = fs::temp_directory_path() / ("zw-menu-book-" + std::to_string(::getpid()) + ".chm");
        std::ofstream(book_) << "book";
        wxArrayString args;
        args.push_back("velquin");
        frame_ = pier::StartProgram(args);
        ASSERT_TRUE(frame_);
        frame_->SetFormOpener(&opener_);
        frame_->SetHelpViewer(&viewer_);
        frame_->SetHelpFilePath(book_);
        // Simulated keys go to the window that is active on the desktop, so the frame has to be in
        // front.
        frame_->Raise();
        guitest::PumpEvents();
    }
    void TearDown() override {
        // A document still marked as modified could bring up the question about saving while the
        // window closes.
        if (frame_ && Doc() != nullptr) Doc()->SetModifiedFlag(false);
        if (frame_) {
            frame_->SetHelpViewer(nullptr);
            frame_->SetFormOpener(nullptr);
            // A driver lent by a test is a local of that test and no longer exists here, so its
            // pointer is dropped before the window closes.
            frame_->TabFrame()->SetReportDriver(nullptr);
            frame_->Close(true);
        }
        guitest::PumpEvents();
        fs::remove(book_);
    }
    pier::CVelquinDoc* Doc() const { return frame_ ? frame_->PierDocument() : nullptr; }
    CMainTabFrame& Tabs() const { return *frame_->TabFrame(); }
    // Changes the tab only when the input page is not already in front. The pump lets the
    // selection's events run, so that callers can read the current form right afterwards.
    void SelectInput(int item) {
        if (Tabs().Tabs()->GetSelection() != 0) Tabs().Tabs()->SetSelection(0);
        Tabs().InputTree()->SelectItem(Tabs().InputItem(item));
        guitest::PumpEvents();
    }
    // Menu states are refreshed by update events; without the explicit update, IsEnabled could
    // give the state from before the last change of the model.
    bool MenuEnabled(int command) {
        frame_->DoMenuUpdates();
        return frame_->GetMenuBar()->IsEnabled(ToolkitCommand(command));
    }
    // The key goes through the windowing system to whatever holds the focus, so callers set the
    // focus first. It arrives asynchronously: five rounds of pumping with 10 ms each give it at
    // least 50 ms.
    void Keys(int key, int modifiers = wxMOD_NONE) {
        wxUIActionSimulator sim;
        sim.Char(key, modifiers);
        for (int i = 0; i < 5; ++i) {
            guitest::PumpEvents();
            wxMilliSleep(10);
        }
    }
    std::vector<std::string> Asked() const {
        std::vector<std::string> names;
        for (const auto& asked : opener_.AskedFor()) names.push_back(asked.className);
        return names;
    }

    fs::path book_;
    wxWeakRef<CMainFrame> frame_;
    forms::ScriptedOpener opener_;
    RecordingViewer viewer_;
};

TEST_F(MainMenu, TheMenuBarCarriesTheMenusOfTheTableWithTheirPrompts) {
    wxMenuBar& bar = *frame_->GetMenuBar();
    ASSERT_EQ(bar.GetMenuCount(), 4u);
    EXPECT_EQ(bar.GetMenuLabel(0), U("ﾌｧｲﾙ(&F)"));
    EXPECT_EQ(bar.GetMenuLabel(1), U("表示(&V)"));
    EXPECT_EQ(bar.GetMenuLabel(2), U("ｵﾌﾟｼｮﾝ(&O)"));
    EXPECT_EQ(bar.GetMenuLabel(3), U("ﾍﾙﾌﾟ(&H)"));
    EXPECT_EQ(bar.GetMenu(2), frame_->OptionsMenu());
    // The options menu has no items: opening its title is itself the command.
    EXPECT_EQ(frame_->OptionsMenu()->GetMenuItemCount(), 0u);
    EXPECT_EQ(bar.GetMenu(0), frame_->FileMenu());

    wxMenuItem* fit = bar.FindItem(ToolkitCommand(kCmdViewFit));
    ASSERT_NE(fit, nullptr);
    EXPECT_EQ(fit->GetMenu()->GetParent(), bar.GetMenu(1)) << "in the submenu of the View menu";
    EXPECT_EQ(fit->GetHelp(), U("表示ｴﾘｱを枠ｻｲｽﾞに設定"));
    wxMenuItem* print = bar.FindItem(wxID_PRINT);
    ASSERT_NE(print, nullptr);
    EXPECT_EQ(print->GetItemLabel(), U("印刷(&P)...\tCtrl+P"));
    EXPECT_EQ(print->GetHelp(), U("作業中のﾌｧｲﾙを印刷"));
    EXPECT_NE(bar.FindItem(ToolkitCommand(kCmdPageFormat)), nullptr);
    EXPECT_NE(bar.FindItem(ToolkitCommand(kCmdHelpFinder)), nullptr);
    frame_->DoMenuUpdates();
    EXPECT_TRUE(bar.IsChecked(ToolkitCommand(kCmdViewToolbar)));
    // The command toggles the toolbar at once, but the check mark in the menu follows only with
    // the next menu update.
    frame_->ProcessCommand(ToolkitCommand(kCmdViewToolbar));
    frame_->DoMenuUpdates();
    EXPECT_FALSE(frame_->GetToolBar()->IsShown());
    EXPECT_FALSE(bar.IsChecked(ToolkitCommand(kCmdViewToolbar)));
    frame_->ProcessCommand(ToolkitCommand(kCmdViewToolbar));
    EXPECT_TRUE(frame_->GetToolBar()->IsShown());
}

TEST_F(MainMenu, TheResultCommandsFollowTheCalculationStatus) {
    for (int command : {kCmdBeamResults, kCmdFootingLevel2Results, kCmdQuantityResults, kCmdCostResults})
        EXPECT_FALSE(MenuEnabled(command)) << command;
    // Two status bits are set in one call. Each enables its own result command, while the cost
    // results, whose bit is not among them, stay disabled.
    Doc()->GetModel().SetCalcDone(pier::CalcBit::FootingSlab | pier::CalcBit::Volume, 1);
    EXPECT_TRUE(MenuEnabled(kCmdFootingLevel2Results));
    EXPECT_TRUE(MenuEnabled(kCmdQuantityResults));
    EXPECT_FALSE(MenuEnabled(kCmdCostResults));
    EXPECT_TRUE(MenuEnabled(kCmdPrintOrder));
    // The toolbar's buttons follow too.
    frame_->GetToolBar()->UpdateWindowUI();
    EXPECT_TRUE(frame_->GetToolBar()->GetToolEnabled(ToolkitCommand(kCmdQuantityResults)));
    EXPECT_FALSE(frame_->GetToolBar()->GetToolEnabled(ToolkitCommand(kCmdBeamResults)));
}

TEST_F(MainMenu, TheOptionsTitleRunsTheCommandWhenClickedButNotWhenPassedOver) {
    // The answer calls apply before it returns, as the sheet's own handler would; the leading 2 of
    // the values is what is read back below as m_nCodeEdition.
    opener_.Answer<ProgramOptionsBlock>("CProSheetOption", [](ProgramOptionsBlock& sheet) {
        sheet.apply({2, 1, 0});
        return forms::kIdOk;
    });
    // A click on the title opens its (empty) menu.
    wxMenuEvent open(wxEVT_MENU_OPEN, 0, frame_->OptionsMenu());
    frame_->ProcessWindowEvent(open);
    guitest::PumpEvents();
    EXPECT_EQ(Asked(), (std::vector<std::string>{"CProSheetOption"}));
    EXPECT_TRUE(Doc()->IsModified());
    pier::CTarvoOptionInfo options;
    Doc()->GetModel().GetOptionInfo(options);
    EXPECT_EQ(options.m_nCodeEdition, 2);

    // The pointer moving from the open File menu onto the title: the File menu closes and the title
    // opens at once.
    wxMenuEvent close(wxEVT_MENU_CLOSE, 0, frame_->FileMenu());
    frame_->ProcessWindowEvent(close);
    frame_->ProcessWindowEvent(open);
    guitest::PumpEvents();
    // Still one request: an open that directly follows another menu's close does not run the
    // command.
    EXPECT_EQ(opener_.AskedFor().size(), 1u);

    // Alt+O, the title's mnemonic.
    wxMilliSleep(150);
    Tabs().InputTree()->SetFocus();
    Keys('o', wxMOD_ALT);
    guitest::PumpUntil([&] { return opener_.AskedFor().size() == 2; }, std::chrono::milliseconds(2000));
    EXPECT_EQ(opener_.AskedFor().size(), 2u);
    // Closes the empty menu that Alt+O opened, so that it does not hold the input when the window
    // is torn down.
    Keys(WXK_ESCAPE);
}

TEST_F(MainMenu, F1ShowsTheTopicOfTheFormInTheFormPane) {
    test_support::GlobalsScope globals;
    SelectInput(10);
    ASSERT_EQ(frame_->CurrentFormId(), 150);
    EXPECT_EQ(frame_->CurrentForm()->GetId(), 150) << "the form's window carries its id";
    // With 150 known the first lookup succeeds, so exactly one id is recorded. The focus is put in
    // the tree to show that F1 follows the form pane and not the focused control.
    viewer_.known = {150};
    Tabs().InputTree()->SetFocus();
    guitest::PumpEvents();
    Keys(WXK_F1);
    EXPECT_EQ(viewer_.asked, (std::vector<std::uint32_t>{150}));

    // The Help menu's command shows the index.
    frame_->ProcessCommand(ToolkitCommand(kCmdHelpFinder));
    EXPECT_EQ(viewer_.others, (std::vector<std::string>{"index"}));
}

TEST_F(MainMenu, ShiftF1OnAControlFindsTheTopicOfItsForm) {
    SelectInput(64);  // 杭径／杭配置 of a direct foundation: "※入力項目はありません" (497)
    ASSERT_EQ(frame_->CurrentFormId(), kNothingFormId);
    // Whatever control of the form is clicked, its form's window id + 0x50000 has the topic.
    viewer_.known = {0x50000 | kNothingFormId};
    wxWindow* control = nullptr;
    // Takes the last visible child wider than 4 pixels, since the click lands 2 pixels inside its
    // left edge.
    for (wxWindow* child : frame_->CurrentForm()->GetChildren())
        if (child->IsShown() && child->GetSize().x > 4) control = child;
    ASSERT_NE(control, nullptr);
    // Help mode waits for a click: the click comes once the mode runs (a timer fires in its loop).
    const wxRect rect = control->GetScreenRect();
    wxTimer click;
    click.Bind(wxEVT_TIMER, [rect](wxTimerEvent&) {
        wxUIActionSimulator sim;
        // The pointer is moved first and given 50 ms, so that the window system knows which window
        // lies under it when the click comes.
        sim.MouseMove(rect.GetLeft() + 2, rect.GetTop() + 2);
        wxMilliSleep(50);
        sim.MouseClick();
    });
    Tabs().InputTree()->SetFocus();
    guitest::PumpEvents();
    click.StartOnce(300);
    Keys(WXK_F1, wxMOD_SHIFT);
    guitest::PumpUntil([&] { return !viewer_.asked.empty(); }, std::chrono::milliseconds(2000));
    ASSERT_FALSE(viewer_.asked.empty());
    // The search starts at the clicked control and climbs through its parents until the viewer
    // knows an id. A form's topic is its window id with 0x50000 added: form 150 would give
    // 0x50096.
    EXPECT_EQ(viewer_.asked.back(), 0x50000u | kNothingFormId) << "found through the parents under the pointer";
    // Only the low 16 bits are compared, because the toolkit's automatic window ids are negative:
    // -2, for instance, would be 0xFFFE here.
    EXPECT_EQ(viewer_.asked.front() & 0xFFFFu, static_cast<std::uint32_t>(control->GetId()) & 0xFFFFu);
    EXPECT_FALSE(frame_->IsInHelpMode());

    // Escape leaves the mode without asking for help.
    viewer_.asked.clear();
    Keys(WXK_F1, wxMOD_SHIFT);
    EXPECT_TRUE(frame_->IsInHelpMode());
    Keys(WXK_ESCAPE);
    EXPECT_FALSE(frame_->IsInHelpMode());
    EXPECT_TRUE(viewer_.asked.empty());
}

TEST_F(MainMenu, AMissingBookOrAnUnknownTopicIsTold) {
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope(messages);
    frame_->SetHelpFilePath("/nowhere/velquin.chm");
    frame_->OnHelp();
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, "Not Exist Html Help File\n\n   File Path [ /nowhere/velquin.chm ]");
    // The missing file is noticed before the viewer is consulted, so no id is recorded.
    EXPECT_TRUE(viewer_.asked.empty());

    frame_->SetHelpFilePath(book_);
    // The book exists again, but the viewer's set of known ids is empty, so it refuses the topic
    // and the second kind of message follows.
    SelectInput(10);
    frame_->OnHelp();
    ASSERT_EQ(messages.Shown().size(), 2u);
    // The id is told as a base plus the form's id in hexadecimal and decimal: 150 is 9 × 16 + 6,
    // hence 0x0096.
    EXPECT_EQ(messages.Shown()[1].text,
              "Error Context ID\n\n   File Path [ " + book_.string() + " ]\n  ContextID [0x20000 + 0x0096(150)]");
}

TEST_F(MainMenu, TheEditKeysReachTheFocusedTextControl) {
    // The control is a child of the structure pane, so its keys have to get past the frame's own
    // menu shortcuts. The pane owns it until the Destroy at the end.
    auto* edit = new wxTextCtrl(frame_->StructurePane(), wxID_ANY, "H = 12.500", wxPoint(4, 4), wxSize(160, -1));
    guitest::PumpEvents();
    ASSERT_TRUE(guitest::FocusOn(*edit));
    edit->SelectAll();
    Keys('x', wxMOD_CONTROL);
    EXPECT_EQ(edit->GetValue(), "") << "Ctrl+X cut the text";
    Keys(WXK_INSERT, wxMOD_SHIFT);
    EXPECT_EQ(edit->GetValue(), "H = 12.500") << "Shift+Insert pasted it back";
    // Only the "H" is selected, so the copy can be told from the text cut earlier, which is still
    // on the clipboard: pasting that one would append the whole "H = 12.500".
    edit->SetSelection(0, 1);
    Keys(WXK_INSERT, wxMOD_CONTROL);
    // Moving to the end also drops the selection; with it in place the paste would replace the "H"
    // and not append to the text.
    edit->SetInsertionPointEnd();
    Keys('v', wxMOD_CONTROL);
    EXPECT_EQ(edit->GetValue(), "H = 12.500H") << "Ctrl+Insert copied, Ctrl+V pasted";
    edit->Destroy();
}

TEST_F(MainMenu, F6MovesTheFocusFromPaneToPane) {
    SelectInput(10);
    Tabs().InputTree()->SetFocus();
    guitest::PumpEvents();
    // The focus usually sits on a control deep inside a pane, so the pane is looked for among the
    // focused window's parents.
    auto inside = [](wxWindow* pane) {
        for (wxWindow* w = wxWindow::FindFocus(); w != nullptr; w = w->GetParent())
            if (w == pane) return true;
        return false;
    };
    // The panes are given as functions, evaluated at each check, so that the form compared is the
    // one shown at that moment. F6 goes from the tabs to the overview, the form and back to the
    // tabs; Shift+F6 then steps back to the form.
    const std::pair<int, std::function<wxWindow*()>> steps[] = {
        {wxMOD_NONE, [&] { return frame_->StructurePane(); }},
        {wxMOD_NONE, [&] { return static_cast<wxWindow*>(frame_->CurrentForm()); }},
        {wxMOD_NONE, [&] { return static_cast<wxWindow*>(&Tabs()); }},
        {wxMOD_SHIFT, [&] { return static_cast<wxWindow*>(frame_->CurrentForm()); }},
    };
    for (const auto& step : steps) {
        Keys(WXK_F6, step.first);
        // The focus moves asynchronously, so it is awaited for up to a second; on failure the
        // class of the window that has it is printed.
        EXPECT_TRUE(guitest::PumpUntil([&] { return inside(step.second()); }, std::chrono::milliseconds(1000)))
            << (wxWindow::FindFocus() ? wxWindow::FindFocus()->GetClassInfo()->GetClassName() : L"none");
    }
}

TEST_F(MainMenu, PrintAndPreviewRunThroughTheReportDriverInTheirOutputModes) {
    RecordingDriver driver(*Doc());
    Tabs().SetReportDriver(&driver);
    SelectInput(10);
    ASSERT_EQ(Doc()->GetOutputMode(), pier::CVelquinDoc::kOutputNormal);
    // The toolbar's print button, then the preview from the menu.
    wxCommandEvent tool(wxEVT_TOOL, wxID_PRINT);
    tool.SetEventObject(frame_->GetToolBar());
    frame_->GetToolBar()->ProcessWindowEvent(tool);
    frame_->ProcessCommand(wxID_PREVIEW);
    // Printing switches the document to its own output mode for the length of the call, while the
    // preview runs in the mode already set.
    EXPECT_EQ(driver.printModes, (std::vector<int>{pier::CVelquinDoc::kOutputPrinting}));
    EXPECT_EQ(driver.previewModes, (std::vector<int>{pier::CVelquinDoc::kOutputNormal}));
    EXPECT_EQ(Doc()->GetOutputMode(), pier::CVelquinDoc::kOutputNormal);

    // From the result pane the mode goes back to 2 afterwards.
    Tabs().Tabs()->SetSelection(1);
    Tabs().ResultTree()->SelectItem(Tabs().ResultItem(0));
    guitest::PumpEvents();
    ASSERT_EQ(Doc()->GetOutputMode(), pier::CVelquinDoc::kOutputResultPane);
    Tabs().InputTree()->SetFocus();
    Keys('p', wxMOD_CONTROL);
    EXPECT_EQ(driver.printModes.size(), 2u) << "Ctrl+P";
    EXPECT_EQ(Doc()->GetOutputMode(), pier::CVelquinDoc::kOutputResultPane);
}

TEST_F(MainMenu, TheZoomButtonsStoreTheRequest) {
    // Each button's request differs from the one stored just before it (2, then 3, then 1), so a
    // button that stored nothing would be noticed.
    const std::pair<int, int> cases[] = {{kCmdViewEnlarge, 2}, {kCmdViewReduce, 3}, {kCmdViewFit, 1}};
    for (const auto& [command, request] : cases) {
        wxCommandEvent tool(wxEVT_TOOL, ToolkitCommand(command));
        tool.SetEventObject(frame_->GetToolBar());
        frame_->GetToolBar()->ProcessWindowEvent(tool);
        EXPECT_EQ(Doc()->m_nStructViewRequest, request) << command;
    }
}

TEST_F(MainMenu, TheQuantityTableOpensFromTheMenuThroughTheProgramsOpener) {
    // Without the scripted opener the command has to open the real dialog.
    frame_->SetFormOpener(nullptr);
    Doc()->GetModel().GetVolume().m_dExcavation = 88.8;
    // The status bit comes with the value because the command is enabled only once the quantities
    // count as calculated.
    Doc()->GetModel().SetCalcDone(pier::CalcBit::Volume, 1);
    guitest::ModalDialogScript dialogs;
    wxString title, excavation;
    dialogs.Then([&](wxDialog& dialog) {
        // Reading is put off until the dialog's modal loop runs. wxID_NONE leaves the dialog open
        // for that, and the deferred call then ends it itself. The captured locals are still
        // alive, as ProcessCommand returns only after the dialog has closed.
        dialog.CallAfter([&] {
            title = dialog.GetTitle();
            auto* grid = dynamic_cast<platform::FlexGrid*>(dialog.FindWindow(1525));
            // If the grid is not found the text stays empty, and the last comparison fails without
            // a null pointer being used.
            if (grid != nullptr) excavation = grid->GetCellValue(12, 2);
            dialog.EndModal(wxID_OK);
        });
        return wxID_NONE;
    });
    frame_->ProcessCommand(ToolkitCommand(kCmdQuantityResults));
    EXPECT_EQ(dialogs.Shown(), 1);
    EXPECT_EQ(title, U("数量計算結果"));
    EXPECT_EQ(excavation, "88.8");
}

// The help book that the build puts beside the programs: the viewer reads its context-id map and
// shows a form's page in the toolkit's help window.
TEST_F(MainMenu, TheHelpBookBesideTheProgramShowsTheFormsPage) {
    const fs::path book = platform::ProgramPath().parent_path() / "velquin.chm";
    ASSERT_TRUE(fs::exists(book)) << book;
    // A real viewer is used directly here; the frame keeps the recording one.
    WxHtmlHelpViewer viewer(frame_);
    ASSERT_TRUE(viewer.Load(book));
    EXPECT_EQ(viewer.PageOf(150), "form_150.html");
    // The window form of the id, 0x50000 | 150, leads to the same page as the bare form id, so F1
    // and Shift+F1 agree.
    EXPECT_EQ(viewer.PageOf(0x50000 | 150), "form_150.html");
    EXPECT_EQ(viewer.PageOf(85), "index.html");
    // An id that the map does not hold yields false, the answer on which the frame tells the user
    // of an unknown topic.
    EXPECT_FALSE(viewer.DisplayContext(book, 9999));
    ASSERT_TRUE(viewer.DisplayContext(book, 150));
    guitest::PumpEvents();
    wxHtmlHelpWindow* window = viewer.Controller()->GetHelpWindow();
    ASSERT_NE(window, nullptr);
    // The title is read from the page actually loaded, which shows more than the id-to-file
    // mapping checked above.
    EXPECT_EQ(window->GetHtmlWindow()->GetOpenedPageTitle(), U("表題"));
    EXPECT_TRUE(wxGetTopLevelParent(window)->IsShown());
    guitest::SaveShot(*wxGetTopLevelParent(window), "help_book_form_150");
    // Nothing is compared after this call: the search view only has to open and handle its events
    // without failing.
    viewer.DisplaySearch(book);
    guitest::PumpEvents();
}

}  // namespace
