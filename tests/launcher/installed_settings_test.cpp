// The launcher finds the settings file its install step wrote, from its own folder, by the rule of
// the GNU installation directories (cmake/install_paths.cmake applies the same rule at install time).

#include "launcher/installed_settings.h"

#include <gtest/gtest.h>

namespace {

struct SettingsLocationCase {
    const char* programFolder;
    launcher::InstallLayout layout;
    const char* expected;
};

class InstalledSettingsLocation : public testing::TestWithParam<SettingsLocationCase> {};

TEST_P(InstalledSettingsLocation, FollowsTheConfigurationFolderOfThePrefix) {
    const SettingsLocationCase& c = GetParam();
    EXPECT_EQ(launcher::InstalledSettingsFile(c.programFolder, c.layout).generic_string(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Prefixes, InstalledSettingsLocation,
    testing::Values(
        SettingsLocationCase{"/usr/bin", {}, "/etc/zelkamworks/settings.ini"},
        SettingsLocationCase{"/usr/local/bin", {}, "/usr/local/etc/zelkamworks/settings.ini"},
        SettingsLocationCase{"/home/eng/apps/zw/bin/", {}, "/home/eng/apps/zw/etc/zelkamworks/settings.ini"},
        SettingsLocationCase{"/opt/zelkam/bin", {}, "/etc/opt/zelkam/zelkamworks/settings.ini"},
        SettingsLocationCase{"/opt/homebrew/x/bin", {}, "/opt/homebrew/x/etc/zelkamworks/settings.ini"},
        SettingsLocationCase{"/bin", {}, "/etc/zelkamworks/settings.ini"},
        SettingsLocationCase{"/srv/zw/lib/zw/bin", {"lib/zw/bin", "etc"}, "/srv/zw/etc/zelkamworks/settings.ini"},
        SettingsLocationCase{"/srv/zw/bin", {"bin", "/var/config"}, "/var/config/zelkamworks/settings.ini"}));

}  // namespace
