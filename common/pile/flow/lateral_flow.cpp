#include "common/pile/flow/lateral_flow.h"

#include "common/pile/lists/owned_lists.h"
#include "platform/core/archive.h"

#include <algorithm>
#include <cmath>
#include <new>

ZW_IMPLEMENT_PERSISTENT(CLateralFlowForce, platform::PersistentObject, 0)
ZW_IMPLEMENT_PERSISTENT(CLateralFlowForceGroup, platform::PersistentObject, 0)
ZW_IMPLEMENT_PERSISTENT(CAbutLateralFlowInfo, platform::PersistentObject, 0)

void CLateralFlowForce::Serialize(platform::Archive& ar) {
    if (ar.IsStoring()) m_nVersion = 2;
    ar.Transfer(m_nVersion);
    ar.Transfer(m_nSameAs);
    ar.Transfer(m_nPileCount);
    ar.Transfer(m_dPosition);
    ar.Transfer(m_dTop);
    ar.Transfer(m_dMiddle);
    ar.Transfer(m_dBottom);
    if (m_nVersion >= 1)
        ar.Transfer(m_dLoadingWidth);
    else
        m_dLoadingWidth = 0.0;
    if (m_nVersion >= 2)
        ar.Transfer(m_dResultant);
    else
        m_dResultant = 0.0;
}

void CLateralFlowForce::UpdateResultant(double upperThickness, double lowerThickness) {
    m_dResultant = ((m_dTop + m_dMiddle) * upperThickness + (m_dMiddle + m_dBottom) * lowerThickness) * 0.5;
}

void CLateralFlowForceGroup::Serialize(platform::Archive& ar) {
    if (ar.IsStoring()) {
        m_nVersion = 0;
        std::int32_t count = GetCount();
        ar << m_nVersion << count;
        for (std::int32_t entry : m_entries) ar << entry;
        return;
    }
    m_entries.clear();
    std::int32_t count = 0;
    ar >> m_nVersion >> count;
    if (count < 0 || static_cast<std::size_t>(count) > ar.Remaining() / 4)
        platform::ThrowArchive(platform::ArchiveException::Cause::EndOfFile, "lateral-flow group count");
    m_entries.resize(static_cast<std::size_t>(count));
    for (std::int32_t& entry : m_entries) ar >> entry;
}

int CLateralFlowForceGroup::SetCount(std::int32_t n) {
    m_entries.assign(n > 0 ? static_cast<std::size_t>(n) : 0, 0);
    return 1;
}

void CAbutLateralFlowInfo::Serialize(platform::Archive& ar) {
    const bool storing = ar.IsStoring();
    if (storing) {
        m_nVersion = 3;
    } else {
        m_forces.clear();
        m_groups.clear();
    }
    ar.Transfer(m_nVersion);
    ar.Transfer(m_nExamined);
    ar.Transfer(m_nSetting3);
    ar.Transfer(m_nResult);
    ar.Transfer(m_nSetting5);
    ar.Transfer(m_nForcesEntered);
    ar.Transfer(m_nSeismicCaseSetting);
    for (double& value : m_dValues8) ar.Transfer(value);
    ar.Transfer(m_dValue11);
    for (double& value : m_dValues12) ar.Transfer(value);
    ar.Transfer(m_dFootingWidth);
    for (double& value : m_dValues15) ar.Transfer(value);
    ar.Transfer(m_dTopDepth);
    ar.Transfer(m_dUpperThickness);
    ar.Transfer(m_dLowerThickness);
    if (m_nVersion >= 1)
        ar.Transfer(m_dLayerThickness);
    else
        m_dLayerThickness = 0.0;
    if (m_nVersion >= 2)
        ar.Transfer(m_dPressureIntensity);
    else
        m_dPressureIntensity = 0.0;
    ar.Transfer(m_nSetting26);
    platform::SerializeObjectList(ar, m_forces);
    if (m_nVersion >= 3) platform::SerializeObjectList(ar, m_groups);
    if (!storing) CheckLoadedIndexes();
}

void CAbutLateralFlowInfo::CheckLoadedIndexes() const {
    const auto forceCount = static_cast<std::int32_t>(m_forces.size());
    for (std::int32_t i = 0; i < forceCount; ++i) {
        const std::int32_t sameAs = m_forces[static_cast<std::size_t>(i)]->m_nSameAs;
        if (sameAs != -1 && (sameAs < 0 || sameAs >= i))
            platform::ThrowArchive(platform::ArchiveException::Cause::Generic, "lateral flow: same-as index");
    }
    // Groups are reset to one entry 0 per pile row whether or not forces exist, so a model without
    // lateral flow stores entry 0 beside an empty force list.
    const std::int32_t entryLimit = std::max(forceCount, std::int32_t{1});
    for (const auto& group : m_groups)
        for (std::int32_t entry : group->m_entries)
            if (entry < 0 || entry >= entryLimit)
                platform::ThrowArchive(platform::ArchiveException::Cause::Generic, "lateral flow: group entry");
}

