/*
 * Cuts the abutment back into flat and sloped faces along a stepped footing underside and hands
 * them out by number or as a count. GetStepEarthPressSegment drives the work: it builds the faces
 * of the unclipped profile and, unless the earth pressure record asks for the full width, lets
 * SetStepBackBlockGeometry overwrite each with the part inside the wall. Depth and lever follow
 * last, since the depth needs the final bottom level. Faces are numbered by those that pass the
 * tolerance, not by their place in the profile, so a number can mean another face once the
 * geometry changes.
 */
#include "abutment/calc/earth/step_face_segments.h"

#include "abutment/calc/earth/earth_press_selection.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "common/model/geometry/angles.h"
#include "common/model/soil/earth_press_info.h"
#include "common/model/text/calc_rounding.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace abutment::calc {

namespace {

constexpr double kStepFaceTolerance = 0.0001;
constexpr int kStepFaceLeftOption = 1;  // 左側方向

// The underside steps: rises d, slope widths g and the flat widths f after them.
struct StepFaceUnderside {
    double d1, g1, f1, d2, g2, f2;
    bool twoSteps;
};

// With one step the second step reads as 0 whatever the record holds, so leftover values cannot
// move a length or a level.
StepFaceUnderside StepFaceUndersideSteps(const CTarvoACalc& model) {
    const StepProfileValues& b = model.GetFootingShapeRecord().m_dBottom;
    const bool two = model.GetStepCountOption() != 0;
    return {b[StepProfile::H1], b[StepProfile::S1], b[StepProfile::B1],
            two ? b[StepProfile::H2] : 0.0, two ? b[StepProfile::S2] : 0.0, two ? b[StepProfile::B2] : 0.0, two};
}

// Where the lower profile's first rise starts.
double StepFaceFirstRiseStart(const CTarvoACalc& model) {
    // Measured back from the far end of the footing: length 10, g1 1 and f1 3 with one step give
    // t0 = 6.
    const StepFaceUnderside s = StepFaceUndersideSteps(model);
    double t0 = model.GetFootingShapeRecord().m_dLength - s.g1 - s.f1;
    if (s.twoSteps) t0 -= s.g2 + s.f2;
    return t0;
}

void EmptyStepFace(StepFaceSegment& face) {
    face.length = 0.0;
    face.bottom = 0.0;
    face.slope = 0.0;
}

// The faces of the full footing width, before counting: kind, length, bottom level, slope height.
std::array<StepFaceSegment, 5> ProfileStepFaces(const CTarvoACalc& model, double t0) {
    const StepFaceUnderside s = StepFaceUndersideSteps(model);
    std::array<StepFaceSegment, 5> faces{};
    faces[0] = {0, t0, 0.0, 0.0, 0.0, 0.0};
    faces[1] = {1, s.g1, 0.0, 0.0, s.d1, 0.0};
    // The flat part after a rise is measured from the foot of that rise, so its length includes
    // the slope width; the clipped form starts at t0 in the same way.
    faces[2] = {0, s.g1 + s.f1, s.d1, 0.0, 0.0, 0.0};
    faces[3] = {1, s.g2, s.d1, 0.0, s.d2, 0.0};
    faces[4] = {0, s.g2 + s.f2, s.d1 + s.d2, 0.0, 0.0, 0.0};
    return faces;
}

}  // namespace

