#include "common/pile/level2/lv2_pile_result.h"

#include "common/pile/level2/lv2_moment_fai_root.h"
#include "common/pile/lists/owned_lists.h"
#include "platform/core/archive.h"

#include <algorithm>
#include <cmath>
#include <new>

ZW_IMPLEMENT_PERSISTENT(CLV2SafetyTopicInfo, platform::PersistentObject, 0)
ZW_IMPLEMENT_PERSISTENT(CLV2PileResultInfo, platform::PersistentObject, 0)

void CLV2SafetyTopicInfo::Serialize(platform::Archive& ar) {
    ar.Transfer(m_nSetting);
    ar.Transfer(m_nEventNumber);
    ar.Transfer(m_nKind);
    ar.Transfer(m_dStepValue);
    ar.Transfer(m_dResponse);
    for (double& value : m_dResponses) ar.Transfer(value);
    ar.Transfer(m_strText);
}

void CLV2SafetyTopicInfo::FormatRowText(std::int32_t row, const std::string& text) {
    if (row > 0) m_strText = std::to_string(row) + "列の杭が" + text;
}

void CLV2PileResultInfo::Serialize(platform::Archive& ar) {
    const bool storing = ar.IsStoring();
    if (storing) {
        m_nVersion = 11;
    } else {
        ClearRows();
        ClearSteps();
        ClearTexts();
        ClearFourthList();
    }
    ar.Transfer(m_nVersion);
    const std::int32_t version = m_nVersion;
    ar.Transfer(m_nPresent);
    ar.Transfer(m_nSetting3);
    for (std::int32_t& value : m_nSettings4) ar.Transfer(value);
    ar.Transfer(m_nJointSetting);
    for (std::int32_t& value : m_nSettings8) ar.Transfer(value);
    ar.Transfer(m_nFactorSwitch);
    ar.Transfer(m_nSetting14);
    for (double& value : m_dValues15) ar.Transfer(value);
    if (version >= 3) {
        ar.Transfer(m_nSetting32);
        for (double& value : m_dValues33) ar.Transfer(value);
        ar.Transfer(m_nSetting35);
        for (double& value : m_dValues36) ar.Transfer(value);
    } else {
        m_nSetting32 = m_nSetting35 = 0;
        m_dValues33 = m_dValues36 = {};
    }
    if (version >= 4) {
        ar.Transfer(m_dDerived38);
        ar.Transfer(m_dValue39);
    } else {
        // Value 9 less values 2, 4 and 3 of the first seventeen.
        m_dDerived38 = m_dValues15[8] - m_dValues15[1] - m_dValues15[3] - m_dValues15[2];
        m_dValue39 = 0.0;
    }
    if (version >= 5)
        for (double& value : m_dValues40) ar.Transfer(value);
    else
        m_dValues40 = {};
    if (version >= 6)
        ar.Transfer(m_dValue57);
    else
        m_dValue57 = 0.0;
    if (version >= 7)
        for (double& value : m_dResultants) ar.Transfer(value);
    else
        m_dResultants = {};
    if (version >= 9)
        for (std::int32_t& index : m_nFourthIndexes) ar.Transfer(index);
    else
        m_nFourthIndexes = {-1, -1};
    if (!storing && version == 10) {
        std::int32_t dropped = 0;
        ar >> dropped;
    }
    m_caseState.Serialize(ar);
    m_pileData.Serialize(ar);
    m_response.Serialize(ar);
    m_shear.Serialize(ar);
    if (version >= 8)
        m_jointResult.Serialize(ar);
    else
        m_jointResult = CLV2SafetyPileJointResult{};
    platform::SerializeObjectList(ar, m_rows);
    platform::SerializeObjectList(ar, m_steps);
    if (!storing) m_nTextsToRebuild = 0;
    if (version >= 1)
        platform::SerializeObjectList(ar, m_texts);
    else if (m_nPresent != 0)
        m_nTextsToRebuild = 1;
    if (version >= 9) platform::SerializeObjectList(ar, m_fourthList);
    if (storing) return;
    if (version <= 1 && m_nFactorSwitch != 0) UpgradeOldResponse();
    if (version < 7) ComputeResultants();
    m_nVersion = 11;
}

