#include "common/rc/positions/shear_check_position.h"

#include "common/rc/legacy/old_shear_check_position.h"
#include "common/rc/section/rc_rectangle.h"
#include "common/rc/check/rc_shear_answer.h"
#include "platform/core/archive.h"

#include <string>

ZW_IMPLEMENT_PERSISTENT(CRcShearPosition, CRcPosition, 0)
ZW_IMPLEMENT_PERSISTENT(CRcEqShearPosition, CRcShearPosition, 0)
ZW_IMPLEMENT_PERSISTENT(CShearCheckRoot, CCheckPositionRoot, 0)

template class CFootingCheckRoot<CRcShearPosition, CShearCheckPositionV2, CShearCheckPosition>;

CRcShearPosition::CRcShearPosition() {
    m_arrangement.SetSection(std::make_unique<CRcRectangleSingle>(m_dH, m_dB, 0.0, 0.0));
}

CRcShearPosition::~CRcShearPosition() = default;

void CRcShearPosition::Serialize(platform::Archive& ar) {
    CRcPosition::Serialize(ar);
    for (std::int32_t* value : {&m_nShearVersion, &m_nBarsArranged, &m_nBarPositionIndex, &m_nBarPositionSide})
        ar.Transfer(*value);
    m_nShearVersion = 0;
    for (double* value : {&m_dTanBeta, &m_dTanGamma, &m_dK, &m_dPt}) ar.Transfer(*value);
    m_arrangement.Serialize(ar);
}

std::unique_ptr<CRcResultBase> CRcShearPosition::CreateResult() const {
    return std::make_unique<CRcBeamShearResult>();
}

void CRcShearPosition::CopyPosition(const CRcPosition& other) {
    if (&other == this) return;
    CRcPosition::CopyPosition(other);
    const auto* shear = dynamic_cast<const CRcShearPosition*>(&other);
    if (shear == nullptr) return;
    m_nShearVersion = shear->m_nShearVersion;
    static_cast<RcShearPositionValues&>(*this) = *shear;
    m_dPt = shear->m_dPt;
    m_arrangement.Copy(shear->m_arrangement);
}

std::unique_ptr<CRcPosition> CRcShearPosition::Duplicate() const {
    auto copy = std::make_unique<CRcShearPosition>();
    copy->CopyPosition(*this);
    return copy;
}

void CRcShearPosition::RebuildArrangement(const CTarvoRcShearStArrInfo& old) {
    const CTarvoRcShearInfo& info = old.m_shearInfo;
    CRcShearStArrInfo& arr = m_arrangement;
    // The older record keeps two index triples; the second is the one that stays.
    arr.m_nRequiredIndices = {old.m_nIndices[3], old.m_nIndices[5], old.m_nIndices[4]};
    arr.m_nMinimumIndices = {info.m_nIndices[0], info.m_nIndices[2], info.m_nIndices[1]};
    arr.m_dStoredValue = old.m_dValue;
    arr.m_dTheta = old.m_dBarAngle;
    arr.m_nOption = old.m_nValues[2];
    arr.m_strBarName = info.m_strName;
    arr.m_dBarArea = info.m_dValues[0];
    arr.m_dSpacing = info.m_dValues[1];
    arr.m_dAreaByForce = info.m_dValues[2];
    arr.m_dMinimumArea = info.m_dValues[3];
    arr.m_dRequiredArea = info.m_dValues[4];
    arr.m_dAw = info.m_dValues[5];
    arr.m_nSets = info.m_nCount;
    arr.SetSection(std::make_unique<CRcRectangleSingle>(m_dH, m_dB, 0.0, 0.0));
}

template <class OldResult, class Convert>
void CRcShearPosition::AddOlderResults(const std::vector<std::unique_ptr<OldResult>>& results, Convert convert) {
    for (const auto& record : results) {
        CTarvoShearResult converted;
        convert(converted, *record);
        auto result = std::make_unique<CRcBeamShearResult>();
        ConvertOldShearResult(converted, *result);
        AddConvertedResult(std::move(result));
        m_dPt = record->m_dValues[CTarvoShearResultV2::kBarRatio];  // the last result's ratio stays
    }
}

void CRcShearPosition::LoadFromV2(const CShearCheckPositionV2& old) {
    DeleteResults();
    m_nShearVersion = 0;
    m_nCalculated = old.m_nCalculated;
    static_cast<RcPositionValues&>(*this) = old;
    static_cast<RcShearPositionValues&>(*this) = old;
    RebuildArrangement(old.m_arrangement);
    AddOlderResults(old.m_results, [](CTarvoShearResult& converted, const CTarvoShearResultV2& record) {
        converted.ConvertFromV2(record);
    });
}

