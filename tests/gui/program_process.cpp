/*
 * Starts a program as a child process and drives it from outside, as a user at the display would.
 * The constructor spawns it with an edited environment and its standard error sent to a temporary
 * file, and the process id it keeps is what later picks out the program's windows. WaitForWindow
 * yields the window id that Title, PressEnter and Close take, and these four methods each open a
 * short-lived X connection. Running collects the exit status once and stores it, and the waits and
 * the destructor rely on that. ScratchFolder separately provides a temporary directory that goes
 * away with the object.
 */
#include "gui/program_process.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <thread>

#include "platform/core/program_folder.h"

extern char** environ;

namespace guitest {

namespace {

// The X library that the toolkit has loaded already; the tests link none of their own.
template <class F>
F X(const char* name) {
    // The cast checks nothing, so F has to match the C function's signature exactly. The result is
    // null when no loaded library exports the name.
    return reinterpret_cast<F>(dlsym(RTLD_DEFAULT, name));
}

// A connection of its own to the tests' display.
class XConnection {
public:
    // A null name makes Xlib take the display from the DISPLAY variable. Failure leaves display_
    // null instead of throwing, so callers test get() before using the other methods.
    XConnection() : display_(X<Display* (*)(const char*)>("XOpenDisplay")(nullptr)) {}
    ~XConnection() {
        if (display_ != nullptr) X<int (*)(Display*)>("XCloseDisplay")(display_);
    }
    // Copies would close the same display twice.
    XConnection(const XConnection&) = delete;
    XConnection& operator=(const XConnection&) = delete;
    Display* get() const { return display_; }
    Atom Intern(const char* name) const {
        // False has the server create an atom that does not exist yet, so comparing with a name no
        // client has used simply finds no match.
        return X<Atom (*)(Display*, const char*, Bool)>("XInternAtom")(display_, name, False);
    }
    Window Root() const { return X<Window (*)(Display*)>("XDefaultRootWindow")(display_); }

    // The property's items (32-bit ones come as longs), empty when the window has none.
    std::vector<unsigned long> Cardinals(Window window, Atom property) const {
        std::vector<unsigned long> values;
        // The values are copied inside the callback because Read frees the buffer as soon as it
        // returns.
        Read(window, property, 32, [&](const unsigned char* data, unsigned long count) {
            const auto* items = reinterpret_cast<const unsigned long*>(data);
            values.assign(items, items + count);
        });
        return values;
    }
    std::string Text(Window window, Atom property) const {
        std::string text;
        Read(window, property, 8, [&](const unsigned char* data, unsigned long count) {
            text.assign(reinterpret_cast<const char*>(data), count);
        });
        return text;
    }

private:
    // Hands the property's items to `use` when it has items of that format.
    template <class Use>
    void Read(Window window, Atom property, int wantedFormat, Use use) const {
        Atom type = 0;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        using Get = int (*)(Display*, Window, Atom, long, long, Bool, Atom, Atom*, int*, unsigned long*,
                            unsigned long*, unsigned char**);
        // The length 4096 counts 32-bit units, so at most 16384 bytes are read and a longer
        // property is cut there. Any property type is accepted; only the item format is checked
        // afterwards.
        if (X<Get>("XGetWindowProperty")(display_, window, property, 0, 4096, False, AnyPropertyType, &type, &format,
                                         &count, &after, &data) != Success ||
            data == nullptr)
            return;
        // Reading 8-bit data as longs would run past the buffer, so a property in another format
        // is treated like a missing one.
        if (format == wantedFormat) use(data, count);
        X<int (*)(void*)>("XFree")(data);
    }

