#include "abutment/figures/structure/structure_figure.h"

#include "abutment/calc/earth/earth_press_selection.h"
#include "abutment/figures/figure_model.h"
#include "abutment/figures/structure/structure_fit.h"
#include "abutment/figures/structure/structure_flags.h"
#include "abutment/figures/structure/structure_geometry.h"
#include "abutment/figures/structure/structure_parts.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "common/graphics/figure/figure_context.h"
#include "common/graphics/figure/figure_primitives.h"
#include "common/graphics/figure/water_level_mark.h"
#include "common/graphics/surface/coordinates.h"
#include "common/model/geometry/angles.h"
#include "common/model/soil/earth_press_info.h"
#include "common/model/soil/water_level_info.h"
#include "common/model/text/text_format.h"
#include "common/model/text/unit_label.h"
#include "common/model/globals.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace abutment::figures {

namespace {

using graphics::DrawFigureLine;
using graphics::ToCoordinate;

constexpr graphics::Colour kStructureWhite{255, 255, 255};
constexpr graphics::Colour kStructureFailureRed = graphics::ColourFromRgbValue(0x0000FF);
constexpr graphics::Colour kStructureWaterBlue = graphics::ColourFromRgbValue(0xFF0000);
constexpr graphics::Colour kStructureBlack{0, 0, 0};
constexpr int kStructureTitleBox = 200;
constexpr int kChainHeads = graphics::kFigureDimensionHeadAtStart | graphics::kFigureDimensionHeadAtEnd;
constexpr int kChainMillimetres = 1;

const graphics::FigureContext& StructureCtx() { return graphics::GetFigureContext(); }
int StructureLines(double n) { return ToCoordinate(n * StructureCtx().lineHeight); }
int StructureLen(double metres) { return ToCoordinate(metres * StructureCtx().scale); }
int StructureSum(std::int64_t a, std::int64_t b) { return graphics::SaturateCoordinate(a + b); }

void UseStructurePen(graphics::DrawingSurface& surface, int kind, int widthCode,
            graphics::Colour colour = kStructureBlack) {
    graphics::SelectFigurePen(surface, kind, widthCode, colour);
}

// The rectangles of the texts a view writes, in figure coordinates: its centre lines leave them free.
using TextBoxes = std::vector<graphics::Rect>;

// A chain of dimensions along x (or up y) from a start, every link of a positive length drawn;
// `dir` −1 runs the chain leftward (a mirrored view), each link still drawn left to right. The texts
// it writes go into `texts`.
class DimensionChain {
public:
    DimensionChain(graphics::DrawingSurface& surface, TextBoxes& texts, int x, int y, bool horizontal, int dir = 1)
        : surface_(surface), texts_(texts), x_(x), y_(y), horizontal_(horizontal), dir_(dir) {}
    void Add(double metres, int formatFlags = kChainMillimetres) {
        if (!(metres > 0.0)) return;
        const int length = StructureLen(metres);
        if (horizontal_) {
            const int start = dir_ > 0 ? x_ : StructureSum(x_, -std::int64_t{length});
            texts_.push_back(graphics::DrawFigureDimensionValue(surface_, room_, side_, start, y_, metres, 1, std::nullopt,
                                                                formatFlags, kChainHeads));
            x_ = dir_ > 0 ? StructureSum(x_, length) : start;
        } else {
            texts_.push_back(graphics::DrawFigureDimensionValue(surface_, room_, side_, x_, y_, metres, 0, std::nullopt,
                                                                formatFlags, kChainHeads));
            y_ = StructureSum(y_, length);
        }
    }

private:
    graphics::DrawingSurface& surface_;
    TextBoxes& texts_;
    int x_, y_;
    bool horizontal_;
    int dir_;
    int room_ = graphics::kFigureChainStartRoom;
    int side_ = 0;
};

// A centre line up x from `bottom` to `top`, broken where a text stands on it (with half a
// millimetre clear above and below the text), so that no dimension or label is struck through.
void DrawCentreLine(graphics::DrawingSurface& surface, const TextBoxes& texts, int x, int bottom, int top) {
    const int clear = StructureCtx().Mm(0.5);
    std::vector<std::pair<int, int>> gaps;  // (lower, upper) in y
    for (const graphics::Rect& box : texts) {
        const int left = std::min(box.left, box.right), right = std::max(box.left, box.right);
        if (left == right || x < left || x > right) continue;
        gaps.emplace_back(StructureSum(std::min(box.top, box.bottom), -std::int64_t{clear}),
                          StructureSum(std::max(box.top, box.bottom), clear));
    }
    std::sort(gaps.begin(), gaps.end());
    int from = bottom;
    for (const auto& [lower, upper] : gaps) {
        if (upper <= from) continue;
        if (lower >= top) break;
        if (lower > from) DrawFigureLine(surface, x, from, x, lower);
        from = std::max(from, upper);
    }
    if (from < top) DrawFigureLine(surface, x, from, x, top);
}

// The views of the overview: which one shows the steps, their centre x and footing centre x.
struct ViewPlace {
    int centre = 0;        // wall centre line
    int footingCentre = 0;
    int left = 0, right = 0;
    double wallWidth = 0.0;      // BW in the first view, LW in the second
    double footingLength = 0.0;  // along the view
};

ViewPlace PlaceOfView(const AbutmentFigureGeometry& g, int view) {
    const graphics::FigureAnchors& a = StructureCtx().anchors;
    ViewPlace p;
    if (view == 0) {
        p.centre = a.firstViewCentre;
        p.footingCentre = StructureSum(a.firstViewCentre, -std::int64_t{StructureLen(g.xOffset)});
        p.left = a.firstViewLeft;
        p.right = a.firstViewRight;
        p.wallWidth = g.BW;
        p.footingLength = g.FootingX();
    } else {
        p.centre = a.secondViewCentre;
        p.footingCentre = StructureSum(a.secondViewCentre, StructureLen(g.yOffset));
        p.left = a.secondViewLeft;
        p.right = a.secondViewRight;
        p.wallWidth = g.LW;
        p.footingLength = g.FootingY();
    }
    return p;
}

int SteppedView(const AbutmentFigureGeometry& g) { return g.stepAcross ? 1 : 0; }
// +1 when the steps lie on the left of the stepped view (the profile runs to the right), else −1.
int StepDir(const AbutmentFigureGeometry& g) { return (g.stepOption == 2 || g.stepOption == 3) ? -1 : 1; }

// The width of the underside that stays flat on the first side.
double FlatUnderside(const AbutmentFigureGeometry& g) {
    return g.B - g.SB[0] - g.BB[0] - (g.twoSteps ? g.SB[1] + g.BB[1] : 0.0);
}

// The stepped outline from its first side's end: at the view's footing end (toward the steps), or,
// for the step back's figure (stepBack), from view1Left always running to the right.
void DrawSteppedFooting(graphics::DrawingSurface& surface, const AbutmentFigureGeometry& g, int bottomY,
                        bool stepBack = false) {
    const ViewPlace p = PlaceOfView(g, SteppedView(g));
    const int dir = stepBack ? 1 : StepDir(g);
    const double x0 = -g.B / 2.0;  // metres from the footing centre along the profile
    const int origin = stepBack ? StructureSum(StructureCtx().anchors.firstViewLeft, StructureLen(g.B / 2.0)) : p.footingCentre;
    const auto X = [&](double along) { return StructureSum(origin, dir * std::int64_t{StructureLen(x0 + along)}); };
    const auto Y = [&](double level) { return StructureSum(bottomY, StructureLen(level)); };
    std::vector<graphics::Point> top{{X(0), Y(0)}, {X(0), Y(g.HA[0])}};
    double along = g.BA[0], level = g.HA[0];
    top.push_back({X(along), Y(level)});
    const int risers = g.twoSteps ? 2 : 1;
    for (int k = 0; k < risers; ++k) {
        along += g.SA[k];
        level += g.HA[k + 1];
        top.push_back({X(along), Y(level)});
        along += g.BA[k + 1];
        top.push_back({X(along), Y(level)});
    }
    top.push_back({X(g.B), Y(g.T)});
    for (std::size_t i = 1; i < top.size(); ++i) DrawFigureLine(surface, top[i - 1].x, top[i - 1].y, top[i].x, top[i].y);
    std::vector<graphics::Point> under{{X(0), Y(0)}};
    along = FlatUnderside(g);
    level = 0.0;
    under.push_back({X(along), Y(level)});
    for (int k = 0; k < risers; ++k) {
        along += g.SB[k];
        level += g.HB[k];
        under.push_back({X(along), Y(level)});
        along += g.BB[k];
        under.push_back({X(along), Y(level)});
    }
    under.push_back({X(g.B), Y(g.T)});
    for (std::size_t i = 1; i < under.size(); ++i)
        DrawFigureLine(surface, under[i - 1].x, under[i - 1].y, under[i].x, under[i].y);
}

void DrawCrossFooting(graphics::DrawingSurface& surface, const AbutmentFigureGeometry& g, int bottomY) {
    const ViewPlace p = PlaceOfView(g, 1 - SteppedView(g));
    const int half = StructureLen(p.footingLength / 2.0);
    const int left = StructureSum(p.footingCentre, -std::int64_t{half}), right = StructureSum(p.footingCentre, half);
    const int top = StructureSum(bottomY, StructureLen(g.T));
    UseStructurePen(surface, 0, 0);
    DrawFigureLine(surface, left, bottomY, right, bottomY);
    DrawFigureLine(surface, left, bottomY, left, top);
    DrawFigureLine(surface, right, bottomY, right, top);
    DrawFigureLine(surface, left, top, right, top);
    const auto level = [&](double metres, int kind) {
        if (!(metres > 0.0) || metres >= g.T) return;
        UseStructurePen(surface, kind, kind == 0 ? 0 : 3);
        DrawFigureLine(surface, left, StructureSum(bottomY, StructureLen(metres)), right, StructureSum(bottomY, StructureLen(metres)));
    };
    const bool firstSideHidden = g.stepOption == 1 || g.stepOption == 2;
    level(g.HA[0], firstSideHidden ? 3 : 0);
    if (g.twoSteps) level(g.HA[0] + g.HA[1], firstSideHidden ? 3 : 0);
    level(g.HB[0], firstSideHidden ? 0 : 3);
    if (g.twoSteps) level(g.HB[0] + g.HB[1], firstSideHidden ? 0 : 3);
}

void DrawPiles(graphics::DrawingSurface& surface, int view, int shift) {
    const CPileDrawElementRoot& list = GetAbutmentFigureModel().pileDrawings[static_cast<std::size_t>(view)];
    const int foot = ToCoordinate(FigurePileDepth() * StructureCtx().scale);
    for (std::size_t i = 0; i < list.GetElementCount(); ++i) {
        const CPileDrawElement& element = *list.GetElement(static_cast<std::ptrdiff_t>(i));
        for (std::size_t k = 0; k < element.GetPointCount(); ++k) {
            const CPileDrawPosition& point = element.GetPoint(k);
            const int y = StructureSum(point.m_nY, -std::int64_t{shift});
            const int bottom = StructureSum(std::int64_t{StructureCtx().anchors.upperRowBase} - foot, -std::int64_t{shift});
            if (y > bottom) DrawFigureLine(surface, point.m_nX, y, point.m_nX, bottom);
        }
    }
}

// Wall of the first view: front face, seat, parapet, back face (with the taper).
// A wall's outline: its upright faces broken, as the centre lines are, where a dimension text of the
// view stands on them (the step chain above the footing runs across the wall's faces: the front face
// struck through the last figure of the heel's "4000"); the other edges drawn whole.
void DrawWallOutline(graphics::DrawingSurface& surface, const std::vector<graphics::Point>& outline,
                     const TextBoxes* texts) {
    for (std::size_t i = 1; i < outline.size(); ++i) {
        const graphics::Point a = outline[i - 1], b = outline[i];
        if (texts != nullptr && a.x == b.x && a.y != b.y)
            DrawCentreLine(surface, *texts, a.x, std::min(a.y, b.y), std::max(a.y, b.y));
        else
            DrawFigureLine(surface, a.x, a.y, b.x, b.y);
    }
}

void DrawWallFirstView(graphics::DrawingSurface& surface, const AbutmentFigureGeometry& g, int bottomY, bool wallAlone,
                       const TextBoxes* texts = nullptr) {
    const int c = StructureCtx().anchors.firstViewCentre;
    const int back = (wallAlone || g.abutmentSide != 0) ? 1 : -1;  // the back on the right, or the left
    const double base = wallAlone ? 0.0 : g.wallBase;
    const double top = wallAlone ? g.wallHeight : g.H;
    const double seat = top - g.HP;
    const auto X = [&](double fromCentre) { return StructureSum(c, back * std::int64_t{StructureLen(fromCentre)}); };
    const auto Y = [&](double level) { return StructureSum(bottomY, StructureLen(level)); };
    const double front = -g.BW / 2.0;
    std::vector<graphics::Point> outline{{X(front), Y(base)}, {X(front), Y(seat)}, {X(front + g.BS), Y(seat)},
                                         {X(front + g.BS), Y(top)}, {X(front + g.BS + g.BP), Y(top)}};
    if (g.tapered && g.taper > 0.0) {
        outline.push_back({X(front + g.BW + g.taper), Y(top - g.H1)});
        outline.push_back({X(front + g.BW), Y(top - g.H1 - g.H2)});
    }
    outline.push_back({X(front + g.BW), Y(base)});
    UseStructurePen(surface, 0, 0);
    DrawWallOutline(surface, outline, texts);
}

void DrawWallSecondView(graphics::DrawingSurface& surface, const AbutmentFigureGeometry& g, int bottomY,
                        const TextBoxes* texts = nullptr) {
    const int c = StructureCtx().anchors.secondViewCentre;
    const int half = StructureLen(g.LW / 2.0);
    const int left = StructureSum(c, -std::int64_t{half}), right = StructureSum(c, half);
    const int base = StructureSum(bottomY, StructureLen(g.wallBase)), top = StructureSum(bottomY, StructureLen(g.H));
    UseStructurePen(surface, 0, 0);
    DrawWallOutline(surface, {{left, base}, {left, top}, {right, top}, {right, base}}, texts);
    const int seat = StructureSum(bottomY, StructureLen(g.H - g.HP));
    if (g.HP > 0.0) DrawFigureLine(surface, left, seat, right, seat);
}

// Strokes of 2.3 mm, one a millimetre along the ground from the point at the angle (degrees, the
// ground's direction): three leaning back, four leaning forward from 1 mm, three back from 4 mm,
// each 26.57 degrees off the ground line, below it.
void DrawGroundHatch(graphics::DrawingSurface& surface, int x, int y, double angleDegrees) {
    const double mm = StructureCtx().unitsPerMm;
    const double a = angleDegrees * kRadiansPerDegree;
    const double lean = 26.57 * kRadiansPerDegree;
    const auto stroke = [&](double alongMm, double turn) {
        const double px = x + std::cos(a) * alongMm * mm, py = y + std::sin(a) * alongMm * mm;
        const double d = a + turn;
        DrawFigureLine(surface, ToCoordinate(px), ToCoordinate(py), ToCoordinate(px + std::cos(d) * 2.3 * mm),
                       ToCoordinate(py + std::sin(d) * 2.3 * mm));
    };
    const double back = -(180.0 * kRadiansPerDegree - lean), forward = -lean;
    for (const double d : {0.0, 1.0, 2.0}) stroke(d, back);
    for (const double d : {1.0, 2.0, 3.0, 4.0}) stroke(d, forward);
    for (const double d : {4.0, 5.0, 6.0}) stroke(d, back);
}

// The ground behind the abutment from the top of its back face, at the backfill's slope, to 10 mm
// beyond the view's end on that side, hatched 5 mm (a start-side abutment's whole structure: 10 mm)
// from the face.
void DrawGroundBehind(const CTarvoACalc& model, graphics::DrawingSurface& surface, const AbutmentFigureGeometry& g,
                      int bottomY, bool wallAlone) {
    const graphics::FigureContext& c = StructureCtx();
    const int back = (wallAlone || g.abutmentSide != 0) ? 1 : -1;
    const double top = wallAlone ? g.wallHeight : g.H;
    const int faceX = StructureSum(c.anchors.firstViewCentre, back * std::int64_t{StructureLen(-g.BW / 2.0 + g.BS + g.BP)});
    const int faceY = StructureSum(bottomY, StructureLen(top));
    const int endX = back > 0 ? StructureSum(c.anchors.firstViewRight, c.Mm(10.0))
                              : StructureSum(c.anchors.firstViewLeft, -std::int64_t{c.Mm(10.0)});
    const double beta = calc::GetEarthPressInfo(model, wallAlone ? 1 : 3, 1, 1).m_dAlpha;
    const double slope = std::tan(beta * kRadiansPerDegree);
    const int run = std::abs(endX - faceX);
    UseStructurePen(surface, 0, 1);
    DrawFigureLine(surface, faceX, faceY, endX, StructureSum(faceY, ToCoordinate(slope * run)));
    const int from = c.Mm(!wallAlone && g.abutmentSide == 0 ? 10.0 : 5.0);
    const int hatchX = StructureSum(faceX, back * std::int64_t{from});
    const double angle = back > 0 ? beta : 180.0 - beta;
    DrawGroundHatch(surface, hatchX, StructureSum(faceY, ToCoordinate(slope * from)), angle);
}

// Upper row: the chains below the footing and the wall widths above the top.
void DrawPlanDimensions(graphics::DrawingSurface& surface, TextBoxes& texts, const AbutmentFigureGeometry& g, int bottomY,
                        int topY) {
    UseStructurePen(surface, 0, 1);
    const int pileDrop = ToCoordinate(FigurePileDepth() * StructureCtx().scale);
    for (int view = 0; view < 2; ++view) {
        const ViewPlace p = PlaceOfView(g, view);
        const double offset = view == 0 ? g.xOffset : -g.yOffset;  // wall centre from the footing centre
        const double halfFooting = p.footingLength / 2.0, halfWall = p.wallWidth / 2.0;
        DimensionChain chain(surface, texts, StructureSum(p.footingCentre, -std::int64_t{StructureLen(halfFooting)}),
                             StructureSum(std::int64_t{bottomY} - StructureLines(1.5), -std::int64_t{pileDrop}), true);
        chain.Add(halfFooting + offset - halfWall);
        chain.Add(p.wallWidth);
        chain.Add(halfFooting - offset - halfWall);
        // From the footing top under each wall face down to 0.8 mm below the chain.
        const int chainY = StructureSum(std::int64_t{bottomY} - StructureLines(1.5), -std::int64_t{pileDrop});
        const int footingTop = StructureSum(bottomY, StructureLen(g.wallBase > 0.0 ? g.wallBase : g.T));
        const int end = StructureSum(chainY, -std::int64_t{StructureCtx().Mm(0.8)});
        for (const int side : {-1, 1}) {
            const int x = StructureSum(p.centre, side * std::int64_t{StructureLen(halfWall)});
            DrawFigureLine(surface, x, footingTop, x, end);
        }
    }
    const ViewPlace first = PlaceOfView(g, 0);
    if (g.BP + g.BS > 0.0) {
        const bool backRight = g.abutmentSide != 0;
        const int frontX = StructureSum(first.centre, (backRight ? -1 : 1) * -std::int64_t{StructureLen(g.BW / 2.0)});
        const int leftX = backRight ? frontX : StructureSum(frontX, -std::int64_t{StructureLen(g.BP + g.BS)});
        DimensionChain whole(surface, texts, leftX, StructureSum(topY, StructureLines(4.0)), true);
        whole.Add(g.BP + g.BS);
        DimensionChain parts(surface, texts, leftX, StructureSum(topY, StructureLines(1.5)), true);
        if (backRight) {
            parts.Add(g.BS);
            parts.Add(g.BP);
        } else {
            parts.Add(g.BP);
            parts.Add(g.BS);
        }
    }
    if (g.tapered && g.taper > 0.0) {
        // The taper's width below its lower end, outside the back face.
        const bool backRight = g.abutmentSide != 0;
        const int backFace = StructureSum(first.centre, (backRight ? 1 : -1) * std::int64_t{StructureLen(g.BW / 2.0)});
        const int from = backRight ? backFace : StructureSum(backFace, -std::int64_t{StructureLen(g.taper)});
        DimensionChain taper(surface, texts, from,
                             StructureSum(std::int64_t{bottomY} + StructureLen(g.H - g.H1 - g.H2), -std::int64_t{StructureLines(1.5)}), true);
        taper.Add(g.taper);
    }
    const ViewPlace second = PlaceOfView(g, 1);
    DimensionChain width(surface, texts, StructureSum(second.centre, -std::int64_t{StructureLen(g.LW / 2.0)}), StructureSum(topY, StructureLines(4.0)), true);
    width.Add(g.LW);
}

void DrawStepDimensions(graphics::DrawingSurface& surface, TextBoxes& texts, const AbutmentFigureGeometry& g, int bottomY) {
    const ViewPlace p = PlaceOfView(g, SteppedView(g));
    const int dir = StepDir(g);
    const int firstEnd = StructureSum(p.footingCentre, -dir * std::int64_t{StructureLen(g.B / 2.0)});
    const int farEnd = StructureSum(p.footingCentre, dir * std::int64_t{StructureLen(g.B / 2.0)});
    const int pileDrop = ToCoordinate(FigurePileDepth() * StructureCtx().scale);
    // A: the step tops above the footing and the step heights outside the first end.
    DimensionChain a(surface, texts, firstEnd, StructureSum(bottomY, StructureLen(g.T) + StructureLines(1.5)), true, dir);
    a.Add(g.BA[0]);
    a.Add(g.SA[0]);
    a.Add(g.BA[1]);
    if (g.twoSteps) {
        a.Add(g.SA[1]);
        a.Add(g.BA[2]);
    }
    DimensionChain ah(surface, texts, StructureSum(firstEnd, -dir * std::int64_t{StructureLines(1.5)}), bottomY, false);
    ah.Add(g.HA[0]);
    ah.Add(g.HA[1]);
    if (g.twoSteps) ah.Add(g.HA[2]);
    // B: the underside's runs below it and its rises outside the far end.
    DimensionChain b(surface, texts, firstEnd, StructureSum(std::int64_t{bottomY} - StructureLines(1.5), -std::int64_t{pileDrop}), true, dir);
    b.Add(FlatUnderside(g));
    b.Add(g.SB[0]);
    b.Add(g.BB[0]);
    if (g.twoSteps) {
        b.Add(g.SB[1]);
        b.Add(g.BB[1]);
    }
    DimensionChain bh(surface, texts, StructureSum(farEnd, dir * std::int64_t{StructureLines(1.5)}), bottomY, false);
    bh.Add(g.HB[0]);
    if (g.twoSteps) bh.Add(g.HB[1]);
    bh.Add(g.T - g.HB[0] - (g.twoSteps ? g.HB[1] : 0.0));
}

// The footing top under a wall face of the stepped view, from the profile's first-side end.
double FootingTopUnderFace(const CTarvoACalc& model, const AbutmentFigureGeometry& g, bool leftFace) {
    const int side = g.stepAcross ? (leftFace ? 1 : 3) : (leftFace ? 0 : 2);
    const double overhang = model.GetFootingOverhang(side);
    const bool nearOrigin = (StepDir(g) > 0) == leftFace;
    return model.GetFootingDepthAt(nearOrigin ? overhang : g.B - overhang, 0);
}

// Heights beside the wall faces of the upper row: outside each face of the stepped view the footing
// top under the face and the rest up to the top (4 line heights out), and 1.5 line heights out the
// wall up to the seat and the parapet on the front face, to the taper and the taper's two heights
// on the back face. With the step across the bridge axis the first view adds the parapet and the
// taper's heights beside its own faces.
void DrawFootingSideHeights(const CTarvoACalc& model, graphics::DrawingSurface& surface, TextBoxes& texts,
                            const AbutmentFigureGeometry& g, int bottomY) {
    const auto Y = [&](double level) { return StructureSum(bottomY, StructureLen(level)); };
    const bool frontLeft = g.abutmentSide != 0;  // the seat side of the first view
    const bool tapered = g.tapered && g.H1 + g.H2 > 0.0;
    const int gap = StructureCtx().Mm(0.8);
    const auto chainX = [&](const ViewPlace& p, bool left, double lines) {
        return left ? StructureSum(p.left, -std::int64_t{StructureLines(lines)}) : StructureSum(p.right, StructureLines(lines));
    };
    const auto extension = [&](int fromX, int toX, double level) {
        const int y = Y(level);
        DrawFigureLine(surface, fromX, y, toX < fromX ? StructureSum(toX, -std::int64_t{gap}) : StructureSum(toX, gap), y);
    };
    const ViewPlace p = PlaceOfView(g, SteppedView(g));
    for (const bool left : {true, false}) {
        const double level = FootingTopUnderFace(model, g, left);
        const int faceX = StructureSum(p.centre, (left ? -1 : 1) * std::int64_t{StructureLen(p.wallWidth / 2.0)});
        const int outer = chainX(p, left, 4.0), inner = chainX(p, left, 1.5);
        extension(faceX, outer, level);
        extension(faceX, outer, g.H);
        DimensionChain o(surface, texts, outer, bottomY, false);
        o.Add(level);
        o.Add(g.H - level);
        DimensionChain i(surface, texts, inner, Y(level), false);
        if (left == frontLeft) {
            if (g.HP > 0.0) extension(faceX, inner, g.H - g.HP);
            i.Add(g.H - g.HP - level);
            i.Add(g.HP);
        } else if (tapered) {
            extension(faceX, inner, g.H - g.H1 - g.H2);
            extension(faceX, inner, g.H - g.H1);
            i.Add(g.H - g.H1 - g.H2 - level);
            i.Add(g.H2);
            i.Add(g.H1);
        }
    }
    if (!g.stepAcross) return;
    const ViewPlace first = PlaceOfView(g, 0);
    const int frontX = chainX(first, frontLeft, 1.5), backX = chainX(first, !frontLeft, 1.5);
    DimensionChain parapet(surface, texts, frontX, Y(g.H - g.HP), false);
    parapet.Add(g.HP);
    if (tapered) {
        DimensionChain taper(surface, texts, backX, Y(g.H - g.H1 - g.H2), false);
        taper.Add(g.H2);
        taper.Add(g.H1);
    }
}

// Extension lines down from the footing's ends to 0.8 mm below a chain at chainY: from the underside,
// or on the stepped view's far end from the raised underside there.
void DrawFootingEndExtensions(graphics::DrawingSurface& surface, const AbutmentFigureGeometry& g, int view, int bottomY,
                              int chainY) {
    const ViewPlace p = PlaceOfView(g, view);
    const int half = StructureLen(p.footingLength / 2.0);
    const int end = StructureSum(chainY, -std::int64_t{StructureCtx().Mm(0.8)});
    int leftY = bottomY, rightY = bottomY;
    if (view == SteppedView(g)) {
        const int raised = StructureSum(bottomY, StructureLen(g.HB[0] + (g.twoSteps ? g.HB[1] : 0.0)));
        (StepDir(g) > 0 ? rightY : leftY) = raised;
    }
    DrawFigureLine(surface, StructureSum(p.footingCentre, -std::int64_t{half}), leftY, StructureSum(p.footingCentre, -std::int64_t{half}), end);
    DrawFigureLine(surface, StructureSum(p.footingCentre, half), rightY, StructureSum(p.footingCentre, half), end);
}

void DrawFootingDimensions(const CTarvoACalc& model, graphics::DrawingSurface& surface, TextBoxes& texts,
                           const AbutmentFigureGeometry& g, int bottomY, int flags) {
    UseStructurePen(surface, 0, 1);
    const int y = StructureSum(std::int64_t{bottomY} - StructureLines(4.0), -std::int64_t{ToCoordinate(FigurePileDepth() * StructureCtx().scale)});
    if (flags & kFigureMainDimensions) {
        for (int view = 0; view < 2; ++view) {
            DrawFootingEndExtensions(surface, g, view, bottomY, y);
            const ViewPlace p = PlaceOfView(g, view);
            const double offset = view == 0 ? g.xOffset : -g.yOffset;
            DimensionChain chain(surface, texts, StructureSum(p.footingCentre, -std::int64_t{StructureLen(p.footingLength / 2.0)}), y, true);
            chain.Add(p.footingLength / 2.0 + offset);
            chain.Add(p.footingLength / 2.0 - offset);
        }
        // The total height left of the cross view.
        const ViewPlace cross = PlaceOfView(g, 1 - SteppedView(g));
        DimensionChain height(surface, texts, StructureSum(cross.footingCentre, -std::int64_t{StructureLen(cross.footingLength / 2.0)} - StructureLines(4.0)),
                              bottomY, false);
        height.Add(std::max(g.H, g.T));
        DrawFootingSideHeights(model, surface, texts, g, bottomY);
        return;
    }
    DrawFootingEndExtensions(surface, g, SteppedView(g), bottomY, y);
    const ViewPlace p = PlaceOfView(g, SteppedView(g));
    DimensionChain whole(surface, texts, StructureSum(p.footingCentre, -std::int64_t{StructureLen(g.B / 2.0)}), y, true);
    whole.Add(g.B);
    DrawStepDimensions(surface, texts, g, bottomY);
}

// The stepped view's frame: a point `along` metres from the first side's end of the footing,
// `level` metres above its underside.
struct SteppedFrame {
    int origin = 0, dir = 1, bottomY = 0;
    double x0 = 0.0;
    int X(double along) const { return StructureSum(origin, dir * std::int64_t{StructureLen(x0 + along)}); }
    int Y(double level) const { return StructureSum(bottomY, StructureLen(level)); }
};

SteppedFrame FrameOfSteppedView(const AbutmentFigureGeometry& g, int bottomY) {
    const ViewPlace p = PlaceOfView(g, SteppedView(g));
    return {p.footingCentre, StepDir(g), bottomY, -g.B / 2.0};
}

// The first side's step tops as (along, level) corners from the end face's top to the far end.
std::vector<std::pair<double, double>> FirstSideStepCorners(const AbutmentFigureGeometry& g) {
    std::vector<std::pair<double, double>> corners{{0.0, g.HA[0]}};
    double along = g.BA[0], level = g.HA[0];
    corners.emplace_back(along, level);
    const int risers = g.twoSteps ? 2 : 1;
    for (int k = 0; k < risers; ++k) {
        along += g.SA[k];
        level += g.HA[k + 1];
        corners.emplace_back(along, level);
        along += g.BA[k + 1];
        corners.emplace_back(along, level);
    }
    corners.emplace_back(g.B, g.T);
    return corners;
}

// A vertical dimension from the underside up to a level at x, with the extension line from the
// point on the soil to 0.8 mm beyond the dimension line.
void DrawSoilHeightDimension(graphics::DrawingSurface& surface, TextBoxes& texts, const SteppedFrame& f, int x, int fromX,
                             double level) {
    if (!(level > 0.0)) return;
    const int gap = StructureCtx().Mm(0.8);
    const int y = f.Y(level);
    const int beyond = x < fromX ? StructureSum(x, -std::int64_t{gap}) : StructureSum(x, gap);
    DrawFigureLine(surface, fromX, y, beyond, y);
    texts.push_back(graphics::DrawFigureDimension(surface, {x, f.bottomY}, StructureLen(level),
                                                  FormatNumberTrimmed("%10.0f", level * 1000.0), 0, kChainHeads));
}

// The soil resting on the footing in the stepped view: constant height, the first side's step tops
// raised by the height; constant slope, the model's outline over the footing continued at the slope
// to 10 mm beyond the far edge. In the lower row the soil's heights at both ends of the view and
// the slope's angle.
void DrawSurchargeSoil(const CTarvoACalc& model, graphics::DrawingSurface& surface, TextBoxes& texts,
                       const AbutmentFigureGeometry& g, int bottomY, int flags) {
    SoilOnFootingBlock soil;
    model.GetSoilOnFooting(soil);
    if (soil.m_nShape != 1 && soil.m_nShape != 2) return;
    if (soil.m_nShape == 2 && !(soil.m_dHd > 0.0)) return;
    const graphics::FigureContext& c = StructureCtx();
    const SteppedFrame f = FrameOfSteppedView(g, bottomY);
    UseStructurePen(surface, 0, 1, graphics::ColourFromRgbValue(0x000080));
    const ViewPlace p = PlaceOfView(g, SteppedView(g));
    double firstLevel = 0.0, farLevel = 0.0;
    double slope = 0.0;
    graphics::Point slopeEnd{};
    if (soil.m_nShape == 2) {
        const auto corners = FirstSideStepCorners(g);
        for (std::size_t i = 1; i < corners.size(); ++i) {
            if (corners[i] == corners[i - 1]) continue;
            DrawFigureLine(surface, f.X(corners[i - 1].first), f.Y(corners[i - 1].second + soil.m_dHd),
                           f.X(corners[i].first), f.Y(corners[i].second + soil.m_dHd));
        }
        // The first step top with a width of its own carries the soil at the first end.
        double level = 0.0;
        for (int k = 0; k < (g.twoSteps ? 3 : 2); ++k) {
            level += g.HA[k];
            if (g.BA[k] > 0.0) break;
        }
        firstLevel = level + soil.m_dHd;
        farLevel = g.T + soil.m_dHd;
    } else {
        CTarvoACalc::SoilOutline outline;
        model.GetSoilOutline(outline);
        std::vector<graphics::Point> line{{f.X(0.0), f.Y(model.GetSurchargeSurfaceHeight(0.0))}};
        double lastAlong = 0.0, lastLevel = model.GetSurchargeSurfaceHeight(0.0);
        if (outline.m_nValid != 0) {
            for (const SoilSegment& s : outline.m_segments) {
                if (s.m_nFlag == 0) continue;
                line.push_back({f.X(s.m_dXStart), f.Y(s.m_dYStart)});
                line.push_back({f.X(s.m_dXEnd), f.Y(s.m_dYEnd)});
                lastAlong = s.m_dXEnd;
                lastLevel = s.m_dYEnd;
            }
        }
        slope = soil.m_dThetaD;
        const double t = std::tan(slope * kRadiansPerDegree);
        // On at the slope to 10 mm beyond the far edge.
        const double run = g.B - lastAlong + (c.scale > 0.0 ? c.Mm(10.0) / c.scale : 0.0);
        slopeEnd = {f.X(lastAlong + run), f.Y(lastLevel + run * t)};
        line.push_back(slopeEnd);
        for (std::size_t i = 1; i < line.size(); ++i)
            DrawFigureLine(surface, line[i - 1].x, line[i - 1].y, line[i].x, line[i].y);
        firstLevel = model.GetSurchargeSurfaceHeight(0.0);
        farLevel = lastLevel + (g.B - lastAlong) * t;
    }
    if (!(flags & kFigureStepDimensions)) return;
    UseStructurePen(surface, 0, 1);
    const int outside = StructureLines(4.0);
    const int firstEnd = f.X(0.0), farEnd = f.X(g.B);
    const int dimFirst = f.dir > 0 ? StructureSum(p.left, -std::int64_t{outside}) : StructureSum(p.right, outside);
    const int dimFar = f.dir > 0 ? StructureSum(p.right, outside) : StructureSum(p.left, -std::int64_t{outside});
    DrawSoilHeightDimension(surface, texts, f, dimFirst, firstEnd, firstLevel);
    DrawSoilHeightDimension(surface, texts, f, dimFar, farEnd, farLevel);
    if (soil.m_nShape != 1) return;
    // The slope's angle about the surface point above the far edge.
    const graphics::Point centre{farEnd, f.Y(farLevel)};
    const double from = f.dir > 0 ? 0.0 : 180.0;
    const double to = f.dir > 0 ? slope : 180.0 - slope;
    graphics::DrawFigureArc(surface, centre.x, centre.y, c.Mm(10.0), std::min(from, to), std::max(from, to),
                            graphics::kFigureArcHeadAtStart | graphics::kFigureArcHeadAtEnd);
    CUnitLabel unit(g_UnitSystem, 1);
    const std::string text = FormatNumber("%5.2f", slope) + unit.GetPlainText(41);
    const bool stepsRight = f.dir < 0;
    const int boxLeft = stepsRight ? StructureSum(slopeEnd.x, -500) : slopeEnd.x;
    texts.push_back(graphics::DrawFigureTextInBox(surface,
                                                  {boxLeft, StructureSum(slopeEnd.y, StructureLines(1.2) + c.lineHeight)},
                                                  {500, c.lineHeight}, text, stepsRight ? 5 : 3));
}

void ShowStructureFailure(graphics::DrawingSurface& surface, const graphics::Rect& box, graphics::Size size) {
    const graphics::Point corner1 = StructureCtx().ToSurface(0, size.height), corner2 = StructureCtx().ToSurface(size.width, 0);
    surface.FillRectangle({corner1.x, corner1.y, corner2.x, corner2.y}, kStructureWhite);
    const graphics::Size shown{std::min(size.width, std::abs(box.right - box.left)),
                               std::min(size.height, std::abs(box.top - box.bottom))};
    const std::optional<graphics::Colour> background = surface.GetTextBackground();
    surface.SetTextBackground(kStructureFailureRed);
    graphics::DrawFigureTextInBox(surface, {0, size.height}, shown, kStructureFigureFailure, 4);
    surface.SetTextBackground(background);
}

}  // namespace

