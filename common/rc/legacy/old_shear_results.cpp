#include "common/rc/legacy/old_shear_results.h"

#include "common/rc/check/rc_shear_answer.h"
#include "platform/core/archive.h"

ZW_IMPLEMENT_PERSISTENT(CTarvoShearResultV2, platform::PersistentObject, 0)
ZW_IMPLEMENT_PERSISTENT(CTarvoShearResultV2Abut, platform::PersistentObject, 0)
ZW_IMPLEMENT_PERSISTENT(CTarvoShearResult, CForceTableRoot, 0)
ZW_IMPLEMENT_PERSISTENT(CTarvoEqShearResult, CTarvoShearResult, 0)

namespace {

template <std::size_t Words, std::size_t Values>
void TransferV2(platform::Archive& ar, std::array<std::int32_t, Words>& words, std::string& name,
                std::int32_t& caseIndex, std::int32_t& inertia, std::array<double, Values>& values,
                std::int32_t& extra1, std::int32_t& extra2) {
    for (std::int32_t& word : words) ar.Transfer(word);
    ar.Transfer(name);
    ar.Transfer(caseIndex);
    ar.Transfer(inertia);
    for (double& value : values) ar.Transfer(value);
    ar.Transfer(extra1);
    ar.Transfer(extra2);
}

// d17 and d23 to d27 (s20 and s26 to s30 of the later record) are factors, 1.0 when unset.
template <std::size_t N>
void SetDefaultFactors(std::array<double, N>& values, std::size_t first, std::size_t firstRun) {
    values[first] = 1.0;
    for (std::size_t i = firstRun; i < firstRun + 5; ++i) values[i] = 1.0;
}

}  // namespace

CTarvoShearResultV2::CTarvoShearResultV2() {
    for (std::size_t i = 9; i < kWordCount; ++i) m_nWords[i] = 1;  // u10 to u13
    SetDefaultFactors(m_dValues, 17, 23);
}

void CTarvoShearResultV2::Serialize(platform::Archive& ar) {
    TransferV2(ar, m_nWords, m_strName, m_nCaseIndex, m_nInertiaDirection, m_dValues, m_nExtra1, m_nExtra2);
}

CTarvoShearResultV2Abut::CTarvoShearResultV2Abut() {
    for (std::size_t i = 8; i < kWordCount; ++i) m_nWords[i] = 1;  // words 9 to 12
    SetDefaultFactors(m_dValues, 17, 23);
}

void CTarvoShearResultV2Abut::Serialize(platform::Archive& ar) {
    TransferV2(ar, m_nWords, m_strName, m_nCaseIndex, m_nInertiaDirection, m_dValues, m_nExtra1, m_nExtra2);
}

CTarvoShearResult::CTarvoShearResult() {
    for (std::size_t i = 9; i < kWordCount; ++i) m_nWords[i] = 1;  // w9 to w11
    SetDefaultFactors(m_dValues, 20, 26);
}

void CTarvoShearResult::Serialize(platform::Archive& ar) {
    CForceTableRoot::Serialize(ar);
    for (std::int32_t& word : m_nWords) ar.Transfer(word);
    ar.Transfer(m_strName);
    ar.Transfer(m_nCaseIndex);
    ar.Transfer(m_nInertiaDirection);
    for (double& value : m_dValues) ar.Transfer(value);
}

void CTarvoShearResult::ConvertFromV2(const CTarvoShearResultV2& old) {
    m_nWords[0] = 0;
    for (std::size_t i = 1; i < kWordCount; ++i) m_nWords[i] = old.m_nWords[i];  // u2 to u12
    SetLegacyValue(old.m_nWords[12]);                                            // u13
    m_strName = old.m_strName;
    m_nCaseIndex = old.m_nCaseIndex;
    m_nInertiaDirection = old.m_nInertiaDirection;
    MapOldShearValues(old.m_dValues);
}

void CTarvoShearResult::MapOldShearValues(const std::array<double, CTarvoShearResultV2::kValueCount>& d) {
    m_dValues[0] = d[0];
    m_dValues[1] = d[1];
    for (std::size_t i = 5; i <= 31; ++i) m_dValues[i] = d[i - 3];   // s5..s31 <- d2..d28
    for (std::size_t i = 33; i <= 35; ++i) m_dValues[i] = d[i - 4];  // s33..s35 <- d29..d31
}

void CTarvoShearResult::LoadFromV2Abut(const CTarvoShearResultV2Abut& old) {
    const auto& w = old.m_nWords;
    m_nWords[0] = 0;
    for (std::size_t i = 1; i <= 6; ++i) m_nWords[i] = w[i];   // 2nd to 7th
    m_nWords[7] = 0;
    for (std::size_t i = 8; i <= 11; ++i) m_nWords[i] = w[i - 1];  // 9th to 12th <- 8th to 11th
    SetLegacyValue(w[11]);                                          // the 12th: the pass word
    m_strName = old.m_strName;
    m_nCaseIndex = old.m_nCaseIndex;
    m_nInertiaDirection = old.m_nInertiaDirection;
    MapOldShearValues(old.m_dValues);
}

