#pragma once
// Points the process's steel-bar table at a folder of the tests, empty and not loaded, and leaves it
// empty again with the program folder restored when the test ends.

#include "common/rc/materials/steel_bar_table.h"
#include "platform/core/program_folder.h"
#include "support/test_paths.h"

#include <filesystem>

namespace rc_test {

inline std::filesystem::path FixtureFolder(const char* name) {
    return test_support::FixtureFolder() / "rc" / name;
}

class SteelBarTableScope {
public:
    // An empty folder path means the running program's folder under the data folder (where the build
    // puts its STEELBAR.TBL).
    explicit SteelBarTableScope(const std::filesystem::path& folder) {
        theSteelBarTable = CSteelBarTable{};
        platform::OverrideProgramDataFolder(folder);
    }
    ~SteelBarTableScope() {
        theSteelBarTable = CSteelBarTable{};
        platform::OverrideProgramDataFolder({});
    }
    SteelBarTableScope(const SteelBarTableScope&) = delete;
    SteelBarTableScope& operator=(const SteelBarTableScope&) = delete;
};

}  // namespace rc_test
