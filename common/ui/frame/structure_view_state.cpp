/*
 * Carries the drawing extent from one repaint to the next: PrepareDrawing runs the stored extent
 * through ApplyStructZoom and keeps the clamped result as the base of the next zoom.
 */
#include "common/ui/frame/structure_view_state.h"

#include <algorithm>

namespace overview {

StructExtent ApplyStructZoom(StructExtent extent, int request, StructExtent client) {
    // One negative side is enough to replace both.
    if (extent.width < 0 || extent.height < 0) extent = client;
    switch (request) {
    case kStructZoomFit: extent = client; break;
    case kStructZoomEnlarge:
        extent.width = extent.width * 3 / 2;
        extent.height = extent.height * 3 / 2;
        break;
    case kStructZoomReduce:
        // Dividing first drops the remainder: 1000 becomes 666, and enlarging that gives 999, not
        // 1000.
        extent.width = extent.width / 3 * 2;
        extent.height = extent.height / 3 * 2;
        break;
    default: break;
    }
    extent.width = std::clamp(extent.width, kStructExtentMin, kStructExtentMax);
    extent.height = std::clamp(extent.height, kStructExtentMin, kStructExtentMax);
    return extent;
}

bool StructureViewState::OnInitialUpdate(int swapFlag) {
    if (swapFlag != 0) return false;
    extent_ = {kStructExtentInitial, kStructExtentInitial};
    return true;
}

StructExtent StructureViewState::PrepareDrawing(int& request, StructExtent client) {
    extent_ = ApplyStructZoom(extent_, request, client);
    request = kStructZoomNone;
    return extent_;
}

}  // namespace overview
