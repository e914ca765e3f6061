#pragma once
// The two plain records that the stability results of both programs embed: the evaluated combination of a load case
// with its summed forces (SafetyCaseRecord), and the checks of a direct foundation for it
// (DirectCheckRecord: eccentricity, sliding, ground reaction intensity, bearing capacity and the
// stepped rock surface, with two StepFaceRecords). Neither has a class record of its own: each is
// written field by field in the layout of a level that its container gives, the current level for
// the current results, and read in the layout of the level that the container derives from its
// own version.

#include <array>
#include <cstdint>

namespace platform {
class Archive;
}

struct SafetyCaseRecord {
    static constexpr int kCurrentLevel = 2;

    // The layout of that level: fields 22 to 29 from level 2 on (a lower level reads them as 0).
    void Serialize(platform::Archive& ar, int level);
    void Reset() { *this = SafetyCaseRecord{}; }
    void CopyFrom(const SafetyCaseRecord& other) { *this = other; }

    // 0 not printed, 1 short form, 2 in full; kept as read, whatever level the layout has.
    std::int32_t m_nPrintSetting = 2;
    std::int32_t m_nCaseIndex = 0;         // index of the load case in the direction's list
    std::int32_t m_nInertiaDirection = 0;  // 0 none, 1 left, 2 right
    std::int32_t m_nAnyloadCount = 0;
    std::int32_t m_nAttribute = 0;
    std::int32_t m_nBuoyancy = 0;          // 1 for the variant with buoyancy
    std::int32_t m_nSeismicStepPressure = 0;  // 1 when the step earth pressure with inertia acts
    std::int32_t m_nAttribute2 = 0;
    double m_dSlopeAngle = 0.0;  // β of the direction, degrees (seismic combinations corrected by atan kh)
    double m_dWaterLevel = 0.0;  // water level for buoyancy; -1.0 without buoyancy
    double m_dV = 0.0;
    double m_dH = 0.0;
    double m_dM = 0.0;                  // about the centre of the footing's underside (ΣM')
    double m_dPermanentV = 0.0;
    double m_dPermanentM = 0.0;
    double m_dPermanentVAcross = 0.0;
    double m_dPermanentMAcross = 0.0;   // absolute moment of the permanent loads across
    double m_dSlidingV = 0.0;           // V of the sliding and overturning checks
    double m_dSlidingM = 0.0;           // M of those checks
    double m_dValue20 = 0.0;
    double m_dStepPressureV = 0.0;      // V of the seismic step earth pressure
    // Level 2 on.
    std::int32_t m_nAttribute3 = 0;
    std::array<double, 3> m_dValues23{};
    std::int32_t m_nStepPressureState = 0;
    double m_dStepPressureH = 0.0;   // H × s (s the step sign of the direction)
    double m_dStepPressureMx = 0.0;  // −Mx × s
    double m_dStepPressureMy = 0.0;  // My × s
};

// One step face of the stepped rock surface check; angles in radians, forces per metre of depth.
struct StepFaceRecord {
    void Serialize(platform::Archive& ar);

    std::int32_t m_nStepLevel = -1;  // footing level whose face is tested; -1 not in use
    double m_dGamma = 0.0;           // unit weight of the bearing ground
    double m_dH = 0.0;               // height of the step face
    double m_dBeta1 = 0.0;           // steepest slip plane examined
    double m_dBeta2 = 0.0;           // flattest slip plane examined
    double m_dQ1 = 0.0;              // ground reaction at the first end of the loaded width
    double m_dQ2 = 0.0;
    double m_dBetaI = 0.0;           // governing slip plane
    double m_dQi = 0.0;
    double m_dLi = 0.0;              // length of the governing slip plane
    double m_dHForce = 0.0;          // "奥行き1m当たりに分担された水平力"
    double m_dV = 0.0;               // sum of the qi
    double m_dTheta = 0.0;           // load inclination, tan θ = H/V
    double m_dTau1 = 0.0;            // shear from the surcharge
    double m_dTau2 = 0.0;            // shear from self weight
    double m_dTauSum = 0.0;          // acting shear τ1 + τ2
    double m_dTauA = 0.0;            // allowable shear C × Li / Fc
    std::int32_t m_bOK = 0;
};

struct DirectCheckRecord {
    static constexpr int kCurrentLevel = 3;

    // The layout of that level: field 35 from level 1 on (a lower level reads θ), 67 to 70 from
    // level 2 on (else 0), Ru from level 3 on (else Ru').
    void Serialize(platform::Archive& ar, int level);
    void Reset() { *this = DirectCheckRecord{}; }
    void CopyFrom(const DirectCheckRecord& other) { *this = other; }

