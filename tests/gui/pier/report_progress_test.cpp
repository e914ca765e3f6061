// The report's long runs on the toolkit: the print preview of a report of thousands of pages shows
// the progress window while it is laid out, the program's windows keep painting and take no input
// meanwhile, and "中止" stops the run (no preview, no message, the main window back to work); a
// report that cannot be laid out is refused before the print dialog opens; the layout made before
// the toolkit asks serves the toolkit's own call.
//
// Shot (ZW_SHOTS): report_progress_window.

#include <atomic>
#include <chrono>
#include <clocale>
#include <thread>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/print.h>
#include <wx/weakref.h>

#include "common/ui/progress/view/report_progress_window.h"
#include "gui/common/user_actions.h"
#include "gui/gui_test_support.h"
#include "pier/app/velquin_program.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/report/driver/test_chapter.h"
#include "pier/ui/frame/commands.h"
#include "pier/ui/frame/view/main_frame_view.h"
#include "pier/ui/frame/view/tab_frame_view.h"
#include "pier/ui/preview/view/printing_report_driver.h"
#include "pier/ui/preview/view/report_printout.h"
#include "platform/core/message_service.h"
#include "platform/ui/wx_text.h"

namespace report_progress_test {

using namespace pier::ui;

// The progress window while it shows: the top-level window of its caption.
wxDialog* ProgressWindow() {
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* dialog = dynamic_cast<wxDialog*>(window);
            dialog != nullptr && dialog->IsShown() && dialog->GetTitle() == U(ReportProgressWindow::kCaption))
            return dialog;
    return nullptr;
}

class ReportProgress : public ::testing::Test {
protected:
    void SetUp() override {
        std::setlocale(LC_NUMERIC, "C.UTF-8");
        wxArrayString args;
        args.push_back("velquin");
        frame_ = pier::StartProgram(args);
        ASSERT_TRUE(frame_);
        frame_->SetSize(1000, 800);
        guitest::PumpEvents();
        CPrintFormInfo& format = Doc()->GetModel().GetPrintForm();
        format.m_bCoverPage = 0;
        format.m_bContentsPages = 0;
    }
    void TearDown() override {
        if (wxPreviewFrame* preview = Preview()) preview->Close(true);
        guitest::PumpEvents();
        if (frame_) {
            if (Doc() != nullptr) Doc()->SetModifiedFlag(false);
            frame_->Close(true);
        }
        guitest::PumpEvents();
    }
    pier::CVelquinDoc* Doc() const { return frame_ ? frame_->PierDocument() : nullptr; }
    CMainTabFrame& Tabs() const { return *frame_->TabFrame(); }
    PrintingReportDriver* Driver() const { return dynamic_cast<PrintingReportDriver*>(Tabs().GetReportDriver()); }
    wxPreviewFrame* Preview() const {
        return frame_ && Driver() != nullptr ? dynamic_cast<wxPreviewFrame*>(Driver()->PreviewFrame()) : nullptr;
    }
    wxWeakRef<pier::CMainFrame> frame_;
};

