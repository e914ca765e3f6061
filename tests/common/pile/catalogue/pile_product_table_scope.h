#pragma once
// Empties the process's pile catalogue and points the program folder at a folder of the tests, and
// leaves both as they were found when the test ends.

#include "common/pile/catalogue/pile_product_table.h"
#include "platform/core/program_folder.h"
#include "support/test_paths.h"

#include <filesystem>

namespace pile_test {

inline std::filesystem::path PileFixtureFolder(const char* name) {
    return test_support::FixtureFolder() / "pile" / name;
}

class PileProductTableScope {
public:
    // An empty path means the executable's own folder (where the build puts the tables).
    explicit PileProductTableScope(const std::filesystem::path& folder = {}) {
        thePileProductTable = CPileProductTable{};
        platform::OverrideProgramDataFolder(folder);
    }
    ~PileProductTableScope() {
        thePileProductTable = CPileProductTable{};
        platform::OverrideProgramDataFolder({});
    }
    PileProductTableScope(const PileProductTableScope&) = delete;
    PileProductTableScope& operator=(const PileProductTableScope&) = delete;
};

}  // namespace pile_test
