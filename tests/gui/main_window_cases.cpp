// The main-window cases that each program's GUI suite runs on its own program (main_window_cases.h).

#include "gui/main_window_cases.h"

#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/filedlg.h>
#include <wx/image.h>
#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/notebook.h>
#include <wx/scrolwin.h>
#include <wx/splitter.h>
#include <wx/toolbar.h>
#include <wx/treectrl.h>
#include <wx/uiaction.h>

#include "common/ui/forms/view/dialog_opener.h"
#include "common/ui/frame/view/key_indicator_bar.h"
#include "common/ui/frame/view/tab_frame_view.h"
#include "gui/common/user_actions.h"
#include "gui/common/xdnd_drop.h"
#include "gui/gui_test_support.h"
#include "platform/core/message_service.h"
#include "platform/ui/documents/recent_files.h"
#include "platform/ui/documents/recent_files.h"
#include "platform/ui/user_settings.h"
#include "platform/ui/wx_message_service.h"
#include "platform/ui/wx_text.h"

#include <wx/filehistory.h>

namespace guitest {

void MainWindow::SetUp() {
    std::setlocale(LC_NUMERIC, "C.UTF-8");
    wxArrayString args;
    args.push_back(GetParam().name);
    frame_ = GetParam().start(args);
    ASSERT_NE(frame_, nullptr);
    // Each case starts with no recent documents: a test that opened or dropped documents leaves them
    // in the user's settings, which the program's next start in this process reads back.
    if (wxFileHistory* history = Manager().GetFileHistory()) {
        while (history->GetCount() > 0) history->RemoveFileFromHistory(0);
        if (wxMenuBar* bar = frame_->GetMenuBar(); bar != nullptr && bar->GetMenuCount() > 0)
            platform::ShowRecentFilesInMenu(*bar->GetMenu(0), *history);
    }
    guitest::PumpEvents();
}

void MainWindow::Restart(bool asFirstStart) {
    frame_->Close(true);
    ASSERT_TRUE(guitest::PumpUntil([&] { return !frame_; }));
    if (asFirstStart) {
        platform::UserSettings settings(GetParam().name);
        settings->DeleteGroup("/Window");
        ASSERT_TRUE(settings.Save());
    }
    wxArrayString args;
    args.push_back(GetParam().name);
    frame_ = GetParam().start(args);
    ASSERT_NE(frame_, nullptr);
}

void MainWindow::TearDown() {
    if (frame_) frame_->Close(true);
    guitest::PumpEvents();
    EXPECT_FALSE(frame_) << "the window outlived its closing";
}

wxString MainWindow::Untitled() const { return U("無題 - ") + U(GetParam().windowTitle); }

TEST_P(MainWindow, StartsWithAnEmptyDocumentUnderTheProgramsTitle) {
    EXPECT_TRUE(frame_->IsShown());
    EXPECT_EQ(frame_->GetTitle(), Untitled());
    ASSERT_NE(Document(), nullptr);
    EXPECT_TRUE(Document()->IsKindOf(GetParam().documentClass));
    EXPECT_EQ(Document()->GetUserReadableName(), U("無題"));
    EXPECT_EQ(Manager().GetDocuments().size(), 1u);
    EXPECT_EQ(Manager().GetFileHistory()->GetMaxFiles(), 4u);

    EXPECT_EQ(platform::DefaultCaption(), GetParam().appTitle);
    EXPECT_NE(dynamic_cast<platform::WxMessageService*>(&platform::Messages()), nullptr);
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
}

// Each dialog class the program's windows open by name has one runner: a second registration of a
// name would be dropped, and the windows that hand it their data would get a refusal.
TEST_P(MainWindow, EveryDialogClassHasOneRunner) {
    EXPECT_TRUE(forms::DialogRunners::Instance().Duplicates().empty())
        << "registered twice: " << forms::DialogRunners::Instance().Duplicates().front();
}

TEST_P(MainWindow, FileMenuHoldsTheDocumentCommandsAndExit) {
    wxMenuBar* bar = frame_->GetMenuBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->GetMenuCount(), GetParam().menus.size());
    for (size_t i = 0; i < GetParam().menus.size(); ++i) EXPECT_EQ(bar->GetMenuLabel(i), U(GetParam().menus[i]));
    wxMenu* file = bar->GetMenu(0);
    const std::vector<MenuItem>& items = GetParam().fileMenu;
    frame_->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    std::vector<int> commands;
    for (wxMenuItem* item : file->GetMenuItems()) {
        if (!item->IsSeparator()) commands.push_back(item->GetId());
    }
    ASSERT_EQ(commands.size(), items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(commands[i], items[i].id);
        EXPECT_EQ(file->GetLabel(items[i].id), U(items[i].label));
        EXPECT_EQ(file->IsEnabled(items[i].id), items[i].enabled) << items[i].label;
    }
}

