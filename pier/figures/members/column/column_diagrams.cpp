/*
 * Turns the computed moments, shears and bar data of a column into a bending diagram and a shear
 * diagram, one direction at a time. Both entry points open the frame, draw the two level lines and
 * work in figure coordinates through the scales of the layout, with heights counted from the
 * column base. For bending, PlaceMomentDiagram first fixes the x positions, then the moments and
 * the main bars are drawn face by face from that one placement. The shear diagram takes its axis
 * straight from the layout and paints back to front: filled capacities, acting shear, axis, force
 * scale, hoops. The bar regions link the main bar line to the labels beside it, and both rely on
 * the same change index.
 */
#include "pier/figures/members/column/column_diagrams.h"

#include "common/graphics/figure/figure_context.h"
#include "common/graphics/figure/figure_measures.h"
#include "common/graphics/figure/member_diagram_axis.h"
#include "common/graphics/figure/figure_primitives.h"
#include "common/graphics/surface/coordinates.h"
#include "common/model/globals.h"
#include "common/model/text/name_tables.h"
#include "common/model/text/text_format.h"
#include "common/rc/section/rc_base.h"
#include "common/rc/section/rc_steel_bar_info.h"
#include "pier/figures/members/member_frame.h"
#include "pier/figures/structure/structure_strokes.h"
#include "pier/model/column/pier_column_info.h"
#include "pier/model/column/positions/column_change_info.h"
#include "platform/core/checked_integer.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace pier::figures {

