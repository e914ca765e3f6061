#pragma once
// A level-2 section that counts the stress evaluations the moment-curvature routine makes on it,
// without touching the routine: every concrete strip (or piece of a strip cut at a change of the
// law) that lies in the section asks the section its width once, right before its stress is
// evaluated; every call of the bar-by-bar force or moment evaluates the bar law once per steel term
// of the section (SteelTermsPerCall, read off the section's bar loops). Used for one counting run;
// the timed runs use the plain section.

#include "common/rc/level2/rc_section_level2_rectangle.h"
#include "common/rc/section/rc_circle.h"

#include <utility>

namespace zw_bench {

struct EvaluationCounts {
    double strips = 0.0;
    double bars = 0.0;
};

// Steel terms of one bar-by-bar call with the given compression face: the rectangle evaluates each
// layer of its compression and tension faces as one term and, with the side bars counted, each bar
// of the side faces; the circle evaluates each bar.
int SteelTermsPerCall(const CRcSectionLevel2Rectangle& section, int face, int ignoreSideBars);
int SteelTermsPerCall(const CRcCircle& section, int face, int ignoreSideBars);

template <class Section>
class CountingSection final : public Section {
public:
    template <class... Args>
    explicit CountingSection(EvaluationCounts& counts, Args&&... args)
        : Section(std::forward<Args>(args)...), m_counts(counts) {}

    void GetWidthAt(double y, double& outer, double& inner) const override {
        m_counts.strips += 1.0;
        Section::GetWidthAt(y, outer, inner);
    }
    double CalcLevel2RebarForceByBar(int face, double sigmaSy, double x, double e, int ignoreSideBars) override {
        m_counts.bars += SteelTermsPerCall(*this, face, ignoreSideBars);
        return Section::CalcLevel2RebarForceByBar(face, sigmaSy, x, e, ignoreSideBars);
    }
    double CalcLevel2RebarMomentByBar(int face, double sigmaSy, double x, double e, int ignoreSideBars) override {
        m_counts.bars += SteelTermsPerCall(*this, face, ignoreSideBars);
        return Section::CalcLevel2RebarMomentByBar(face, sigmaSy, x, e, ignoreSideBars);
    }

private:
    EvaluationCounts& m_counts;
};

}  // namespace zw_bench
