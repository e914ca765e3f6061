#include "pier/calc/bearing/direct_bearing_capacity.h"

#include "common/calc/bearing/bearing_factors.h"
#include "pier/calc/print/model_queries.h"
#include "pier/model/tarvo_pcalc.h"

namespace pier::calc {

double DesignGraphBearingFactors::GetNc(double beta, double phi, double tanTheta, int slopeGraphs) {
    return CBCFactor(m_graphSet).GetNc(beta, phi, tanTheta, slopeGraphs);
}

double DesignGraphBearingFactors::GetNgamma(double phi, double tanTheta) {
    return CBCFactor(m_graphSet).GetNgamma(phi, tanTheta);
}

double DesignGraphBearingFactors::GetNq(double phi, double c, double q, double tanTheta) {
    return CalcNq(phi, c, q, tanTheta);
}

double DesignGraphBearingFactors::GetSlopeNgamma(double beta, double phi, double tanTheta) {
    return ::GetSlopeNgamma(beta, phi, tanTheta);
}

double DesignGraphBearingFactors::GetSlipRatio(double phi) { return GetGammaBeta0Ratio(phi); }

int DirectBearingCapacity::Calculate(CTarvoPCalc& model, int direction, int resultIndex,
                                     CTarvoSafetyBasicInfo& summary, CTarvoSafetyFoundResult& result) {
    const CTarvoSafetyDirectInfo& info = model.GetSafetyDirectInfo();
    DesignGraphBearingFactors graphs(info.m_nFactorGraph);
    const double frontMargin = info.m_slopes[direction != 0 ? 1 : 0].m_dB;
    return CalcBearingCapacity(info, direction, summary, result, frontMargin,
                               GetDirectCaseFlag(model, direction, resultIndex), graphs);
}

}  // namespace pier::calc
