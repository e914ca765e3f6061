#include "bench/support/tree_click.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/core/program_folder.h"

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/uiaction.h>

#include "bench/support/gui_session.h"

extern char** environ;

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

void WriteWalkResult(const char* file, const WalkSummary& summary, const std::string& worstItem) {
    std::ofstream out(file);
    out << summary.worstFirst.seconds << '\n' << summary.median << '\n' << summary.slow << '\n' << summary.clicks << '\n'
        << worstItem << '\n';
}

std::optional<FreshWalk> WalkInFreshProcess(const std::string& row, std::string& error) {
    char folder[] = "/tmp/zw-fresh-walk.XXXXXX";
    if (::mkdtemp(folder) == nullptr) {
        error = "no folder for the walk's result";
        return std::nullopt;
    }
    const std::string result = std::string(folder) + "/walk.txt";
    std::vector<std::string> args{platform::ProgramPath().string(), "--benchmark_filter=^" + row + "(/|$)",
                                  "--benchmark_repetitions=1"};
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    std::vector<std::string> environment{"ZW_BENCH_WALK_RESULT=" + result};
    for (char** variable = environ; *variable != nullptr; ++variable)
        if (std::string(*variable).rfind("ZW_BENCH_WALK_RESULT=", 0) != 0) environment.emplace_back(*variable);
    std::vector<char*> envp;
    for (std::string& variable : environment) envp.push_back(variable.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, argv.front(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (spawned != 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        error = "the fresh process of " + row + " failed";
    FreshWalk walk;
    std::ifstream in(result);
    if (error.empty() && !(in >> walk.worst >> walk.median >> walk.slow >> walk.clicks && std::getline(in >> std::ws, walk.item)))
        error = "the fresh process of " + row + " gave no walk";
    std::remove(result.c_str());
    ::rmdir(folder);
    if (!error.empty()) return std::nullopt;
    return walk;
}

void RunFreshWalk(benchmark::State& state, const std::string& row) {
    // Every run's worst click so far, each a process's first walk.
    static std::map<std::string, std::vector<double>> worstOfRuns;
    std::vector<double>& runs = worstOfRuns[row];
    for (auto _ : state) {
        std::string error;
        const std::optional<FreshWalk> walk = WalkInFreshProcess(row, error);
        if (!walk) {
            state.SkipWithError(error.c_str());
            return;
        }
        state.SetIterationTime(walk->worst);
        runs.push_back(walk->worst);
        std::string each;
        for (const double worst : runs) each += (each.empty() ? "" : ", ") + std::to_string(std::lround(worst * 1e3));
        state.SetLabel("worst click " + Milliseconds(walk->worst) + " (" + walk->item + "); " +
                       std::to_string(walk->slow) + " of " + std::to_string(walk->clicks) +
                       " clicks 100 ms or more; median " + Milliseconds(walk->median) + "; each process's worst: " +
                       each + " ms");
    }
}

}  // namespace zw_bench
