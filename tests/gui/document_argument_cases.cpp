// The document-argument cases that each program's GUI suite runs on its own program
// (document_argument_cases.h).

#include "gui/document_argument_cases.h"

#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <thread>

namespace guitest {

namespace fs = std::filesystem;

void DocumentArgument::SetUp() {
    ASSERT_FALSE(scratch_.Path().empty());
    fs::create_directories(scratch_.Path() / "config");
    environment_ = {{"XDG_CONFIG_HOME", (scratch_.Path() / "config").string()}, {"GSETTINGS_BACKEND", "memory"}};
}

void DocumentArgument::Write(const fs::path& file) {
    const std::vector<std::uint8_t> bytes = GetParam().newDocument();
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void DocumentArgument::ExpectEnded(ProgramProcess& program, int exitCode) {
    const auto status = program.WaitForExit();
    ASSERT_TRUE(status) << "the program did not end: " << program.StandardError();
    ASSERT_TRUE(WIFEXITED(*status)) << program.StandardError();
    EXPECT_EQ(WEXITSTATUS(*status), exitCode);
}

TEST_P(DocumentArgument, AFifoNamedLikeADocumentIsRefusedAtOnce) {
    const fs::path fifo = scratch_.Path() / "some.zwd";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    ProgramProcess program(GetParam().name, {fifo.string()}, environment_);
    ASSERT_TRUE(program.Started());
    // Opening it waited for a writer before any window: the wait ends that.
    const auto box = program.WaitForWindow();
    ASSERT_TRUE(box) << "no window: " << program.StandardError();
    EXPECT_EQ(box->kind, WindowKind::MessageBox);
    program.PressEnter(box->id);
    ExpectEnded(program, 255);  // the named document could not be opened
    // Refused, the program ends without a word from the toolkit.
    for (const char* word : {"Gtk-", "Gdk-", "GLib-"})
        EXPECT_EQ(program.StandardError().find(word), std::string::npos) << word << " in:\n" << program.StandardError();
}

TEST_P(DocumentArgument, TheNamedFileOpensWhateverItsNameAndTheLocale) {
    const struct Case {
        const char* what;
        std::string name;   // the file's name, as bytes
        std::string shown;  // how the window's title shows it
        std::vector<ProgramProcess::EnvironmentChange> locale;
        std::vector<std::string> further;  // arguments after the document
    } cases[] = {
        {"a name in CP932 bytes, no locale", "\x8b\xb4\x8b\x72.zwd", "橋脚.zwd", {{"LANG", std::nullopt}, {"LC_ALL", std::nullopt}}, {}},
        {"a UTF-8 name in the C locale", "橋脚.zwd", "橋脚.zwd", {{"LANG", "C"}, {"LC_ALL", "C"}}, {}},
        {"a name that starts with '-'", "-pier.zwd", "-pier.zwd", {}, {}},
        {"an option of the toolkit after the document", "pier.zwd", "pier.zwd", {},
         {"--gtk-module=/nonexistent/module.so"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Write(scratch_.Path() / c.name);
        auto environment = environment_;
        environment.insert(environment.end(), c.locale.begin(), c.locale.end());
        std::vector<std::string> arguments{c.name};
        arguments.insert(arguments.end(), c.further.begin(), c.further.end());
        ProgramProcess program(GetParam().name, arguments, environment, scratch_.Path());
        ASSERT_TRUE(program.Started());
        const auto window = program.WaitForWindow();
        ASSERT_TRUE(window) << "no window: " << program.StandardError();
        EXPECT_EQ(window->kind, WindowKind::MainWindow);
        EXPECT_EQ(program.Title(window->id), c.shown + GetParam().titleSuffix);
        if (window->kind == WindowKind::MessageBox) program.PressEnter(window->id);
        program.Close(window->id);
        ExpectEnded(program, 0);
        // The toolkit was given no argument: it tried to load no module.
        EXPECT_EQ(program.StandardError().find("module"), std::string::npos) << program.StandardError();
    }
}

// The program started on a new document of its own, in the C locale and in a Japanese desktop's,
// shows its window and ends without a word from the toolkit on its error output: no critical
// message of a widget sized below its least, no size warning, no debug message.
TEST_P(DocumentArgument, ANewDocumentOpensAndClosesWithoutAWordFromTheToolkit) {
    Write(scratch_.Path() / "new.zwd");
    for (const char* locale : {"C.UTF-8", "ja_JP.UTF-8"}) {
        SCOPED_TRACE(locale);
        auto environment = environment_;
        environment.push_back({"LANG", locale});
        environment.push_back({"LC_ALL", locale});
        ProgramProcess program(GetParam().name, {"new.zwd"}, environment, scratch_.Path());
        ASSERT_TRUE(program.Started());
        const auto window = program.WaitForWindow();
        ASSERT_TRUE(window) << "no window: " << program.StandardError();
        EXPECT_EQ(window->kind, WindowKind::MainWindow);
        // The window laid out and painted, its form shown.
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        program.Close(window->id);
        ExpectEnded(program, 0);
        const std::string said = program.StandardError();
        for (const char* word : {"Gtk-", "GLib-", "size_allocate", "lost focus", "Debug:"})
            EXPECT_EQ(said.find(word), std::string::npos) << word << " in:\n" << said;
    }
}

}  // namespace guitest