void CTarvoShearResult::CopyFrom(const CTarvoShearResult& other) {
    if (&other == this) return;
    CForceTableRoot::CopyFrom(other);
    m_nWords = other.m_nWords;
    m_strName = other.m_strName;
    m_nCaseIndex = other.m_nCaseIndex;
    m_nInertiaDirection = other.m_nInertiaDirection;
    m_dValues = other.m_dValues;
}

std::unique_ptr<CForceTableRoot> CTarvoShearResult::Clone() const {
    auto copy = std::make_unique<CTarvoShearResult>();
    copy->CopyFrom(*this);
    return copy;
}

void CTarvoEqShearResult::Serialize(platform::Archive& ar) {
    CTarvoShearResult::Serialize(ar);
    ar.Transfer(m_nEqVersion);
    ar.Transfer(m_nGroundMotion);
    ar.Transfer(m_nSoilConstant);
    m_companion.Serialize(ar);
    m_foundReact.Serialize(ar);
    m_nEqVersion = 0;
}

void CTarvoEqShearResult::CopyFrom(const CTarvoEqShearResult& other) {
    if (&other == this) return;
    CTarvoShearResult::CopyFrom(other);
    m_nEqVersion = other.m_nEqVersion;
    m_nGroundMotion = other.m_nGroundMotion;
    m_nSoilConstant = other.m_nSoilConstant;
    m_companion.CopyFrom(other.m_companion);
    m_foundReact = other.m_foundReact;
}

void CTarvoEqShearResult::Assign(const CTarvoShearResult& other) {
    if (const auto* eq = dynamic_cast<const CTarvoEqShearResult*>(&other)) CopyFrom(*eq);
    else CTarvoShearResult::CopyFrom(other);
}

std::unique_ptr<CTarvoEqShearResult> CTarvoEqShearResult::CreateEmpty() const {
    return std::make_unique<CTarvoEqShearResult>();
}

std::unique_ptr<CForceTableRoot> CTarvoEqShearResult::Clone() const {
    auto copy = std::make_unique<CTarvoEqShearResult>();
    copy->CopyFrom(*this);
    return copy;
}

void CTarvoEqShearResult::ConvertFromV2(const CTarvoShearResultV2& old) {
    m_nEqVersion = 0;
    CTarvoShearResult::ConvertFromV2(old);
}

void CTarvoEqShearResult::ToBeamShearResult(CRcBeamShearResult& result) const { ConvertOldShearResult(*this, result); }

void ConvertOldShearResult(const CTarvoShearResult& old, CRcBeamShearResult& result) {
    const auto& w = old.m_nWords;
    const auto& s = old.m_dValues;
    result.CopyFrom(old);
    result.m_nJudgement = old.GetLegacyValue();
    result.m_nCollision = w[2];
    result.m_nBuoyancy = w[3];
    result.m_nCalculated = w[9];
    result.m_nCaseIndex = old.m_nCaseIndex;
    result.m_nInertiaDirection = old.m_nInertiaDirection;
    result.m_dMoment = s[0];
    result.m_dShear = s[1];
    result.m_nDepthChange = w[5];
    result.m_nSpanLimit = w[6];
    result.m_nOptionInt = w[1];
    result.m_nIncrease = w[7];
    result.m_nReservedInt = w[8];
    result.m_nTauA1Ok = w[10];
    result.m_nTauA2Ok = w[11];
    result.m_dSignValue = s[4];
    result.m_dH = s[5];
    result.m_dB = s[6];

    // s7 to s35 in stored order; w0, w4, s2 and s3 have no place in the current record.
    double* const targets[] = {
        &result.m_dD,         &result.m_dEdgeAngle1, &result.m_dEdgeAngle2, &result.m_dTauA1,
        &result.m_dTauA2,     &result.m_dTauM,       &result.m_dSh,         &result.m_dSc,
        &result.m_dShPrime,   &result.m_dTauA,       &result.m_dSs,         &result.m_dCapacityTotal,
        &result.m_dSigmaSa,   &result.m_dCc,         &result.m_dDo,         &result.m_dA,
        &result.m_dA1OrCdcRaw, &result.m_dA2OrCdsRaw, &result.m_dAs,        &result.m_dAlphaOrCdc,
        &result.m_dCds,       &result.m_dFactor,     &result.m_dCe,         &result.m_dCpt,
        &result.m_dPt,        &result.m_dAw,         &result.m_dAwn,        &result.m_dAwMin,
        &result.m_dMinDimension};
    static_assert(std::size(targets) == CTarvoShearResult::kValueCount - 7);
    for (std::size_t i = 0; i < std::size(targets); ++i) *targets[i] = s[i + 7];
}
