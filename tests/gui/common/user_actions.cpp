#include "gui/common/user_actions.h"

#include <gtest/gtest.h>
#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>

#include <wx/app.h>
#include <wx/arrstr.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/grid.h>
#include <wx/image.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>
#include <wx/window.h>

#include "platform/core/message_service.h"

namespace guitest {

void Settle() {
    // Until the toolkit is quiet: the display's answer to what was sent is in (the events a user's
    // action made with it), and every event, posted call and idle handler is done. Its timers are
    // not waited for (a window's next frame, a caret's blink); a test that needs one waits for what
    // it brings (PumpUntil). Bounded, for an idle handler that always asks for more.
    constexpr auto kLongest = std::chrono::milliseconds(250);
    const auto end = std::chrono::steady_clock::now() + kLongest;
    do {
        SyncWithDisplay();
        PumpEvents();
        SyncWithDisplay();
    } while (MillisecondsToToolkitWork() == 0 && std::chrono::steady_clock::now() < end);
}

int GtkResponse(int answer) {
    switch (answer) {
    case wxID_YES: return kGtkYes;
    case wxID_NO: return kGtkNo;
    case wxID_CANCEL: return kGtkCancel;
    default: return -5;  // GTK_RESPONSE_OK
    }
}

void Click(wxWindow& window) {
    wxUIActionSimulator sim;
    const wxRect rect = window.GetScreenRect();
    sim.MouseMove(rect.GetLeft() + rect.GetWidth() / 2, rect.GetTop() + rect.GetHeight() / 2);
    Settle();
    sim.MouseClick();
    Settle();
}

void SlowClick(wxWindow& window, const std::function<void()>& whileHeld) {
    wxUIActionSimulator sim;
    const wxRect rect = window.GetScreenRect();
    sim.MouseMove(rect.GetLeft() + rect.GetWidth() / 2, rect.GetTop() + rect.GetHeight() / 2);
    Settle();
    sim.MouseDown();
    for (int i = 0; i < 20; ++i) Settle();
    if (whileHeld) whileHeld();
    sim.MouseUp();
    Settle();
}

void PressKey(int keyCode) {
    wxUIActionSimulator sim;
    sim.Char(keyCode);
    Settle();
}

void PressKeyWith(int keyCode, int modifiers) {
    wxUIActionSimulator sim;
    sim.Char(keyCode, modifiers);
    Settle();
}

bool FocusOn(wxWindow& window) {
    window.SetFocus();
    return PumpUntil([&window] { return wxWindow::FindFocus() == &window; });
}

void TypeInto(wxWindow& edit, const std::string& text) {
    if (auto* control = dynamic_cast<wxTextCtrl*>(&edit)) control->SetValue(wxString::FromUTF8(text));
    Settle();
}

void ClickAt(wxWindow& window, int x, int y, bool twice) {
    wxUIActionSimulator sim;
    const wxPoint screen = window.ClientToScreen(wxPoint(x, y));
    sim.MouseMove(screen.x, screen.y);
    Settle();
    if (twice) sim.MouseDblClick();
    else sim.MouseClick();
    Settle();
}

bool ClickFromAnotherThread(int screenX, int screenY) {
    // Xlib and XTest, as the toolkit has loaded them; a connection of this thread's own.
    using OpenDisplay = void* (*)(const char*);
    using CloseDisplay = int (*)(void*);
    using Flush = int (*)(void*);
    using FakeMotion = int (*)(void*, int, int, int, unsigned long);
    using FakeButton = int (*)(void*, unsigned, int, unsigned long);
    const auto open = reinterpret_cast<OpenDisplay>(dlsym(RTLD_DEFAULT, "XOpenDisplay"));
    const auto close = reinterpret_cast<CloseDisplay>(dlsym(RTLD_DEFAULT, "XCloseDisplay"));
    const auto flush = reinterpret_cast<Flush>(dlsym(RTLD_DEFAULT, "XFlush"));
    const auto motion = reinterpret_cast<FakeMotion>(dlsym(RTLD_DEFAULT, "XTestFakeMotionEvent"));
    const auto button = reinterpret_cast<FakeButton>(dlsym(RTLD_DEFAULT, "XTestFakeButtonEvent"));
    if (open == nullptr || close == nullptr || flush == nullptr || motion == nullptr || button == nullptr) return false;
    void* display = open(nullptr);
    if (display == nullptr) return false;
    motion(display, -1, screenX, screenY, 0);
    flush(display);
    wxMilliSleep(50);  // the pointer is over the button before it goes down
    button(display, 1, 1, 0);
    flush(display);
    wxMilliSleep(20);
    button(display, 1, 0, 0);
    flush(display);
    close(display);
    return true;
}

void TypeAndClick(wxWindow& window, int editId, const std::string& text, wxWindow& next) {
    wxWindow* edit = window.FindWindow(editId);
    ASSERT_NE(edit, nullptr) << editId;
    ASSERT_TRUE(FocusOn(*edit));
    TypeInto(*edit, text);
    Click(next);
}

bool AwaitLayout(wxWindow& window) {
    // The toolkit's frames come by its own timer, which the pumping lets run; the layout is not
    // forced between frames (the toolkit lays a half-configured window out badly then: scroll
    // bars given less than their least size).
    using AllocatedSize = int (*)(void*);
    const auto find = [](const char* name) { return dlsym(RTLD_DEFAULT, name); };
    static const auto width = reinterpret_cast<AllocatedSize>(find("gtk_widget_get_allocated_width"));
    static const auto height = reinterpret_cast<AllocatedSize>(find("gtk_widget_get_allocated_height"));
    void* widget = window.GetHandle();
    if (width == nullptr || height == nullptr || widget == nullptr) return false;
    const auto laidOut = [&] {
        const wxSize size = window.GetSize();
        return width(widget) == size.x && height(widget) == size.y;
    };
    return PumpUntil(
        [&] {
            SyncWithDisplay();
            PumpEvents();
            if (!laidOut()) return false;
            // The layout's size events may give the window another size yet (a toplevel's client
            // area found other than the program reckoned it).
            PumpEvents();
            return laidOut();
        },
        std::chrono::milliseconds(2000));
}

wxImage DrawWindow(wxWindow& window) {
    using DrawWidget = void (*)(void*, void*);
    using WidgetWindow = void* (*)(void*);
    using AllocatedSize = int (*)(void*);
    using SimilarSurface = void* (*)(void*, int, int, int);
    using ImageSurfaceCreate = void* (*)(int, int, int);
    using SurfaceData = unsigned char* (*)(void*);
    using SurfaceStride = int (*)(void*);
    using Create = void* (*)(void*);
    using SetSource = void (*)(void*, void*, double, double);
    using Destroy = void (*)(void*);
    // The toolkit's headers are not part of the build: its functions are looked up in the libraries
    // already loaded.
    const auto find = [](const char* name) { return dlsym(RTLD_DEFAULT, name); };
    static const auto drawWidget = reinterpret_cast<DrawWidget>(find("gtk_widget_draw"));
    static const auto widgetWindow = reinterpret_cast<WidgetWindow>(find("gtk_widget_get_window"));
    static const auto width = reinterpret_cast<AllocatedSize>(find("gtk_widget_get_allocated_width"));
    static const auto height = reinterpret_cast<AllocatedSize>(find("gtk_widget_get_allocated_height"));
    static const auto similarSurface = reinterpret_cast<SimilarSurface>(find("gdk_window_create_similar_surface"));
    static const auto imageCreate = reinterpret_cast<ImageSurfaceCreate>(find("cairo_image_surface_create"));
    static const auto surfaceFlush = reinterpret_cast<Destroy>(find("cairo_surface_flush"));
    static const auto surfaceData = reinterpret_cast<SurfaceData>(find("cairo_image_surface_get_data"));
    static const auto surfaceStride = reinterpret_cast<SurfaceStride>(find("cairo_image_surface_get_stride"));
    static const auto create = reinterpret_cast<Create>(find("cairo_create"));
    static const auto setSource = reinterpret_cast<SetSource>(find("cairo_set_source_surface"));
    static const auto paint = reinterpret_cast<Destroy>(find("cairo_paint"));
    static const auto destroy = reinterpret_cast<Destroy>(find("cairo_destroy"));
    static const auto surfaceDestroy = reinterpret_cast<Destroy>(find("cairo_surface_destroy"));
    void* widget = window.GetHandle();
    AwaitLayout(window);  // drawn as it stands if the layout never matches (a native control larger than asked)
    if (drawWidget == nullptr || widgetWindow == nullptr || width == nullptr || height == nullptr ||
        similarSurface == nullptr || imageCreate == nullptr || surfaceFlush == nullptr || surfaceData == nullptr ||
        surfaceStride == nullptr || create == nullptr || setSource == nullptr || paint == nullptr ||
        destroy == nullptr || surfaceDestroy == nullptr || widget == nullptr || widgetWindow(widget) == nullptr ||
        width(widget) <= 1 || height(widget) <= 1)
        return {};
    const int w = width(widget), h = height(widget);
    // The widget draws onto a surface of the kind its window has (on X, a pixmap of the display),
    // so that its text and lines come out as on the screen (the display's antialiasing), then the
    // pixmap is copied into memory.
    constexpr int kCairoContentColour = 0x1000;
    void* drawn = similarSurface(widgetWindow(widget), kCairoContentColour, w, h);
    void* cairo = create(drawn);
    drawWidget(widget, cairo);
    destroy(cairo);
    constexpr int kCairoFormatRgb24 = 1;
    void* copy = imageCreate(kCairoFormatRgb24, w, h);
    cairo = create(copy);
    setSource(cairo, drawn, 0, 0);
    paint(cairo);
    destroy(cairo);
    surfaceDestroy(drawn);
    surfaceFlush(copy);
    // Each pixel of the copy is a 32-bit word 0x00RRGGBB in the machine's byte order.
    const unsigned char* data = surfaceData(copy);
    const int stride = surfaceStride(copy);
    wxImage image(w, h, false);
    unsigned char* rgb = image.GetData();
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            *rgb++ = static_cast<unsigned char>(row[x] >> 16);
            *rgb++ = static_cast<unsigned char>(row[x] >> 8);
            *rgb++ = static_cast<unsigned char>(row[x]);
        }
    }
    surfaceDestroy(copy);
    return image;
}

