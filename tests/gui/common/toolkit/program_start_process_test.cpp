// Both programs, each started as a process of its own, reach their idle main window without the
// toolkit's icon theme or its SVG loader: the window shows no icon of the theme (the trees' fold
// arrows are kept pictures of the theme's arrows, the check marks wait for the first one made).
// Loading the two took some 9 ms of each start.

#include <sys/inotify.h>
#include <sys/types.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "gui/program_process.h"

namespace {

namespace fs = std::filesystem;
using guitest::ProgramProcess;
using guitest::WindowKind;

// The default icon theme's description, read by the toolkit as it loads the theme, copied into a
// data folder of the test's own that comes first among the program's data folders: its opening by
// the program is seen, and no other program's.
class WatchedIconTheme {
public:
    explicit WatchedIconTheme(const fs::path& folder) : file_(folder / "icons" / "Adwaita" / "index.theme") {
        fs::create_directories(file_.parent_path());
        std::error_code error;
        fs::copy_file("/usr/share/icons/Adwaita/index.theme", file_, error);
        if (error) return;
        watch_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (watch_ >= 0 && inotify_add_watch(watch_, file_.c_str(), IN_OPEN) < 0) {
            ::close(watch_);
            watch_ = -1;
        }
        const char* dirs = std::getenv("XDG_DATA_DIRS");
        dataFolders_ = folder.string() + ":" + (dirs != nullptr && *dirs != '\0' ? dirs : "/usr/local/share:/usr/share");
    }
    ~WatchedIconTheme() {
        if (watch_ >= 0) ::close(watch_);
    }
    bool Watching() const { return watch_ >= 0; }
    const std::string& DataFolders() const { return dataFolders_; }
    // The file has been opened since the watch began.
    bool Opened() const {
        alignas(inotify_event) char events[4096];
        return ::read(watch_, events, sizeof events) > 0;
    }

private:
    fs::path file_;
    int watch_ = -1;
    std::string dataFolders_;
};

// The processor time the process has taken, in clock ticks; nullopt once it has gone.
std::optional<long long> ProcessorTicks(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text;
    if (!std::getline(stat, text)) return std::nullopt;
    // After the command's name in parentheses: state, then fields 4 to 13, then utime and stime.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    long long user = 0, system = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14) user = std::stoll(field);
        if (i == 15) system = std::stoll(field);
    }
    return user + system;
}

// Waits until the process takes no processor time for `quiet` (its first paint and its idle
// handlers done); false when it has not settled within `timeout`.
bool AwaitIdle(pid_t pid, std::chrono::milliseconds quiet, std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    std::optional<long long> last = ProcessorTicks(pid);
    auto since = std::chrono::steady_clock::now();
    while (last && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        const std::optional<long long> now = ProcessorTicks(pid);
        if (now != last) {
            last = now;
            since = std::chrono::steady_clock::now();
        } else if (std::chrono::steady_clock::now() - since >= quiet) {
            return true;
        }
    }
    return false;
}

// The files the process has mapped (its libraries and the toolkit's mapped caches).
std::string MappedFiles(pid_t pid) {
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    std::ostringstream text;
    text << maps.rdbuf();
    return text.str();
}

class ProgramStartProcess : public ::testing::TestWithParam<const char*> {};

TEST_P(ProgramStartProcess, ReachesItsIdleMainWindowWithoutTheIconThemeOrItsSvgLoader) {
    guitest::ScratchFolder scratch;
    WatchedIconTheme theme(scratch.Path());
    ASSERT_TRUE(theme.Watching()) << "the icon theme's description could not be watched";
    ProgramProcess program(GetParam(), {}, {{"XDG_DATA_DIRS", theme.DataFolders()}});
    ASSERT_TRUE(program.Started());
    const auto window = program.WaitForWindow();
    ASSERT_TRUE(window) << "no window: " << program.StandardError();
    ASSERT_EQ(window->kind, WindowKind::MainWindow);
    ASSERT_TRUE(AwaitIdle(program.Pid(), std::chrono::seconds(1), std::chrono::seconds(60)))
        << "the program never settled after showing its main window";
    const std::string mapped = MappedFiles(program.Pid());
    ASSERT_NE(mapped.find("libgtk-3"), std::string::npos) << "the process's mapped files were not read";
    EXPECT_FALSE(theme.Opened()) << "the start loaded the icon theme: a mark or an arrow was looked up among its icons";
    EXPECT_EQ(mapped.find("librsvg"), std::string::npos)
        << "the start loaded the SVG loader: an icon was drawn from its SVG (the trees' fold arrows?)";
    program.Close(window->id);
    EXPECT_TRUE(program.WaitForExit()) << "the program did not end when its window was closed";
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, ProgramStartProcess, ::testing::Values("velquin", "tamsolo"));

}  // namespace
