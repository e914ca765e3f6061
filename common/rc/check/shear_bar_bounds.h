#pragma once
// The shear reinforcement the dialogs leave in a document, with the ranges they accept
// (common/model/document/input_bounds.h):
//  - the stirrups and diagonal bars of a check position ("ｽﾀｰﾗｯﾌﾟの配筋", StirrupDecidePresenter):
//    the count within a spacing above 0 up to 10000, the spacing above 0 up to 10000 mm or 1000 cm;
//  - the column's hoops and lateral ties of a height range ("帯鉄筋/横拘束筋の修正",
//    HoopTiePresenter): the counts above 0 and below 10000, the spacings and the tie length above 0
//    and below 1000000 (mm or cm).
// One bar's area comes from the steel-bar table (bar_layer_bounds.h: up to 1 m²), and the areas
// within a spacing, Aw and Ah, are a count times that area: up to 10000 bars of 1 m²
// (1e10 mm² or 1e8 cm²); the dialogs set them so without a check.
//
// A value of 0 or below is an arrangement not laid yet (the defaults until the design or the
// engineer sets them), which the shear checks meet themselves; only a value above its range, or
// one that is not a number, is named.

#include <string>
#include <vector>

#include "common/model/document/input_bounds.h"

class CRcShearStArrInfo;
class CRcShearConfinedArrInfo;

namespace shear_bar_bounds {

inline constexpr input_bounds::Range kStirrupSets{0.0, 10000.0, true, false, false};
// The stirrup's spacing (1 SI: mm, else cm).
input_bounds::Range StirrupSpacingRange(int unitSystem);
inline constexpr input_bounds::Range kTieCount{0.0, 10000.0, true, true, false};
inline constexpr input_bounds::Range kTieLength{0.0, 1000000.0, true, true, false};
// Aw, Ah and one bar's area (1 SI: mm², else cm²).
input_bounds::Range AreaWithinSpacingRange(int unitSystem);
input_bounds::Range BarAreaRange(int unitSystem);

// "<name> 組数", "<name> 間隔", "<name> 鉄筋1本の断面積", "<name> Aw". Unless `every` value is asked
// for, only those outside (a footing holds an arrangement at every check position).
void AddStirrups(const CRcShearStArrInfo& bars, const std::string& name, int unitSystem, bool every,
                 std::vector<input_bounds::BoundedValue>& out);
// "<name> 帯鉄筋 本数", "… 帯鉄筋 間隔", "… Aw", "… 横拘束筋 本数", "… 横拘束筋 間隔",
// "… 横拘束筋 有効長 d", "… Ah".
void AddHoopsAndTies(const CRcShearConfinedArrInfo& ties, const std::string& name, int unitSystem,
                     std::vector<input_bounds::BoundedValue>& out);

}  // namespace shear_bar_bounds
