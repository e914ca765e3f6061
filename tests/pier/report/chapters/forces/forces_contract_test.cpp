// The section writers of chapter 2 keep the chapter-writer contract on every fixture: every item of
// every direction, state, combination and case, first on its page or not, measures the height it
// draws, never a negative one, and draws within it.

#include "pier/report/chapters/forces/chapter_test.h"

#include "pier/calc/earth/step_earth_cases.h"

namespace report_test {
namespace {

using report_fixtures::Fixture;

// The chapter fixture is itself a gtest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second testing::Test base.
class ForcesContract : public ForcesChapterTest, public testing::WithParamInterface<Fixture> {};

TEST_P(ForcesContract, EveryItemMeasuresWhatItDraws) {
    Open(GetParam());
    // Mode 2 with limit 1.0 gives the soil an inertia; with mode 0 the direct SI pier prints
    // surcharge items 0 to 6 only and the horizontal ones would go unmeasured.
    SetSurcharge(2, 1.0);  // every surcharge item too
    int items = 0;
    // Runs one writer through the contract twice, with its first-on-page flag 0 and then 1, since
    // an opener or dropped blank lines may change the height. The writers passed in capture loop
    // variables by reference, which holds because they are called before check returns.
    const auto check = [&](const std::string& what, const std::function<int(graphics::DrawingSurface*, int, int)>& writer) {
        for (int first = 0; first < 2; ++first) {
            const int h = ExpectSectionContract(bench, [&](graphics::DrawingSurface* s, int y) { return writer(s, y, first); },
                                                what + (first ? " first" : ""));
            // Height 0 is a valid answer for an item that does not apply, so only printed ones
            // count, up to two per item.
            items += h > 0 ? 1 : 0;
        }
    };
    for (int d = 0; d < 2; ++d) {
        const std::string dir = " direction " + std::to_string(d);
        for (int item = 0; item < pier::SoilForceSections::kSurchargeItemCount; ++item)
            check("surcharge" + dir + " item " + std::to_string(item),
                  [&](auto* s, int y, int f) { return soil.PrintSurchargeSoilForces(s, y, 3, 2, d, item, f); });
        for (int state = 0; state < 2; ++state)
            for (int item = 0; item < pier::SoilForceSections::kBuoyancyItemCount; ++item)
                check("buoyancy" + dir + " state " + std::to_string(state) + " item " + std::to_string(item),
                      [&](auto* s, int y, int f) { return soil.PrintBuoyancyForces(s, y, 3, 3, d, state, item, f); });
        for (int c = 0; c < static_cast<int>(Model().GetCalcCaseCount(d)); ++c)
            check("superstructure" + dir + " case " + std::to_string(c),
                  [&](auto* s, int y, int f) { return loads.PrintSuperstructureForces(s, y, 3, 5, d, c, f); });
        int group = 0;
        // Fills group as well as returning the count, so it has to run before the loop that hands
        // group to the writer.
        const int count = loads.DirectionLoadCount(d, group);
        for (int n = 0; n < count; ++n)
            check("anyload" + dir + " load " + std::to_string(n),
                  [&](auto* s, int y, int f) { return loads.PrintAnyloadForces(s, y, 3, 6, -1, d, group, n, 0, 1, f); });
        for (int c = 0; c < loads.CaseCount(d, 1); ++c) {
            const int n = loads.CaseLoadCount(d, c, 1);
            // Tries each possible start of a continued run, always to the case's last load: three
            // loads give 0-2, 1-2 and 2-2. A case without loads skips this loop but still has its
            // totals checked.
            for (int first = 0; first < n; ++first)
                check("case loads" + dir + " case " + std::to_string(c) + " from " + std::to_string(first),
                      [&](auto* s, int y, int f) { return loads.PrintCaseAnyloadForces(s, y, 3, 6, d, c, first, n - 1, 1, f); });
            check("totals" + dir + " case " + std::to_string(c),
                  [&](auto* s, int y, int f) { return totals.PrintForceTotals(s, y, 3, 7, -1, d, c, 1, f); });
        }
    }
    for (int item = 0; item < pier::StepEarthGeneralSection::kItemCount; ++item)
        check("earth pressure item " + std::to_string(item),
              [&](auto* s, int y, int f) { return general.PrintStepEarthPressureGeneral(s, y, 3, 4, -1, item, 3, f); });
    // All eight combinations are tried without asking whether the fixture has them.
    for (int side = 0; side < 2; ++side)
        for (int state = 0; state < 2; ++state)
            for (int buoyancy = 0; buoyancy < 2; ++buoyancy) {
                // The digits are side, state and buoyancy, so " 011 item " is side 0, state 1,
                // with buoyancy.
                const std::string combination =
                    " " + std::to_string(side) + std::to_string(state) + std::to_string(buoyancy) + " item ";
                for (int item = 0; item < pier::StepEarthCaseSection::kCaseItemCount; ++item)
                    check("earth pressure case" + combination + std::to_string(item), [&](auto* s, int y, int f) {
                        return cases.PrintStepEarthPressureCase(s, y, side, state, buoyancy, item, 3, 0, f);
                    });
                // The entered-pressure writer takes no side, so a second pass for side 1 would
                // only repeat the same calls.
                if (side == 0)
                    for (int item = 0; item < pier::StepEarthCaseSection::kDirectItemCount; ++item)
                        check("entered earth pressure" + combination + std::to_string(item), [&](auto* s, int y, int f) {
                            return cases.PrintStepEarthPressureDirect(s, y, 3, 4, state, buoyancy, item, 3, f);
                        });
            }
    // Keeps the test from passing on writers that print nothing: 51 items printed in both passes
    // give 102, 50 are too few.
    EXPECT_GT(items, 100);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, ForcesContract, testing::ValuesIn(report_fixtures::kAllFixtures),
                         [](const testing::TestParamInfo<Fixture>& info) {
                             return std::string(report_fixtures::FixtureName(info.param));
                         });

}  // namespace
}  // namespace report_test
