// The level-2 moment-curvature points (cracking, first yield, ultimate) of the two columns, as the
// column check computes them for one section: the concrete model, then the three points. Each runs
// in turns with the plain loop of the strip and bar evaluations it was counted to make.

#include "bench/rc/column_sections.h"
#include "bench/rc/counting_section.h"
#include "bench/rc/fibre_baseline.h"
#include "bench/support/bench_table.h"
#include "common/rc/level2/rc_level2_calc.h"
#include "common/rc/level2/rc_section_level2_rectangle.h"
#include "common/rc/level2/rc_segment_records.h"
#include "common/rc/section/rc_circle.h"

#include <memory>
#include <vector>

namespace zw_bench {

namespace {

// A column section with the settings of a type-II check, lower face in compression, side bars
// counted, bar by bar, 50 strips.
struct Level2Column {
    CRcMember member = ColumnMember();
    CRcSegmentBase segment;
    CRcShearConfinedArrInfo ties;
    std::unique_ptr<CRcBase> section;
    CRcLevel2Calc calc;
};

std::unique_ptr<Level2Column> SetUp(std::unique_ptr<CRcBase> section, double tieLength, double N) {
    auto column = std::make_unique<Level2Column>();
    CRcLevel2Calc::LoadMaterial(column->member.m_material, column->segment);
    SetColumnTies(column->ties, tieLength);
    column->section = std::move(section);
    column->section->SetDirection(0);
    column->section->CalcRebarSums(column->member, 1.0);
    CRcLevel2Calc& calc = column->calc;
    calc.m_nFace = kFaceLower;
    calc.m_nEarthquakeType = 1;
    calc.m_nSideBars = 1;
    calc.m_dN = N;
    calc.m_pSection = column->section.get();
    calc.m_pTies = &column->ties;
    return column;
}

// counts: null for the plain section, else a section that counts into it.
std::unique_ptr<Level2Column> RectangleColumn(EvaluationCounts* counts) {
    std::unique_ptr<CRcSectionLevel2Rectangle> section;
    if (counts != nullptr)
        section = std::make_unique<CountingSection<CRcSectionLevel2Rectangle>>(*counts, kRectangleHeight,
                                                                                kRectangleWidth, 0.0, 0.0);
    else
        section = std::make_unique<CRcSectionLevel2Rectangle>(kRectangleHeight, kRectangleWidth, 0.0, 0.0);
    AddRectangleColumnBars(*section);
    return SetUp(std::move(section), 1000.0, kRectangleAxialForce);
}

std::unique_ptr<Level2Column> CircleColumn(EvaluationCounts* counts) {
    std::unique_ptr<CRcCircle> section;
    if (counts != nullptr)
        section = std::make_unique<CountingSection<CRcCircle>>(*counts, kCircleRadius, 0.0);
    else
        section = std::make_unique<CRcCircle>(kCircleRadius, 0.0);
    AddCircleColumnBars(*section);
    return SetUp(std::move(section), 1760.0, kCircleAxialForce);
}

struct ColumnCase {
    const char* name;
    std::unique_ptr<Level2Column> (*make)(EvaluationCounts*);
    double width;   // rectangle
    double radius;  // circle
    std::vector<SteelAtDepth> (*steel)();
};

const ColumnCase kColumns[] = {
    {"rectangle_1500x1200", RectangleColumn, kRectangleWidth, 0.0, RectangleColumnSteel},
    {"circle_2000_40bars", CircleColumn, 0.0, kCircleRadius, CircleColumnSteel},
};

struct Level2Points {
    CRcSegmentStressData data;
    CRcSegmentAnswerInfo cracking, firstYield, ultimate;
};

bool CalcPoints(Level2Column& column, Level2Points& points) {
    CRcLevel2Calc& calc = column.calc;
    const CRcSegmentBase& segment = column.segment;
    return calc.SetupConcreteModel(segment, points.data) != 0 &&
           calc.CalcCrackPoint(segment, points.data, points.cracking, 0) != 0 &&
           calc.CalcSegment(segment, points.data, points.firstYield, 0) != 0 &&
           calc.CalcUltimatePoint(segment, points.data, points.ultimate, 0) != 0;
}

// One call: the section's four steps, on the plain section.
Call Points(benchmark::State& state, const ColumnCase& c) {
    std::shared_ptr<Level2Column> column = c.make(nullptr);
    Level2Points check;
    if (!CalcPoints(*column, check)) {
        state.SkipWithError("the moment-curvature points failed");
        return {};
    }
    return [column] {
        Level2Points points;
        CalcPoints(*column, points);
        benchmark::DoNotOptimize(points.ultimate.m_dM);
    };
}

// One call: the plain loop of the evaluations one counting run of the routine made, point by point.
Call PointsBaseline(benchmark::State& state, const ColumnCase& c) {
    EvaluationCounts counts;
    const std::unique_ptr<Level2Column> column = c.make(&counts);
    CRcLevel2Calc& calc = column->calc;
    const CRcSegmentBase& segment = column->segment;
    Level2Points points;
    bool ok = calc.SetupConcreteModel(segment, points.data) != 0 &&
              calc.CalcCrackPoint(segment, points.data, points.cracking, 0) != 0;
    const EvaluationCounts beforeYield = counts;
    ok = ok && calc.CalcSegment(segment, points.data, points.firstYield, 0) != 0;
    const EvaluationCounts beforeUltimate = counts;
    ok = ok && calc.CalcUltimatePoint(segment, points.data, points.ultimate, 0) != 0;
    const std::vector<FibreWork> work = {
        {beforeUltimate.strips - beforeYield.strips, beforeUltimate.bars - beforeYield.bars, points.firstYield.m_dX,
         points.firstYield.m_dEpsC},
        {counts.strips - beforeUltimate.strips, counts.bars - beforeUltimate.bars, points.ultimate.m_dX,
         points.ultimate.m_dEpsC},
    };
    if (!ok || !(work[0].strips > 0.0 && work[0].bars > 0.0 && work[1].strips > 0.0 && work[1].bars > 0.0)) {
        state.SkipWithError("the counting run found no points or counted no evaluations");
        return {};
    }
    state.counters["strips"] = counts.strips;
    state.counters["bars"] = counts.bars;

    auto baseline = std::make_shared<const FibreBaseline>(segment, points.data, column->section->GetHeight(), c.width,
                                                          c.radius, c.steel(), points.data.m_dEpsCu2);
    return [baseline, work] {
        double sum = 0.0;
        for (const FibreWork& w : work) sum += baseline->Run(w);
        benchmark::DoNotOptimize(sum);
    };
}

// Moment-curvature points of one column section: at most this many times the baseline (the routine's
// searches and bookkeeping cost a fifth of the fibre arithmetic at most).
constexpr double kPointsMaxRatio = 1.2;

[[maybe_unused]] const bool registered = [] {
    for (const ColumnCase& c : kColumns) {
        RegisterInTurns(
            std::string("rc/level2_points/") + c.name, [&c](benchmark::State& s) { return Points(s, c); },
            [&c](benchmark::State& s) { return PointsBaseline(s, c); }, kPointsMaxRatio);
    }
    return true;
}();

}  // namespace

}  // namespace zw_bench
