#pragma once
// The ultimate bearing capacity as the direct-foundation check asks for it: the factors read from
// the design graphs of the chosen set, the front margin of the direction's slope, and whether the
// case stands on the slope.

#include "pier/calc/bearing/bearing_capacity.h"
#include "pier/calc/stability/direct_foundation.h"

namespace pier::calc {

// The digitised graphs of a graph set (0 the new values, 1 the older ones).
class DesignGraphBearingFactors : public BearingFactorGraphs {
public:
    explicit DesignGraphBearingFactors(int graphSet) : m_graphSet(graphSet) {}
    double GetNc(double beta, double phi, double tanTheta, int slopeGraphs) override;
    double GetNgamma(double phi, double tanTheta) override;
    double GetNq(double phi, double c, double q, double tanTheta) override;
    double GetSlopeNgamma(double beta, double phi, double tanTheta) override;
    double GetSlipRatio(double phi) override;

private:
    int m_graphSet;
};

class DirectBearingCapacity : public BearingCapacityCalculator {
public:
    int Calculate(CTarvoPCalc& model, int direction, int resultIndex, CTarvoSafetyBasicInfo& summary,
                  CTarvoSafetyFoundResult& result) override;
};

}  // namespace pier::calc
