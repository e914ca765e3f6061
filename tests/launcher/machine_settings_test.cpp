// The machine settings file: which entries count as plain values, and how the file is found.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <utility>
#include <string>

#include <gtest/gtest.h>

#include "launcher_test_support.h"
#include "platform/core/machine_settings.h"

namespace {

using platform::MachineSettings;
using namespace std::string_literals;

struct ValueCase {
    const char* what;
    std::string text;
    std::string expected;  // value of Environment / FT_ZWTARVOPIER
};

class MachineSettingsValue : public testing::TestWithParam<ValueCase> {};

TEST_P(MachineSettingsValue, ReadsOnlyPlainValuesOfTheSection) {
    const MachineSettings settings = MachineSettings::Parse(GetParam().text);
    EXPECT_EQ(settings.ReadString("Environment", "FT_ZWTARVOPIER"), GetParam().expected);
}

const std::string kLongest(platform::kMachineSettingMaxBytes, 'p');

INSTANTIATE_TEST_SUITE_P(
    Entries, MachineSettingsValue,
    testing::Values(
        ValueCase{"plain", "[Environment]\nFT_ZWTARVOPIER=/usr/bin/velquin\n", "/usr/bin/velquin"},
        ValueCase{"blanks around name and value",
                  "[ Environment ]\n  FT_ZWTARVOPIER \t=  /opt/my apps/velquin \n", "/opt/my apps/velquin"},
        ValueCase{"names match without regard to case", "[ENVIRONMENT]\nft_zwtarvopier=/usr/bin/velquin\n",
                  "/usr/bin/velquin"},
        ValueCase{"CRLF lines and a byte order mark",
                  "\xEF\xBB\xBF[Environment]\r\nFT_ZWTARVOPIER=/usr/bin/velquin\r\n", "/usr/bin/velquin"},
        ValueCase{"quotes are kept for the launcher", "[Environment]\nFT_ZWTARVOPIER=\"/usr/bin/velquin\" -x\n",
                  "\"/usr/bin/velquin\" -x"},
        ValueCase{"only the first '=' splits", "[Environment]\nFT_ZWTARVOPIER=/opt/a=b/velquin\n",
                  "/opt/a=b/velquin"},
        ValueCase{"comments", "[Environment]\n; FT_ZWTARVOPIER=/bad\n# FT_ZWTARVOPIER=/bad\nFT_ZWTARVOPIER=/ok\n",
                  "/ok"},
        ValueCase{"a section given twice is one section",
                  "[Environment]\nA=1\n[Other]\nB=2\n[Environment]\nFT_ZWTARVOPIER=/ok\n", "/ok"},
        ValueCase{"key in another section", "[Other]\nFT_ZWTARVOPIER=/usr/bin/velquin\n", ""},
        ValueCase{"key before any section", "FT_ZWTARVOPIER=/usr/bin/velquin\n[Environment]\n", ""},
        ValueCase{"key after a malformed header", "[Environment]\n[Broken\nFT_ZWTARVOPIER=/usr/bin/velquin\n", ""},
        ValueCase{"bare name without '=' is not a value", "[Environment]\nFT_ZWTARVOPIER\n", ""},
        ValueCase{"bare name makes a later value ambiguous", "[Environment]\nFT_ZWTARVOPIER\nFT_ZWTARVOPIER=/x\n",
                  ""},
        ValueCase{"duplicated key is refused", "[Environment]\nFT_ZWTARVOPIER=/a\nft_zwtarvopier=/b\n", ""},
        ValueCase{"duplicated key across repeated sections",
                  "[Environment]\nFT_ZWTARVOPIER=/a\n[Environment]\nFT_ZWTARVOPIER=/b\n", ""},
        ValueCase{"empty value", "[Environment]\nFT_ZWTARVOPIER=\n", ""},
        ValueCase{"NUL inside the value", "[Environment]\nFT_ZWTARVOPIER=/usr/bin/vel\0quin\n"s, ""},
        ValueCase{"255 bytes fit", "[Environment]\nFT_ZWTARVOPIER=" + kLongest + "\n", kLongest},
        ValueCase{"256 bytes are too long", "[Environment]\nFT_ZWTARVOPIER=" + kLongest + "q\n", ""},
        ValueCase{"empty file", "", ""}),
    [](const testing::TestParamInfo<ValueCase>& info) { return launcher_test::CaseName(info.param.what); });

TEST(MachineSettingsTest, ReadSettingFallsBackOnlyWhenTheValueReadsEmpty) {
    const MachineSettings settings = MachineSettings::Parse("[Environment]\nA=/a\nB=\nC\n");
    EXPECT_EQ(settings.ReadSetting("Environment", "A", "/fallback"), "/a");
    EXPECT_EQ(settings.ReadSetting("Environment", "B", "/fallback"), "/fallback");
    EXPECT_EQ(settings.ReadSetting("Environment", "C", "/fallback"), "/fallback");
    EXPECT_EQ(settings.ReadSetting("Environment", "D", "/fallback"), "/fallback");
}

TEST(MachineSettingsTest, FileThatCannotBeReadGivesEmptySettings) {
    launcher_test::ScratchFolder folder;
    EXPECT_EQ(MachineSettings::Load(folder / "missing.ini").ReadString("Environment", "A"), "");
    EXPECT_EQ(MachineSettings::Load(folder.path()).ReadString("Environment", "A"), "");

    launcher_test::WriteFile(folder / "settings.ini", "[Environment]\nA=/a\n");
    EXPECT_EQ(MachineSettings::Load(folder / "settings.ini").ReadString("Environment", "A"), "/a");
}

// The installation writes a few short lines; a file larger than any it writes is refused by its
// size, before it is read (the size of a sparse file costs the disk nothing).
TEST(MachineSettingsTest, FileLargerThanAnyTheInstallationWritesIsRefusedUnread) {
    launcher_test::ScratchFolder folder;
    const auto file = folder / "settings.ini";
    const std::string text = "[Environment]\nA=/a\n";
    for (const auto& [size, expected] : {std::pair{platform::kMachineSettingsMaxFileBytes, "/a"},
                                         std::pair{platform::kMachineSettingsMaxFileBytes + 1, ""},
                                         std::pair{std::uintmax_t{600} << 20, ""}}) {
        launcher_test::WriteFile(file, text);
        std::filesystem::resize_file(file, size);
        EXPECT_EQ(MachineSettings::Load(file).ReadString("Environment", "A"), expected) << size;
    }
}

class MachineSettingsFileTest : public testing::Test {
protected:
    void TearDown() override { unsetenv(platform::kMachineSettingsVariable); }
};

TEST_F(MachineSettingsFileTest, EnvironmentVariableNamesAnotherFile) {
    unsetenv(platform::kMachineSettingsVariable);
    EXPECT_EQ(platform::MachineSettingsFile("/etc/zelkamworks/settings.ini"), "/etc/zelkamworks/settings.ini");
    setenv(platform::kMachineSettingsVariable, "", 1);
    EXPECT_EQ(platform::MachineSettingsFile("/etc/zelkamworks/settings.ini"), "/etc/zelkamworks/settings.ini");
    setenv(platform::kMachineSettingsVariable, "/tmp/other.ini", 1);
    EXPECT_EQ(platform::MachineSettingsFile("/etc/zelkamworks/settings.ini"), "/tmp/other.ini");
}

}  // namespace