void SetStepBackBlockGeometry(const CTarvoACalc& model, int part, StepFaceSegment& face, double t0, int slope) {
    const StepFaceUnderside s = StepFaceUndersideSteps(model);
    const double length = model.GetFootingShapeRecord().m_dLength;
    const CTarvoStructWall& wall = model.GetStructWallRecord();
    std::array<double, 2> offsets{};
    model.GetWallOffsets(offsets);
    const double half = calc_rounding::RoundLength((length - wall.m_dLW) / 2.0);
    // l and w are the wall's start and end along the step, u the footing beyond it. Length 10,
    // wall 8 and offset 0.5 give half = 1; the left option then gives l = 0.5, w = 8.5, u = 1.5,
    // the other one l = 1.5.
    const double l = model.GetBodyOptionRecord().m_nStepPosition == kStepFaceLeftOption ? half - offsets[1]
                                                                                    : half + offsets[1];
    const double w = l + wall.m_dLW;
    const double u = length - w;
    face.kind = slope != 0 ? 1 : 0;
    face.slope = 0.0;
    if (part == 0 && slope == 0) {
        face.length = std::min(t0, w) - l;
        face.bottom = 0.0;
    } else if (part == 0) {
        // The wall starts on or beyond the rise, so only the remainder counts. With t0 4, g1 2, d1
        // 1, l 5 and w 12 the length is 6 - 5 = 1, the bottom 1 * 1 / 2 = 0.5 and the slope height
        // 0.5.
        if (l > t0) {
            face.length = l >= t0 + s.g1 ? 0.0 : std::min(t0 + s.g1, w) - l;
            face.bottom = s.g1 > 0.0 ? calc_rounding::RoundLength((l - t0) * s.d1 / s.g1) : 0.0;
        } else {
            face.length = w >= t0 + s.g1 ? s.g1 : w - t0;
            face.bottom = 0.0;
        }
        face.slope = s.g1 > 0.0 ? calc_rounding::RoundLength(s.d1 * face.length / s.g1) : 0.0;
    } else if (part == 1 && slope == 0) {
        // The larger distance from the far end wins, so e1 is the nearer of the wall's end and the
        // start of the second rise; with one step it is w.
        const double e1 = length - (s.twoSteps ? std::max(u, s.g2 + s.f2) : u);
        face.length = e1 - std::max(l, t0);
        // A wall that ends on the rise takes the underside level at its end: t0 4, g1 2, d1 1 and
        // e1 5 give 0.5.
        if (e1 >= t0 + s.g1) face.bottom = s.d1;
        else if (s.g1 > 0.0) face.bottom = calc_rounding::RoundLength((e1 - t0) * s.d1 / s.g1);
        else face.bottom = 0.0;
    } else if (part == 1) {
        const double m = t0 + s.g1 + s.f1;
        const double e2 = length - std::max(u, s.f2);
        if (l > m) {
            face.length = (l >= m + s.g2 || l >= e2) ? 0.0 : std::min(m + s.g2, e2) - l;
            face.bottom = s.g2 > 0.0 ? calc_rounding::RoundLength((l - m) * s.d2 / s.g2 + s.d1) : s.d1;
        } else {
            face.length = e2 >= m + s.g2 ? s.g2 : e2 - m;
            face.bottom = s.d1;
        }
        face.slope = s.g2 > 0.0 ? calc_rounding::RoundLength(s.d2 * face.length / s.g2) : 0.0;
    } else {
        const double m = t0 + s.g1 + s.f1;
        face.length = w - std::max(l, m);
        if (w >= m + s.g2) face.bottom = s.d1 + s.d2;
        else if (s.g2 > 0.0) face.bottom = calc_rounding::RoundLength((w - m) * s.d2 / s.g2 + s.d1);
        else face.bottom = s.d1;
    }
    // The branches above let a length go negative when the wall misses the part, and rely on this
    // line to turn it into an empty face.
    if (face.length < 0.0) EmptyStepFace(face);
}

double GetBackfillRiseAt(const CTarvoACalc& model, double alphaDegrees) {
    const int side = model.GetBodyOptionRecord().m_nAbutmentSide != 0 ? 2 : 0;
    const double m = model.GetFootingOverhang(side) - model.GetStructWallRecord().m_dThicknessDifference;
    return calc_rounding::RoundLength(std::max(m, 0.0) * std::tan(alphaDegrees * kRadiansPerDegree));
}

int GetStepEarthPressSegment(const CTarvoACalc& model, int member, int level1, int index, StepFaceSegment& out) {
    const CEarthPressInfo& record = GetEarthPressInfo(model, member, 1, level1);
    const double t0 = StepFaceFirstRiseStart(model);
    const double rise = GetBackfillRiseAt(model, record.m_dAlpha);
    const double height = model.GetStructWallRecord().m_dH;
    const double lever = calc_rounding::RoundLength(model.GetFootingShapeRecord().m_dWidth / 2.0);
    const bool fullWidth = record.m_nLoadWidthRule != 0;
    const int faceCount = model.GetStepCountOption() != 0 ? 5 : 3;
    const std::array<StepFaceSegment, 5> profile = ProfileStepFaces(model, t0);
    int counted = 0;
    for (int i = 0; i < faceCount; ++i) {
        StepFaceSegment face = profile[static_cast<std::size_t>(i)];
        // Face i is part i / 2 with slope i % 2, so i = 3 is the second rise (part 1, slope 1).
        // The order in ProfileStepFaces has to match.
        if (!fullWidth) SetStepBackBlockGeometry(model, i / 2, face, t0, i % 2);
        face.depth = height - face.bottom + rise;
        face.lever = lever;
        // A rise is tested by its slope height, because its depth reaches up to the backfill and
        // would be positive even for a rise of no height.
        const double extent = face.kind == 1 ? face.slope : face.depth;
        if (!(face.length > kStepFaceTolerance && extent > kStepFaceTolerance)) continue;
        if (counted == index) {
            out = face;
            return counted;
        }
        ++counted;
    }
    // With index -1 out is left untouched. With 3 counted faces, index 3 also returns 3 but with
    // out emptied, so the returned number alone does not tell a found face from the end.
    if (index >= 0) out = StepFaceSegment{};
    return counted;
}

int GetStepEarthPressSegmentCount(const CTarvoACalc& model, int member, int level1) {
    StepFaceSegment unused;
    return GetStepEarthPressSegment(model, member, level1, -1, unused);
}

}  // namespace abutment::calc
