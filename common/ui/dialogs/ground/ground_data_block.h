#pragma once
// What a ground-data form hands its "地盤ﾃﾞｰﾀ" dialog (ground_data_presenter.h) and takes back after
// OK: the soil constants, the size-effect values and, per direction (0 the bridge axis, 1 across it),
// the embedment depths and the slope of the embedded ground sheet.

#include <array>
#include <cstdint>

namespace ground_dialogs {

struct GroundDataBlock {
    struct Direction {
        double h1 = 0.0;             // "上載土への根入れ深さ", m
        double h2 = 0.0;             // "支持地盤への根入れ深さ", m
        double beta = 0.0;           // "斜面の傾斜角", degrees
        double b = 0.0;              // "斜面上の前面余裕幅", m
        std::int32_t slope = 0;      // β and b apply on this page
    };
    std::int32_t unitSystem = 1;
    double phi = 30.0;               // "支持地盤の内部摩擦角", degrees
    double c = 0.0;                  // "支持地盤の粘着力"
    double tanPhiB = 0.6;            // "地盤と基礎底面の摩擦係数"
    double cB = 0.0;                 // "基礎底面の粘着力"
    double lambda = -0.3, nu = -0.3, mu = -0.3;  // size-effect exponents λ, ν (υ), μ
    double co = 1.0;                 // "基礎の粘着力の基準値" Ｃo
    double qo = 1.0;                 // ｑo
    double bo = 1.0;                 // Ｂo, m
    std::int32_t coEditable = 1;     // 377: Ｃo is not fixed by "C*,B*: 1.0に固定"
    std::int32_t sizeEffectEntered = 0;  // 638: 0 "-1/3とする", 1 "入力する"
    std::array<Direction, 2> directions;
};

}  // namespace ground_dialogs
