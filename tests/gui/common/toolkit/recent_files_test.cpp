// The per-user settings file and the four-entry recent-file list kept in it.

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <wx/filehistory.h>
#include <wx/utils.h>

#include "platform/ui/documents/recent_files.h"
#include "platform/ui/documents/sdi_doc_manager.h"
#include "platform/ui/user_settings.h"

namespace {

// Gives the file's raw bytes, blanks and line ends included. A file that cannot be opened gives an
// empty string, so a search for an expected entry then fails.
std::string ReadFile(const wxString& path) {
    std::ifstream in(path.utf8_string());
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(UserSettings, LiveInTheUsersConfigFolder) {
    wxString configHome;
    ASSERT_TRUE(wxGetEnv("XDG_CONFIG_HOME", &configHome));  // set by the suite's main
    EXPECT_EQ(platform::UserSettingsPath("velquin"), configHome + "/zelkamworks/velquin.ini");
    auto settings = platform::OpenUserSettings("settings-test");
    EXPECT_TRUE(std::filesystem::is_directory((configHome + "/zelkamworks").utf8_string()));
}

TEST(RecentFiles, KeepsTheFourNewestInTheSettingsFile) {
    const wxString path = platform::UserSettingsPath("recent-test");
    // An earlier run's list would mix with this one's entries; removing a file that does not exist
    // is no error.
    std::filesystem::remove(path.utf8_string());
    {
        auto settings = platform::OpenUserSettings("recent-test");
        wxFileHistory history(platform::kRecentFileCount);
        // Five files go into a list of four, newest first: 5, 4, 橋脚3, 2 remain and 1 is dropped.
        for (const char* file : {"/d/1.zwd", "/d/2.zwd", "/d/橋脚3.zwd", "/d/4.zwd", "/d/5.zwd"}) {
            history.AddFileToHistory(wxString::FromUTF8(file));
        }
        // The settings object ends with this block, before the file is read back, so the checks
        // see what reached the disk.
        platform::SaveRecentFiles(history, *settings);
    }
    const std::string text = ReadFile(path);
    EXPECT_NE(text.find("file4=/d/2.zwd"), std::string::npos) << text;
    EXPECT_EQ(text.find("1.zwd"), std::string::npos) << text;  // the oldest fell off

    auto settings = platform::OpenUserSettings("recent-test");
    // The file's keys count from 1 and the history's indexes from 0: file3 here is
    // GetHistoryFile(2) below.
    EXPECT_EQ(settings->Read("/Recent File List/file3"), wxString::FromUTF8("/d/橋脚3.zwd"));
    const wxString where = settings->GetPath();
    wxFileHistory loaded(platform::kRecentFileCount);
    platform::LoadRecentFiles(loaded, *settings);
    // Stops the test on a short list, since the indexes read next must exist.
    ASSERT_EQ(loaded.GetCount(), 4u);
    EXPECT_EQ(loaded.GetHistoryFile(0), "/d/5.zwd");
    EXPECT_EQ(loaded.GetHistoryFile(2), wxString::FromUTF8("/d/橋脚3.zwd"));
    EXPECT_EQ(loaded.GetHistoryFile(3), "/d/2.zwd");
    EXPECT_EQ(settings->GetPath(), where);  // the group is left as it was found
}

TEST(RecentFiles, TheDocumentManagerKeepsItsListAcrossRuns) {
    std::filesystem::remove(platform::UserSettingsPath("manager-test").utf8_string());
    {
        platform::SdiDocManager manager("Velquin for Windows Ver.4", "manager-test");
        EXPECT_EQ(manager.GetFileHistory()->GetMaxFiles(), platform::kRecentFileCount);
        EXPECT_EQ(manager.GetHistoryFilesCount(), 0u);
        // No save is called here: the second manager finds the entry only if the first stored it
        // by the end of its scope.
        manager.AddFileToHistory("/d/pier.zwd");
    }
    platform::SdiDocManager next("Velquin for Windows Ver.4", "manager-test");
    ASSERT_EQ(next.GetHistoryFilesCount(), 1u);
    EXPECT_EQ(next.GetHistoryFile(0), "/d/pier.zwd");
}

}  // namespace
