#include "common/model/geometry/step_profile.h"

#include <cmath>

namespace {
constexpr double kEdgeTolerance = 0.000001;
}  // namespace

double StepProfileTopAt(const StepProfileValues& top, double totalHeight, double x, int edgeFlag) {
    namespace P = StepProfile;
    const double ha1 = top[P::H1], ha2 = top[P::H2], ha3 = top[P::H3];
    const double ba1 = top[P::B1], ba2 = top[P::B2];
    const double sa1 = top[P::S1], sa2 = top[P::S2];
    const double e1 = x - ba1;
    if (std::fabs(e1) < kEdgeTolerance) return (edgeFlag != 0 || sa1 > 0.0) ? ha1 : ha1 + ha2;
    if (e1 < 0.0) return ha1;
    if (sa1 > 0.0 && e1 < sa1) return ha1 + e1 * ha2 / sa1;
    const double e2 = e1 - sa1 - ba2;
    if (std::fabs(e2) < kEdgeTolerance) return (edgeFlag != 0 || sa2 > 0.0) ? ha1 + ha2 : ha1 + ha2 + ha3;
    if (e2 < 0.0) return ha1 + ha2;
    if (sa2 > 0.0 && e2 < sa2) return ha1 + ha2 + e2 * ha3 / sa2;
    return totalHeight;
}

double StepProfileUndersideAt(const StepProfileValues& bottom, double totalLength, bool twoStep, double x) {
    namespace P = StepProfile;
    double start = totalLength - bottom[P::S1] - bottom[P::B1];
    if (twoStep) start -= bottom[P::S2] + bottom[P::B2];
    if (x < start) return 0.0;
    const double e = x - start;
    if (e < bottom[P::S1]) return e * bottom[P::H1] / bottom[P::S1];
    const double f = e - bottom[P::S1] - bottom[P::B1];
    if (f < 0.0) return bottom[P::H1];
    if (f >= bottom[P::S2]) return bottom[P::H1] + bottom[P::H2];
    return bottom[P::H1] + f * bottom[P::H2] / bottom[P::S2];
}

std::vector<StepProfilePoint> StepProfileTopCorners(const StepProfileValues& top, double totalLength,
                                                     double totalHeight, bool twoStep) {
    namespace P = StepProfile;
    std::vector<StepProfilePoint> points;
    points.push_back({0.0, top[P::H1]});
    points.push_back({top[P::B1], top[P::H1]});
    points.push_back({top[P::B1] + top[P::S1], top[P::H1] + top[P::H2]});
    points.push_back({points[2].x + top[P::B2], top[P::H1] + top[P::H2]});
    if (twoStep) {
        points.push_back({points[3].x + top[P::S2], top[P::H1] + top[P::H2] + top[P::H3]});
        points.push_back({totalLength, totalHeight});
    }
    return points;
}

double StepProfileEdgeCrossing(const StepProfilePoint& a, const StepProfilePoint& b, double y0, double slope) {
    const double u = (b.y - a.y) / (b.x - a.x);
    const double x = (a.y - y0 - a.x * u) / (slope - u);
    return std::isfinite(x) ? x : b.x;
}

double StepProfileLevelCrossing(double level, double y0, double slope, double fallback) {
    const double x = (level - y0) / slope;
    return std::isfinite(x) ? x : fallback;
}
