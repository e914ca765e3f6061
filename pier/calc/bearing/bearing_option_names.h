#pragma once
// The words in which the stability form, its option dialog and the stability report show the
// options of the direct-foundation checks. Each returns a constant text; an index outside its table
// gives an empty text.

namespace pier::calc {

// Where the ground slopes across the step: 0 "斜面なし"; 1 and 2 the two sides, "左側"/"右側" when the
// footing steps along the bridge axis (step position 0 or 2), "起点側"/"終点側" when it steps across
// (1 or 3); empty for another step position.
const char* SlopeSideName(int stepPosition, int index);
// Base shape: "帯状", "正方形", "長方形".
const char* FootingShapeName(int index);
// Method of the ultimate bearing stress: the road-bridge code, then the four NEXCO manuals.
const char* BearingStandardName(int index);
// Factor graphs on a slope: β = 0 graphs of the NEXCO manual, or the road-bridge code's graphs.
const char* GetBearingGraphName(int index);
// Ground behind the step when overturning: "水平地盤と見なす", "斜面と見なす".
const char* GetGroundTypeName(int index);
// C*, B*: "自動計算", "1.0に固定".
const char* GetFactorModeName(int index);
// Base width of the sliding check.
const char* GetBearingWidthModeName(int index);
// Live load of the superstructure in the sliding and overturning checks (0 to 4).
const char* GetIgnoreConsiderModeName(int index);

}  // namespace pier::calc
