#pragma once
// The main bars of a section as the arrangement dialogs leave them ("配筋の設定"), with ranges no
// document made through those dialogs leaves (common/model/document/input_bounds.h): per layer in
// use, the cover do, the area of one bar and the pitch.
//
// The dialogs bound do by the section they show: below half its depth across the face
// (SteelDecidePageLogic, the level-2 face dialog), below the radius of a round column or the
// smaller side of a rounded one (the column's "配筋の設定"). A section narrowed after its bars were
// laid keeps its covers, so a bound taken from the section as it is now could refuse a document the
// engineer made through the dialogs. The table takes the widest section any dimension dialog allows:
// do from 0 to 1000 m (in the section's length unit, mm or cm), both bounds included.
//
// The bar and its area come from the steel-bar table's drop-down, and the pitch follows from the
// face and the count (held in mm in both unit systems); neither is typed, and the report prints
// both as stored. Their ranges keep what any section of those dimensions holds: one bar at most
// 1 m² (1000000 mm² or 10000 cm²), a pitch within ±10000 m (the circumference of a 1000 m circle
// is 3142 m; a pitch goes below 0 where a round section was narrowed under its bars), and the
// layer's As, its count times one bar's area, at most kMaxLayerBarCount bars of 1 m².
//
// No calculation checks these itself, so a value below its range is named too. A bar count is not
// read here: one outside 0..kMaxLayerBarCount is refused while the document is read
// (rc_steel_bar_info.h), and an arrangement the design chose for a long face may hold more bars
// than the 30000 the decision page lets the engineer type.

#include <string>
#include <vector>

#include "common/model/document/input_bounds.h"

class CRcBase;

namespace bar_layer_bounds {

// do of a layer in the document's unit system (1 SI: mm, else cm).
input_bounds::Range CoverRange(int unitSystem);
// The area of one bar (1 SI: mm², else cm²).
input_bounds::Range BarAreaRange(int unitSystem);
// A layer's As, in the unit of BarAreaRange.
input_bounds::Range LayerAreaRange(int unitSystem);
// The smallest pitch (mm) the arrangement dialogs let the engineer type ("配筋の設定": from 1 mm up to
// the face's width). Below it the count that follows as width / pitch runs to absurd numbers.
inline constexpr double kSmallestPitchMm = 1.0;
// The pitch of a layer, mm in both unit systems.
inline constexpr input_bounds::Range kPitch{-10000.0 * 1000.0, 10000.0 * 1000.0, false, false, true};

// Where the layers of a face are named: "上側", "下側", "左側", "右側" (faces 0 to 3); the one layout
// of a round, trapezoidal or single-reinforced section has no face name.
const char* FaceName(int face);

// The layers in use of every layout of `section`, each named after `member`:
// "柱 断面1 上側 2段 do", "梁 左側の梁 水平方向 1段 ﾋﾟｯﾁ". A footing holds a section at every check
// position: unless `every` value is asked for, only a value outside its range is listed, its name
// made for its message alone (the result pane asks at every item).
void AddBarLayers(const CRcBase& section, const std::string& member, int unitSystem, bool every,
                  std::vector<input_bounds::BoundedValue>& out);

}  // namespace bar_layer_bounds
