// The abutment report from the main window's File menu: the preview command's pages of a small
// abutment and the PDF of the same run, the print command's job to GTK's "Print to File" printer
// against the report's PDF export (ZW_REPORT_PDF=<folder> keeps the PDFs, to be turned into
// pictures with pdftoppm and looked at), print and preview refused with the model's
// message while a chapter of the print order has no results, and "印刷項目/印刷順の設定" opened from
// the menu: OK stores the order and marks the document modified, Cancel leaves both.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/display.h>
#include <wx/checkbox.h>
#include <wx/cmndata.h>
#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/print.h>
#include <wx/treectrl.h>
#include <wx/uiaction.h>
#include <wx/prntbase.h>
#include <wx/weakref.h>

#include "abutment/app/main_frame.h"
#include "abutment/calc/support/small_abutments.h"
#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/ui/frame/view/report_printing.h"
#include "common/report/pdf/report_pdf.h"
#include "common/ui/report_print/view/report_print_run.h"
#include "gui/abutment/support/running_tamsolo.h"
#include "gui/common/print_to_file.h"
#include "gui/common/user_actions.h"
#include "gui/gui_test_support.h"
#include "platform/core/message_service.h"
#include "platform/ui/wx_text.h"

namespace abutment_print_test {
namespace {

using abutment::CMainFrame;

// The abutment's print-order dialog 378: the check boxes of chapters 0 (入力ﾃﾞｰﾀ), 1 (設計条件) and
// 3 (胸壁), and its list.
constexpr int kInputDataBox = 1608, kConditionsBox = 1609, kParapetBox = 1616, kPrintList = 1629;

class AbutmentPrinting : public abutment_gui_test::RunningTamsolo {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(RunningTamsolo::SetUp());
        frame_->SetSize(1000, 800);
        guitest::PumpEvents();
        abutment::test::ConfigureSmallAbutment(Model(), {.steps = 2});
        frame_->Document().SetModifiedFlag(false);
    }
    void TearDown() override {
        if (auto* preview = Preview()) preview->Close(true);
        guitest::PumpEvents();
        CloseTamsolo();
    }
    // The user picks a command of the File menu.
    void PickFromFileMenu(int id) {
        wxCommandEvent pick(wxEVT_MENU, id);
        frame_->GetEventHandler()->ProcessEvent(pick);
        guitest::PumpEvents();
    }
    wxPreviewFrame* Preview() const { return frame_ ? dynamic_cast<wxPreviewFrame*>(frame_->PreviewFrame()) : nullptr; }
    static std::vector<int> PageKinds(abutment::AbutmentReportDriver& driver) {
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
};

TEST_F(AbutmentPrinting, ThePreviewShowsThePrintOrdersPagesAndItsPdfHasTheSamePages) {
    Model().GetPrintOrder().Select(1);
    Model().GetPrintOrder().Select(0);
    PickFromFileMenu(wxID_PREVIEW);
    wxPreviewFrame* frame = Preview();
    ASSERT_NE(frame, nullptr) << "the preview command opens the preview";
    EXPECT_EQ(frame->GetTitle(), U("印刷ﾌﾟﾚﾋﾞｭｰ"));
    // Wholly on the screen it opened on (800 x 900 reached past a laptop's 768 lines), its buttons in
    // the program's language.
    const wxRect screen = wxDisplay(0u).GetClientArea();
    EXPECT_TRUE(screen.Contains(frame->GetScreenRect()))
        << "the preview at +" << frame->GetScreenRect().x << "+" << frame->GetScreenRect().y << " "
        << frame->GetSize().x << " x " << frame->GetSize().y;
    ASSERT_NE(frame->FindWindow(wxID_PREVIEW_CLOSE), nullptr);
    EXPECT_EQ(frame->FindWindow(wxID_PREVIEW_CLOSE)->GetLabel(), U("閉じる(&C)"));
    wxPrintPreviewBase* preview = frame->GetControlBar()->GetPrintPreview();
    auto* printout = dynamic_cast<abutment::ui::AbutmentReportPrintout*>(preview->GetPrintout());
    ASSERT_NE(printout, nullptr);
    abutment::AbutmentReportDriver& shown = printout->Driver();
    const std::vector<int> kinds = PageKinds(shown);
    // The cover (11) and the contents (12) before the chapters; then the design conditions (1) and
    // the input data (0) in the order's sequence, nothing else.
    ASSERT_GE(kinds.size(), 4u);
    EXPECT_EQ(kinds[0], 11);
    EXPECT_EQ(kinds[1], 12);
    const auto chapters = std::find_if(kinds.begin(), kinds.end(), [](int kind) { return kind != 11 && kind != 12; });
    ASSERT_NE(chapters, kinds.end());
    EXPECT_EQ(*chapters, 1);
    EXPECT_EQ(kinds.back(), 0);
    EXPECT_TRUE(std::is_partitioned(chapters, kinds.end(), [](int kind) { return kind == 1; }))
        << "the design conditions' pages, then the input data's";
    EXPECT_TRUE(std::all_of(chapters, kinds.end(), [](int kind) { return kind == 0 || kind == 1; }));
    EXPECT_EQ(preview->GetMaxPage(), shown.Run().PageCount());
    guitest::PumpEvents();
    guitest::SaveShot(*frame, "abutment_print_preview");

    // The same run on A4 at the preview's resolution, written as a PDF: the same pages.
    const char* folder = std::getenv("ZW_REPORT_PDF");
    const std::filesystem::path path =
        (folder != nullptr ? std::filesystem::path(folder) : std::filesystem::temp_directory_path()) /
        "abutment_print_preview.pdf";
    abutment::AbutmentReportDriver pdf(frame_->Document());
    const report::ReportPdfResult written = report::WriteReportPdf(pdf.Run(), path, {210.0, 297.0, 600, 0.0});
    ASSERT_TRUE(written.written) << written.error;
    EXPECT_EQ(written.pages, shown.Run().PageCount());
    EXPECT_EQ(PageKinds(pdf), kinds);
    EXPECT_GT(std::filesystem::file_size(path), 1000u);
    EXPECT_FALSE(frame_->Document().IsModified()) << "printing changes nothing of the document";
    if (folder == nullptr) std::filesystem::remove(path);
}

// The preview opened from the keyboard takes the keyboard: Alt+C, its "閉じる(&C)", closes it at once,
// without a click in it first (the main window, disabled while the preview is open, got the keys).
TEST_F(AbutmentPrinting, ThePreviewTakesTheKeyboardAndAltCClosesIt) {
    Model().GetPrintOrder().Select(1);
    ASSERT_TRUE(guitest::FocusOn(*frame_->TabFrame()->InputTree())) << "the main window's tree takes the keyboard first";
    PickFromFileMenu(wxID_PREVIEW);
    wxWeakRef<wxPreviewFrame> frame = Preview();
    ASSERT_TRUE(frame) << "the preview command opens the preview";
    EXPECT_TRUE(guitest::PumpUntil([&] {
        wxWindow* focus = wxWindow::FindFocus();
        return focus != nullptr && frame && wxGetTopLevelParent(focus) == frame.get();
    })) << "the keyboard stays with " << (wxWindow::FindFocus() != nullptr ? wxWindow::FindFocus()->GetName().utf8_string() : "nothing");
    wxUIActionSimulator keys;
    keys.Char('c', wxMOD_ALT);
    EXPECT_TRUE(guitest::PumpUntil([&] { return !frame; })) << "Alt+C left the preview open";
}

// The texts of every page of a PDF (pdftotext), page by page.
std::vector<std::string> PdfPageTexts(const std::filesystem::path& pdf) {
    std::string text;
    if (FILE* pipe = popen(("pdftotext -layout '" + pdf.string() + "' - 2>/dev/null").c_str(), "r")) {
        char buffer[4096];
        for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
        pclose(pipe);
    }
    std::vector<std::string> pages;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find('\f', from)) != std::string::npos; from = at + 1)
        pages.push_back(text.substr(from, at - from));
    return pages;
}

