/*
 * Stores, copies and clones the level-2 results, and computes eN for a direct foundation. Each
 * derived class lets the base handle the force table and case attributes first, then adds its own
 * values. Copying works through base references, so a source of the other result class passes on
 * only the shared part.
 */
#include "common/pile/stability/safety_lv2_results.h"

#include "common/model/text/design_rounding.h"
#include "common/pile/stability/eq_case_info.h"
#include "platform/core/archive.h"

#include <algorithm>
#include <cmath>

ZW_IMPLEMENT_ABSTRACT(CTarvoSafetyLV2Base, CForceTableRoot, 0)
ZW_IMPLEMENT_PERSISTENT(CTarvoSafetyLV2FoundResult, CTarvoSafetyLV2Base, 0)
ZW_IMPLEMENT_PERSISTENT(CTarvoSafetyLV2PileResult, CTarvoSafetyLV2Base, 0)

void CTarvoSafetyLV2Base::Serialize(platform::Archive& ar) {
    CForceTableRoot::Serialize(ar);
    // The order of this list is the stored order; changing it would misread existing documents.
    for (std::int32_t* value :
         {&m_nLV2Attribute, &m_nLV2Legacy, &m_nInertiaDirection, &m_nBuoyancy, &m_nSoilConstant, &m_nGroundMotion})
        ar.Transfer(*value);
}

void CTarvoSafetyLV2Base::CopyFrom(const CTarvoSafetyLV2Base& other) {
    if (&other == this) return;
    CForceTableRoot::CopyFrom(other);
    m_nLV2Attribute = other.m_nLV2Attribute;
    m_nLV2Legacy = other.m_nLV2Legacy;
    m_nInertiaDirection = other.m_nInertiaDirection;
    m_nBuoyancy = other.m_nBuoyancy;
    m_nSoilConstant = other.m_nSoilConstant;
    m_nGroundMotion = other.m_nGroundMotion;
}

// m_nLV2Attribute is not set from the case and keeps its value.
void CTarvoSafetyLV2Base::ConvertBaseFromEqCase(const CEqCaseInfo& eqCase) {
    CForceTableRoot::CopyFrom(eqCase);
    m_nLV2Legacy = eqCase.GetLegacyValue();
    m_nInertiaDirection = eqCase.m_nSide;
    m_nBuoyancy = eqCase.m_nBuoyancy;
    m_nSoilConstant = eqCase.m_nSoilConstant;
    m_nGroundMotion = eqCase.m_nGroundMotion;
}

void CTarvoSafetyLV2FoundResult::Serialize(platform::Archive& ar) {
    CTarvoSafetyLV2Base::Serialize(ar);
    // The version is forced only when storing; on loading, the one read must survive until the
    // branch below.
    if (ar.IsStoring()) m_nVersion = 1;
    ar.Transfer(m_nVersion);
    for (double* value : {&m_dWU, &m_dHU, &m_dKhcU, &m_dWP, &m_dHP, &m_dKhcP, &m_dWF, &m_dHF, &m_dKhcF, &m_dV, &m_dHN,
                          &m_dEN, &m_dB, &m_dMO, &m_dML, &m_dHG})
        ar.Transfer(*value);
    if (ar.IsStoring() || m_nVersion >= 1) {
        ar.Transfer(m_dValue18);
        ar.Transfer(m_dValue19);
        ar.Transfer(m_bMLEntered);
    } else {
        m_dValue18 = 1.0;
        m_dValue19 = 0.0;
        m_bMLEntered = 0;
    }
    // An older result now has its missing fields filled in, so it counts as version 1 from here
    // on.
    m_nVersion = 1;
}

std::unique_ptr<CForceTableRoot> CTarvoSafetyLV2FoundResult::Clone() const {
    auto copy = std::make_unique<CTarvoSafetyLV2FoundResult>();
    copy->CopyFrom(*this);
    return copy;
}

