#include "abutment/figures/members/wall_moment_figure.h"

#include "abutment/calc/wall/wall_shear_rebar.h"
#include "abutment/figures/members/wall_result_figures.h"
#include "abutment/model/parapet/parapet_info.h"
#include "abutment/model/wall/wall_info.h"
#include "common/graphics/figure/figure_context.h"
#include "common/graphics/figure/figure_primitives.h"
#include "common/graphics/surface/coordinates.h"
#include "common/model/globals.h"
#include "common/model/text/text_format.h"
#include "common/rc/design/section_arrangement.h"
#include "common/rc/section/rc_base.h"
#include "common/rc/section/rc_steel_bar_info.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace abutment::figures {

namespace {

using graphics::DrawFigureDimension;
using graphics::DrawFigureLine;
using graphics::DrawFigureTextInBox;
using graphics::ToCoordinate;

constexpr graphics::Colour kWmfRed{255, 0, 0};
constexpr int kWmfBarPenWidth = 3;
constexpr int kWmfBothHeads = graphics::kFigureDimensionHeadAtStart | graphics::kFigureDimensionHeadAtEnd;

const char* WmfValueFormat() { return g_UnitSystem != 0 ? "%10.1f" : "%10.2f"; }

// A height in metres as the figure dimensions it: whole millimetres.
std::string WmfMillimetres(double metres) { return FormatNumberTrimmed("%10.0f", metres * 1000.0); }

std::string WmfBarCount(const CRcSteelBarInfo& layer, bool realCounts) {
    if (realCounts) return FormatNumberTrimmed("%10.1f本@", layer.GetRealCount());
    char text[32];
    std::snprintf(text, sizeof text, "%3d本@", layer.GetBarCount());
    std::string out(text);
    out.erase(0, out.find_first_not_of(' '));
    return out;
}

// The wall's positions in the frame (figure coordinates).
struct WmfFrame {
    const CWallDiagramLayout& layout;
    WallFigureLevels levels;
    int Y(double height) const { return levels.base + ToCoordinate(height * layout.verticalScale); }
};

// The design and resisting moments of one face with their values and the heights of its steps.
void DrawWmfFaceMoments(graphics::DrawingSurface& surface, const CWallMrListRoot& list, int face, const WmfFrame& f) {
    const CWallDiagramLayout& layout = f.layout;
    const graphics::FigureContext& c = graphics::GetFigureContext();
    std::vector<const CWallMrInfo*> points;
    for (std::size_t i = 0; i < list.GetCount(); ++i)
        if (const auto* p = dynamic_cast<const CWallMrInfo*>(list.GetPosition(static_cast<std::ptrdiff_t>(i))))
            points.push_back(p);
    if (points.empty()) return;
    const int axis = layout.xAxis, base = f.levels.base, lh = layout.lineHeight;
    const int g = c.Mm(0.8), twoMm = c.Mm(2.0);
    const int p = ToCoordinate(1.5 * lh);
    const int e = face == 0 ? -1 : 1;
    const auto Value = [&](double moment) { return ToCoordinate(layout.horizontalScale * moment); };

    // The design moment with its own sign, its value at the base dimensioned below the base line.
    surface.SetPen(graphics::Pen{});
    for (std::size_t i = 1; i < points.size(); ++i)
        DrawFigureLine(surface, axis + Value(points[i - 1]->m_dActingMoment), f.Y(points[i - 1]->m_dHeight),
                       axis + Value(points[i]->m_dActingMoment), f.Y(points[i]->m_dHeight));
    const double baseMoment = points.front()->m_dActingMoment;
    const int xm = axis + e * Value(std::fabs(baseMoment));
    const int yDimension = base - p - lh;
    DrawFigureLine(surface, xm, base - g, xm, yDimension - g);
    DrawFigureDimension(surface, {std::min(axis, xm), yDimension}, std::abs(xm - axis),
                        FormatNumberTrimmed(WmfValueFormat(), baseMoment), 1, kWmfBothHeads);

    // The resisting moment, mirrored to the left for the front face.
    const auto X = [&](const CWallMrInfo& at) { return axis + e * Value(at.m_dResistingMoment); };
    surface.SetPen(graphics::Pen{kWmfRed, 0, graphics::LineStyle::Solid});
    for (std::size_t i = 1; i < points.size(); ++i)
        DrawFigureLine(surface, X(*points[i - 1]), f.Y(points[i - 1]->m_dHeight), X(*points[i]), f.Y(points[i]->m_dHeight));

    surface.SetPen(graphics::Pen{});
    const int column = face == 0 ? layout.x[1] : layout.x[2];
    // The height texts stand left of the column on both faces: right of the back face's column
    // stands its bar line, 2.5 mm away.
    // A value centred on its level raised by `raise`: the front face's from 2 mm right of its label
    // column, the back face's ending 2 mm + p left of its own.
    const auto Label = [&](const CWallMrInfo& at, int raise) {
        const std::string text = FormatNumberTrimmed(WmfValueFormat(), at.m_dResistingMoment);
        const int top = f.Y(at.m_dHeight) + raise + p / 2;
        if (face == 0) DrawFigureTextInBox(surface, {column + twoMm, top}, {10, p}, text, 3);
        else DrawFigureTextInBox(surface, {column - twoMm - p, top}, {10, p}, text, 5);
    };
    const auto Step = [&](double from, double to) {
        const int y0 = f.Y(from), y1 = f.Y(to);
        if (y1 > y0) DrawFigureDimension(surface, {column, y0}, y1 - y0, WmfMillimetres(to - from), 0, kWmfBothHeads);
    };
    double dimensioned = points.front()->m_dHeight;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const CWallMrInfo& at = *points[i];
        const bool shown = at.Has(WallKind::kChangeBelow | WallKind::kChangeAbove) && !at.Has(WallKind::kNoBarsAbove);
        bool atLevel = false;
        if (i == 0) {
            Label(at, p);
        } else if (shown && at.Has(WallKind::kChangeBelow)) {
            Step(dimensioned, at.m_dHeight);
            DrawFigureLine(surface, X(at) + e * g, f.Y(at.m_dHeight), column, f.Y(at.m_dHeight));
            Label(at, 0);
            atLevel = true;
            dimensioned = at.m_dHeight;
        } else if (shown) {
            Label(at, p);
        }
        if (i + 1 == points.size()) {
            Step(dimensioned, list.m_dCheckedHeight);
            if (!atLevel) Label(at, 0);
        }
    }
}

