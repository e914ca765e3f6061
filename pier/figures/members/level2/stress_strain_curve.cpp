/*
 * Draws the stress-strain graph of a concrete segment into a frame, with strain along x and stress
 * up y. The limits in the stress data fix the scales and the origin, StrainStressAxes turns strain
 * and stress into figure points, and GetConcreteStress supplies the heights between the limits.
 * The axes and their titles come first, then the tension branch where there is one, the rising
 * branch up to the peak and a straight line to the ultimate strain, followed by guides and labels.
 */
#include "common/graphics/figure/figure_context.h"
#include "common/graphics/figure/figure_primitives.h"
#include "common/graphics/surface/coordinates.h"
#include "common/model/globals.h"
#include "common/model/text/text_format.h"
#include "common/model/text/unit_label.h"
#include "common/rc/level2/rc_segment_records.h"
#include "pier/figures/members/level2/level2_curves.h"
#include "pier/figures/members/member_frame.h"
#include "pier/figures/structure/structure_strokes.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace pier::figures {

namespace {

using graphics::DrawFigureLine;
using graphics::DrawFigureTextInBox;
using graphics::DrawFigureTextRotated;
using graphics::ToCoordinate;

// The graph's mapping of strain and stress to figure points.
struct StrainStressAxes {
    // Figure position of zero strain and zero stress, not a corner of the graph: tension values
    // are negative and land left of it and below it.
    int x0 = 0, y0 = 0;
    double sx = 0.0, sy = 0.0;
    graphics::Point At(double strain, double stress) const {
        return {x0 + ToCoordinate(strain * sx), y0 + ToCoordinate(stress * sy)};
    }
};

std::string StrainText(double strain) { return FormatNumberTrimmed("%12.6f", strain); }

}  // namespace

