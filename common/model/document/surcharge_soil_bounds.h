#pragma once
// The soil on the footing, "上載土の設定", with the ranges the sheet's pages take (both programs share
// the sheet, common/ui/dialogs/structure/soil_sheet_presenter.h): Hd at the column's or the wall's
// centre, −10000 to 10000 m, while there is soil (shape ≠ 0); the slope θd of a constantly sloping
// soil (shape 1), 0 to 85 degrees; and Hd', the height up to which the inertia counts, −10000 to
// 10000 m, while there is soil and the inertia is limited (inertia 2). A value the pages leave
// disabled is neither edited nor used, so it is not read. Every bound is included, and nothing
// below is left to a calculation (none checks these values), so a value below is named as well.

#include <cstdint>
#include <vector>

#include "common/model/document/input_bounds.h"

namespace surcharge_soil_bounds {

inline constexpr input_bounds::Range kHeight{-10000.0, 10000.0, false, false, true};
inline constexpr input_bounds::Range kSlope{0.0, 85.0, false, false, true};

// The sheet's values as either program stores them.
struct SoilValues {
    std::int32_t shape = 0;    // 0 none, 1 constant slope, 2 constant height
    std::int32_t inertia = 0;  // 0 not considered, 1 all, 2 limited to Hd'
    double hd = 0.0;
    double thetaD = 0.0;
    double hdLimit = 0.0;
};

// "上載土 上載土高 Hd", "上載土 地表面の勾配 θd", "上載土 慣性力を考慮する上載土高 Hd'" as the pages enable them.
void AddSurchargeSoil(const SoilValues& soil, std::vector<input_bounds::BoundedValue>& out);

}  // namespace surcharge_soil_bounds
