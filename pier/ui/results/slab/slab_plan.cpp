/*
 * Draws a dimensioned plan of the footing with the region of the slab check, the loaded area, the
 * piles, the column and the section marks A to D. SlabPlanInputsOf gathers the sizes in metres
 * from the model and the section records, LayOutSlabPlan finds the scale and the footing's corner
 * for a given window, and DrawSlabPlan paints from both results. In the figure's coordinates y
 * grows upwards, so the footing extends right and down from its top left corner. Later shapes
 * cover earlier ones, which makes the painting order part of the result.
 */
#include "pier/ui/results/slab/slab_plan.h"

#include "common/graphics/figure/figure_context.h"
#include "common/graphics/figure/figure_primitives.h"
#include "common/graphics/lines/device_lines.h"
#include "common/graphics/lines/dimension_line.h"
#include "common/graphics/surface/coordinates.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/model/footing/footing_slab_root.h"

#include <algorithm>
#include <optional>
#include <cstdio>
#include <string>

namespace pier {

namespace {

using graphics::Colour;
using graphics::ToCoordinate;

constexpr Colour kWhite{255, 255, 255};
constexpr Colour kGrey{192, 192, 192};
constexpr Colour kYellow{255, 255, 0};
constexpr Colour kRed{255, 0, 0};
constexpr Colour kPlanInk{0, 0, 0};

// A filled rectangle with the current pen between two figure points.
void FigureRectangle(graphics::DrawingSurface& surface, double x1, double y1, double x2, double y2,
                     std::optional<Colour> fill) {
    const graphics::FigureContext& c = graphics::GetFigureContext();
    const graphics::Point a = c.ToSurface(ToCoordinate(x1), ToCoordinate(y1));
    const graphics::Point b = c.ToSurface(ToCoordinate(x2), ToCoordinate(y2));
    const graphics::Brush previous = surface.GetBrush();
    // Without a fill the default brush is used, as for the rectangular column's outline.
    surface.SetBrush(fill ? graphics::Brush{*fill, graphics::FillStyle::Solid} : graphics::Brush{});
    // Callers pass the corners in any order, such as y0 before y0 - b, so they are sorted here
    // after the conversion to surface points.
    surface.DrawRectangle({std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)});
    surface.SetBrush(previous);
}

std::string Millimetres(double metres) {
    char text[64];
    // 8.5 m becomes "8500": the number is padded to ten places and the blanks are then cut off.
    std::snprintf(text, sizeof text, "%10.0f", metres * 1000.0);
    return std::string(graphics::TrimLeadingBlanks(text));
}

}  // namespace

SlabPlanInputs SlabPlanInputsOf(const CTarvoPCalc& model, const std::array<const CFootingSlabRoot*, 4>& slabs) {
    SlabPlanInputs plan;
    plan.length = model.GetFootingLength(0);
    plan.width = model.GetFootingLength(1);
    plan.columnOffset = {model.GetColumnOffset(0), model.GetColumnOffset(1)};
    for (std::size_t k = 0; k < 4; ++k) {
        const CFootingSlabRoot* slab = slabs[k];
        // A missing record leaves its section distance as initialised.
        if (slab == nullptr) continue;
        // A-A and B-B look along the bridge axis, C-C and D-D across it.
        const double column = k < 2 ? slab->m_dValue25 : slab->m_dValue26;
        // Measured from the column's centre: half the loaded size in that direction plus half of
        // the first of m_dValues19to22. With 2.0 m and 1.2 m the section lies 1.0 + 0.6 = 1.6 m
        // out.
        plan.sectionDistance[k] = column / 2.0 + slab->m_dValues19to22[0] / 2.0;
    }
    if (slabs[0] != nullptr) plan.loadedArea = {slabs[0]->m_dValue25, slabs[0]->m_dValue26};
    const CTarvoStructPier& pier = model.GetStructPier();
    plan.roundColumn = pier.m_nColumnShape == 1;
    // A round column has one size, its diameter, which is put in both places.
    plan.columnSize = {pier.m_dB3, plan.roundColumn ? pier.m_dB3 : pier.m_dL3};
    // Piles are read for foundation type 1 only; otherwise the list stays empty and the drawing
    // loop does nothing.
    if (model.GetFoundationType() == 1) {
        const CTarvoPileArrangement& piles = model.GetPileArrangement();
        plan.pileDiameter = piles.m_dDiameter;
        for (int i = 0; i < piles.GetRowCount(0); ++i)
            for (int j = 0; j < piles.GetRowCount(1); ++j)
                if (piles.IsPilePresent(i, j) != 0) plan.piles.push_back({piles.GetRowPosition(0, i), piles.GetRowPosition(1, j)});
    }
    return plan;
}

