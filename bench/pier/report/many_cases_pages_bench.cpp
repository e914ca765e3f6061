// Pages of a pier of many load cases, paginated in detail against the same chapter of the fixture as
// it stands, run as many times as give the same number of pages:
//  - the design conditions (§2 設計条件) of the pile fixture with its load cases repeated to 3,003 a
//    direction (each case's table of arbitrary loads under the direction's cards).
// A page of the many cases must cost at most twice a page of the fixture: a table row that looks
// through every case of its direction makes the chapter grow with the square of its cases.

#include "bench/pier/report/pile_fixture_pagination.h"
#include "bench/support/bench_table.h"
#include "common/model/loads/calc_case_base.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/report/fixtures/report_fixtures.h"

#include <memory>
#include <string>

namespace zw_bench {

namespace {

constexpr int kDesignConditionsChapter = 1;
constexpr int kCasesPerDirection = 3003;

// The document's cases of each direction repeated until it has `perDirection`, each copy named by
// its number; the results their change invalidates cleared, as the load-case form clears them.
bool GrowCases(pier::CVelquinDoc& doc, int perDirection) {
    pier::CTarvoPCalc& model = doc.GetModel();
    for (int direction = 0; direction < 2; ++direction) {
        const int given = static_cast<int>(model.GetCalcCaseCount(direction));
        if (given < 1) return false;
        for (int n = given; n < perDirection; ++n) {
            std::unique_ptr<CTarvoCalcCaseBase> copy = model.GetCalcCase(direction, n % given)->Clone();
            if (!copy) return false;
            copy->m_strName = "ケース" + std::to_string(n + 1);
            if (!model.AddCalcCase(direction, std::move(copy))) return false;
        }
    }
    model.ClearCalcDone(0xFFF);
    return true;
}

struct Documents {
    std::unique_ptr<pier::CVelquinDoc> grown = std::make_unique<pier::CVelquinDoc>();
    std::unique_ptr<pier::CVelquinDoc> fixture = std::make_unique<pier::CVelquinDoc>();
    int grownPages = 0, fixturePages = 0, repeats = 1;
    std::string error;
    Documents() {
        if (!report_fixtures::Open(report_fixtures::Fixture::PileSi4, *grown) ||
            !report_fixtures::Open(report_fixtures::Fixture::PileSi4, *fixture) ||
            !GrowCases(*grown, kCasesPerDirection)) {
            error = "the pile fixture could not be opened or its cases grown";
            return;
        }
        SelectChapterInDetail(*grown, kDesignConditionsChapter);
        SelectChapterInDetail(*fixture, kDesignConditionsChapter);
        grownPages = PaginatePileFixture(*grown);
        fixturePages = PaginatePileFixture(*fixture);
        if (grownPages <= fixturePages || fixturePages <= 0) {
            error = "the grown cases give no more pages than the fixture";
            return;
        }
        repeats = (grownPages + fixturePages - 1) / fixturePages;
    }
};

void ManyCases(benchmark::State& state) {
    Documents d;
    if (!d.error.empty()) {
        state.SkipWithError(d.error.c_str());
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(PaginatePileFixture(*d.grown));
    state.counters["pages"] = d.grownPages;
}

// The fixture's chapter, as many times as give the many cases' pages.
void FixtureChapter(benchmark::State& state) {
    Documents d;
    if (!d.error.empty()) {
        state.SkipWithError(d.error.c_str());
        return;
    }
    for (auto _ : state)
        for (int n = 0; n < d.repeats; ++n) benchmark::DoNotOptimize(PaginatePileFixture(*d.fixture));
    state.counters["pages"] = d.fixturePages * d.repeats;
}

[[maybe_unused]] const bool registered =
    (RegisterWithBaseline("pier/report/design_conditions_3003_cases_per_page", ManyCases, FixtureChapter, 2.0), true);

}  // namespace

}  // namespace zw_bench
