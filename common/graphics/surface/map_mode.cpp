/*
 * Turns a mapping mode and a resolution into the size of a logical unit, in millimetres or in
 * device pixels.
 */
#include "common/graphics/surface/map_mode.h"

namespace graphics {

double GetMillimetresPerLogicalUnit(MapMode mode, int pixelsPerInch) {
    switch (mode) {
    case MapMode::LoMetric: return 0.1;
    case MapMode::HiMetric: return 0.01;
    case MapMode::LoEnglish: return 0.254;
    case MapMode::HiEnglish: return 0.0254;
    case MapMode::Twips: return 0.017638888888888888;  // 25.4 / 1440
    default: return pixelsPerInch > 0 ? 25.4 / pixelsPerInch : 0.0;
    }
}

double GetDevicePixelsPerLogicalUnit(MapMode mode, int pixelsPerInch) {
    // The fixed modes ignore the resolution, so it is checked here; LoEnglish at 600 gives 0.254 *
    // 600 / 25.4 = 6.
    if (pixelsPerInch <= 0) return 0.0;
    return GetMillimetresPerLogicalUnit(mode, pixelsPerInch) * pixelsPerInch / 25.4;
}

}  // namespace graphics