SlabPlanLayout LayOutSlabPlan(int width, int height, int lineHeight, double unitsPerMm, double length, double footingWidth) {
    SlabPlanLayout layout;
    layout.lineHeight = lineHeight;
    layout.unitsPerMm = unitsPerMm;
    layout.width = width;
    layout.height = height;
    // Returns before the divisions below, which need both sizes above zero.
    if (length <= 0.0 || footingWidth <= 0.0) return layout;
    const double l = lineHeight, mm1 = unitsPerMm, mm15 = 1.5 * unitsPerMm;
    // The margins take 4.5 text lines and 2.5 mm in each direction: 3 lines and 1.5 mm on the side
    // with the dimension, 1.5 lines and 1 mm opposite.
    const double sv = (height - 4.5 * l - mm1 - mm15) / footingWidth;
    const double sh = (width - 4.5 * l - mm1 - mm15) / length;
    // The smaller scale wins so that both sizes fit, and the spare room in the other direction is
    // halved to centre the footing. With a 400 by 304 window, lines of 12, 4 units per mm and a
    // footing of 8 by 6 m, sv is 240 / 6 = 40 and sh is 336 / 8 = 42. The scale is 40, top is 304
    // - 36 - 6 = 262 and left is 36 + 8 + 6 = 50.
    if (sh >= sv) {
        layout.scale = sv;
        layout.top = ToCoordinate(height - 3.0 * l - mm15);
        layout.left = ToCoordinate(3.0 * l + (width - 4.5 * l - length * sv - mm1 - mm15) / 2.0 + mm15);
    } else {
        layout.scale = sh;
        layout.left = ToCoordinate(mm15 + 3.0 * l);
        layout.top = ToCoordinate(height - 3.0 * l - (height - 4.5 * l - footingWidth * sh - mm1 - mm15) / 2.0 - mm15);
    }
    // A window smaller than the margins gives zero or less; -1 tells DrawSlabPlan to stop after
    // the white background.
    if (layout.scale <= 0.0) layout.scale = -1.0;
    return layout;
}

