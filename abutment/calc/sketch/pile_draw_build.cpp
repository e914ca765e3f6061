/*
 * Fills one list of pile head shapes for each direction and writes the underside's rise at the
 * pile rows into the arrangement. BuildPileDrawElements empties each list and has
 * BuildPileDrawList refill it, row by row, with a straight element or a polygon. Both kinds take
 * their levels from the model's GetStepHeightAt and negate them, as y points downward. The polygon
 * path first needs the pile's distance along the profile from PolygonPileCentre, then the slopes
 * from PileDrawSlopes to find where the underside bends. UpdatePileHeadLevels does not use the
 * lists and can run without them.
 */
#include "abutment/calc/sketch/pile_draw_build.h"

#include "abutment/calc/footing/footing_design_sections.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "common/model/pile/pile_draw_elements.h"
#include "common/model/pile/pile_outline.h"
#include "common/model/text/calc_rounding.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>
#include <numbers>
#include <vector>

namespace abutment::calc {

namespace {

// Below this a pile has no width to cut: its head is drawn flat (the cut angles would divide by 0).
constexpr double kPileDrawNoRadius = 1.0e-9;

// A slope of the lower profile: its start and end along the profile and the level of the flat
// part beyond it.
struct PileDrawSlope {
    double start = 0.0;
    double end = 0.0;
    double levelBeyond = 0.0;
};

// Counts the slopes back from the far end and returns them in order of start, which the polygon's
// walk relies on. Length 6, S1 = S2 = 0.5, B1 = B2 = 1, H1 = 0.3 and H2 = 0.2 give 3 to 3.5 with
// 0.3 beyond, then 4.5 to 5 with 0.5 beyond.
std::vector<PileDrawSlope> PileDrawSlopes(const CTarvoACalc& model) {
    namespace P = StepProfile;
    const CTarvoFootingShape& shape = model.GetFootingShapeRecord();
    const StepProfileValues& b = shape.m_dBottom;
    const bool twoSteps = model.GetStepCountOption() == 1;
    double t0 = shape.m_dLength - b[P::S1] - b[P::B1];
    if (twoSteps) t0 -= b[P::S2] + b[P::B2];
    std::vector<PileDrawSlope> slopes{{t0, t0 + b[P::S1], b[P::H1]}};
    if (twoSteps) {
        const double t2 = t0 + b[P::S1] + b[P::B1];
        slopes.push_back({t2, t2 + b[P::S2], b[P::H1] + b[P::H2]});
    }
    return slopes;
}

// Solves w + r·sin(angle) = t: t = 3, w = 2.75 and r = 0.5 give 30°. The clamp keeps asin defined
// for a t outside the pile; r must not be 0, which the caller rules out beforehand.
double PileCutAngle(double t, double w, double r) { return std::asin(std::clamp((t - w) / r, -1.0, 1.0)); }

// The pile that stands for a row seen across the step and the distance w of its centre from the
// profile origin: false when the row crosses no pile.
bool PolygonPileCentre(const CTarvoACalc& model, int direction, int row, double& w) {
    // One present pile stands for the whole row, and w is left untouched when there is none. The
    // two directions search from opposite ends and take the position with opposite signs: on a
    // length of 6 a position of 1 gives w = 4 for direction 0 and w = 2 for direction 1.
    const CPileArrangement& piles = model.GetPileArrangement();
    if (direction == 0) {
        for (int j = piles.GetRowCount(1) - 1; j >= 0; --j) {
            if (piles.IsPilePresent(row, j) == 0) continue;
            w = model.GetFootingLength(1) / 2.0 + piles.GetRowPosition(1, j);
            return true;
        }
        return false;
    }
    for (int i = 0; i < piles.GetRowCount(0); ++i) {
        if (piles.IsPilePresent(i, row) == 0) continue;
        w = model.GetFootingLength(0) / 2.0 - piles.GetRowPosition(0, i);
        return true;
    }
    return false;
}

std::unique_ptr<CPileDrawElement> StraightPileDrawElement(const CTarvoACalc& model, int direction, double x, double r,
                                                          bool onStep) {
    auto element = std::make_unique<CPileDrawElementStraight>();
    element->m_dRowPosition = x;
    const int option = model.GetBodyOptionRecord().m_nStepPosition;
    const bool fromFar = option == 2 || option == 3;
    const double k = fromFar ? -1.0 : 1.0;
    const double u = model.GetFootingLength(direction) / 2.0 + k * x;
    for (double side : {-1.0, 1.0}) {
        // side picks the drawn edge and k turns it into the profile's sense. On a length of 6 with
        // x = 1 and r = 0.5, the left edge reads the underside at 3.5, or at 2.5 when the profile
        // starts from the far end.
        const double level = onStep ? model.GetStepHeightAt(u + side * k * r) : 0.0;
        element->AddPoint(CPileDrawPosition(x + side * r, -level));
    }
    return element;
}

// The pile head of a row crossing the stepped underside, centre w along the profile.
std::unique_ptr<CPileDrawElement> PolygonPileDrawElement(const CTarvoACalc& model, double x, double r, double stub,
                                                         double w) {
    auto element = std::make_unique<CPileDrawElementPolygon>();
    element->m_dRowPosition = x;
    const auto y = [&model](double p) { return -model.GetStepHeightAt(p); };
    if (r < kPileDrawNoRadius) {
        AddPileOutlineFlat(*element, x, r, stub, y(w), false);
        return element;
    }
    // Only the half of the pile from its centre toward the profile's far end is followed, as
    // angles from 0 to 90°.
    const double far = w + r;
    const std::vector<PileDrawSlope> slopes = PileDrawSlopes(model);
    // The slopes the pile reaches, from the one nearest its centre outward.
    std::size_t first = 0;
    while (first < slopes.size() && w >= slopes[first].end) ++first;
    // With slopes 3 to 3.5 and 4.5 to 5 and r = 0.5: w = 2 reaches no slope and keeps the flat
    // outline, w = 2.75 reaches the first, and w = 3.2 has its centre on it.
    const bool reaches = first < slopes.size() && far > slopes[first].start;
    const bool centreOnSlope = reaches && w >= slopes[first].start;
    AddPileOutlineFlat(*element, x, r, stub, y(w), centreOnSlope);
    if (!reaches) return element;
    // The place in the outline for the next arc point. It goes with the centreOnSlope flag given
    // to AddPileOutlineFlat, so the two must change together.
    std::ptrdiff_t at = centreOnSlope ? 1 : 2;
    for (std::size_t k = first; k < slopes.size() && far > slopes[k].start; ++k) {
        const PileDrawSlope& s = slopes[k];
        // A centre already on the slope starts the arc at its own angle 0 instead of at the
        // slope's start.
        const double from = w >= s.start ? 0.0 : PileCutAngle(s.start, w, r);
        const auto arcPoint = [&](double angle) { return PileArcPoint{angle, y(w + r * std::sin(angle))}; };
        // The slope ends under the pile. The last point takes levelBeyond directly, so rounding in
        // the sine cannot read a height just short of the flat part; at then moves on for the next
        // slope.
        if (far > s.end) {
            const double to = PileCutAngle(s.end, w, r);
            const double step = (to - from) / 3.0;
            at = InsertPileOutlineArc(*element, at, x, r,
                                      {arcPoint(from), arcPoint(from + step), arcPoint(from + 2.0 * step),
                                       PileArcPoint{to, -s.levelBeyond}},
                                      nullptr);
            continue;
        }
        // The pile's edge lies on this slope, so the arc runs on to 90°: from 30° the points stand
        // at 30°, 50° and 70°, with the level at the edge passed apart. No later slope can be
        // reached.
        const double step = (std::numbers::pi / 2.0 - from) / 3.0;
        const double quarter = y(far);
        InsertPileOutlineArc(*element, at, x, r, {arcPoint(from), arcPoint(from + step), arcPoint(from + 2.0 * step)},
                             &quarter);
        break;
    }
    return element;
}

// Appends to the list as it stands, so the caller must empty it first.
int BuildPileDrawList(CTarvoACalc& model, int direction, double diameter, bool stepped) {
    CPileDrawElementRoot& root = model.GetPileDrawElementRoot(direction);
    const CPileArrangement& piles = model.GetPileArrangement();
    const int option = model.GetBodyOptionRecord().m_nStepPosition;
    const bool alongStep = direction == model.GetStepDirection();
    const bool straight = alongStep || option == 0 || option == 3 || !stepped;
    const double r = diameter / 2.0;
    for (int row = 0; row < piles.GetRowCount(direction); ++row) {
        // Empty rows get no element, so an element's place in the list is not its row number.
        if (piles.GetPileCountInRow(direction, row) <= 0) continue;
        const double x = piles.GetRowPosition(direction, row);
        if (straight) {
            root.AddElement(StraightPileDrawElement(model, direction, x, r, alongStep && stepped));
            continue;
        }
        double w = 0.0;
        // A pile centred before the profile's origin is left out too.
        if (!PolygonPileCentre(model, direction, row, w) || w < 0.0) continue;
        root.AddElement(PolygonPileDrawElement(model, x, r, root.m_dSymbolHeight, w));
    }
    return 1;
}

}  // namespace

int BuildPileDrawElements(CTarvoACalc& model, double diameter) {
    if (model.GetFoundationType() != 1) return 1;
    // A diameter that is negative or not finite becomes 0, which draws heads without width instead
    // of spreading NaN through the points.
    if (!std::isfinite(diameter) || diameter < 0.0) diameter = 0.0;
    const bool stepped = HasUndersideStep(model) != 0;
    int result = 1;
    for (int direction = 0; direction < 2; ++direction) {
        CPileDrawElementRoot& root = model.GetPileDrawElementRoot(direction);
        root.DeleteAll();
        root.SetPileDiameter(diameter);
        try {
            BuildPileDrawList(model, direction, diameter, stepped);
        } catch (const std::bad_alloc&) {
            // Drops a half-filled list; the other direction is still built and the head levels are
            // still written.
            root.DeleteAll();
            result = 0;
        }
    }
    UpdatePileHeadLevels(model);
    return result;
}

void UpdatePileHeadLevels(CTarvoACalc& model) {
    CPileArrangement& piles = model.GetPileArrangement();
    const int stepDirection = model.GetStepDirection();
    const double half = model.GetFootingLength(stepDirection) / 2.0;
    const double sign = model.GetStepSign(stepDirection);
    for (int direction = 0; direction < 2; ++direction) {
        for (int row = 0; row < piles.GetRowCount(direction); ++row) {
            // Written for rows of both directions, so that a changed step direction leaves no old
            // level behind.
            double level = 0.0;
            if (direction == stepDirection)
                level = calc_rounding::RoundLength(model.GetStepHeightAt(half + sign * piles.GetRowPosition(direction, row)));
            piles.SetRowReduction(direction, row, level);
        }
        // Runs after the row loop because it compares the levels just set.
        piles.UpdateReductionsDiffer(direction);
    }
}

}  // namespace abutment::calc
