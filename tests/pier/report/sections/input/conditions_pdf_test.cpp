// The design-condition sections of the input data on PDF pages, laid out as the chapter lays them out
// (each unit placed where it fits, lists split by their probes): for the direct SI pier with a sloped
// surcharge soil and for the gravitational pile pier with a hollow round column, each in detailed and
// in summary print, as zw_input_conditions/<fixture>_<detail>.pdf under the test folder, to be turned
// into pictures (pdftoppm -png -r 80) and looked at.

#include "pier/report/members/member_walk.h"
#include "pier/report/sections/input/condition_writers.h"

#include "common/report/layout/report_page.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/model/tarvo_pcalc.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace conditions_pdf_test {

using report_fixtures::Fixture;
using namespace report_test;
using graphics::DrawingSurface;

// Places the units in the order in which they follow each other on paper; the pages depend on it.
// The lambdas hold the parameters, section and the loop variables by reference, so they may be run
// only within the Place or ListRuns call that receives them.
void PrintSections(ConditionWriters& w, pier::CTarvoPCalc& model, SectionWalk& walk) {
    // The number of the first section; the others are offsets from it, so the headings run from 3
    // to 13. Units that belong to one section share an offset.
    int section = 3;
    walk.Place("PrintUnitWeightSection", [&](DrawingSurface* s, int y, bool f) { return w.weights.PrintUnitWeightSection(s, y, 1, section, f); });
    walk.Place("PrintSeismicCoefficientSection", [&](DrawingSurface* s, int y, bool f) { return w.weights.PrintSeismicCoefficientSection(s, y, 1, section + 1, f); });
    walk.Place("PrintSurchargeSoilSection", [&](DrawingSurface* s, int y, bool f) { return w.weights.PrintSurchargeSoilSection(s, y, 1, section + 2, f); });
    walk.Place("PrintSurchargeInertiaBlock", [&](DrawingSurface* s, int y, bool f) { return w.weights.PrintSurchargeInertiaBlock(s, y, f); });
    walk.Place("PrintWaterLevelSection", [&](DrawingSurface* s, int y, bool f) { return w.earth.PrintWaterLevelSection(s, y, 1, section + 3, f); });
    // The four parts are placed one by one, so a page break can fall between them. They belong to
    // member 3; the same parts for member 1 close the document.
    for (int part = 0; part < 4; ++part)
        walk.Place("PrintStepEarthPressureSection", [&](DrawingSurface* s, int y, bool f) { return w.earth.PrintStepEarthPressureSection(s, y, 1, section + 4, 0, part, 3, 1, f); });
    // The first lambda is the probe: it gets start and end by reference and settles which cases
    // form the next run. The second draws exactly that run, from a to b. Both must be given the
    // same direction, or the run that is drawn would not be the one that was measured.
    for (int direction = 0; direction < 2; ++direction)
        walk.ListRuns("PrintLoadCaseSection", [&](int& start, int& end, int& y, bool f) { return w.cases.NextLoadCaseRun(direction, start, end, y, true, f); },
                        [&](DrawingSurface* s, int y, int a, int b, bool f) { return w.cases.PrintLoadCaseSection(s, y, 1, section + 5, direction, a, b, f); });
    for (int direction = 0; direction < 2; ++direction)
        walk.ListRuns("PrintSuperloadSection", [&](int& start, int& end, int& y, bool f) { return w.cases.NextSuperloadRun(direction, start, end, y, true, true, f); },
                        [&](DrawingSurface* s, int y, int a, int b, bool f) { return w.cases.PrintSuperloadSection(s, y, 1, section + 6, direction, a, b, true, f); });
    const int loads = static_cast<int>(model.GetAnyloadCount());
    // A model without arbitrary loads still gets one round, which then asks for the run 0 to -1
    // and so shows the section in its empty form.
    for (int i = 0; i < std::max(loads, 1); ++i)
        walk.Place("PrintAnyloadSection", [&](DrawingSurface* s, int y, bool f) {
            return w.anyloads.PrintAnyloadSection(s, y, 1, section + 7, loads ? i : 0, loads ? i : -1, f);
        });
    // One unit for each case, and one for a direction without any. The section number is that of
    // the loads above, which this continues.
    for (int direction = 0; direction < 2; ++direction)
        for (int c = 0; c < std::max(static_cast<int>(model.GetCalcCaseCount(direction)), 1); ++c)
            walk.Place("PrintAnyloadAssignSection", [&](DrawingSurface* s, int y, bool f) { return w.anyloads.PrintAnyloadAssignSection(s, y, 1, section + 7, direction, c, 0, -1, f); });
    // Has to come before the three units below: it writes the heading of the section, while they
    // bring at most a subsection heading under the same number.
    walk.Place("PrintBodyDimensionSection", [&](DrawingSurface* s, int y, bool f) { return w.body.PrintBodyDimensionSection(s, y, 1, section + 8, f); });
    walk.Place("PrintBeamColumnDimensions", [&](DrawingSurface* s, int y, bool f) { return w.body.PrintBeamColumnDimensions(s, y, 1, section + 8, f); });
    walk.Place("PrintHollowDimensions", [&](DrawingSurface* s, int y, bool f) { return w.body.PrintHollowDimensions(s, y, f); });
    walk.Place("PrintFootingDimensions", [&](DrawingSurface* s, int y, bool f) { return w.body.PrintFootingDimensions(s, y, 1, section + 8, f); });
    walk.Place("PrintBeamOptionSection", [&](DrawingSurface* s, int y, bool f) { return w.beam.PrintBeamOptionSection(s, y, 1, section + 9, 1, f); });
    walk.Place("PrintDeadLoadSteelStress", [&](DrawingSurface* s, int y, bool f) { return w.beam.PrintDeadLoadSteelStress(s, y, f); });
    for (int kind = 0; kind < 2; ++kind)
        walk.Place("PrintBeamLoadCaseSection", [&](DrawingSurface* s, int y, bool f) { return w.beam.PrintBeamLoadCaseSection(s, y, 1, section + 9, 3, kind, 0, -1, f); });
    for (int part = 0; part < 4; ++part)
        walk.Place("PrintStepEarthPressureSection", [&](DrawingSurface* s, int y, bool f) { return w.earth.PrintStepEarthPressureSection(s, y, 1, section + 10, 4, part, 1, 1, f); });
}

