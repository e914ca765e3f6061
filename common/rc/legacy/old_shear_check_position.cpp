#include "common/rc/legacy/old_shear_check_position.h"

#include "common/rc/legacy/old_position_tail.h"
#include "platform/core/archive.h"

ZW_IMPLEMENT_PERSISTENT(CShearCheckPositionV2, platform::PersistentObject, 0)
ZW_IMPLEMENT_PERSISTENT(CShearCheckPositionV2Abut, platform::PersistentObject, 0)
ZW_IMPLEMENT_PERSISTENT(CShearCheckPosition, CRcCheckPosition, 0)
ZW_IMPLEMENT_PERSISTENT(CEqShearCheckPosition, CShearCheckPosition, 0)

CShearCheckPositionV2::CShearCheckPositionV2() { m_nPositionOk = 1; }
CShearCheckPositionV2::~CShearCheckPositionV2() = default;

void CShearCheckPositionV2::Serialize(platform::Archive& ar) {
    if (ar.IsStoring() && m_nCalculated == 0) {
        m_nReserved = 0;
        m_results.clear();
    }
    for (std::int32_t* value : {&m_nVersion, &m_nPrintMode, &m_nReserved, &m_nBarsArranged, &m_nCalculated,
                                &m_nPositionOk, &m_nBarPositionIndex, &m_nBarPositionSide, &m_nFurther[0],
                                &m_nFurther[1]})
        ar.Transfer(*value);
    for (double* value :
         {&m_dH, &m_dB, &m_dD, &m_dReference, &m_dDistance, &m_dTanBeta, &m_dTanGamma, &m_dK})
        ar.Transfer(*value);
    TransferPositionTailV2(ar, m_nVersion, m_dY, m_arrangement, m_results);
}

CShearCheckPositionV2Abut::CShearCheckPositionV2Abut() = default;
CShearCheckPositionV2Abut::~CShearCheckPositionV2Abut() = default;

void CShearCheckPositionV2Abut::Serialize(platform::Archive& ar) {
    for (std::int32_t& word : m_nWords) ar.Transfer(word);
    for (double& value : m_dValues) ar.Transfer(value);
    TransferPositionTailV2(ar, m_nWords[0], m_dY, m_arrangement, m_results);
}

void CShearCheckPositionV2Abut::Copy(const CShearCheckPositionV2Abut& other) {
    if (&other == this) return;
    m_nWords = other.m_nWords;
    m_dValues = other.m_dValues;
    m_dY = other.m_dY;
    m_arrangement.Copy(other.m_arrangement);
    m_results.clear();
    for (const auto& result : other.m_results) {
        auto copy = std::make_unique<CTarvoShearResultV2Abut>();
        copy->CopyFrom(*result);
        m_results.push_back(std::move(copy));
    }
}

void CShearCheckPosition::Serialize(platform::Archive& ar) {
    CRcCheckPosition::Serialize(ar);
    for (std::int32_t* value : {&m_nShearVersion, &m_nBarsArranged, &m_nBarPositionIndex, &m_nBarPositionSide})
        ar.Transfer(*value);
    m_nShearVersion = 0;
    for (double* value : {&m_dTanBeta, &m_dTanGamma, &m_dK, &m_dPt}) ar.Transfer(*value);
    m_arrangement.Serialize(ar);
}

void CEqShearCheckPosition::Serialize(platform::Archive& ar) {
    CShearCheckPosition::Serialize(ar);
    ar.Transfer(m_nEqVersion);
    m_nEqVersion = 0;
}
