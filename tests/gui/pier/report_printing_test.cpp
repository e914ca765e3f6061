// The report on the toolkit: the program's report driver in the tab frame, the page set-up as its
// printer, the print preview of a new document (its cover and contents pages), the checks before a
// run, the result pane drawn by a chapter of the tests, and the preview's pages against a PDF's.
//
// Shots (ZW_SHOTS; one test a run): report_preview_cover, report_preview_contents, report_result_pane.

#include <clocale>
#include <filesystem>

#include <gtest/gtest.h>
#include <wx/notebook.h>
#include <wx/print.h>
#include <wx/treectrl.h>
#include <wx/uiaction.h>
#include <wx/weakref.h>

#include "gui/common/user_actions.h"
#include "gui/gui_test_support.h"
#include "pier/app/velquin_program.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/report/driver/report_pdf.h"
#include "pier/report/driver/test_chapter.h"
#include "pier/ui/frame/commands.h"
#include "pier/ui/frame/printer_paper.h"
#include "pier/ui/frame/view/main_frame_view.h"
#include "pier/ui/frame/view/tab_frame_view.h"
#include "pier/ui/preview/view/display_view_form_view.h"
#include "pier/ui/preview/view/printing_report_driver.h"
#include "pier/ui/preview/view/report_printout.h"
#include "platform/core/message_service.h"

namespace report_printing_test {

using namespace pier::ui;

class ReportPrinting : public ::testing::Test {
protected:
    void SetUp() override {
        std::setlocale(LC_NUMERIC, "C.UTF-8");
        wxArrayString args;
        args.push_back("velquin");
        frame_ = pier::StartProgram(args);
        ASSERT_TRUE(frame_);
        frame_->SetSize(1000, 800);
        guitest::PumpEvents();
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
    // The preview open, its first page rendered.
    wxPrintPreviewBase* OpenPreview() {
        frame_->RunCommand(kCmdFilePrintPreview);
        wxPreviewFrame* frame = Preview();
        if (frame == nullptr) return nullptr;
        wxPrintPreviewBase* preview = frame->GetControlBar()->GetPrintPreview();
        guitest::PumpUntil([&] { return preview->GetMaxPage() > 1; });
        guitest::PumpEvents();
        return preview;
    }
    static std::vector<int> PageKinds(pier::PierReportDriver& driver) {
        CPrintPageManageRoot& pages = driver.Context().Pages();
        pages.SetPrintSetActive(true);
        std::vector<int> kinds;
        for (int n = 0; n < pages.GetPageCount(); ++n) {
            CPrintPageManageInfo record;
            pages.GetPage(n, record);
            kinds.push_back(record.m_nChapterIndex);
        }
        return kinds;
    }
    wxWeakRef<pier::CMainFrame> frame_;
};

TEST_F(ReportPrinting, ThePageSetUpIsTheProgramsPrinterAndPrintsToThePapersEdge) {
    ASSERT_NE(Driver(), nullptr) << "the main frame installs the report driver";
    const std::optional<PrinterPaper> paper = ReadDefaultPrinterPaper();
    ASSERT_TRUE(paper);
    EXPECT_NEAR(paper->width, 210.0, 0.05);  // A4 unless the set-up names another paper
    EXPECT_NEAR(paper->height, 297.0, 0.05);
    EXPECT_EQ(paper->left, 0.0);
    EXPECT_EQ(paper->top, 0.0);
    EXPECT_EQ(paper->right, 0.0);
    EXPECT_EQ(paper->bottom, 0.0);
}

TEST_F(ReportPrinting, ThePreviewOfANewDocumentShowsItsCoverAndContentsPages) {
    wxPrintPreviewBase* preview = OpenPreview();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->GetMaxPage(), 2);
    auto* printout = dynamic_cast<ReportPrintout*>(preview->GetPrintout());
    ASSERT_NE(printout, nullptr);
    EXPECT_EQ(PageKinds(printout->Driver()), (std::vector<int>{12, 13}));
    EXPECT_EQ(Doc()->GetOutputMode(), pier::CVelquinDoc::kOutputNormal);
    guitest::SaveShot(*Preview(), "report_preview_cover");
}

TEST_F(ReportPrinting, ThePreviewTurnsToTheContentsPage) {
    wxPrintPreviewBase* preview = OpenPreview();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->SetCurrentPage(2));
    guitest::PumpUntil([] { return false; }, std::chrono::milliseconds(300));  // rendered when idle
    EXPECT_EQ(preview->GetCurrentPage(), 2);
    guitest::SaveShot(*Preview(), "report_preview_contents");
}

