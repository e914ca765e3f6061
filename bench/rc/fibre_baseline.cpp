/*
 * Repeats a counted number of strip and bar evaluations at a fixed neutral axis and extreme
 * strain, with no search for equilibrium. The constructor copies the law's constants and takes
 * over the steel list, so a run needs neither the segment nor the section. Each run cycles through
 * the strips and the steel terms until the counts are used up.
 */
#include "bench/rc/fibre_baseline.h"

#include "common/rc/level2/rc_segment_records.h"

#include <algorithm>
#include <cmath>

namespace zw_bench {

FibreBaseline::FibreBaseline(const CRcSegmentBase& segment, const CRcSegmentStressData& data, double height,
                             double width, double radius, std::vector<SteelAtDepth> steel, double ultimateStrain)
    : m_H(height),
      m_b(width),
      m_R(radius),
      m_steel(std::move(steel)),
      m_Ec(segment.m_dEc),
      m_sigmaCc(data.m_dSigmaCc),
      m_epsCc(data.m_dEpsCc),
      m_Edes(data.m_dEdes),
      m_n(data.m_dCurveExponent),
      m_tensionStrain(data.m_dTensionLimitStrain),
      m_ultimateStrain(ultimateStrain),
      m_sigmaSy(segment.m_dSigmaSy),
      m_epsSy(segment.m_dEpsSy),
      m_stripsPerPass(std::max(segment.m_nStripCount, 1)) {}

double FibreBaseline::Stress(double strain) const {
    // Confined concrete: the rising curve (either sign), the straight descent beyond the peak.
    if (strain > m_epsCc) return m_sigmaCc - m_Edes * (strain - m_epsCc);
    // The magnitude keeps the power defined for negative strain with a fractional exponent; the
    // sign is put back in the next line.
    const double rise = std::pow(std::fabs(strain) / m_epsCc, m_n - 1.0) / m_n;
    return m_Ec * strain * (strain >= 0.0 ? 1.0 - rise : 1.0 + rise);
}

// Needs nonzero x and epsC, which are divisors, and at least one steel term when bars are counted.
double FibreBaseline::Run(const FibreWork& work) const {
    const double x = work.x, epsC = work.epsC, mid = m_H / 2.0;
    // Strips from the crushed depth down to the tension-limit depth, pass after pass.
    const double top = std::max(0.0, x * (1.0 - m_ultimateStrain / epsC));
    // Strain at depth y is epsC · (x − y) / x, solved here for y; a negative limit strain lands
    // below the neutral axis.
    const double bottom = std::min(m_H, x * (1.0 - m_tensionStrain / epsC));
    const double dy = (bottom - top) / m_stripsPerPass;
    double force = 0.0, moment = 0.0;
    const long strips = static_cast<long>(work.strips);
    for (long i = 0, k = 0; i < strips; ++i) {
        const double y = top + (static_cast<double>(k) + 0.5) * dy;
        // With 50 strips a pass, 120 counted strips make two full passes and 20 strips of a third.
        if (++k == m_stripsPerPass) k = 0;
        double width = m_b;
        if (m_R > 0.0) {
            const double offset = m_R - y;
            // The clamp keeps rounding at the circle's edge from giving a negative root.
            width = 2.0 * std::sqrt(std::max(m_R * m_R - offset * offset, 0.0));
        }
        const double f = width * Stress(epsC * (x - y) / x) * dy;
        force += f;
        moment += f * (mid - y);
    }
    // Steel terms, bilinear: yielded beyond e from the neutral axis.
    const double e = m_epsSy * x / epsC;
    const long bars = static_cast<long>(work.bars);
    const std::size_t terms = m_steel.size();
    for (long i = 0, j = 0; i < bars; ++i) {
        const SteelAtDepth& s = m_steel[static_cast<std::size_t>(j)];
        if (++j == static_cast<long>(terms)) j = 0;
        // With x = 400 and e = 200, steel at depth 100 yields in compression, while steel at 500
        // takes half the yield stress in tension.
        const double stress = s.depth <= x - e ? m_sigmaSy : s.depth >= x + e ? -m_sigmaSy : m_sigmaSy * (x - s.depth) / e;
        force += s.area * stress;
        moment += s.area * stress * (mid - s.depth);
    }
    // The sum has no physical meaning; it makes the result depend on both totals.
    return force + moment;
}

}  // namespace zw_bench
