// The report as the user prints it: through the toolkit's printing into GTK's "Print to File"
// printer (PDF, A4, as the print dialog's choice writes it), through the print preview, and through
// the program's PDF export, on the report fixtures (tests/fixtures/report). Paper, preview and file
// must have the same pages, and paper the same ink and texts as the file. The print command itself
// runs once into GTK's "Print to File" printer, its dialog answered as a user answers it.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <dlfcn.h>
#include <functional>
#include <cstdlib>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/gtk/print.h>
#include <wx/print.h>
#include <wx/timer.h>

#include <cairo/cairo-pdf.h>
#include <cairo/cairo.h>

#include "gui/common/print_to_file.h"
#include "gui/common/user_actions.h"
#include "gui/gui_test_support.h"
#include "gui/pier/result_pane_fixture.h"
#include "pier/calc/print/print_preconditions.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/report/driver/chapter_table.h"
#include "pier/report/driver/report_pdf.h"
#include "pier/ui/frame/commands.h"
#include "pier/ui/frame/view/tab_frame_view.h"
#include "pier/ui/preview/view/page_setup_paper.h"
#include "pier/ui/preview/view/printing_report_driver.h"
#include "pier/ui/preview/view/report_printout.h"

namespace report_paper_test {

namespace fs = std::filesystem;
using namespace pier::ui;

const pier::ReportDocumentNames kNames{"/home/sekkei/P1.zwd", "P1.zwd", "P1橋脚"};

// The standard output of a command.
std::string Run(const std::string& command) {
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
        pclose(pipe);
    }
    return out;
}

// The texts of every page of a PDF (pdftotext), page by page.
std::vector<std::string> PageTexts(const fs::path& pdf) {
    std::vector<std::string> pages;
    std::string text = Run("pdftotext -layout '" + pdf.string() + "' - 2>/dev/null");
    std::size_t from = 0;
    for (std::size_t at; (at = text.find('\f', from)) != std::string::npos; from = at + 1)
        pages.push_back(text.substr(from, at - from));
    return pages;
}

// A page's first line of text: its heading (the page's header line comes first on every page).
std::string FirstLines(const std::string& page, int lines) {
    std::string out;
    std::size_t from = 0;
    for (int n = 0; n < lines && from < page.size(); ++n) {
        const std::size_t end = page.find('\n', from);
        out += page.substr(from, end == std::string::npos ? std::string::npos : end - from + 1);
        if (end == std::string::npos) break;
        from = end + 1;
    }
    return out;
}

// A page as grey pixels at 40 dpi (pdftoppm), row by row.
struct Grey {
    int width = 0, height = 0;
    std::vector<unsigned char> pixels;
};
Grey ReadGrey(const fs::path& pgm) {
    Grey grey;
    std::ifstream in(pgm, std::ios::binary);
    std::string magic;
    int maxValue = 0;
    in >> magic >> grey.width >> grey.height >> maxValue;
    in.get();
    grey.pixels.resize(static_cast<std::size_t>(grey.width) * grey.height);
    in.read(reinterpret_cast<char*>(grey.pixels.data()), static_cast<std::streamsize>(grey.pixels.size()));
    return grey;
}
// Every page of a PDF as grey pixels, in page order: one pdftoppm run for the whole file (a run
// per page reads the whole file again for each page).
std::vector<Grey> PagesGrey(const fs::path& pdf) {
    const fs::path folder = pdf.parent_path() / ("grey_" + pdf.stem().string());
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    fs::create_directories(folder);
    Run("pdftoppm -gray -r 40 '" + pdf.string() + "' '" + (folder / "page").string() + "'");
    // pdftoppm numbers the pages with as many digits as the last one needs: the names sort in page order.
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".pgm") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    std::vector<Grey> pages;
    for (const fs::path& file : files) pages.push_back(ReadGrey(file));
    return pages;
}

// Each page of `paper` has the ink of the same page of `file` (below half grey): a line drawn in a
// fill's grey or lost shows as ink missing on paper.
void ExpectSameInk(const fs::path& paper, const fs::path& file, int pages) {
    const std::vector<Grey> paperPages = PagesGrey(paper), filePages = PagesGrey(file);
    ASSERT_EQ(paperPages.size(), static_cast<std::size_t>(pages));
    ASSERT_EQ(filePages.size(), static_cast<std::size_t>(pages));
    for (int page = 1; page <= pages; ++page) {
        const Grey& a = paperPages[page - 1];
        const Grey& b = filePages[page - 1];
        ASSERT_EQ(a.width, b.width);
        ASSERT_EQ(a.height, b.height);
        ASSERT_GT(a.width, 0);
        int paperInk = 0, fileInk = 0, differing = 0;
        for (std::size_t i = 0; i < a.pixels.size(); ++i) {
            paperInk += a.pixels[i] < 128;
            fileInk += b.pixels[i] < 128;
            differing += std::abs(int(a.pixels[i]) - int(b.pixels[i])) > 96;
        }
        EXPECT_NEAR(paperInk, fileInk, 2 + fileInk / 200) << "page " << page;
        EXPECT_LE(differing, 2 + fileInk / 100) << "page " << page;
    }
}

