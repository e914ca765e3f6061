/*
 * Works out the bearing capacity as a chain of steps that hand their values on through the one
 * check record of the result. CalcBearingCapacity sets the order: size and load ratios first, then
 * the level-ground intensity, then on a slope the step reduction, the shoulder intensity and the
 * interpolation between the two. The intensity and overburden formulas themselves are shared ones,
 * called here with the abutment's own method numbers and rounding.
 */
#include "abutment/calc/bearing/bearing_capacity.h"

#include "common/calc/bearing/bearing_factors.h"
#include "common/calc/bearing/bearing_formulas.h"
#include "common/calc/bearing/ultimate_bearing.h"
#include "common/model/globals.h"
#include "common/model/stability/safety_basic_info.h"
#include "common/model/stability/safety_check_records.h"
#include "common/model/stability/safety_direct_info.h"
#include "common/model/text/calc_rounding.h"
#include "common/model/text/design_rounding.h"
#include "common/model/units.h"
#include "common/pile/stability/safety_results.h"

#include <algorithm>
#include <cmath>

namespace abutment::calc {

namespace bearing_capacity_detail {

// Reference values up to this count as zero, which keeps them out of the divisions.
constexpr double kTiny = 0.00001;

// Bearing formulas by the settings' method numbers.
constexpr int kNexcoS55 = 1;
constexpr int kNexcoH2 = 2;
constexpr int kNexcoH9 = 3;

// The older road-bridge formula (and B* without its lower limit) unless the slope method is 0 and
// the edition has the H14 formula.
bool UsesOlderFormula(const CTarvoSafetyDirectInfo& settings) {
    return UsesH14BearingFormula(settings.m_nSlopeCapacityMethod) == 0;
}

// The abutment's method numbers: NEXCO S55, H2 and H9; any other the road-bridge formula.
UltimateBearingFormula AbutmentBearingFormula(int method) {
    if (method == kNexcoS55) return UltimateBearingFormula::NexcoS55;
    if (method == kNexcoH2 || method == kNexcoH9) return UltimateBearingFormula::Nexco;
    return UltimateBearingFormula::RoadBridge;
}

}  // namespace bearing_capacity_detail

using namespace bearing_capacity_detail;

double CalcOverburdenPressure(int direction, const CTarvoSafetyDirectInfo& settings, CTarvoSafetyFoundResult& result) {
    // CalcBearingCapacity does not call this; it takes q as an argument, so the overburden has to
    // be found beforehand.
    return CalcOverburdenLayers(settings, direction, result.m_caseRecord, result.m_checkRecord);
}

void CalcStepReductionFactor(const CTarvoSafetyBasicInfo& summary, CTarvoSafetyFoundResult& result) {
    CalcStepReduction(summary, result.m_checkRecord);
}

double CalcUltimateBearingIntensity(int direction, const CTarvoSafetyDirectInfo& settings,
                                    const CTarvoSafetyBasicInfo& summary, CTarvoSafetyFoundResult& result, double q,
                                    bool onSlope, int variant) {
    // The method mapping and the rounding go in as functions, so the shared routine applies the
    // abutment's numbering and force decimals.
    const UltimateBearingRules rules{AbutmentBearingFormula, settings.m_nSlopeCapacityMethod,
                                     calc_rounding::RoundForce};
    // The leading :: names the shared global function of the same name. A variant other than 1
    // runs the level-ground pass.
    return ::CalcUltimateBearingIntensity(settings, summary, result.m_caseRecord, result.m_checkRecord, direction, q,
                                          onSlope, variant == 1 ? BearingPass::SlopeShoulder : BearingPass::LevelGround,
                                          rules);
}

double InterpolateSlopeBearing(const CTarvoSafetyDirectInfo& settings, CTarvoSafetyFoundResult& result, double b) {
    DirectCheckRecord& check = result.m_checkRecord;
    // The abutment reads no ratio for φ below 0 (the pier's reader takes the φ = 0 line there).
    const double phi = settings.m_dPhi;
    const double r = phi >= 0.0 ? GetGammaBeta0Ratio(phi) : 0.0;
    check.m_dR = r;
    // Reads qu(level) and qu(slope) from the record, so both passes must have run. With 600 and
    // 400, B' 4, r 2 and b 3 the result is 400 + 200·3/8 = 475.
    return calc_rounding::RoundForce(
        InterpolateSlopeBearingIntensity(check.m_dQd, check.m_dQbo, b, check.m_dBearingWidth, r));
}

void CalcBearingCapacity(int direction, const CTarvoSafetyDirectInfo& settings, const CTarvoSafetyBasicInfo& summary,
                         CTarvoSafetyFoundResult& result, double q, double b, bool onSlope) {
    DirectCheckRecord& check = result.m_checkRecord;
    const double widthDash = check.m_dBearingWidth;
    const double bo = settings.m_dBo;
    // B'/Bo to 3 decimals; a reference width of 0 (damaged data) gives 1.0.
    const double ratio = bo > kTiny ? RoundDesignValue(widthDash / bo, 3) : 1.0;
    if (UsesOlderFormula(settings)) {
        // The ratio is not limited here: B' 0.8 on Bo 1.0 gives B* 0.8, while the other branch
        // raises it to 1.0.
        check.m_dBStar = settings.m_nSizeEffectFixed != 0 ? 1.0 : ratio;
    } else {
        check.m_dBStar = std::max(ratio, 1.0);
        const double qo = settings.m_dQo;
        // q 36 on qo 10 gives q* 3.6; q 5 is raised from 0.5 to 1.0 and q 150 is cut from 15 to
        // 10.
        check.m_dQStar = qo > kTiny ? std::clamp(RoundDesignValue(q / qo, 3), 1.0, 10.0) : 1.0;
    }
    check.m_dKappa = 1.0;
    // The level-ground pass runs in every case, since its result is either the final qu or the
    // upper end of the interpolation.
    CalcUltimateBearingIntensity(direction, settings, summary, result, q, onSlope, 0);
    if (onSlope && settings.m_nSlopeCapacityMethod != 0) {
        // The step reduction is put into the record ahead of the shoulder pass, which works on
        // that same record.
        CalcStepReductionFactor(summary, result);
        CalcUltimateBearingIntensity(direction, settings, summary, result, q, onSlope, 1);
        check.m_dQf = InterpolateSlopeBearing(settings, result, b);
    } else {
        // Clears the slope factors and the applied step reduction, so a record used before for a
        // slope does not keep them.
        check.m_dAlphaSlope = check.m_dBetaSlope = 0.0;
        check.m_dEta = 0.0;
        check.m_dQf = check.m_dQd;
    }
    check.m_dRu = check.m_dRuDash = calc_rounding::RoundForce(check.m_dQf * check.m_dBearingArea);
}

}  // namespace abutment::calc