namespace {
void CollectCutGrids(wxWindow& window, bool wholeColumns, std::vector<std::string>& cut) {
    for (wxWindow* child : window.GetChildren()) {
        if (child->IsTopLevel() || !child->IsShownOnScreen()) continue;
        auto* grid = dynamic_cast<wxGrid*>(child);
        if (grid == nullptr) {
            CollectCutGrids(*child, wholeColumns, cut);
            continue;
        }
        const std::string name = "grid " + std::to_string(grid->GetId()) + " (" +
                                 std::to_string(grid->GetNumberCols()) + " columns)";
        // The part of the grid inside every window it lies in, up to its dialog.
        const wxRect area = grid->GetScreenRect();
        wxRect seen = area;
        for (wxWindow* w = grid->GetParent(); w != nullptr; w = w->GetParent()) {
            const wxPoint origin = w->ClientToScreen(wxPoint(0, 0));
            seen.Intersect(wxRect(origin, w->GetClientSize()));
            if (w->IsTopLevel()) break;
        }
        if (seen.width < area.width || seen.height < area.height) {
            cut.push_back(name + ": " + std::to_string(seen.width) + " x " + std::to_string(seen.height) + " px of " +
                          std::to_string(area.width) + " x " + std::to_string(area.height) + " seen");
            continue;
        }
        // A window beside it in its parent drawn over it.
        std::string over;
        for (wxWindow* sibling : grid->GetParent()->GetChildren())
            if (sibling != grid && !sibling->IsTopLevel() && sibling->IsShownOnScreen() &&
                sibling->GetScreenRect().Intersects(area))
                over = std::to_string(sibling->GetId());
        if (!over.empty()) {
            cut.push_back(name + ": window " + over + " lies over it");
            continue;
        }
        int columns = grid->GetRowLabelSize();
        for (int c = 0; c < grid->GetNumberCols(); ++c) columns += grid->GetColSize(c);
        const int client = grid->GetClientSize().x;
        if (columns > client + 1 && (wholeColumns || !grid->IsScrollbarShown(wxHORIZONTAL)))
            cut.push_back(name + ": columns " + std::to_string(columns) + " px in " + std::to_string(client) +
                          " px, no scroll bar");
    }
}
}  // namespace

