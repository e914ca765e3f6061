/*
 * Acts as the source of a drag and talks to the target window in X client messages on a display
 * connection separate from the toolkit's. DropFiles first reads the target's protocol version,
 * then announces the drag, waits for the target's answer, and drops or leaves accordingly. While
 * it waits, PumpUntil keeps evaluating a condition that also serves this connection, so the
 * target's request for the file list is answered in the middle of the wait. The `failure` text
 * steers the run: once it is set, the remaining protocol steps are skipped and only the cleanup
 * follows.
 */
#include "gui/common/xdnd_drop.h"

#include <dlfcn.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstring>
#include <functional>

#include <wx/toplevel.h>
#include <wx/window.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include "gui/gui_test_support.h"

namespace guitest {

namespace {

// The X window of a top-level window of the toolkit (its calls looked up in the toolkit loaded).
Window ToolkitWindow(wxWindow& window) {
    using WidgetWindow = void* (*)(void*);
    using WindowId = unsigned long (*)(void*);
    // Looked up once per process; the result is kept even when it is null, which happens if the
    // loaded toolkit has no X11 backend.
    static const auto widgetWindow = reinterpret_cast<WidgetWindow>(dlsym(RTLD_DEFAULT, "gtk_widget_get_window"));
    static const auto xid = reinterpret_cast<WindowId>(dlsym(RTLD_DEFAULT, "gdk_x11_window_get_xid"));
    if (widgetWindow == nullptr || xid == nullptr || window.GetHandle() == nullptr) return 0;
    void* shown = widgetWindow(window.GetHandle());
    // A widget has no window before it is realized; 0 then tells DropFiles that there is no
    // target.
    return shown != nullptr ? xid(shown) : 0;
}

std::string FileUri(const std::filesystem::path& path) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string uri = "file://";
    // Unsigned, because isalnum takes no negative char and `c >> 4` has to stay within kHex.
    for (unsigned char c : path.string()) {
        if (std::isalnum(c) || std::strchr("/-_.~", c) != nullptr) {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 15];
        }
    }
    return uri;
}

// The display library's calls, looked up in the library the toolkit has loaded (the tests link none).
template <class F>
F X(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_DEFAULT, name));
}
// Each pointer is resolved by its own initializer when an object is made. The signatures are
// written by hand and the cast accepts anything, so they must match Xlib.h.
struct Xlib {
    Display* (*openDisplay)(const char*) = X<decltype(openDisplay)>("XOpenDisplay");
    int (*closeDisplay)(Display*) = X<decltype(closeDisplay)>("XCloseDisplay");
    Atom (*internAtom)(Display*, const char*, Bool) = X<decltype(internAtom)>("XInternAtom");
    Window (*createSimpleWindow)(Display*, Window, int, int, unsigned, unsigned, unsigned, unsigned long, unsigned long) =
        X<decltype(createSimpleWindow)>("XCreateSimpleWindow");
    int (*destroyWindow)(Display*, Window) = X<decltype(destroyWindow)>("XDestroyWindow");
    int (*setSelectionOwner)(Display*, Atom, Window, Time) = X<decltype(setSelectionOwner)>("XSetSelectionOwner");
    int (*getWindowProperty)(Display*, Window, Atom, long, long, Bool, Atom, Atom*, int*, unsigned long*, unsigned long*,
                             unsigned char**) = X<decltype(getWindowProperty)>("XGetWindowProperty");
    int (*free)(void*) = X<decltype(free)>("XFree");
    Status (*sendEvent)(Display*, Window, Bool, long, XEvent*) = X<decltype(sendEvent)>("XSendEvent");
    int (*flush)(Display*) = X<decltype(flush)>("XFlush");
    int (*pending)(Display*) = X<decltype(pending)>("XPending");
    int (*nextEvent)(Display*, XEvent*) = X<decltype(nextEvent)>("XNextEvent");
    int (*changeProperty)(Display*, Window, Atom, Atom, int, int, const unsigned char*, int) =
        X<decltype(changeProperty)>("XChangeProperty");
    // Must hold before any pointer is called; a member added above belongs in this list too.
    bool Ok() const {
        return openDisplay && closeDisplay && internAtom && createSimpleWindow && destroyWindow && setSelectionOwner &&
               getWindowProperty && free && sendEvent && flush && pending && nextEvent && changeProperty;
    }
};

}  // namespace

