#include "common/pile/joint/pile_joint_info.h"

#include "common/model/units.h"
#include "common/pile/lists/owned_lists.h"
#include "common/rc/materials/concrete_allow_info.h"
#include "platform/core/archive.h"

#include <string>

ZW_IMPLEMENT_PERSISTENT(CPileJointInfo, platform::PersistentObject, 5)

double GetJointStressDefault() { return IsSI() ? 0.14 : 1.4; }

CPileJointInfo::CPileJointInfo() : m_dJointStress(GetJointStressDefault()) {
    CRcMaterial& material = m_member.m_material;
    material.m_dDesignStrength = IsSI() ? 24.0 : 240.0;
    material.SetConcreteDefaults(kConcreteCastInPlace);
    material.ApplySteelGrade();
    m_member.m_dLapLength = m_member.CalcLapLengthFactor();
}

void CPileJointInfo::Serialize(platform::Archive& ar) {
    const bool storing = ar.IsStoring();
    if (storing)
        m_nVersion = 5;
    else
        ClearResults();
    ar.Transfer(m_nVersion);
    ar.Transfer(m_nCheckDone);
    ar.Transfer(m_nJointMethod);
    ar.Transfer(m_nJointValue1);
    ar.Transfer(m_nJointValue2);
    ar.Transfer(m_dJointRatio);
    if (storing || m_nVersion >= 4) {
        ar.Transfer(m_nJointValue3);
        ar.Transfer(m_nJointValue4);
    } else {
        m_nJointValue3 = m_nJointValue4 = 0;
    }
    ar.Transfer(m_dJointValue5);
    ar.Transfer(m_dJointValue6);
    ar.Transfer(m_strJointText);
    for (double& value : m_dJointValues) ar.Transfer(value);
    for (std::int32_t& n : m_nStressPerElement) ar.Transfer(n);
    for (auto& row : m_nRowIndexes)
        for (std::int32_t& index : row) ar.Transfer(index);
    for (double& value : m_dFirstGroup) ar.Transfer(value);
    ar.Transfer(m_dJointStress);
    for (double& value : m_dSecondGroup) ar.Transfer(value);
    for (auto& group : m_dDirectionValues)
        for (auto& direction : group)
            for (double& value : direction) ar.Transfer(value);
    for (auto& group : m_dRowEndPositions)
        for (auto& direction : group)
            for (double& value : direction) {
                if (storing || m_nVersion >= 2)
                    ar.Transfer(value);
                else
                    value = 0.0;
            }
    if (storing || m_nVersion >= 3) {
        ar.Transfer(m_nPunchingValue);
        for (CJointHorizontPunchFootingInfo& record : m_punching) record.Serialize(ar);
    } else {
        m_nPunchingValue = 0;
        m_punching = {};
    }
    m_member.Serialize(ar);
    m_section.Serialize(ar);
    for (CPileJointFootingFormInfo& form : m_footingForms) form.Serialize(ar);
    for (auto& row : m_nCounters)
        for (std::int32_t& value : row) ar.Transfer(value);
    if (storing || m_nVersion >= 5) {
        for (auto& direction : m_results)
            for (ResultList& list : direction) platform::SerializeObjectList(ar, list);
        for (StressList& list : m_stressResults) platform::SerializeObjectList(ar, list);
    } else {
        ReadOldResults(ar);
    }
    if (!storing) CheckStressIndexes();
}

