// The pier program run as a process of its own with a document on its command line: the cases both
// programs share (document_argument_cases.h), and a document with results opened without a word
// from the toolkit.

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "gui/document_argument_cases.h"
#include "gui/program_process.h"
#include "pier/model/document/velquin_doc.h"
#include "platform/core/archive.h"
#include "support/globals_scope.h"
#include "support/test_paths.h"

namespace {

namespace fs = std::filesystem;
using guitest::DocumentArgument;
using guitest::ProgramProcess;
using guitest::WindowKind;

constexpr char kTitle[] = " - Velquin for Windows Ver.4";

// A new pier document as the program saves it.
std::vector<std::uint8_t> NewPierDocument() {
    test_support::GlobalsScope keep;
    pier::CVelquinDoc document;
    document.OnNewDocument();
    platform::Archive ar;
    document.Serialize(ar);
    return ar.Bytes();
}

// The shared cases' scratch folder, environment and exit check, for the pier's own case below.
class PierDocumentArgument : public DocumentArgument {};

INSTANTIATE_TEST_SUITE_P(Pier, DocumentArgument,
                         ::testing::Values(guitest::DocumentProgram{"velquin", kTitle, NewPierDocument}),
                         guitest::DocumentProgramName);

// The program started on a document with results, in the C locale and in a Japanese desktop's,
// shows its window and ends without a word from the toolkit on its error output: no critical
// message of a widget sized below its least, no size warning, no debug message.
TEST_F(PierDocumentArgument, TheProgramStartsAndEndsWithoutAWordFromTheToolkit) {
    const fs::path document = test_support::FixtureFolder() / "report" / "direct_si_ed4.zwd";
    for (const char* locale : {"C.UTF-8", "ja_JP.UTF-8"}) {
        SCOPED_TRACE(locale);
        auto environment = environment_;
        environment.push_back({"LANG", locale});
        environment.push_back({"LC_ALL", locale});
        ProgramProcess program("velquin", {document.string()}, environment, scratch_.Path());
        ASSERT_TRUE(program.Started());
        const auto window = program.WaitForWindow();
        ASSERT_TRUE(window) << "no window: " << program.StandardError();
        // The window laid out and painted, its form shown.
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        program.Close(window->id);
        ExpectEnded(program, 0);
        const std::string said = program.StandardError();
        for (const char* word : {"Gtk-", "GLib-", "size_allocate", "lost focus", "Debug:"})
            EXPECT_EQ(said.find(word), std::string::npos) << word << " in:\n" << said;
    }
}

}  // namespace