    struct SurchargeLayer {
        double m_dThickness = 0.0;  // hi
        double m_dWeight = 0.0;     // γi
    };

    std::int32_t m_nGoverningFace = 0;
    std::int32_t m_nStepFaceCount = 0;      // step face records filled, 0 to 2
    double m_dBStar = 0.0;                  // B'/Bo to 3 decimals, at least 1
    std::int32_t m_bEccentricityOrdinary = 1;  // 1: e comes from the ordinary forces
    double m_dE = 0.0;                      // governing eccentricity, m
    double m_dEOrdinary = 0.0;              // abs(M/V); 1.0e10 without V
    double m_dEAllow = 0.0;                 // B / eccentricity divisor
    std::int32_t m_bEccentricityOK = 0;
    // The force set with the smaller safety factor against sliding.
    double m_dSlidingArea = 0.0;            // A'
    double m_dSlidingWidth = 0.0;           // B'
    double m_dBs = 0.0;                     // "滑動照査に用いる有効載荷幅"
    double m_dESliding = 0.0;
    double m_dXSliding = 0.0;
    double m_dQ1Sliding = 0.0;
    double m_dQ2Sliding = 0.0;
    double m_dVDash = 0.0;                  // V'
    double m_dHu = 0.0;                     // C_B × A' + V' × tan φB
    double m_dSlidingFactor = 0.0;          // f = Hu/H; 100000 without H
    double m_dHuOverFs = 0.0;
    std::int32_t m_nAreaChoice = 1;         // 1 A' of the bearing check, 0 an area of its own
    std::int32_t m_bSlidingOK = 0;
    double m_dX = 0.0;                      // width over which the ground reaction acts
    double m_dQ1 = 0.0;                     // largest edge pressure; 1.0e20 when not computable
    double m_dQ2 = 0.0;
    std::int32_t m_bReactionOK = 0;
    std::int32_t m_bReactionComputed = 0;   // 0: "計算不能"
    double m_dXUncorrected = 0.0;           // before the correction across the step
    double m_dQ1Uncorrected = 0.0;
    double m_dQ2Uncorrected = 0.0;
    double m_dTheta = 0.0;                  // atan(abs(H/V)), radians
    double m_dAlpha = 0.0;                  // shape factor α on level ground
    double m_dBeta = 0.0;                   // shape factor β on level ground
    double m_dKappa = 0.0;                  // increase for embedment
    double m_dOmega = 0.0;                  // π/4 + φ/2 − θ
    double m_dThetaSliding = 0.0;           // θ of the sliding forces
    double m_dEtaFormula = 0.0;             // "段切り基礎を用いる場合の補正係数" by formula
    double m_dEta = 0.0;                    // η used
    double m_dAlphaSlope = 0.0;
    double m_dBetaSlope = 0.0;
    double m_dBearingArea = 0.0;            // A' = B' × L'
    double m_dBearingWidth = 0.0;           // B'
    double m_dLDash = 0.0;                  // L'
    double m_dNq = 0.0;
    double m_dNc = 0.0;
    double m_dNgamma = 0.0;
    double m_dNcSlope = 0.0;
    double m_dNgammaSlope = 0.0;
    double m_dGamma = 0.0;                  // "支持地盤の単位重量"
    double m_dQd = 0.0;                     // "水平地盤における極限支持力度"
    double m_dR = 0.0;                      // slip-surface edge to load edge on level ground
    double m_dQbo = 0.0;                    // capacity on the slope with the load edge at the crest
    double m_dQf = 0.0;                     // capacity intensity used
    std::int32_t m_nSurchargeLayerCount = 0;  // 0 to 3
    double m_dQ = 0.0;                      // "上載荷重" Σ γi × hi
    std::array<SurchargeLayer, 3> m_layers{};
    double m_dRuDash = 0.0;                 // Ru' = Ru/γ where that factor applies, else Ru
    double m_dQa = 0.0;                     // Ru' / Fq
    std::int32_t m_bBearingOK = 0;
    std::array<StepFaceRecord, 2> m_stepFaces{};
    std::int32_t m_bStepOK = 0;
    // Level 2 on.
    double m_dQStar = 0.0;                  // q/qo within 1 to 10
    double m_dSc = 0.0;
    double m_dSq = 0.0;
    double m_dSgamma = 0.0;
    // Level 3.
    double m_dRu = 0.0;                     // A' × qf
};

