#pragma once
// The ultimate bearing capacity of the abutment's direct foundation for one stability result: the
// overburden q above the base, the ultimate bearing intensity on level ground qu(level) and with the
// load edge at the slope shoulder qu(slope), the final qu between them by the front margin b, and
// Qu = qu·A'. The direct-foundation check reads the bearing-capacity factors (Nc, Nq, Nγ on level
// ground, Nc, Nγ on the slope) and the effective area (B', L', A', ω) into the result's check record
// before it calls; every value found here is written into that record, which the report prints.
//
// Record fields: B* m_dBStar, q* m_dQStar, κ m_dKappa, α/β m_dAlpha/m_dBeta (level) and
// m_dAlphaSlope/m_dBetaSlope (slope), Sc/Sq/Sγ, the step reduction m_dEtaFormula (formula) and
// m_dEta (applied), r(φ) m_dR, qu(level) m_dQd, qu(slope) m_dQbo, qu m_dQf, Qu m_dRuDash and m_dRu.

#include "common/calc/bearing/bearing_formulas.h"

class CTarvoSafetyBasicInfo;
class CTarvoSafetyDirectInfo;
class CTarvoSafetyFoundResult;

namespace abutment::calc {

// q = Σ γ·h over the layers above the base of the direction, split at the water height of the
// result (see CalcOverburdenLayers); stored in the result and returned.
double CalcOverburdenPressure(int direction, const CTarvoSafetyDirectInfo& settings, CTarvoSafetyFoundResult& result);

// The step reduction factor of a stepped base (see CalcStepReduction).
void CalcStepReductionFactor(const CTarvoSafetyBasicInfo& summary, CTarvoSafetyFoundResult& result);

// qu of variant 0 (level ground: Nc, Nq, Nγ) or 1 (slope: Nc and Nγ of the slope, no q·Nq) by the
// method the situation selects, rounded to the force decimals, stored as qu(level) or qu(slope).
double CalcUltimateBearingIntensity(int direction, const CTarvoSafetyDirectInfo& settings,
                                    const CTarvoSafetyBasicInfo& summary, CTarvoSafetyFoundResult& result, double q,
                                    bool onSlope, int variant);

// qu on a slope at the front margin b: qu(slope) + (qu(level) − qu(slope))·b/(r(φ)·B'), where
// r(φ) is the γβ=0 ratio at the settings' φ (stored). From b >= r(φ)·B' on the slope no longer
// reaches the slip surface and qu is qu(level); so also for r(φ) <= 0 (φ below 0). qu(slope) when
// B' is 0.
double InterpolateSlopeBearing(const CTarvoSafetyDirectInfo& settings, CTarvoSafetyFoundResult& result, double b);

// B*, q*, κ, qu(level), on a slope with a slope method other than 0 the step reduction, qu(slope)
// and the interpolated qu, else qu = qu(level); then Qu = qu·A' to the force decimals.
void CalcBearingCapacity(int direction, const CTarvoSafetyDirectInfo& settings, const CTarvoSafetyBasicInfo& summary,
                         CTarvoSafetyFoundResult& result, double q, double b, bool onSlope);

}  // namespace abutment::calc
