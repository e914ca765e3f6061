// Both programs, run as processes of their own, with a settings folder they cannot write: a
// document that fails to open ends the program cleanly, and so does closing the main window, with
// no box of the toolkit's own. (The toolkit's log once ended the failed start with a crash, after
// the application object was gone, and showed an English box at a normal exit.)

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "gui/program_process.h"

namespace {

namespace fs = std::filesystem;
using guitest::ProgramProcess;
using guitest::WindowKind;

// The ways a user's settings folder comes to be unwritable.
enum class Blocked { FileInThePlaceOfTheFolder, FolderWithoutWritePermission };

struct Case {
    const char* program;
    Blocked blocked;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.program << (c.blocked == Blocked::FileInThePlaceOfTheFolder ? ", a file in the folder's place"
                                                                         : ", a read-only folder");
}

class UnwritableSettings : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        ASSERT_FALSE(scratch_.Path().empty());
        const fs::path config = scratch_.Path() / "config";
        fs::create_directories(config);
        if (GetParam().blocked == Blocked::FileInThePlaceOfTheFolder) {
            std::ofstream(config / "zelkamworks") << "not a folder";
        } else {
            // As a folder made once by running the program as another user (the superuser, say).
            if (::geteuid() == 0) GTEST_SKIP() << "the superuser writes a folder whatever its permission";
            fs::create_directories(config / "zelkamworks");
            ASSERT_EQ(::chmod((config / "zelkamworks").c_str(), 0555), 0);
        }
        environment_ = {{"XDG_CONFIG_HOME", config.string()}, {"GSETTINGS_BACKEND", "memory"}};
        document_ = scratch_.Path() / "damaged.zwd";
        std::ofstream(document_) << "FT_ZWTARVOPIER but nothing after it";
    }

    static void ExpectCleanEnd(const std::optional<int>& status, const ProgramProcess& program, int exitCode) {
        ASSERT_TRUE(status) << "the program did not end: " << program.StandardError();
        EXPECT_FALSE(WIFSIGNALED(*status)) << "ended by signal " << WTERMSIG(*status) << "\n"
                                           << program.StandardError();
        ASSERT_TRUE(WIFEXITED(*status));
        EXPECT_EQ(WEXITSTATUS(*status), exitCode);
        EXPECT_EQ(program.StandardError().find("configuration file"), std::string::npos) << program.StandardError();
    }

    guitest::ScratchFolder scratch_;
    std::vector<ProgramProcess::EnvironmentChange> environment_;
    fs::path document_;
};

TEST_P(UnwritableSettings, ADocumentThatFailsToOpenEndsTheProgramCleanly) {
    ProgramProcess program(GetParam().program, {document_.string()}, environment_);
    ASSERT_TRUE(program.Started());
    const auto box = program.WaitForWindow();
    ASSERT_TRUE(box) << "no window: " << program.StandardError();
    ASSERT_EQ(box->kind, WindowKind::MessageBox);  // why the document could not be opened
    program.PressEnter(box->id);
    // The framework's start-up ends the program when its document cannot be opened.
    ExpectCleanEnd(program.WaitForExit(), program, 255);
    for (const char* word : {"Gtk-", "Gdk-", "GLib-"})
        EXPECT_EQ(program.StandardError().find(word), std::string::npos) << word << " in:\n" << program.StandardError();
}

TEST_P(UnwritableSettings, ClosingTheMainWindowEndsTheProgramWithoutABox) {
    ProgramProcess program(GetParam().program, {}, environment_);
    ASSERT_TRUE(program.Started());
    const auto window = program.WaitForWindow();
    ASSERT_TRUE(window) << "no window: " << program.StandardError();
    ASSERT_EQ(window->kind, WindowKind::MainWindow);
    program.Close(window->id);
    // A box now (the toolkit's English one) would keep the program waiting: the wait ends it.
    ExpectCleanEnd(program.WaitForExit(), program, 0);
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, UnwritableSettings,
                         ::testing::Values(Case{"velquin", Blocked::FileInThePlaceOfTheFolder},
                                           Case{"tamsolo", Blocked::FileInThePlaceOfTheFolder},
                                           Case{"velquin", Blocked::FolderWithoutWritePermission},
                                           Case{"tamsolo", Blocked::FolderWithoutWritePermission}),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.program) +
                                    (info.param.blocked == Blocked::FileInThePlaceOfTheFolder ? "_FileInItsPlace"
                                                                                               : "_ReadOnlyFolder");
                         });

}  // namespace
