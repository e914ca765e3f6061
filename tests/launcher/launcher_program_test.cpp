// The launcher program itself, started as a file manager's action starts it, with the stand-in in
// place of the design programs: asked to open a document it ends at once with 0 whatever the
// program then does; asked to print one it waits for the program and ends with its exit status.

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "launcher_test_support.h"
#include "platform/core/machine_settings.h"
#include "platform/core/program_folder.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Runs the build's orvane with the arguments and gives its exit status (-1 when it did not start or
// exit normally).
int RunLauncher(const std::vector<std::string>& arguments) {
    const fs::path program = platform::ProgramFolder() / "orvane";
    std::vector<std::string> texts{program.string()};
    texts.insert(texts.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& text : texts) argv.push_back(text.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return -1;
    return launcher_test::WaitForExit(pid);
}

TEST(LauncherProgram, PrintVerbsEndWithTheProgramsStatusAndOpeningEndsAtOnce) {
    launcher_test::ScratchFolder folder;
    const fs::path document = folder / "design.zwd";
    launcher_test::WriteFile(document, launcher_test::DocumentBytes("FT_ZWTARVOPIER"));
    const fs::path settings = folder / "settings.ini";
    launcher_test::WriteFile(settings, "[Environment]\nFT_ZWTARVOPIER=" + launcher_test::StandInProgram().string() + "\n");
    setenv(platform::kMachineSettingsVariable, settings.c_str(), 1);
    const fs::path record = folder / "record";
    // The stand-in ends with 2 when it is given nowhere to record, with 0 when it records.
    const struct {
        const char* what;
        std::vector<std::string> arguments;
        bool recorded;
        int status;
    } cases[] = {
        {"print, the program failing", {"--print", document.string()}, false, 2},
        {"print, the program printing", {"--print", document.string()}, true, 0},
        {"print to a printer, the program failing", {"--print-to", "lp0", document.string()}, false, 2},
        {"open, the program failing", {document.string()}, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.recorded) {
            setenv(launcher_test::kStandInRecordVariable, record.c_str(), 1);
        } else {
            unsetenv(launcher_test::kStandInRecordVariable);
        }
        EXPECT_EQ(RunLauncher(c.arguments), c.status)
            << "the launcher's exit status: a print verb waits for the program and ends with its status, opening "
               "ends at once with 0";
    }
    unsetenv(launcher_test::kStandInRecordVariable);
    unsetenv(platform::kMachineSettingsVariable);
    EXPECT_EQ(launcher_test::RecordedArguments(record),
              (std::vector<std::string>{launcher_test::StandInProgram().string(), "--print", document.string()}))
        << "the program did not receive the print switch before the document";
}

}  // namespace