void CRcShearPosition::LoadFromV2Abut(const CShearCheckPositionV2Abut& old) {
    DeleteResults();
    const auto& w = old.m_nWords;  // w[0] the version
    m_nPrintMode = w[1];
    m_nReserved = w[2];
    m_nBarsArranged = w[3];
    m_nCalculated = w[4];
    m_nPositionOk = w[5];
    m_nBarPositionIndex = w[6];
    m_nShearVersion = 0;
    m_nBarPositionSide = 1;  // the older record names no list: the level-1 list
    const auto& v = old.m_dValues;
    m_dH = v[0];
    m_dB = v[1];
    m_dD = v[2];
    m_dReference = v[3];
    m_dDistance = v[4];
    m_dTanBeta = v[5];
    m_dTanGamma = v[6];
    m_dK = v[7];
    m_dY = old.m_dY;
    RebuildArrangement(old.m_arrangement);
    AddOlderResults(old.m_results, [](CTarvoShearResult& converted, const CTarvoShearResultV2Abut& record) {
        ConvertAbutShearResult(converted, record);
    });
}

void CRcShearPosition::LoadFromCheckPosition(const CShearCheckPosition& old) {
    DeleteResults();
    AssignFromCheckPosition(old);
    m_nShearVersion = 0;
    static_cast<RcShearPositionValues&>(*this) = old;
    m_dPt = old.m_dPt;
    RebuildArrangement(old.m_arrangement);
    for (const auto& record : old.m_results) {
        const auto* shear = dynamic_cast<const CTarvoShearResult*>(record.get());
        if (shear == nullptr)
            platform::ThrowArchive(platform::ArchiveException::Cause::BadClass,
                                   std::string(record->GetRuntimeClass().name) + " among the results of a shear position");
        auto result = std::make_unique<CRcBeamShearResult>();
        ConvertOldShearResult(*shear, *result);
        AddConvertedResult(std::move(result));
    }
}

void CRcEqShearPosition::Serialize(platform::Archive& ar) {
    CRcShearPosition::Serialize(ar);
    ar.Transfer(m_nEqVersion);
    m_nEqVersion = 0;
}

void CRcEqShearPosition::CopyPosition(const CRcPosition& other) {
    if (&other == this) return;
    CRcShearPosition::CopyPosition(other);
    if (const auto* eq = dynamic_cast<const CRcEqShearPosition*>(&other)) m_nEqVersion = eq->m_nEqVersion;
}

std::unique_ptr<CRcPosition> CRcEqShearPosition::Duplicate() const {
    auto copy = std::make_unique<CRcEqShearPosition>();
    copy->CopyPosition(*this);
    return copy;
}

void CRcEqShearPosition::LoadFromV2(const CShearCheckPositionV2& old) {
    CRcShearPosition::LoadFromV2(old);
    m_nEqVersion = 0;
}

void CRcEqShearPosition::LoadFromCheckPosition(const CShearCheckPosition& old) {
    CRcShearPosition::LoadFromCheckPosition(old);
    m_nEqVersion = 0;
}

void CShearCheckRoot::Serialize(platform::Archive& ar) { SerializeWithListInt(ar); }

void CShearCheckRoot::LoadV2AbutFormat(platform::Archive& ar) {
    LoadBeforeV300<CShearCheckPositionV2Abut>(
        ar, [](CRcShearPosition& position, const CShearCheckPositionV2Abut& record) { position.LoadFromV2Abut(record); });
}

void CShearCheckRoot::Copy(const CCheckPositionRoot& other) {
    if (&other == this) return;
    CopyRoot(other);
    if (const auto* shear = dynamic_cast<const CShearCheckRoot*>(&other))
        m_nShearRootVersion = shear->m_nShearRootVersion;
}

std::unique_ptr<CCheckPositionRoot> CShearCheckRoot::Duplicate() const {
    auto copy = std::make_unique<CShearCheckRoot>();
    copy->Copy(*this);
    return copy;
}

void CShearCheckRoot::KeepFirstCaseBarRatios() {
    if (m_nCalculated == 0) return;
    for (std::size_t i = 0; i < GetPositionCount(0); ++i) {
        auto* position = dynamic_cast<CRcShearPosition*>(GetPosition(static_cast<std::ptrdiff_t>(i)));
        if (position == nullptr || position->IsEnabled() == 0) continue;
        if (const auto* first = dynamic_cast<const CRcShearAnswerInfo*>(position->GetResult(0, 1)))
            position->SetBarRatio(first->m_dPt);
    }
}
