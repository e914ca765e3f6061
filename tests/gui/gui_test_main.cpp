// The GUI suite's own main: wx is started once (under Xvfb) before the tests and stopped after them.

#include "platform/ui/label_letters.h"
#include <cstdio>
#include <ctime>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/init.h>
#include <wx/toplevel.h>

#include "gui/common/desktop_walk.h"
#include "gui/gui_test_support.h"

namespace {
class GuiTestApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

// A failed wx assertion would otherwise open a dialog and hang the run: it fails the test instead.
void FailOnAssert(const wxString& file, int line, const wxString& function, const wxString& condition,
                  const wxString& message) {
    ADD_FAILURE_AT(file.utf8_string().c_str(), line)
        << "wx assertion in " << function.utf8_string() << ": " << condition.utf8_string() << " "
        << message.utf8_string();
}
// Every test fails where the toolkit (GTK, GDK, GLib's objects) gives a critical message or a
// warning while it runs: a widget laid out below its least size, a negative size, a call on a widget
// already gone. The windows a test leaves to be destroyed go within it. A test's own recorder (a
// walk's) nests within this one, and what it heard is checked here too.
class ToolkitMessageGuard : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override {
        // Letters are given to the labels of a program's dialogs once it has started (or where a test
        // asks): a test of a dialog alone sees its captions as written, whatever ran before it.
        platform::SetLabelLettersGiven(false);
        messages_ = std::make_unique<guitest::ToolkitMessages>();
        messages_->At("the test");
    }
    // GoogleTest tells the listeners added after its own printer of a test's end first, while the
    // test still takes failures: a failure added here is the test's, and printed as such.
    void OnTestEnd(const ::testing::TestInfo&) override {
        guitest::PumpEvents();
        const std::vector<std::string> said = messages_->Said();
        messages_.reset();
        for (const std::string& message : said) ADD_FAILURE() << "the toolkit said at " << message;
    }

private:
    std::unique_ptr<guitest::ToolkitMessages> messages_;
};
// Measurement aid: ZW_TEST_TIMES=<file> appends each test's wall seconds, the main thread's
// processor seconds and its seconds waiting for a processor (the rest it slept).
class TestTimes : public ::testing::EmptyTestEventListener {
public:
    explicit TestTimes(const char* file) : out_(std::fopen(file, "a")) {}
    void OnTestStart(const ::testing::TestInfo&) override { wall_ = Now(); Sched(cpu_, queued_); }
    void OnTestEnd(const ::testing::TestInfo& info) override {
        if (out_ == nullptr) return;
        double cpu = 0, queued = 0;
        Sched(cpu, queued);
        std::fprintf(out_, "%.3f %.3f %.3f %s.%s\n", Now() - wall_, cpu - cpu_, queued - queued_,
                     info.test_suite_name(), info.name());
        std::fflush(out_);
    }
private:
    static double Now() { timespec t{}; clock_gettime(CLOCK_MONOTONIC, &t); return t.tv_sec + t.tv_nsec * 1e-9; }
    static void Sched(double& cpu, double& queued) {
        unsigned long long run = 0, wait = 0;
        if (std::FILE* f = std::fopen("/proc/thread-self/schedstat", "r")) {
            if (std::fscanf(f, "%llu %llu", &run, &wait) != 2) run = wait = 0;
            std::fclose(f);
        }
        cpu = run * 1e-9;
        queued = wait * 1e-9;
    }
    std::FILE* out_;
    double wall_ = 0, cpu_ = 0, queued_ = 0;
};
}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);

    // The programs keep per-user settings: the tests keep theirs in a scratch folder.
    char folder[] = "/tmp/zw-gui-tests-XXXXXX";
    if (mkdtemp(folder) == nullptr) {
        std::perror("mkdtemp");
        return 1;
    }
    setenv("XDG_CONFIG_HOME", folder, 1);
    // GTK's dialogs keep their own settings too: in memory only, not in the user's desktop settings.
    setenv("GSETTINGS_BACKEND", "memory", 1);
    // GTK's list of recently used files, which its file dialogs add to, lives under the data folder.
    setenv("XDG_DATA_HOME", folder, 1);
    // The suites' shards run at once, each in a process of its own: the files a test makes in the
    // temporary folder are its process's own.
    setenv("TMPDIR", folder, 1);

    wxApp::SetInstance(new GuiTestApp);
    if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit()) {
        std::fprintf(stderr, "wx could not start: is there a display (run under xvfb-run)?\n");
        return 1;
    }
    wxSetAssertHandler(FailOnAssert);
    guitest::UnexpectedDialogGuard dialogGuard;
    ::testing::UnitTest::GetInstance()->listeners().Append(new ToolkitMessageGuard);

    if (const char* times = std::getenv("ZW_TEST_TIMES")) ::testing::UnitTest::GetInstance()->listeners().Append(new TestTimes(times));
    const int result = RUN_ALL_TESTS();

    for (wxWindow* window : wxTopLevelWindows) window->Destroy();
    guitest::PumpEvents();
    wxTheApp->OnExit();
    wxEntryCleanup();
    std::filesystem::remove_all(folder);
    return result;
}
