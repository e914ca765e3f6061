#include "common/model/loads/linear_load.h"

#include "common/model/text/calc_rounding.h"

#include <algorithm>
#include <cmath>

int ClipLinearLoad(LinearLoad& load, double from, double to) {
    // Interpolation divides by the length: a load without one has nothing to clip.
    if (!(load.l > 0.0)) return 0;
    const LinearLoad given = load;
    if (given.x1 < from) {
        load.x1 = from;
        load.q1 = calc_rounding::RoundIntensity(given.q1 + (given.q2 - given.q1) / given.l * (from - given.x1));
    }
    if (given.x1 + given.l > to) {
        load.q2 = calc_rounding::RoundIntensity(given.q1 + (given.q2 - given.q1) / given.l * (to - given.x1));
        load.l = to - load.x1;
    } else {
        load.l = given.x1 + given.l - load.x1;
    }
    return (load.l > 0.0 && (load.q1 != 0.0 || load.q2 != 0.0)) ? 1 : 0;
}

int ClipLinearLoadFrom(LinearLoad& load, double from) {
    if (!(load.l > 0.0)) return 0;
    if (load.x1 < from) {
        load.q1 = calc_rounding::RoundIntensity(load.q1 + (from - load.x1) * (load.q2 - load.q1) / load.l);
        load.l = load.x1 + load.l - from;
        load.x1 = from;
    }
    return load.l > 0.0 ? 1 : 0;
}

ForcePair LinearLoadForce(const LinearLoad& load, double width) {
    ForcePair out;
    out.v = calc_rounding::RoundForce(load.l * (width * (load.q1 + load.q2)) / 2.0);
    const double sum = load.q1 + load.q2;
    const double centroid = std::fabs(sum) > 0.0001 ? load.x1 + load.l * (load.q1 + 2.0 * load.q2) / sum / 3.0
                                                    : load.x1 + load.l / 2.0;
    const double lever = calc_rounding::RoundLength(centroid);
    out.mx = calc_rounding::RoundForce(lever * out.v);
    return out;
}

ForcePair LinearLoadPartForce(const LinearLoad& load, double from, double to, double width) {
    ForcePair out;
    if (!(load.l > 0.0)) return out;
    const double a = std::max(load.x1, from), b = std::min(load.x1 + load.l, to);
    const double l = b - a;
    if (!(l > 0.0)) return out;
    const double u = (load.q2 - load.q1) / load.l;
    const double w = load.q1 - load.x1 * u;
    const double q1 = calc_rounding::RoundIntensity(u * a + w), q2 = calc_rounding::RoundIntensity(u * b + w);
    out.v = calc_rounding::RoundForce((q1 + q2) * width * l / 2.0);
    const double centroid = q1 + q2 != 0.0 ? a + (q1 + 2.0 * q2) / (q1 + q2) * l / 3.0 : a + l / 2.0;
    const double lever = calc_rounding::RoundLength(centroid);
    out.mx = calc_rounding::RoundForce(out.v * lever);
    return out;
}
