/*
 * Keeps one drawer function for the whole program in a function-local static; it starts as a
 * function that does nothing, and setting null puts that one back.
 */
#include "pier/ui/dialogs/level2/load_displacement_curve.h"

namespace pier {

namespace {

void DrawNothing(graphics::DrawingSurface&, const graphics::Rect&, const CColumnLevel2Result&) {}

LoadDisplacementCurveDrawer& Drawer() {
    static LoadDisplacementCurveDrawer drawer = &DrawNothing;
    return drawer;
}

}  // namespace

void SetLoadDisplacementCurveDrawer(LoadDisplacementCurveDrawer drawer) { Drawer() = drawer != nullptr ? drawer : &DrawNothing; }

LoadDisplacementCurveDrawer GetLoadDisplacementCurveDrawer() { return Drawer(); }

}  // namespace pier
