#include "common/model/document/surcharge_soil_bounds.h"

namespace surcharge_soil_bounds {

void AddSurchargeSoil(const SoilValues& soil, std::vector<input_bounds::BoundedValue>& out) {
    if (soil.shape == 0) return;  // no soil: the height and inertia pages are disabled whole
    out.push_back({"上載土 上載土高 Hd", soil.hd, kHeight, "m"});
    if (soil.shape == 1) out.push_back({"上載土 地表面の勾配 θd", soil.thetaD, kSlope, "度"});
    if (soil.inertia == 2) out.push_back({"上載土 慣性力を考慮する上載土高 Hd'", soil.hdLimit, kHeight, "m"});
}

}  // namespace surcharge_soil_bounds