void DrawFootingOfView(graphics::DrawingSurface& surface, int view, int bottomY) {
    const graphics::SurfaceStateKeeper keep(surface);
    const AbutmentFigureGeometry g = ReadFigureGeometry();
    UseStructurePen(surface, 0, 0);
    if (view == SteppedView(g)) DrawSteppedFooting(surface, g, bottomY);
    else DrawCrossFooting(surface, g, bottomY);
}

void DrawWallOfView(graphics::DrawingSurface& surface, int view, int bottomY) {
    const graphics::SurfaceStateKeeper keep(surface);
    const AbutmentFigureGeometry g = ReadFigureGeometry();
    if (view == 0) DrawWallFirstView(surface, g, bottomY, false);
    else DrawWallSecondView(surface, g, bottomY);
}

int DrawStructureFigure(const CTarvoACalc& model, graphics::DrawingSurface& surface, graphics::Point origin,
                        const graphics::Rect& box, graphics::Size size, int flags) {
    const graphics::SurfaceStateKeeper keep(surface);
    graphics::FigureContext& c = graphics::GetFigureContext();
    graphics::PlaceFigure(c, origin, box, size);
    LoadFigureModel(model);
    if (!FitStructureFigure(model, surface, size.width, size.height, flags)) {
        ShowStructureFailure(surface, box, size);
        return 0;
    }
    const graphics::FigureAnchors& a = c.anchors;
    if (flags & (kFigureAbutmentBack | kFigureStepBack)) {
        DrawStructureView(model, surface, a.upperRowBase, a.upperRowTop, flags, 0);
        return 1;
    }
    DrawStructureView(model, surface, a.upperRowBase, a.upperRowTop, flags | kFigureUpperRow, 0);
    const int lower = model.GetStepDirection() == 1 ? kFigureLowerRowStepAcross : kFigureLowerRowStepAlong;
    DrawStructureView(model, surface, a.lowerRowBase, a.lowerRowTop, flags | lower, 1);
    DrawWaterLevels(model, surface, a.upperRowBase);
    return 1;
}

