#pragma once
// The words in which the cap beam's options, sides and directions are shown. Each returns a
// constant UTF-8 text; an index outside its table gives an empty text.

namespace pier {

// 鉛直方向の鉄筋の取扱: 0 "単鉄筋", 1 "複鉄筋".
const char* GetBeamRebarTypeName(int index);
// 引張主鉄筋比の計算方法: 0 "鉄筋量一定", 1 "鉄筋配置一定".
const char* GetRebarChangeRuleName(int index);
// Side 0 "左側の梁", 1 "右側の梁".
const char* GetBeamOptionName(int index);
// Direction 0 "鉛直方向", 1 "水平方向".
const char* GetBeamLoadDirectionName(int index);
// ｺｰﾍﾞﾙの判定方法: 0 "道路橋示方書による", 1 "NEXCO(旧日本道路公団)設計要領による".
const char* GetBeamDesignGuideName(int index);
// ｺｰﾍﾞﾙの計算範囲: 0 "ｺｰﾍﾞﾙとしてのみ計算", 1 "許容応力度法の照査も行う".
const char* GetCorbelCheckName(int index);
// Level-2 計算範囲: 0 both ground-motion types, 1 type I only, 2 type II only.
const char* GetSeismicMotionName(int index);
// σsa of a cap-beam case ("σsa区分"): 0 "一般", 1 "死荷重" (the case takes σsa of dead load).
const char* GetSteelAllowCaseName(int flag);
// Bearing line 0 "支承１", 1 "支承２".
const char* GetSuperloadBearingName(int line);

}  // namespace pier