DropSeen DropFiles(wxWindow& window, const std::vector<std::filesystem::path>& files) {
    DropSeen seen;
    wxWindow* top = wxGetTopLevelParent(&window);
    const Window target = top != nullptr ? ToolkitWindow(*top) : 0;
    if (target == 0) {
        seen.failure = "the window has no X window";
        return seen;
    }
    const Xlib x;
    Display* display = x.Ok() ? x.openDisplay(nullptr) : nullptr;
    if (display == nullptr) {
        seen.failure = "no display";
        return seen;
    }
    // False creates an atom that the server does not know yet, instead of returning None.
    const auto atom = [&x, display](const char* name) { return x.internAtom(display, name, False); };
    const Atom aware = atom("XdndAware"), enter = atom("XdndEnter"), position = atom("XdndPosition"),
               status = atom("XdndStatus"), drop = atom("XdndDrop"), finished = atom("XdndFinished"),
               selection = atom("XdndSelection"), copy = atom("XdndActionCopy"), uriList = atom("text/uri-list");
    // Never mapped: it only gives the target an address for its answers and the selection an
    // owner.
    const Window source = x.createSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    x.setSelectionOwner(display, selection, source, CurrentTime);

    // The protocol version the window speaks (its XdndAware property), at most 5.
    long version = 5;
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* value = nullptr;
    if (x.getWindowProperty(display, target, aware, 0, 1, False, AnyPropertyType, &type, &format, &count, &after, &value) ==
            Success &&
        value != nullptr && count == 1) {
        // Xlib hands out 32-bit properties as an array of long, even where long has 64 bits. A
        // window that speaks 4 gives 4, one that speaks 6 gives 5.
        version = std::min<long>(5, *reinterpret_cast<long*>(value));
    } else {
        seen.failure = "the window takes no drops (no XdndAware)";
    }
    if (value != nullptr) x.free(value);

    std::string list;
    // text/uri-list ends every entry with CR LF, the last one too.
    for (const std::filesystem::path& file : files) list += FileUri(file) + "\r\n";

    const auto send = [&](Atom message, long l1, long l2, long l3, long l4) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.display = display;
        event.xclient.window = target;
        event.xclient.message_type = message;
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(source);
        event.xclient.data.l[1] = l1;
        event.xclient.data.l[2] = l2;
        event.xclient.data.l[3] = l3;
        event.xclient.data.l[4] = l4;
        // With an empty event mask the server delivers to the client that created the target,
        // whatever events that client selected.
        x.sendEvent(display, target, False, NoEventMask, &event);
        x.flush(display);
    };
    // The source's side: the window's answers, and its request for the files.
    bool statusCame = false;
    const auto serve = [&] {
        // Drains only what has arrived: nextEvent on an empty queue would block, and the wait
        // could not reach its time limit.
        while (x.pending(display) > 0) {
            XEvent event;
            x.nextEvent(display, &event);
            if (event.type == ClientMessage && event.xclient.message_type == status) {
                statusCame = true;
                // Bit 0 is the target's yes or no; a later status replaces an earlier one.
                seen.accepted = (event.xclient.data.l[1] & 1) != 0;
            } else if (event.type == ClientMessage && event.xclient.message_type == finished) {
                seen.finished = true;
            } else if (event.type == SelectionRequest) {
                const XSelectionRequestEvent& request = event.xselectionrequest;
                XEvent reply{};
                reply.xselection.type = SelectionNotify;
                reply.xselection.display = display;
                reply.xselection.requestor = request.requestor;
                reply.xselection.selection = request.selection;
                reply.xselection.target = request.target;
                reply.xselection.time = request.time;
                // None means refusal, so a request for another type still gets an answer.
                reply.xselection.property = None;
                if (request.target == uriList) {
                    // Older requestors may leave the property out; the convention is then to use
                    // the target atom as its name.
                    const Atom property = request.property != None ? request.property : request.target;
                    // The data has to be in place before the notification below, since the
                    // requestor reads it on receiving that.
                    x.changeProperty(display, request.requestor, property, uriList, 8, PropModeReplace,
                                    reinterpret_cast<const unsigned char*>(list.data()), static_cast<int>(list.size()));
                    reply.xselection.property = property;
                    seen.dataTaken = true;
                }
                x.sendEvent(display, request.requestor, False, NoEventMask, &reply);
                x.flush(display);
            }
        }
    };
    const auto waitFor = [&](const std::function<bool()>& done) {
        return PumpUntil(
            [&] {
                // Runs before the test, so that `done` sees the flags set by events that have just
                // come in.
                serve();
                return done();
            },
            std::chrono::milliseconds(10000));
    };

    if (seen.failure.empty()) {
        const wxRect area = top->GetScreenRect();
        // Root coordinates packed as x in the upper 16 bits and y in the lower. A window at (100,
        // 50) of 800 by 600 gives (500 << 16) | 350 = 32768350.
        const long where = (static_cast<long>(area.x + area.width / 2) << 16) | (area.y + area.height / 2);
        // The version goes in the top byte; bit 0 stays clear because the single type offered fits
        // in the message itself.
        send(enter, version << 24, static_cast<long>(uriList), 0, 0);
        send(position, 0, where, CurrentTime, static_cast<long>(copy));
        // Waits for any status, not for acceptance, so a refusal ends the wait at once.
        if (!waitFor([&] { return statusCame; })) seen.failure = "the window did not answer the drag (XdndStatus)";
    }
    if (seen.failure.empty() && seen.accepted) {
        send(drop, 0, CurrentTime, 0, 0);
        if (!waitFor([&] { return seen.finished; })) seen.failure = "the window did not finish the drop (XdndFinished)";
    } else if (seen.failure.empty()) {
        // A refused drag must not be dropped; the leave message lets the target end its drag
        // state.
        send(atom("XdndLeave"), 0, 0, 0, 0);
        seen.failure = "the window refused the drag";
    }
    // Reached on every path once the display is open. Destroying the source also gives up the
    // selection.
    x.destroyWindow(display, source);
    x.closeDisplay(display);
    return seen;
}

}  // namespace guitest
