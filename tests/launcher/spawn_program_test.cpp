// Starting a program: detached from the caller, and failures reported with their cause.

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "launcher/spawn_program.h"
#include "launcher_test_support.h"

namespace {

namespace fs = std::filesystem;

class SpawnProgramTest : public testing::Test {
protected:
    void SetUp() override { setenv(launcher_test::kStandInRecordVariable, record_.c_str(), 1); }
    void TearDown() override { unsetenv(launcher_test::kStandInRecordVariable); }

    launcher_test::ScratchFolder folder_;
    const fs::path record_ = folder_ / "record";
};

TEST_F(SpawnProgramTest, ProgramRunsInItsOwnSessionAndInheritsNoDescriptor) {
    // A descriptor without close-on-exec, as a toolkit might leave one.
    const int leaked = ::open("/dev/null", O_RDONLY);
    ASSERT_GE(leaked, 3);
    const std::vector<std::string> argv{launcher_test::StandInProgram(), "a b", ""};
    const launcher::SpawnResult result = launcher::SpawnProgram(argv);
    ::close(leaked);

    ASSERT_TRUE(result.Started()) << result.error;
    EXPECT_EQ(launcher_test::WaitForExit(result.pid), 0) << "3: not a session leader, 4: descriptor inherited";
    EXPECT_EQ(launcher_test::RecordedArguments(record_), argv);
}

TEST_F(SpawnProgramTest, ProgramThatCannotBeExecutedReportsItsCause) {
    launcher_test::WriteFile(folder_ / "data", "not a program");
    const struct {
        fs::path program;
        int error;
    } cases[] = {{folder_ / "missing", ENOENT}, {folder_.path(), EACCES}, {folder_ / "data", EACCES}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program);
        const launcher::SpawnResult result = launcher::SpawnProgram({c.program});
        EXPECT_FALSE(result.Started());
        EXPECT_EQ(result.error, c.error);
    }
    EXPECT_FALSE(launcher::SpawnProgram({}).Started());
    EXPECT_FALSE(fs::exists(record_));
}

}  // namespace
