#pragma once
// The stepped footing's section along the step direction as the footing dimension dialogs enter it,
// and the tests of its consistency. x runs from the start-side end, y up from the lowest part of the
// underside (m):
//  - the top lies at HA1 over BA1, rises over SA1 to HA1 + HA2, stays level over BA2, and with two
//    steps rises over SA2 by HA3 and stays level over BA3;
//  - the underside lies at 0 up to 全幅 − Wb, rises over SB1 to HB1, stays level over BB1, and with two
//    steps rises over SB2 by HB2 and stays level over BB2 up to 全幅,
// where 全幅 = BA1 + SA1 + BA2 (+ SA2 + BA3), 全高 = HA1 + HA2 (+ HA3), Wb = SB1 + BB1 (+ SB2 + BB2)
// and Hb = HB1 (+ HB2).

#include <string>
#include <vector>

struct CTarvoFootingShape;

namespace structure_dialogs {

// A straight piece of the section from (x0, y0) to (x1, y1).
struct SectionSegment {
    double x0 = 0.0;
    double y0 = 0.0;
    double x1 = 0.0;
    double y1 = 0.0;
};

// Height of the segment's line at x: y0 + (y1 − y0) / (x1 − x0) × (x − x0); a level or vertical
// segment answers its end height y1.
double LineHeightAt(const SectionSegment& segment, double x);

// Whether a slope of the underside crosses a segment of the top: not when either has no length or
// their boxes lie apart (x0 > u1, x1 < u0, y0 > w1 or y1 < w0); else between xa = max(x0, u0) and
// xb = min(x1, u1) the two lines change sides, (P(xb) − Q(xb)) × (P(xa) − Q(xa)) < 0. Touching
// (a product of 0) is no crossing.
bool CheckSegmentCrossing(const SectionSegment& slope, const SectionSegment& top);

struct NamedSegment {
    std::string name;  // "BA1", "SB1", ...
    SectionSegment segment;
};

// The values of the footing dimension dialogs (m).
struct FootingSectionValues {
    bool twoSteps = false;
    double ha1 = 0.0, ha2 = 0.0, ha3 = 0.0;
    double ba1 = 0.0, ba2 = 0.0, ba3 = 0.0;
    double sa1 = 0.0, sa2 = 0.0;
    double hb1 = 0.0, hb2 = 0.0;
    double bb1 = 0.0, bb2 = 0.0;
    double sb1 = 0.0, sb2 = 0.0;
    double lf = 0.0;

    double TotalLength() const;      // 全幅
    double TotalHeight() const;      // 全高
    double UndersideWidth() const;   // Wb
    double UndersideHeight() const;  // Hb

    // The top's segments BA1, SA1, BA2 (SA2, BA3), and the underside's slopes SB1 (SB2).
    std::vector<NamedSegment> TopSegments() const;
    std::vector<NamedSegment> UndersideSlopes() const;
    // The outline, counter-clockwise from the start-side end of the underside: along the underside,
    // up the end-side face, back along the top and down the start-side face. Points (x, y).
    std::vector<std::pair<double, double>> Outline() const;
};

// The values of a model's footing block (one step or two).
FootingSectionValues ReadFootingSection(const CTarvoFootingShape& shape, bool twoSteps);

// The explanation lines of the footing dialogs, in their order.
std::vector<std::string> FootingExplanationLines(const FootingSectionValues& values);

}  // namespace structure_dialogs