void DrawSlabPlan(graphics::DrawingSurface& surface, const SlabPlanLayout& layout, const SlabPlanInputs& plan) {
    FigureRectangle(surface, 0, 0, layout.width, layout.height, kWhite);
    const double s = layout.scale;
    if (s <= 0.0) return;
    const double x0 = layout.left, y0 = layout.top, w = plan.length * s, b = plan.width * s;
    const double l = layout.lineHeight, mm = layout.unitsPerMm;
    // The footing, the region of the check, the loaded area.
    FigureRectangle(surface, x0, y0, x0 + w, y0 - b, kGrey);
    // The column offset counts from the footing's centre, hence the added half length. A positive
    // second offset moves the column down the figure.
    const double xc = x0 + (plan.columnOffset[0] + plan.length / 2.0) * s;
    const double yc = y0 - (plan.columnOffset[1] + plan.width / 2.0) * s;
    // Distances 0 to 3 belong to A, B, C and D and reach left, right, up and down from the
    // column's centre.
    FigureRectangle(surface, xc - plan.sectionDistance[0] * s, yc + plan.sectionDistance[2] * s,
                    xc + plan.sectionDistance[1] * s, yc - plan.sectionDistance[3] * s, kWhite);
    FigureRectangle(surface, xc - plan.loadedArea[0] * s / 2.0, yc + plan.loadedArea[1] * s / 2.0,
                    xc + plan.loadedArea[0] * s / 2.0, yc - plan.loadedArea[1] * s / 2.0, kGrey);
    // The piles, then the column's outline.
    const int radius = ToCoordinate(plan.pileDiameter * s / 2.0);
    for (const auto& pile : plan.piles)
        graphics::FillFigureCircle(surface, ToCoordinate(x0 + (pile[0] + plan.length / 2.0) * s),
                                   ToCoordinate(y0 - (pile[1] + plan.width / 2.0) * s), radius, kYellow);
    // The column is drawn last of the shapes and as an outline only, so piles beneath it stay
    // visible.
    if (plan.roundColumn)
        graphics::DrawFigureCircle(surface, ToCoordinate(xc), ToCoordinate(yc), ToCoordinate(plan.columnSize[0] * s / 2.0), 0,
                                   kPlanInk);
    else
        FigureRectangle(surface, xc - plan.columnSize[0] * s / 2.0, yc + plan.columnSize[1] * s / 2.0,
                        xc + plan.columnSize[0] * s / 2.0, yc - plan.columnSize[1] * s / 2.0, std::nullopt);
    // The footing's length above it and its width left of it, in millimetres.
    const int both = graphics::kFigureDimensionHeadAtStart | graphics::kFigureDimensionHeadAtEnd;
    // The dimension line lies 1.5 mm and 1.5 text lines above the footing. The two lines drawn
    // next start 0.8 mm clear of the edge and run 0.8 mm past it.
    const double yd = y0 + 1.5 * mm + 1.5 * l;
    graphics::DrawFigureLine(surface, ToCoordinate(x0), ToCoordinate(y0 + 0.8 * mm), ToCoordinate(x0), ToCoordinate(yd + 0.8 * mm));
    graphics::DrawFigureLine(surface, ToCoordinate(x0 + w), ToCoordinate(y0 + 0.8 * mm), ToCoordinate(x0 + w),
                             ToCoordinate(yd + 0.8 * mm));
    graphics::DrawFigureDimension(surface, {ToCoordinate(x0), ToCoordinate(yd)}, ToCoordinate(w), Millimetres(plan.length), 1, both);
    const double xd = x0 - 1.5 * l - 1.5 * mm;
    graphics::DrawFigureLine(surface, ToCoordinate(xd - 0.8 * mm), ToCoordinate(y0), ToCoordinate(x0 - 0.8 * mm), ToCoordinate(y0));
    graphics::DrawFigureLine(surface, ToCoordinate(xd - 0.8 * mm), ToCoordinate(y0 - b), ToCoordinate(x0 - 0.8 * mm),
                             ToCoordinate(y0 - b));
    graphics::DrawFigureDimension(surface, {ToCoordinate(xd), ToCoordinate(y0 - b)}, ToCoordinate(b), Millimetres(plan.width), 0, both);
    // The column's centre lines and the section marks in red.
    const graphics::Pen previousPen = graphics::SelectFigurePen(surface, 0, 1, kRed);
    const Colour previousText = surface.GetTextColour();
    surface.SetTextColour(kRed);
    // The centre lines run this far beyond the footing on each side, and the arrows are equally
    // long.
    const double n = 1.5 * l;
    graphics::DrawFigureLine(surface, ToCoordinate(xc), ToCoordinate(y0 + n), ToCoordinate(xc), ToCoordinate(y0 - b - n));
    graphics::DrawFigureLine(surface, ToCoordinate(x0 - n), ToCoordinate(yc), ToCoordinate(x0 + w + n), ToCoordinate(yc));
    const int th = static_cast<int>(l);
    auto text = [&](double x, double y, const char* mark) {
        graphics::DrawFigureText(surface, ToCoordinate(x), ToCoordinate(y), mark);
    };
    // Once above and once below the footing, at the two ends of the vertical centre line.
    for (const double y : {y0 + n, y0 - b - n}) {
        // "A" points left from the centre line, "B" right.
        graphics::DrawFigureArrowLine(surface, ToCoordinate(xc - n), ToCoordinate(y), ToCoordinate(xc), ToCoordinate(y),
                                      graphics::kArrowAtFirst);
        text(xc - n, y + th, "A");
        graphics::DrawFigureArrowLine(surface, ToCoordinate(xc), ToCoordinate(y), ToCoordinate(xc + n), ToCoordinate(y),
                                      graphics::kArrowAtSecond);
        text(xc + n - th / 2.0, y + th, "B");
    }
    // Once on each side, at the ends of the horizontal centre line.
    for (const double x : {x0 - n, x0 + w + n}) {
        // "C" points up from the centre line, "D" down.
        graphics::DrawFigureArrowLine(surface, ToCoordinate(x), ToCoordinate(yc), ToCoordinate(x), ToCoordinate(yc + n),
                                      graphics::kArrowAtSecond);
        text(x + mm, yc + n, "C");
        graphics::DrawFigureArrowLine(surface, ToCoordinate(x), ToCoordinate(yc - n), ToCoordinate(x), ToCoordinate(yc),
                                      graphics::kArrowAtFirst);
        text(x + mm, yc - n / 2.0, "D");
    }
    surface.SetTextColour(previousText);
    surface.SetPen(previousPen);
}

}  // namespace pier
