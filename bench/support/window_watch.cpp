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
    if (owner.empty() || static_cast<pid_t>(owner.front()) != pid) return false;
    const auto types = x.Cardinals(window, "_NET_WM_WINDOW_TYPE");
    return std::find(types.begin(), types.end(), x.Intern("_NET_WM_WINDOW_TYPE_DIALOG")) == types.end();
}

// A started program, ended with the object.
class Started {
public:
    Started(const std::string& program, const std::vector<std::string>& arguments) {
        std::vector<std::string> args{(platform::ProgramPath().parent_path() / program).string()};
        args.insert(args.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        if (posix_spawn(&pid_, argv.front(), &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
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
        pid_ = -1;
        return true;
    }

private:
    pid_t pid_ = -1;
};

}  // namespace

std::optional<ShownMainWindow> StartUntilShown(const std::string& program, const std::vector<std::string>& arguments,
                                               std::chrono::milliseconds timeout) {
    Connection x;
    if (x.get() == nullptr) return std::nullopt;
    // Told of every window mapped on the screen from now on.
    XSelectInput(x.get(), DefaultRootWindow(x.get()), SubstructureNotifyMask);
    XSync(x.get(), False);
    const auto start = std::chrono::steady_clock::now();
    Started started(program, arguments);
    if (started.Pid() <= 0) return std::nullopt;
    const auto end = start + timeout;
    while (std::chrono::steady_clock::now() < end) {
        while (XPending(x.get()) > 0) {
            XEvent event{};
            XNextEvent(x.get(), &event);
            if (event.type != MapNotify || event.xmap.override_redirect) continue;
            const auto shown = std::chrono::steady_clock::now();
            if (!IsMainWindowOf(x, event.xmap.window, started.Pid())) continue;
            return ShownMainWindow{std::chrono::duration<double>(shown - start).count(),
                                   x.Text(event.xmap.window, "_NET_WM_NAME")};
        }
        if (started.Ended()) return std::nullopt;
        pollfd wait{ConnectionNumber(x.get()), POLLIN, 0};
        ::poll(&wait, 1, 5);
    }
    return std::nullopt;
}

}  // namespace zw_bench