bool IsNumberText(const wxString& text) {
    const wxString trimmed = wxString(text).Trim(true).Trim(false);
    return !trimmed.empty() && trimmed.find_first_not_of("0123456789+-.eE") == wxString::npos &&
           trimmed.find_first_of("0123456789") != wxString::npos;
}

std::vector<std::string> CutCells(const wxGrid& grid, const std::string& where, CellsToRead cells) {
    std::vector<std::string> cut;
    wxClientDC dc(const_cast<wxGrid&>(grid).GetGridWindow());
    for (int r = 0; r < std::min(grid.GetNumberRows(), 200); ++r)
        for (int c = 0; c < grid.GetNumberCols(); ++c) {
            int rows = 0, cols = 0;
            if (grid.GetCellSize(r, c, &rows, &cols) == wxGrid::CellSpan_Inside) continue;
            const wxString value = grid.GetCellValue(r, c);
            const bool read = cells == CellsToRead::Every ? !wxString(value).Trim().empty() : IsNumberText(value);
            if (!read || grid.GetColSize(c) <= 0 || grid.GetRowSize(r) <= 0) continue;
            dc.SetFont(grid.GetCellFont(r, c));
            // Each line as it is drawn, the blanks around it left out.
            wxString lines;
            for (const wxString& line : wxSplit(value, '\n', '\0'))
                lines += (lines.empty() ? "" : "\n") + wxString(line).Trim(true).Trim(false);
            wxCoord width = 0, height = 0;
            dc.GetMultiLineTextExtent(lines, &width, &height);
            const wxRect rect = grid.CellToRect(r, c);
            const int room = rect.width - 2;
            const bool tooTall = cells == CellsToRead::Every && height > rect.height;
            if (width > room || tooTall)
                cut.push_back(where + " grid " + std::to_string(grid.GetId()) + " cell " + std::to_string(r) + "," +
                              std::to_string(c) + " \"" + value.utf8_string() + "\" " + std::to_string(width) + " x " +
                              std::to_string(height) + " px in " + std::to_string(room) + " x " +
                              std::to_string(rect.height) + " px");
        }
    return cut;
}

