#include "common/model/stability/safety_direct_info.h"

#include "common/model/document/record_version.h"
#include "common/model/loads/unit_weight.h"
#include "common/model/text/design_rounding.h"
#include "common/model/units.h"
#include "platform/core/archive.h"

#include <algorithm>


ZW_IMPLEMENT_PERSISTENT(CTarvoSafetyDirectInfo, platform::PersistentObject, 0)

double UnitFactorCmOrMm() { return IsSI() ? 10.0 : 1.0; }
double UnitFactorOne() { return 1.0; }
double DefaultSizeEffectExponent() { return -0.3; }

CTarvoSafetyDirectInfo::CTarvoSafetyDirectInfo() : m_dQo(UnitFactorCmOrMm()), m_dCo(UnitFactorCmOrMm()) {}

// Fields 2 to 24 and 25 to 40 in their stored order.
std::array<std::int32_t*, 23> CTarvoSafetyDirectInfo::Options() {
    return {&m_nSlopePosition,        &m_nBaseShape,          &m_nLevelCapacityMethod,    &m_nSlopeCapacityMethod,
            &m_nLevelOnSlopeMethod,   &m_nBearingFactorInput, &m_nSlopeFactorGraph,       &m_nStepBackSlope,
            &m_nSizeEffectFixed,      &m_nSlidingBaseWidth,   &m_nLiveLoadRule,           &m_nOption13,
            &m_bSlopeAngleCorrection, &m_bEmbedmentIncrease,  &m_bDeadLoadBuoyancy,       &m_bCrossEccentricity,
            &m_bStepReactionCorrection, &m_bStepSurfaceCheck, &m_bDeadLoadOverload,       &m_nOption21,
            &m_bRecalcEarthPressure,  &m_bBearingCapacityCheck, &m_nFactorGraph};
}

std::array<double*, 16> CTarvoSafetyDirectInfo::GroundValues() {
    return {&m_dLambda,         &m_dMu,          &m_dNu,   &m_dQo,       &m_dCo,
            &m_dBo,             &m_dCohesionRatio, &m_dSurchargeWeight,  &m_dSurchargeWeightSubmerged,
            &m_dBearingWeight,  &m_dBearingWeightSubmerged, &m_dPhi,   &m_dC,
            &m_dTanPhiB,        &m_dCB,          &m_dGroundValue40};
}

void CTarvoSafetyDirectInfo::Serialize(platform::Archive& ar) {
    PrepareStoredVersion(ar, m_nVersion, 1);
    ar.Transfer(m_nVersion);
    for (std::int32_t* option : Options()) ar.Transfer(*option);
    for (double* value : GroundValues()) ar.Transfer(*value);
    if (g_AbutmentProgram == 0 && m_nVersion >= 1)
        ar.Transfer(m_dGamma);
    else
        m_dGamma = 1.0;
    for (CTarvoSafetySlopeBase& slope : m_slopes) slope.Serialize(ar);
    m_ordinaryAllow.Serialize(ar);
    m_seismicAllow.Serialize(ar);
}

void CTarvoSafetyDirectInfo::ReadPre200Layout(platform::Archive& ar, std::int32_t fileVersion) {
    const std::array<std::int32_t*, 23> options = Options();
    // Old options 1 to 11 are today's first eleven; 12 to 21 follow the size-effect entry.
    for (std::size_t i = 0; i < 11; ++i) ar >> *options[i];
    for (std::size_t i = 12; i < 21; ++i) ar >> *options[i];
    if (fileVersion > 100)
        ar >> *options[21];
    else
        *options[21] = 1;
    *options[22] = 1;
    for (CTarvoSafetyDirectAllow* allow : {&m_ordinaryAllow, &m_seismicAllow})
        for (double* value : {&allow->m_dQa, &allow->m_dFs, &allow->m_dEccentricityDivisor, &allow->m_dFq, &allow->m_dFc})
            ar >> *value;
    double dropped = 0.0;
    for (double* value : {&m_dLambda, &m_dMu, &m_dCo, &m_dBo, &m_dCohesionRatio, &dropped, &dropped,
                          &m_dSurchargeWeight, &m_dSurchargeWeightSubmerged, &m_dGroundValue40, &m_dPhi, &m_dC,
                          &m_dTanPhiB, &m_dCB})
        ar >> *value;
    for (CTarvoSafetySlopeBase& slope : m_slopes)
        for (double* value : {&slope.m_dBeta, &slope.m_dB, &slope.m_dH1, &slope.m_dH2}) ar >> *value;
}

void CTarvoSafetyDirectInfo::PrepareForCheck(const CUnitWeight& weights) {
    m_dPhi = std::min(m_dPhi, 45.0);
    if (m_nSizeEffectFixed != 0 || !(m_dCo != 0.0))
        m_dCohesionRatio = 1.0;
    else
        m_dCohesionRatio = std::clamp(RoundDesignValue(m_dC / m_dCo, 3), 1.0, 10.0);
    m_dSurchargeWeight = weights.m_dSurcharge;
    m_dSurchargeWeightSubmerged = weights.m_dSurchargeSubmerged;
    m_dBearingWeight = weights.m_dGround;
    m_dBearingWeightSubmerged = weights.m_dGroundSubmerged;
}