using guitest::PdfComplete;
using guitest::Repeat;
namespace gtk = guitest::gtk;

class ReportOnPaper : public result_pane_test::ResultPaneTest, public testing::WithParamInterface<const char*> {
protected:
    ReportOnPaper() : ResultPaneTest(GetParam()) {}
    void SetUp() override {
        ResultPaneTest::SetUp();
        folder_ = fs::temp_directory_path() / ("zw_report_paper_" + std::to_string(::getpid()));
        fs::create_directories(folder_);
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
        ResultPaneTest::TearDown();
    }
    pier::CVelquinDoc& Doc() { return *frame_->PierDocument(); }
    // The chapters in the print order, in detail.
    void Order(const std::vector<int>& chapters) {
        PrintOrder& order = Doc().GetModel().GetPrintOrder();
        order = PrintOrder();
        for (int chapter : chapters) {
            order.Select(chapter);
            order.GetRecord(chapter)->m_bDetail = 1;
        }
    }
    // Every chapter the print check lets print (not a chapter whose calculation is not done).
    void WholeReport() {
        std::vector<int> chapters;
        for (int chapter = 0; chapter < pier::kReportChapterCount; ++chapter)
            if (pier::GetChapterFactory(chapter) && pier::calc::IsChapterPrintReady(Doc().GetModel(), chapter) != 0)
                chapters.push_back(chapter);
        Order(chapters);
    }
    // The report as the printout prints it on GTK: laid out for the printer's A4 sheet, every page
    // drawn onto the printer's cairo context, here that of a PDF file set up as GTK's print-to-file
    // printer sets it up for the toolkit (points, scaled to the printer's 1200 dpi at each page).
    int PrintToFile(const fs::path& path) {
        ReportPrintout printout(Doc(), kNames, CPrintFormInfo::PaperSize{210.0, 297.0}, {});
        if (!printout.Paginate(graphics::PdfPaper{210.0, 297.0, 600, 0.0}, false)) return 0;
        constexpr int kPrinterDpi = 1200;
        cairo_surface_t* file = cairo_pdf_surface_create(path.c_str(), 210.0 / 25.4 * 72.0, 297.0 / 25.4 * 72.0);
        cairo_t* cr = cairo_create(file);
        int pages = 0;
        for (int page = 1; page <= printout.Driver().PageCount(); ++page) {
            cairo_save(cr);
            cairo_scale(cr, 72.0 / kPrinterDpi, 72.0 / kPrinterDpi);
            // What the toolkit's own drawing left on the context before the page.
            cairo_set_source_rgb(cr, 0.87, 0.87, 0.87);
            cairo_set_line_width(cr, 9);
            pages += printout.DrawPageOnPrinter(cr, kPrinterDpi, page) ? 1 : 0;
            cairo_restore(cr);
            cairo_show_page(cr);
        }
        cairo_destroy(cr);
        cairo_surface_finish(file);
        cairo_surface_destroy(file);
        return pages;
    }
    fs::path Export(const std::string& name, pier::PierReportDriver& driver,
                    const pier::ReportDocumentNames& names = kNames) {
        const fs::path path = folder_ / name;
        driver.SetDocumentNames(names);
        const pier::ReportPdfResult written = pier::WriteReportPdf(driver, path, {210.0, 297.0, 600, 0.0});
        EXPECT_TRUE(written.written) << written.error;
        return path;
    }
    fs::path folder_;
};

// The input data's figures and the footing's level-2 figures (a filled triangle among their
// lines) reach paper as they reach the PDF export: every page has the export's texts and ink.
TEST_P(ReportOnPaper, PaperHasTheExportsLinesTextsAndFills) {
    Order({0, 7});
    pier::PierReportDriver exported(Doc());
    const fs::path file = Export("export.pdf", exported);
    const fs::path paper = folder_ / "paper.pdf";
    ASSERT_EQ(PrintToFile(paper), exported.PageCount());
    if (const char* shots = std::getenv("ZW_SHOTS")) {
        std::error_code ignored;
        fs::copy_file(paper, fs::path(shots) / ("report_paper_" + std::string(GetParam()) + ".pdf"),
                      fs::copy_options::overwrite_existing, ignored);
    }

    const std::vector<std::string> paperTexts = PageTexts(paper);
    const std::vector<std::string> fileTexts = PageTexts(file);
    ASSERT_EQ(paperTexts.size(), static_cast<std::size_t>(exported.PageCount()));
    ASSERT_EQ(paperTexts.size(), fileTexts.size());
    for (std::size_t n = 0; n < paperTexts.size(); ++n) EXPECT_EQ(paperTexts[n], fileTexts[n]) << "page " << n + 1;

    ExpectSameInk(paper, file, exported.PageCount());
}

