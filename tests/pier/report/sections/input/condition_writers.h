#pragma once
// Every section writer of the design conditions in the input data (unit weights, seismic
// coefficients, surcharge soil, water level, earth pressure, load cases, superstructure reactions,
// arbitrary loads, body dimensions, cap-beam options), called the ways the chapters call them on the
// model of the context, each with its name: the generic contract test runs them all on every fixture,
// in detailed and in summary print, and the PDF test draws them.
//
// Also the model variants the tests need beyond the fixtures (surcharge soil, a hollow round column,
// two steps, no arbitrary load), and the way to set a chapter's detail flag.

#include "pier/report/sections/input/conditions/anyload_sections.h"
#include "pier/report/sections/input/conditions/beam_option_sections.h"
#include "pier/report/sections/input/conditions/body_dimension_sections.h"
#include "pier/report/sections/input/conditions/load_case_sections.h"
#include "pier/report/sections/input/conditions/water_earth_sections.h"
#include "pier/report/sections/input/conditions/weight_soil_sections.h"
#include "pier/report/support/report_bench.h"

#include <functional>
#include <string>
#include <vector>

namespace report_test {

struct SectionCall {
    std::string name;
    SectionWriter writer;  // (surface or null, y) → height
};

class ConditionWriters {
public:
    explicit ConditionWriters(pier::PierReportContext& context);
    void SetObserver(pier::TableObserver* observer);
    // The calls on the model as it stands: every section and every part, first on the page and
    // not, every direction, the cases and loads one by one and as whole runs, both modes.
    std::vector<SectionCall> Calls();

    pier::WeightSoilSections weights;
    pier::WaterEarthSections earth;
    pier::LoadCaseSections cases;
    pier::AnyloadSections anyloads;
    pier::BodyDimensionSections body;
    pier::BeamOptionSections beam;

private:
    pier::PierReportContext& context_;
};

// Chapters 0 and 1 in detailed (1) or summary (0) print.
void SetDetailedPrint(pier::CVelquinDoc& document, int detailed);

// What a test changes of a fixture's model.
struct ModelVariant {
    std::string name;
    std::function<void(pier::CTarvoPCalc&)> apply;
};
// The fixture as it is, and: surcharge soil sloped with its inertia limited; of constant height with
// all its inertia; a hollow round column under a beam raised at the end, not symmetric, on a
// footing of two steps; no arbitrary load and no load case across the bridge axis.
std::vector<ModelVariant> ModelVariants();

}  // namespace report_test
