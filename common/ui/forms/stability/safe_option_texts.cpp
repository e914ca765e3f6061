/*
 * Turns the stored option values of a direct foundation into words and writes each to the static
 * whose id the caller gives. Most words come from shared name functions; those for the bearing
 * methods and the slope factor graph come from the caller's function pointers. Only texts are
 * written, so enabling or hiding a control is left to the form.
 */
#include "common/ui/forms/stability/safe_option_texts.h"

#include "common/calc/bearing/bearing_factors.h"
#include "common/model/stability/safety_direct_info.h"
#include "common/model/stability/stability_option_names.h"
#include "common/model/text/name_tables.h"

namespace forms {

void ShowSharedSafeOptions(FormDisplay& out, const CTarvoSafetyDirectInfo& d, int stepPosition,
                           const SafeOptionIds& ids, const SafeOptionWording& words) {
    out.SetText(ids.slopePosition, SlopeSideName(stepPosition, d.m_nSlopePosition));
    out.SetText(ids.baseShape, FootingShapeName(d.m_nBaseShape));
    // Level ground, slope and level ground on a slope each have their own stored method but share
    // one wording function. Both function pointers in the wording are called unconditionally, so
    // they must be set.
    out.SetText(ids.levelMethod, words.bearingStandard(d.m_nLevelCapacityMethod));
    out.SetText(ids.slopeMethod, words.bearingStandard(d.m_nSlopeCapacityMethod));
    out.SetText(ids.levelOnSlopeMethod, words.bearingStandard(d.m_nLevelOnSlopeMethod));
    // As a flag, a stored 2 becomes 1 and reads the same as 1; as an index, 2 is passed on
    // unchanged and looks up its own word.
    const int factorInput = words.factorInputIsFlag ? (d.m_nBearingFactorInput != 0 ? 1 : 0) : d.m_nBearingFactorInput;
    out.SetText(ids.factorInput, CommonOptionText(factorInput));
    out.SetText(ids.slopeFactorGraph, words.bearingGraph(d.m_nSlopeFactorGraph));
    out.SetText(ids.factorGraphSet, BearingGraphSetName(d.m_nFactorGraph));
    out.SetText(ids.stepBackSlope, GetGroundTypeName(d.m_nStepBackSlope));
    out.SetText(ids.sizeEffectFixed, GetFactorModeName(d.m_nSizeEffectFixed));
    out.SetText(ids.slidingWidth, GetBearingWidthModeName(d.m_nSlidingBaseWidth));
    out.SetText(ids.slopeAngleCorrection, GetDoName(d.m_bSlopeAngleCorrection));
    out.SetText(ids.embedmentIncrease, GetDoName(d.m_bEmbedmentIncrease));
    out.SetText(ids.deadLoadBuoyancy, GetConsiderName(d.m_bDeadLoadBuoyancy, 1));
    out.SetText(ids.crossEccentricity, GetConsiderName(d.m_bCrossEccentricity, 1));
    out.SetText(ids.stepReactionCorrection, GetDoName(d.m_bStepReactionCorrection));
    out.SetText(ids.stepSurfaceCheck, GetDoName(d.m_bStepSurfaceCheck));
    out.SetText(ids.deadLoadOverload, GetConsiderName(d.m_bDeadLoadOverload, 1));
    out.SetText(ids.recalcEarthPressure, GetDoName(d.m_bRecalcEarthPressure));
    out.SetText(ids.bearingCheck, GetDoName(d.m_bBearingCapacityCheck));
}

}  // namespace forms