namespace {

using graphics::DrawFigureDimension;
using graphics::DrawFigureLine;
using graphics::DrawFigureTextInBox;
using graphics::ToCoordinate;

// The total capacity is filled with the green first and the concrete part with the cyan over it,
// so the visible green is what exceeds the concrete part.
constexpr graphics::Colour kCapacityGreen{96, 255, 96};
constexpr graphics::Colour kConcreteCyan{192, 255, 255};
constexpr int kBarPenWidth = 3;

// The format follows the global unit setting at the time of drawing: 1234.56 is written with one
// decimal (1234.6) when g_UnitSystem is non-zero and with two (1234.56) when it is 0.
const char* MomentFormat() { return g_UnitSystem != 0 ? "%10.1f" : "%10.2f"; }

// The frame of the diagrams: figure y upward from its bottom, in every mapping mode.
graphics::Rect FrameOf(const ColumnFigureLayout& layout) {
    return {layout.frameLeft, layout.frameTop, layout.frameRight, layout.frameBottom};
}

// The height is read from the list of face 0 even when face 1 is being drawn, so both faces share
// one column height.
double ColumnHeightOf(const CPierColumnInfo& column, int direction) {
    return column.m_momentPositions[static_cast<std::size_t>(direction)][0].m_dValues[CColumnMrListRoot::kHeight];
}

// Two faces are drawn only when the base section keeps separate data for four faces and the
// symmetry flag of this direction is 0. A missing section counts as one face. The result bounds
// the face loop of the bending diagram.
int FacesDrawn(const CPierColumnInfo& column, int direction) {
    const CColumnMomentRoot* base = column.GetSection(0, 1);
    const CRcBase* section = base != nullptr ? base->GetSection() : nullptr;
    if (section == nullptr || section->HasFourFaces() == 0) return 1;
    const std::int32_t oneFace = direction == 0 ? column.m_bSymmetricAxis : column.m_bSymmetricPerp;
    return oneFace != 0 ? 1 : 2;
}

// A region of the column between two section changes, with its section and the change at its top.
struct BarRegion {
    // Heights are measured from the column base. The section may be null; the region then still
    // gets its length dimension but no bar labels.
    double from = 0.0, to = 0.0;
    const CRcBase* section = nullptr;
};

// Cuts the height from 0 to the column top into adjoining regions. With a height of 10 and changes
// at 4 and 7 the result is 0 to 4, 4 to 7 and 7 to 10. No sections give an empty list.
std::vector<BarRegion> BarRegionsOf(const CPierColumnInfo& column, int direction, double height) {
    std::vector<BarRegion> regions;
    const int n = column.CountChangeSections(direction, 0);
    for (int i = 0; i < n; ++i) {
        const CColumnMomentRoot* section = column.FindChangeSection(direction, i, 0);
        // Stopping here, not skipping, keeps region i equal to change section i, which
        // DrawMainBars relies on when it looks the section up again by index.
        if (section == nullptr) break;
        // The first section is forced to start at the base, whatever start height it holds.
        const double from = i == 0 ? 0.0 : section->GetStartHeight();
        if (!regions.empty()) regions.back().to = from;
        // The column height is a provisional end. The next region, if there is one, replaces it
        // with its own start, so only the last region keeps it.
        regions.push_back({from, height, section->GetSection()});
    }
    return regions;
}

// The text of one layer: bar name, count and, for most shapes, the spacing. A layer that does not
// exist gives an empty string.
std::string BarLayerLabel(const CRcBase& section, int face, int layer) {
    const CRcSteelBarInfo* bars = section.GetBarLayer(face, layer);
    if (bars == nullptr) return {};
    const int kind = section.GetShapeKind();
    char count[32];
    // These four shapes get name and count only, so 12 bars read "- 12本" after the name. The other
    // shapes fall through to the form with "@" and the spacing in mm.
    if (kind == kRcHKoban || kind == kRcVKoban || kind == kRcRRectangle || kind == kRcRRectZero) {
        std::snprintf(count, sizeof count, "- %d本", bars->GetBarCount());
        return bars->GetBarName() + count;
    }
    std::snprintf(count, sizeof count, "-%3d本@", bars->GetBarCount());
    return bars->GetBarName() + count + FormatNumberTrimmed("%10.1fmm", bars->GetSpacing());
}

// The region's length beside the bar line and the labels of its bar layers, rotated, one column of
// 1.2 lines per layer from mm(0.8) right of the dimension.
void DrawBarLayerLabels(graphics::DrawingSurface& surface, const ColumnFigureLayout& layout, const BarRegion& region,
                        int face, int x, int barLine) {
    // Figure y grows upward and yTop is the base. A region from 2 to 5 at a scale of 30 with yTop
    // 40 gives y 100 and top 190, so the dimension is 90 long.
    const int y = layout.yTop + ToCoordinate(region.from * layout.verticalScale);
    const int top = layout.yTop + ToCoordinate(region.to * layout.verticalScale);
    const int gap = Mm(0.8);
    DrawFigureLine(surface, barLine, y, x + gap, y);
    DrawFigureLine(surface, barLine, top, x + gap, top);
    DrawFigureDimension(surface, {x, y}, top - y, MillimetreText(region.to - region.from), 0, kBothHeads);
    // The length has been drawn by now, so a region without a section loses only its bar labels.
    if (region.section == nullptr) return;
    // A section without separate faces keeps its layers under face 0, so the requested face is
    // replaced before any layer is read.
    const int sectionFace = region.section->HasFourFaces() != 0 ? face : 0;
    const double step = 1.2 * layout.lineHeight;
    // Counts the labels drawn, not the layers visited. If layer 0 has no bars, layer 1 takes the
    // first column and no gap appears.
    int column = 0;
    for (int k = 0; k < region.section->GetLayerCount(sectionFace); ++k) {
        const CRcSteelBarInfo* bars = region.section->GetBarLayer(sectionFace, k);
        if (bars == nullptr || bars->GetBarCount() < 1) continue;
        graphics::DrawFigureTextRotated(surface, {x + gap + ToCoordinate(column * step), y},
                                        {ToCoordinate(step), top - y}, BarLayerLabel(*region.section, sectionFace, k),
                                        4);
        ++column;
    }
}

void DrawMainBars(graphics::DrawingSurface& surface, const CPierColumnInfo& column, const ColumnFigureLayout& layout,
                  const MomentDiagramPlacement& place, int kind) {
    // Draws the bar line of one side over the full height, marks the section changes on it, then
    // labels the regions. The side number is turned into a face index, which selects both the
    // change data and the bar layers.
    const int direction = layout.direction;
    const int barLine = place.barLine[kind];
    const double height = ColumnHeightOf(column, direction);
    const int face = GetColumnFaceIndex(direction, kind);
    surface.SetPen(graphics::Pen{kFigureRed, kBarPenWidth, graphics::LineStyle::Solid});
    DrawFigureLine(surface, barLine, layout.yTop, barLine, layout.yBottom);
    surface.SetPen(ThinPen(kFigureRed));
    const int p = LineHeights(1.5), gap = Mm(0.8);
    const std::vector<BarRegion> regions = BarRegionsOf(column, direction, height);
    // Starts at 1 because region 0 begins at the base, where no change is marked. With fewer than
    // two regions nothing is marked.
    for (std::size_t i = 1; i < regions.size(); ++i) {
        const CColumnMomentRoot* section = column.FindChangeSection(direction, static_cast<int>(i), 0);
        const CColumnChangeInfo* change = section != nullptr ? section->GetChangeInfo() : nullptr;
        if (change == nullptr) continue;
        const int type = change->m_nChangeType[static_cast<std::size_t>(face)];
        const int y = layout.yTop + ToCoordinate(regions[i].from * layout.verticalScale);
        // Types 1 and 3 carry a length: a second thick line runs upward from the change, just left
        // of the bar line, and the length is dimensioned on the right. Type 2 gets a small circle
        // on the bar line, and other types leave no mark.
        if (type == 1 || type == 3) {
            const double length = change->m_dValues[3][static_cast<std::size_t>(face)];
            const int top = y + ToCoordinate(length * layout.verticalScale);
            surface.SetPen(graphics::Pen{kFigureRed, kBarPenWidth, graphics::LineStyle::Solid});
            DrawFigureLine(surface, barLine - gap, y, barLine - gap, top);
            surface.SetPen(ThinPen());
            DrawFigureDimension(surface, {barLine + p, y}, top - y, MillimetreText(length), 0, kBothHeads);
        } else if (type == 2) {
            surface.SetPen(ThinPen(kFigureRed));
            graphics::DrawFigureArc(surface, barLine, y, gap, 0.0, 360.0, 0);
        }
    }
    surface.SetPen(ThinPen());
    graphics::DrawFigureText(surface, barLine, layout.yTop - Mm(1.0), GetSideName(direction, kind));
    // Neighbouring regions take turns between two label columns.
    for (std::size_t i = 0; i < regions.size(); ++i) {
        // With an offset of 30 and a width of 20, regions 0, 1 and 2 have their labels start 30,
        // 50 and 30 right of the bar line.
        const int x = barLine + place.barLabelOffset + (i % 2 == 1 ? place.barLabelWidth : 0);
        DrawBarLayerLabels(surface, layout, regions[i], face, x, barLine);
    }
}

// The design moment, the resisting moment with its steps, and the base moment of one face.
void DrawFaceMoments(graphics::DrawingSurface& surface, const CPierColumnInfo& column, const ColumnFigureLayout& layout,
                     const MomentDiagramPlacement& place, int kind) {
    const CColumnMrListRoot& list =
        column.m_momentPositions[static_cast<std::size_t>(layout.direction)][static_cast<std::size_t>(kind)];
    // Face 0 is drawn to the left of the axis and face 1 to the right. X uses magnitudes, so the
    // sign of a stored moment never moves a point across: with the axis at 200 and a scale of 0.1,
    // -500 lands at 150 for face 0 and at 250 for face 1.
    const int sign = kind == 0 ? -1 : 1;
    const auto X = [&](double value) { return place.axis + sign * ToCoordinate(std::fabs(value) * layout.horizontalScale); };
    const auto Y = [&](double h) { return layout.yTop + ToCoordinate(h * layout.verticalScale); };
    const int n = static_cast<int>(list.GetCount());
    // Must come before the base position is read, since position 0 does not exist in an empty
    // list.
    if (n == 0) return;
    const int lh = layout.lineHeight, p = LineHeights(1.5), m1 = Mm(1.0);

    surface.SetPen(ThinPen());
    for (int i = 1; i < n; ++i) {
        const CColumnMrInfo* a = list.GetPosition(i - 1);
        const CColumnMrInfo* b = list.GetPosition(i);
        DrawFigureLine(surface, X(a->m_dDesignMoment), Y(a->m_dHeight), X(b->m_dDesignMoment), Y(b->m_dHeight));
    }
    const CColumnMrInfo* base = list.GetPosition(0);
    const int xm = X(base->m_dDesignMoment);
    // The base moment is dimensioned below the base line, one text line plus the 1.5-line margin
    // down.
    const int yDim = layout.yTop - lh - p;
    DrawFigureLine(surface, xm, layout.yTop - Mm(0.8), xm, yDim);
    // The dimension is given a start and a positive length, so it begins at whichever end lies
    // further left. The printed sign follows the face, not the data: a magnitude of 1200 is passed
    // on as -1200 for face 0 and 1200 for face 1.
    DrawFigureDimension(surface, {std::min(xm, place.axis), yDim}, std::abs(place.axis - xm),
                        FormatNumberTrimmed(MomentFormat(), sign * std::fabs(base->m_dDesignMoment)), 1, kBothHeads);

    surface.SetPen(ThinPen(kFigureRed));
    for (int i = 1; i < n; ++i) {
        const CColumnMrInfo* a = list.GetPosition(i - 1);
        const CColumnMrInfo* b = list.GetPosition(i);
        DrawFigureLine(surface, X(a->m_dCapacityMoment), Y(a->m_dHeight), X(b->m_dCapacityMoment), Y(b->m_dHeight));
    }
    surface.SetPen(ThinPen());
    const int column_ = place.labelColumn[kind];
    // Face 1 is the mirror image of face 0, so its height dimensions put their text on the other
    // side of the line.
    const int dimensionSide = kind == 0 ? 0 : graphics::kFigureDimensionOtherSide;
    // Writes a resisting moment between the label column and the axis. The raise lifts the number
    // above its own height so that it clears a line or another number there.
    const auto value = [&](const CColumnMrInfo& at, int raise) {
        const std::string text = FormatNumberTrimmed(MomentFormat(), at.m_dCapacityMoment);
        const int y = Y(at.m_dHeight) + raise + lh / 2;
        if (kind == 0) DrawFigureTextInBox(surface, {column_ + m1, y}, {std::abs(place.axis - column_), lh}, text, 3);
        else DrawFigureTextInBox(surface, {place.axis, y}, {column_ - m1 - place.axis, lh}, text, 5);
    };
    // The height up to which the steps have been dimensioned so far. Each step closes a dimension
    // from here and moves it up. Steps at 3 and 7 in a column of 10 give 3, 4 and 3.
    double labelled = 0.0;
    for (int i = 0; i < n; ++i) {
        const CColumnMrInfo& at = *list.GetPosition(i);
        // A change flagged as having no bar change is not a step: it gets no dimension and does
        // not move the labelled height.
        const bool step = at.Has(ColumnKind::kChangeBelow) && !at.Has(ColumnKind::kNoBarChange);
        if (i == 0) {
            value(at, p);
        } else if (step) {
            DrawFigureDimension(surface, {column_, Y(labelled)}, Y(at.m_dHeight) - Y(labelled),
                                MillimetreText(at.m_dHeight - labelled), 0, kBothHeads | dimensionSide);
            DrawFigureLine(surface, X(at.m_dCapacityMoment), Y(at.m_dHeight), column_, Y(at.m_dHeight));
            value(at, 0);
            labelled = at.m_dHeight;
        } else if (at.Has(ColumnKind::kChangeAbove) && !at.Has(ColumnKind::kNoBarChange)) {
            // The upper side of a change gets a raised number only. The dimension belongs to the
            // step branch, so the same change is not measured twice.
            value(at, p);
        }
        // The last position closes the chain of dimensions up to the column height. Its value is
        // written here unless the step branch has just done so.
        if (i == n - 1) {
            const double height = ColumnHeightOf(column, layout.direction);
            if (!step) value(at, 0);
            DrawFigureDimension(surface, {column_, Y(labelled)}, Y(height) - Y(labelled),
                                MillimetreText(height - labelled), 0, kBothHeads | dimensionSide);
        }
    }
}

void DrawLevelLines(graphics::DrawingSurface& surface, const ColumnFigureLayout& layout, int width) {
    // The thin pen stays set on return, and the bending diagram draws its axis ticks with it.
    surface.SetPen(ThinPen());
    DrawFigureLine(surface, 0, layout.yBottom, width, layout.yBottom);
    DrawFigureLine(surface, 0, layout.yTop, width, layout.yTop);
}

}  // namespace

