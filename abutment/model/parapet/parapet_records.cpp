/*
 * Stores, copies and resets the parapet's load and result records, and works out the shear
 * capacity in the device check. The order of the Transfer calls is the stored layout, so a
 * reordered field would misread existing documents. CalcConcreteShare has to run before
 * CalcShearCapacity, which adds the m_dSc left by the first call. Both work on forces, sizes and
 * stresses already filled into the record, in the units chosen by the global unit system.
 */
#include "abutment/model/parapet/parapet_records.h"

#include "common/model/globals.h"
#include "common/model/text/design_rounding.h"
#include "common/rc/check/rc_shear_answer.h"
#include "common/rc/check/shear_correction_factors.h"
#include "common/rc/positions/rc_moment_results.h"
#include "common/rc/section/rc_rectangle.h"
#include "platform/core/archive.h"

#include <cmath>
#include <new>

namespace abutment {

ZW_IMPLEMENT_PERSISTENT(CTLoadInfo, platform::PersistentObject, 0)
ZW_IMPLEMENT_PERSISTENT(CParapetAnyloadInfo, platform::PersistentObject, 0)
ZW_IMPLEMENT_PERSISTENT(CParapetMomentRoot, CRcResultRootBase, 0)
ZW_IMPLEMENT_PERSISTENT(CParapetShearRoot, CRcResultRootBase, 0)
ZW_IMPLEMENT_PERSISTENT(CFallingBridgeResult, platform::PersistentObject, 0)

namespace {
bool ParapetSI() { return g_UnitSystem == 1; }
// Forces of the device checks round to 1 decimal in SI units, 2 in gravitational units.
int ParapetForceDigits() { return ParapetSI() ? 1 : 2; }
}  // namespace

// ---- T-load

void CTLoadInfo::Serialize(platform::Archive& ar) {
    ar.Transfer(m_nVersion);
    for (double* value : {&m_dT, &m_dA, &m_dB, &m_dW, &m_dFactorOrdinary, &m_dFactorSeismic}) ar.Transfer(*value);
    m_nVersion = 0;
}

void CTLoadInfo::Reset() {
    // The number is picked once, from the unit system at the time of the call; nothing here
    // converts it if the system changes later.
    m_dT = ParapetSI() ? 100.0 : 10.0;
    m_dA = 0.2;
    m_dB = 0.5;
    m_dW = 2.75;
    m_dFactorOrdinary = 1.0;
    m_dFactorSeismic = 1.5;
}

// ---- arbitrary load

void CParapetAnyloadInfo::Serialize(platform::Archive& ar) {
    ar.Transfer(m_nVersion);
    for (double* value : {&m_dStored[0], &m_dStored[1], &m_dH, &m_dY}) ar.Transfer(*value);
    m_nVersion = 0;
}

// ---- bending root

CParapetMomentRoot::CParapetMomentRoot() { m_arrangement.SetSection(std::make_unique<CRcRectangleSingle>()); }

void CParapetMomentRoot::Serialize(platform::Archive& ar) {
    CRcResultRootBase::Serialize(ar);
    ar.Transfer(m_nVersion);
    m_arrangement.Serialize(ar);
    m_nVersion = 0;
}

void CParapetMomentRoot::Copy(const CRcResultRootBase& other) {
    if (this == &other) return;
    CRcResultRootBase::Copy(other);
    // A root of another type hands over only its base part; the version and bars of this root then
    // stay as they were.
    if (const auto* root = dynamic_cast<const CParapetMomentRoot*>(&other)) {
        m_nVersion = root->m_nVersion;
        m_arrangement.Copy(&root->m_arrangement);
    }
}

std::unique_ptr<CRcResultBase> CParapetMomentRoot::CreateResult() const {
    // With nothrow, a failed allocation gives a null pointer instead of an exception, so callers
    // have to test the result.
    return std::unique_ptr<CRcResultBase>(new (std::nothrow) CRcBeamMomentResult);
}

// ---- shear root

CParapetShearRoot::CParapetShearRoot() { m_arrangement.SetSection(std::make_unique<CRcRectangleSingle>()); }

void CParapetShearRoot::Serialize(platform::Archive& ar) {
    CRcResultRootBase::Serialize(ar);
    for (std::int32_t* value : {&m_nVersion, &m_nInsideParapet, &m_nCheckAtRoot, &m_nDiagonalBars}) ar.Transfer(*value);
    m_arrangement.Serialize(ar);
    m_nVersion = 0;
}

void CParapetShearRoot::Copy(const CRcResultRootBase& other) {
    if (this == &other) return;
    CRcResultRootBase::Copy(other);
    if (const auto* root = dynamic_cast<const CParapetShearRoot*>(&other)) {
        m_nVersion = root->m_nVersion;
        m_nInsideParapet = root->m_nInsideParapet;
        m_nCheckAtRoot = root->m_nCheckAtRoot;
        m_nDiagonalBars = root->m_nDiagonalBars;
        m_arrangement.Copy(root->m_arrangement);
    }
}

std::unique_ptr<CRcResultBase> CParapetShearRoot::CreateResult() const {
    return std::unique_ptr<CRcResultBase>(new (std::nothrow) CRcBeamShearResult);
}

// ---- device results

void CFallingBridgeResult::Serialize(platform::Archive& ar) {
    for (std::int32_t* value : {&m_nVersion, &m_nAllOk, &m_nMomentOk, &m_nCapacityOk, &m_nPunchingOk}) ar.Transfer(*value);
    for (double* value : {&m_dSigmaCk, &m_dSigmaSy, &m_dRd, &m_dHF, &m_dMo, &m_dMuRaw, &m_dMu, &m_dAs, &m_dD, &m_dB,
                          &m_dTau, &m_dTauA3, &m_dH, &m_dBufferSize, &m_dAb})
        ar.Transfer(*value);
    ar.Transfer(m_nBarsArranged);
    for (double* value : {&m_dPs, &m_dSc, &m_dSs, &m_dTauC, &m_dAsForPt, &m_dCc, &m_dCe, &m_dCpt, &m_dPt, &m_dCN,
                          &m_dScRaw, &m_dSsRaw})
        ar.Transfer(*value);
    // Storing leaves the version untouched here, unlike the other records, which set it to 0 in
    // both directions.
    if (ar.IsLoading()) m_nVersion = 0;
}

double CFallingBridgeResult::CalcConcreteShare() {
    // The depth correction takes metres: 400 mm in SI and 40 cm otherwise both give 0.4.
    const double dMetres = m_dD * (ParapetSI() ? 0.001 : 0.01);
    m_dAsForPt = m_dAs;
    m_dCc = 1.0;
    m_dCe = ShearCorrectionCe(dMetres);
    // As 2000 on b 1000 and d 400 gives 0.5 %. A zero width or depth gives 0 % instead of a
    // division by zero.
    m_dPt = m_dB * m_dD > 0.0 ? RoundDesignValue(m_dAs / (m_dB * m_dD) * 100.0, 3) : 0.0;
    m_dCpt = ShearCorrectionCpt(m_dPt);
    m_dCN = 1.0;
    m_dScRaw = m_dTauC * m_dB * m_dCc * m_dD * m_dCe * m_dCpt;
    // Sc is rounded before HF is compared with it, so the remainder below follows from the rounded
    // figure, not from m_dScRaw.
    m_dSc = RoundDesignValue(m_dScRaw * 0.001, ParapetForceDigits());
    const double rest = m_dHF - m_dSc;
    // Written as negations so that a NaN also ends in 0. A remainder of 50 with σsy 200 and d 400
    // gives 50 × 1150 / 80000 = 0.72; the area is only returned, not kept in the record.
    if (!(rest > 0.0) || !(m_dSigmaSy * m_dD > 0.0)) return 0.0;
    // HF − Sc in kN (tf) to N (kgf), with the lever d/1.15: the bar area per unit length.
    return rest * 1150.0 / (m_dSigmaSy * m_dD);
}

void CFallingBridgeResult::CalcShearCapacity(const CRcShearStArrInfo* arrangement) {
    if (m_nBarsArranged != 0 && arrangement != nullptr && arrangement->m_dSpacing > 0.0) {
        // Degrees to radians.
        const double theta = arrangement->m_dTheta * 0.01745329251994331;
        // Vertical bars (90°) make the bracket 1: Aw 400, d 400, σsy 200 and spacing 200 give
        // 32000000 / 230 = 139130, stored as 139.1 in SI. The branch condition has already
        // excluded a zero spacing.
        m_dSsRaw = (std::sin(theta) + std::cos(theta)) * arrangement->m_dAw * m_dD * m_dSigmaSy /
                   (arrangement->m_dSpacing * 1.15);
        m_dSs = RoundDesignValue(m_dSsRaw * 0.001, ParapetForceDigits());
    } else {
        // Cleared so that the share of an earlier run with bars does not enter Ps.
        m_dSsRaw = 0.0;
        m_dSs = 0.0;
    }
    // Ps adds the two rounded shares, and a capacity exactly equal to HF passes. m_nAllOk is not
    // updated here.
    m_dPs = m_dSc + m_dSs;
    m_nCapacityOk = m_dPs >= m_dHF ? 1 : 0;
}

}  // namespace abutment