// The preview opened from the keyboard takes the keyboard: Alt+C, its "閉じる(&C)", closes it at once,
// without a click in it first (the main window, disabled while the preview is open, got the keys).
TEST_F(ReportPrinting, ThePreviewTakesTheKeyboardAndAltCClosesIt) {
    ASSERT_TRUE(guitest::FocusOn(*Tabs().InputTree())) << "the main window's tree takes the keyboard first";
    wxPrintPreviewBase* preview = OpenPreview();
    ASSERT_NE(preview, nullptr);
    wxWeakRef<wxPreviewFrame> frame = Preview();
    EXPECT_TRUE(guitest::PumpUntil([&] {
        wxWindow* focus = wxWindow::FindFocus();
        return focus != nullptr && frame && wxGetTopLevelParent(focus) == frame.get();
    })) << "the keyboard stays with " << (wxWindow::FindFocus() != nullptr ? wxWindow::FindFocus()->GetName().utf8_string() : "nothing");
    wxUIActionSimulator keys;
    keys.Char('c', wxMOD_ALT);
    EXPECT_TRUE(guitest::PumpUntil([&] { return !frame; })) << "Alt+C left the preview open";
}

TEST_F(ReportPrinting, NothingToPrintIsRefusedBeforeAnyDialog) {
    platform::RecordingMessageService messages;
    platform::ScopedMessageService installed(messages);
    CPrintFormInfo& format = Doc()->GetModel().GetPrintForm();
    format.m_bCoverPage = 0;
    format.m_bContentsPages = 0;
    frame_->RunCommand(kCmdFilePrintPreview);
    frame_->RunCommand(kCmdFilePrint);
    EXPECT_EQ(Preview(), nullptr);
    ASSERT_EQ(messages.Shown().size(), 2u);
    EXPECT_EQ(messages.Shown()[0].text, "印刷項目が設定されていません");
    EXPECT_EQ(messages.Shown()[1].text, "印刷項目が設定されていません");
}

// A new document printed with no chapter ticked: before the print dialog the engineer is asked
// whether the cover and the contents alone are meant; "いいえ" prints nothing and opens no dialog.
TEST_F(ReportPrinting, PrintingNoChapterAsksBeforeThePrintDialog) {
    platform::RecordingMessageService messages;
    platform::ScopedMessageService installed(messages);
    messages.Script(platform::MessageAnswer::No);
    CPrintFormInfo& format = Doc()->GetModel().GetPrintForm();
    format.m_bCoverPage = 1;
    format.m_bContentsPages = 1;
    ASSERT_TRUE(Doc()->GetModel().GetPrintOrder().Chapters().empty());
    guitest::ModalDialogScript dialogs;  // a print dialog would be one nobody expected
    frame_->RunCommand(kCmdFilePrint);
    ASSERT_EQ(messages.Shown().size(), 1u) << "the cover and an empty contents page went to the printer without a word";
    EXPECT_EQ(messages.Shown()[0].text, "印刷する章が選択されていません。\n表紙・目次のみを印刷しますか？");
    EXPECT_EQ(messages.Shown()[0].buttons, platform::MessageButtons::YesNo);
    EXPECT_EQ(dialogs.Shown(), 0) << "the print dialog opened after the answer No";
}

