/*
 * Spawns a program that sits beside the running executable and times, on the steady clock, how
 * long it takes until its main window is mapped or, if asked, until its threads go quiet.
 * StartUntilShown subscribes to the root window's events before it spawns, then alternates between
 * draining the event queue and checking that the child still runs. IsMainWindowOf judges each
 * mapped window by properties read through Connection, and IdleAfter carries on from there with
 * the same start and deadline. Connection and Started release what they hold in their destructors,
 * so every return closes the display and ends the child.
 */
#include "bench/support/window_watch.h"

#include "platform/core/program_folder.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

extern char** environ;

namespace zw_bench {

namespace {

class Connection {
public:
    Connection() : display_(XOpenDisplay(nullptr)) {}
    ~Connection() {
        if (display_ != nullptr) XCloseDisplay(display_);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    Display* get() const { return display_; }

    // Xlib hands out format 32 items as C longs, 8 bytes each on 64-bit Linux, so the data must be
    // read as unsigned long and not as a 32-bit type.
    std::vector<unsigned long> Cardinals(Window window, const char* property) const {
        std::vector<unsigned long> values;
        Read(window, property, 32, [&](unsigned char* data, unsigned long count) {
            const auto* items = reinterpret_cast<const unsigned long*>(data);
            values.assign(items, items + count);
        });
        return values;
    }
    std::string Text(Window window, const char* property) const {
        std::string text;
        Read(window, property, 8, [&](unsigned char* data, unsigned long count) {
            text.assign(reinterpret_cast<const char*>(data), count);
        });
        return text;
    }
    Atom Intern(const char* name) const { return XInternAtom(display_, name, False); }

private:
    // Calls use only for data of the wanted format, so a missing property or one of another format
    // leaves the caller's result empty. The buffer is freed right after the call, so use has to
    // copy what it needs. The length 4096 counts 32-bit units: at most 16384 bytes are read.
    template <class Use>
    void Read(Window window, const char* property, int wantedFormat, Use use) const {
        Atom type = 0;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display_, window, Intern(property), 0, 4096, False, AnyPropertyType, &type, &format,
                               &count, &after, &data) != Success ||
            data == nullptr)
            return;
        if (format == wantedFormat) use(data, count);
        XFree(data);
    }

