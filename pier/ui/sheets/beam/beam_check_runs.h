#pragma once
// The check runs of the cap beam's check pages, on the sheet's copy of the cap-beam data: the
// allowable-stress bending check of a side and direction at its support section, with the choice of
// the main bars, and the shear check at every shear position of a side and direction, with the
// stirrup question. A run either stores its results in the copy (and answers 1) or leaves the copy as
// it was (0): a question declined, a selection cancelled, or a failure after its message.

namespace pier {

class BeamCheckWindows;
class CPierBeamInfo;
class CTarvoPCalc;

inline constexpr const char* kJudgedCorbelQuestion = "この梁はｺｰﾍﾞﾙと判定されます。非ｺｰﾍﾞﾙとして計算を続けますか";
inline constexpr const char* kNotCorbelQuestion = "この梁はｺｰﾍﾞﾙではありません。ｺｰﾍﾞﾙとして計算を続けますか";
inline constexpr const char* kBeamMomentForcesFailed = "梁設計用作用力の計算に失敗しました";
inline constexpr const char* kBeamCapacityForcesFailed = "最大抵抗曲げﾓｰﾒﾝﾄの計算に失敗しました";
inline constexpr const char* kBeamShearForcesFailed = "梁せん断照査作用力の計算に失敗しました";
inline constexpr const char* kBeamShearCheckFailed = "せん断力に対する照査に失敗しました";
inline constexpr const char* kBeamShearCapacityForcesFailed = "せん断耐力の照査に用いる作用力の計算に失敗しました";

// Bending (side 0 left, 1 right; direction 0 vertical, 1 horizontal):
//  1. vertical only: where the side's "ｺｰﾍﾞﾙとして計算する" differs from the corbel judgement, the
//     question (OK/Cancel) whether to go on; anything but OK ends the run;
//  2. the design forces of every case at the support section (the horizontal direction also the
//     level-2 forces of the beam's ground-motion types);
//  3. a new section of the direction's shape there (the raised part by "架け違い部を応力度照査断面に
//     考慮する"), whose bars the user chooses: one tension face for the horizontal direction, a
//     single-reinforced beam or a corbel side (by the lever arm 0.85·d, or 0.85·h by the NEXCO rule),
//     else "上面" and "下面"; the member takes the program's minimum-rebar standard;
//  4. the stresses of every case judged; the result valid when they could be computed.
int RunBeamMomentCheck(CTarvoPCalc& model, CPierBeamInfo& beam, int side, int direction);

// Shear, at every position of the side and direction (the bending result valid):
//  1. per position a new section of the direction's shape at its distance with the bending section's
//     bars, the tension bar ratio of "鉄筋量一定" or "鉄筋配置一定", the forces of every case, the bars'
//     allowable of every case, the slope of the haunch where the position lies on it (vertical), and
//     for the horizontal direction with the level-2 check its level-2 forces;
//  2. the stirrups required at every position; the governing one goes to "せん断力に対する照査"
//     (windows.ConfirmStirrups), where the user arranges stirrups or goes on without ("配筋しない");
//  3. after OK every position takes the governing stirrups (or none) and is checked with them.
// Spans: before H8.12 the deep-beam check takes the larger of the tip-to-section distance less half
// the depth at the beam end and the distance of the outermost bearing from the support section;
// from H8.12 on (vertical) a position under a bearing takes its distance from the support section,
// one without the last such distance before it, and the horizontal direction no deep-beam increase.
int RunBeamShearCheck(CTarvoPCalc& model, CPierBeamInfo& beam, int side, int direction, BeamCheckWindows& windows);

}  // namespace pier
