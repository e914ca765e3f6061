// Every input of the fuzz corpus (the seeds and each past finding) runs through its target in the
// plain test build, so that a reader that breaks again fails here at once, without sanitizers.

#include "fuzz/targets/fuzz_target.h"
#include "fuzz/targets/seeds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace zw_fuzz {
namespace {

namespace fs = std::filesystem;

const fs::path kCorpus = ZW_FUZZ_CORPUS;

// Findings kept in the corpus whose mend is on its way from another branch: each must still be a
// finding (a mend that lands makes this test say so, and the entry goes).
struct KnownOpen {
    const char* target;
    const char* file;
};
constexpr KnownOpen kKnownOpen[] = {
    // A stray lead byte takes the next character's first byte as its partner when the text is saved.
    {"cp932", "finding-crash-5b6bdd3a03b517762c950f5e83a6392647f494ff"},
    // A section arrangement whose section's own header names another shape kind loads, then saves a
    // kind that cannot be read back.
    {"archive_object", "finding-crash-3c1b1216fe6d90fbc391227eb48a0b1172c1cefa"},
    {"record", "finding-crash-b33280322e939c0912a90d08a61e2594748f4a40"},
};

bool IsKnownOpen(const std::string& target, const std::string& file) {
    return std::any_of(std::begin(kKnownOpen), std::end(kKnownOpen),
                       [&](const KnownOpen& k) { return target == k.target && file == k.file; });
}

std::vector<std::uint8_t> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The finding's text, or empty when the input passes.
std::string FindingOf(const Target& target, Input input) {
    try {
        RunTarget(target, input);
    } catch (const Finding& finding) {
        return finding.what();
    } catch (const std::exception& e) {
        return std::string("exception: ") + e.what();
    }
    return {};
}

class CorpusReplay : public testing::TestWithParam<Target> {
protected:
    static void SetUpTestSuite() { PrepareProcess(); }
};

TEST_P(CorpusReplay, EveryInputPasses) {
    const Target& target = GetParam();
    const fs::path folder = kCorpus / target.name;
    ASSERT_TRUE(fs::is_directory(folder)) << folder << ": every target keeps its seeds";
    std::size_t inputs = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string file = entry.path().filename().string();
        const std::vector<std::uint8_t> bytes = ReadFile(entry.path());
        const std::string finding = FindingOf(target, bytes);
        if (IsKnownOpen(target.name, file)) {
            EXPECT_NE(finding, "") << target.name << "/" << file << " is mended: take it off the known-open list";
        } else {
            EXPECT_EQ(finding, "") << target.name << "/" << file;
        }
        ++inputs;
    }
    EXPECT_GT(inputs, 0u) << folder;
}

INSTANTIATE_TEST_SUITE_P(Targets, CorpusReplay, testing::ValuesIn(Targets().begin(), Targets().end()),
                         [](const testing::TestParamInfo<Target>& info) { return std::string(info.param.name); });

// A corpus folder without a target would be replayed by nothing.
TEST(CorpusFolders, EachNamesATarget) {
    for (const auto& entry : fs::directory_iterator(kCorpus))
        EXPECT_NE(FindTarget(entry.path().filename().string()), nullptr) << entry.path();
}

// The classes registered now, whether or not their seeds were written yet: the default object of
// each is saved, read and saved again the same, with and without its class record.
TEST(DefaultObjects, EveryRegisteredClassIsStableAcrossSaves) {
    PrepareProcess();
    std::vector<std::string> unsaved;
    const std::vector<Seed> seeds = ObjectSeeds(&unsaved);
    EXPECT_EQ(unsaved, std::vector<std::string>{}) << "default objects that cannot be saved";
    std::set<std::string> classes;
    for (const Seed& seed : seeds) {
        EXPECT_EQ(FindingOf(*FindTarget(seed.target), seed.bytes), "") << seed.target << "/" << seed.name;
        classes.insert(seed.name);
    }
    EXPECT_GT(classes.size(), 100u) << "the registry does not hold the model's classes: linked without them?";
}

}  // namespace
}  // namespace zw_fuzz