MomentDiagramPlacement PlaceMomentDiagram(graphics::DrawingSurface& surface, const CPierColumnInfo& column,
                                          const ColumnFigureLayout& layout) {
    // Works out the x positions from the layout and from the measured width of the largest
    // resisting moment, so the text settings of the surface at the call affect the result. Both
    // sides are filled in even when only one face is drawn.
    MomentDiagramPlacement place;
    const int d = layout.direction;
    place.faces = FacesDrawn(column, d);
    const int m15 = ToCoordinate(1.5 * layout.lineHeight), m1 = ToCoordinate(layout.unitsPerMm);
    const CColumnMrListRoot& first = column.m_momentPositions[static_cast<std::size_t>(d)][0];
    // A list whose face is -1 reserves no text width.
    const int w0 = first.m_nFace == -1 ? 0
                                       : surface.GetTextExtent(FormatNumberTrimmed(
                                                                   "%10.1f", first.m_dValues[CColumnMrListRoot::kMaxCapacity]))
                                             .width;
    const double M0 = std::fabs(first.m_dValues[CColumnMrListRoot::kMaxMoment]);
    // Leaves room for the number and 2 mm between the label column and the widest moment of face
    // 0. With xAxis1 100, a text width of 60, 4 units per mm and a moment 50 long, the axis is at
    // 100 + 60 + 8 + 50 = 218.
    place.axis = layout.xAxis1 + w0 + 2 * m1 + ToCoordinate(M0 * layout.horizontalScale);
    place.labelColumn[0] = layout.xAxis1;
    place.barLine[0] = layout.xLeft + m15;
    place.labelColumn[1] = layout.xEnd2 - m15;
    // On the right the bar line lies outside the label column. With xEnd2 600, m15 18 and m1 4,
    // the label column is at 582 and the bar line at 622.
    place.barLine[1] = place.labelColumn[1] + 2 * m15 + m1;
    const int layers = column.MaxBarLayerCount(d, 0);
    place.barLabelOffset = 2 * m15;
    // At least one layer is assumed, so the width never shrinks to the margin alone. A line height
    // of 10, 5 units per mm and 2 layers give 24 + 4 = 28. The 0.8 mm matches the gap that
    // DrawBarLayerLabels leaves before its first label.
    place.barLabelWidth = ToCoordinate(1.2 * layout.lineHeight * std::max(layers, 1)) + ToCoordinate(0.8 * layout.unitsPerMm);
    return place;
}