void CAbutLateralFlowInfo::CopyFrom(const CAbutLateralFlowInfo& other) {
    if (&other == this) return;
    m_nVersion = other.m_nVersion;
    m_nExamined = other.m_nExamined;
    m_nSetting3 = other.m_nSetting3;
    m_nResult = other.m_nResult;
    m_nSetting5 = other.m_nSetting5;
    m_nForcesEntered = other.m_nForcesEntered;
    m_nSeismicCaseSetting = other.m_nSeismicCaseSetting;
    m_dValues8 = other.m_dValues8;
    m_dValue11 = other.m_dValue11;
    m_dValues12 = other.m_dValues12;
    m_dFootingWidth = other.m_dFootingWidth;
    m_dValues15 = other.m_dValues15;
    m_dTopDepth = other.m_dTopDepth;
    m_dUpperThickness = other.m_dUpperThickness;
    m_dLowerThickness = other.m_dLowerThickness;
    m_dLayerThickness = other.m_dLayerThickness;
    m_dPressureIntensity = other.m_dPressureIntensity;
    m_nSetting26 = other.m_nSetting26;
    pile_lists::CopyOwnedList(m_forces, other.m_forces);
    pile_lists::CopyOwnedList(m_groups, other.m_groups);
}

void CAbutLateralFlowInfo::SetForceCount(std::int32_t n) {
    if (n <= 0) {
        m_forces.clear();
        return;
    }
    const auto count = static_cast<std::size_t>(n);
    if (count < m_forces.size()) m_forces.resize(count);
    while (m_forces.size() < count)
        m_forces.push_back(m_forces.empty() ? std::make_unique<CLateralFlowForce>() : m_forces.back()->Clone());
}

int CAbutLateralFlowInfo::ResetGroups(std::int32_t n) {
    m_groups.clear();
    try {
        for (std::int32_t i = 0; i < n; ++i) {
            auto group = std::make_unique<CLateralFlowForceGroup>();
            group->SetCount(1);
            m_groups.push_back(std::move(group));
        }
    } catch (const std::bad_alloc&) {
        return 0;
    }
    return 1;
}

CLateralFlowForce* CAbutLateralFlowInfo::GetForce(std::ptrdiff_t row) const {
    return pile_lists::ItemAt(m_forces, row);
}

CLateralFlowForceGroup* CAbutLateralFlowInfo::GetGroup(std::ptrdiff_t index) const {
    return pile_lists::ItemAt(m_groups, index);
}

std::int32_t CAbutLateralFlowInfo::GetGroupSize(std::ptrdiff_t index) const {
    const CLateralFlowForceGroup* group = GetGroup(index);
    return group != nullptr ? group->GetCount() : 0;
}

std::int32_t CAbutLateralFlowInfo::GetGroupEntry(std::ptrdiff_t index, std::ptrdiff_t k) const {
    const CLateralFlowForceGroup* group = GetGroup(index);
    if (group == nullptr || k < 0 || static_cast<std::size_t>(k) >= group->m_entries.size()) return -1;
    return group->m_entries[static_cast<std::size_t>(k)];
}

double CAbutLateralFlowInfo::GetPressureAtDepth(std::ptrdiff_t row, double depth) const {
    const CLateralFlowForce* force = GetForce(row);
    if (force == nullptr) return 0.0;
    const double t1 = m_dUpperThickness;
    const double t2 = m_dLowerThickness;
    const double d = depth - m_dTopDepth;
    if (d < -kDepthTolerance) return 0.0;
    if (std::fabs(d) < kDepthTolerance) return force->m_dTop;
    // An interval without thickness has no slope: it gives the value at its lower end.
    if (d <= t1) return t1 > 0.0 ? force->m_dTop + d * (force->m_dMiddle - force->m_dTop) / t1 : force->m_dMiddle;
    if (d - t1 <= t2 + kDepthTolerance)
        return t2 > 0.0 ? force->m_dBottom + (force->m_dMiddle - force->m_dBottom) * (t2 - (d - t1)) / t2
                        : force->m_dBottom;
    return 0.0;
}
