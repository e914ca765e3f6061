// A pier of 3,003 load cases a direction, made as an engineer makes it: the report fixture on a
// direct foundation, its case list in the load-case form's dialog grown by copies of its cases
// (each named by its number), OK, and every calculation run again in the menus' order. The
// level-1 footing and the design conditions, the chapters of the most pages per case, are laid out
// whole in detail and their first and last pages drawn.

#include "common/graphics/surface/recording_surface.h"
#include "common/model/loads/calc_case_base.h"
#include "common/report/order/print_order.h"
#include "common/ui/forms/form_opener.h"
#include "pier/calc/print/print_preconditions.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/report/driver/pier_report_driver.h"
#include "pier/report/fixtures/report_fixtures.h"
#include "pier/ui/forms/loads/f_data_calc_case.h"
#include "pier/ui/forms/loads/load_blocks.h"
#include "platform/core/archive.h"
#include "platform/core/document_file.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include <stdlib.h>

namespace many_cases_report_test {
namespace {

constexpr int kCasesPerDirection = 3003;
constexpr int kDesignConditionsChapter = 1;
constexpr int kFootingLevel1Chapter = 6;

// The main window as the load-case form meets it: the opened document and the engineer's answer to
// the case list dialog.
class DocumentForms : public pier::ui::FormContext {
public:
    explicit DocumentForms(pier::CVelquinDoc& doc) : doc_(doc) {}
    pier::CVelquinDoc& Document() override { return doc_; }
    forms::FormOpener& Opener() override { return opener; }
    void UpdateAllViews() override {}

