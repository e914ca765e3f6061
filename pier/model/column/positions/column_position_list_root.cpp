#include "pier/model/column/positions/column_position_list_root.h"

#include "common/model/geometry/height_positions.h"
#include "platform/core/archive.h"

#include <algorithm>
#include <cmath>

namespace pier {

ZW_IMPLEMENT_PERSISTENT(CColumnPositionListRoot, platform::PersistentObject, 0)

namespace {

// What a position of kinds k does at the entry e of its height.
HeightMeet MeetAtSameHeight(std::int32_t k, const CColumnPositionBase& e) {
    using namespace ColumnKind;
    if ((k & kHollowBits) != 0) {
        // A hollow end merges only as the solid side below into the base.
        return e.Has(kBase) && (k & kHollowBottomSolid) != 0 ? HeightMeet::Merge : HeightMeet::GoOn;
    }
    return MeetAtJump(k, e.m_nKinds, kChangeAbove | kAnyloadAbove | kTieAbove, kChangeBelow | kAnyloadBelow | kTieBelow,
                      kAboveSet, kBelowSet);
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
    return InsertAtHeight(m_positions, std::move(position), kinds, ColumnKind::kBase, kColumnHeightTolerance,
                          MeetAtSameHeight, [kinds](CColumnPositionBase& entry, const CColumnPositionBase& added) {
                              // A hollow end tells the region of the position it joins.
                              if ((kinds & ColumnKind::kHollowBits) != 0) entry.m_nRegion = added.m_nRegion;
                          });
}

void CColumnPositionListRoot::AssignTieZones(int tieCount) {
    int zone = tieCount < 1 ? -1 : 0;
    for (const auto& position : m_positions) {
        if (position->Has(ColumnKind::kTieAbove)) zone = std::min(zone + 1, tieCount - 1);
        position->m_nTieZone = zone;
    }
}

}  // namespace pier
