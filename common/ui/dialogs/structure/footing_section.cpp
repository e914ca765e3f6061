/*
 * Turns the entered step dimensions of a footing into section geometry and into the messages on
 * their consistency. ReadFootingSection fills the values from the model's shape; totals, top
 * segments, underside slopes and outline are worked out from them at each call, so nothing goes
 * stale when a value changes. The flag twoSteps decides whether second-step values count, even if
 * they are not zero. FootingExplanationLines draws on the same totals and segments, so its
 * messages agree with the outline.
 */
#include "common/ui/dialogs/structure/footing_section.h"

#include "common/model/geometry/step_footing_shape.h"

#include <algorithm>

namespace structure_dialogs {

namespace {
// Exact comparison is enough here: a dimension of zero adds 0.0 to the running position, which
// leaves the coordinate unchanged.
bool HasNoLength(const SectionSegment& s) { return s.x0 == s.x1 && s.y0 == s.y1; }
// A length or height the user left as zero (the dialogs' own tolerance).
bool IsSet(double value) { return value > 0.00001; }
}  // namespace

// The first test also keeps a vertical segment from dividing by zero. From (2, 1) to (4, 2), x = 3
// gives 1 + 1 / 2 × 1 = 1.5.
double LineHeightAt(const SectionSegment& s, double x) {
    if (s.x1 == s.x0 || s.y1 == s.y0) return s.y1;
    return s.y0 + (s.y1 - s.y0) / (s.x1 - s.x0) * (x - s.x0);
}

bool CheckSegmentCrossing(const SectionSegment& p, const SectionSegment& q) {
    if (HasNoLength(p) || HasNoLength(q)) return false;
    // Relies on x0 <= x1 and y0 <= y1 in both segments, which holds while the lengths and rises
    // are not negative.
    if (p.x0 > q.x1 || p.x1 < q.x0 || p.y0 > q.y1 || p.y1 < q.y0) return false;
    const double xa = std::max(p.x0, q.x0);
    const double xb = std::min(p.x1, q.x1);
    // A slope from (4, 0) to (5, 1) against a level top at 0.5 over the same x gives (1 − 0.5) ×
    // (0 − 0.5) = −0.25, a crossing.
    return (LineHeightAt(p, xb) - LineHeightAt(q, xb)) * (LineHeightAt(p, xa) - LineHeightAt(q, xa)) < 0.0;
}

double FootingSectionValues::TotalLength() const { return ba1 + sa1 + ba2 + (twoSteps ? sa2 + ba3 : 0.0); }
double FootingSectionValues::TotalHeight() const { return ha1 + ha2 + (twoSteps ? ha3 : 0.0); }
double FootingSectionValues::UndersideWidth() const { return sb1 + bb1 + (twoSteps ? sb2 + bb2 : 0.0); }
double FootingSectionValues::UndersideHeight() const { return hb1 + (twoSteps ? hb2 : 0.0); }

std::vector<NamedSegment> FootingSectionValues::TopSegments() const {
    std::vector<NamedSegment> segments;
    // The running end point, which add moves on by reference: each segment starts exactly where
    // the one before ended, so the calls must follow the order along the top.
    double x = 0.0, y = ha1;
    const auto add = [&](const char* name, double dx, double dy) {
        segments.push_back({name, {x, y, x + dx, y + dy}});
        x += dx;
        y += dy;
    };
    add("BA1", ba1, 0.0);
    add("SA1", sa1, ha2);
    add("BA2", ba2, 0.0);
    if (twoSteps) {
        add("SA2", sa2, ha3);
        add("BA3", ba3, 0.0);
    }
    return segments;
}

std::vector<NamedSegment> FootingSectionValues::UndersideSlopes() const {
    // The underside is measured back from the end side, so its start shifts whenever a top length
    // changes. With 6.0 in all and 2.2 below, SB1 starts at 3.8; an underside wider than the
    // footing gives a negative start.
    const double start = TotalLength() - UndersideWidth();
    std::vector<NamedSegment> slopes{{"SB1", {start, 0.0, start + sb1, hb1}}};
    if (twoSteps) {
        const double x = start + sb1 + bb1;
        slopes.push_back({"SB2", {x, hb1, x + sb2, hb1 + hb2}});
    }
    return slopes;
}

std::vector<std::pair<double, double>> FootingSectionValues::Outline() const {
    const double length = TotalLength();
    std::vector<std::pair<double, double>> points{{0.0, 0.0}};
    double x = length - UndersideWidth(), y = 0.0;
    points.emplace_back(x, y);
    const auto step = [&](double dx, double dy) {
        x += dx;
        y += dy;
        points.emplace_back(x, y);
    };
    step(sb1, hb1);
    step(bb1, 0.0);
    if (twoSteps) {
        step(sb2, hb2);
        step(bb2, 0.0);
    }
    // Up the end-side face and back along the top.
    const std::vector<NamedSegment> top = TopSegments();
    // Taking end points in reverse gives the top corner of the end side first and the end of BA1
    // last; the start of BA1 is no segment's end and is added after the loop.
    for (auto it = top.rbegin(); it != top.rend(); ++it) points.emplace_back(it->segment.x1, it->segment.y1);
    points.emplace_back(0.0, ha1);
    return points;
}

FootingSectionValues ReadFootingSection(const CTarvoFootingShape& shape, bool twoSteps) {
    namespace P = StepProfile;
    // Top and bottom share the index names, so H1 is HA1 in one array and HB1 in the other.
    const StepProfileValues& t = shape.m_dTop;
    const StepProfileValues& b = shape.m_dBottom;
    FootingSectionValues v;
    v.twoSteps = twoSteps;
    v.ha1 = t[P::H1];
    v.ha2 = t[P::H2];
    v.ha3 = t[P::H3];
    v.ba1 = t[P::B1];
    v.ba2 = t[P::B2];
    v.ba3 = t[P::B3];
    v.sa1 = t[P::S1];
    v.sa2 = t[P::S2];
    v.hb1 = b[P::H1];
    v.hb2 = b[P::H2];
    v.bb1 = b[P::B1];
    v.bb2 = b[P::B2];
    v.sb1 = b[P::S1];
    v.sb2 = b[P::S2];
    v.lf = shape.m_dWidth;
    return v;
}

std::vector<std::string> FootingExplanationLines(const FootingSectionValues& v) {
    std::vector<std::string> lines;
    // No test returns early, so one set of values can yield several lines.
    if (v.TotalLength() <= 0.0) lines.emplace_back("ﾌｰﾁﾝｸﾞ幅が設定されていません。");
    if (v.TotalHeight() <= 0.0) lines.emplace_back("ﾌｰﾁﾝｸﾞ高が設定されていません。");
    if (v.lf <= 0.0) lines.emplace_back("段差直角方向ﾌｰﾁﾝｸﾞ幅が設定されていません。");
    const std::vector<NamedSegment> tops = v.TopSegments();
    for (const NamedSegment& slope : v.UndersideSlopes()) {
        for (const NamedSegment& top : tops) {
            if (CheckSegmentCrossing(slope.segment, top.segment))
                lines.push_back(slope.name + "と" + top.name + "が交差します。");
        }
    }
    // Equal widths are already reported, whereas the height test below lets equality pass.
    if (v.UndersideWidth() >= v.TotalLength())
        lines.emplace_back(v.twoSteps ? "下面部の幅(SB1+BB1+SB2+BB2)が全幅以上となっています。"
                                      : "下面部の幅(SB1+BB1)が全幅以上となっています。");
    if (v.UndersideHeight() > v.TotalHeight())
        lines.emplace_back(v.twoSteps ? "下面部の高さ(HB1+HB2)が全高より大きくなっています。"
                                      : "下面部の高さ(HB1)が全高より大きくなっています。");
    // Lengths up to the tolerance count as zero: with HA2 = 0, an SA1 of 0.00001 brings no
    // message, 0.001 does.
    if (v.ha2 <= 0.0 && (IsSet(v.sa1) || IsSet(v.ba2)))
        lines.emplace_back("上面部の高さ(HA2)が０の場合は,SA1,BA2も０にしてください。");
    if (v.twoSteps && v.ha3 <= 0.0 && (IsSet(v.sa2) || IsSet(v.ba3)))
        lines.emplace_back("上面部の高さ(HA3)が０の場合は,SA2,BA3も０にしてください。");
    if (v.hb1 <= 0.0 && (IsSet(v.sb1) || IsSet(v.bb1)))
        lines.emplace_back("下面部の高さ(HB1)が０の場合は,SB1,BB1も０にしてください。");
    if (v.twoSteps && v.hb2 <= 0.0 && (IsSet(v.sb2) || IsSet(v.bb2)))
        lines.emplace_back("下面部の高さ(HB2)が０の場合は,SB2,BB2も０にしてください。");
    return lines;
}

}  // namespace structure_dialogs