TEST(ConditionsPdf, TheSectionsOfTwoFixturesInDetailedAndSummaryPrint) {
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "zw_input_conditions";
    // Does no harm when the folder is left from an earlier run, since existing folders are
    // accepted.
    std::filesystem::create_directories(folder);
    const std::vector<ModelVariant> variants = ModelVariants();
    struct Run {
        Fixture fixture;
        std::size_t variant;
    };
    // The variants are meant by position: 1 is the sloped surcharge soil, 3 the hollow round
    // column on two steps. With both kinds of print this makes four files.
    for (const Run& run : {Run{Fixture::DirectSi4, 1}, Run{Fixture::PileGravity4, 3}})
        for (const int detailed : {1, 0}) {
            const std::string name = std::string(report_fixtures::FixtureName(run.fixture)) + (detailed ? "_detailed" : "_summary");
            SCOPED_TRACE(name);
            // A new bench for each file, so that neither the changed model nor a recorded message
            // is carried into the next one.
            ReportBench bench;
            ASSERT_TRUE(report_fixtures::Open(run.fixture, bench.document));
            // Must come before the walk, which reads the numbers of loads and cases from the model
            // as it goes.
            variants[run.variant].apply(bench.document.GetModel());
            SetDetailedPrint(bench.document, detailed);
            ConditionWriters writers(bench.context);
            const std::filesystem::path path = folder / (name + ".pdf");
            std::string failure;
            const int pages = WalkOntoPdf(
                bench, path, [&](SectionWalk& walk) { PrintSections(writers, bench.document.GetModel(), walk); }, failure);
            EXPECT_TRUE(failure.empty()) << failure;
            // Summary print leaves out the figures and so may get by with a page less. The bounds
            // are lower limits, not the exact numbers.
            EXPECT_GE(pages, detailed ? 4 : 3);
            // Catches a file that was made but holds next to nothing; whether the pages look right
            // is left to the eye.
            EXPECT_GT(std::filesystem::file_size(path), 10000u);
            EXPECT_TRUE(bench.messages.Shown().empty());
        }
}

}  // namespace conditions_pdf_test
