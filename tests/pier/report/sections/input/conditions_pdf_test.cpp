// The design-condition sections of the input data on PDF pages, laid out as the chapter lays them out
// (each unit placed where it fits, lists split by their probes): for the direct SI pier with a sloped
// surcharge soil and for the gravitational pile pier with a hollow round column, each in detailed and
// in summary print, as zw_input_conditions/<fixture>_<detail>.pdf under the test folder, to be turned
// into pictures (pdftoppm -png -r 80) and looked at.

#include "pier/report/sections/input/condition_writers.h"

#include "common/graphics/pdf/pdf_surface.h"
#include "common/report/layout/report_page.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/model/tarvo_pcalc.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace conditions_pdf_test {

using report_fixtures::Fixture;
using namespace report_test;
using graphics::DrawingSurface;

// Pages of one run: the page primitives of the bench's context on a PDF surface.
class PdfPages {
public:
    PdfPages(ReportBench& bench, const std::string& path)
        : bench_(bench), pdf_(path, {210.0, 297.0, 600, 5.0}) {
        EXPECT_TRUE(pdf_.IsOpen()) << pdf_.Error();
        EXPECT_TRUE(Page().SetupPrintMetrics(pdf_, bench.document.GetModel().GetPrintForm(), &job_));
        Page().Format().Run().documentPath = path;
        NewPage();
    }
    report::ReportPage& Page() { return bench_.context.Page(); }

    // Places a unit: measured where y stands (a new page when it does not fit), then drawn.
    void Place(const std::function<int(DrawingSurface*, int, bool)>& unit) {
        int h = unit(nullptr, y_, first_);
        ASSERT_GE(h, 0);
        if (h == 0) return;
        if (Page().GetRoomBelow(y_) < h && !first_) {
            NewPage();
            h = unit(nullptr, y_, true);
        }
        EXPECT_EQ(unit(&pdf_, y_, first_), h);
        y_ += h;
        first_ = false;
    }
    // A list split by its probe: probe(start in/out, end in/out, y in/out, first on page) placing
    // runs as the paginate pass does, and the writer of a run.
    void PlaceRuns(const std::function<int(int&, int&, int&, bool)>& probe,
                   const std::function<int(DrawingSurface*, int, int, int, bool)>& writer) {
        int start = 0;
        for (int guard = 0; guard < 50; ++guard) {
            const int from = start;
            int end = -1, y = y_;
            const int answer = probe(start, end, y, first_);
            ASSERT_GE(answer, 0);
            if (y == y_) {  // nothing placed: the rows begin the next page
                ASSERT_EQ(answer, 1);
                NewPage();
                continue;
            }
            EXPECT_EQ(writer(&pdf_, y_, from, end, first_), y - y_);
            y_ = y;
            first_ = false;
            if (answer == 0) return;
            NewPage();
        }
        ADD_FAILURE() << "the runs never ended";
    }
    void Finish() {
        pdf_.EndPage();
        ASSERT_TRUE(pdf_.Close()) << pdf_.Error();
    }
    int Pages() const { return pdf_.PageCount(); }

private:
    void NewPage() {
        if (started_) {
            pdf_.EndPage();
            ++job_.currentPage;
        }
        started_ = true;
        pdf_.BeginPage();
        Page().DrawPageFrame(pdf_, false);
        Page().DrawHeaderFooter(pdf_, &job_, Page().PageBox(), false);
        pdf_.SetFont(*Page().BodyFont());
        y_ = Page().TopOfPage();
        first_ = true;
    }

    ReportBench& bench_;
    graphics::PdfSurface pdf_;
    report::PrintJob job_;
    int y_ = 0;
    bool first_ = true;
    bool started_ = false;
};

