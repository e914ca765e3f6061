// Every input of the fuzz corpus (the seeds and each past finding) runs through its target in the
// plain test build, so that a reader that breaks again fails here at once, without sanitizers.

#include "fuzz/paths/replay_paths.h"
#include "fuzz/targets/fuzz_target.h"
#include "fuzz/targets/round_trip.h"
#include "fuzz/targets/seeds.h"
#include "platform/core/persistent_object.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace zw_fuzz {
namespace {

namespace fs = std::filesystem;

const fs::path kCorpus = CorpusFolder();

// Findings kept in the corpus whose mend is on its way from another branch: each must still be a
// finding (a mend that lands makes this test say so, and the entry goes).
struct KnownOpen {
    const char* target;
    const char* file;
};
// None at present; an entry names the target and the file, with a line on the fault.
constexpr std::array<KnownOpen, 0> kKnownOpen{};

bool IsKnownOpen(const std::string& target, const std::string& file) {
    return std::any_of(kKnownOpen.begin(), kKnownOpen.end(),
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

}  // namespace

void PrintTo(const Target& target, std::ostream* os) { *os << target.name; }

namespace {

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

// A corpus folder without a target would be replayed by nothing: each names a target of one of the
// programs (this suite replays its own program's; the other program's suite the rest), and each
// target of this program is one that tools/fuzz.sh builds.
TEST(CorpusFolders, EachNamesATarget) {
    std::istringstream list(AllTargetNames());
    const std::vector<std::string> all{std::istream_iterator<std::string>(list), std::istream_iterator<std::string>()};
    const auto listed = [&](const std::string& name) { return std::find(all.begin(), all.end(), name) != all.end(); };
    for (const auto& entry : fs::directory_iterator(kCorpus)) EXPECT_TRUE(listed(entry.path().filename().string())) << entry.path();
    for (const Target& target : Targets()) EXPECT_TRUE(listed(target.name)) << target.name;
}

// Every persistent class of the program's sources is in the registry that the targets walk: a
// library of records that the fuzz executables do not take whole would leave its classes unfuzzed.
TEST(Registry, HoldsEveryPersistentClassOfTheSources) {
    const std::regex implement(R"(ZW_IMPLEMENT_(PERSISTENT|ABSTRACT)\(\s*(\w+))");
    std::size_t found = 0;
    for (const char* tree : ProgramSourceFolders()) {
        const fs::path root = SourceRoot() / tree;
        if (!fs::exists(root)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            if (entry.path().extension() != ".cpp") continue;
            std::ifstream in(entry.path());
            const std::string source{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            for (std::sregex_iterator m(source.begin(), source.end(), implement), end; m != end; ++m) {
                EXPECT_NE(platform::RuntimeClass::Find((*m)[2].str()), nullptr) << (*m)[2] << " of " << entry.path();
                ++found;
            }
        }
    }
    EXPECT_GT(found, 100u);
}

// A class said to be only read is one of the registry's: a renamed class would be saved again.
TEST(Registry, HoldsEveryClassThatIsOnlyRead) {
    for (const std::string_view name : ReadOnlyClasses()) EXPECT_NE(platform::RuntimeClass::Find(name), nullptr) << name;
}

// The classes registered now, whether or not their seeds were written yet: the default object of
// each is saved, read and saved again the same, with and without its class record; so is a new
// document of the program.
TEST(DefaultObjects, EveryRegisteredClassAndANewDocumentAreStableAcrossSaves) {
    PrepareProcess();
    std::vector<std::string> unsaved;
    const std::vector<Seed> seeds = GeneratedSeeds(&unsaved);
    EXPECT_EQ(unsaved, std::vector<std::string>{}) << "default objects that cannot be saved";
    for (const Seed& seed : seeds)
        EXPECT_EQ(FindingOf(*FindTarget(seed.target), seed.bytes), "") << seed.target << "/" << seed.name;
}

}  // namespace
}  // namespace zw_fuzz
