#include "bench/support/tree_click.h"

#include <chrono>
#include <thread>

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/uiaction.h>

#include "bench/support/gui_session.h"

namespace zw_bench {

namespace {

// The row below `item` as the tree shows it: its first child when it is open, else the next sibling
// of it or of its nearest parent that has one.
wxTreeItemId RowBelow(const wxTreeCtrl& tree, wxTreeItemId item) {
    if (!item.IsOk()) return {};
    wxTreeItemIdValue cookie;
    if (tree.ItemHasChildren(item) && tree.IsExpanded(item)) return tree.GetFirstChild(item, cookie);
    for (; item.IsOk() && item != tree.GetRootItem(); item = tree.GetItemParent(item)) {
        const wxTreeItemId sibling = tree.GetNextSibling(item);
        if (sibling.IsOk()) return sibling;
    }
    return {};
}

wxTreeItemId FirstRow(const wxTreeCtrl& tree) {
    wxTreeItemIdValue cookie;
    return tree.GetFirstChild(tree.GetRootItem(), cookie);
}

// A short wait that costs the thread no processor time.
void Nap() { std::this_thread::sleep_for(std::chrono::milliseconds(2)); }

// Pumps events until `done` holds, for a few seconds at most.
template <class Done>
bool PumpUntil(Done done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        PumpEvents();
        Nap();
    }
    return true;
}

}  // namespace

bool StepTo(wxTreeCtrl& tree, const wxTreeItemId& target) {
    const wxTreeItemId selected = tree.GetSelection();
    if (selected == target) return true;
    int key = 0;
    if (selected.IsOk() && RowBelow(tree, selected) == target) key = WXK_DOWN;
    else if (target == FirstRow(tree)) key = WXK_HOME;
    if (key == 0) {
        tree.SelectItem(target);
        PumpEvents();
        return tree.GetSelection() == target;
    }
    if (wxWindow::FindFocus() != &tree) {
        tree.SetFocus();
        PumpUntil([&] { return wxWindow::FindFocus() == &tree; });
    }
    wxUIActionSimulator keyboard;
    keyboard.Char(key);
    return PumpUntil([&] { return tree.GetSelection() == target; });
}

bool PointAt(wxWindow& window) {
    if (!window.IsShownOnScreen()) return false;
    const wxRect rect = window.GetScreenRect();
    wxUIActionSimulator mouse;
    mouse.MouseMove(rect.GetLeft() + rect.GetWidth() / 2, rect.GetTop() + rect.GetHeight() / 2);
    SettleClick();
    return true;
}

bool ClickAndWait(const std::function<bool()>& done) {
    wxUIActionSimulator mouse;
    mouse.MouseClick();
    return PumpUntil(done);
}

void SettleClick() {
    // Events are handled as they come and the idle handling runs once after each stretch of them,
    // as the program's own event loop runs it, until a display frame has passed without work (a
    // paint the frame clock holds back comes within it); seconds at most.
    constexpr double kQuietSeconds = 25e-3, kWorkSeconds = 0.3e-3;
    // Every kind of event but the clipboard's, which none of the walk makes: a yield for less than
    // every kind leaves the idle handling out, which runs here once after each stretch of work.
    constexpr long kEvents = wxEVT_CATEGORY_ALL & ~wxEVT_CATEGORY_CLIPBOARD;
    const wxEventLoopGuarantor loop;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    auto quietSince = std::chrono::steady_clock::now();
    bool idleDue = true;
    while (std::chrono::steady_clock::now() < end) {
        const double before = ThreadSeconds();
        wxEventLoopBase::GetActive()->YieldFor(kEvents);
        wxTheApp->ProcessPendingEvents();
        const bool worked = ThreadSeconds() - before > kWorkSeconds;
        const auto now = std::chrono::steady_clock::now();
        if (worked) {
            quietSince = now;
            idleDue = true;
            continue;
        }
        if (idleDue) {
            idleDue = wxTheApp->ProcessIdle();
            quietSince = now;
            continue;
        }
        if (std::chrono::duration<double>(now - quietSince).count() >= kQuietSeconds) return;
        Nap();
    }
}

}  // namespace zw_bench
