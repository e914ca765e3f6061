// Every test process writes its files (PDF pages, pictures, documents) in a folder of its own.
//
// The shards of one suite, and suites started at once, share the TEST_TMPDIR a run gives them, and
// the tests write there under fixed names: two processes writing the same chapter's PDF at once
// read back each other's half-written file, or find it removed. Before any test runs, the process
// takes a folder below that one named after itself, and GoogleTest's temporary folder (which reads
// TEST_TMPDIR at each call) and the programs a GUI test starts answer it from then on.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

std::filesystem::path g_removeAtExit;

void RemoveOwnFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(g_removeAtExit, ignored);
}

const bool kOwnFolderTaken = [] {
    const char* given = std::getenv("TEST_TMPDIR");
    const bool runFolderGiven = given != nullptr && given[0] != '\0';
    std::error_code error;
    const std::filesystem::path base =
        runFolderGiven ? std::filesystem::path(given)
                       : std::filesystem::temp_directory_path(error) / ("zw-tests-" + std::to_string(getuid()));
    const std::filesystem::path own = base / ("process-" + std::to_string(getpid()));
    std::filesystem::create_directories(own, error);
    if (error) return false;  // GoogleTest's own folder then, shared as before
    setenv("TEST_TMPDIR", own.c_str(), 1);
    // A run's folder is removed by the run that made it; a folder made here only for this process
    // goes with the process.
    if (!runFolderGiven) {
        g_removeAtExit = own;
        std::atexit(RemoveOwnFolder);
    }
    return true;
}();

}  // namespace
