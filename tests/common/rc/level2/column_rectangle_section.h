#pragma once
// The level-2 column section several suites check: a rectangle 1500 (in the bending direction 0)
// × 1200 with D32 bars (794.2 mm²) 100 deep, 8 on the upper and lower faces and, with side bars,
// 5 on each side face; solid unless a centred hollow is given. Section: the level-2 rectangle or a
// class derived from it.

#include "common/rc/level2/rc_section_level2_rectangle.h"
#include "common/rc/section/rc_steel_bar_position.h"

#include <cstddef>
#include <memory>
#include <vector>

template <class Section = CRcSectionLevel2Rectangle>
std::unique_ptr<Section> ColumnRectangle1500x1200(bool sideBars = true, double hollowH = 0.0, double hollowB = 0.0) {
    auto rectangle = std::make_unique<Section>(1500.0, 1200.0, hollowH, hollowB);
    auto add = [&](int face, std::vector<double> at) {
        auto* layout = static_cast<CRcSteelBarRectangleLevel2*>(rectangle->GetBarLayout(face));
        layout->SetLayerCount(1);
        CRcSteelBarSuitePosition* layer = layout->GetLayer(0);
        layer->SetCover(100.0);
        layer->SetBarArea(794.2);
        layer->SetBarCount(static_cast<int>(at.size()));
        for (std::size_t j = 0; j < at.size(); ++j) layer->SetBarPosition(static_cast<int>(j), at[j], 0);
        layer->SetLayerArea(794.2 * static_cast<double>(at.size()));
        layout->SetProvidedArea(layer->GetLayerArea());
    };
    add(kFaceUpper, {-490, -350, -210, -70, 70, 210, 350, 490});
    add(kFaceLower, {-490, -350, -210, -70, 70, 210, 350, 490});
    if (sideBars) {
        add(kFaceLeft, {-500, -250, 0, 250, 500});
        add(kFaceRight, {-500, -250, 0, 250, 500});
    }
    return rectangle;
}