void CTarvoSafetyLV2FoundResult::CopyFrom(const CTarvoSafetyLV2Base& other) {
    CTarvoSafetyLV2Base::CopyFrom(other);
    // Null when the source is a pile result; the base part has been copied by then and the check
    // values here stay.
    const auto* o = dynamic_cast<const CTarvoSafetyLV2FoundResult*>(&other);
    if (!o || o == this) return;
    m_nVersion = o->m_nVersion;
    m_dWU = o->m_dWU;
    m_dHU = o->m_dHU;
    m_dKhcU = o->m_dKhcU;
    m_dWP = o->m_dWP;
    m_dHP = o->m_dHP;
    m_dKhcP = o->m_dKhcP;
    m_dWF = o->m_dWF;
    m_dHF = o->m_dHF;
    m_dKhcF = o->m_dKhcF;
    m_dV = o->m_dV;
    m_dHN = o->m_dHN;
    m_dEN = o->m_dEN;
    m_dB = o->m_dB;
    m_dMO = o->m_dMO;
    m_dML = o->m_dML;
    m_dHG = o->m_dHG;
    m_dValue18 = o->m_dValue18;
    m_dValue19 = o->m_dValue19;
    m_bMLEntered = o->m_bMLEntered;
}

// Worked example: MO = 1000, V = 500 and ML = 1000 give r = 1, a root of 2 and eN = 2 × (3 − 12/6)
// = 2.0. At ML = MO/√3 the root is 0 and eN is 0; as ML grows, eN approaches 3·MO/V.
int CTarvoSafetyLV2FoundResult::CalcEN() {
    m_dEN = 0.0;
    // Written as negated comparisons so that a NaN is turned away too, before either value is used
    // as a divisor.
    if (!(m_dMO > 0.0) || !(m_dV > 0.0)) return 0;
    // The same expression as in GetENThreshold, so both agree on which ML is too small; equality
    // is accepted.
    if (m_dMO * std::sqrt(1.0 / 3.0) > m_dML) return 0;
    const double r = m_dML / m_dMO;
    // At ML = MO/√3 the root's argument is 0 but may come out a rounding step below it.
    const double root = std::sqrt(std::max(0.0, 6.0 * r * r - 2.0));
    m_dEN = RoundDesignValue(m_dMO / m_dV * (3.0 - 12.0 / (root + 4.0)), 3);
    return 1;
}

// The sign carries the verdict: with MO = 1000, ML = 600 gives 577.35 and ML = 500 gives −577.35.
// V is not looked at, so a positive answer alone does not mean that CalcEN succeeds.
double CTarvoSafetyLV2FoundResult::GetENThreshold() const {
    const double x = m_dMO * std::sqrt(1.0 / 3.0);
    return x > m_dML ? -x : x;
}

// This class stores no version of its own, so a new field here would have nothing to tell old
// streams apart.
void CTarvoSafetyLV2PileResult::Serialize(platform::Archive& ar) {
    CTarvoSafetyLV2Base::Serialize(ar);
    ar.Transfer(m_nPileAttribute);
    m_pileReacts.Serialize(ar);
}

std::unique_ptr<CForceTableRoot> CTarvoSafetyLV2PileResult::Clone() const {
    auto copy = std::make_unique<CTarvoSafetyLV2PileResult>();
    copy->CopyFrom(*this);
    return copy;
}

void CTarvoSafetyLV2PileResult::CopyFrom(const CTarvoSafetyLV2Base& other) {
    CTarvoSafetyLV2Base::CopyFrom(other);
    if (const auto* o = dynamic_cast<const CTarvoSafetyLV2PileResult*>(&other); o && o != this) {
        m_nPileAttribute = o->m_nPileAttribute;
        m_pileReacts.CopyFrom(o->m_pileReacts);
    }
}

// m_nPileAttribute is not part of the conversion and keeps its value.
void CTarvoSafetyLV2PileResult::ConvertFromEqCase(const CEqCaseInfo& eqCase) {
    ConvertBaseFromEqCase(eqCase);
    // The pile rows in their order, replacing those held.
    m_pileReacts.m_rows = eqCase.m_rows;
}
