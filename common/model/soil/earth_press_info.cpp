#include "common/model/soil/earth_press_info.h"

#include "common/model/globals.h"
#include "platform/core/archive.h"

#include <algorithm>
#include <utility>

ZW_IMPLEMENT_PERSISTENT(CEpInputInfo, platform::PersistentObject, 0)
ZW_IMPLEMENT_PERSISTENT(CEpBlockInfo, platform::PersistentObject, 0)
ZW_IMPLEMENT_PERSISTENT(CEarthPressRatioInfo, CEpBlockInfo, 0)
ZW_IMPLEMENT_PERSISTENT(CEarthPressInfo, platform::PersistentObject, 1)

void CEpInputInfo::Serialize(platform::Archive& ar) {
    if (ar.IsStoring()) m_nVersion = 1;
    ar.Transfer(m_nVersion);
    ar.Transfer(m_dPv[0]);
    ar.Transfer(m_dPh[0]);
    ar.Transfer(m_dY[0]);
    if (ar.IsLoading() && m_nVersion <= 0) {
        // Records before the buoyancy split held one case: it serves both.
        m_dPv[1] = m_dPv[0];
        m_dPh[1] = m_dPh[0];
        m_dY[1] = m_dY[0];
    } else {
        ar.Transfer(m_dPv[1]);
        ar.Transfer(m_dPh[1]);
        ar.Transfer(m_dY[1]);
    }
    m_nVersion = 1;
}

void CEpBlockInfo::Serialize(platform::Archive& ar) {
    if (ar.IsStoring()) {
        ar << std::int32_t{0};
    } else {
        ar >> m_nVersion;
    }
    ar.Transfer(m_dValue1);
    ar.Transfer(m_dValue2);
}

CEarthPressInfo::CEarthPressInfo(std::int32_t wallFrictionRule, std::int32_t loadWidthRule, double surcharge)
    : m_nWallFrictionRule(wallFrictionRule), m_nLoadWidthRule(loadWidthRule), m_dQ(surcharge) {}

double CEarthPressInfo::GetCoefficient(int kind, int slot) const {
    if (kind < 0 || static_cast<std::size_t>(kind) >= m_dK.size()) return 0.0;
    const auto& slots = m_dK[static_cast<std::size_t>(kind)];
    if (slot < 0 || static_cast<std::size_t>(slot) >= slots.size()) return 0.0;
    return slots[static_cast<std::size_t>(slot)];
}

// Stream layout (version 6):
//   int version; ints input method, active/passive rule, wall friction rule, acting width rule,
//   water ordinary, water seismic, option 1; doubles φ, C, q, q seismic, the four δ, kH[0], kH[1];
//   [version >= 1] γ, γ', int passive limits, δ peak, δ limit, α limit, ints option 2, soil type,
//   level-2 active method, result handling, level-2 passive method, doubles a0, a1, φpeak, φres,
//   α, θ, θs1, θs2, the coefficients slot-major (version 6) or slot 0 only (versions 1 to 5);
//   [version >= 3] kH at crossing; [version >= 4] H; [version >= 5] KH[0], KV[0], KH[1], KV[1];
//   the four entered pressures; the five blocks.
void CEarthPressInfo::Serialize(platform::Archive& ar) {
    if (ar.IsStoring()) m_nVersion = kCurrentVersion;
    ar.Transfer(m_nVersion);
    const std::int32_t version = m_nVersion;
    const bool storing = ar.IsStoring();

    for (std::int32_t* value : {&m_nInputMethod, &m_nActivePassiveRule, &m_nWallFrictionRule, &m_nLoadWidthRule,
                                &m_bWaterOrdinary, &m_bWaterSeismic, &m_nOption1})
        ar.Transfer(*value);
    for (double* value : {&m_dPhi, &m_dC, &m_dQ, &m_dQSeismic, &m_dDeltaActive, &m_dDeltaActiveSeismic,
                          &m_dDeltaPassive, &m_dDeltaPassiveSeismic, &m_dKh[0]})
        ar.Transfer(*value);
    if (storing || version >= 6) {
        ar.Transfer(m_dKh[1]);
    } else {
        m_dKh[1] = m_dKh[0];  // one seismic coefficient served both motions
    }

    if (storing || version >= 1) {
        TransferLevel2Block(ar);
    } else {
        ApplyVersion0Defaults();
    }
    if (storing || version >= 3) ar.Transfer(m_dKhCrossing);
    if (storing || version >= 4) ar.Transfer(m_dH);
    if (storing || version >= 5) {
        for (int seismic = 0; seismic < 2; ++seismic) {
            ar.Transfer(m_dKH[seismic]);
            ar.Transfer(m_dKV[seismic]);
        }
    }
    for (CEpInputInfo& input : m_input) input.Serialize(ar);
    for (CEpBlockInfo& block : m_blocks) block.Serialize(ar);

    if (storing) return;
    // The acting height used to be the first block's first value.
    if (version < 4) m_dH = m_blocks[0].m_dValue1;
    // Versions 0 and 1 held the two seismic δ the other way round; an entered δ was stored right.
    if (version <= 1 && m_nWallFrictionRule != 2) std::swap(m_dDeltaActiveSeismic, m_dDeltaActiveSeismicPeak);
}

