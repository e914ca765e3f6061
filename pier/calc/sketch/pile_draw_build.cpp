/*
 * Builds the pile outlines that the footing sketch later scales and draws, and stores the head
 * level of each pile row. BuildPileDrawElements empties and refills the list of each direction,
 * choosing per row between two plain edges and a polygon shaped by PileHeadOutline. It ends with
 * SetPileHeadLevels, so one call brings lists and levels into step with the model. Both must be
 * rebuilt after the footing, its steps or the pile arrangement change.
 */
#include "pier/calc/sketch/pile_draw_build.h"

#include "common/model/text/design_rounding.h"
#include "pier/calc/footing/footing_section_geometry.h"
#include "pier/calc/shapes/footing_profile.h"
#include "pier/model/tarvo_pcalc.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

namespace pier::calc {

namespace {

// Serves both for angles in radians and for underside levels in metres.
constexpr double kOutlineTolerance = 0.000001;

// The underside's break points along the profile, ascending.
std::vector<double> UndersideBreakPoints(const FootingProfile& p) {
    // Counted back from the far end: length 6 with two steps of slope 0.5 and flat 1.0 gives s0 =
    // 3 and breaks at 3, 3.5, 4.5 and 5.
    double s0 = p.length - p.underSlope1 - p.underFlat1;
    if (p.twoSteps) s0 -= p.underSlope2 + p.underFlat2;
    std::vector<double> breaks = {s0, s0 + p.underSlope1, s0 + p.underSlope1 + p.underFlat1};
    if (p.twoSteps) breaks.push_back(s0 + p.underSlope1 + p.underFlat1 + p.underSlope2);
    return breaks;
}

std::unique_ptr<CPileDrawElement> StraightPileElement(const CTarvoPCalc& model, int direction, double x, double r,
                                                  bool onStep) {
    auto element = std::make_unique<CPileDrawElementStraight>();
    element->m_dRowPosition = x;
    const double length = model.GetFootingLength(direction);
    const double sign = GetProfileSign(model);
    for (double edge : {x - r, x + r}) {
        // Each edge takes its own rise, so a pile under a slope gets a slanted head. The length is
        // that of the profile only because the caller sets onStep for the step direction alone.
        const double rise = onStep ? model.GetFootingUndersideAt(length / 2.0 + sign * edge) : 0.0;
        element->AddPoint(CPileDrawPosition(edge, -rise));
    }
    return element;
}

// The profile coordinate of the pile that stands for a row seen across the step: the first present
// pile of the crossing rows (the last one for rows of the bridge axis); empty when the row has none.
bool AcrossPileProfilePosition(const CTarvoPCalc& model, int direction, int row, double& p) {
    const CTarvoPileArrangement& piles = model.GetPileArrangement();
    const int other = direction == 0 ? 1 : 0;
    const int crossing = piles.GetRowCount(other);
    int found = -1;
    for (int j = 0; j < crossing; ++j) {
        // IsPilePresent takes the direction 0 row first, so the arguments swap with the direction.
        const bool present = direction == 0 ? piles.IsPilePresent(row, j) != 0 : piles.IsPilePresent(j, row) != 0;
        if (!present) continue;
        found = j;
        if (direction == 1) break;  // the first for rows across the bridge axis, the last otherwise
    }
    // p is left untouched when the row is empty, so callers must test the result first.
    if (found < 0) return false;
    p = model.GetFootingLength(other) / 2.0 + GetProfileSign(model) * piles.GetRowPosition(other, found);
    return true;
}

}  // namespace

double GetPileDrawDepth(double diameter) { return 2.0 * diameter; }

std::vector<OutlinePoint> PileHeadOutline(const CTarvoPCalc& model, double p, double r) {
    // Angles ψ over the pile's half circle (w = −r·cos ψ, reach s = r·sin ψ along the step); the
    // key angles are where p + s meets an underside break; each stretch between them in thirds.
    std::vector<double> angles = {0.0, std::numbers::pi / 2.0, std::numbers::pi};
    for (double b : UndersideBreakPoints(ReadFootingProfile(model))) {
        const double s = b - p;
        // The rim is sampled at p + r·sin ψ, which runs only from p to p + r; breaks outside that
        // stretch cannot shape the head.
        if (s <= 0.0 || s >= r) continue;
        // The rim crosses a break once on each side of the axis. With r 0.5 and s 0.25, ψ is π/6
        // and 5π/6, so w is about -0.433 and +0.433.
        const double psi = std::asin(s / r);
        angles.push_back(psi);
        angles.push_back(std::numbers::pi - psi);
    }
    // unique compares neighbours only, so the angles must be sorted first. Breaks that coincide,
    // as with a slope of zero width, would otherwise leave stretches of no length.
    std::sort(angles.begin(), angles.end());
    angles.erase(std::unique(angles.begin(), angles.end(),
                             [](double a, double b) { return std::fabs(a - b) < kOutlineTolerance; }),
                 angles.end());
    std::vector<OutlinePoint> outline;
    const auto add = [&](double psi) {
        outline.push_back({-r * std::cos(psi), model.GetFootingUndersideAt(p + r * std::sin(psi))});
    };
    // Each stretch adds its start and two inner points; its end is the start of the next, and the
    // final angle is added after the loop. Three angles give 7 points, five give 13.
    for (std::size_t i = 0; i + 1 < angles.size(); ++i)
        for (int third = 0; third < 3; ++third) add(angles[i] + (angles[i + 1] - angles[i]) * third / 3.0);
    add(angles.back());
    // A head on one level of the underside is a plain rectangle.
    const bool level = std::all_of(outline.begin(), outline.end(), [&](const OutlinePoint& point) {
        return std::fabs(point.rise - outline.front().rise) < kOutlineTolerance;
    });
    if (level) outline = {{-r, outline.front().rise}, {r, outline.front().rise}};
    return outline;
}

int BuildPileDrawElements(CTarvoPCalc& model) {
    const CTarvoPileArrangement& piles = model.GetPileArrangement();
    const double diameter = piles.m_dDiameter;
    const double r = diameter / 2.0;
    const bool stepped = HasUndersideStep(model) != 0;
    for (int direction = 0; direction < 2; ++direction) {
        CPileDrawElementRoot& root = model.GetPileDrawElementRoot(direction);
        // Cleared before the foundation type is tested, so a footing without piles ends with empty
        // lists rather than old ones.
        root.DeleteAll();
        root.SetPileDiameter(diameter);
        if (model.GetFoundationType() == 0) continue;
        const bool alongStep = direction == model.GetStepDirection();
        for (int row = 0; row < piles.GetRowCount(direction); ++row) {
            if (piles.GetPileCountInRow(direction, row) <= 0) continue;
            const double x = piles.GetRowPosition(direction, row);
            // Only a row seen across a stepped underside needs the polygon; on a level underside
            // both directions are straight.
            if (alongStep || !stepped) {
                root.AddElement(StraightPileElement(model, direction, x, r, alongStep && stepped));
                continue;
            }
            double p = 0.0;
            // The order matters: p has a meaning only once the call has succeeded. A pile before
            // the start of the profile gets no element.
            if (!AcrossPileProfilePosition(model, direction, row, p) || p < 0.0) continue;
            auto element = std::make_unique<CPileDrawElementPolygon>();
            element->m_dRowPosition = x;
            const double depth = GetPileDrawDepth(diameter);
            // The points run from the lower left corner over the head to the lower right, so the
            // polygon does not cross itself. For x 1.5 and diameter 1 the corners are (1, 2) and
            // (2, 2).
            element->AddPoint(CPileDrawPosition(x - r, depth));
            for (const OutlinePoint& point : PileHeadOutline(model, p, r))
                element->AddPoint(CPileDrawPosition(x + point.w, -point.rise));
            element->AddPoint(CPileDrawPosition(x + r, depth));
            root.AddElement(std::move(element));
        }
    }
    SetPileHeadLevels(model);
    return 1;
}

void SetPileHeadLevels(CTarvoPCalc& model) {
    CTarvoPileArrangement& piles = model.GetPileArrangement();
    const int stepDirection = model.GetStepDirection();
    const double length = model.GetFootingLength(stepDirection);
    const double sign = model.GetStepSign(stepDirection);
    for (int direction = 0; direction < 2; ++direction) {
        for (int row = 0; row < piles.GetRowCount(direction); ++row) {
            // Rows of the other direction are written as 0 too, which clears levels left from a
            // different step direction.
            double level = 0.0;
            if (direction == stepDirection)
                level = RoundDesignValue(model.GetFootingUndersideAt(length / 2.0 + sign * piles.GetRowPosition(direction, row)), 3);
            piles.SetRowHeadLevel(direction, row, level);
        }
        // Runs after the loop, when every row of the direction has its new level.
        piles.UpdateLevelsDiffer(direction);
    }
}

}  // namespace pier::calc