    Display* display_;
};

// The program's top-level windows that are on the screen.
std::vector<Window> ShownWindows(const XConnection& x, pid_t pid) {
    std::vector<Window> shown;
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    using Query = int (*)(Display*, Window, Window*, Window*, Window**, unsigned*);
    if (!X<Query>("XQueryTree")(x.get(), x.Root(), &root, &parent, &children, &count)) return shown;
    const Atom pidAtom = x.Intern("_NET_WM_PID");
    for (unsigned i = 0; i < count; ++i) {
        const auto owner = x.Cardinals(children[i], pidAtom);
        if (owner.empty() || static_cast<pid_t>(owner.front()) != pid) continue;
        XWindowAttributes attributes{};
        if (X<int (*)(Display*, Window, XWindowAttributes*)>("XGetWindowAttributes")(x.get(), children[i],
                                                                                      &attributes) &&
            attributes.map_state == IsViewable) {
            shown.push_back(children[i]);
        }
    }
    if (children != nullptr) X<int (*)(void*)>("XFree")(children);
    return shown;
}

// The type property is a list of atoms, and the dialog atom anywhere in it makes the window a
// message box. A window without the property therefore counts as a main window.
bool IsOfKind(const XConnection& x, Window window, WindowKind kind) {
    const auto types = x.Cardinals(window, x.Intern("_NET_WM_WINDOW_TYPE"));
    const Atom dialog = x.Intern("_NET_WM_WINDOW_TYPE_DIALOG");
    const bool isDialog = std::find(types.begin(), types.end(), dialog) != types.end();
    return kind == WindowKind::MessageBox ? isDialog : !isDialog;
}

}  // namespace

ProgramProcess::ProgramProcess(const std::string& program, const std::vector<std::string>& arguments,
                               const std::vector<EnvironmentChange>& environment,
                               const std::filesystem::path& folder) {
    const std::filesystem::path path = platform::ProgramPath().parent_path() / program;
    char pattern[] = "/tmp/zw-program-stderr-XXXXXX";
    // mkstemp creates the file and writes its final name into pattern. The descriptor is not
    // needed, because the child opens the file again by name.
    const int errorFd = ::mkstemp(pattern);
    if (errorFd < 0) return;
    ::close(errorFd);
    errorFile_ = pattern;

    // Keying by name lets a change replace or remove an inherited variable without leaving
    // duplicates. The split is at the first equals sign, so "A=b=c" becomes name "A" with value
    // "b=c".
    std::map<std::string, std::string> variables;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry(*e);
        const auto equals = entry.find('=');
        if (equals != std::string::npos) variables[entry.substr(0, equals)] = entry.substr(equals + 1);
    }
    for (const auto& [name, value] : environment) {
        // A change without a value removes the variable, while one with an empty string keeps it
        // set but empty.
        if (value) {
            variables[name] = *value;
        } else {
            variables.erase(name);
        }
    }
    std::vector<std::string> entries;
    for (const auto& [name, value] : variables) entries.push_back(name + "=" + value);
    // These pointers lead into the strings of entries, so entries must be complete before this
    // loop and stay unchanged until the spawn. The same holds for args and argv below, which is
    // why the last switch is added first. Both arrays end with a null pointer.
    std::vector<char*> envp;
    for (std::string& entry : entries) envp.push_back(entry.data());
    envp.push_back(nullptr);

