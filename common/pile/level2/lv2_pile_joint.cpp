#include "common/pile/level2/lv2_pile_joint.h"

#include "common/pile/lists/owned_lists.h"
#include "platform/core/archive.h"

#include <cmath>
#include <new>

ZW_IMPLEMENT_PERSISTENT(CLV2SafetyPileJointResult, platform::PersistentObject, 0)
ZW_IMPLEMENT_PERSISTENT(CLV2SafetyPileJointInfo, platform::PersistentObject, 0)

void CLV2SafetyPileJointResult::Serialize(platform::Archive& ar) {
    if (ar.IsStoring()) m_nVersion = 0;
    ar.Transfer(m_nVersion);
    ar.Transfer(m_nPasses);
    ar.Transfer(m_nYielded);
    ar.Transfer(m_dCapacity);
    ar.Transfer(m_dAxialForce);
    for (double& value : m_dAnswerValues) ar.Transfer(value);
    ar.Transfer(m_dYieldedMoment);
    ar.Transfer(m_dLargestHeadMoment);
}

void CLV2SafetyPileJointInfo::Serialize(platform::Archive& ar) {
    if (ar.IsStoring())
        m_nVersion = 2;
    else
        ClearAnswers();
    ar.Transfer(m_nVersion);
    ar.Transfer(m_nCheckDone);
    if (m_nVersion >= 1) {
        ar.Transfer(m_nModeYielded);
        ar.Transfer(m_nModeNotYielded);
    } else {
        m_nModeYielded = m_nModeNotYielded = 1;
    }
    for (std::int32_t& count : m_nFailedCases) ar.Transfer(count);
    m_stateValues.Serialize(ar);
    if (m_nVersion >= 2) {
        platform::SerializeObjectList(ar, m_answers);
        return;
    }
    // Older records held a fixed number of answers in place.
    const int held = m_nVersion == 1 ? 3 : 1;
    for (int i = 0; i < held; ++i) {
        CRcSegmentAnswerInfo answer;
        answer.Serialize(ar);
        if (m_nVersion == 0 || answer.m_nValid != 0) InsertAnswer(answer);
    }
}

void CLV2SafetyPileJointInfo::CopyFrom(const CLV2SafetyPileJointInfo& other) {
    if (&other == this) return;
    ClearAnswers();
    m_nVersion = other.m_nVersion;
    m_nCheckDone = other.m_nCheckDone;
    m_nModeYielded = other.m_nModeYielded;
    m_nModeNotYielded = other.m_nModeNotYielded;
    m_nFailedCases = other.m_nFailedCases;
    m_stateValues.Copy(other.m_stateValues);
    pile_lists::CopyOwnedList(m_answers, other.m_answers);
}

int CLV2SafetyPileJointInfo::InsertAnswer(const CRcSegmentAnswerInfo& answer) {
    std::unique_ptr<CRcSegmentAnswerInfo> copy(new (std::nothrow) CRcSegmentAnswerInfo);
    if (!copy) return 0;
    copy->Copy(answer);
    return InsertAnswer(std::move(copy));
}

int CLV2SafetyPileJointInfo::InsertAnswer(std::unique_ptr<CRcSegmentAnswerInfo> answer) {
    if (!answer) return 0;
    const double key = answer->m_dN;
    auto it = m_answers.begin();
    for (; it != m_answers.end(); ++it) {
        if (std::fabs((*it)->m_dN - key) < kKeyTolerance) return 1;  // a duplicate: the answer is dropped
        if ((*it)->m_dN > key) break;
    }
    m_answers.insert(it, std::move(answer));
    return 1;
}

CRcSegmentAnswerInfo* CLV2SafetyPileJointInfo::GetAnswer(std::ptrdiff_t index) const {
    return pile_lists::ItemAt(m_answers, index);
}
