#include "pier/model/column/level2/column_eq_direction_info.h"

#include "common/model/globals.h"
#include "common/model/text/design_rounding.h"
#include "common/model/units.h"
#include "platform/core/archive.h"

#include <cmath>

namespace pier {

ZW_IMPLEMENT_PERSISTENT(CColumnStressStrainLineInfo, CColumnPositionBase, 0)
ZW_IMPLEMENT_PERSISTENT(CColumnEqDirectionInfo, platform::PersistentObject, 0)

namespace {
bool IsPair(int index) { return index == 0 || index == 1; }
}  // namespace

void CColumnStressStrainLineInfo::Serialize(platform::Archive& ar) {
    CColumnPositionBase::Serialize(ar);
    ar.Transfer(m_nLineReserved);
    m_stressData.Serialize(ar);
}

void CColumnStressStrainLineInfo::CopyFrom(const CColumnPositionBase& other) {
    CColumnPositionBase::CopyFrom(other);
    if (const auto* line = dynamic_cast<const CColumnStressStrainLineInfo*>(&other); line != nullptr && line != this) {
        m_nLineReserved = line->m_nLineReserved;
        m_stressData.Copy(line->m_stressData);
    }
}

CColumnEqDirectionInfo::CColumnEqDirectionInfo() = default;
CColumnEqDirectionInfo::~CColumnEqDirectionInfo() = default;

void CColumnEqDirectionInfo::Serialize(platform::Archive& ar) {
    if (ar.IsStoring()) m_nVersion = 0;
    ar.Transfer(m_nVersion);
    ar.Transfer(m_nDeadLoadCase);
    ar.Transfer(m_dDeadLoadMomentTerm);
    ar.Transfer(m_dWP);
    for (int t = 0; t < 2; ++t) {
        for (double* value : {&m_dAlpha[t], &m_dMe[t], &m_dMeTotal[t], &m_dReserved[t], &m_dWT[t], &m_dWU[t],
                              &m_dHeight[t], &m_dExtraWeight[t], &m_dArbitraryDeadLoad[t], &m_dArbitraryDeadMoment[t]}) {
            ar.Transfer(*value);
        }
    }
    ar.Transfer(m_dT[0]);
    ar.Transfer(m_dT[1]);
    for (auto& side : m_dKhInput) {
        for (double& kh : side) ar.Transfer(kh);
    }
    ar.Transfer(m_dDamping);
    ar.Transfer(m_dCD);
    ar.Transfer(m_dExtraWeightFactor);
    for (double& value : m_dFurther) ar.Transfer(value);
    for (auto& side : m_results) {
        for (CColumnLevel2Result& result : side) result.Serialize(ar);
    }
    platform::SerializeObjectList(ar, m_lines);
}

void CColumnEqDirectionInfo::CopyFrom(const CColumnEqDirectionInfo& other) {
    if (&other == this) return;
    m_nVersion = other.m_nVersion;
    m_nDeadLoadCase = other.m_nDeadLoadCase;
    m_dAlpha = other.m_dAlpha;
    m_dMe = other.m_dMe;
    m_dDeadLoadMomentTerm = other.m_dDeadLoadMomentTerm;
    m_dMeTotal = other.m_dMeTotal;
    m_dReserved = other.m_dReserved;
    m_dWT = other.m_dWT;
    m_dWU = other.m_dWU;
    m_dWP = other.m_dWP;
    m_dT = other.m_dT;
    m_dKhInput = other.m_dKhInput;
    m_dDamping = other.m_dDamping;
    m_dCD = other.m_dCD;
    m_dHeight = other.m_dHeight;
    m_dExtraWeight = other.m_dExtraWeight;
    m_dExtraWeightFactor = other.m_dExtraWeightFactor;
    m_dFurther = other.m_dFurther;
    m_dArbitraryDeadLoad = other.m_dArbitraryDeadLoad;
    m_dArbitraryDeadMoment = other.m_dArbitraryDeadMoment;
    for (int side = 0; side < 2; ++side) {
        for (int t = 0; t < 2; ++t) m_results[side][t].CopyFrom(other.m_results[side][t]);
    }
    m_lines.clear();
    for (const auto& line : other.m_lines) {
        auto copy = std::make_unique<CColumnStressStrainLineInfo>();
        copy->CopyFrom(*line);
        m_lines.push_back(std::move(copy));
    }
}

CColumnStressStrainLineInfo* CColumnEqDirectionInfo::GetItem(std::ptrdiff_t i) const {
    if (i < 0 || static_cast<std::size_t>(i) >= m_lines.size()) return nullptr;
    return m_lines[static_cast<std::size_t>(i)].get();
}

CColumnStressStrainLineInfo* CColumnEqDirectionInfo::FindItemByHeight(double y) const {
    for (const auto& line : m_lines) {
        if (std::fabs(line->m_dHeight - y) < kColumnHeightTolerance) return line.get();
    }
    return nullptr;
}

void CColumnEqDirectionInfo::AddItemSorted(std::unique_ptr<CColumnStressStrainLineInfo> record) {
    if (record == nullptr) return;
    auto at = m_lines.begin();
    while (at != m_lines.end() && (*at)->m_dHeight <= record->m_dHeight) ++at;
    m_lines.insert(at, std::move(record));
}

int CColumnEqDirectionInfo::UpdatePeriodWeight(int motionType) {
    if (IsPair(motionType)) m_dWT[motionType] = m_dWP * 0.3 + m_dWU[motionType];
    return motionType;
}

void CColumnEqDirectionInfo::UpdateDampingFactor() {
    if (m_dDamping < 0.1) m_dCD = 1.0;
    else if (m_dDamping < 0.12) m_dCD = 0.9;
    else if (m_dDamping < 0.15) m_dCD = 0.8;
    else m_dCD = 0.7;
}

CColumnLevel2Result* CColumnEqDirectionInfo::GetLevel2Result(int side, int motionType) {
    if (!IsPair(side) || !IsPair(motionType)) return nullptr;
    return &m_results[side][motionType];
}

int CColumnEqDirectionInfo::HasLevel2Result(int side, int motionType) const {
    if (motionType == -1) {
        if (HasLevel2Result(side, 0) != 0) return 1;
        return g_CodeEdition > 2 ? HasLevel2Result(side, 1) : 0;
    }
    const CColumnLevel2Result* result = GetLevel2Result(side, motionType);
    return result != nullptr && result->m_bPresent != 0 ? 1 : 0;
}

void CColumnEqDirectionInfo::ComputeEquivalentWeight(int side, int motionType, int withEarthPressure) {
    CColumnLevel2Result* result = GetLevel2Result(side, motionType);
    if (result == nullptr) return;
    result->UpdateWeightFactor();
    const double W = m_dWU[motionType] + m_dExtraWeight[motionType] * m_dExtraWeightFactor + result->m_dCp * m_dWP +
                     (withEarthPressure != 0 ? GetStepEarthPressureV(motionType) : 0.0);
    result->m_dW = RoundDesignValue(W, ForceDecimals());
}

}  // namespace pier
