#pragma once
// The words in which both programs' stability forms, option sheets and reports show the options of
// the direct-foundation checks that they word alike. Each returns a constant text; an index outside
// its table gives an empty text. The methods of the ultimate bearing stress and the factor graphs
// on a slope each program words in its own way.

// Where the ground slopes across the step: 0 "斜面なし"; 1 and 2 the two sides, "左側"/"右側" when the
// footing steps along the bridge axis (step position 0 or 2), "起点側"/"終点側" when it steps across
// (1 or 3); empty for another step position.
const char* SlopeSideName(int stepPosition, int index);
// Base shape: "帯状", "正方形", "長方形".
const char* FootingShapeName(int index);
// Ground behind the step when overturning: "水平地盤と見なす", "斜面と見なす".
const char* GetGroundTypeName(int index);
// C*, B*: "自動計算", "1.0に固定".
const char* GetFactorModeName(int index);
// Base width of the sliding check: "全幅を考慮", "荷重傾斜を考慮", "最下面幅のみ", "水平面のみ".
const char* GetBearingWidthModeName(int index);
// "無視/考慮で比較", "常に考慮", "常に無視", "載荷しない", "常に載荷する" (0 to 4): the pier's live load of
// the superstructure, the abutment's overload (0 to 3) in the sliding and overturning checks.
const char* GetIgnoreConsiderModeName(int index);
