#include "pier/model/column/positions/column_position_list_root.h"

#include "platform/core/archive.h"

#include <algorithm>
#include <cmath>

namespace pier {

ZW_IMPLEMENT_PERSISTENT(CColumnPositionListRoot, platform::PersistentObject, 0)

namespace {

// Whether a position of kinds k merges into the entry e at its height (else the walk goes on).
enum class Meet { Merge, InsertBefore, GoOn };

Meet MeetAtSameHeight(std::int32_t k, const CColumnPositionBase& e) {
    using namespace ColumnKind;
    if ((k & kHollowBits) != 0) {
        // A hollow end merges only as the solid side below into the base.
        return e.Has(kBase) && (k & kHollowBottomSolid) != 0 ? Meet::Merge : Meet::GoOn;
    }
    if ((k & (kChangeAbove | kAnyloadAbove | kTieAbove)) != 0) {
        return e.Has(kAboveSet) || !e.Has(kBelowSet) ? Meet::Merge : Meet::GoOn;
    }
    if ((k & (kChangeBelow | kAnyloadBelow | kTieBelow)) != 0) {
        if (e.Has(kBelowSet)) return Meet::Merge;
        return e.Has(kAboveSet) ? Meet::InsertBefore : Meet::Merge;
    }
    return Meet::Merge;  // division point, base, top or the unchanged-bars mark
}

}  // namespace

void CColumnPositionListRoot::SerializeHeader(platform::Archive& ar) {
    if (ar.IsStoring()) {
        ar << std::int32_t{1} << m_nInertiaDirection << m_nBuoyancy << m_nCaseIndex << m_nCaseWord;
        return;
    }
    m_positions.clear();
    ar >> m_nVersion >> m_nInertiaDirection >> m_nBuoyancy >> m_nCaseIndex;
    m_nCaseWord = 0;
    if (m_nVersion >= 1) ar >> m_nCaseWord;
}

void CColumnPositionListRoot::Serialize(platform::Archive& ar) {
    SerializeHeader(ar);
    if (ar.IsStoring()) {
        ar.WriteCount(m_positions.size());
        for (const auto& position : m_positions) ar.WriteObject(position.get());
        return;
    }
    const std::size_t n = ar.ReadCount();
    if (n > ar.Remaining() / 2) platform::ThrowArchive(platform::ArchiveException::Cause::EndOfFile, "position count");
    for (std::size_t i = 0; i < n; ++i) {
        std::unique_ptr<platform::PersistentObject> object = ar.ReadObject(&PositionClass());
        if (object != nullptr) m_positions.emplace_back(static_cast<CColumnPositionBase*>(object.release()));
    }
}

void CColumnPositionListRoot::CopyFrom(const CColumnPositionListRoot& other) {
    if (&other == this) return;
    m_positions.clear();
    m_nVersion = other.m_nVersion;
    m_nInertiaDirection = other.m_nInertiaDirection;
    m_nBuoyancy = other.m_nBuoyancy;
    m_nCaseIndex = other.m_nCaseIndex;
    m_nCaseWord = other.m_nCaseWord;
    for (const auto& position : other.m_positions) {
        if (auto copy = position->Clone()) m_positions.push_back(std::move(copy));
    }
}

CColumnPositionBase* CColumnPositionListRoot::GetAt(std::ptrdiff_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= m_positions.size()) return nullptr;
    return m_positions[static_cast<std::size_t>(index)].get();
}

int CColumnPositionListRoot::InsertPosition(std::unique_ptr<CColumnPositionBase> position, std::int32_t kinds) {
    if (position == nullptr) return 0;
    const double h = position->m_dHeight;
    if (h < kColumnHeightTolerance) kinds |= ColumnKind::kBase;
    for (auto it = m_positions.begin(); it != m_positions.end(); ++it) {
        CColumnPositionBase& entry = **it;
        if (std::fabs(entry.m_dHeight - h) < kColumnHeightTolerance) {
            const Meet meet = MeetAtSameHeight(kinds, entry);
            if (meet == Meet::GoOn) continue;
            if (meet == Meet::Merge) {
                entry.m_nKinds |= kinds;
                if ((kinds & ColumnKind::kHollowBits) != 0) entry.m_nRegion = position->m_nRegion;
                return 1;
            }
        } else if (entry.m_dHeight <= h) {
            continue;
        }
        position->m_nKinds = kinds;
        m_positions.insert(it, std::move(position));
        return 1;
    }
    position->m_nKinds = kinds;
    m_positions.push_back(std::move(position));
    return 1;
}

void CColumnPositionListRoot::AssignTieZones(int tieCount) {
    int zone = tieCount < 1 ? -1 : 0;
    for (const auto& position : m_positions) {
        if (position->Has(ColumnKind::kTieAbove)) zone = std::min(zone + 1, tieCount - 1);
        position->m_nTieZone = zone;
    }
}

}  // namespace pier
