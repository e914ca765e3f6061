#pragma once
// The least arithmetic of a level-2 fibre calculation, as a plain loop: for each concrete strip the
// strain at its mid-depth, the confined law's stress, the section's width there, and the force and
// moment sums; for each steel term the bilinear law's stress and the force and moment sums. It does
// as many strip and bar evaluations as the moment-curvature routine was counted to make, at the
// state (neutral axis, extreme strain) that the routine found, so that the routine's time over the
// loop's time says how far the routine is from the arithmetic it cannot do without.

#include "bench/rc/column_sections.h"

#include <vector>

class CRcSegmentBase;
class CRcSegmentStressData;

namespace zw_bench {

// The counted evaluations of one point and the state the routine found for it.
struct FibreWork {
    double strips = 0.0;
    double bars = 0.0;
    double x = 0.0;     // neutral-axis depth, mm
    double epsC = 0.0;  // extreme compression strain
};

class FibreBaseline {
public:
    // radius > 0: a solid circle of that radius, else a solid rectangle of the width.
    FibreBaseline(const CRcSegmentBase& segment, const CRcSegmentStressData& data, double height, double width,
                  double radius, std::vector<SteelAtDepth> steel, double ultimateStrain);

    // Force and moment sums of the work's evaluations (returned so that nothing is left out).
    double Run(const FibreWork& work) const;

private:
    double Stress(double strain) const;

    double m_H, m_b, m_R;
    std::vector<SteelAtDepth> m_steel;
    double m_Ec, m_sigmaCc, m_epsCc, m_Edes, m_n;
    double m_tensionStrain, m_ultimateStrain, m_sigmaSy, m_epsSy;
    int m_stripsPerPass;
};

}  // namespace zw_bench
