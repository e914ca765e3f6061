#pragma once
// Everything the pile-foundation model keeps about the joint between the pile heads and the
// footing: the joint method, the joint's concrete and rebar, an RC circular section of the joint,
// the footing data of the horizontal punching check, and the stored check results per direction
// (d = 0 bridge axis, 1 across): two joint-result lists, k = 0 for the first and 1 for the last
// pile row of the direction, and one list of joint-section stress results.

#include "common/pile/joint/pile_joint_footing.h"
#include "common/pile/joint/pile_joint_results.h"
#include "common/rc/materials/rc_member.h"
#include "common/rc/section/rc_circle.h"
#include "platform/core/persistent_object.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Archive;
}

// The default of the joint stress value: 0.14 N/mm² (SI) or 1.4 kgf/cm².
double GetJointStressDefault();

class CPileJointInfo : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    using ResultList = std::vector<std::unique_ptr<CPileJointResult2>>;
    using StressList = std::vector<std::unique_ptr<CPileJointStressResult>>;
    static constexpr std::int32_t kMethodA = 0;
    static constexpr std::int32_t kMethodB = 1;
    static constexpr const char* kMethodNames[2] = {"方法Ａ", "方法Ｂ"};
    // The analysis gives a direction one stress record per joint result (one pile row) or two.
    static constexpr std::int32_t kMaxStressPerElement = 2;

    CPileJointInfo();
    CPileJointInfo(const CPileJointInfo&) = delete;
    CPileJointInfo& operator=(const CPileJointInfo&) = delete;

    // Written as version 5 with the result lists. Documents before version 5 hold their results as
    // old records, converted while they are read. A result whose stress record is not in its
    // direction's list is a damaged document.
    void Serialize(platform::Archive& ar) override;
    void CopyFrom(const CPileJointInfo& other);
    // Stores the flag; 0 also deletes every stored result.
    void SetCheckDone(std::int32_t flag);
    void ClearResults();
    void ClearCounters();

    // Joint results of direction d (0 or 1) and list k (0 or 1), and the stress results of d.
    const ResultList& GetResults(int d, int k) const { return m_results[Index01(d)][Index01(k)]; }
    ResultList& GetResults(int d, int k) { return m_results[Index01(d)][Index01(k)]; }
    const StressList& GetStressResults(int d) const { return m_stressResults[Index01(d)]; }
    StressList& GetStressResults(int d) { return m_stressResults[Index01(d)]; }

    std::int32_t m_nVersion = 5;
    std::int32_t m_nCheckDone = 0;
    std::int32_t m_nJointMethod = kMethodB;
    std::int32_t m_nJointValue1 = 0;
    std::int32_t m_nJointValue2 = 0;
    double m_dJointRatio = 0.2;  // added to the pile diameter in m
    std::int32_t m_nJointValue3 = 0;
    std::int32_t m_nJointValue4 = 0;
    double m_dJointValue5 = 0.0;
    double m_dJointValue6 = 0.0;
    std::string m_strJointText;
    std::array<double, 7> m_dJointValues{};
    // Per direction: stress records per joint result (1 for one pile row, else 2).
    std::array<std::int32_t, 2> m_nStressPerElement{};
    // [d][k]: the first (k = 0) and last (k = 1) pile row of the direction that holds piles, -1 none.
    std::array<std::array<std::int32_t, 2>, 2> m_nRowIndexes{{{-1, -1}, {-1, -1}}};
    std::array<double, 3> m_dFirstGroup{};
    double m_dJointStress;
    std::array<double, 3> m_dSecondGroup{};
    // Three groups [g][d][k]; the third holds the positions of the first and last pile rows.
    std::array<std::array<std::array<double, 2>, 2>, 3> m_dDirectionValues{};
    // [i][d][k]: positions on the other axis of the first and last piles of those rows.
    std::array<std::array<std::array<double, 2>, 2>, 2> m_dRowEndPositions{};
    std::int32_t m_nPunchingValue = 0;
    std::array<CJointHorizontPunchFootingInfo, 4> m_punching;
    CRcMember m_member;
    CRcCircle m_section;
    std::array<CPileJointFootingFormInfo, 2> m_footingForms;
    std::array<std::array<std::int32_t, 3>, 2> m_nCounters{};

private:
    static std::size_t Index01(int i) { return i != 0 ? 1 : 0; }
    void ReadOldResults(platform::Archive& ar);
    void CheckStressIndexes() const;

    std::array<std::array<ResultList, 2>, 2> m_results;
    std::array<StressList, 2> m_stressResults;
};