void PrintSections(ConditionWriters& w, pier::CTarvoPCalc& model, PdfPages& pages) {
    int section = 3;
    pages.Place([&](DrawingSurface* s, int y, bool f) { return w.weights.PrintUnitWeightSection(s, y, 1, section, f); });
    pages.Place([&](DrawingSurface* s, int y, bool f) { return w.weights.PrintSeismicCoefficientSection(s, y, 1, section + 1, f); });
    pages.Place([&](DrawingSurface* s, int y, bool f) { return w.weights.PrintSurchargeSoilSection(s, y, 1, section + 2, f); });
    pages.Place([&](DrawingSurface* s, int y, bool f) { return w.weights.PrintSurchargeInertiaBlock(s, y, f); });
    pages.Place([&](DrawingSurface* s, int y, bool f) { return w.earth.PrintWaterLevelSection(s, y, 1, section + 3, f); });
    for (int part = 0; part < 4; ++part)
        pages.Place([&](DrawingSurface* s, int y, bool f) { return w.earth.PrintStepEarthPressureSection(s, y, 1, section + 4, 0, part, 3, 1, f); });
    for (int direction = 0; direction < 2; ++direction)
        pages.PlaceRuns([&](int& start, int& end, int& y, bool f) { return w.cases.NextLoadCaseRun(direction, start, end, y, true, f); },
                        [&](DrawingSurface* s, int y, int a, int b, bool f) { return w.cases.PrintLoadCaseSection(s, y, 1, section + 5, direction, a, b, f); });
    for (int direction = 0; direction < 2; ++direction)
        pages.PlaceRuns([&](int& start, int& end, int& y, bool f) { return w.cases.NextSuperloadRun(direction, start, end, y, true, true, f); },
                        [&](DrawingSurface* s, int y, int a, int b, bool f) { return w.cases.PrintSuperloadSection(s, y, 1, section + 6, direction, a, b, true, f); });
    const int loads = static_cast<int>(model.GetAnyloadCount());
    for (int i = 0; i < std::max(loads, 1); ++i)
        pages.Place([&](DrawingSurface* s, int y, bool f) {
            return w.anyloads.PrintAnyloadSection(s, y, 1, section + 7, loads ? i : 0, loads ? i : -1, f);
        });
    for (int direction = 0; direction < 2; ++direction)
        for (int c = 0; c < std::max(static_cast<int>(model.GetCalcCaseCount(direction)), 1); ++c)
            pages.Place([&](DrawingSurface* s, int y, bool f) { return w.anyloads.PrintAnyloadAssignSection(s, y, 1, section + 7, direction, c, 0, -1, f); });
    pages.Place([&](DrawingSurface* s, int y, bool f) { return w.body.PrintBodyDimensionSection(s, y, 1, section + 8, f); });
    pages.Place([&](DrawingSurface* s, int y, bool f) { return w.body.PrintBeamColumnDimensions(s, y, 1, section + 8, f); });
    pages.Place([&](DrawingSurface* s, int y, bool f) { return w.body.PrintHollowDimensions(s, y, f); });
    pages.Place([&](DrawingSurface* s, int y, bool f) { return w.body.PrintFootingDimensions(s, y, 1, section + 8, f); });
    pages.Place([&](DrawingSurface* s, int y, bool f) { return w.beam.PrintBeamOptionSection(s, y, 1, section + 9, 1, f); });
    pages.Place([&](DrawingSurface* s, int y, bool f) { return w.beam.PrintDeadLoadSteelStress(s, y, f); });
    for (int kind = 0; kind < 2; ++kind)
        pages.Place([&](DrawingSurface* s, int y, bool f) { return w.beam.PrintBeamLoadCaseSection(s, y, 1, section + 9, 3, kind, 0, -1, f); });
    for (int part = 0; part < 4; ++part)
        pages.Place([&](DrawingSurface* s, int y, bool f) { return w.earth.PrintStepEarthPressureSection(s, y, 1, section + 10, 4, part, 1, 1, f); });
}

TEST(ConditionsPdf, TheSectionsOfTwoFixturesInDetailedAndSummaryPrint) {
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "zw_input_conditions";
    std::filesystem::create_directories(folder);
    const std::vector<ModelVariant> variants = ModelVariants();
    struct Run {
        Fixture fixture;
        std::size_t variant;
    };
    for (const Run& run : {Run{Fixture::DirectSi4, 1}, Run{Fixture::PileGravity4, 3}})
        for (const int detailed : {1, 0}) {
            const std::string name = std::string(report_fixtures::FixtureName(run.fixture)) + (detailed ? "_detailed" : "_summary");
            SCOPED_TRACE(name);
            ReportBench bench;
            ASSERT_TRUE(report_fixtures::Open(run.fixture, bench.document));
            variants[run.variant].apply(bench.document.GetModel());
            SetDetailedPrint(bench.document, detailed);
            ConditionWriters writers(bench.context);
            const std::string path = (folder / (name + ".pdf")).string();
            PdfPages pages(bench, path);
            PrintSections(writers, bench.document.GetModel(), pages);
            pages.Finish();
            EXPECT_GE(pages.Pages(), detailed ? 4 : 3);
            EXPECT_GT(std::filesystem::file_size(path), 10000u);
            EXPECT_TRUE(bench.messages.Shown().empty());
        }
}

}  // namespace conditions_pdf_test
