#pragma once
// The display pages of the cap-beam forms' embedded sheets, as the forms show the model's data in
// them (nothing on them edits): the case list of a kind ("荷重ｹｰｽの設定"), a bearing line
// ("支承位置の設定"), the case names of a kind ("支承反力の設定"), and the level-2 data of the beam
// ("レベル２地震時データ": the seismic coefficients and the reactions of a bearing line).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "pier/ui/forms/form_display.h"

namespace pier {
class CPierBeamInfo;
class CPierBeamSuperloadForYieldData;
class CPierShoeLoadPositionArr;
}  // namespace pier

namespace pier::ui {

// Controls of the pages.
inline constexpr int kBeamPageGrid = 1525;
inline constexpr int kBeamCaseCount = 1460;                                   // 荷重ケース数
inline constexpr int kBearingCountLabel = 2185, kBearingCount = 1158, kBearingChange = 1160;  // 支承数(&N)
inline constexpr int kShowCaseButton = 2189;                                  // 表示

// The cases of the kind (0 vertical, 1 horizontal): "No.", "荷重ケース名", "慣性力", "衝突",
// "σsa区分" ("-" on the horizontal page), "割増係数" under two merged heading rows, and the count.
void ShowBeamCaseList(const CPierBeamInfo& beam, int kind, FormDisplay& page);
// The cases of the kind as "No." and "荷重ケース名"; "表示" is enabled when there is a case.
void ShowBeamCaseNames(const CPierBeamInfo& beam, int kind, FormDisplay& page);
// The bearings of a line, "No.", "Ｘ(m)", "ｄ(m)" ("-" for the first bearing), and the count; a line
// not in use shows its count disabled and no rows. "変更(&C)" is hidden.
void ShowBearingLine(const CPierShoeLoadPositionArr& line, bool inUse, FormDisplay& page);

// Level-2 data: per ground-motion type its case name and kh, and whether it is checked.
struct BeamYieldKh {
    std::array<std::string, 2> caseNames;
    std::array<double, 2> kh{};
    std::array<bool, 2> typeChecked{true, true};
};
// "地震動", "ケース名", "水平震度" against "ﾀｲﾌﾟⅠ", "ﾀｲﾌﾟⅡ"; a type not checked shows "-" on cyan.
void ShowBeamYieldKh(const BeamYieldKh& data, FormDisplay& page);
// "No.", "Ｘ(m)" (cyan) and the reactions "水平反力 H(kN)" per type of a bearing line; a type not
// checked shows "-" on cyan.
void ShowBeamYieldReactions(const std::vector<CPierBeamSuperloadForYieldData>& reactions,
                            const std::array<bool, 2>& typeChecked, FormDisplay& page);

// The cyan of cells that cannot be edited (RGB(0, 255, 255) as the grid's 0x00BBGGRR).
inline constexpr std::int32_t kGridCyan = 0xFFFF00;

}  // namespace pier::ui