void DrawConcreteStressStrainCurve(graphics::DrawingSurface& surface, const graphics::Rect& frame,
                                   const CRcSegmentBase& concrete, const CRcSegmentStressData& data) {
    // Declared first so that the surface's state is put back on the early return as well as at the
    // end.
    const graphics::SurfaceStateKeeper keep(surface);
    const graphics::Size size = BeginMemberFigure(surface, frame);
    const int W = size.width, H = size.height;
    // Read after BeginMemberFigure, which sets the scale and the line height that h and f depend
    // on.
    const int h = graphics::GetFigureContext().lineHeight;
    const int f = Mm(0.8);
    const bool later = g_CodeEdition >= 3;
    const bool confined = concrete.m_nStressStrainLaw == 1;
    const char* stressFormat = g_UnitSystem != 0 ? "%10.3f" : "%10.2f";
    // The code edition chooses which stored ultimate strain ends the curve; the label reads εcu in
    // both cases.
    const double epsMax = later ? data.m_dEpsCu2 : data.m_dEpsCu1;
    const double epsBt = data.m_dTensionLimitStrain, sigmaBt = data.m_dTensionLimitStress;
    const double peak = data.m_dSigmaCc, epsCc = data.m_dEpsCc;
    const double strainRange = epsMax - epsBt, stressRange = peak - sigmaBt;

    StrainStressAxes a;
    // The width left for the curve excludes f at both sides, two line heights at the left and one
    // at the right. The 1e20 stands in where the range is not positive and avoids a division by
    // zero; the curve is not plotted with it.
    a.sx = strainRange > 0.0 ? (W - 2 * f - 3 * h) / strainRange : 1e20;
    a.sy = stressRange > 0.0 ? (H - 2 * (h + f)) / stressRange : 1e20;
    // Subtracting the negative tension stress lifts the strain axis to leave room below it. With H
    // = 1000, h = 30, f = 8, a peak of 20 and a tension limit of -2, the scale is 924 / 22 = 42,
    // so y0 = 38 + 0 + 84 = 122 and the peak falls at 122 + 840 = 962, which is 38 below the top.
    a.y0 = h + f + (H - 2 * (h + f) - ToCoordinate(stressRange * a.sy)) / 2 - ToCoordinate(a.sy * sigmaBt);
    a.x0 = f + (W - 3 * h - ToCoordinate(a.sx * strainRange) - 2 * f) / 2 + 2 * h - ToCoordinate(a.sx * epsBt);

    const graphics::Pen curve = OutlinePen(), guide = DottedPen(), thin = ThinPen();
    surface.SetPen(thin);
    graphics::DrawFigureArrowLine(surface, 0, a.y0, W - 1, a.y0, 2);
    graphics::DrawFigureArrowLine(surface, a.x0, 0, a.x0, H - 1, 2);
    CUnitLabel units(g_UnitSystem, 1);
    DrawFigureTextRotated(surface, {a.x0 - h - f, a.y0}, {h, H - a.y0}, "応力(" + units.GetPlainText(21) + ")", 4);
    DrawFigureTextInBox(surface, {a.x0, a.y0 - f}, {W - a.x0, h}, "ひずみ", 4);
    // Unusable limits still leave the axes and titles on the figure. The negated comparisons also
    // stop on NaN, and epsCc has to be positive because the rising branch is divided by it.
    if (!(strainRange > 0.0) || !(stressRange > 0.0) || !(epsCc > 0.0)) return;

    const auto stress = [&](double strain) { return data.GetConcreteStress(concrete, strain); };
    const auto label = [&](graphics::Point at, const std::string& text) { DrawFigureTextInBox(surface, at, {100, h}, text, 3); };
    const auto strainLabel = [&](int x, const std::string& text) {
        DrawFigureTextRotated(surface, {x, a.y0 + f}, {h, 100}, text, 7);
    };

    if (epsBt < 0.0) {
        surface.SetPen(curve);
        graphics::Point previous = a.At(epsBt, stress(epsBt));
        const graphics::Point first = previous;
        // Three chords from the tension limit to zero: a limit of -0.0003 is sampled at -0.0003,
        // -0.0002, -0.0001 and 0.
        for (int i = 1; i <= 3; ++i) {
            const double e = epsBt + i * (-epsBt) / 3.0;
            const graphics::Point p = a.At(e, stress(e));
            DrawFigureLine(surface, previous.x, previous.y, p.x, p.y);
            previous = p;
        }
        surface.SetPen(thin);
        DrawFigureLine(surface, first.x, first.y, first.x, a.y0);
        DrawFigureLine(surface, first.x, first.y, a.x0, first.y);
        // Taking the lower position keeps this label from rising past f below the strain axis when
        // the tension stress is small; the strain label is held left of the stress axis in the
        // same way.
        label({a.x0 + f, std::min(a.y0 - f, first.y + h / 2)}, "σbt=" + FormatNumberTrimmed(stressFormat, sigmaBt));
        strainLabel(std::min(a.x0 - 2 * h - f, first.x - h / 2), "εbt=" + StrainText(epsBt));
    }

    surface.SetPen(curve);
    graphics::Point previous = a.At(0.0, stress(0.0));
    // Twenty equal steps that finish at epsCc, so the last point is the peak and serves as the
    // start of the falling line.
    for (int i = 1; i <= 20; ++i) {
        const double e = i * 0.05 * epsCc;
        const graphics::Point p = a.At(e, stress(e));
        DrawFigureLine(surface, previous.x, previous.y, p.x, p.y);
        previous = p;
    }
    const graphics::Point top = previous;
    const double endStress = stress(epsMax);
    const graphics::Point end = a.At(epsMax, endStress);
    DrawFigureLine(surface, top.x, top.y, end.x, end.y);

    surface.SetPen(guide);
    DrawFigureLine(surface, top.x, top.y, a.x0, top.y);
    label({a.x0 + f, top.y + h + f}, (confined ? "σcc=" : "0.85σck=") + FormatNumberTrimmed(stressFormat, peak));
    if (later || !confined) {
        DrawFigureLine(surface, top.x, top.y, top.x, a.y0);
        strainLabel(top.x - h - f, "εcc=" + StrainText(epsCc));
    }
    // The number printed is the law's stress at the ultimate strain; the factor 0.8 is fixed text
    // and is not applied here.
    if (later && confined) {
        DrawFigureLine(surface, end.x, end.y, a.x0, end.y);
        label({a.x0 + f, end.y + h + f}, "0.8σcc=" + FormatNumberTrimmed(stressFormat, endStress));
    }
    DrawFigureLine(surface, end.x, end.y, end.x, a.y0);
    strainLabel(end.x - h - f, "εcu=" + StrainText(epsMax));
}

}  // namespace pier::figures