int DrawStructureOverview(graphics::DrawingSurface& surface, const graphics::Rect& box, const CTarvoACalc& model,
                          graphics::Size size) {
    return DrawStructureFigure(model, surface, {0, 0}, box, size, kFigureGroundLine);
}

int DrawStructureDimensionFigure(const CTarvoACalc& model, graphics::DrawingSurface& surface, graphics::Rect& box,
                                 graphics::Size size) {
    const graphics::Point origin{box.left, box.top};
    box.left = 0;
    box.top = 0;
    return DrawStructureFigure(model, surface, origin, box, size, kFigureGroundLine);
}

void DrawStructureView(const CTarvoACalc& model, graphics::DrawingSurface& surface, int bottomY, int topY, int flags,
                       int row) {
    const graphics::SurfaceStateKeeper keep(surface);
    const graphics::FigureContext& c = StructureCtx();
    const AbutmentFigureGeometry g = ReadFigureGeometry();
    const bool earth = (flags & (kFigureAbutmentBack | kFigureStepBack)) != 0;
    const int pileDrop = ToCoordinate(FigurePileDepth() * c.scale);
    const int lineTop = StructureSum(topY, StructureLines((flags & kFigureMainDimensions) ? 6.5 : 1.0));
    // The wall in each view asked for; the body flags ask for the footing under it. With the
    // dimensions, the wall comes after them, its faces broken where their texts stand.
    const auto drawWall = [&](const TextBoxes* texts) {
        if (flags & kFigureStepBack) return;
        if (flags & kFigureFirstView) DrawWallFirstView(surface, g, bottomY, (flags & kFigureWallAlone) != 0, texts);
        if (flags & kFigureSecondView) DrawWallSecondView(surface, g, bottomY, texts);
        if ((flags & kFigureGroundLine) && (flags & kFigureFirstView))
            DrawGroundBehind(model, surface, g, bottomY, (flags & kFigureWallAlone) != 0);
    };
    if (earth) drawWall(nullptr);
    const int stepped = SteppedView(g);
    const int steppedFlag = stepped == 0 ? kFigureFirstBody : kFigureSecondBody;
    const int crossFlag = stepped == 0 ? kFigureSecondBody : kFigureFirstBody;
    const int shift = row == 1 ? c.anchors.upperRowBase - c.anchors.lowerRowBase : 0;
    UseStructurePen(surface, 0, 0);
    if (!(flags & kFigureWallAlone)) {
        if (flags & steppedFlag) {
            DrawSteppedFooting(surface, g, bottomY, (flags & kFigureStepBack) != 0);
            if ((flags & kFigurePiles) && GetAbutmentFigureModel().foundationType == 1) DrawPiles(surface, stepped, shift);
        }
        if (flags & crossFlag) {
            DrawCrossFooting(surface, g, bottomY);
            UseStructurePen(surface, 0, 0);
            if ((flags & kFigurePiles) && GetAbutmentFigureModel().foundationType == 1)
                DrawPiles(surface, 1 - stepped, shift);
        }
    }
    if (earth) return;
    TextBoxes texts;
    if (!(flags & kFigureWallAlone) && (flags & steppedFlag)) DrawSurchargeSoil(model, surface, texts, g, bottomY, flags);
    if (flags & kFigureMainDimensions) {
        const graphics::Size titleBox{kStructureTitleBox, c.lineHeight};
        if (flags & kFigureFirstView)
            texts.push_back(graphics::DrawFigureTextInBox(
                surface, {c.anchors.firstViewCentre - kStructureTitleBox / 2, lineTop}, titleBox, "橋軸方向", 4));
        if (flags & kFigureSecondView)
            texts.push_back(graphics::DrawFigureTextInBox(
                surface, {c.anchors.secondViewCentre - kStructureTitleBox / 2, lineTop}, titleBox, "橋軸直角方向", 4));
        DrawPlanDimensions(surface, texts, g, bottomY, topY);
    }
    DrawFootingDimensions(model, surface, texts, g, bottomY, flags);
    drawWall(&texts);
    // The centre lines last, broken where the texts stand on them.
    UseStructurePen(surface, 1, 1);
    const int lineBottom = StructureSum(std::int64_t{bottomY} - StructureLines(5.0), -std::int64_t{pileDrop});
    if (flags & kFigureFirstView) DrawCentreLine(surface, texts, c.anchors.firstViewCentre, lineBottom, lineTop);
    if (flags & kFigureSecondView) DrawCentreLine(surface, texts, c.anchors.secondViewCentre, lineBottom, lineTop);
}