TEST_P(MainWindow, NewReplacesTheDocumentWithAFreshOne) {
    wxWeakRef<wxDocument> before = Document();
    ASSERT_TRUE(Choose(wxID_NEW));
    guitest::PumpEvents();
    EXPECT_FALSE(before) << "the old document should be closed";
    ASSERT_NE(Document(), nullptr);
    EXPECT_TRUE(Document()->IsKindOf(GetParam().documentClass));
    EXPECT_EQ(Manager().GetDocuments().size(), 1u);
    EXPECT_FALSE(Document()->IsModified());
    EXPECT_EQ(frame_->GetTitle(), Untitled());
}

TEST_P(MainWindow, OpenOffersDocumentFilesAndSaysAFileItCannotRead) {
    const std::filesystem::path file = guitest::OwnTempFolder() / "橋脚 open-test.zwd";
    std::ofstream(file) << "FT_ZWTARVOPIER";

    platform::RecordingMessageService messages;
    platform::ScopedMessageService useRecorder(messages);
    guitest::ModalDialogScript dialogs;
    wxString wildcard;
    wxString caption;
    const wxString path = wxString::FromUTF8(file.string());
    dialogs.Then([&](wxDialog& dialog) {
        auto* chooser = dynamic_cast<wxFileDialog*>(&dialog);
        if (chooser == nullptr) return wxID_CANCEL;
        wildcard = chooser->GetWildcard();
        caption = chooser->GetMessage();
        // The user picks the file in the real dialog and presses its Open button.
        guitest::PickInFileDialog(*chooser, path);
        return wxID_NONE;
    });
    wxWeakRef<wxDocument> before = Document();
    ASSERT_TRUE(Choose(wxID_OPEN));
    guitest::PumpEvents();

    EXPECT_EQ(dialogs.Shown(), 1);
    EXPECT_FALSE(before) << "the open closes the document it replaces";
    EXPECT_EQ(caption, U("開く"));
    EXPECT_EQ(wildcard, U("ZelkamWorksﾌｧｲﾙ (*.zwd)|*.zwd|すべてのﾌｧｲﾙ (*.*)|*"));
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_NE(messages.Shown()[0].text.find(file.string()), std::string::npos) << messages.Shown()[0].text;
    EXPECT_NE(messages.Shown()[0].text.find("読み込み"), std::string::npos);
    // As after any failed open, the program goes on with a fresh document.
    ASSERT_NE(Document(), nullptr);
    EXPECT_EQ(Manager().GetDocuments().size(), 1u);
    EXPECT_EQ(frame_->GetTitle(), Untitled());
    std::filesystem::remove(file);
}