void DrawColumnAxisTicks(graphics::DrawingSurface& surface, const ColumnFigureLayout& layout, int axisX, int height,
                         double columnHeight) {
    // The axis runs over the whole figure height from 0, while the ticks count from yTop, the
    // column base.
    graphics::DrawMemberHeightTicks(surface, axisX, 0, height, layout.yTop, layout.verticalScale, columnHeight);
}

void DrawColumnMomentDiagram(graphics::DrawingSurface& surface, const CPierColumnInfo& column,
                             const ColumnFigureLayout& layout) {
    const graphics::SurfaceStateKeeper keep(surface);
    const graphics::Size size = BeginMemberFigure(surface, FrameOf(layout), false);
    // The placement is computed once, before anything is drawn, so the level texts, the axis and
    // both faces agree on their positions.
    const MomentDiagramPlacement place = PlaceMomentDiagram(surface, column, layout);
    const int lh = layout.lineHeight, m1 = Mm(1.0);

    DrawLevelLines(surface, layout, size.width);
    const int topY = layout.yBottom + m1 / 2 + lh, baseY = layout.yTop - m1;
    // With one face the level names sit in a box that ends at the axis. With two faces they start
    // just right of it.
    if (place.faces == 1) {
        DrawFigureTextInBox(surface, {0, topY}, {place.axis, lh}, "梁下端", 2);
        DrawFigureTextInBox(surface, {0, baseY}, {place.axis, lh}, "柱基部", 2);
    } else {
        DrawFigureTextInBox(surface, {place.axis + m1, topY}, {size.width, lh}, "梁下端", 0);
        DrawFigureTextInBox(surface, {place.axis + m1, baseY}, {size.width, lh}, "柱基部", 0);
    }
    DrawColumnAxisTicks(surface, layout, place.axis, size.height, ColumnHeightOf(column, layout.direction));
    for (int kind = 0; kind < place.faces; ++kind) {
        DrawFaceMoments(surface, column, layout, place, kind);
        DrawMainBars(surface, column, layout, place, kind);
    }
}

