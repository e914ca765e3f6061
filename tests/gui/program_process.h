#pragma once
// One of the build's programs run as a process of its own on the tests' display, and driven from
// outside as a user would: its windows found on the screen, Enter pressed in its message box, its
// main window closed. Every wait has an end, so that a program that hangs fails the test.

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace guitest {

enum class WindowKind { MessageBox, MainWindow };

struct ShownWindow {
    unsigned long id = 0;
    WindowKind kind = WindowKind::MainWindow;
};

class ProgramProcess {
public:
    // A variable set to a value, or removed (nullopt), in the program's environment.
    using EnvironmentChange = std::pair<std::string, std::optional<std::string>>;

    // Starts `program` (a file name in the build's program folder) with the arguments, each passed
    // as it stands (each design program also gets --no-splash), in `folder` (the tests' own when empty). Its standard error goes to a file that
    // StandardError reads.
    ProgramProcess(const std::string& program, const std::vector<std::string>& arguments,
                   const std::vector<EnvironmentChange>& environment = {},
                   const std::filesystem::path& folder = {});
    ~ProgramProcess();  // a process still running is killed
    ProgramProcess(const ProgramProcess&) = delete;
    ProgramProcess& operator=(const ProgramProcess&) = delete;

    bool Started() const { return pid_ > 0; }
    pid_t Pid() const { return pid_; }

    // The first window that the program shows on the screen (a message box before its main window);
    // nullopt when none came within the time or the program ended first. The time is long because a
    // program built with the sanitizers takes 20 s and more to show its first window on a machine
    // busy with the other suites; a window that comes sooner ends the wait at once.
    std::optional<ShownWindow> WaitForWindow(std::chrono::milliseconds timeout = std::chrono::seconds(90));
    // The title of a window of the program (UTF-8).
    std::string Title(unsigned long window) const;
    // Enter pressed in the window: the pointer is moved over it (without a window manager the
    // keyboard goes to the window under the pointer), then the key is pressed and let go.
    void PressEnter(unsigned long window);
    // What a window manager sends when the user clicks the window's close box.
    void Close(unsigned long window);

    // The wait status of the ended program; nullopt when it had not ended within the time (it is
    // then killed).
    std::optional<int> WaitForExit(std::chrono::milliseconds timeout = std::chrono::seconds(60));

    std::string StandardError() const;

private:
    bool Running();

    pid_t pid_ = -1;
    std::optional<int> status_;
    std::filesystem::path errorFile_;
};

// A fresh folder removed with all it holds at the end; folders in it that were made read-only are
// made writable first.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace guitest
