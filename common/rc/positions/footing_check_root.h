#pragma once
// The footing's bending and shear lists read the same two older layouts and turn their records into
// current positions in the same way; they differ only in the records. Position is the current
// position, OldPositionV2 the record of files before 3.00, OldPosition that of 3.00 to 3.03.

#include "common/rc/positions/check_position_root.h"
#include "common/rc/positions/counted_records.h"
#include "common/rc/legacy/old_check_position.h"
#include "platform/core/archive.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

template <class Position, class OldPositionV2, class OldPosition>
class CFootingCheckRoot : public CCheckPositionRoot {
public:
    std::unique_ptr<CRcPosition> CreatePosition() const override { return std::make_unique<Position>(); }

    // Reads a root of files before 3.00 and replaces the positions by converted ones (user
    // positions, in stored order, no merging).
    virtual void LoadV2Format(platform::Archive& ar);
    // Reads a root of files 3.00 to 3.03 and converts it.
    void LoadOldFormat(platform::Archive& ar);
    // Writes the current layout; reads the layout of the document's file version (major·100+minor).
    void SerializeForFileVersion(platform::Archive& ar, int fileVersion);

protected:
    // The oldest layout with OldRecord entries, each converted into a new position by convert
    // (position, record); the positions are user positions in stored order.
    template <class OldRecord, class Convert>
    void LoadBeforeV300(platform::Archive& ar, Convert convert);
    // The list's own int: read from either older layout, ListIntDefault once converted.
    virtual std::int32_t& ListInt() = 0;
    virtual std::int32_t ListIntDefault() const { return 0; }
    // The list, then its own int as held; the int is ListIntDefault afterwards.
    void SerializeWithListInt(platform::Archive& ar);
    // The list as the error about a foreign position in it names it.
    virtual const char* ListName() const = 0;
};

template <class Position, class OldPositionV2, class OldPosition>
template <class OldRecord, class Convert>
void CFootingCheckRoot<Position, OldPositionV2, OldPosition>::LoadBeforeV300(platform::Archive& ar, Convert convert) {
    DeleteAllPositions();
    ReadHeadBeforeV300(ar, ListInt());
    std::vector<std::unique_ptr<OldRecord>> old;
    TransferCountedRecords(ar, old);
    for (const auto& record : old) {
        auto position = std::make_unique<Position>();
        convert(*position, *record);
        position->m_nKindBits = kPositionUser;
        m_positions.push_back(std::move(position));
    }
    ListInt() = ListIntDefault();
}

template <class Position, class OldPositionV2, class OldPosition>
void CFootingCheckRoot<Position, OldPositionV2, OldPosition>::LoadV2Format(platform::Archive& ar) {
    LoadBeforeV300<OldPositionV2>(ar, [](Position& position, const OldPositionV2& record) { position.LoadFromV2(record); });
}

template <class Position, class OldPositionV2, class OldPosition>
void CFootingCheckRoot<Position, OldPositionV2, OldPosition>::LoadOldFormat(platform::Archive& ar) {
    CCheckPositionRootV3 old;
    old.Serialize(ar);
    ar >> ListInt();
    TakeHead(old);
    DeleteAllPositions();
    for (auto& record : old.m_positions) {
        const auto* typed = dynamic_cast<const OldPosition*>(record.get());
        if (typed == nullptr)
            platform::ThrowArchive(platform::ArchiveException::Cause::BadClass,
                                   std::string(record->GetRuntimeClass().name) + " in a " + ListName());
        auto position = std::make_unique<Position>();
        position->LoadFromCheckPosition(*typed);
        m_positions.push_back(std::move(position));
        record.reset();
    }
    ListInt() = ListIntDefault();
}

template <class Position, class OldPositionV2, class OldPosition>
void CFootingCheckRoot<Position, OldPositionV2, OldPosition>::SerializeWithListInt(platform::Archive& ar) {
    CCheckPositionRoot::Serialize(ar);
    ar.Transfer(ListInt());
    ListInt() = ListIntDefault();
}

template <class Position, class OldPositionV2, class OldPosition>
void CFootingCheckRoot<Position, OldPositionV2, OldPosition>::SerializeForFileVersion(platform::Archive& ar,
                                                                                      int fileVersion) {
    if (ar.IsStoring()) return Serialize(ar);
    switch (CheckRootLayoutFor(fileVersion)) {
    case CheckRootLayout::BeforeV300: return LoadV2Format(ar);
    case CheckRootLayout::V300ToV303: return LoadOldFormat(ar);
    case CheckRootLayout::Current: return Serialize(ar);
    }
}
