// The running program's path, its help book beside it, the data folder with each program's folder,
// and the version text of the about boxes.

#include "platform/core/program_folder.h"

#include <gtest/gtest.h>

namespace {

TEST(ProgramFolder, TheProgramPathIsTheRunningExecutableInItsFolder) {
    const std::filesystem::path program = platform::ProgramPath();
    ASSERT_FALSE(program.empty());
    EXPECT_EQ(program.filename(), "platform_core_tests");
    EXPECT_EQ(program.parent_path(), platform::ProgramFolder());
}

// The data folder lies where the configured path from the programs' folder leads, in the build tree
// (build/bin beside build/share) as in an installation under any prefix.
TEST(ProgramFolder, TheDataFolderIsFoundFromTheProgramsFolder) {
    const struct {
        const char* programFolder;
        const char* relative;
        const char* data;
    } cases[] = {
        {"/usr/bin", "../share/zelkamworks", "/usr/share/zelkamworks"},
        {"/opt/zw/bin/", "../share/zelkamworks", "/opt/zw/share/zelkamworks"},
        {"/home/設計/build/bin", "../share/zelkamworks", "/home/設計/build/share/zelkamworks"},
        {"/usr/lib/zw/bin", "../../../share/zelkamworks", "/usr/share/zelkamworks"},
        {"/srv/zw", "data", "/srv/zw/data"},
    };
    for (const auto& c : cases) EXPECT_EQ(platform::DataFolderFrom(c.programFolder, c.relative), c.data) << c.programFolder;

    // This suite runs from the build tree's bin folder, whose data folder holds both programs' folders.
    EXPECT_TRUE(std::filesystem::is_directory(platform::DataFolder() / "velquin"));
    EXPECT_TRUE(std::filesystem::is_directory(platform::DataFolder() / "tamsolo"));
    EXPECT_NE(platform::DataFolder(), platform::ProgramFolder());
}

// A test's folder stands in for every program's folder until it is taken back.
TEST(ProgramFolder, AProgramsDataFolderIsItsFolderUnderTheDataFolderUnlessATestSetsOne) {
    EXPECT_EQ(platform::ProgramDataFolder("tamsolo"), platform::DataFolder() / "tamsolo");
    platform::OverrideProgramDataFolder("/tmp/fixtures");
    EXPECT_EQ(platform::ProgramDataFolder("tamsolo"), "/tmp/fixtures");
    EXPECT_EQ(platform::ProgramDataFolder("velquin"), "/tmp/fixtures");
    EXPECT_EQ(platform::ProgramFolder(), platform::ProgramPath().parent_path());
    platform::OverrideProgramDataFolder({});
    EXPECT_EQ(platform::ProgramDataFolder("velquin"), platform::DataFolder() / "velquin");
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