TEST_F(ReportProgress, ALongLayoutShowsTheProgressWindowAndStopsAtItsButton) {
    // Tens of thousands of pages: a run far longer than the click takes to come on a busy machine
    // (the click ends it; a shorter run could end before the click, and the test would see no stop).
    const report_test::ScopedTestChapter input(0, 4, 300000);
    Doc()->GetModel().GetPrintOrder().Select(0);
    platform::RecordingMessageService messages;
    platform::ScopedMessageService installed(messages);

    // While the run goes on the main window repaints (a refresh is delivered as a window moved over
    // it would be) and takes no input; once it has painted with the progress window up, the
    // engineer clicks "中止" with the real pointer.
    struct Seen {
        bool windowShown = false;
        bool mainWindowTookInput = true;
        std::string line;
        int paintsDuringRun = 0;
        bool clicked = false;
    } seen;
    bool running = false;
    std::atomic<bool> aimed{false};
    std::atomic<int> aimX{0}, aimY{0};
    wxWindow* painted = &Tabs();
    const auto onClick = [&](wxCommandEvent& event) {
        event.Skip();
        seen.clicked = true;
        if (wxDialog* progress = ProgressWindow()) {
            for (wxWindow* child : progress->GetChildren())
                if (auto* text = dynamic_cast<wxStaticText*>(child)) seen.line = text->GetLabel().utf8_string();
            guitest::SaveShot(*progress, "report_progress_window");
        }
    };
    const auto onPaint = [&](wxPaintEvent& event) {
        event.Skip();
        if (!running || aimed) return;
        ++seen.paintsDuringRun;
        wxDialog* progress = ProgressWindow();
        if (progress == nullptr) {
            painted->Refresh();  // again, once the window shows
            return;
        }
        seen.windowShown = true;
        seen.mainWindowTookInput = frame_->IsEnabled();
        wxWindow* stop = progress->FindWindow(wxID_CANCEL);
        stop->Bind(wxEVT_BUTTON, onClick);
        const wxRect rect = stop->GetScreenRect();
        aimX = rect.GetLeft() + rect.GetWidth() / 2;
        aimY = rect.GetTop() + rect.GetHeight() / 2;
        aimed = true;
    };
    painted->Bind(wxEVT_PAINT, onPaint);
    painted->Refresh();
    // The engineer's hand: the pointer moved to the button and clicked once it is aimed at.
    std::thread hand([&] {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!aimed && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (aimed) guitest::ClickFromAnotherThread(aimX, aimY);
    });

    running = true;
    frame_->RunCommand(kCmdFilePrintPreview);
    running = false;
    aimed = true;  // the hand stops waiting
    hand.join();
    painted->Unbind(wxEVT_PAINT, onPaint);

    EXPECT_TRUE(seen.windowShown) << "the progress window shows during a long layout";
    EXPECT_GE(seen.paintsDuringRun, 1) << "the main window paints while the report is laid out";
    EXPECT_FALSE(seen.mainWindowTookInput) << "the other windows take no input meanwhile";
    EXPECT_TRUE(seen.clicked) << "the progress window's button answers the click during the run";
    EXPECT_NE(seen.line.find("[入力ﾃﾞｰﾀ] "), std::string::npos) << "the line names the chapter: " << seen.line;
    EXPECT_NE(seen.line.find("ﾍﾟｰｼﾞ"), std::string::npos) << "and the pages so far: " << seen.line;
    EXPECT_EQ(Preview(), nullptr) << "a stopped layout opens no preview";
    EXPECT_TRUE(messages.Shown().empty()) << "stopping is no refusal: " << messages.Shown().front().text;
    guitest::PumpEvents();
    EXPECT_EQ(ProgressWindow(), nullptr) << "the progress window goes with the run";
    EXPECT_TRUE(frame_->IsEnabled()) << "the main window takes input again";
    EXPECT_EQ(Doc()->GetOutputMode(), pier::CVelquinDoc::kOutputNormal);
}

TEST_F(ReportProgress, AReportThatCannotBeLaidOutIsRefusedBeforeThePrintDialog) {
    const report_test::ScopedTestChapter failing(0, 1, 10, true);
    Doc()->GetModel().GetPrintOrder().Select(0);
    platform::RecordingMessageService messages;
    platform::ScopedMessageService installed(messages);
    guitest::ModalDialogScript noDialog;  // the print dialog would be cancelled and counted
    frame_->RunCommand(kCmdFilePrint);
    guitest::PumpEvents();
    EXPECT_EQ(noDialog.Shown(), 0) << "no printer is chosen for a job that will be refused";
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, "[入力ﾃﾞｰﾀ]の印刷ﾍﾟｰｼﾞを作成できませんでした");

    frame_->RunCommand(kCmdFilePrintPreview);
    EXPECT_EQ(Preview(), nullptr) << "nor is the preview opened";
    EXPECT_EQ(messages.Shown().size(), 2u);
}

TEST_F(ReportProgress, ThePreviewShowsTheLayoutMadeBeforeItOpened) {
    const report_test::ScopedTestChapter input(0, 2, 200);
    Doc()->GetModel().GetPrintOrder().Select(0);
    frame_->RunCommand(kCmdFilePrintPreview);
    wxPreviewFrame* frame = Preview();
    ASSERT_NE(frame, nullptr);
    wxPrintPreviewBase* preview = frame->GetControlBar()->GetPrintPreview();
    auto* shown = dynamic_cast<ReportPrintout*>(preview->GetPrintout());
    ASSERT_NE(shown, nullptr);
    guitest::PumpUntil([&] { return preview->GetMaxPage() > 1; });
    EXPECT_GT(shown->Driver().PageCount(), 3);
    EXPECT_EQ(preview->GetMaxPage(), shown->Driver().PageCount());
    EXPECT_EQ(shown->Paginations(), 1) << "the toolkit's preview took the pages laid out before it opened";
}

}  // namespace report_progress_test
