/*
 * Draws one footing section into a picture box in three stages: a framed white background, the
 * footing outline fitted to the box, then an arrow marker per check position. The layout stage
 * yields the scale and origin that the marker stage reuses, so both stay in register. Pen and font
 * are changed on the caller's surface under a keeper object that spans the whole call.
 */
#include "pier/ui/sheets/footing/position_sketch.h"

#include "common/graphics/surface/coordinates.h"
#include "common/rc/positions/rc_position.h"
#include "pier/calc/footing/footing_section_geometry.h"
#include "pier/calc/sketch/check_position_marker.h"
#include "pier/calc/sketch/footing_sketch.h"
#include "pier/model/pile/pile_draw_elements.h"
#include "pier/model/tarvo_pcalc.h"

namespace pier {

namespace {
constexpr double kFontMm = 2.8222;  // 8 points
constexpr double kArrowMm = 4.0;
constexpr double kHeadMm = 1.0;
}  // namespace

int DrawPositionSketch(const CTarvoPCalc& model, graphics::DrawingSurface& surface, const PositionSketchBox& box,
                       int section, int shear, const std::vector<positions::SketchMark>& marks) {
    const graphics::SurfaceStateKeeper keep(surface);
    surface.FillRectangle({0, 0, box.width, box.height}, {255, 255, 255});
    surface.SetPen(graphics::Pen{{0, 0, 0}, 0, graphics::LineStyle::Solid});
    surface.DrawRectangle({0, 0, box.width, box.height});
    graphics::Font font;
    font.face = "ＭＳ　ゴシック";
    // Scales the millimetre height to device units: at 10 units per millimetre, 2.8222 mm gives
    // 28.
    font.height = graphics::ToCoordinate(kFontMm * box.unitsPerMm);
    surface.SetFont(font);
    const auto metrics = surface.GetFontMetrics();
    // Without font metrics the bare font height stands in for the line height, so the layout still
    // reserves room for text.
    const int line = metrics ? metrics->height + metrics->externalLeading : font.height;

    CCalcPosDrawingData layout;
    layout.m_nCheckKind = shear;
    layout.m_nSection = section;
    layout.m_nDirection = calc::GetFootingSectionDirection(section);
    const calc::SketchBox sketchBox{box.width, box.height, line, graphics::ToCoordinate(2.0 * box.unitsPerMm)};
    const calc::FootingSketchLayout sketch = calc::LayoutFootingSketch(model, layout, sketchBox, 1);
    // The background and frame are already drawn here, so a 0 result still leaves an empty framed
    // box.
    if (!sketch.valid) return 0;
    calc::DrawFootingSketch(surface, model, layout, sketch);

    calc::CheckPositionSketch place;
    // Distances are measured from the column, not the footing centre: with scale 0.05 and an
    // offset of 500, the origin moves by 25 units.
    place.centreX = sketch.centreX + graphics::ToCoordinate(sketch.scale * model.GetColumnOffset(sketch.direction));
    place.topY = sketch.topY;
    place.height = sketch.baseY - sketch.topY;
    // Sections A-A and C-C lie on the start (left) side of the column centre, B-B and D-D on the
    // end side; the marker draws its side 0 to the right.
    place.side = section == 0 || section == 2 ? 1 : 0;
    place.arrowLength = graphics::ToCoordinate(kArrowMm * box.unitsPerMm);
    place.arrowHead = kHeadMm * box.unitsPerMm;
    for (const positions::SketchMark& mark : marks) {
        // Written as a negated comparison so that NaN is skipped along with zero and negative
        // distances.
        if (!(mark.distance > 0.0)) continue;
        CRcPosition at;
        at.m_dDistance = mark.distance;
        // A marker that reports 0 ends the loop; later marks are left out, yet the sketch still
        // counts as drawn.
        if (calc::DrawCheckSectionSketch(surface, at, place, sketch.scale, mark.highlighted) == 0) break;
    }
    return 1;
}

}  // namespace pier