// Paper, preview and PDF export of the whole report (every chapter in detail) have the same pages:
// the same count, each page with the same heading and texts, the preview's page records the export's.
TEST_P(ReportOnPaper, PaperPreviewAndExportPaginateAlike) {
    WholeReport();
    pier::PierReportDriver exported(Doc());
    const fs::path file = Export("export.pdf", exported);
    const fs::path paper = folder_ / "paper.pdf";
    ASSERT_EQ(PrintToFile(paper), exported.PageCount());

    const std::vector<std::string> paperTexts = PageTexts(paper);
    const std::vector<std::string> fileTexts = PageTexts(file);
    ASSERT_EQ(static_cast<int>(fileTexts.size()), exported.PageCount());
    ASSERT_EQ(paperTexts.size(), fileTexts.size());
    for (std::size_t n = 0; n < paperTexts.size(); ++n)
        ASSERT_EQ(FirstLines(paperTexts[n], 4), FirstLines(fileTexts[n], 4)) << "page " << n + 1;

    // The preview as the user opens it (ファイル → 印刷ﾌﾟﾚﾋﾞｭｰ).
    frame_->RunCommand(kCmdFilePrintPreview);
    auto* driver = dynamic_cast<PrintingReportDriver*>(frame_->TabFrame()->GetReportDriver());
    ASSERT_NE(driver, nullptr);
    auto* previewFrame = dynamic_cast<wxPreviewFrame*>(driver->PreviewFrame());
    ASSERT_NE(previewFrame, nullptr);
    wxPrintPreviewBase* preview = previewFrame->GetControlBar()->GetPrintPreview();
    guitest::PumpUntil([&] { return preview->GetMaxPage() > 1; });
    guitest::PumpEvents();
    auto* shown = dynamic_cast<ReportPrintout*>(preview->GetPrintout());
    ASSERT_NE(shown, nullptr);
    ASSERT_EQ(shown->Driver().PageCount(), exported.PageCount());
    EXPECT_EQ(preview->GetMaxPage(), exported.PageCount());
    guitest::SaveShot(*previewFrame, std::string("report_preview_") + GetParam());
    CPrintPageManageRoot& a = shown->Driver().Context().Pages();
    CPrintPageManageRoot& b = exported.Context().Pages();
    a.SetPrintSetActive(true);
    b.SetPrintSetActive(true);
    for (int n = 0; n < exported.PageCount(); ++n) {
        CPrintPageManageInfo ra, rb;
        a.GetPage(n, ra);
        b.GetPage(n, rb);
        ASSERT_EQ(ra, rb) << "page " << n + 1;
    }
    previewFrame->Close(true);
    guitest::PumpEvents();
}

// The print command as the user runs it (ファイル → 印刷, GTK's print dialog, its "Print to File"
// printer chosen, "Print" pressed): the toolkit's own print job writes the file, and it has the
// export's pages, texts and ink.
class ReportPrintCommand : public ReportOnPaper {};

TEST_P(ReportPrintCommand, ItsJobToAFileHasTheExportsPages) {
    Order({7});
    auto* command = dynamic_cast<PrintingReportDriver*>(frame_->TabFrame()->GetReportDriver());
    ASSERT_NE(command, nullptr);
    pier::PierReportDriver exported(Doc());
    const fs::path file = Export("export.pdf", exported, command->DocumentNames());
    ASSERT_GT(exported.PageCount(), 1);

    gtk::FileBackendOnly backends;
    ASSERT_TRUE(backends.Ok());
    const fs::path job = folder_ / "job.pdf";
    const wxPrintData before = ReportPrintData();
    ReportPrintData().SetPrinterName(gtk::PrintToFileName());
    ASSERT_TRUE(gtk::SetOutputFile(ReportPrintData(), job));
    guitest::ModalDialogScript script;
    std::unique_ptr<Repeat> user;
    script.Then([&user](wxDialog&) {
        user = std::make_unique<Repeat>(gtk::PressPrintOnceAPrinterIsChosen, 100);  // run by the dialog's loop
        return wxID_NONE;
    });
    frame_->RunCommand(kCmdFilePrint);
    ASSERT_TRUE(user);
    EXPECT_FALSE(user->IsRunning()) << "the dialog ended before Print was pressed";
    EXPECT_EQ(script.Shown(), 1);
    EXPECT_TRUE(guitest::PumpUntil([&] { return PdfComplete(job); }, std::chrono::milliseconds(20000)));
    ReportPrintData() = before;

    const std::vector<std::string> jobTexts = PageTexts(job);
    const std::vector<std::string> fileTexts = PageTexts(file);
    ASSERT_EQ(static_cast<int>(fileTexts.size()), exported.PageCount());
    ASSERT_EQ(jobTexts.size(), fileTexts.size());
    for (std::size_t n = 0; n < jobTexts.size(); ++n) EXPECT_EQ(jobTexts[n], fileTexts[n]) << "page " << n + 1;
    ExpectSameInk(job, file, exported.PageCount());
}

INSTANTIATE_TEST_SUITE_P(Fixtures, ReportOnPaper,
                         testing::Values("direct_si_ed4", "direct_gravity_ed2", "pile_si_ed4", "pile_gravity_ed4"));
// One fixture: the job's path is the same for all.
INSTANTIATE_TEST_SUITE_P(Fixture, ReportPrintCommand, testing::Values("direct_si_ed4"));

}  // namespace report_paper_test