    forms::ScriptedOpener opener;

private:
    pier::CVelquinDoc& doc_;
};

// The case list dialog: each direction's cases copied until it holds `perDirection`, OK.
void GrowCasesInTheDialog(pier::CVelquinDoc& doc, int perDirection) {
    DocumentForms forms(doc);
    pier::ui::CFDataCalcCase form(forms);
    form.OnInitialUpdate();
    forms.opener.Answer<pier::ui::CalcCaseListBlock>("CCalcCaseListDlg", [perDirection](pier::ui::CalcCaseListBlock& b) {
        for (CCalcCaseRootBase& cases : b.cases) {
            const auto given = static_cast<std::ptrdiff_t>(cases.GetCount());
            for (std::ptrdiff_t n = given; n < perDirection; ++n) {
                std::unique_ptr<CTarvoCalcCaseBase> copy = cases.GetCase(n % given)->Clone();
                copy->m_strName = "ケース" + std::to_string(n + 1);
                cases.InsertCase(std::move(copy), -1);
            }
        }
        return forms::kIdOk;
    });
    form.OnSettings();
}

// A folder of its own for the saved document, removed with what it holds.
struct SavingFolder {
    SavingFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "many_cases_XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) path = pattern;
    }
    ~SavingFolder() {
        std::error_code ignored;
        if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path path;
};

struct ChapterRun {
    bool laidOut = false;
    int pages = 0;
    int drawn = 0;
    std::vector<std::string> messages;
};

// The chapter alone in detail, laid out whole; its first and last `ends` pages drawn.
ChapterRun PrintChapterEnds(pier::CVelquinDoc& doc, int chapter, int ends) {
    ChapterRun run;
    PrintOrder& order = doc.GetModel().GetPrintOrder();
    order = PrintOrder();
    order.Select(chapter);
    order.GetRecord(chapter)->m_bDetail = 1;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService installed{messages};
    auto driver = std::make_unique<pier::PierReportDriver>(doc);
    driver->SetDocumentNames({"/home/sekkei/P1.zwd", "P1.zwd", "P1橋脚"});
    auto surface = std::make_unique<graphics::RecordingSurface>(graphics::MapMode::Text, 600);
    surface->SetMeasuresFollowFont(true);
    const report::DevicePage device = report::DevicePage::ForPaper(210.0, 297.0, 600, 0.0);
    report::PrintJob job;
    run.laidOut = driver->CheckPrintPrerequisites() && driver->BeginPrinting(*surface, device, job);
    run.pages = driver->PageCount();
    for (job.currentPage = 1; run.laidOut && job.currentPage <= run.pages; ++job.currentPage) {
        if (job.currentPage == ends + 1 && run.pages > 2 * ends) job.currentPage = run.pages - ends + 1;
        surface->Clear();
        if (!driver->PrintPage(*surface, job)) break;
        ++run.drawn;
    }
    if (run.laidOut) driver->EndPrinting();
    for (const auto& shown : messages.Shown()) run.messages.push_back(shown.text);
    return run;
}

TEST(ManyCasesReport, ThreeThousandCasesADirectionPrintTheirFootingAndDesignConditions) {
    test_support::GlobalsScope globals;
    auto doc = std::make_unique<pier::CVelquinDoc>();
    ASSERT_TRUE(report_fixtures::Open(report_fixtures::Fixture::DirectSi4, *doc));
    GrowCasesInTheDialog(*doc, kCasesPerDirection);
    ASSERT_EQ(doc->GetModel().GetCalcCaseCount(0), static_cast<std::size_t>(kCasesPerDirection));
    ASSERT_EQ(doc->GetModel().GetCalcCaseCount(1), static_cast<std::size_t>(kCasesPerDirection));
    report_fixtures::Recalculate(report_fixtures::Fixture::DirectSi4, *doc);
    ASSERT_GE(doc->GetModel().GetSafetyResultCount(0), kCasesPerDirection) << "the stability ran for every case";

    constexpr int kEnds = 40;
    // The footing prints a page or more a case and direction, the design conditions each case's
    // arbitrary loads, about three cases a page.
    const struct {
        int chapter;
        int leastPages;
    } chapters[] = {{kFootingLevel1Chapter, 2 * kCasesPerDirection}, {kDesignConditionsChapter, 2 * kCasesPerDirection / 6}};
    for (const auto& [chapter, leastPages] : chapters) {
        SCOPED_TRACE(testing::Message() << "chapter " << chapter);
        ASSERT_EQ(pier::calc::IsChapterPrintReady(doc->GetModel(), chapter), 1) << "the chapter's results are there";
        const ChapterRun run = PrintChapterEnds(*doc, chapter, kEnds);
        ASSERT_TRUE(run.laidOut) << "laid out whole; said: "
                                 << (run.messages.empty() ? std::string("nothing") : run.messages.front());
        EXPECT_TRUE(run.messages.empty());
        EXPECT_GE(run.pages, leastPages) << "every case of both directions is printed";
        EXPECT_EQ(run.drawn, 2 * kEnds) << "its first and last pages are drawn";
    }

    // Saved with every result, the document is larger than any the load-case dialog makes (thirty
    // cases a direction), yet opens again and reads back as it was saved.
    platform::Archive out;
    doc->Serialize(out);
    const std::vector<std::uint8_t>& saved = out.Bytes();
    EXPECT_GT(saved.size(), 128u * 1024 * 1024) << "the document of 3,003 cases a direction holds over 128 MB";
    const SavingFolder folder;
    const std::filesystem::path file = folder.path / "P1.zwd";
    const auto written = platform::SaveFileSafely(file, saved);
    ASSERT_FALSE(written) << "the document is written: " << written->reason;
    std::vector<std::uint8_t> read;
    const auto opened = platform::ReadWholeFile(file, read);
    ASSERT_FALSE(opened) << "what was saved opens again: " << opened->reason;
    ASSERT_TRUE(read == saved) << "the file holds the bytes saved";
    test_support::GlobalsScope fresh;
    auto reread = std::make_unique<pier::CVelquinDoc>();
    platform::Archive in(read);
    ASSERT_NO_THROW(reread->Serialize(in)) << "the file reads as a document";
    EXPECT_EQ(reread->GetModel().GetCalcCaseCount(0), static_cast<std::size_t>(kCasesPerDirection));
    EXPECT_EQ(reread->GetModel().GetSafetyResultCount(1), doc->GetModel().GetSafetyResultCount(1))
        << "the stability results of every case are read back";
}

}  // namespace
}  // namespace many_cases_report_test
