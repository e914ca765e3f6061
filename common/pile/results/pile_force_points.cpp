/*
 * Keeps the section-force points along the piles of a row in three owned levels: row, group and
 * point. Points are looked up or inserted by depth, and groups are created as their index is first
 * asked for. Loading turns the older layout, a single series for the whole row, into one group.
 */
#include "common/pile/results/pile_force_points.h"

#include "common/pile/lists/owned_lists.h"
#include "platform/core/archive.h"

#include <cmath>

ZW_IMPLEMENT_PERSISTENT(CPileForce2, platform::PersistentObject, 0)
ZW_IMPLEMENT_PERSISTENT(CPileForce3Root, platform::PersistentObject, 0)
ZW_IMPLEMENT_PERSISTENT(CPileForce2Root, platform::PersistentObject, 0)

void CPileForce2::Serialize(platform::Archive& ar) {
    if (ar.IsStoring()) m_nVersion = 0;
    ar.Transfer(m_nVersion);
    ar.Transfer(m_nFlags);
    ar.Transfer(m_dDepth);
    ar.Transfer(m_dDisplacement);
    // Moment and shear alternate by condition, so the stored order is moment 0, shear 0, moment 1,
    // shear 1.
    for (std::size_t c = 0; c < 2; ++c) {
        ar.Transfer(m_dMoment[c]);
        ar.Transfer(m_dShear[c]);
    }
}

void CPileForce3Root::Serialize(platform::Archive& ar) {
    if (ar.IsStoring()) m_nVersion = 0;
    ar.Transfer(m_nVersion);
    ar.Transfer(m_nKey);
    // Stored as held, not recounted from the points; adding or inserting points does not update it
    // either.
    ar.Transfer(m_nPointCount);
    platform::SerializeObjectList(ar, m_points);
}

void CPileForce3Root::CopyFrom(const CPileForce3Root& other) {
    if (&other == this) return;
    m_nVersion = other.m_nVersion;
    m_nKey = other.m_nKey;
    m_nPointCount = other.m_nPointCount;
    pile_lists::CopyOwnedList(m_points, other.m_points);
}

std::unique_ptr<CPileForce3Root> CPileForce3Root::Clone() const {
    auto copy = std::make_unique<CPileForce3Root>();
    copy->CopyFrom(*this);
    return copy;
}

CPileForce2* CPileForce3Root::FindOrInsertPoint(double depth, int& found) {
    auto it = m_points.begin();
    for (; it != m_points.end(); ++it) {
        // Tested before the deeper check, since a point slightly deeper than the one sought still
        // matches; the other order would insert a near duplicate.
        if (std::fabs((*it)->m_dDepth - depth) < kDepthTolerance) {
            found = 1;
            return it->get();
        }
        if ((*it)->m_dDepth > depth) break;
    }
    found = 0;
    auto point = std::make_unique<CPileForce2>();
    point->m_dDepth = depth;
    // The list moves its pointers, not the points, so point pointers handed out earlier stay
    // valid.
    return m_points.insert(it, std::move(point))->get();
}

std::int32_t CPileForce3Root::CountGridPoints() const {
    std::int32_t count = 0;
    // Other bits do not matter: flags 3 and 6 count, 4 and 8 do not.
    for (const auto& point : m_points)
        if ((point->m_nFlags & CPileForce2::kGridPoint) != 0) ++count;
    return count;
}

void CPileForce2Root::Serialize(platform::Archive& ar) {
    if (ar.IsStoring()) m_nVersion = 1;
    ar.Transfer(m_nVersion);
    ar.Transfer(m_nRowKey);
    // The extra integer has to be consumed here, or the inclination and everything after it would
    // be read from the wrong place.
    if (ar.IsLoading() && m_nVersion < 1) {
        std::int32_t dropped = 0;
        ar >> dropped;
    }
    ar.Transfer(m_dInclination);
    if (ar.IsStoring() || m_nVersion >= 1) {
        platform::SerializeObjectList(ar, m_groups);
        return;
    }
    // The oldest roots kept one series of points for the whole row.
    auto group = std::make_unique<CPileForce3Root>();
    std::vector<std::unique_ptr<CPileForce2>> points;
    platform::SerializeObjectList(ar, points);
    // AddPoint appends without sorting, so the points keep their stored order.
    for (auto& point : points) group->AddPoint(std::move(point));
    group->m_nKey = 0;
    // The old layout is read without a count, so it is derived from the flags.
    group->m_nPointCount = group->CountGridPoints();
    // Groups held before loading are dropped, leaving just the converted one.
    m_groups.clear();
    m_groups.push_back(std::move(group));
}

void CPileForce2Root::CopyFrom(const CPileForce2Root& other) {
    if (&other == this) return;
    m_nVersion = other.m_nVersion;
    m_nRowKey = other.m_nRowKey;
    m_dInclination = other.m_dInclination;
    pile_lists::CopyOwnedList(m_groups, other.m_groups);
}

std::unique_ptr<CPileForce2Root> CPileForce2Root::Clone() const {
    auto copy = std::make_unique<CPileForce2Root>();
    copy->CopyFrom(*this);
    return copy;
}

// With 2 groups, index 2 appends a third and index 3 gives null, so callers that fill groups must
// go up one at a time.
CPileForce3Root* CPileForce2Root::GetGroup(std::ptrdiff_t index) {
    if (index < 0 || static_cast<std::size_t>(index) > m_groups.size()) return nullptr;
    if (static_cast<std::size_t>(index) == m_groups.size()) m_groups.push_back(std::make_unique<CPileForce3Root>());
    return m_groups[static_cast<std::size_t>(index)].get();
}