void DrawColumnShearDiagram(graphics::DrawingSurface& surface, const CPierColumnInfo& column,
                            const ColumnFigureLayout& layout) {
    const graphics::SurfaceStateKeeper keep(surface);
    const graphics::Size size = BeginMemberFigure(surface, FrameOf(layout), false);
    const int d = layout.direction;
    const int lh = layout.lineHeight, m1 = Mm(1.0);
    const int axis = layout.x0, labelX = layout.xLeft;
    const auto Y = [&](double h) { return layout.yTop + ToCoordinate(h * layout.verticalScale); };

    DrawLevelLines(surface, layout, size.width);
    DrawFigureTextInBox(surface, {labelX, layout.yBottom + m1 / 2 + lh}, {size.width, lh}, "梁下端", 0);
    DrawFigureTextInBox(surface, {labelX, layout.yTop - m1}, {size.width, lh}, "柱基部", 0);
    // Right end of the base name plus 1 mm. The force scale below uses it to keep its left-hand
    // values off this text.
    const int baseLabelEnd = labelX + surface.GetTextExtent("柱基部").width + m1;
    const int nameTop = layout.yTop - lh - m1 - 5;
    DrawFigureTextInBox(surface, {0, nameTop}, {axis - m1, lh}, GetSideName(d, 0), 2);
    DrawFigureTextInBox(surface, {axis + m1, nameTop}, {size.width, lh}, GetSideName(d, 1), 0);

    // Both sides are tried whatever the symmetry of the column. A side with no governing entry, a
    // negative case number or no such case is skipped, and the axis, scale and hoops are still
    // drawn.
    for (int side = 0; side < 2; ++side) {
        const CColumnSrListRoot* governing = column.GetGoverningShear(d, side);
        const CColumnShearCaseInfo* shearCase =
            governing != nullptr && governing->m_nShearCase >= 0 ? column.GetShearCase(d, governing->m_nShearCase) : nullptr;
        if (shearCase == nullptr) continue;
        const int sign = side == 0 ? -1 : 1;
        const auto X = [&](double value) { return axis + sign * ToCoordinate(std::fabs(value) * layout.horizontalScale); };
        // The order matters: the total capacity goes first and the concrete part over it.
        // Reversed, the larger area would cover the smaller one.
        for (const int which : {0, 1}) {
            // The outline starts on the axis at the base, follows the capacities and returns to
            // the axis at the beam bottom, so the fill is bounded by the axis.
            std::vector<graphics::Point> area{{axis, layout.yTop}};
            for (std::size_t i = 0; i < shearCase->GetCount(); ++i) {
                const CColumnShearInfo* at = shearCase->GetPosition(static_cast<std::ptrdiff_t>(i));
                const double capacity = which == 0 ? at->m_result.m_dCapacityTotal : at->m_result.m_dSc;
                area.push_back({X(capacity), Y(at->m_dHeight)});
            }
            area.push_back({axis, layout.yBottom});
            surface.SetPen(ThinPen());
            graphics::FillFigurePolygon(surface, area, which == 0 ? kCapacityGreen : kConcreteCyan);
        }
        // The acting shear is drawn after both fills of its side, otherwise they would hide it.
        surface.SetPen(ThinPen(kFigureRed));
        for (std::size_t i = 1; i < shearCase->GetCount(); ++i) {
            const CColumnShearInfo* a = shearCase->GetPosition(static_cast<std::ptrdiff_t>(i - 1));
            const CColumnShearInfo* b = shearCase->GetPosition(static_cast<std::ptrdiff_t>(i));
            DrawFigureLine(surface, X(a->m_result.GetShear()), Y(a->m_dHeight), X(b->m_result.GetShear()), Y(b->m_dHeight));
        }
    }

    surface.SetPen(ThinPen());
    const double height = ColumnHeightOf(column, d);
    // Drawn after the filled areas, whose edges lie on the axis and would cover it.
    DrawColumnAxisTicks(surface, layout, axis, size.height, height);

    // The force scale on the base and the beam-bottom line, on both sides of the axis, up to the
    // largest value of the axis; a step of 0 gives no ticks.
    const double step = layout.tickStep, largest = 1.2 * layout.maximumShear;
    // Also rejects a NaN step, since the comparison is then false, and keeps infinite values out
    // of the integer conversion.
    if (step > 0.0 && std::isfinite(step) && std::isfinite(largest)) {
        // The small addition saves a last tick lost to rounding: a maximum of 250 with a step of
        // 100 gives 300 / 100, which may come out just below 3 but must count as 3.
        const int count = platform::FloorToInteger<int>(largest / step + 1e-9);
        // Here marginB is the interval between labelled ticks. The lower limit of 1 keeps the
        // remainder below from dividing by zero.
        const int every = std::max(1, layout.marginB);
        // Number of the current tick, counted from 1 and raised for unlabelled ticks too, because
        // the printed value is k times the step. With a step of 100 and every fifth tick labelled,
        // the values are 500, 1000 and so on.
        int k = 1;
        for (const int offset : graphics::TickPositions(0, step * layout.horizontalScale, graphics::kCoordinateLimit, count)) {
            const bool labelled = k % every == 0;
            const int half = labelled ? Mm(1.5) : Mm(0.8);
            for (const int y : {layout.yTop, layout.yBottom})
                for (const int x : {axis - offset, axis + offset}) DrawFigureLine(surface, x, y - half, x, y + half);
            if (labelled) {
                const std::string text = FormatNumberTrimmed("%10.0f", k * step);
                // A value on the left that would run into "柱基部" is left out: the same value
                // stands under the tick on the right.
                const int halfText = surface.GetTextExtent(text).width / 2;
                // With the base name ending at 80 and a text 40 wide, a left tick at 95 would
                // start its text at 75 and stays blank, while one at 105 starts at 85 and is
                // written.
                for (const int x : {axis - offset, axis + offset})
                    if (x > axis || x - halfText >= baseLabelEnd)
                        DrawFigureTextInBox(surface, {x - 50, layout.yTop - Mm(1.5)}, {100, lh}, text, 1);
            }
            ++k;
        }
    }

    // The hoop regions from the base upward.
    const int ties = column.GetTieCount(d);
    // The ranges are collected first because the drawing routine takes the whole list together
    // with the column height. Without ties the list is empty.
    std::vector<graphics::MemberBarRange> ranges;
    for (int i = 0; i < ties; ++i) {
        const CRcShearConfinedArrInfo* tie = column.GetTie(d, i);
        ranges.push_back({CPierColumnInfo::TieHeight(*tie), tie->m_strBarName, tie->m_nSets, tie->m_dSpacing});
    }
    graphics::DrawMemberBarRanges(surface, ranges, height, labelX, axis, layout.yTop, layout.verticalScale);
}

}  // namespace pier::figures
