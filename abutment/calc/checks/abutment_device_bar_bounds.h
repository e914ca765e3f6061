#pragma once
// The bars of the fall-prevention device on the parapet (落橋防止構造), with the ranges of the
// dialogs that lay them, where the device is installed:
//  - the back-face bars over the width that resists the device force, which dialog 601
//    ("落橋防止構造による終局曲げﾓｰﾒﾝﾄの照査") lays with do from 0 below half the section's depth, a
//    bar from the steel-bar table and a pitch from 1 mm up to the width: read as every other main
//    bar layer (common/rc/section/bar_layer_bounds.h), whose ranges hold those;
//  - the device's stirrups ("落橋防止構造によるせん断耐力の照査", StirrupDecidePresenter) where the
//    back face's shear check is on, as every other stirrup (common/rc/check/shear_bar_bounds.h).

#include <vector>

#include "common/model/document/input_bounds.h"

namespace abutment {
class CTarvoACalc;
}

namespace abutment::calc {

// "落橋防止構造 胸壁背面側鉄筋 1段 do", "落橋防止構造 ｽﾀｰﾗｯﾌﾟ 間隔", …
void AddFallPreventionDeviceBars(const CTarvoACalc& model, bool every, std::vector<input_bounds::BoundedValue>& out);

}  // namespace abutment::calc