// The print command's job sent to GTK's "Print to File" printer as a user sends it: the file holds
// the pages of the report's own PDF export, text for text.
TEST_F(AbutmentPrinting, ThePrintCommandsJobToAFileHasTheExportsPages) {
    Model().GetPrintOrder().Select(1);
    Model().GetPrintOrder().Select(0);
    const char* folder = std::getenv("ZW_REPORT_PDF");
    const std::filesystem::path where =
        folder != nullptr ? std::filesystem::path(folder) : std::filesystem::temp_directory_path();
    const std::filesystem::path job = where / "abutment_print_job.pdf";
    const std::filesystem::path exported = where / "abutment_print_export.pdf";
    std::filesystem::remove(job);
    abutment::AbutmentReportDriver driver(frame_->Document());
    driver.Run().SetDocumentNames(abutment::ui::ReportNamesOf(frame_->Document()));
    const report::ReportPdfResult written = report::WriteReportPdf(driver.Run(), exported, {210.0, 297.0, 600, 0.0});
    ASSERT_TRUE(written.written) << written.error;

    guitest::gtk::FileBackendOnly backends;
    ASSERT_TRUE(backends.Ok());
    const wxPrintData before = report_print::ReportPrintData();
    report_print::ReportPrintData().SetPrinterName(guitest::gtk::PrintToFileName());
    ASSERT_TRUE(guitest::gtk::SetOutputFile(report_print::ReportPrintData(), job));
    {
        guitest::ModalDialogScript script;
        std::unique_ptr<guitest::Repeat> user;
        script.Then([&user](wxDialog&) {
            user = std::make_unique<guitest::Repeat>(guitest::gtk::PressPrintOnceAPrinterIsChosen, 100);
            return wxID_NONE;
        });
        PickFromFileMenu(wxID_PRINT);
        ASSERT_TRUE(user);
        EXPECT_FALSE(user->IsRunning()) << "the dialog ended before Print was pressed";
        EXPECT_EQ(script.Shown(), 1);
    }
    EXPECT_TRUE(guitest::PumpUntil([&] { return guitest::PdfComplete(job); }, std::chrono::milliseconds(20000)));
    report_print::ReportPrintData() = before;

    const std::vector<std::string> jobTexts = PdfPageTexts(job);
    const std::vector<std::string> fileTexts = PdfPageTexts(exported);
    ASSERT_EQ(static_cast<int>(fileTexts.size()), written.pages);
    ASSERT_EQ(jobTexts.size(), fileTexts.size());
    for (std::size_t n = 0; n < jobTexts.size(); ++n) EXPECT_EQ(jobTexts[n], fileTexts[n]) << "page " << n + 1;
    EXPECT_NE(jobTexts.at(2).find("設計条件"), std::string::npos) << "the first chapter after cover and contents";
    if (folder == nullptr) {
        std::filesystem::remove(job);
        std::filesystem::remove(exported);
    }
}