// The main bars of one face: the bar line, the face's name, and from the base upward the ranges
// between the sections where the face's bars change, with the laps and welds of the changes.
void DrawWmfFaceBars(graphics::DrawingSurface& surface, const CAbutTWallInfo& wall, int face, double wallHeight,
                     const WmfFrame& f) {
    const CWallDiagramLayout& layout = f.layout;
    const graphics::FigureContext& c = graphics::GetFigureContext();
    const int barX = face == 0 ? layout.x[0] : layout.x[3];
    const int g = c.Mm(0.8), p = ToCoordinate(1.5 * layout.lineHeight);
    const graphics::Pen barPen{kWmfRed, kWmfBarPenWidth, graphics::LineStyle::Solid};
    surface.SetPen(barPen);
    DrawFigureLine(surface, barX, f.levels.base, barX, f.levels.top);
    surface.SetPen(graphics::Pen{});
    DrawFigureTextInBox(surface, {barX, f.levels.base - c.Mm(1.0)}, {layout.textGap2, layout.lineHeight},
                        std::string(GetFaceName(face)) + "側", 0);

    const auto sections = static_cast<std::ptrdiff_t>(wall.GetSectionCount());
    double start = 0.0;
    int startKind = 0, range = 0;
    const CWallMomentRoot* first = wall.GetMomentRoot(0);
    for (std::ptrdiff_t i = 0; i < sections; ++i) {
        CWallMomentRoot* next = i + 1 < sections ? wall.GetMomentRoot(i + 1) : nullptr;
        const CWallChangeInfo* values = next != nullptr ? next->GetChangeInfo() : nullptr;
        const CWallChangeInfo::Face* changed = values != nullptr ? &values->m_faces[static_cast<std::size_t>(face)] : nullptr;
        const int kind = changed != nullptr ? changed->changeType : 0;
        if (next != nullptr && kind == 0) continue;  // the same bars go on: one range
        const double change = next != nullptr ? next->GetHeight() : wallHeight;
        // The bars cut at a change of kind 1 or 3 run on by the lap past it: the range below ends at
        // the lap's top (the cut bars' anchorage), the range above starts at the change, and the lap
        // line 0.8 mm beside the bar line covers the two. A change at the base so draws nothing below
        // the base.
        double end = change;
        if (kind == 1 || kind == 3) {
            const double L = changed->values[CWallChangeInfo::kLapLength];
            if (L > 0.0 && std::isfinite(L)) {
                end = std::min(change + L, wallHeight);
                surface.SetPen(barPen);
                DrawFigureLine(surface, barX - g, f.Y(change), barX - g, f.Y(end));
                surface.SetPen(graphics::Pen{});
                DrawFigureDimension(surface, {barX + p, f.Y(change)}, f.Y(end) - f.Y(change), WmfMillimetres(end - change),
                                    0, kWmfBothHeads);
            }
        } else if (kind == 2) {
            surface.SetPen(graphics::Pen{kWmfRed, 0, graphics::LineStyle::Solid});
            graphics::DrawFigureCircle(surface, barX, f.Y(change), g, 0, kWmfRed);
            surface.SetPen(graphics::Pen{});
        }
        // Ranges that overlap by a lap take turns between two text columns.
        const int x = barX + layout.textGap + (startKind != 2 && range % 2 == 1 ? layout.textGap2 : 0);
        DrawWallBarLabels(surface, layout, first != nullptr ? &first->GetArrangement() : nullptr, face, x, f.Y(start),
                          barX, end - start);
        start = change;
        startKind = kind;
        ++range;
        first = next;
    }
}

}  // namespace