std::vector<std::string> CutGrids(wxWindow& window, bool wholeColumns) {
    std::vector<std::string> cut;
    CollectCutGrids(window, wholeColumns, cut);
    return cut;
}

void SaveShot(wxWindow& window, const std::string& name) {
    const char* folder = std::getenv("ZW_SHOTS");
    if (folder == nullptr || *folder == '\0') return;
    const std::string path = std::string(folder) + "/" + name + ".png";
    // Without a window manager a centred window's reported place may not be where it shows: the
    // window goes to the corner of the screen for its picture.
    window.Move(0, 0);
    window.Raise();
    window.Refresh();
    window.Update();
    // Let the window be mapped and laid out before it is drawn.
    // GTK paints on its frame clock; its function that paints what waits is looked up in the
    // toolkit already loaded.
    using ProcessUpdates = void (*)();
    static const auto processUpdates =
        reinterpret_cast<ProcessUpdates>(dlsym(RTLD_DEFAULT, "gdk_window_process_all_updates"));
    for (int i = 0; i < 10; ++i) {
        Settle();
        if (processUpdates != nullptr) processUpdates();
        wxMilliSleep(20);
    }
    if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr) wxImage::AddHandler(new wxPNGHandler);
    const wxImage drawn = DrawWindow(window);
    if (drawn.IsOk()) {
        drawn.SaveFile(wxString::FromUTF8(path), wxBITMAP_TYPE_PNG);
        return;
    }
    const wxRect rect = window.GetScreenRect();
    wxBitmap shot(rect.GetWidth(), rect.GetHeight());
    {
        wxScreenDC screen;
        wxMemoryDC memory(shot);
        memory.Blit(0, 0, rect.GetWidth(), rect.GetHeight(), &screen, rect.GetLeft(), rect.GetTop());
    }
    shot.SaveFile(wxString::FromUTF8(path), wxBITMAP_TYPE_PNG);
}

DialogRun::DialogRun() : previous_(platform::SetMessageService(&boxes_)) {}

DialogRun::~DialogRun() { platform::SetMessageService(previous_); }

int DialogRun::Run(wxDialog& dialog, std::function<void()> user) {
    ModalDialogScript script;
    script.Then([](wxDialog&) { return wxID_NONE; });  // the dialog under test shows for real
    // Enough answers for any box that may come; the count is checked by the caller on Messages().
    for (int i = 0; i < 20; ++i) {
        script.Then([this](wxDialog& box) {
            // A dialog of the program that the one under test opens (a decision after a selection)
            // is no message box: it shows for real, and the test drives it.
            if (dynamic_cast<wxMessageDialogBase*>(&box) == nullptr) return wxID_NONE;
            const MessageBoxSeen seen = Inspect(box);
            messages_.push_back(seen.message.utf8_string());
            captions_.push_back(seen.caption.utf8_string());
            int answer = wxID_OK;
            if (!answers_.empty()) {
                answer = answers_.front();
                answers_.erase(answers_.begin());
            }
            ClickWhenReady(box, GtkResponse(answer), [] { return true; });
            return wxID_NONE;
        });
    }
    dialog.CallAfter([&dialog, user] {
        Settle();
        user();
        // A dialog the user left open is closed here, so the test cannot hang.
        if (dialog.IsModal()) dialog.EndModal(wxID_ABORT);
    });
    const int result = dialog.ShowModal();
    Settle();
    return result;
}

NestedDialogUser::NestedDialogUser(wxDialog& outer, std::vector<std::function<void(wxDialog&)>> users)
    : outer_(outer), users_(std::move(users)) {
    Register();
}

NestedDialogUser::~NestedDialogUser() { Unregister(); }

int NestedDialogUser::Enter(wxDialog* dialog) {
    if (dialog == &outer_ || dynamic_cast<wxMessageDialogBase*>(dialog) != nullptr) return wxID_NONE;
    if (used_ >= static_cast<int>(users_.size())) {
        ADD_FAILURE() << "unexpected dialog \"" << dialog->GetTitle().utf8_string() << "\"";
        return wxID_CANCEL;
    }
    std::function<void(wxDialog&)> user = users_[static_cast<std::size_t>(used_++)];
    dialog->CallAfter([dialog, user] {
        Settle();
        user(*dialog);
        if (dialog->IsModal()) dialog->EndModal(wxID_ABORT);
    });
    return wxID_NONE;
}

}  // namespace guitest
