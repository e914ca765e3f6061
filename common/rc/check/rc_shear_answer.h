#pragma once
// The answer of a shear check: average shear stress, correction factors, the concrete's share and
// the diagonal tension bars. Lengths mm (SI) or cm, forces kN or tf, stresses N/mm² or kgf/cm².
// The judgement is the base record's judgement flag.

#include "common/rc/positions/rc_result_base.h"

#include <cstdint>
#include <memory>

struct RcShearAnswerData {
    std::int32_t m_nShearVersion = 0;
    std::int32_t m_nDepthChange = 0;   // 1: the effect of a varying effective depth is counted (Sh)
    std::int32_t m_nSpanLimit = 0;     // 1: required bars computed with the shear span a, not d/1.15
    std::int32_t m_nOptionInt = 0;     // copied from the shear-reinforcement data
    std::int32_t m_nIncrease = 0;      // 1: τa1 × 1.5 (editions 0-2) or τc (editions 3, 4)
    std::int32_t m_nReservedInt = 0;   // stored and copied
    double m_dSignValue = 0.0;         // sign compared with the current section force
    double m_dH = 0.0;
    double m_dB = 0.0;
    double m_dHollowHeight = 0.0;
    double m_dHollowWidth = 0.0;
    double m_dBw = 0.0;                // web width
    double m_dD = 0.0;                 // effective depth
    double m_dEdgeAngle1 = 0.0;        // radians, chosen by the sign of M
    double m_dEdgeAngle2 = 0.0;
    double m_dTauA1 = 0.0;             // concrete alone, after corrections
    double m_dTauA2 = 0.0;             // upper allowable average shear stress
    double m_dTauM = 0.0;              // average shear stress
    double m_dSh = 0.0;                // shear with the effect of the varying effective depth
    double m_dSc = 0.0;                // shear carried by the concrete
    double m_dShPrime = 0.0;           // Sh − Sc, not negative
    double m_dTauA = 0.0;              // allowable used for Sc
    double m_dCapacityTerm = 0.0;
    double m_dSs = 0.0;                // shear carried by the provided diagonal bars
    double m_dCapacityTotal = 0.0;
    double m_dSigmaSa = 0.0;           // allowable of the diagonal bars
    double m_dCN = 1.0;                // correction for the axial compressive force
    double m_dMo = 0.0;                // moment that brings the tension-edge stress to zero
    double m_dIc = 0.0;
    double m_dAc = 0.0;
    double m_dHollowArea = 0.0;
    double m_dShapeValue = 0.0;
    double m_dY = 0.0;                 // centroid distance
    double m_dCc = 1.0;                // Cpt · Ce · factor · (α or Cdc) · CN
    double m_dDo = 0.0;                // effective depth at the support face
    // Shear span (negative when not given). Before H8 the span is a = max(a1, a2) and this slot
    // holds the member-end thickness d2 that a1 = L − d2/2 was taken with: the stored results keep
    // it there, so it survives saving and loading.
    double m_dA = 0.0;
    double m_dAGoverning = 0.0;        // larger of a1 and a2 (older editions)
    double m_dA1OrCdcRaw = 0.0;        // older editions a1; newer Cdc as computed
    double m_dA2OrCdsRaw = 0.0;        // older editions a2; newer Cds as computed
    double m_dAs = 0.0;                // tension main bars
    double m_dAlphaOrCdc = 1.0;        // older editions α; newer Cdc used (≥ 1)
    double m_dCds = 1.0;               // Cds used (≤ 1)
    double m_dFactor = 1.0;            // third factor of Cc
    double m_dCe = 1.0;                // correction for the effective depth
    double m_dCpt = 1.0;               // correction for the tension bar ratio
    double m_dPt = 0.0;                // tension bar ratio, %
    double m_dAw = 0.0;                // provided diagonal bars within one spacing
    double m_dS = 0.0;                 // spacing of the diagonal bars
    double m_dTheta = 90.0;            // angle of the diagonal bars, degrees
    double m_dMinDimension = 0.0;      // min(H, b)
    double m_dRatio = 0.0;             // bar-ratio coefficient 0.15, 0.2 or 0.25
    double m_dAwn = 0.0;               // required diagonal bars
    double m_dAwMin = 0.0;             // minimum diagonal bars within one spacing
};

class CRcShearAnswerInfo : public CRcResultBase, public RcShearAnswerData {
    ZW_DECLARE_PERSISTENT()

public:
    // Before H8: d2 of the deep-beam span a1 = L − d2/2 (section units).
    double DeepBeamEndThickness() const { return m_dA; }
    // The shear span a as the tables name it "せん断スパン ａ": from H8 the span slot; before H8 the
    // larger of the deep-beam spans a1 and a2 (the slot holds d2 there). Not above 0: none.
    double ShearSpan() const;
    // The result base, then int32 version (0), the five ints, the 47 doubles.
    void Serialize(platform::Archive& ar) override;
    void Copy(const CRcResultBase& other) override;
    std::unique_ptr<CRcResultBase> CreateNew() const override;
    double GetSignValue() const override { return m_dSignValue; }
    void SetSignValue(double value) override { m_dSignValue = value; }

    // The steps of the shear check, in this order. Each returns false, storing nothing, when a
    // section value it divides by is zero (or the result is not finite).
    // CN from N, Ac, Ic, y and M (use 0: CN = 1).
    bool CalcAxialCorrection(int use);
    // α, or Cdc and Cds, from a and do (use 0: both 1). Newer editions clear *depthChange.
    bool CalcShearSpanFactors(int use, std::int32_t* depthChange);
    // Ce, pt and Cpt from d, bw and As (newer editions).
    bool CalcSizeCorrections();
    // Sh from S, M, d and the edge angles.
    bool CalcReducedShear();
    // Sc from d, bw, τa (and the hollow area when deductHollow).
    bool CalcConcreteShear(int deductHollow);
};

// A footing's or cap beam's shear result.
class CRcBeamShearResult : public CRcShearAnswerInfo {
    ZW_DECLARE_PERSISTENT()

public:
    // The shear answer, int32 version (0), the three ints.
    void Serialize(platform::Archive& ar) override;
    void Copy(const CRcResultBase& other) override;
    std::unique_ptr<CRcResultBase> CreateNew() const override;
    std::unique_ptr<CRcResultBase> Duplicate() const override;

    std::int32_t m_nBeamShearVersion = 0;
    std::int32_t m_nTauA1Ok = 0;   // 1 when τm ≤ τa1
    std::int32_t m_nTauA2Ok = 0;   // 1 when τm ≤ τa2
    std::int32_t m_nStoredInt = 0; // stored and copied
};

// A column's shear result.
class CRcColumnShearResult : public CRcShearAnswerInfo {
    ZW_DECLARE_PERSISTENT()

public:
    // The shear answer, int32 version (0), the three ints, one double.
    void Serialize(platform::Archive& ar) override;
    void Copy(const CRcResultBase& other) override;
    std::unique_ptr<CRcResultBase> CreateNew() const override;

    std::int32_t m_nColumnShearVersion = 0;
    std::int32_t m_nTauA1Ok = 0;
    std::int32_t m_nTauA2Ok = 0;
    std::int32_t m_nStoredInt = 0;
    double m_dStoredValue = 0.0;
};