    Display* display_;
};

bool IsMainWindowOf(const Connection& x, Window window, pid_t pid) {
    const auto owner = x.Cardinals(window, "_NET_WM_PID");
    // A window that doesn't state its process id can't be matched and is passed over.
    if (owner.empty() || static_cast<pid_t>(owner.front()) != pid) return false;
    const auto types = x.Cardinals(window, "_NET_WM_WINDOW_TYPE");
    // The type property is a list, and one dialog entry anywhere in it rules the window out. A
    // window without the property counts as a main window.
    return std::find(types.begin(), types.end(), x.Intern("_NET_WM_WINDOW_TYPE_DIALOG")) == types.end();
}

// A started program, ended with the object.
class Started {
public:
    Started(const std::string& program, const std::vector<std::string>& arguments) {
        std::vector<std::string> args{(platform::ProgramPath().parent_path() / program).string()};
        args.insert(args.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        // argv points into the strings of args, so args must be complete before this loop: a later
        // insertion could move the strings and leave the pointers dangling.
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // These redirections apply in the child only; its standard output stays the one inherited
        // from this process.
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        if (posix_spawn(&pid_, argv.front(), &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    // A child that has already ended is just reaped; otherwise it is killed and waited for, so no
    // zombie remains. The guard on pid_ matters because kill with 0 or -1 would signal a whole
    // group of processes.
    ~Started() {
        if (pid_ <= 0) return;
        int status = 0;
        if (::waitpid(pid_, &status, WNOHANG) == pid_) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, &status, 0);
    }
    Started(const Started&) = delete;
    Started& operator=(const Started&) = delete;

    pid_t Pid() const { return pid_; }
    bool Ended() {
        int status = 0;
        if (::waitpid(pid_, &status, WNOHANG) != pid_) return false;
        // The successful wait has reaped the child and the system may reuse its number, so it is
        // forgotten here to keep the destructor from killing a stranger.
        pid_ = -1;
        return true;
    }

private:
    pid_t pid_ = -1;
};

// The processor time of every thread of the process so far (the scheduler's nanoseconds of each
// task); negative once the process is gone.
double ProcessThreadsSeconds(pid_t pid) {
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    std::error_code error;
    double seconds = 0.0;
    bool any = false;
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        std::ifstream stat(task.path() / "schedstat");
        unsigned long long ranNs = 0;
        // A thread that ends between the listing and this read yields no number and is skipped.
        if (stat >> ranNs) {
            seconds += static_cast<double>(ranNs) * 1e-9;
            any = true;
        }
    }
    return any ? seconds : -1.0;
}

// From the mapping on, the first moment after which the program stays idle (window_watch.h); its
// seconds from `start`, or nullopt when the program ended or never went idle before `end`.
std::optional<double> IdleAfter(pid_t pid, std::chrono::steady_clock::time_point start,
                                std::chrono::steady_clock::time_point end) {
    struct Sample {
        double wall, cpu;
    };
    std::vector<Sample> samples;
    const auto now = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
    while (std::chrono::steady_clock::now() < end) {
        const double cpu = ProcessThreadsSeconds(pid);
        if (cpu < 0.0) return std::nullopt;
        samples.push_back({now(), cpu});
        // The earliest sample whose following window is complete and nearly without processor time.
        for (std::size_t first = 0; first < samples.size(); ++first) {
            // Later samples are newer still, so their windows can't be complete either.
            if (samples.back().wall - samples[first].wall < kIdleWindowSeconds) break;
            std::size_t last = first;
            while (last + 1 < samples.size() && samples[last + 1].wall - samples[first].wall <= kIdleWindowSeconds)
                ++last;
            // With a start at 0.500 s and 0.0400 s of processor time, and the last sample within
            // the window at 0.699 s and 0.0405 s, the 0.0005 s used is below the limit and 0.500
            // is returned. The 0.2 s spent observing is thus not part of the result.
            if (samples[last].cpu - samples[first].cpu < kIdleCpuSeconds) return samples[first].wall;
        }
        ::usleep(1000);
    }
    return std::nullopt;
}

}  // namespace

std::optional<ShownMainWindow> StartUntilShown(const std::string& program, const std::vector<std::string>& arguments,
                                               std::chrono::milliseconds timeout, StartEnd startEnd) {
    Connection x;
    if (x.get() == nullptr) return std::nullopt;
    // Told of every window mapped on the screen from now on.
    XSelectInput(x.get(), DefaultRootWindow(x.get()), SubstructureNotifyMask);
    // Makes the server process the event selection before the program starts; left in Xlib's
    // output buffer, it could come too late for a quick first window.
    XSync(x.get(), False);
    const auto start = std::chrono::steady_clock::now();
    // Declared after the connection and so destroyed before it: the child is gone by the time the
    // display closes.
    Started started(program, arguments);
    if (started.Pid() <= 0) return std::nullopt;
    const auto end = start + timeout;
    while (std::chrono::steady_clock::now() < end) {
        // XNextEvent blocks on an empty queue, which would defeat the timeout, so it is called
        // only while events are pending.
        while (XPending(x.get()) > 0) {
            XEvent event{};
            XNextEvent(x.get(), &event);
            if (event.type != MapNotify || event.xmap.override_redirect) continue;
            // Taken before the property reads, whose round trips to the server would otherwise
            // count as start time.
            const auto shown = std::chrono::steady_clock::now();
            if (!IsMainWindowOf(x, event.xmap.window, started.Pid())) continue;
            ShownMainWindow window{std::chrono::duration<double>(shown - start).count(),
                                   x.Text(event.xmap.window, "_NET_WM_NAME")};
            if (startEnd == StartEnd::Idle) {
                const std::optional<double> idle = IdleAfter(started.Pid(), start, end);
                if (!idle) return std::nullopt;
                window.seconds = std::max(*idle, window.seconds);
            }
            return window;
        }
        // Checked only once the queue is drained, so that a window event already received is
        // handled before the child's end is noticed.
        if (started.Ended()) return std::nullopt;
        // Wakes early when the server sends something; the 5 ms limit lets the loop look again at
        // the child and the deadline.
        pollfd wait{ConnectionNumber(x.get()), POLLIN, 0};
        ::poll(&wait, 1, 5);
    }
    return std::nullopt;
}

}  // namespace zw_bench
