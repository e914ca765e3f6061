#include "common/ui/frame/view/html_help_viewer.h"

#include <wx/filesys.h>
#include <wx/fs_arc.h>
#include <wx/html/helpctrl.h>
#include <wx/html/helpwnd.h>
#include <wx/log.h>
#include <wx/notebook.h>
#include <wx/stream.h>
#include <wx/utils.h>

#include "common/ui/sheets/view/sheet_functions.h"
#include "platform/ui/wx_text.h"

namespace mainframe {

namespace {
constexpr const char* kContextMapFile = "context.map";

// The location of a file inside the book, as the toolkit's file system reads it.
wxString BookLocation(const std::filesystem::path& book, const char* file) {
    return wxFileSystem::FileNameToURL(wxFileName(U(book.string()))) + "#zip:" + file;
}

void EnsureArchiveHandler() {
    static const bool added = [] {
        wxFileSystem::AddHandler(new wxArchiveFSHandler);
        return true;
    }();
    (void)added;
}

// The toolkit's help controller, whose window lays out the pages of its navigation tabs (contents,
// index, search) at the tab control's size before it shows: on their first 20 x 20 their lists would
// be placed below the least size of their scroll bars.
class LaidOutHelpController : public wxHtmlHelpController {
public:
    using wxHtmlHelpController::wxHtmlHelpController;

protected:
    wxHtmlHelpFrame* CreateHelpFrame(wxHtmlHelpData* data) override {
        wxHtmlHelpFrame* frame = wxHtmlHelpController::CreateHelpFrame(data);
        if (frame != nullptr) {
            frame->Layout();
            sheets::LayOutPagesAtBookSize(*frame);
        }
        return frame;
    }
};

wxNotebook* FindNotebook(wxWindow& window) {
    for (wxWindow* child : window.GetChildren()) {
        if (auto* tabs = dynamic_cast<wxNotebook*>(child)) return tabs;
        if (wxNotebook* inner = FindNotebook(*child)) return inner;
    }
    return nullptr;
}

std::string ReadBookFile(const std::filesystem::path& book, const char* file) {
    wxFileSystem files;
    std::unique_ptr<wxFSFile> found(files.OpenFile(BookLocation(book, file)));
    if (!found || found->GetStream() == nullptr) return {};
    std::string text;
    char chunk[4096];
    wxInputStream& stream = *found->GetStream();
    while (stream.CanRead()) {
        stream.Read(chunk, sizeof chunk);
        const size_t read = stream.LastRead();
        if (read == 0) break;
        text.append(chunk, read);
    }
    return text;
}
}  // namespace

WxHtmlHelpViewer::WxHtmlHelpViewer(wxWindow* parent, std::string projectFile)
    : m_parent(parent), m_projectFile(std::move(projectFile)) {}

WxHtmlHelpViewer::~WxHtmlHelpViewer() = default;

bool WxHtmlHelpViewer::Load(const std::filesystem::path& book) {
    if (m_controller && book == m_book) return true;
    EnsureArchiveHandler();
    wxBusyCursor wait;
    auto controller = std::make_unique<LaidOutHelpController>(wxHF_DEFAULT_STYLE, m_parent);
    // An open help window does not keep the program running once its main window has closed.
    controller->SetShouldPreventAppExit(false);
    bool loaded = false;
    {
        wxLogNull quiet;
        loaded = controller->AddBook(BookLocation(
            book, (m_projectFile.empty() ? book.stem().string() + ".hhp" : m_projectFile).c_str()));
    }
    if (!loaded) return false;
    m_controller = std::move(controller);
    m_book = book;
    m_pages = ParseContextMap(ReadBookFile(book, kContextMapFile));
    return true;
}

std::string WxHtmlHelpViewer::PageOf(std::uint32_t contextId) const {
    auto it = m_pages.find(contextId);
    return it != m_pages.end() ? it->second : std::string();
}

bool WxHtmlHelpViewer::DisplayContext(const std::filesystem::path& book, std::uint32_t contextId) {
    if (!Load(book)) return false;
    const std::string page = PageOf(contextId);
    if (page.empty()) return false;
    wxBusyCursor wait;
    return m_controller->Display(U(page));
}

void WxHtmlHelpViewer::DisplayContents(const std::filesystem::path& book) {
    if (!Load(book)) return;
    wxBusyCursor wait;
    m_controller->DisplayContents();
}

void WxHtmlHelpViewer::DisplayIndex(const std::filesystem::path& book) {
    if (!Load(book)) return;
    wxBusyCursor wait;
    m_controller->DisplayIndex();
}

void WxHtmlHelpViewer::DisplaySearch(const std::filesystem::path& book) {
    if (!Load(book)) return;
    wxBusyCursor wait;
    m_controller->DisplayContents();
    // The help window's last navigation tab is its full-text search.
    wxHtmlHelpWindow* window = m_controller->GetHelpWindow();
    wxNotebook* tabs = window != nullptr ? FindNotebook(*window) : nullptr;
    if (tabs != nullptr && tabs->GetPageCount() > 0) tabs->SetSelection(tabs->GetPageCount() - 1);
}

}  // namespace mainframe
