/*
 * Reads the pier and cap-beam dimensions into a view in metres, finds the scale and origin that
 * fit it into the frame, and draws it. Only BeamSideViewOf touches the model; the layout and the
 * drawing work from the view. In the figure x runs from the tip towards the column. A scale that
 * is not positive ends the drawing before the surface or the figure context is changed.
 */
#include "pier/ui/sheets/beam/beam_check_figure.h"

#include "common/graphics/figure/figure_context.h"
#include "common/graphics/figure/figure_primitives.h"
#include "common/graphics/surface/coordinates.h"
#include "pier/figures/members/member_frame.h"
#include "pier/model/beam/pier_beam_info.h"
#include "pier/model/structure/tarvo_struct_pier.h"

#include <algorithm>
#include <array>

namespace pier {

namespace check_figure {

using graphics::DrawFigureLine;
using graphics::ToCoordinate;

constexpr graphics::Colour kBlack{0, 0, 0};

}  // namespace check_figure


BeamSideView BeamSideViewOf(const CTarvoStructPier& pier, const CPierBeamInfo& beam, int side, bool shearPage) {
    BeamSideView view;
    view.tipToSection = beam.GetMomentRootValue(side);
    view.sideLength = beam.GetSideLength(side);
    view.largestDepth = std::max(pier.GetTaperedSizeAt(side, beam.m_dColumnWidth / 2.0),
                                 pier.GetTaperedSizeAt(side, beam.m_dSupportOffset));
    view.jointStep = pier.m_dHT;
    view.tipDepth = pier.m_dH1;
    view.taperDepth = pier.m_dH2;
    // Side 1 uses m_dL1R, the other side m_dL1L. With m_dL1R = 4.0 and m_dL2 = 2.0 the taper is
    // 4.0 - 1.0 = 3.0 m long.
    view.taperLength = (side == 1 ? pier.m_dL1R : pier.m_dL1L) - pier.m_dL2 / 2.0;
    view.supportOffset = beam.m_dSupportOffset;
    view.shearPage = shearPage;
    if (shearPage) {
        for (int direction = 0; direction < 2; ++direction) {
            const CPierBeamShearRoot* root = beam.GetShearRoot(side, direction);
            // The null test sits in the loop condition, so a missing root adds nothing. Both
            // directions go into one list that does not record which direction a position came
            // from.
            for (std::size_t j = 0; root != nullptr && j < root->GetCount(); ++j)
                if (const CPierBeamShearPosition* p = root->GetItem(static_cast<std::ptrdiff_t>(j)))
                    view.shearPositions.push_back(p->m_dDistance);
        }
    }
    return view;
}

BeamSideLayout LayOutBeamSideView(const BeamSideView& view, int width, int height, int lineHeight, double unitsPerMm) {
    using namespace check_figure;
    BeamSideLayout layout;
    // Written as a negation so that a NaN depth is turned away too; the default scale of -1 then
    // means nothing is drawn. With a joint step of zero or more, Hm is positive from here on.
    if (!(view.largestDepth > 0.0)) return layout;
    const double L = lineHeight, mm = unitsPerMm;
    const double e = view.tipToSection;
    const double W = e > 0.0 ? std::max(e, view.sideLength) : e;
    const double Hm = view.jointStep + view.largestDepth;
    // With height 1000, L = 40, 10 units per mm and Hm = 2.5 m, sv = (1000 - 20 - 180) / 2.5 = 320
    // units per metre.
    const double sv = (height - 2.0 * mm - 4.5 * L) / Hm;
    const int r = static_cast<int>(0.07 * width);
    // With width 1000 and W = 4 m, r is 70 and sh = (1000 - 100 - 70 - 10) / 4 = 205, less than
    // the 320 above, so the width governs. When e is not positive, 1e20 makes the height govern
    // and avoids dividing by a W of zero or less.
    const double sh = e > 0.0 ? (width - 2.5 * L - r - 1.0 * mm) / W : 1e20;
    if (sh >= sv) {
        layout.scale = sv;
        layout.y0 = ToCoordinate(1.0 * mm + 1.5 * L);
        layout.x0 = ToCoordinate((width - 2.5 * L - sv * W - r - 1.0 * mm) / 2.0 + 1.0 * mm + 2.5 * L);
    } else {
        layout.scale = sh;
        // In the same example x0 = 1000 - 820 - 70 = 110, which is just the left margin of 2.5 L
        // and 1 mm.
        layout.x0 = ToCoordinate(width - sh * W - r);
        layout.y0 = ToCoordinate((height - 4.5 * L - sh * Hm - 2.0 * mm) / 2.0 + 1.0 * mm + 1.5 * L);
    }
    return layout;
}

void DrawBeamSideView(graphics::DrawingSurface& surface, const BeamSideView& view, int width, int height) {
    using namespace check_figure;
    graphics::FigureContext& c = graphics::GetFigureContext();
    const BeamSideLayout layout = LayOutBeamSideView(view, width, height, c.lineHeight, c.unitsPerMm);
    if (!(layout.scale > 0.0)) return;
    const graphics::SurfaceStateKeeper keep(surface);
    c.scale = layout.scale;
    const double S = layout.scale;
    const auto at = [S](double metres) { return ToCoordinate(metres * S); };
    const int L = c.lineHeight, gap = c.Mm(0.8), mm = c.Mm(1.0);
    const int x0 = layout.x0, y0 = layout.y0;
    // Heights are taken downwards from the top yt: first the joint step, then the tip depth, then
    // the taper depth.
    const int yt = y0 + at(view.jointStep + view.largestDepth);
    const int yTip = yt - at(view.jointStep + view.tipDepth);
    const int yf = yt - at(view.jointStep + view.tipDepth + view.taperDepth);
    // xc is the column face and xt the end of the taper. The outline follows the top to the
    // frame's right edge, goes down to y = 0, back to the column face, up to the underside and
    // along the taper to the tip.
    const int xc = x0 + at(view.sideLength);
    const int xt = x0 + at(view.taperLength);
    graphics::SelectFigurePen(surface, 0, 1, check_figure::kBlack);

    // The beam and the column as one grey area.
    const std::array<graphics::Point, 7> outline{{{x0, yt}, {width, yt}, {width, 0}, {xc, 0}, {xc, yf}, {xt, yf}, {x0, yTip}}};
    surface.SetFillMode(graphics::FillMode::Winding);
    graphics::FillFigurePolygon(surface, outline, figures::kFigureGrey);
    // ya is the level from which the tip's depth is measured: below the joint step, or the top
    // itself when there is no step.
    int ya = yt;
    if (view.jointStep > 0.0) {
        ya = yt - at(view.jointStep);
        DrawFigureLine(surface, x0, ya, width, ya);
    }

    // The distance from the tip to the design section above the beam.
    const int xs = x0 + at(view.tipToSection);
    if (view.tipToSection > 0.0) {
        const int dimensionY = yt + ToCoordinate(1.5 * L) + mm;
        DrawFigureLine(surface, x0, yt + gap, x0, dimensionY + gap);
        DrawFigureLine(surface, xs, yt + gap, xs, dimensionY + gap);
        graphics::DrawFigureDimension(surface, {x0, dimensionY}, xs - x0, figures::MillimetreText(view.tipToSection), 1,
                                      figures::kBothHeads);
    }
    // The depth at the tip, left of it.
    DrawFigureLine(surface, x0 - L - gap, ya, x0 - gap, ya);
    // The lower line reaches to the end of the taper because the figure gives both depths
    // together: 0.8 m and 0.7 m read 1500.
    DrawFigureLine(surface, x0 - L - gap, yf, xt - gap, yf);
    graphics::DrawFigureDimension(surface, {x0 - L, yf}, ya - yf, figures::MillimetreText(view.tipDepth + view.taperDepth),
                                  0, figures::kBothHeads);

    // In red: the design section, or the shear check positions.
    graphics::SelectFigurePen(surface, 0, 1, figures::kFigureRed);
    const int top = yt + ToCoordinate(1.5 * L), bottom = y0 - ToCoordinate(1.5 * L);
    if (view.shearPage) {
        for (double distance : view.shearPositions) {
            // Positions count from the column centre, but xs is the design section, so the support
            // offset is taken off first. With offset 1.5, distance 2.5 and scale 200 the line lies
            // 200 units from xs towards the tip.
            const int x = xs - at(distance - view.supportOffset);
            DrawFigureLine(surface, x, top, x, bottom);
        }
        return;
    }
    DrawFigureLine(surface, xs, top, xs, bottom);
    const int arrow = ToCoordinate(1.5 * L);
    for (int y : {top, bottom}) graphics::DrawFigureArrowLine(surface, xs - arrow, y, xs, y, 0x01);
}

}  // namespace pier
