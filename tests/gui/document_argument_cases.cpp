// The document-argument cases that each program's GUI suite runs on its own program
// (document_argument_cases.h).

#include "gui/document_argument_cases.h"

#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <fstream>
#include <cstdio>
#include <iterator>
#include <optional>
#include <string>
#include <vector>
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

namespace {

// The texts of every page of a PDF (pdftotext), page by page.
std::vector<std::string> PdfPageTexts(const fs::path& pdf) {
    std::string text;
    if (FILE* pipe = ::popen(("pdftotext -layout '" + pdf.string() + "' - 2>/dev/null").c_str(), "r")) {
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
        ::pclose(pipe);
    }
    std::vector<std::string> pages;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find('\f', from)) != std::string::npos; from = at + 1) pages.push_back(text.substr(from, at - from));
    return pages;
}

}  // namespace

// The print verbs as the desktop's "Print" action and a terminal give them, the program's printing
// limited to GTK's file back-end (no print server on the test machine): a job to "Print to File"
// holds the pages of the report's PDF export, text for text, and the program ends with 0; a printer
// that is not there, a document that cannot be opened and a verb without its document each end the
// program with a status that is not 0 and a line on standard error that says what failed.
TEST_P(DocumentArgument, ThePrintVerbsPrintTheReportAndSayWhenTheyCannot) {
    const DocumentProgram& program = GetParam();
    ASSERT_TRUE(fs::exists(program.reportDocument)) << program.reportDocument;
    const fs::path document = scratch_.Path() / "report.zwd";
    fs::copy_file(program.reportDocument, document);
    const fs::path damaged = scratch_.Path() / "damaged.zwd";
    {
        std::ifstream in(program.reportDocument, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::ofstream(damaged, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    }
    // GTK's printing with its file back-end alone (its printer "Print to File"); the file printer
    // writes its one PDF in the current folder (the user has no documents folder here), output.pdf
    // or its name in the desktop's language.
    fs::create_directories(scratch_.Path() / "config" / "gtk-3.0");
    std::ofstream(scratch_.Path() / "config" / "gtk-3.0" / "settings.ini") << "[Settings]\ngtk-print-backends=file\n";
    auto environment = environment_;
    environment.push_back({"HOME", scratch_.Path().string()});
    const auto inLocale = [&environment](const char* locale) {
        auto changed = environment;
        changed.push_back({"LANG", locale});
        changed.push_back({"LC_ALL", locale});
        return changed;
    };
    const auto removeJobs = [&] {
        for (const fs::directory_entry& entry : fs::directory_iterator(scratch_.Path()))
            if (entry.path().extension() == ".pdf") fs::remove(entry.path());
    };
    const auto jobFile = [&] {
        for (const fs::directory_entry& entry : fs::directory_iterator(scratch_.Path()))
            if (entry.path().extension() == ".pdf") return entry.path();
        return fs::path();
    };

    const struct Case {
        const char* what;
        std::vector<std::string> arguments;
        int status;
        std::vector<std::string> said;  // on standard error
        const char* locale = "C.UTF-8";
    } cases[] = {
        {"printed to the file printer", {"--print-to", "Print to File", "report.zwd"}, 0, {}},
        {"printed to the file printer by its English name on a Japanese desktop",
         {"--print-to", "Print to File", "report.zwd"}, 0, {}, "ja_JP.UTF-8"},
        {"a printer that is not there", {"--print-to", "No Such Printer", "report.zwd"}, 1,
         {"ﾌﾟﾘﾝﾀが見つかりません: No Such Printer", "印刷できませんでした: report.zwd"}},
        {"a document that is not there", {"--print", "missing.zwd"}, 1, {"印刷するﾌｧｲﾙを開けませんでした: missing.zwd"}},
        {"a damaged document", {"--print-to", "Print to File", "damaged.zwd"}, 1, {"印刷するﾌｧｲﾙを開けませんでした: damaged.zwd"}},
        {"a print verb without its document", {"--print-to", "Print to File"}, 2,
         {"--print ﾌｧｲﾙ または --print-to ﾌﾟﾘﾝﾀ ﾌｧｲﾙ と指定してください"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        removeJobs();
        ProgramProcess run(program.name, c.arguments, inLocale(c.locale), scratch_.Path());
        ASSERT_TRUE(run.Started());
        const auto status = run.WaitForExit(std::chrono::seconds(120));
        ASSERT_TRUE(status) << "the print run did not end: " << run.StandardError();
        ASSERT_TRUE(WIFEXITED(*status)) << run.StandardError();
        EXPECT_EQ(WEXITSTATUS(*status), c.status) << "the exit status; standard error:\n" << run.StandardError();
        for (const std::string& line : c.said)
            EXPECT_NE(run.StandardError().find(line), std::string::npos) << "standard error lacks \"" << line << "\":\n"
                                                                         << run.StandardError();
        EXPECT_EQ(!jobFile().empty(), c.status == 0) << "a job was printed: " << (c.status == 0 ? "none" : "one");
    }

    removeJobs();
    ProgramProcess run(program.name, {"--print-to", "Print to File", "report.zwd"}, inLocale("C.UTF-8"), scratch_.Path());
    ASSERT_TRUE(run.Started());
    ExpectEnded(run, 0);
    const fs::path printed = jobFile();
    ASSERT_FALSE(printed.empty()) << "the job wrote no file";
    const fs::path exported = scratch_.Path() / "export" / "report.pdf";
    fs::create_directories(exported.parent_path());
    ASSERT_TRUE(program.exportReport(document, exported)) << "the report could not be exported";
    const std::vector<std::string> job = PdfPageTexts(printed);
    const std::vector<std::string> file = PdfPageTexts(exported);
    ASSERT_GE(file.size(), 2u) << "the export has its pages";
    ASSERT_EQ(job.size(), file.size()) << "the printed job has another number of pages than the export";
    for (std::size_t n = 0; n < job.size(); ++n) EXPECT_EQ(job[n], file[n]) << "page " << n + 1 << " differs from the export";
}

}  // namespace guitest
