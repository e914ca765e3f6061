#pragma once
// Which kinds of load case occur among the abutment's stability results and level-2 footing
// results: per direction the (seismic, buoyancy) kinds of the stability results, and per earth
// pressure (the abutment back, the step back) the (state, seismic, buoyancy) kinds of the cases
// that carry it. The report and the force terms read them to decide what to compute and print.
// Rebuilt from the results, never stored.

#include <array>
#include <cstdint>

namespace abutment {

struct EarthPressCaseTables {
    // [first index][seismic 0/1][buoyancy 0/1], each entry 0 or 1.
    using Table = std::array<std::array<std::array<std::int32_t, 2>, 2>, 2>;

    Table caseKind{};        // [direction]: a stability result of that kind exists
    Table abutmentBack{};    // [state 0 active, 1 passive]: a stability case with abutment-back pressure
    Table stepBack{};        // the same for the step-back pressure
    Table eqAbutmentBack{};  // the same among the level-2 footing results
    Table eqStepBack{};
};

}  // namespace abutment
