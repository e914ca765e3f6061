// The running program's path, its help book beside it, and the version text of the about boxes.

#include "platform/core/program_folder.h"

#include <gtest/gtest.h>

namespace {

TEST(ProgramFolder, TheProgramPathIsTheRunningExecutableInItsFolder) {
    const std::filesystem::path program = platform::ProgramPath();
    ASSERT_FALSE(program.empty());
    EXPECT_EQ(program.filename(), "platform_core_tests");
    EXPECT_EQ(program.parent_path(), platform::ProgramFolder());
}

TEST(ProgramFolder, TheHelpBookTakesTheProgramsPathWithTheExtensionChm) {
    const struct {
        const char* program;
        const char* book;
    } cases[] = {
        {"/opt/zelkamworks/bin/velquin", "/opt/zelkamworks/bin/velquin.chm"},
        {"/opt/zw/VELQUIN.HLP", "/opt/zw/VELQUIN.chm"},
        {"/home/設計/bin/velquin.exe", "/home/設計/bin/velquin.chm"},
    };
    for (const auto& c : cases) EXPECT_EQ(platform::HelpBookPath(c.program), c.book) << c.program;
}

TEST(ProgramFolder, VersionTextHasTwoDigitsOfMinorVersion) {
    EXPECT_EQ(platform::VersionText(4, 11), "Version 4.11");
    EXPECT_EQ(platform::VersionText(4, 6), "Version 4.06");
}

}  // namespace