void CEarthPressInfo::TransferLevel2Block(platform::Archive& ar) {
    ar.Transfer(m_dGamma);
    ar.Transfer(m_dGammaSubmerged);
    ar.Transfer(m_bPassiveLimit);
    for (double* value : {&m_dDeltaActiveSeismicPeak, &m_dDeltaLimit, &m_dAlphaLimit}) ar.Transfer(*value);
    for (std::int32_t* value : {&m_nOption2, &m_nSoilType, &m_nLevel2ActiveMethod, &m_nLevel2ResultHandling,
                                &m_nLevel2PassiveMethod})
        ar.Transfer(*value);
    for (double* value : {&m_dA0, &m_dA1, &m_dPhiPeak, &m_dPhiRes, &m_dAlpha, &m_dTheta, &m_dThetaS1, &m_dThetaS2})
        ar.Transfer(*value);
    if (ar.IsStoring() || m_nVersion >= 6) {
        for (int slot = 0; slot < 2; ++slot)
            for (auto& kind : m_dK) ar.Transfer(kind[slot]);
    } else {
        // Versions 1 to 5 knew one seismic motion: its coefficients serve both slots.
        for (auto& kind : m_dK) {
            ar >> kind[0];
            kind[1] = kind[0];
        }
    }
}

void CEarthPressInfo::ApplyVersion0Defaults() {
    // γ and γ' keep their values: the model root sets them from the unit weights.
    m_bPassiveLimit = 0;
    m_dDeltaActiveSeismicPeak = 0.0;
    m_dDeltaLimit = 0.0;
    m_dAlphaLimit = GetPassiveLimitDefault();
    m_nOption2 = 1;
    m_nSoilType = 0;
    m_nLevel2ActiveMethod = 0;
    m_nLevel2ResultHandling = 0;
    m_nLevel2PassiveMethod = 0;
    m_dA0 = m_dA1 = 0.0;
    m_dPhiPeak = 50.0;
    m_dPhiRes = 35.0;
    m_dAlpha = m_dTheta = m_dThetaS1 = m_dThetaS2 = 0.0;
    for (auto& kind : m_dK) kind = {};
}

double CEarthPressInfo::GetWallFriction(int passive, int seismic, int peak, int level1) const {
    const bool levelOneOrdinary = level1 != 0 && seismic == 0;
    if (passive != 0) return levelOneOrdinary ? m_dDeltaPassive : m_dDeltaPassiveSeismic;
    if (levelOneOrdinary) return m_dDeltaActive;
    return peak != 0 ? m_dDeltaActiveSeismicPeak : m_dDeltaActiveSeismic;
}

void CEarthPressInfo::SetWallFriction(int passive, int seismic, double delta, int peak, int level1) {
    const bool levelOneOrdinary = level1 != 0 && seismic == 0;
    if (passive != 0) {
        (levelOneOrdinary ? m_dDeltaPassive : m_dDeltaPassiveSeismic) = delta;
    } else if (levelOneOrdinary) {
        m_dDeltaActive = delta;
    } else if (peak != 0) {
        m_dDeltaActiveSeismicPeak = delta;
        // Editions before the newest know one seismic δ: keep both the same.
        if (g_CodeEdition < 4) m_dDeltaActiveSeismic = delta;
    } else {
        m_dDeltaActiveSeismic = delta;
    }
}

double CEarthPressInfo::CalcWallFriction(int passive, int seismic, double angle, int peak, int store, int level1) {
    const bool levelOneOrdinary = level1 != 0 && seismic == 0;
    double delta = angle < 0.0 ? m_dPhi : angle;
    switch (m_nWallFrictionRule) {
    case 1:  // soil on concrete
        delta = levelOneOrdinary ? delta / 3.0 : 0.0;
        break;
    case 2:  // entered
        delta = GetWallFriction(passive, seismic, peak, level1);
        break;
    default:  // soil on soil
        if (!levelOneOrdinary) delta *= 0.5;
        break;
    }
    // The limit bounds the size of a passive angle, whichever sign it was entered with.
    if (passive != 0 && m_bPassiveLimit != 0)
        delta = delta < 0.0 ? -std::min(-delta, m_dDeltaLimit) : std::min(delta, m_dDeltaLimit);
    if (store != 0 && m_nWallFrictionRule != 2) SetWallFriction(passive, seismic, delta, peak, level1);
    return delta;
}
