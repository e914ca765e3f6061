#pragma once
// The parapet's two small grids with the ranges they take, for the document's reading and every step
// after it (abutment_input_bounds.h):
// - "土圧係数の設定": KA and δ behind the parapet, ordinary and seismic, while its earth pressure takes
//   the entered coefficients (the input tree offers the grid for any method but the computed one);
// - "任意荷重": H and its height y for the front-face and the back-face bars, while the parapet takes
//   arbitrary loads.

#include <vector>

#include "common/model/document/input_bounds.h"

namespace abutment {
class CTarvoACalc;
}

namespace abutment::calc {

// KA from 0 (included) to 1000, δ strictly between −90 and 90 degrees; H from −10000000 (included)
// to 10000000 (kN or tf), y from 0 (included) to 10000 m. No calculation checks them itself.
inline constexpr input_bounds::Range kParapetKa{0.0, 1000.0, false, true, true};
inline constexpr input_bounds::Range kParapetDelta{-90.0, 90.0, true, true, true};
inline constexpr input_bounds::Range kParapetAnyloadForce{-10000000.0, 10000000.0, false, true, true};
inline constexpr input_bounds::Range kParapetAnyloadHeight{0.0, 10000.0, false, true, true};

void AddParapetEpCoefficients(const CTarvoACalc& model, std::vector<input_bounds::BoundedValue>& out);
void AddParapetAnyloads(const CTarvoACalc& model, std::vector<input_bounds::BoundedValue>& out);

}  // namespace abutment::calc
