#pragma once
// The small records of the parapet (胸壁) design: the T-load on the parapet, an arbitrary load on
// it, the bending and shear roots of a face, and the results of the fall-prevention device checks.

#include "common/rc/check/rc_shear_arrangement.h"
#include "common/rc/design/section_arrangement.h"
#include "common/rc/positions/rc_result_root.h"
#include "platform/core/persistent_object.h"

#include <array>
#include <cstdint>
#include <memory>

namespace platform {
class Archive;
}

namespace abutment {

// The T-load (T荷重) on the parapet.
class CTLoadInfo : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    // The defaults, T in the unit system current at construction.
    CTLoadInfo() { Reset(); }

    // Version, then the six values; the version is 0 afterwards.
    void Serialize(platform::Archive& ar) override;
    virtual void Copy(const CTLoadInfo& other) { *this = other; }
    // The defaults (also the T-load dialog's "自動設定(&A)"): T 100 kN (10 tf), a 0.2, b 0.5, W 2.75,
    // factors 1.0 and 1.5.
    void Reset();
    // The increase factor of the allowable stresses of a situation: 0 ordinary, any other seismic.
    double GetIncreaseFactor(int situation) const { return situation == 0 ? m_dFactorOrdinary : m_dFactorSeismic; }

    std::int32_t m_nVersion = 0;
    double m_dT = 0.0;   // one-side load of the T-load
    double m_dA = 0.0;   // side of the loaded area along the bridge axis, m
    double m_dB = 0.0;   // side across the bridge axis, m
    double m_dW = 0.0;   // width occupied by one set of T-loads, m
    double m_dFactorOrdinary = 1.0;
    double m_dFactorSeismic = 1.5;
};

// An arbitrary load on the parapet: its horizontal force over the full width and its height.
class CParapetAnyloadInfo : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    // Version and the four values; the version is 0 afterwards.
    void Serialize(platform::Archive& ar) override;
    void Copy(const CParapetAnyloadInfo& other) { *this = other; }

    std::int32_t m_nVersion = 0;
    std::array<double, 2> m_dStored{};  // stored and copied; neither shown nor edited
    double m_dH = 0.0;                  // "作用力 H"
    double m_dY = 0.0;                  // "作用位置 y", m
};

// The bending root of a parapet face: one result per load case and the bars of the section.
class CParapetMomentRoot : public CRcResultRootBase {
    ZW_DECLARE_PERSISTENT()

public:
    // The arrangement owns an empty singly reinforced rectangle.
    CParapetMomentRoot();

    // The result root, the version, the arrangement in place; the version is 0 afterwards.
    void Serialize(platform::Archive& ar) override;
    void Copy(const CRcResultRootBase& other) override;
    std::unique_ptr<CRcResultBase> CreateResult() const override;
    CRcBentStArrInfo* GetBentBarArrangement() override { return &m_arrangement; }
    const CRcBentStArrInfo& GetBars() const { return m_arrangement; }

    std::int32_t m_nVersion = 0;

private:
    CRcBentStArrInfo m_arrangement;
};

// The shear root of a parapet face.
class CParapetShearRoot : public CRcResultRootBase {
    ZW_DECLARE_PERSISTENT()

public:
    CParapetShearRoot();

    // The result root, the four ints, the arrangement in place; the version is 0 afterwards.
    void Serialize(platform::Archive& ar) override;
    void Copy(const CRcResultRootBase& other) override;
    std::unique_ptr<CRcResultBase> CreateResult() const override;
    // The diagonal-bars-considered flag.
    std::int32_t GetPositionInt() const override { return m_nDiagonalBars; }
    void SetPositionInt(std::int32_t value) override { m_nDiagonalBars = value; }
    CRcShearStArrInfo* GetShearArrangement() override { return &m_arrangement; }
    const CRcShearStArrInfo& GetBars() const { return m_arrangement; }

    std::int32_t m_nVersion = 0;
    std::int32_t m_nInsideParapet = 0;  // 1 when the check section lies below the parapet top
    std::int32_t m_nCheckAtRoot = 0;    // the shear position of the parapet when a check runs
    std::int32_t m_nDiagonalBars = 0;   // diagonal tension bars are considered

private:
    CRcShearStArrInfo m_arrangement;
};

// The results of the fall-prevention device checks (落橋防止構造): the ultimate moment of the parapet
// base, the punching shear around the device and the shear capacity of the parapet.
class CFallingBridgeResult : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    // The five ints, the fifteen values σck .. Ab, the bars-arranged int, the twelve values Ps ..
    // Ss raw; the version is 0 after reading.
    void Serialize(platform::Archive& ar) override;
    void Copy(const CFallingBridgeResult& other) { *this = other; }

    // The concrete's share Sc of the shear capacity; returns the diagonal bars that the rest of HF
    // needs per unit length (mm²/mm or cm²/cm), 0 when the concrete alone suffices.
    double CalcConcreteShare();
    // The diagonal bars' share Ss (with bars arranged and an arrangement given), Ps = Sc + Ss and
    // the capacity flag.
    void CalcShearCapacity(const CRcShearStArrInfo* arrangement);

    std::int32_t m_nVersion = 0;
    std::int32_t m_nAllOk = 0;
    std::int32_t m_nMomentOk = 0;    // Mo ≤ Mu
    std::int32_t m_nCapacityOk = 0;  // HF ≤ Ps
    std::int32_t m_nPunchingOk = 0;  // τ ≤ τa3
    double m_dSigmaCk = 0.0;
    double m_dSigmaSy = 0.0;
    double m_dRd = 0.0;        // superstructure dead-load reaction (0 when HF is entered)
    double m_dHF = 0.0;        // device design force
    double m_dMo = 0.0;        // HF·y at the parapet base
    double m_dMuRaw = 0.0;     // As·σsy·(d − ½·As·σsy/(0.85·σck·b)) in the section's units
    double m_dMu = 0.0;        // in the report's units
    double m_dAs = 0.0;        // axial tension bars
    double m_dD = 0.0;         // effective depth, mm (SI) or cm
    double m_dB = 0.0;         // width across the bridge, mm or cm
    double m_dTau = 0.0;       // punching shear stress
    double m_dTauA3 = 0.0;     // its allowable
    double m_dH = 0.0;         // height of the back-face section, m
    double m_dBufferSize = 0.0;
    double m_dAb = 0.0;        // resisting area of the punching, m²
    std::int32_t m_nBarsArranged = 0;
    double m_dPs = 0.0;        // Sc + Ss
    double m_dSc = 0.0;
    double m_dSs = 0.0;
    double m_dTauC = 0.0;      // mean shear stress carried by the concrete
    double m_dAsForPt = 0.0;
    double m_dCc = 0.0;
    double m_dCe = 0.0;
    double m_dCpt = 0.0;
    double m_dPt = 0.0;        // %
    double m_dCN = 0.0;
    double m_dScRaw = 0.0;     // before the unit conversion
    double m_dSsRaw = 0.0;
};

}  // namespace abutment