// Every chapter ticked on a new document: one message, before any dialog, names each chapter whose
// calculation has not run.
TEST_F(ReportPrinting, EveryChapterThatCannotPrintIsNamedInOneMessage) {
    platform::RecordingMessageService messages;
    platform::ScopedMessageService installed(messages);
    for (int chapter = 0; chapter < PrintOrder::kChapterCount; ++chapter) Doc()->GetModel().GetPrintOrder().Select(chapter);
    guitest::ModalDialogScript dialogs;
    frame_->RunCommand(kCmdFilePrint);
    ASSERT_EQ(messages.Shown().size(), 1u) << "one message for all the chapters that wait";
    const std::string& text = messages.Shown()[0].text;
    for (const char* chapter : {"[底版中心作用力]", "[梁の設計]", "[柱の設計(ﾚﾍﾞﾙ1地震)]", "[柱の設計(ﾚﾍﾞﾙ2地震)]",
                                "[ﾌｰﾁﾝｸﾞの設計(ﾚﾍﾞﾙ1地震)]", "[ﾌｰﾁﾝｸﾞの設計(ﾚﾍﾞﾙ2地震)]", "[安定計算]", "[数量計算]", "[概算工費]"})
        EXPECT_NE(text.find(chapter), std::string::npos) << chapter << " is not named in: " << text;
    EXPECT_EQ(dialogs.Shown(), 0);
}

TEST_F(ReportPrinting, ThePreviewHasThePagesOfAPdfOfTheSamePaperAndResolution) {
    const report_test::ScopedTestChapter input(0, 2, 70);
    Doc()->GetModel().GetPrintOrder().Select(0);
    wxPrintPreviewBase* preview = OpenPreview();
    ASSERT_NE(preview, nullptr);
    auto* printout = dynamic_cast<ReportPrintout*>(preview->GetPrintout());
    ASSERT_NE(printout, nullptr);
    pier::PierReportDriver& shown = printout->Driver();
    ASSERT_GT(shown.PageCount(), 3);
    EXPECT_EQ(preview->GetMaxPage(), shown.PageCount());

    // The preview's paper: A4 at 600 dpi (the toolkit's preview resolution), printed to its edges.
    pier::PierReportDriver pdf(*Doc());
    const std::filesystem::path path = guitest::OwnTempFolder() / "zw_preview_pages.pdf";
    const pier::ReportPdfResult written = pier::WriteReportPdf(pdf, path, {210.0, 297.0, 600, 0.0});
    ASSERT_TRUE(written.written) << written.error;
    EXPECT_EQ(PageKinds(pdf), PageKinds(shown));
    for (int n = 0; n < shown.PageCount(); ++n) {
        CPrintPageManageInfo a, b;
        shown.Context().Pages().GetPage(n, a);
        pdf.Context().Pages().GetPage(n, b);
        EXPECT_EQ(a, b) << "page " << n + 1;
    }
    std::filesystem::remove(path);
}

TEST_F(ReportPrinting, TheResultPaneShowsTheItemsPagesOfAChapter) {
    const report_test::ScopedTestChapter input(0, 2, 70);
    Tabs().Tabs()->SetSelection(1);
    Tabs().ResultTree()->SelectItem(Tabs().ResultItem(0));
    guitest::PumpEvents();
    auto* view = dynamic_cast<CDisplayViewFormView*>(frame_->CurrentForm());
    ASSERT_NE(view, nullptr);
    const pier::ui::DisplayPageInfo& info = view->Preview().PageInfo();
    EXPECT_EQ(info.hasPages, 1);
    EXPECT_GE(info.pageCount, 2);
    view->PageArea()->Update();
    guitest::PumpEvents();
    guitest::SaveShot(*frame_, "report_result_pane");

    // The data title changes no result; the pane is laid out for the document as it now is.
    Doc()->GetHeader().SetText("P1橋脚");
    Tabs().ResultTree()->SelectItem(Tabs().ResultItem(1));
    guitest::PumpEvents();
    Tabs().ResultTree()->SelectItem(Tabs().ResultItem(0));
    guitest::PumpEvents();
    view = dynamic_cast<CDisplayViewFormView*>(frame_->CurrentForm());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Preview().PageInfo().hasPages, 1);
}

}  // namespace report_printing_test
