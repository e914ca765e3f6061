/*
 * Scales a rectangular concrete section to fit a box and draws it in black with its bar layers and
 * dimensions. The section is checked first, then the box is placed and the text metrics are set,
 * because the margins, the scale and the corners x0, y0, x1, y1 all follow from the line height.
 * Everything drawn afterwards hangs on those four corners and the scale s, with y growing upward
 * from y0. Surface settings are restored on leaving, while the shared figure context keeps the
 * scale written to it.
 */
#include "abutment/figures/members/member_section_figure.h"

#include "common/graphics/figure/figure_context.h"
#include "common/graphics/figure/figure_primitives.h"
#include "common/graphics/figure/load_drawing.h"
#include "common/graphics/surface/coordinates.h"
#include "common/rc/section/rc_base.h"
#include "common/rc/section/rc_steel_bar_info.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

namespace abutment::figures {

namespace member_section_detail {

using graphics::DrawFigureLine;
using graphics::FigureSum;
using graphics::ToCoordinate;

// Bar layers stop short of the sides by this share of the drawn width.
constexpr double kBarLayerInset = 0.04;
// A part of the height no longer than this has no dimension.
constexpr double kSmallestPart = 0.001;
constexpr int kBothHeads = graphics::kFigureDimensionHeadAtStart | graphics::kFigureDimensionHeadAtEnd;
// Room that never moves a chain's text aside.
constexpr int kUnlimitedRoom = 32000;

// Guards the divisions by height and width in the scale. A comparison with NaN is false, so NaN
// fails the positive tests, and isfinite turns away infinity.
bool IsDrawnSection(const CRcBase* section) {
    if (section == nullptr) return false;
    const int kind = section->GetShapeKind();
    if (kind != kRcRectangleSingle && kind != kRcRectangleDbl) return false;
    const double width = section->GetWidth(), height = section->GetHeight();
    return width > 0.0 && height > 0.0 && std::isfinite(width) && std::isfinite(height);
}

// Any unit system other than 1 gets one decimal. All dimensions of the figure share these flags,
// so the parts of the chain and the total height read in the same format.
int ValueFormatFlags(int unitSystem) {
    return graphics::kFigureValueAsGiven | (unitSystem == 1 ? 0 : graphics::kFigureValueOneDecimal);
}

// The layers' depths of a face (the bar centres from that face's edge); a single-reinforced
// rectangle keeps one list whatever the face.
std::vector<double> LayerDepths(const CRcBase& section, int face) {
    // Layers that come back null are left out, so the list can be shorter than the layer count and
    // its indices need not match the layer numbers.
    std::vector<double> depths;
    const int n = section.GetLayerCount(face);
    for (int i = 0; i < n; ++i)
        if (const CRcSteelBarInfo* layer = section.GetBarLayer(face, i)) depths.push_back(layer->GetCover());
    return depths;
}

}  // namespace member_section_detail

using namespace member_section_detail;

bool DrawMemberSectionFigure(graphics::DrawingSurface& surface, graphics::Rect& box, const CRcBase* section,
                             int unitSystem, bool barsFromTop, bool twoFaces) {
    if (!IsDrawnSection(section)) return false;
    // Stands after the section check and before the first change of background, font or pen, so
    // that the later return for a box without room also leaves the surface as it was.
    const graphics::SurfaceStateKeeper keep(surface);
    graphics::FigureContext& c = graphics::GetFigureContext();
    const graphics::Size extent = graphics::PlaceFigureInBox(box);
    const int W = extent.width, H = extent.height;
    graphics::SetFigureScale(surface);
    surface.SetTextBackground(std::nullopt);
    surface.SetFont(graphics::CreateFigureFont(8.0, 0.0));
    graphics::SetFigureLineHeight(surface);
    // Read only after SetFigureLineHeight has run with the figure font selected. The gap p between
    // the section and its dimension lines is 1.5 lines, so a larger font leaves less room for the
    // section.
    const int lh = c.lineHeight;
    const int g = c.Mm(0.8);
    const int p = ToCoordinate(1.5 * lh);

    const double width = section->GetWidth(), height = section->GetHeight();
    // What the height loses to the surroundings: p for the width dimension and the gaps g, and
    // with two faces also one text line above and one below for the face names.
    const double freeHeight = twoFaces ? double(H) - 4.0 * g - 2.0 * lh - p : double(H) - 2.0 * g - p;
    // One scale serves both directions, so the section keeps its proportions. With W = 300, p = 15
    // and a free height of 100, a section 1000 wide and 500 high gets min(100/500, 240/1000) =
    // 0.2. It is then 200 wide and starts at x0 = 30 + (240 - 200)/2 = 50.
    const double s = std::min(freeHeight / height, (double(W) - 4.0 * p) / width);
    // A box smaller than its margins gives a negative scale and ends here, before anything is
    // drawn.
    if (!(s > 0.0)) return false;
    c.scale = s;
    const int x0 = ToCoordinate(2.0 * p + (double(W) - 4.0 * p - s * width) / 2.0);
    // The lower edge leaves room beneath for the width dimension and, with two faces, the front
    // name. The gap is widened to 64 bits before doubling so that the product cannot overflow an
    // int.
    const int y0 = FigureSum(p, twoFaces ? FigureSum(2 * std::int64_t{g}, lh) : g);
    const int x1 = FigureSum(x0, ToCoordinate(s * width));
    const int y1 = FigureSum(y0, ToCoordinate(s * height));

    // The outline and the bar layers.
    const graphics::Pen previous = graphics::SelectFigurePen(surface, 0, 0, graphics::Colour{0, 0, 0});
    DrawFigureLine(surface, x0, y0, x1, y0);
    DrawFigureLine(surface, x1, y0, x1, y1);
    DrawFigureLine(surface, x1, y1, x0, y1);
    DrawFigureLine(surface, x0, y1, x0, y0);
    // A section drawn 200 wide gives an inset of 8, so a layer line runs from x0 + 8 to x1 - 8 and
    // stays distinct from the outline.
    const int inset = ToCoordinate(kBarLayerInset * (x1 - x0));
    const auto layerAt = [&](double fromBottom) {
        const int y = FigureSum(y0, ToCoordinate(s * fromBottom));
        DrawFigureLine(surface, FigureSum(x0, inset), y, FigureSum(x1, -std::int64_t{inset}), y);
    };
    if (twoFaces) {
        // With a height of 1000 and a depth of 100 on both faces, the face 0 layer lies 900 above
        // y0 and the face 1 layer 100 above it.
        for (const double d : LayerDepths(*section, 0)) layerAt(height - d);
        for (const double d : LayerDepths(*section, 1)) layerAt(d);
    } else {
        for (const double d : LayerDepths(*section, 0)) layerAt(barsFromTop ? d : height - d);
    }

    // The height split into cover and effective depth, a chain on the right from the bottom.
    graphics::SelectFigurePen(surface, 0, 1, graphics::Colour{0, 0, 0});
    // The parts are listed from y0 upward and add up to the height. With two faces, a height of
    // 1000 and centroids of 100 they are 100, 800 and 100, starting at levels 0, 100 and 900.
    std::vector<double> parts;
    if (twoFaces) {
        const double d1 = section->GetFaceBarCentroid(1), d0 = section->GetFaceBarCentroid(0);
        parts = {d1, height - d1 - d0, d0};
    } else {
        const double cover = section->GetFaceBarCentroid(0);
        parts = barsFromTop ? std::vector<double>{cover, height - cover} : std::vector<double>{height - cover, cover};
    }
    const int flags = ValueFormatFlags(unitSystem);
    const int chainX = FigureSum(x1, p);
    int room = kUnlimitedRoom, side = 0;
    double level = 0.0;
    DrawFigureLine(surface, FigureSum(x1, g), y0, FigureSum(x1, g, p), y0);
    for (const double part : parts) {
        if (part > kSmallestPart) {
            graphics::DrawFigureDimensionValue(surface, room, side, chainX, FigureSum(y0, ToCoordinate(s * level)), part, 0,
                                               std::nullopt, flags, kBothHeads);
            const int y = FigureSum(y0, ToCoordinate(s * (level + part)));
            DrawFigureLine(surface, FigureSum(x1, g), y, FigureSum(x1, g, p), y);
        }
        // Advances for a part without a dimension too, so that the parts above it keep their true
        // level.
        level += part;
    }

    // The height on the left, the width below.
    const int leftX = FigureSum(x0, -2 * std::int64_t{p});
    DrawFigureLine(surface, FigureSum(leftX, -std::int64_t{g}), y0, FigureSum(x0, -std::int64_t{g}), y0);
    DrawFigureLine(surface, FigureSum(leftX, -std::int64_t{g}), y1, FigureSum(x0, -std::int64_t{g}), y1);
    int r = kUnlimitedRoom, sd = 0;
    graphics::DrawFigureDimensionValue(surface, r, sd, leftX, y0, height, 0, std::nullopt, flags, kBothHeads);
    const int belowY = FigureSum(y0, -std::int64_t{p});
    DrawFigureLine(surface, x0, FigureSum(y0, -std::int64_t{g}), x0, FigureSum(belowY, -std::int64_t{g}));
    DrawFigureLine(surface, x1, FigureSum(y0, -std::int64_t{g}), x1, FigureSum(belowY, -std::int64_t{g}));
    // Set afresh so that nothing the height dimension may have left in these two variables affects
    // the width.
    r = kUnlimitedRoom;
    sd = 0;
    graphics::DrawFigureDimensionValue(surface, r, sd, x0, belowY, width, 1, std::nullopt, flags, kBothHeads);

    // The wall's faces: the back above the section, the front under the width.
    if (twoFaces) {
        constexpr int kTopCentre = 1;
        const graphics::Size nameBox{x1 - x0, lh};
        graphics::DrawFigureTextInBox(surface, {x0, FigureSum(y1, lh, g)}, nameBox, "背面側", kTopCentre);
        graphics::DrawFigureTextInBox(surface, {x0, FigureSum(belowY, -std::int64_t{g})}, nameBox, "前面側", kTopCentre);
    }
    // Puts back the pen held before the outline was drawn; the later pen selection for the
    // dimensions does not overwrite this variable.
    surface.SetPen(previous);
    return true;
}

}  // namespace abutment::figures