void CLV2PileResultInfo::UpgradeOldResponse() {
    // The tenth value equal to the response's third value: the response was factored by 1.0.
    if (m_dValues15[9] == m_response.m_dValues[2]) {
        m_response.m_nSwitch = 1;
        m_response.m_dFactor = 1.0;
        m_response.m_dFactoredValue = -1.0;
    } else {
        m_response.m_nSwitch = 0;
        m_response.m_dFactor = -1.0;
        m_response.m_dFactoredValue = m_response.m_dValues[3];
    }
}

void CLV2PileResultInfo::ClearFourthList() {
    m_fourthList.clear();
    m_nFourthIndexes = {-1, -1};
}

CHePileColumnInfo* CLV2PileResultInfo::GetRow(std::ptrdiff_t index) const {
    return pile_lists::ItemAt(m_rows, index);
}

CHePileStatusInfo* CLV2PileResultInfo::GetStep(std::ptrdiff_t index) const {
    return pile_lists::ItemAt(m_steps, index);
}

void CLV2PileResultInfo::ComputeResultants() {
    m_dResultants = {};
    for (const auto& row : m_rows) {
        const double n = row->m_nPileCount;
        m_dResultants[0] += row->m_dAxialForce * n;
        m_dResultants[1] -= row->m_dHorizontalForce * n;
        m_dResultants[2] += (-row->m_dHeadMoment - row->m_dPosition * row->m_dAxialForce) * n;
    }
}

double CLV2PileResultInfo::GetLargestHeadMoment(std::int32_t& rowNumber) const {
    rowNumber = -1;
    double moment = 0.0;
    bool any = false;
    for (const auto& row : m_rows) {
        if (!any || std::fabs(row->m_dHeadMoment) > std::fabs(moment)) {
            moment = row->m_dHeadMoment;
            rowNumber = row->m_nRowNumber;
            any = true;
        }
    }
    return moment;
}

namespace lv2_event_texts {
struct EventKind {
    std::int32_t kind;
    const char* text;
};
// The pile-row events, in the order of the rows a state record keeps for them.
constexpr EventKind kRowEvents[4] = {
    {CHePileStatusInfo::kPushInLimit, "押込み上限に達した"},
    {CHePileStatusInfo::kPullOutLimit, "引抜き上限に達した"},
    {CHePileStatusInfo::kRowYielded, "降伏に達した"},
    {CHePileStatusInfo::kPileBodyPlastic, "杭体が塑性化した"},
};

const char* FixedText(std::int32_t kind) {
    switch (kind) {
        case CLV2SafetyTopicInfo::kNotYielded: return "基礎は降伏に達していない";
        case CHePileStatusInfo::kFoundationYielded: return "基礎が降伏した";
        case CHePileStatusInfo::kKhcReachesKhp: return "αi･ｋhcがｋhpに達する";
        case CLV2SafetyTopicInfo::kDesignSeismicCoefficient: return "設計水平震度に達した";
        default: return nullptr;
    }
}
}  // namespace lv2_event_texts

int CLV2PileResultInfo::AddEventText(std::int32_t eventNumber, std::int32_t kind, int rowIndex,
                                     const CHePileStatusInfo& state, std::int32_t structureKind) {
    using namespace lv2_event_texts;
    std::unique_ptr<CLV2SafetyTopicInfo> text(new (std::nothrow) CLV2SafetyTopicInfo);
    if (!text) {
        ClearTexts();
        return 0;
    }
    text->m_nEventNumber = eventNumber;
    text->m_nKind = kind;
    text->m_dStepValue = state.m_dStepValue;
    text->m_dResponse = structureKind == 1 ? state.m_dFirstResponse : state.m_dSecondResponse;
    for (std::size_t i = 0; i < 4; ++i) text->m_dResponses[i] = std::fabs(state.m_dResponses[i]);
    if (const char* fixed = FixedText(kind)) {
        text->m_strText = fixed;
    } else {
        for (int i = 0; i < 4; ++i)
            if (kRowEvents[i].kind == kind) text->FormatRowText(state.GetRow(rowIndex), kRowEvents[i].text);
    }
    m_texts.push_back(std::move(text));
    return 1;
}

