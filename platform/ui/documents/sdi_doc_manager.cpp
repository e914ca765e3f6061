#include "platform/ui/documents/sdi_doc_manager.h"
#include "platform/ui/window_placement.h"

#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/filefn.h>

#include <filesystem>
#include <system_error>

#include "platform/core/message_service.h"
#include "platform/ui/file_path_text.h"
#include "platform/ui/documents/recent_files.h"
#include "platform/ui/user_settings.h"

namespace platform {

namespace {
const wxString kUntitled = wxString::FromUTF8("無題");
const wxString kOpenCaption = wxString::FromUTF8("開く");
const wxString kAllFilesFilter = wxString::FromUTF8("すべてのﾌｧｲﾙ (*.*)|*");
}  // namespace

wxString DocumentFileFilter(const wxDocTemplate& docTemplate) {
    return docTemplate.GetDescription() + "|" + docTemplate.GetFileFilter() + "|" + kAllFilesFilter;
}

SdiDocManager::SdiDocManager(const wxString& windowTitle, const wxString& settingsName)
    : wxDocManager(0, false), windowTitle_(windowTitle), settings_(OpenUserSettings(settingsName)) {
    // Initialised here rather than by the base, so that our file history is the one created.
    Initialize();
    SetMaxDocsOpen(1);
    LoadRecentFiles(*GetFileHistory(), *settings_);
    // Saving is offered whenever there is a document, changed or not.
    Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) { event.Enable(GetCurrentDocument() != nullptr); }, wxID_SAVE);
}

SdiDocManager::~SdiDocManager() {
    SaveRecentFiles(*GetFileHistory(), *settings_);
}

void SdiDocManager::SaveRecentFileList() {
    SaveRecentFiles(*GetFileHistory(), *settings_);
    settings_.Save();
}

bool SdiDocManager::OpenStartupDocument(const wxString& path) {
    if (path.empty()) return CreateNewDocument() != nullptr;
    // Made absolute on its bytes: the name stays the file the system was given.
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(FilePathOf(path), error);
    return CreateDocument(error ? path : FilePathText(absolute.string()), wxDOC_SILENT) != nullptr;
}

wxString SdiDocManager::MakeNewDocumentName() { return kUntitled; }

wxString SdiDocManager::MakeFrameTitle(wxDocument* doc) {
    if (doc == nullptr) return windowTitle_;
    // A name of CP932 bytes reads as the user wrote it.
    return wxString::FromUTF8(PathForMessage(doc->GetUserReadableName())) + " - " + windowTitle_;
}

wxString SdiDocManager::DialogFolder() const {
    // The folder last used, else the current one, as the framework's file dialogs start there; never
    // the toolkit's list of recent files, which the user did not ask for.
    const wxString last = GetLastDirectory();
    return last.empty() || !wxDirExists(last) ? wxGetCwd() : last;
}

wxFileHistory* SdiDocManager::OnCreateFileHistory() { return new wxFileHistory(kRecentFileCount); }

wxDocTemplate* SdiDocManager::SelectDocumentPath(wxDocTemplate** templates, int noTemplates, wxString& path,
                                                 long /*flags*/, bool /*save*/) {
    if (noTemplates < 1) return nullptr;
    wxDocTemplate* docTemplate = templates[0];
    wxFileDialog dialog(mainFrame_, kOpenCaption, DialogFolder(), wxString(), DocumentFileFilter(*docTemplate),
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    // Within the screen, its buttons on it.
    SizeFileChooser(dialog, mainFrame_);
    if (dialog.ShowModal() != wxID_OK) {
        path.clear();
        return nullptr;
    }
    path = dialog.GetPath();
    SetLastDirectory(wxPathOnly(path));
    return docTemplate;
}

wxDocTemplate* SdiDocManager::FindTemplateForPath(const wxString& /*path*/) {
    // One template: whatever the file is called, its own reader decides whether it is a document.
    const wxList& all = GetTemplates();
    return all.empty() ? nullptr : static_cast<wxDocTemplate*>(all.GetFirst()->GetData());
}

void SdiDocManager::OnOpenFileFailure() {
    if (GetDocuments().empty()) CreateNewDocument();
}

void SdiDocManager::SetRecentFilesMenu(wxMenu* menu) {
    recentFilesMenu_ = menu;
    if (recentFilesMenu_ != nullptr) ShowRecentFilesInMenu(*recentFilesMenu_, *GetFileHistory());
}

void SdiDocManager::AddFileToHistory(const wxString& file) {
    wxDocManager::AddFileToHistory(file);
    if (recentFilesMenu_ != nullptr) ShowRecentFilesInMenu(*recentFilesMenu_, *GetFileHistory());
    SaveRecentFileList();
}

void SdiDocManager::RemoveFileFromHistory(size_t i) {
    wxDocManager::RemoveFileFromHistory(i);
    if (recentFilesMenu_ != nullptr) ShowRecentFilesInMenu(*recentFilesMenu_, *GetFileHistory());
    SaveRecentFileList();
}

void SdiDocManager::OnMRUFileNotExist(unsigned n, const wxString& filename) {
    // The toolkit looks for the file under its own reading of the name; a name that is no UTF-8 is
    // there all the same under its bytes.
    std::error_code error;
    if (std::filesystem::exists(FilePathOf(filename), error)) {
        CreateDocument(filename, wxDOC_SILENT);
        return;
    }
    RemoveFileFromHistory(n);
    ShowMessage(PathForMessage(filename) + "\nﾌｧｲﾙが見つかりません");
}

}  // namespace platform