    std::vector<std::string> args{path.string()};
    args.insert(args.end(), arguments.begin(), arguments.end());
    // A design program's splash window would be the first window shown and take the first key or
    // click: the runs leave it out (the program takes the switch out of its command line).
    if (program == "velquin" || program == "tamsolo") args.push_back("--no-splash");
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The file actions run in the child, in the order added, before the program starts. Standard
    // input is at its end at once, and standard output stays the one inherited from the tests.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, errorFile_.c_str(), O_WRONLY | O_TRUNC, 0);
    if (!folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    // On failure the value of pid_ is unspecified, so it is set to -1, which Running takes as no
    // process.
    if (posix_spawn(&pid_, argv.front(), &actions, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
}

ProgramProcess::~ProgramProcess() {
    // Running also reaps a child that has just ended. One that is still alive is killed and then
    // waited for, so that no zombie remains.
    if (Running()) {
        ::kill(pid_, SIGKILL);
        int status = 0;
        ::waitpid(pid_, &status, 0);
    }
    if (!errorFile_.empty()) std::filesystem::remove(errorFile_);
}

bool ProgramProcess::Running() {
    // Once the status has been collected the system may give the process id to another process, so
    // a stored status stops further waiting and also keeps the callers from signalling that id.
    if (pid_ <= 0 || status_) return false;
    int status = 0;
    // With WNOHANG the call returns 0 while the child still runs. The stored value is the raw wait
    // status, not the exit code: on Linux, exit code 3 is stored as 768.
    if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        status_ = status;
        return false;
    }
    return true;
}

// Polls about every 50 ms and gives up early when the program ends. A timeout of zero returns
// nothing without looking at the windows.
std::optional<ShownWindow> ProgramProcess::WaitForWindow(std::chrono::milliseconds timeout) {
    XConnection x;
    if (x.get() == nullptr) return std::nullopt;
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (Running() && std::chrono::steady_clock::now() < end) {
        const std::vector<Window> shown = ShownWindows(x, pid_);
        // Message boxes are tried first, so when a box and its main window are both on the screen
        // the box is returned.
        for (WindowKind kind : {WindowKind::MessageBox, WindowKind::MainWindow}) {
            for (Window window : shown) {
                if (!IsOfKind(x, window, kind)) continue;
                // Let the toolkit finish drawing it before anyone presses a key in it.
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                // The pause comes on top of the timeout: a window found after 990 ms of a 1000 ms
                // limit is returned at about 1290 ms.
                return ShownWindow{window, kind};
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return std::nullopt;
}

std::string ProgramProcess::Title(unsigned long window) const {
    XConnection x;
    if (x.get() == nullptr) return {};
    return x.Text(window, x.Intern("_NET_WM_NAME"));
}

void ProgramProcess::PressEnter(unsigned long window) {
    XConnection x;
    if (x.get() == nullptr) return;
    XWindowAttributes attributes{};
    X<int (*)(Display*, Window, XWindowAttributes*)>("XGetWindowAttributes")(x.get(), window, &attributes);
    int left = 0, top = 0;
    Window child = 0;
    using Translate = int (*)(Display*, Window, Window, int, int, int*, int*, Window*);
    // Turns the window's own origin into root coordinates, because the fake motion below takes
    // screen positions.
    X<Translate>("XTranslateCoordinates")(x.get(), window, x.Root(), 0, 0, &left, &top, &child);
    // The X server's test extension moves the pointer and presses the key, as the program's user
    // would: the toolkit's own simulator asks a window of this process for its scale, and the tests
    // may have none open.
    using FakeMotion = int (*)(Display*, int, int, int, unsigned long);
    using FakeKey = int (*)(Display*, unsigned int, Bool, unsigned long);
    const auto motion = X<FakeMotion>("XTestFakeMotionEvent");
    const auto key = X<FakeKey>("XTestFakeKeyEvent");
    if (motion == nullptr || key == nullptr) return;
    const auto flush = X<int (*)(Display*)>("XFlush");
    // Aims at the middle of the window: with left 100 and width 400 the pointer goes to x 300. The
    // -1 stands for the screen the pointer is already on, and CurrentTime is 0, which here means
    // no delay.
    motion(x.get(), -1, left + attributes.width / 2, top + attributes.height / 2, CurrentTime);
    // Xlib buffers requests, so without this flush the motion could stay unsent during the pause
    // that gives the pointer's arrival time to take effect.
    flush(x.get());
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const unsigned int enter = X<KeyCode (*)(Display*, KeySym)>("XKeysymToKeycode")(x.get(), XK_Return);
    key(x.get(), enter, True, CurrentTime);
    // The release has to follow, or the server would regard the key as still held down.
    key(x.get(), enter, False, CurrentTime);
    flush(x.get());
}

// Sends the request that a window manager's close button sends. The program decides what to do
// with it and may ask a question first, so the window can outlast this call.
void ProgramProcess::Close(unsigned long window) {
    XConnection x;
    if (x.get() == nullptr) return;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = x.Intern("WM_PROTOCOLS");
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(x.Intern("WM_DELETE_WINDOW"));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the server delivers the event to the client that created the
    // window.
    X<int (*)(Display*, Window, Bool, long, XEvent*)>("XSendEvent")(x.get(), window, False, NoEventMask, &event);
    X<int (*)(Display*)>("XFlush")(x.get());
}

std::optional<int> ProgramProcess::WaitForExit(std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    // Running is checked before the clock, so a program that has already ended yields its status
    // even with a timeout of zero.
    while (Running()) {
        if (std::chrono::steady_clock::now() >= end) {
            ::kill(pid_, SIGKILL);
            int status = 0;
            ::waitpid(pid_, &status, 0);
            // The child is reaped here without storing a status, so the id is dropped to keep the
            // destructor from signalling it again.
            pid_ = -1;
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // This is the raw wait status that Running stored, or empty when no process was started.
    return status_;
}

// Returns what the file holds at the moment of the call, so output is complete only after the
// program has ended. The file lasts until the destructor runs.
std::string ProgramProcess::StandardError() const {
    std::ifstream in(errorFile_, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

ScratchFolder::ScratchFolder() {
    char pattern[] = "/tmp/zw-program-test-XXXXXX";
    // mkdtemp fills in the name in place. On failure path_ stays empty, and the destructor then
    // does nothing.
    if (::mkdtemp(pattern) != nullptr) path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    if (path_.empty()) return;
    std::error_code error;
    // Deleting a directory's entries needs write and search permission on it, which a test may
    // have taken away. The owner's rights are added before the increment, because that is the step
    // that descends into the directory.
    for (auto it = std::filesystem::recursive_directory_iterator(path_, error);
         it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (it->is_directory(error)) std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                                                  std::filesystem::perm_options::add, error);
    }
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, error);
    // The error code overloads keep a failed cleanup from throwing out of the destructor.
    std::filesystem::remove_all(path_, error);
}

}  // namespace guitest

// Xlib's macros end with this file: a unity build compiles other sources after it.
#undef None
#undef Bool
#undef Status
#undef True
#undef False
#undef Success
