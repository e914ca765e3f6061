// The pier program run as a process of its own with a document on its command line: the cases both
// programs share (document_argument_cases.h), and a document with results opened without a word
// from the toolkit.

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <wx/weakref.h>

#include "gui/document_argument_cases.h"
#include "gui/program_process.h"
#include "pier/app/velquin_program.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/report/driver/report_pdf.h"
#include "pier/ui/frame/view/main_frame_view.h"
#include "pier/ui/frame/view/tab_frame_view.h"
#include "pier/ui/preview/view/printing_report_driver.h"
#include "gui/gui_test_support.h"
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

// The report of a document opened as on the command line, written as the PDF export writes it.
bool ExportPierReport(const fs::path& document, const fs::path& pdf) {
    wxArrayString args;
    args.push_back("velquin");
    args.push_back(wxString::FromUTF8(document.string()));
    wxWeakRef<pier::CMainFrame> frame = pier::StartProgram(args);
    if (!frame) return false;
    guitest::PumpEvents();
    bool written = false;
    auto* printing = frame->FindTabFrame() != nullptr
                         ? dynamic_cast<pier::ui::PrintingReportDriver*>(frame->FindTabFrame()->GetReportDriver())
                         : nullptr;
    if (printing != nullptr && frame->PierDocument() != nullptr)
        written = pier::WriteReportPdf(*frame->PierDocument(), pdf, {210.0, 297.0, 600, 0.0}, printing->DocumentNames()).written;
    frame->Close(true);
    guitest::PumpUntil([&] { return !frame; });
    return written;
}

// The shared cases' scratch folder, environment and exit check, for the pier's own case below.
class PierDocumentArgument : public DocumentArgument {};

INSTANTIATE_TEST_SUITE_P(Pier, DocumentArgument,
                         ::testing::Values(guitest::DocumentProgram{"velquin", kTitle, NewPierDocument,
                                                                           test_support::FixtureFolder() / "report" / "direct_si_ed4.zwd",
                                                                           ExportPierReport}),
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
