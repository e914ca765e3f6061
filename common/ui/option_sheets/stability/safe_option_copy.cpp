/*
 * Copies chosen members one by one from an edited record into the document's record, so whatever
 * is not named here keeps the target's value. An option added to the sheets of both programs needs
 * a line here too, or its edit is lost when the form takes the result back.
 */
#include "common/ui/option_sheets/stability/safe_option_copy.h"

#include "common/model/stability/safety_allow_records.h"
#include "common/model/stability/safety_direct_info.h"

namespace stability_sheets {

void CopySharedSafeOptions(const CTarvoSafetyDirectInfo& from, CTarvoSafetyDirectInfo& to) {
    to.m_nSlopePosition = from.m_nSlopePosition;
    to.m_nBaseShape = from.m_nBaseShape;
    // The three methods belong together: the sheet keeps each horizontal-ground method at 0 or
    // equal to the slope method, so copying only some of them could leave a mixed state.
    to.m_nSlopeCapacityMethod = from.m_nSlopeCapacityMethod;
    to.m_nLevelCapacityMethod = from.m_nLevelCapacityMethod;
    to.m_nLevelOnSlopeMethod = from.m_nLevelOnSlopeMethod;
    to.m_nBearingFactorInput = from.m_nBearingFactorInput;
    to.m_nSlopeFactorGraph = from.m_nSlopeFactorGraph;
    to.m_nFactorGraph = from.m_nFactorGraph;
    to.m_nStepBackSlope = from.m_nStepBackSlope;
    to.m_nSizeEffectFixed = from.m_nSizeEffectFixed;
    to.m_nSlidingBaseWidth = from.m_nSlidingBaseWidth;
    to.m_nLiveLoadRule = from.m_nLiveLoadRule;
    to.m_bRecalcEarthPressure = from.m_bRecalcEarthPressure;
    to.m_bSlopeAngleCorrection = from.m_bSlopeAngleCorrection;
    to.m_bEmbedmentIncrease = from.m_bEmbedmentIncrease;
    to.m_bDeadLoadBuoyancy = from.m_bDeadLoadBuoyancy;
    to.m_bCrossEccentricity = from.m_bCrossEccentricity;
    to.m_bStepReactionCorrection = from.m_bStepReactionCorrection;
    to.m_bStepSurfaceCheck = from.m_bStepSurfaceCheck;
    to.m_bDeadLoadOverload = from.m_bDeadLoadOverload;
    to.m_bBearingCapacityCheck = from.m_bBearingCapacityCheck;
}

void CopyAllowValues(const CTarvoSafetyDirectAllow& from, CTarvoSafetyDirectAllow& to) {
    to.m_dQa = from.m_dQa;
    to.m_dFs = from.m_dFs;
    to.m_dEccentricityDivisor = from.m_dEccentricityDivisor;
    to.m_dFq = from.m_dFq;
    to.m_dFc = from.m_dFc;
}

}  // namespace stability_sheets
