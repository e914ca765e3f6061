#pragma once
// The values of a member's material that its dialogs edit, with the ranges they accept
// (common/model/document/input_bounds.h): σck and the allowable concrete stresses
// ("ｺﾝｸﾘｰﾄの許容応力度"), the allowable rebar stresses ("鉄筋の許容応力度"), each 0 < σ < 10000, and the
// section constants ("断面定数": n < 100000, Ec and Es < 1e20, εcu < 100, each above 0). A value of 0
// or below is a material not set yet: the calculations name it themselves ("…が設定されていません"),
// so only a value above its range is named on reading.

#include <string>
#include <vector>

#include "common/model/document/input_bounds.h"

class CRcMaterial;

namespace material_bounds {

// The material's values, each named after `member` ("柱 σck").
void AddMaterialValues(const CRcMaterial& material, const std::string& member,
                       std::vector<input_bounds::BoundedValue>& out);

}  // namespace material_bounds
