#pragma once
// The document manager of a single-document program: one document at a time; a new document is
// titled "無題"; the main window is titled "<document> - <window title>"; the open dialog offers the
// template's files and all files; the recent-file list has four entries kept in the user's settings;
// a failed open leaves the program with a fresh document rather than none; Save is offered whenever
// there is a document.

#include <memory>

#include <wx/confbase.h>
#include <wx/docview.h>
#include <wx/frame.h>
#include <wx/menu.h>

#include "platform/ui/user_settings.h"

namespace platform {

// The file types of the open and save dialogs: the template's files, then all files.
wxString DocumentFileFilter(const wxDocTemplate& docTemplate);

class SdiDocManager : public wxDocManager {
public:
    // `windowTitle` is the document template's window title (the main window shows it after the
    // document's name); `settingsName` names the user's settings file (see OpenUserSettings).
    SdiDocManager(const wxString& windowTitle, const wxString& settingsName);
    ~SdiDocManager() override;  // keeps the recent-file list (quietly: the user was told of a failure)

    const wxString& WindowTitle() const { return windowTitle_; }

    // The user's settings of the program (the recent files, the main window's size).
    UserSettings& Settings() { return settings_; }

    // The frame whose title follows the document; the views draw into it.
    wxFrame* MainFrame() const { return mainFrame_; }
    void SetMainFrame(wxFrame* frame) { mainFrame_ = frame; }

    // Where the open and save dialogs start: the folder last used, else the current folder.
    wxString DialogFolder() const;

    // The File menu that shows the recent-file list (see ShowRecentFilesInMenu); null for none.
    void SetRecentFilesMenu(wxMenu* menu);

    // Opens the document named on the command line, or creates a new one when `path` is empty.
    // False when that fails (the document has told the user why).
    bool OpenStartupDocument(const wxString& path);

    wxString MakeNewDocumentName() override;
    wxString MakeFrameTitle(wxDocument* doc) override;
    wxFileHistory* OnCreateFileHistory() override;
    wxDocTemplate* SelectDocumentPath(wxDocTemplate** templates, int noTemplates, wxString& path, long flags,
                                      bool save = false) override;
    wxDocTemplate* FindTemplateForPath(const wxString& path) override;
    void OnOpenFileFailure() override;
    void AddFileToHistory(const wxString& file) override;
    void RemoveFileFromHistory(size_t i) override;
    // A recent file that is gone: the user is told, and it leaves the list.
    void OnMRUFileNotExist(unsigned n, const wxString& filename) override;

private:
    wxString windowTitle_;
    // Keeps the recent-file list in the user's settings as soon as it changes.
    void SaveRecentFileList();

    UserSettings settings_;
    wxFrame* mainFrame_ = nullptr;
    wxMenu* recentFilesMenu_ = nullptr;
};

}  // namespace platform
