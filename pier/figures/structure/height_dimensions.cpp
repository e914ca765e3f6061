// The height dimensions of the structure figure's upper row, beside both elevations, and the beam's
// lengths over them.

#include "pier/figures/structure/structure_dimensions.h"

#include "common/graphics/figure/figure_context.h"
#include "common/graphics/surface/coordinates.h"
#include "common/model/text/design_rounding.h"
#include "pier/figures/structure/structure_dims.h"
#include "pier/figures/structure/structure_strokes.h"
#include "pier/model/tarvo_pcalc.h"

#include <algorithm>

namespace pier::figures {

namespace {

using graphics::ToCoordinate;

// The one of two edges further out on a side (-1 left, +1 right).
int Outer(int outward, int a, int b) { return outward < 0 ? std::min(a, b) : std::max(a, b); }

// Widths of an elevation's beam ends, haunch ends and column faces about its centre x.
struct ElevationEdges {
    // The beam ends are finished x coordinates, since they may lie unevenly about the centre. The
    // haunch and the face are half widths, still to be added to or taken from the centre.
    int beamLeft, beamRight, haunchHalf, faceHalf;
};

// View 1 is symmetrical, with half of B1 on both sides. The other view takes L1L and L1R
// separately, so L1L = 3.0 and L1R = 2.0 put the beam ends 3.0 left and 2.0 right of the centre.
ElevationEdges EdgesOf(const StructureDims& d, int view, int centre) {
    const double s = graphics::GetFigureContext().scale;
    if (view == 1) {
        const int half = ToCoordinate(d.B1 * s / 2.0);
        return {centre - half, centre + half, ToCoordinate(d.B2 * s / 2.0), ToCoordinate(d.B3 * s / 2.0)};
    }
    return {centre - ToFigure(d.L1L), centre + ToFigure(d.L1R), ToCoordinate(d.L2 * s / 2.0),
            ToCoordinate(d.L3 * s / 2.0)};
}

}  // namespace

// Works out the positions and values of one column of height dimensions without drawing; the two
// chain functions then read the result. Here view is a yes or no for "along the step", and the
// figure's own view number ends up in pass.view. A nonzero side means the left.
HeightPass PlaceHeightDimensions(const CTarvoPCalc& model, int view, int side, int baseY) {
    const StructureDims d = ReadStructureDims();
    const int g = ExtensionGap();
    HeightPass pass;
    pass.alongStep = view != 0 ? 1 : 0;
    pass.view = pass.alongStep ? ViewAlongStep(d) : ViewAcrossStep(d);
    pass.outward = side != 0 ? -1 : 1;
    const int out = pass.outward;
    pass.innerX = side != 0 ? ViewLeftX(pass.view) - LineHeights(1.5) : ViewRightX(pass.view) + LineHeights(1.5);
    pass.outerX = pass.innerX + out * LineHeights(2.5);

    bool faceOnThinSide = false;
    if (!pass.alongStep) {
        pass.footingDepth = d.T;
        // The figure is taken from H, while the drawn span runs from T to the column top. The two
        // match as long as H equals Hb - T.
        pass.columnHeight = d.H - d.H1 - d.H2;
    } else {
        // True when the side being dimensioned is also the thin end's side: left with a positive
        // direction, or right with another.
        faceOnThinSide = (side != 0) == (d.Direction() > 0);
        const double w = d.ColumnAlongStep();
        // Distance of the column's face from the thin end. A centre at 3.0 and a width of 2.0 give
        // 2.0 on the thin side and 4.0 on the far side.
        const double face = faceOnThinSide ? d.ColumnFromThinEnd() - w / 2.0 : d.ColumnFromThinEnd() + w / 2.0;
        // The rounded depth is used for the drawn level, for its own text and for the column
        // height below, so the parts still add up to Hb. With Hb = 10.0, a depth of 2.0 and H1 =
        // H2 = 1.0 the column is 6.0.
        pass.footingDepth = RoundDesignValue(model.GetFootingDepthAt(face, faceOnThinSide ? 0 : 1), 3);
        pass.columnHeight = d.Hb - pass.footingDepth - d.H1 - d.H2;
    }
    pass.baseY = baseY;
    pass.footingTopY = baseY + ToFigure(pass.footingDepth);
    pass.columnTopY = baseY + ToFigure(d.Hb - d.H1 - d.H2);
    pass.beamEndY = baseY + ToFigure(d.Hb - d.H1);
    pass.beamTopY = baseY + ToFigure(d.Hb);
    pass.protrusionTopY = baseY + ToFigure(d.Hb + d.HT);

    const int centre = ViewCentreX(pass.view);
    const ElevationEdges e = EdgesOf(d, pass.view, centre);
    const int beamEnd = out < 0 ? e.beamLeft : e.beamRight;
    const int haunchEnd = centre + out * e.haunchHalf;
    const int face = centre + out * e.faceHalf;
    // Without a haunch height the column's face may reach past the beam's end, and the extension
    // line has to start outside whichever is further out.
    const int beamEdge = d.H2 <= 0.0 ? Outer(out, beamEnd, face) : beamEnd;
    const FootingEnds ends = FootingEndsInView(d, pass.view);
    const int footingEnd = out < 0 ? ends.left : ends.right;
    int baseEdge = footingEnd;
    if (pass.alongStep && !faceOnThinSide) {
        // On the far side the underside has risen: the base is met where it starts to rise.
        const int thinEnd = d.Direction() > 0 ? ends.left : ends.right;
        // Counted from the thin end, because UndersideLevelPart is a distance from there.
        baseEdge = thinEnd + d.Direction() * ToFigure(d.UndersideLevelPart());
    }
    // The starts are moved outwards by the gap, so the extension lines do not touch the outline.
    pass.beamTopStart = beamEdge + out * g;
    pass.beamEndStart = beamEdge + out * g;
    pass.columnTopStart = Outer(out, haunchEnd, face) + out * g;
    // Along the step the dimensioned level is the footing's top at the column's face, so the line
    // starts there. Across the step it is the full height T, met at the footing's end.
    pass.footingTopStart = (pass.alongStep ? face : footingEnd) + out * g;
    pass.baseStart = baseEdge + out * g;
    // Comes last because the function reads view, outward and beamTopStart from the pass.
    pass.protrusionStart = AdjustTopExtensionForProtrusion(pass);
    return pass;
}

int AdjustTopExtensionForProtrusion(const HeightPass& pass) {
    const StructureDims d = ReadStructureDims();
    if (pass.view != 1) return pass.beamTopStart;
    const int g = ExtensionGap();
    const int c1 = ViewCentreX(1);
    if (d.topShape == 2 && pass.outward < 0) return c1 + ToFigure(d.B1 / 2.0 - d.BT) - g;
    if (d.topShape == 1 && pass.outward > 0) return c1 - ToFigure(d.B1 / 2.0 - d.BT) + g;
    return pass.beamTopStart;
}

// Links H1, H2 and the column height from the top down, each from its lower level. The beam top
// and footing top lines are drawn out to outerX because the outer chain uses them without drawing
// them again, so the two chains belong together.
void DrawHeightChainInner(graphics::DrawingSurface& surface, const HeightPass& pass) {
    const StructureDims d = ReadStructureDims();
    const int reach = ExtensionGap() * pass.outward;
    ExtensionAcross(surface, pass.beamTopY, pass.beamTopStart, pass.outerX + reach);
    DimensionChain chain(surface, DimensionChain::kInnerHeightRoom, 0);
    ExtensionAcross(surface, pass.beamEndY, pass.beamEndStart, pass.innerX + reach);
    chain.Link(pass.innerX, pass.beamEndY, d.H1);
    ExtensionAcross(surface, pass.columnTopY, pass.columnTopStart, pass.innerX + reach);
    chain.Link(pass.innerX, pass.columnTopY, d.H2);
    ExtensionAcross(surface, pass.footingTopY, pass.footingTopStart, pass.outerX + reach);
    chain.Link(pass.innerX, pass.footingTopY, pass.columnHeight);
}

void DrawHeightChainOuter(graphics::DrawingSurface& surface, const HeightPass& pass) {
    const StructureDims d = ReadStructureDims();
    const int reach = ExtensionGap() * pass.outward;
    DimensionChain chain(surface, DimensionChain::kChainStartRoom, 0);
    ExtensionAcross(surface, pass.baseY, pass.baseStart, pass.outerX + reach);
    chain.Link(pass.outerX, pass.baseY, pass.footingDepth);
    // Footing depth and this rest make up Hb, measured from the base to the beam top.
    chain.Link(pass.outerX, pass.footingTopY, d.Hb - pass.footingDepth);
    // A protrusion needs both a height and a width; otherwise the chain ends at the beam top.
    if (d.HT > 0.0 && d.BT > 0.0) {
        ExtensionAcross(surface, pass.protrusionTopY, pass.protrusionStart, pass.outerX + reach);
        chain.Link(pass.outerX, pass.beamTopY, d.HT);
    }
}

// Puts the overall length on an upper line and, where there are two parts, their lengths on a line
// below it. The levels come from the upper row's anchors, so it fits that row alone.
void DrawBeamTopDimensions(graphics::DrawingSurface& surface, int view, int centreX) {
    const graphics::FigureContext& c = graphics::GetFigureContext();
    const StructureDims d = ReadStructureDims();
    const int g = ExtensionGap();
    const int topY = c.anchors.upperRowTop;
    const int base = c.anchors.upperRowBase;
    const int beamTop = base + ToFigure(d.Hb);
    const int protrusionTop = base + ToFigure(d.Hb + d.HT);
    const int overallY = topY + LineHeights(4.0);
    const int partsY = topY + LineHeights(1.5);

    int left = 0, right = 0, leftTop = beamTop, rightTop = beamTop;
    double total = 0.0, first = 0.0, second = 0.0;
    int joint = 0;
    bool parts = false, jointLine = false;
    if (view == 2) {
        // With neither beam lengths nor beam heights the column itself reaches the top, and its
        // width L3 is given without parts.
        const bool beam = d.L1L + d.L1R > 0.0 || d.H1 + d.H2 > 0.0;
        if (beam) {
            left = centreX - ToFigure(d.L1L);
            right = centreX + ToFigure(d.L1R);
            total = d.L1L + d.L1R;
            first = d.L1L;
            second = d.L1R;
            parts = true;
        } else {
            const int half = ToCoordinate(d.L3 * c.scale / 2.0);
            left = centreX - half;
            right = centreX + half;
            total = d.L3;
        }
        if (d.topShape != 0) leftTop = rightTop = protrusionTop;
    } else {
        const int half = ToCoordinate(d.B1 * c.scale / 2.0);
        left = centreX - half;
        right = centreX + half;
        total = d.B1;
        if ((d.topShape == 1 || d.topShape == 2) && d.BT > 0.0 && d.HT > 0.0) {
            parts = true;
            jointLine = true;
            // The protrusion is the first part for shape 1 and the second for shape 2: B1 = 8.0
            // and BT = 0.5 give 0.5 + 7.5 or 7.5 + 0.5. Only the extension line on its side starts
            // from the raised top.
            if (d.topShape == 1) {
                first = d.BT;
                second = d.B1 - d.BT;
                leftTop = protrusionTop;
            } else {
                first = d.B1 - d.BT;
                second = d.BT;
                rightTop = protrusionTop;
            }
        }
    }
    const graphics::SurfaceStateKeeper keep(surface);
    surface.SetPen(ThinPen());
    ExtensionUp(surface, left, leftTop + g, overallY + g);
    ExtensionUp(surface, right, rightTop + g, overallY + g);
    DimensionChain(surface).Link(left, overallY, total);
    if (!parts) return;
    joint = left + ToFigure(first);
    DimensionChain chain(surface);
    const bool firstDrawn = chain.Link(left, partsY, first);
    const bool secondDrawn = chain.Link(joint, partsY, second);
    // The joint's line is kept for the protrusion's edge, and is left out when neither part got a
    // dimension to bound.
    if (jointLine && (firstDrawn || secondDrawn)) ExtensionUp(surface, joint, protrusionTop + g, partsY + g);
}

void DrawHeightDimensions(const CTarvoPCalc& model, graphics::DrawingSurface& surface, int /*stepAcross*/, int baseY) {
    const graphics::SurfaceStateKeeper keep(surface);
    surface.SetPen(ThinPen());
    const StructureDims d = ReadStructureDims();
    struct PassOrder {
        int view, side;
    };
    // Across the step the footing depth is T on both sides, so the left one is enough. Along the
    // step the depth differs between the column's faces, so both sides are dimensioned.
    constexpr PassOrder kPasses[] = {{0, 1}, {1, 1}, {1, 0}};
    for (std::size_t i = 0; i < std::size(kPasses); ++i) {
        const HeightPass pass = PlaceHeightDimensions(model, kPasses[i].view, kPasses[i].side, baseY);
        DrawHeightChainInner(surface, pass);
        DrawHeightChainOuter(surface, pass);
        // Beam lengths are drawn once per view, after that view's last height pass.
        if (i == 0) DrawBeamTopDimensions(surface, ViewAcrossStep(d), ViewCentreX(ViewAcrossStep(d)));
        if (i == 2) DrawBeamTopDimensions(surface, ViewAlongStep(d), ViewCentreX(ViewAlongStep(d)));
    }
}

}  // namespace pier::figures
