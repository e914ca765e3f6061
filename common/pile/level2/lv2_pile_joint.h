#pragma once
// The level-2 check of the joint between the pile heads and the footing: the model's joint record
// with the state values of the joint section and its answers (ascending by the pile's axial force),
// and the joint result of one level-2 case.

#include "common/rc/level2/rc_segment_records.h"
#include "platform/core/persistent_object.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {
class Archive;
}

class CLV2SafetyPileJointResult : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    // int32 version (written as 0), passes, yielded, then the seven doubles.
    void Serialize(platform::Archive& ar) override;
    // The moment the check compares with the capacity: the moment when yielded if the foundation
    // had yielded, else the largest pile-head moment.
    double GetGoverningMoment() const { return m_nYielded != 0 ? m_dYieldedMoment : m_dLargestHeadMoment; }

    std::int32_t m_nVersion = 0;
    std::int32_t m_nPasses = 0;
    std::int32_t m_nYielded = 0;
    double m_dCapacity = 0.0;
    double m_dAxialForce = 0.0;  // per pile
    std::array<double, 3> m_dAnswerValues{};
    double m_dYieldedMoment = 0.0;
    double m_dLargestHeadMoment = 0.0;
};

class CLV2SafetyPileJointInfo : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    using AnswerList = std::vector<std::unique_ptr<CRcSegmentAnswerInfo>>;
    // Answers whose axial forces lie closer than this are one answer.
    static constexpr double kKeyTolerance = 0.0001;

    CLV2SafetyPileJointInfo() = default;
    CLV2SafetyPileJointInfo(const CLV2SafetyPileJointInfo&) = delete;
    CLV2SafetyPileJointInfo& operator=(const CLV2SafetyPileJointInfo&) = delete;

    // int32 version (written as 2), check done, from version 1 the two modes (else 1 and 1), the two
    // failed counts, the state values, then from version 2 the answers as an object list. Version 1
    // holds three answers in place (those with a result are inserted), version 0 one.
    void Serialize(platform::Archive& ar) override;
    void CopyFrom(const CLV2SafetyPileJointInfo& other);

    void ClearAnswers() { m_answers.clear(); }
    // Inserts a copy of the answer by its axial force; a duplicate within the tolerance is dropped.
    // 1 when the answer is in the list or was dropped as a duplicate, 0 when no copy can be made.
    int InsertAnswer(const CRcSegmentAnswerInfo& answer);
    // The same, taking the answer itself.
    int InsertAnswer(std::unique_ptr<CRcSegmentAnswerInfo> answer);
    CRcSegmentAnswerInfo* GetAnswer(std::ptrdiff_t index) const;
    std::size_t GetAnswerCount() const { return m_answers.size(); }

    std::int32_t m_nVersion = 2;
    std::int32_t m_nCheckDone = 0;
    std::int32_t m_nModeYielded = 1;
    std::int32_t m_nModeNotYielded = 1;
    std::array<std::int32_t, 2> m_nFailedCases{};
    CRcSegmentStressData m_stateValues;

private:
    AnswerList m_answers;
};