void DrawWaterLevels(const CTarvoACalc& model, graphics::DrawingSurface& surface, int bottomY) {
    const graphics::SurfaceStateKeeper keep(surface);
    const graphics::FigureContext& c = StructureCtx();
    const AbutmentFigureGeometry g = ReadFigureGeometry();
    const ViewPlace view = PlaceOfView(g, 1 - SteppedView(g));
    const int lh = c.lineHeight;
    static constexpr std::array<const char*, 2> kWaterNames{"常時", "地震時"};
    for (int k = 0; k < 2; ++k) {
        CWaterLevelInfo water;
        model.GetWaterLevel(water, k);
        if (water.m_nBuoyancy == 0 || !(water.m_dHw >= 0.0)) continue;
        const int y = StructureSum(bottomY, StructureLen(water.m_dHw));
        const int dimensionX = StructureSum(view.right, StructureLines(2 * k + 4.5));
        UseStructurePen(surface, 0, 1);
        if (water.m_dHw > 0.0) {
            UseStructurePen(surface, 0, 1, kStructureWaterBlue);
            DrawFigureLine(surface, StructureSum(view.left, -std::int64_t{StructureLines(2.0)}), y, StructureSum(dimensionX, lh / 2), y);
            UseStructurePen(surface, 0, 1);
            graphics::DrawFigureDimension(surface, {dimensionX, bottomY}, StructureLen(water.m_dHw),
                                          FormatNumberTrimmed("%10.0f", water.m_dHw * 1000.0), 0, kChainHeads);
        }
        DrawFigureLine(surface, StructureSum(view.right, c.Mm(1.0)), bottomY, StructureSum(dimensionX, c.Mm(3.0)), bottomY);
        const int markX = StructureSum(view.right, StructureLines(2 * k + 3.5) - lh / 2);
        graphics::DrawWaterLevelMark(surface, markX, y, 2.0);
        graphics::DrawFigureTextRotated(surface, {markX - lh / 2, StructureSum(y, c.Mm(3.5))}, {lh, 1000},
                                        std::string("(") + kWaterNames[static_cast<std::size_t>(k)] + ")", 7);
    }
}

}  // namespace abutment::figures
