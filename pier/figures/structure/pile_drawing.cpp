/*
 * Takes the model's pile drawing lists into the figure and paints them below the footing. The
 * order is fixed: CopyPileDrawings fills the figure model's two lists, PlacePileDrawing turns one
 * into figure coordinates, and DrawPileDrawing paints it, possibly again with a shift for another
 * row. PileDrawingAllowance reads the copied first list as well, so it too depends on the copy.
 * The footing has to be on the surface before its piles, because they blank parts of it with
 * white.
 */
#include "pier/figures/structure/pile_drawing.h"

#include "common/graphics/figure/figure_context.h"
#include "common/graphics/figure/figure_primitives.h"
#include "common/graphics/surface/coordinates.h"
#include "pier/calc/sketch/pile_draw_build.h"
#include "pier/figures/figure_model.h"
#include "pier/model/pile/pile_draw_elements.h"
#include "pier/model/tarvo_pcalc.h"

#include <cstdint>
#include <vector>

namespace pier::figures {

namespace {

constexpr graphics::Colour kBlack{0, 0, 0};
constexpr graphics::Colour kWhite{255, 255, 255};

// y grows upward, so moving down subtracts. The difference is formed in 64 bits and then limited,
// which avoids int overflow.
int Down(int y, int shift) { return graphics::SaturateCoordinate(std::int64_t{y} - shift); }

}  // namespace

double PileDrawingDepth(const CPileDrawElementRoot& list) { return calc::GetPileDrawDepth(list.m_dDiameter); }

int PileDrawingAllowance(const CTarvoPCalc& model) {
    if (model.GetFoundationType() != 1) return 0;
    // The first list's depth serves both views, so their dimension chains move down equally. A
    // diameter of 1.2 m gives 2.4 m times the scale.
    return graphics::ToCoordinate(PileDrawingDepth(GetPierFigureModel().pileDrawings[0].list) *
                                  graphics::GetFigureContext().scale);
}

void CopyPileDrawings(const CTarvoPCalc& model) {
    PierFigureModel& figure = GetPierFigureModel();
    for (int direction = 0; direction < 2; ++direction) {
        FigurePileDrawing& piles = figure.pileDrawings[static_cast<std::size_t>(direction)];
        if (model.GetFoundationType() == 1) model.CopyPileDrawElements(direction, piles.list);
        else piles.list.DeleteAll();
        // The head level is valid only after placing.
        piles.headY = 0;
    }
}

void PlacePileDrawing(FigurePileDrawing& out, double scale, int footingCentreX, int baseY) {
    // The list's own transformation maps its depths downward from 0; the figure's y grows upward
    // from the base.
    TransformPileDrawElements(out.list, scale, footingCentreX, 0);
    // Mirrors a depth about the base: with baseY = 500 a depth of 120 becomes 380. It must follow
    // the transformation, which delivers the depths from 0.
    const auto up = [baseY](std::int32_t depth) { return graphics::SaturateCoordinate(std::int64_t{baseY} - depth); };
    for (std::size_t i = 0; i < out.list.GetElementCount(); ++i) {
        CPileDrawElement& element = *out.list.GetElement(static_cast<std::ptrdiff_t>(i));
        for (std::size_t k = 0; k < element.GetPointCount(); ++k) element.GetPoint(k).m_nY = up(element.GetPoint(k).m_nY);
    }
    out.list.m_nTopY = up(out.list.m_nTopY);
    out.headY = baseY;
}

int DrawPileDrawing(graphics::DrawingSurface& surface, const FigurePileDrawing& piles, double scale, int shift) {
    const CPileDrawElementRoot& list = piles.list;
    const int depth = graphics::ToCoordinate(PileDrawingDepth(list) * scale);
    const int headY = Down(piles.headY, shift);
    // With a head at 500, a depth of 240 and a shift of 100, the head is drawn at 400 and the foot
    // at 160.
    const int footY = Down(graphics::SaturateCoordinate(std::int64_t{piles.headY} - depth), shift);
    const graphics::Pen previous = graphics::SelectFigurePen(surface, 0, 0, kBlack);
    for (std::size_t i = 0; i < list.GetElementCount(); ++i) {
        const CPileDrawElement& element = *list.GetElement(static_cast<std::ptrdiff_t>(i));
        if (element.IsPolygon()) {
            std::vector<graphics::Point> outline;
            outline.reserve(element.GetPointCount());
            for (std::size_t k = 0; k < element.GetPointCount(); ++k)
                outline.push_back({element.GetPoint(k).m_nX, Down(element.GetPoint(k).m_nY, shift)});
            // The fill must precede the white line below, since the polygon's own outline would
            // otherwise cover it.
            graphics::FillFigurePolygon(surface, outline, kWhite);
            // The footing's bottom line does not cross the pile's head.
            const graphics::Pen black = graphics::SelectFigurePen(surface, 0, 0, kWhite);
            graphics::DrawFigureLine(surface, element.GetLeftX(), headY, element.GetRightX(), headY);
            // The break mark and the next pile need the black pen again.
            surface.SetPen(black);
        } else {
            // Each point of an open element starts one vertical line down to the common foot
            // level.
            for (std::size_t k = 0; k < element.GetPointCount(); ++k) {
                const CPileDrawPosition& point = element.GetPoint(k);
                graphics::DrawFigureLine(surface, point.m_nX, Down(point.m_nY, shift), point.m_nX, footY);
            }
        }
        graphics::DrawFigureArcMark(surface, scale, list.m_dDiameter, element.m_nRowX, footY);
    }
    surface.SetPen(previous);
    return depth;
}

}  // namespace pier::figures
