#pragma once
// Small four-face sections and face layouts for the tests of the rebar detail dialogs, in SI units
// (mm, mm²): a rectangle 1000 wide (faces 0 and 1, along x) and 800 high (faces 2 and 3).

#include "common/rc/level2/level2_bar_layout.h"
#include "common/rc/section/rc_general_rectangle.h"
#include "common/rc/section/rc_rounded_rectangle.h"

#include <initializer_list>
#include <memory>
#include <string>

namespace rebar_test {

inline constexpr double kD25 = 506.7;  // mm², STEELBAR.TBL's 5.067 cm²
inline constexpr double kD20 = 314.2;
inline constexpr double kD16 = 198.6;

// Layer `index` of the layout: bar name, do, bar area and the bars' coordinates; the layer's area
// is the bars' and the layout's layer count grows to take it in.
inline void SetLayer(CRcSteelBarRectangleLevel2& layout, int index, const std::string& bar, double cover,
                     double barArea, std::initializer_list<double> coordinates) {
    CRcSteelBarSuitePosition& layer = *layout.GetLayer(index);
    layer.SetBarName(bar);
    layer.SetCover(cover);
    layer.SetBarArea(barArea);
    layer.SetBarCount(static_cast<int>(coordinates.size()));
    int j = 0;
    double previous = 0.0;
    for (double x : coordinates) {
        layer.GetPositionAt(j)->SetCoordinate(x);
        layer.GetPositionAt(j)->SetSpacing(j == 0 ? x + 500.0 : x - previous);
        previous = x;
        ++j;
    }
    layer.SetLayerArea(barArea * static_cast<double>(coordinates.size()));
    if (layout.GetLayerCount() < index + 1) layout.SetLayerCount(index + 1);
    double total = 0.0;
    for (int i = 0; i < layout.GetLayerCount(); ++i) total += layout.GetLayer(i)->GetLayerArea();
    layout.SetProvidedArea(total);
}

// The rectangle: H 800, B 1000, solid.
inline std::unique_ptr<CRcRectangle> Rectangle() { return std::make_unique<CRcRectangle>(800.0, 1000.0, 0.0, 0.0); }

}  // namespace rebar_test
