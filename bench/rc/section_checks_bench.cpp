// The working-stress check (the cracked-section stresses under N and M) of the rectangular and the
// circular column, and the ultimate moments of the closed-form stress block and of the strain
// solution.

#include "bench/rc/column_sections.h"
#include "bench/support/bench_table.h"
#include "common/rc/check/rc_section_calc.h"
#include "common/rc/check/rc_stress_answer.h"
#include "common/rc/level2/rc_segment_records.h"
#include "common/rc/section/rc_circle.h"
#include "common/rc/section/rc_rectangle.h"

#include <memory>

namespace zw_bench {

namespace {

std::unique_ptr<CRcBase> Rectangle() {
    auto section = std::make_unique<CRcRectangleDbl>(kRectangleHeight, kRectangleWidth, 0.0, 0.0);
    AddRectangleColumnBars(*section);
    return section;
}

std::unique_ptr<CRcBase> Circle() {
    auto section = std::make_unique<CRcCircle>(kCircleRadius, 0.0);
    AddCircleColumnBars(*section);
    return section;
}

struct SectionCase {
    const char* name;
    std::unique_ptr<CRcBase> (*make)();
    double N, M;  // kN, kN·m: far enough outside the core that the section cracks
};

const SectionCase kSections[] = {
    {"rectangle_1500x1200", Rectangle, kRectangleAxialForce, 3000.0},
    {"circle_2000_40bars", Circle, kCircleAxialForce, 5000.0},
};

// Direction, bar sums for M, and the stresses, as the member checks call it per case.
void WorkingStress(benchmark::State& state, const SectionCase& c) {
    const CRcMember member = ColumnMember();
    const std::unique_ptr<CRcBase> section = c.make();
    CRcSectionCalc calc;
    calc.m_pSection = section.get();
    calc.m_dN = c.N;
    calc.m_dM = c.M;
    CRcStressAnswerInfo answer;
    if (calc.CalcStresses(member, &answer) == 0 || answer.m_nStressState != kStressPartialCompression) {
        state.SkipWithError("the section does not solve as a cracked section");
        return;
    }
    for (auto _ : state) {
        calc.CalcStresses(member, &answer);
        benchmark::DoNotOptimize(answer.m_dSigmaS);
    }
}

void ClosedFormUltimate(benchmark::State& state, const SectionCase& c) {
    const CRcMember member = ColumnMember();
    const std::unique_ptr<CRcBase> section = c.make();
    section->SetDirection(0);
    section->CalcRebarSums(member, 1.0);
    if (!(section->CalcUltimateMoment(member, 1.0, c.N).value_or(0.0) > 0.0)) {
        state.SkipWithError("no ultimate moment");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(section->CalcUltimateMoment(member, 1.0, c.N));
}

// Only the rectangles have the strain solution.
void StrainUltimate(benchmark::State& state) {
    const CRcMember member = ColumnMember();
    const std::unique_ptr<CRcBase> section = Rectangle();
    section->SetDirection(0);
    section->CalcRebarSums(member, 1.0);
    CRcSegmentAnswerInfo answer;
    auto solve = [&] {
        answer.m_dM = 1.0;  // the sign of the moment
        answer.m_dN = kRectangleAxialForce * 1000.0;
        return section->CalcUltimateMomentByStrain(member, &answer);
    };
    if (solve() == 0 || !(answer.m_dM > 0.0)) {
        state.SkipWithError("no strain state");
        return;
    }
    for (auto _ : state) {
        solve();
        benchmark::DoNotOptimize(answer.m_dM);
    }
}

[[maybe_unused]] const bool registered = [] {
    for (const SectionCase& c : kSections)
        Register(std::string("rc/working_stress/") + c.name, [&c](benchmark::State& s) { WorkingStress(s, c); });
    for (const SectionCase& c : kSections)
        Register(std::string("rc/ultimate_closed_form/") + c.name,
                 [&c](benchmark::State& s) { ClosedFormUltimate(s, c); });
    Register("rc/ultimate_strain/rectangle_1500x1200", StrainUltimate);
    return true;
}();

}  // namespace

}  // namespace zw_bench