int CLV2PileResultInfo::BuildEventTexts(std::int32_t structureKind) {
    using namespace lv2_event_texts;
    ClearTexts();
    std::int32_t eventNumber = 0;
    const CHePileStatusInfo* previous = nullptr;
    for (std::size_t s = 0; s < m_steps.size(); ++s) {
        const CHePileStatusInfo& step = *m_steps[s];
        const bool last = s + 1 == m_steps.size();
        const std::size_t before = m_texts.size();
        const auto add = [&](std::int32_t kind, int rowIndex) {
            return AddEventText(eventNumber, kind, rowIndex, step, structureKind);
        };
        if ((step.m_nBits & CHePileStatusInfo::kKhcReachesKhp) != 0 && !add(CHePileStatusInfo::kKhcReachesKhp, 0))
            return 0;
        for (int i = 0; i < 4; ++i)
            if ((step.m_nBits & kRowEvents[i].kind) != 0 && !step.IsSameRow(previous, i) && !add(kRowEvents[i].kind, i))
                return 0;
        if (last && !add(CLV2SafetyTopicInfo::kDesignSeismicCoefficient, 0)) return 0;
        if ((step.m_nBits & CHePileStatusInfo::kFoundationYielded) != 0)
            return add(CHePileStatusInfo::kFoundationYielded, 0);
        if (last && !add(CLV2SafetyTopicInfo::kNotYielded, 0)) return 0;
        if (m_texts.size() != before) ++eventNumber;
        previous = &step;
    }
    return 1;
}

int CLV2PileResultInfo::ScanRowExtremes(const CLV2PileMomentFaiRoot& curves, double referenceDepth) {
    for (const auto& rowPtr : m_rows) {
        CHePileColumnInfo& row = *rowPtr;
        const double sign = row.m_dHeadMoment < 0.0 ? -1.0 : 1.0;
        row.m_dLargestYield = row.m_dLargestMemberMoment = row.m_dLargestMomentDepth = row.m_dLargestEndRatio = 0.0;
        row.m_nReferencePoint = 0;
        row.m_nCriticalPoint = -1;
        row.m_nRowMark = row.m_nMark;
        double endMoment = std::fabs(row.m_dHeadEndMoment);
        double depth = 0.0;
        double best = -1.0;
        std::int32_t lastPlastic = -1;
        for (std::size_t j = 0; j < row.GetMemberCount(); ++j) {
            const CHePileMemberInfo& member = *row.GetMember(static_cast<std::ptrdiff_t>(j));
            const auto point = static_cast<std::int32_t>(j);
            depth += member.m_dLength;
            const double v = member.m_dMemberMoment;
            if ((std::fabs(v) > std::fabs(row.m_dHeadMoment) || v * sign > 0.0) &&
                std::fabs(v) > std::fabs(row.m_dLargestMemberMoment)) {
                row.m_dLargestMemberMoment = v;
                row.m_dLargestMomentDepth = depth;
            }
            row.m_dLargestEndRatio = std::max({row.m_dLargestEndRatio, std::fabs(member.m_dTopRatio),
                                               std::fabs(member.m_dBottomRatio)});
            const bool plastic = member.m_nPlastic != 0;
            if (plastic) lastPlastic = point;
            const double top = plastic ? std::fabs(member.m_dTopRatio) : member.m_dMomentFactor * endMoment;
            if (top > best) {
                best = top;
                row.m_nCriticalPoint = point;
            }
            endMoment = std::fabs(member.m_dBottomMoment);
            const double bottom = plastic ? std::fabs(member.m_dBottomRatio) : member.m_dMomentFactor * endMoment;
            if (bottom > best) {
                best = bottom;
                row.m_nCriticalPoint = point + 1;
            }
            if (member.m_nMark != 0) row.m_nRowMark = 1;
            if (std::fabs(depth - referenceDepth) < kDepthTolerance) row.m_nReferencePoint = j == 0 ? 0 : point + 1;
            const CMomentFaiCurveBase* curve = curves.GetCurve(member.m_nCurveList, member.m_nCurveObject, member.m_nCurveIndex);
            if (curve == nullptr) return 0;
            // A curve without a yield point adds nothing.
            if (const CMomentFaiCurveElement* yield = curve->GetYieldPoint())
                row.m_dLargestYield = std::max(row.m_dLargestYield, yield->m_dM);
        }
        if (lastPlastic >= 0) row.m_nCriticalPoint = lastPlastic + 1;
    }
    return 1;
}
