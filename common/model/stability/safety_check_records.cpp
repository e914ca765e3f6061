#include "common/model/stability/safety_check_records.h"

#include "platform/core/archive.h"

#include <initializer_list>

namespace {

void TransferSafetyDoubles(platform::Archive& ar, std::initializer_list<double*> values) {
    for (double* value : values) ar.Transfer(*value);
}

void TransferSafetyInts(platform::Archive& ar, std::initializer_list<std::int32_t*> values) {
    for (std::int32_t* value : values) ar.Transfer(*value);
}

}  // namespace

void SafetyCaseRecord::Serialize(platform::Archive& ar, int level) {
    TransferSafetyInts(ar, {&m_nPrintSetting, &m_nCaseIndex, &m_nInertiaDirection, &m_nAnyloadCount, &m_nAttribute,
                      &m_nBuoyancy, &m_nSeismicStepPressure, &m_nAttribute2});
    TransferSafetyDoubles(ar, {&m_dSlopeAngle, &m_dWaterLevel, &m_dV, &m_dH, &m_dM, &m_dPermanentV, &m_dPermanentM,
                         &m_dPermanentVAcross, &m_dPermanentMAcross, &m_dSlidingV, &m_dSlidingM, &m_dValue20,
                         &m_dStepPressureV});
    if (level < 2) {
        m_nAttribute3 = 0;
        m_dValues23 = {};
        m_nStepPressureState = 0;
        m_dStepPressureH = m_dStepPressureMx = m_dStepPressureMy = 0.0;
        return;
    }
    ar.Transfer(m_nAttribute3);
    TransferSafetyDoubles(ar, {&m_dValues23[0], &m_dValues23[1], &m_dValues23[2]});
    ar.Transfer(m_nStepPressureState);
    TransferSafetyDoubles(ar, {&m_dStepPressureH, &m_dStepPressureMx, &m_dStepPressureMy});
}

void StepFaceRecord::Serialize(platform::Archive& ar) {
    ar.Transfer(m_nStepLevel);
    TransferSafetyDoubles(ar, {&m_dGamma, &m_dH, &m_dBeta1, &m_dBeta2, &m_dQ1, &m_dQ2, &m_dBetaI, &m_dQi, &m_dLi,
                         &m_dHForce, &m_dV, &m_dTheta, &m_dTau1, &m_dTau2, &m_dTauSum, &m_dTauA});
    ar.Transfer(m_bOK);
}

void DirectCheckRecord::Serialize(platform::Archive& ar, int level) {
    TransferSafetyInts(ar, {&m_nGoverningFace, &m_nStepFaceCount});
    ar.Transfer(m_dBStar);
    ar.Transfer(m_bEccentricityOrdinary);
    TransferSafetyDoubles(ar, {&m_dE, &m_dEOrdinary, &m_dEAllow});
    ar.Transfer(m_bEccentricityOK);
    TransferSafetyDoubles(ar, {&m_dSlidingArea, &m_dSlidingWidth, &m_dBs, &m_dESliding, &m_dXSliding, &m_dQ1Sliding,
                         &m_dQ2Sliding, &m_dVDash, &m_dHu, &m_dSlidingFactor, &m_dHuOverFs});
    TransferSafetyInts(ar, {&m_nAreaChoice, &m_bSlidingOK});
    TransferSafetyDoubles(ar, {&m_dX, &m_dQ1, &m_dQ2});
    TransferSafetyInts(ar, {&m_bReactionOK, &m_bReactionComputed});
    TransferSafetyDoubles(ar, {&m_dXUncorrected, &m_dQ1Uncorrected, &m_dQ2Uncorrected, &m_dTheta, &m_dAlpha, &m_dBeta,
                         &m_dKappa, &m_dOmega});
    if (level >= 1)
        ar.Transfer(m_dThetaSliding);
    else
        m_dThetaSliding = m_dTheta;
    // Fields 36 to 52, then Ru' and Qa ahead of the surcharge layers.
    TransferSafetyDoubles(ar, {&m_dEtaFormula, &m_dEta, &m_dAlphaSlope, &m_dBetaSlope, &m_dBearingArea, &m_dBearingWidth,
                         &m_dLDash, &m_dNq, &m_dNc, &m_dNgamma, &m_dNcSlope, &m_dNgammaSlope, &m_dGamma, &m_dQd,
                         &m_dR, &m_dQbo, &m_dQf, &m_dRuDash, &m_dQa});
    ar.Transfer(m_nSurchargeLayerCount);
    ar.Transfer(m_dQ);
    for (SurchargeLayer& layer : m_layers) TransferSafetyDoubles(ar, {&layer.m_dThickness, &layer.m_dWeight});
    ar.Transfer(m_bBearingOK);
    for (StepFaceRecord& face : m_stepFaces) face.Serialize(ar);
    ar.Transfer(m_bStepOK);
    if (level >= 2)
        TransferSafetyDoubles(ar, {&m_dQStar, &m_dSc, &m_dSq, &m_dSgamma});
    else
        m_dQStar = m_dSc = m_dSq = m_dSgamma = 0.0;
    if (level >= 3)
        ar.Transfer(m_dRu);
    else
        m_dRu = m_dRuDash;
}

