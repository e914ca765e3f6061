/*
 * Prints a document's whole report page by page onto a recording surface and sorts what was drawn
 * by chapter. Each page's record names its chapter; texts are read back from the surface's calls,
 * while figure names arrive through an observer pointed at that chapter's list. The look-ups then
 * search the collected result without printing again.
 */
#include "tests/abutment/report/support/printed_report.h"

#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/report/chapters/conditions/design_conditions_chapter.h"
#include "abutment/report/chapters/footing/footing_level1_chapter.h"
#include "abutment/report/chapters/footing_level2/footing_level2_chapter.h"
#include "abutment/report/chapters/forces/footing_forces_chapter.h"
#include "abutment/report/chapters/report_tables.h"
#include "abutment/report/chapters/input/input_data_chapter.h"
#include "abutment/report/chapters/stability/stability_chapter.h"
#include "abutment/report/chapters/wall/wall_chapter.h"
#include "abutment/report/driver/abutment_report_driver.h"
#include "common/graphics/surface/recording_surface.h"
#include "common/report/order/print_order.h"
#include "common/report/pages/print_page_manage_root.h"
#include "common/report/writer/table_observer.h"
#include "tests/common/report/support/printed_page_digests.h"

#include <algorithm>

namespace report_test {

namespace {

// Collects the figures a chapter's writers place, into the chapter whose page is printing.
class FigureCollector : public report::TableObserver {
public:
    // Null until the first page record is read, so figures reported while BeginPrinting runs are
    // dropped and do not mix with those of the printed pages.
    std::vector<std::string>* into = nullptr;
    void OnLine(int, int, std::string_view) override {}
    void OnTable(const CPrintTable&, int, int) override {}
    void OnFigure(int, int, std::string_view name) override {
        if (into != nullptr) into->emplace_back(name);
    }
};

// A chapter of another type at that index is left unobserved without an error: its texts are still
// collected, but its figure list stays empty.
template <typename Chapter>
void Observe(abutment::AbutmentReport& report, int index, report::TableObserver& observer) {
    if (auto* chapter = dynamic_cast<Chapter*>(report.Chapter(index))) chapter->SetObserver(&observer);
}

}  // namespace

// An empty answer means no match as long as part is not empty, since a text that holds it cannot
// be empty.
bool PrintedReport::HasText(int chapter, const std::string& part) const { return !FindText(chapter, part).empty(); }

std::string PrintedReport::FindText(int chapter, const std::string& part) const {
    const auto found = chapters.find(chapter);
    if (found == chapters.end()) return std::string();
    for (const std::string& text : found->second.texts)
        if (text.find(part) != std::string::npos) return text;
    return std::string();
}

// The name must match whole, unlike the part search in FindText.
bool PrintedReport::HasFigure(int chapter, const std::string& name) const {
    const auto found = chapters.find(chapter);
    if (found == chapters.end()) return false;
    const std::vector<std::string>& figures = found->second.figures;
    return std::find(figures.begin(), figures.end(), name) != figures.end();
}

PrintedReport PrintWholeReport(abutment::CTamsoloDoc& document) {
    PrintedReport out;
    // Every chapter in the order of their indices, each printed as its own record says (detailed
    // or summary), as the report dialog's "all chapters" lists them.
    PrintOrder& order = document.GetModel().GetPrintOrder();
    // This overwrites the order held by the document itself, so a selection the caller made
    // earlier does not survive the call.
    order = PrintOrder(abutment::kReportChapterCount, 8, 9);
    for (int chapter = 0; chapter < abutment::kReportChapterCount; ++chapter) order.Select(chapter);
    abutment::AbutmentReportDriver driver(document);
    driver.Run().SetDocumentNames({"/home/sekkei/A1.zwd", "A1.zwd", "A1橋台"});
    FigureCollector figures;
    abutment::AbutmentReport& report = driver.Report();
    // Chapters 3, 8 and 9 get no observer, so HasFigure answers false for them.
    Observe<abutment::InputDataChapter>(report, 0, figures);
    Observe<abutment::DesignConditionsChapter>(report, 1, figures);
    Observe<abutment::FootingForcesChapter>(report, 2, figures);
    Observe<abutment::WallChapter>(report, 4, figures);
    Observe<abutment::FootingLevel1Chapter>(report, 5, figures);
    Observe<abutment::FootingLevel2Chapter>(report, 6, figures);
    Observe<abutment::StabilityChapter>(report, 7, figures);

    graphics::RecordingSurface surface{graphics::MapMode::Text, 600};
    // Texts measure by the font they are drawn in, as on paper, so that a cut to a column's width
    // and the right edge below are in the page's own units.
    surface.SetMeasuresFollowFont(true);
    const report::DevicePage device = report::DevicePage::ForPaper(210.0, 297.0, 600, 0.0);
    report::PrintJob job;
    if (!driver.Run().BeginPrinting(surface, device, job)) return out;
    CPrintPageManageRoot& pages = driver.Context().Pages();
    bool everyPage = true;
    for (job.currentPage = 1; job.currentPage <= driver.Run().PageCount(); ++job.currentPage) {
        pages.SetPrintSetActive(true);
        CPrintPageManageInfo record;
        // Job pages count from 1 and records from 0: page 1 reads record 0.
        if (!pages.GetPage(job.currentPage - 1, record)) {
            everyPage = false;
            break;
        }
        // Creates the entry at the chapter's first page and adds to it on later ones. Map entries
        // do not move, so the pointer given to the observer stays valid as chapters are added.
        PrintedChapter& chapter = out.chapters[record.m_nChapterIndex];
        ++chapter.pages;
        figures.into = &chapter.figures;
        // Without this, the digest and texts below would take in earlier pages again.
        surface.Clear();
        if (!driver.Run().PrintPage(surface, job)) {
            everyPage = false;
            break;
        }
        out.pageDigests.push_back(DrawnTextDigest(surface));
        const int right = driver.Context().Page().PageBox().right;
        const auto drawn = surface.CallsOf(graphics::RecordingSurface::CallKind::DrawText);
        for (const auto& call : drawn) {
            chapter.texts.push_back(call.text);
            if (call.points.empty()) continue;
            surface.SetFont(call.font);
            // With the edge at 4800, a text starting at 4000 and 900 wide ends at 4900 and is
            // listed "(by 100 units)"; one ending exactly at 4800 is not.
            const int end = call.points[0].x + surface.GetTextExtent(call.text).width;
            if (end > right)
                chapter.pastRightEdge.push_back(call.text + " (by " + std::to_string(end - right) + " units)");
        }
    }
    // Reached after a failed page too, so the run is closed and the pages collected so far are
    // returned with printed false.
    driver.Run().EndPrinting();
    out.printed = everyPage;
    return out;
}

}  // namespace report_test