void DrawWallBarLabels(graphics::DrawingSurface& surface, const CWallDiagramLayout& layout, const CRcBentStArrInfo* bars,
                       int face, int x, int y, int barLineX, double height) {
    const CRcBase* section = bars != nullptr ? bars->GetSection() : nullptr;
    const int side = calc::GetWallSectionBarFace(face);
    if (section == nullptr || section->GetLayerCount(side) <= 0) return;
    const graphics::FigureContext& c = graphics::GetFigureContext();
    const int gap = c.Mm(0.8);
    const int top = y + ToCoordinate(height * layout.verticalScale);
    DrawFigureLine(surface, barLineX + gap, y, x + gap, y);
    DrawFigureLine(surface, barLineX + gap, top, x + gap, top);
    DrawFigureDimension(surface, {x, y}, top - y, WmfMillimetres(height), 0, kWmfBothHeads);
    const bool realCounts = bars->m_nPitchInput != 0;
    const double step = 1.2 * layout.lineHeight;
    int column = 0;
    for (int k = 0; k < section->GetLayerCount(side); ++k) {
        const CRcSteelBarInfo* layer = section->GetBarLayer(side, k);
        if (layer == nullptr) continue;
        const double count = realCounts ? layer->GetRealCount() : layer->GetBarCount();
        if (!(count > 0.0)) continue;
        const std::string text =
            layer->GetBarName() + "-" + WmfBarCount(*layer, realCounts) + FormatNumberTrimmed("%10.1fmm", layer->GetSpacing());
        graphics::DrawFigureTextRotated(surface, {x + gap + ToCoordinate(column * step), y},
                                        {ToCoordinate(step), top - y}, text, 4);
        ++column;
    }
}

int DrawWallBaseMomentFigure(graphics::DrawingSurface& surface, const CAbutTWallInfo& wall,
                             const CWallDiagramLayout& layout) {
    if (!WallResultLayoutUsable(wall, layout)) return 0;
    const graphics::SurfaceStateKeeper keep(surface);
    BeginWallResultFigure(surface, layout);
    const graphics::FigureContext& c = graphics::GetFigureContext();
    const WmfFrame f{layout, WallLevelsOf(layout)};
    const int width = std::abs(layout.right - layout.left);
    const int lh = layout.lineHeight, u1 = c.Mm(1.0), axis = layout.xAxis;
    const double H = wall.m_bending[0].m_dCheckedHeight;

    surface.SetPen(graphics::Pen{});
    DrawFigureLine(surface, 0, f.levels.top, width, f.levels.top);
    DrawFigureLine(surface, 0, f.levels.base, width, f.levels.base);
    DrawFigureTextInBox(surface, {axis + u1, f.levels.top + lh + u1 / 2}, {10, lh}, "橋座", 0);
    // "壁基部" right of the axis, or left of it where it would run into the back face's name (a back
    // face without moments leaves the axis close to its bar line).
    const int baseTextWidth = surface.GetTextExtent("壁基部").width;
    if (axis + u1 + baseTextWidth + u1 <= layout.x[3])
        DrawFigureTextInBox(surface, {axis + u1, f.levels.base - u1}, {10, lh}, "壁基部", 0);
    else
        DrawFigureTextInBox(surface, {axis - u1 - 10, f.levels.base - u1}, {10, lh}, "壁基部", 2);
    DrawWallHeightTicks(surface, wall, layout);

    for (int face = 0; face < 2; ++face) {
        const CWallMrListRoot& list = wall.m_bending[static_cast<std::size_t>(face)];
        if (list.m_nGoverningCase >= 0) DrawWmfFaceMoments(surface, list, face, f);
    }
    for (int face = 0; face < 2; ++face) DrawWmfFaceBars(surface, wall, face, H, f);
    return 1;
}

}  // namespace abutment::figures