// Documents dropped on the window from a file manager (the X drag-and-drop protocol, as a file
// manager speaks it): the first of two dropped opens as File Open opens it, after the changed
// document open before was offered for saving; a damaged document and a file that is no document
// are refused with the message of File Open, and the program goes on with a fresh document.
TEST_P(MainWindow, ADocumentDroppedOnTheWindowOpensAsFileOpenOpensIt) {
    const std::filesystem::path folder = guitest::OwnTempFolder() / "drop";
    std::filesystem::create_directories(folder);
    const std::filesystem::path first = folder / "落とした 文書.zwd", second = folder / "second.zwd";
    ASSERT_TRUE(Document()->OnSaveDocument(wxString::FromUTF8(first.string()))) << "the new document could not be saved";
    std::filesystem::copy_file(first, second, std::filesystem::copy_options::overwrite_existing);
    std::string bytes;
    {
        std::ifstream in(first, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    const std::filesystem::path damaged = folder / "damaged.zwd", text = folder / "text.zwd";
    std::ofstream(damaged, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    std::ofstream(text) << "FT_ZWTARVOPIER";
    const wxString title = wxString::FromUTF8(first.filename().string()) + " - " + U(GetParam().windowTitle);

    platform::RecordingMessageService messages;
    platform::ScopedMessageService useRecorder(messages);
    {
        SCOPED_TRACE("a changed document, then a document dropped");
        Manager().CreateNewDocument();
        Document()->Modify(true);
        messages.Script(platform::MessageAnswer::No);  // the changed document is not saved
        const guitest::DropSeen seen = guitest::DropFiles(*frame_, {first, second});
        EXPECT_EQ(seen.failure, "");
        EXPECT_TRUE(seen.dataTaken) << "the window did not ask for the dropped files";
        guitest::PumpEvents();
        ASSERT_EQ(messages.Shown().size(), 1u) << "the changed document was not offered for saving";
        EXPECT_NE(messages.Shown()[0].text.find("変更を保存しますか"), std::string::npos) << messages.Shown()[0].text;
        EXPECT_EQ(frame_->GetTitle(), title);
    }
    for (const std::filesystem::path& refused : {damaged, text}) {
        SCOPED_TRACE(refused.filename().string());
        messages.Clear();
        const guitest::DropSeen seen = guitest::DropFiles(*frame_, {refused});
        EXPECT_EQ(seen.failure, "");
        guitest::PumpEvents();
        ASSERT_EQ(messages.Shown().size(), 1u) << "the refusal was not said";
        EXPECT_NE(messages.Shown()[0].text.find(refused.string()), std::string::npos) << messages.Shown()[0].text;
        ASSERT_NE(Document(), nullptr);
        EXPECT_EQ(Manager().GetDocuments().size(), 1u);
        EXPECT_EQ(frame_->GetTitle(), Untitled()) << "a refused drop leaves a fresh document, as a refused open does";
    }
    std::filesystem::remove_all(folder);
}

TEST_P(MainWindow, CancelledOpenKeepsTheDocument) {
    platform::RecordingMessageService messages;
    platform::ScopedMessageService useRecorder(messages);
    guitest::ModalDialogScript dialogs;
    dialogs.ThenReturn(wxID_CANCEL);
    wxWeakRef<wxDocument> before = Document();
    ASSERT_TRUE(Choose(wxID_OPEN));
    guitest::PumpEvents();
    EXPECT_EQ(dialogs.Shown(), 1);
    EXPECT_TRUE(before);
    EXPECT_EQ(Document(), before.get());
    EXPECT_TRUE(messages.Shown().empty());
}

// A first start (no size kept in the user's settings) opens wide enough for every toolbar button,
// none in the toolbar's overflow menu; after that the window opens at the size the user left it at.
TEST_P(MainWindow, OpensWideEnoughForItsToolbarThenAtTheSizeItWasLeftAt) {
    const auto closeAndStart = [this] {
        ASSERT_NO_FATAL_FAILURE(Restart(false));
        guitest::PumpEvents();
    };
    ASSERT_NO_FATAL_FAILURE(Restart(true));
    guitest::PumpEvents();
    const wxToolBar* toolbar = frame_->GetToolBar();
    ASSERT_NE(toolbar, nullptr);
    EXPECT_GE(frame_->GetClientSize().x, toolbar->GetBestSize().x);
    // Both programs open their first window alike, large enough for the forms beside the trees.
    EXPECT_GE(frame_->GetSize().x, 900) << "the first window is narrower than 900 px";
    EXPECT_GE(frame_->GetSize().y, 640) << "the first window is lower than 640 px";
    guitest::SaveShot(*frame_, std::string(GetParam().name) + "_first_start");

    frame_->SetSize(wxSize(1010, 700));
    guitest::PumpEvents();
    const wxSize left = frame_->GetSize();
    ASSERT_NO_FATAL_FAILURE(closeAndStart());
    EXPECT_EQ(frame_->GetSize(), left);
    // Narrower than the first start's size too: the user's size is kept as it was left.
    frame_->SetSize(wxSize(640, 480));
    guitest::PumpEvents();
    const wxSize narrow = frame_->GetSize();
    ASSERT_NO_FATAL_FAILURE(closeAndStart());
    EXPECT_EQ(frame_->GetSize(), narrow);
}

namespace {
// What the event loop's turns after a window is shown could still change of its layout: the
// division of each splitter, the scroll bars of each tree (range and thumb, vertical then
// horizontal), the scrollable size of each scrolled pane and the enabled state of each toolbar
// button, in the order of the window's children.
struct ShownLayout {
    std::vector<int> sashes;
    std::vector<std::vector<int>> treeBars;
    std::vector<wxSize> scrolledSizes;  // the scrollable size of each scrolled pane (the overview)
    std::vector<bool> buttons;
};

void RecordLayout(wxWindow& window, ShownLayout& layout) {
    if (auto* splitter = dynamic_cast<wxSplitterWindow*>(&window); splitter != nullptr && splitter->IsSplit())
        layout.sashes.push_back(splitter->GetSashPosition());
    if (auto* tree = dynamic_cast<wxTreeCtrl*>(&window)) {
        layout.treeBars.push_back({tree->GetScrollRange(wxVERTICAL), tree->GetScrollThumb(wxVERTICAL),
                                   tree->GetScrollRange(wxHORIZONTAL), tree->GetScrollThumb(wxHORIZONTAL)});
    }
    if (auto* scrolled = dynamic_cast<wxScrolledWindow*>(&window)) layout.scrolledSizes.push_back(scrolled->GetVirtualSize());
    if (auto* toolbar = dynamic_cast<wxToolBar*>(&window)) {
        for (size_t i = 0; i < toolbar->GetToolsCount(); ++i)
            layout.buttons.push_back(toolbar->GetToolByPos(static_cast<int>(i))->IsEnabled());
    }
    for (wxWindow* child : window.GetChildren()) RecordLayout(*child, layout);
}

ShownLayout LayoutOf(wxWindow& frame) {
    ShownLayout layout;
    RecordLayout(frame, layout);
    return layout;
}
}  // namespace

// The window is laid out as it stays when the toolkit first draws it. Whatever the event loop's
// first turns change of it (the right-hand column's division, a tree's or the overview's scroll
// bars, a button enabled or disabled) comes after the first drawing and has the toolkit lay the
// window out and draw it again a display frame later: the start ends that much later. The window
// opens at the size of a first start.
TEST_P(MainWindow, IsFirstDrawnLaidOutAsItStays) {
    ASSERT_NO_FATAL_FAILURE(Restart(true));
    // The layout as the toolkit first draws it: at the input tree's first paint.
    wxWindow* tree = frame_->FindWindow(mainframe::CTabFrameBase::kInputTree);
    ASSERT_NE(tree, nullptr);
    std::optional<ShownLayout> drawn;
    tree->Bind(wxEVT_PAINT, [&](wxPaintEvent& event) {
        event.Skip();
        if (!drawn) drawn = LayoutOf(*frame_);
    });
    ASSERT_TRUE(guitest::AwaitLayout(*frame_));
    // The posted calls, the idle turns and the frames they ask for.
    guitest::PumpUntil([] { return false; }, std::chrono::milliseconds(300));
    const ShownLayout settled = LayoutOf(*frame_);
    ASSERT_TRUE(drawn) << "the input tree was never drawn";
    const ShownLayout& shown = *drawn;

    ASSERT_EQ(shown.sashes.size(), 2u) << "the window's two splitters";
    EXPECT_EQ(shown.sashes, settled.sashes)
        << "a splitter moved its bar after the window was first drawn: the right-hand column was divided after that drawing";
    ASSERT_FALSE(shown.treeBars.empty()) << "the input tree";
    EXPECT_EQ(shown.treeBars, settled.treeBars)
        << "a tree set its scroll bars after the window was first drawn: its rows were placed after that drawing";
    ASSERT_FALSE(shown.scrolledSizes.empty()) << "the structure overview";
    EXPECT_EQ(shown.scrolledSizes, settled.scrolledSizes)
        << "a scrolled pane took another scrollable size after the window was first drawn: the structure "
           "overview set its scroll bars in its first drawing and was drawn again";
    ASSERT_FALSE(shown.buttons.empty()) << "the toolbar's buttons";
    EXPECT_EQ(shown.buttons, settled.buttons)
        << "a toolbar button was enabled or disabled after the window was first drawn: the toolbar was laid out and drawn again";
    EXPECT_NE(std::count(settled.buttons.begin(), settled.buttons.end(), false), 0)
        << "no button is disabled on a new document: the enabled states test nothing";
}

namespace {
// A prompt the user reads: not empty, and in the programs' language (the toolkit's own help of a stock
// command, "Create new document", is English).
bool IsJapanesePrompt(const wxString& text) {
    if (text.empty()) return false;
    for (const wxUniChar c : text)
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return false;
    return true;
}

void CollectCommandItems(wxMenu& menu, const wxString& path, std::vector<std::pair<wxString, wxMenuItem*>>& items) {
    for (wxMenuItem* item : menu.GetMenuItems()) {
        if (item->IsSeparator()) continue;
        const wxString where = path + " > " + item->GetItemLabelText();
        if (wxMenu* submenu = item->GetSubMenu()) CollectCommandItems(*submenu, where, items);
        else items.emplace_back(where, item);
    }
}
}  // namespace

// Every menu item says in the status bar, while it is highlighted, what its command does; every
// toolbar button has its tool tip, and the pointer resting on it puts the command's prompt in the
// status bar.
TEST_P(MainWindow, EveryMenuItemAndToolbarButtonSaysWhatItDoes) {
    wxMenuBar* bar = frame_->GetMenuBar();
    ASSERT_NE(bar, nullptr);
    wxStatusBar* status = frame_->GetStatusBar();
    ASSERT_NE(status, nullptr);
    std::vector<std::pair<wxString, wxMenuItem*>> items;
    for (size_t i = 0; i < bar->GetMenuCount(); ++i) CollectCommandItems(*bar->GetMenu(i), bar->GetMenuLabelText(i), items);
    ASSERT_GE(items.size(), 20u);
    for (const auto& [where, item] : items) {
        EXPECT_TRUE(IsJapanesePrompt(item->GetHelp()))
            << where.utf8_string() << ": the status bar would show \"" << item->GetHelp().utf8_string() << "\"";
        // What the toolkit sends while the item is highlighted.
        status->SetStatusText(wxString());
        wxMenuEvent highlight(wxEVT_MENU_HIGHLIGHT, item->GetId(), item->GetMenu());
        highlight.SetEventObject(frame_);
        frame_->GetEventHandler()->ProcessEvent(highlight);
        EXPECT_EQ(status->GetStatusText(0), item->GetHelp()) << where.utf8_string() << ": highlighted";
    }

    // The pointer moved along the toolbar, as the user moves it over each button in turn: the status
    // bar says the prompt of each button that is enabled, in the buttons' order. (The toolkit sends a
    // greyed button no pointer crossing: a result display's button says nothing until there are
    // results to show.)
    wxToolBar* toolbar = frame_->GetToolBar();
    ASSERT_NE(toolbar, nullptr);
    std::vector<wxString> prompts;
    int buttons = 0;
    for (size_t i = 0; i < toolbar->GetToolsCount(); ++i) {
        const wxToolBarToolBase* tool = toolbar->GetToolByPos(static_cast<int>(i));
        if (tool->IsSeparator()) continue;
        SCOPED_TRACE("button " + std::to_string(i) + " (id " + std::to_string(tool->GetId()) + ")");
        EXPECT_TRUE(IsJapanesePrompt(tool->GetShortHelp())) << "tool tip \"" << tool->GetShortHelp().utf8_string() << "\"";
        EXPECT_TRUE(IsJapanesePrompt(tool->GetLongHelp())) << "prompt \"" << tool->GetLongHelp().utf8_string() << "\"";
        ++buttons;
        if (toolbar->GetToolEnabled(tool->GetId())) prompts.push_back(tool->GetLongHelp());
    }
    // Wide enough for every button (a window the user left narrower puts the last ones in the
    // toolbar's overflow menu).
    const int wide = toolbar->GetBestSize().x + 40;
    if (frame_->GetClientSize().x < wide) frame_->SetClientSize(wxSize(wide, frame_->GetClientSize().y));
    guitest::Settle();
    status->SetStatusText(wxString());
    wxUIActionSimulator pointer;
    std::vector<wxString> shown;
    for (int x = 1; x < toolbar->GetClientSize().x; x += 3) {
        pointer.MouseMove(toolbar->ClientToScreen(wxPoint(x, toolbar->GetClientSize().y / 2)));
        guitest::Settle();
        // Off a button the frame puts back what the bar said before, which the toolkit marks with a
        // lone NUL when it was nothing.
        const wxString text = status->GetStatusText(0);
        const bool nothing = text.empty() || text == wxString(wxUniChar(0));
        if (!nothing && (shown.empty() || shown.back() != text)) shown.push_back(text);
    }
    std::string seen;
    for (const wxString& text : shown) seen += "\n  " + text.utf8_string();
    EXPECT_EQ(shown, prompts) << "the status bar said, along the toolbar:" << seen;
    EXPECT_GE(buttons, 16);
    if (const char* shots = std::getenv("ZW_SHOTS"); shots != nullptr && *shots != '\0') {
        // The last button's tool tip as the user sees it: the whole screen, the tip a window of its own.
        guitest::PumpUntil([] { return false; }, std::chrono::milliseconds(1500));
        const std::string file = std::string(shots) + "/" + GetParam().name + "_tool_tip.png";
        wxScreenDC screen;
        const wxSize size = screen.GetSize();
        wxBitmap shot(size);
        wxMemoryDC memory(shot);
        memory.Blit(0, 0, size.x, size.y, &screen, 0, 0);
        memory.SelectObject(wxNullBitmap);
        if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr) wxImage::AddHandler(new wxPNGHandler);
        shot.SaveFile(wxString::FromUTF8(file), wxBITMAP_TYPE_PNG);
    }
    pointer.MouseMove(frame_->ClientToScreen(wxPoint(frame_->GetClientSize().x / 2, frame_->GetClientSize().y / 2)));
    guitest::Settle();
}

namespace {

// Lights a keyboard indicator of the display server, as the keyboard's driver does when its lock key
// is pressed (the virtual display's keyboard map has no kana lock key, and its scroll lock key
// lights nothing); made when the map has none of that name.
bool SetKeyboardIndicator(const char* name, bool on) {
    using DefaultDisplay = void* (*)();
    using InternAtom = unsigned long (*)(void*, const char*, int);
    using SetNamed = int (*)(void*, unsigned long, int, int, int, void*);
    using Sync = int (*)(void*, int);
    static const auto display = reinterpret_cast<DefaultDisplay>(dlsym(RTLD_DEFAULT, "gdk_x11_get_default_xdisplay"));
    static const auto intern = reinterpret_cast<InternAtom>(dlsym(RTLD_DEFAULT, "XInternAtom"));
    static const auto set = reinterpret_cast<SetNamed>(dlsym(RTLD_DEFAULT, "XkbSetNamedIndicator"));
    static const auto sync = reinterpret_cast<Sync>(dlsym(RTLD_DEFAULT, "XSync"));
    if (display == nullptr || intern == nullptr || set == nullptr || sync == nullptr || display() == nullptr) return false;
    const bool done = set(display(), intern(display(), name, 0), 1, on ? 1 : 0, 1, nullptr) != 0;
    sync(display(), 0);
    return done;
}

}  // namespace

// The status bar: the message pane, then kana, caps, num and scroll lock. Each lock turned on shows
// its name in its own pane, and turned off again takes it away; the other panes stay as they were.
// Caps and num lock are pressed on the keyboard (the display server's, as the user presses them);
// the kana and scroll lock are lit on the keyboard as its driver lights them.
TEST_P(MainWindow, TheStatusBarShowsEachLockKeyInItsOwnPane) {
    wxStatusBar* status = frame_->GetStatusBar();
    ASSERT_NE(status, nullptr);
    ASSERT_EQ(status->GetFieldsCount(), 5) << "a message pane and four lock keys (kana, caps, num, scroll)";
    const auto shown = [&] {
        std::vector<std::string> texts;
        for (int pane = 1; pane < 5; ++pane) texts.push_back(status->GetStatusText(pane).utf8_string());
        return texts;
    };
    wxUIActionSimulator keyboard;
    const auto press = [&keyboard](wxKeyCode key) {
        return [&keyboard, key](bool) {
            keyboard.Char(key);
            return true;
        };
    };
    const auto light = [](const char* name) { return [name](bool on) { return SetKeyboardIndicator(name, on); }; };
    const struct Case {
        const char* what;
        mainframe::LockKey key;
        int pane;
        const char* text;
        std::function<bool(bool)> turn;  // the lock turned on (true) or off
    } cases[] = {{"kana lock", mainframe::LockKey::Kana, 1, "KANA", light(mainframe::kKanaIndicator)},
                 {"caps lock", mainframe::LockKey::Caps, 2, "CAP", press(WXK_CAPITAL)},
                 {"num lock", mainframe::LockKey::Num, 3, "NUM", press(WXK_NUMLOCK)},
                 {"scroll lock", mainframe::LockKey::Scroll, 4, "SCRL", light(mainframe::kScrollLockIndicator)}};
    // The keyboard goes to the window under the pointer without a window manager.
    keyboard.MouseMove(frame_->ClientToScreen(wxPoint(frame_->GetClientSize().x / 2, frame_->GetClientSize().y / 2)));
    guitest::Settle();
    const std::vector<std::string> before = shown();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const bool wasOn = mainframe::IsLockKeyOn(c.key);
        EXPECT_EQ(before[static_cast<std::size_t>(c.pane - 1)], wasOn ? c.text : "") << "the pane before the key";
        ASSERT_TRUE(c.turn(!wasOn)) << "the display server did not take the lock";
        const bool turned = guitest::PumpUntil([&] { return (status->GetStatusText(c.pane) == c.text) != wasOn; },
                                               std::chrono::milliseconds(3000));
        std::vector<std::string> expected = before;
        expected[static_cast<std::size_t>(c.pane - 1)] = wasOn ? "" : c.text;
        EXPECT_TRUE(turned) << "the " << c.what << " did not change its pane";
        EXPECT_EQ(shown(), expected) << "the panes with the " << c.what << " turned";
        c.turn(wasOn);
        EXPECT_TRUE(guitest::PumpUntil([&] { return (status->GetStatusText(c.pane) == c.text) == wasOn; },
                                       std::chrono::milliseconds(3000)))
            << "turned back, the " << c.what << " did not put its pane back";
        EXPECT_EQ(shown(), before) << "the panes with the " << c.what << " turned back";
    }
}

// The engineer clicks the input tab's label, then an item of the tree: the keyboard is in the tree,
// and the Down key takes him to the next item (it went nowhere until the tree was clicked again).
TEST_P(MainWindow, AClickOnTheInputTabsLabelThenOnATreeItemLeavesTheKeyboardInTheTree) {
    auto* tabs = dynamic_cast<wxNotebook*>(frame_->FindWindow(mainframe::CTabFrameBase::kTabControl));
    auto* tree = dynamic_cast<wxTreeCtrl*>(frame_->FindWindow(mainframe::CTabFrameBase::kInputTree));
    ASSERT_NE(tabs, nullptr);
    ASSERT_NE(tree, nullptr);
    tree->ExpandAll();
    guitest::PumpEvents();
    // The first tab's label, at the top left of the tab control.
    guitest::ClickAt(*tabs, 24, 10);
    guitest::PumpEvents();
    // The second item the tree shows.
    wxTreeItemId item = tree->GetNextVisible(tree->GetFirstVisibleItem());
    ASSERT_TRUE(item.IsOk());
    wxRect rect;
    ASSERT_TRUE(tree->GetBoundingRect(item, rect, true));
    guitest::ClickAt(*tree, rect.x + rect.width / 2, rect.y + rect.height / 2);
    guitest::PumpEvents();
    ASSERT_EQ(tree->GetSelection(), item) << "the click did not select the item";
    guitest::PumpUntil([&] { return wxWindow::FindFocus() == tree; });
    EXPECT_EQ(wxWindow::FindFocus(), tree) << "the keyboard is not in the tree after the click on its item";
    const wxTreeItemId next = tree->GetNextVisible(item);
    guitest::PressKey(WXK_DOWN);
    guitest::PumpEvents();
    EXPECT_EQ(tree->GetSelection(), next) << "the Down key went nowhere";
}

TEST_P(MainWindow, ExitClosesTheWindowAndItsDocument) {
    wxWeakRef<wxDocument> document = Document();
    ASSERT_TRUE(Choose(platform::kExitCommandId));
    EXPECT_TRUE(guitest::PumpUntil([&] { return !frame_; }));
    EXPECT_FALSE(document);
}

TEST_P(MainWindow, ADocumentOnTheCommandLineThatCannotBeReadEndsTheStart) {
    // Start-up installs the wx message boxes itself: the user sees a real box and presses OK.
    guitest::ModalDialogScript dialogs;
    guitest::MessageBoxSeen seen;
    dialogs.Then([&](wxDialog& box) {
        seen = guitest::Inspect(box);
        return wxID_OK;
    });
    const size_t windowsBefore = wxTopLevelWindows.size();
    wxArrayString args;
    args.push_back(GetParam().name);
    args.push_back("/nonexistent/folder/pier.zwd");
    EXPECT_EQ(GetParam().start(args), nullptr);
    guitest::PumpEvents();
    EXPECT_EQ(wxTopLevelWindows.size(), windowsBefore);
    EXPECT_EQ(dialogs.Shown(), 1);
    EXPECT_TRUE(seen.message.StartsWith("/nonexistent/folder/pier.zwd\n")) << seen.message.utf8_string();
    EXPECT_EQ(seen.caption, GetParam().appTitle);
}

}  // namespace guitest
