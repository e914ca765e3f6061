#pragma once
// More of the abutment's load dialogs with the ranges they take, for the document's reading and every
// step after it (abutment_input_bounds.h). None of these values is checked by a calculation itself,
// so a value below its range is named as well.
// - "踏掛版による作用力" with an approach slab: from the structure's dimensions the slab's length Lo,
//   the pavement weight w1, the self weight w2 and kh (0 to 100000 each; the span follows Lo), or
//   entered the reactions Rv and Rh (0 to 10000000, kN or tf);
// - "橋台背面の過載荷重の設定": the intensities q and q(地震時), 0 to 100000 (kN/m2 or tf/m2), and with
//   the width rule "入力する" the loaded width L (0 to 100000 m) and its centre X (−10000 to 10000 m);
// - "上載土の設定": with soil on the footing its height Hd at the wall's centre (−10000 to 10000 m), the
//   slope θd of a constantly sloping soil (0 to 85 degrees) and, with the inertia limited, the limit
//   height Hd' (−10000 to 10000 m); on the abutment's own page "裏込め土の勾配" the backfill's slope α,
//   −60 to 60 degrees;
// - "ﾚﾍﾞﾙ2地震動時ﾃﾞｰﾀの設定" of the footing, while the footing takes separate level-2 earth-pressure
//   data (the only option that asks for it): khcG of type I and type II, below 100. The dialog
//   refuses 0 as well, but 0 is also the value of a record the dialog never opened on.
// Every other bound is included.

#include <vector>

#include "common/model/document/input_bounds.h"
#include "common/model/document/surcharge_soil_bounds.h"

namespace abutment {
class CTarvoACalc;
}

namespace abutment::calc {

inline constexpr input_bounds::Range kApproachSlabValue{0.0, 100000.0, false, false, true};
inline constexpr input_bounds::Range kApproachSlabReaction{0.0, 10000000.0, false, false, true};
inline constexpr input_bounds::Range kOverloadIntensity{0.0, 100000.0, false, false, true};
inline constexpr input_bounds::Range kOverloadWidth{0.0, 100000.0, false, false, true};
inline constexpr input_bounds::Range kOverloadCentre{-10000.0, 10000.0, false, false, true};
inline constexpr input_bounds::Range kBackfillSlope{-60.0, 60.0, false, false, true};
inline constexpr input_bounds::Range kSurchargeHeight = surcharge_soil_bounds::kHeight;
inline constexpr input_bounds::Range kSurchargeSlope = surcharge_soil_bounds::kSlope;
inline constexpr input_bounds::Range kFootingLevel2KhcG{0.0, 100.0, false, true, true};
// The footing option "土圧による作用力の取扱" that asks for khcG ("別途ﾚﾍﾞﾙ2用の土圧ﾃﾞｰﾀを用いる").
inline constexpr int kFootingLevel2OwnEarthData = 3;

void AddLoadOptions(const CTarvoACalc& model, std::vector<input_bounds::BoundedValue>& out);

}  // namespace abutment::calc
