#pragma once
// The abutment's ids, texts and pictures of the shared load sheets: the horizontal seismic
// coefficients ("水平震度の設定", pages 201 and 202: the wall and footing concrete, then the supporting
// ground, surcharge soil, backfill and the soil behind the step, in the model's pair order) and the
// water level ("水位の設定", page 209, with the abutment's picture).

#include "common/ui/dialogs/kh_sheet_presenter.h"
#include "common/ui/option_sheets/water_level_presenter.h"

#include <cstdint>

namespace abutment_loads {

inline constexpr KhSheetLayout kAbutmentKhSheetLayout{
    "水平震度の設定",
    230,
    {"橋軸方向", "橋軸直角方向"},
    {201, 202},
    {{{"コンクリート", "竪壁部", 1168},
      {"コンクリート", "底版部", 1169},
      {"土", "支持地盤", 1170},
      {"土", "上載土", 1171},
      {"土", "裏込め土", 1172},
      {"土", "段差背面土圧用", 1173}}}};

// The picture static has no id of its own in the abutment's page.
inline constexpr WaterLevelSheetLayout kAbutmentWaterLevelLayout{
    "水位の設定", 350, 209, 1228, 1229, 1223, -1, "bitmaps/tamsolo_water_level.png"};

// What an accepted sheet leaves invalid: parapet, wall, footing at levels 1 and 2, stability and
// the ground reaction (not quantities 0x800 nor cost 0x1000); the water level leaves the parapet's
// results (0x1, 0x2) valid too.
inline constexpr std::int32_t kLoadsClearMask = 0x7EF;
inline constexpr std::int32_t kWaterLevelClearMask = 0x7EC;

}  // namespace abutment_loads
