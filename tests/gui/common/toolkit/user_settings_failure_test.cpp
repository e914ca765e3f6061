// Settings that cannot be written: the user is told once, in the program's words, and the toolkit's
// log hears nothing of it.

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <wx/log.h>
#include <wx/utils.h>

#include "platform/core/message_service.h"
#include "platform/ui/documents/sdi_doc_manager.h"
#include "platform/ui/user_settings.h"

namespace {

// Keeps every message the toolkit's log is given while it is installed.
class LogRecorder : public wxLog {
public:
    LogRecorder() : previous_(wxLog::SetActiveTarget(this)) {}
    ~LogRecorder() override { wxLog::SetActiveTarget(previous_); }
    const std::string& Logged() const { return logged_; }

protected:
    void DoLogTextAtLevel(wxLogLevel, const wxString& message) override { logged_ += message.utf8_string() + "\n"; }

private:
    wxLog* previous_;
    std::string logged_;
};

TEST(UserSettings, SettingsThatCannotBeWrittenAreToldOnceAndNeverLogged) {
    wxString configHome;
    ASSERT_TRUE(wxGetEnv("XDG_CONFIG_HOME", &configHome));  // the suite's scratch folder
    const std::filesystem::path blocked = std::filesystem::path(configHome.utf8_string()) / "blocked";
    std::filesystem::create_directories(blocked);
    std::ofstream(blocked / "zelkamworks") << "a file where the settings folder belongs";
    wxSetEnv("XDG_CONFIG_HOME", wxString::FromUTF8(blocked.string()));

    platform::RecordingMessageService messages;
    const platform::ScopedMessageService useMessages(messages);
    {
        LogRecorder log;
        {
            platform::SdiDocManager manager("Velquin for Windows Ver.4", "velquin");
            manager.AddFileToHistory("/d/pier.zwd");
            manager.AddFileToHistory("/d/abutment.zwd");
        }
        wxLog::FlushActive();
        EXPECT_EQ(log.Logged(), "");
    }
    wxSetEnv("XDG_CONFIG_HOME", configHome);

    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text,
              (blocked / "zelkamworks" / "velquin.ini").string() + "\n設定を保存できませんでした");
}

}  // namespace
