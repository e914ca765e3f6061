#pragma once
// The rest of a direct foundation's "地盤ﾃﾞｰﾀ": the values beyond the four soil constants
// (ground_data_bounds.h) with the ranges of the dialog the edition and the bearing-capacity methods
// put in front of the engineer, and the embedment depths (and slope) of its direction pages.
//
//   form          when                                          values read
//   Plain         neither method chosen, an edition before 4    h1, h2 per direction
//   Slope         a first method only                           h1, h2; β, b where the page has a slope
//   Reference     a method beyond the first                     as Slope; λ, μ, Ｃo (unless "1.0に固定"), Ｂo
//   SizeEffect    neither method chosen, the newest edition     h1, h2; λ, υ, μ (when entered), Ｃo, ｑo, Ｂo
//
// Ranges, both bounds included: λ, υ, μ -100 to 100; Ｂo 0 to 10000 m; Ｃo 0 to 10000 (Reference) or
// 100000 (SizeEffect), ｑo 0 to 100000 (kN/m2 or tf/m2); h1, h2, b 0 to 10000 m; β 0 to 85 degrees.

#include <vector>

#include "common/model/document/input_bounds.h"

class CTarvoSafetyDirectInfo;

namespace ground_data_bounds {

enum class GroundForm { Plain, Slope, Reference, SizeEffect };

// The ground-data form of an edition index (4 the newest) and the record's bearing-capacity methods
// on level ground and on a slope.
GroundForm GroundFormOf(int edition, const CTarvoSafetyDirectInfo& record);

// A direction's page (0 the bridge axis) takes β and b where it is the footing's step direction
// (stepDirection, 0 or 1) or where the record has a slope position ("斜面の位置") at all.
bool SlopeOnPage(const CTarvoSafetyDirectInfo& record, int stepDirection, int direction);

void AddGroundExtras(const CTarvoSafetyDirectInfo& record, int edition, int stepDirection, int unitSystem,
                     std::vector<input_bounds::BoundedValue>& out);

}  // namespace ground_data_bounds
