/*
 * Lists the layer values of a section's bars, each with a readable name, its allowed range and its
 * unit. AddBarLayers walks the faces and their layers, and takes the ranges for the document's
 * unit system from the functions above it. It appends to the caller's list and changes neither the
 * section nor entries already there.
 */
#include "common/rc/section/bar_layer_bounds.h"

#include "common/rc/section/rc_base.h"
#include "common/rc/section/rc_steel_bar_dan.h"

#include <algorithm>
#include <array>

namespace bar_layer_bounds {

using input_bounds::BoundedValue;
using input_bounds::Range;

Range CoverRange(int unitSystem) {
    // 1000 m, the widest section a dimension dialog accepts.
    const double upper = unitSystem == 1 ? 1000.0 * 1000.0 : 1000.0 * 100.0;
    // The limit is one physical length in either system: 1000000 mm or 100000 cm.
    return Range{0.0, upper, false, false, true};
}

Range BarAreaRange(int unitSystem) {
    // 1 m².
    const double upper = unitSystem == 1 ? 1000.0 * 1000.0 : 100.0 * 100.0;
    return Range{0.0, upper, false, false, true};
}

// Only the upper limit grows with the bar count; the lower limit of 0 and the bound flags stay
// those of one bar.
Range LayerAreaRange(int unitSystem) {
    Range layer = BarAreaRange(unitSystem);
    layer.upper *= static_cast<double>(kMaxLayerBarCount);
    return layer;
}

// The array order is the face numbering. Any other number gives an empty text, never null, so the
// result can go straight into a std::string.
const char* FaceName(int face) {
    static constexpr const char* kNames[] = {"上側", "下側", "左側", "右側"};
    return face >= 0 && face < 4 ? kNames[face] : "";
}

void AddBarLayers(const CRcBase& section, const std::string& member, int unitSystem, bool every,
                  std::vector<BoundedValue>& out) {
    const bool si = unitSystem == 1;
    const Range cover = CoverRange(unitSystem), area = BarAreaRange(unitSystem), layerArea = LayerAreaRange(unitSystem);
    const int faces = section.HasFourFaces() != 0 ? 4 : 2;
    // The one-layout shapes answer every face with the same layout: it is read once, without a face.
    std::array<const CRcSteelBarDan*, 4> seen{};
    // Without the null test, two missing layouts would compare equal and count as one. The flag
    // only affects naming; repeats are skipped through `seen`.
    const bool single = section.GetBarLayout(0) != nullptr && section.GetBarLayout(0) == section.GetBarLayout(1);
    for (int face = 0; face < faces; ++face) {
        const CRcSteelBarDan* layout = section.GetBarLayout(face);
        // With one shared layout, face 0 records it and face 1 finds it in `seen`, so its layers
        // are listed once.
        if (layout == nullptr || std::find(seen.begin(), seen.end(), layout) != seen.end()) continue;
        seen[static_cast<std::size_t>(face)] = layout;
        // The clamp keeps the index within the layers a layout can have; a negative count lists
        // nothing.
        const int layers = std::clamp(layout->GetLayerCount(), 0, kMaxBarLayers);
        for (int i = 0; i < layers; ++i) {
            const CRcSteelBarInfo* layer = layout->GetLayer(i);
            if (layer == nullptr) continue;
            const auto add = [&](const char* what, double value, const Range& range, const char* unit) {
                // Tested before the name is put together, so a value within its range costs no
                // string work.
                if (!every && range.Holds(value)) return;
                out.push_back({member + " " + (single ? std::string() : std::string(FaceName(face)) + " ") +
                                   std::to_string(i + 1) + "段 " + what,
                               value, range, unit});
            };
            add("do", layer->GetCover(), cover, si ? "mm" : "cm");
            add("鉄筋1本の断面積", layer->GetBarArea(), area, si ? "mm2" : "cm2");
            add("ﾋﾟｯﾁ", layer->GetSpacing(), kPitch, "mm");
            add("As", layer->GetLayerArea(), layerArea, si ? "mm2" : "cm2");
        }
    }
}

}  // namespace bar_layer_bounds