// Print and preview both ask the model first: a chapter without its results names what is missing
// and neither the print dialog nor the preview comes up.
TEST_F(AbutmentPrinting, AChapterWithoutResultsStopsPrintAndPreviewWithTheModelsMessage) {
    Model().GetPrintOrder().Select(0);
    Model().GetPrintOrder().Select(3);
    platform::RecordingMessageService messages;
    platform::ScopedMessageService installed(messages);
    guitest::ModalDialogScript noDialog;  // any dialog would fail the test
    PickFromFileMenu(wxID_PREVIEW);
    PickFromFileMenu(wxID_PRINT);
    EXPECT_EQ(Preview(), nullptr);
    ASSERT_EQ(messages.Shown().size(), 2u);
    for (const auto& shown : messages.Shown()) EXPECT_EQ(shown.text, "[胸壁の設計]は胸壁の設計を終了しないと印刷できません");
}

// The dialog comes from the File menu with the model's order; the user checks 胸壁の設計 and 入力ﾃﾞｰﾀ and
// presses the button of the case.
struct OrderCase {
    const char* name;
    int button;
    std::vector<int> stored;  // the order after the dialog
    bool modified;
};

class AbutmentPrintOrder : public AbutmentPrinting, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(AbutmentPrintOrder, TheMenuOpensTheDialogOnTheModelsOrder) {
    const OrderCase& c = GetParam();
    Model().GetPrintOrder().Select(1);
    std::vector<std::string> listed;
    bool conditionsChecked = false;
    {
        guitest::ModalDialogScript script;
        script.Then([&](wxDialog& dialog) {
            wxDialog* shown = &dialog;
            dialog.CallAfter([&, shown] {
                auto* conditions = dynamic_cast<wxCheckBox*>(shown->FindWindow(kConditionsBox));
                conditionsChecked = conditions != nullptr && conditions->GetValue();
                for (int id : {kParapetBox, kInputDataBox})
                    if (wxWindow* box = shown->FindWindow(id)) guitest::Click(*box);
                if (auto* list = dynamic_cast<wxListBox*>(shown->FindWindow(kPrintList)))
                    for (const wxString& line : list->GetStrings()) listed.push_back(line.utf8_string());
                guitest::SaveShot(*shown, "abutment_print_order_378");
                if (wxWindow* button = shown->FindWindow(c.button)) guitest::Click(*button);
                if (shown->IsModal()) shown->EndModal(wxID_CANCEL);
            });
            return wxID_NONE;
        });
        PickFromFileMenu(abutment::TamsoloToolkitId(abutment::kCmdPrintOrder));
        EXPECT_EQ(script.Shown(), 1);
    }
    EXPECT_TRUE(conditionsChecked) << "the dialog shows the model's order";
    EXPECT_EQ(listed, (std::vector<std::string>{"(1)設計条件", "(2)胸壁の設計", "(3)入力ﾃﾞｰﾀ"}));
    EXPECT_EQ(Model().GetPrintOrder().Chapters(), c.stored);
    EXPECT_EQ(frame_->Document().IsModified(), c.modified);
}

INSTANTIATE_TEST_SUITE_P(Buttons, AbutmentPrintOrder,
                         ::testing::Values(OrderCase{"Ok", wxID_OK, {1, 3, 0}, true},
                                           OrderCase{"Cancel", wxID_CANCEL, {1}, false}),
                         [](const ::testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace abutment_print_test