void CPileJointInfo::ReadOldResults(platform::Archive& ar) {
    const bool methodB = m_nJointMethod == kMethodB;
    for (int d = 0; d < 2; ++d) {
        const std::int32_t perElement = m_nStressPerElement[static_cast<std::size_t>(d)];
        if (methodB && (perElement < 0 || perElement > kMaxStressPerElement))
            platform::ThrowArchive(platform::ArchiveException::Cause::Generic,
                                   "pile joint: " + std::to_string(perElement) + " stress records per result");
        StressList& stresses = m_stressResults[static_cast<std::size_t>(d)];
        for (int k = 0; k < 2; ++k) {
            std::vector<std::unique_ptr<CPileJointResult>> old;
            platform::SerializeObjectList(ar, old);
            if (methodB && k == 0)
                for (std::size_t n = 0; n < old.size() * static_cast<std::size_t>(perElement); ++n)
                    stresses.push_back(std::make_unique<CPileJointStressResult>());
            ResultList& results = m_results[static_cast<std::size_t>(d)][static_cast<std::size_t>(k)];
            for (std::size_t i = 0; i < old.size(); ++i) {
                const CPileJointResult& r = *old[i];
                auto result = std::make_unique<CPileJointResult2>();
                auto& J = result->m_nJ;
                auto& S = result->m_dS;
                for (int n = 1; n <= 4; ++n) J[n - 1] = r.I(n);
                for (int n = 5; n <= 9; ++n) J[n - 1] = r.I(n + 2);
                J[9] = r.I(16);
                J[10] = 1;
                J[11] = r.I(15);
                S[0] = S[1] = S[2] = r.R(1);
                S[3] = S[4] = r.R(2);
                S[5] = r.R(3);
                J[12] = r.I(5);
                S[6] = r.R(20);
                S[7] = r.R(4);
                for (int n = 9; n <= 15; ++n) S[n - 1] = r.R(n - 4);
                for (int n = 16; n <= 18; ++n) S[n - 1] = r.R(n - 4);
                for (int n = 19; n <= 21; ++n) S[n - 1] = r.R(n + 3);
                if (methodB) {
                    const std::size_t index = static_cast<std::size_t>(k) + i * static_cast<std::size_t>(perElement);
                    if (index >= stresses.size())
                        platform::ThrowArchive(platform::ArchiveException::Cause::Generic,
                                               "pile joint: an old result has no stress record");
                    CPileJointStressResult& stress = *stresses[index];
                    auto& K = stress.m_nK;
                    auto& T = stress.m_dT;
                    K[0] = static_cast<std::int32_t>(i);
                    K[1] = m_nRowIndexes[static_cast<std::size_t>(d)][static_cast<std::size_t>(k)];
                    K[2] = 0;
                    T[0] = r.R(3);
                    T[1] = r.R(1);
                    K[3] = r.I(6);
                    for (int n = 3; n <= 9; ++n) T[n - 1] = r.R(n + 12);
                    for (int n = 5; n <= 7; ++n) K[n - 1] = r.I(n + 7);
                    K[7] = r.I(12) != 0 && r.I(13) != 0 && r.I(14) != 0 ? 1 : 0;
                    result->SetStressIndex(static_cast<std::int32_t>(index));
                    J[10] = K[7];
                }
                results.push_back(std::move(result));
            }
        }
    }
}

void CPileJointInfo::CheckStressIndexes() const {
    for (std::size_t d = 0; d < 2; ++d)
        for (const ResultList& list : m_results[d])
            for (const auto& result : list) {
                const std::int32_t index = result->GetStressIndex();
                if (index != -1 && (index < 0 || static_cast<std::size_t>(index) >= m_stressResults[d].size()))
                    platform::ThrowArchive(platform::ArchiveException::Cause::Generic,
                                           "pile joint: stress record " + std::to_string(index) + " does not exist");
            }
}

void CPileJointInfo::CopyFrom(const CPileJointInfo& other) {
    if (&other == this) return;
    m_nVersion = other.m_nVersion;
    m_nCheckDone = other.m_nCheckDone;
    m_nJointMethod = other.m_nJointMethod;
    m_nJointValue1 = other.m_nJointValue1;
    m_nJointValue2 = other.m_nJointValue2;
    m_dJointRatio = other.m_dJointRatio;
    m_nJointValue3 = other.m_nJointValue3;
    m_nJointValue4 = other.m_nJointValue4;
    m_dJointValue5 = other.m_dJointValue5;
    m_dJointValue6 = other.m_dJointValue6;
    m_strJointText = other.m_strJointText;
    m_dJointValues = other.m_dJointValues;
    m_nStressPerElement = other.m_nStressPerElement;
    m_nRowIndexes = other.m_nRowIndexes;
    m_dFirstGroup = other.m_dFirstGroup;
    m_dJointStress = other.m_dJointStress;
    m_dSecondGroup = other.m_dSecondGroup;
    m_dDirectionValues = other.m_dDirectionValues;
    m_dRowEndPositions = other.m_dRowEndPositions;
    m_nPunchingValue = other.m_nPunchingValue;
    m_punching = other.m_punching;
    m_member.Copy(other.m_member);
    m_section.Copy(&other.m_section);
    m_footingForms = other.m_footingForms;
    m_nCounters = other.m_nCounters;
    for (std::size_t d = 0; d < 2; ++d) {
        for (std::size_t k = 0; k < 2; ++k) pile_lists::CopyOwnedList(m_results[d][k], other.m_results[d][k]);
        pile_lists::CopyOwnedList(m_stressResults[d], other.m_stressResults[d]);
    }
}

void CPileJointInfo::SetCheckDone(std::int32_t flag) {
    m_nCheckDone = flag;
    if (flag == 0) ClearResults();
}

void CPileJointInfo::ClearResults() {
    for (auto& direction : m_results)
        for (ResultList& list : direction) list.clear();
    for (StressList& list : m_stressResults) list.clear();
}

void CPileJointInfo::ClearCounters() {
    for (auto& row : m_nCounters) row.fill(0);
}
