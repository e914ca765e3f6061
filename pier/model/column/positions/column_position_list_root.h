#pragma once
// A list of column positions in ascending height, with the identity of the load case the list
// belongs to. The bending lists and the shear cases of the column derive from it; the level-2
// check lays out its positions in a plain one.
//
// Inserting merges a position into one already at its height unless the two stand on opposite
// sides of a discontinuity, so that the one that ends a range below stays below the one that starts
// the next range.

#include "pier/model/column/positions/column_position_base.h"
#include "platform/core/persistent_object.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace pier {

class CColumnPositionListRoot : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    CColumnPositionListRoot() = default;
    CColumnPositionListRoot(const CColumnPositionListRoot&) = delete;
    CColumnPositionListRoot& operator=(const CColumnPositionListRoot&) = delete;

    // Version (written as 1), inertia direction, buoyancy, case index, case word (from version 1
    // on, else 0), then the positions in the framework's list form. A stored position of a class
    // the list does not hold is a damaged document.
    void Serialize(platform::Archive& ar) override;
    // Deletes this list's positions, takes the five ints and appends clones of the other's.
    virtual void CopyFrom(const CColumnPositionListRoot& other);

    std::size_t GetCount() const { return m_positions.size(); }
    // Null when out of range.
    CColumnPositionBase* GetAt(std::ptrdiff_t index) const;
    // Inserts by height with the merge rules; a position merged into another is deleted. Returns 1,
    // or 0 for a null position.
    int InsertPosition(std::unique_ptr<CColumnPositionBase> position, std::int32_t kinds);
    // Tie-zone index of every position: -1 without ties (n < 1), else 0 rising at every start of a
    // tie zone (bit 0x1000), never beyond n - 1.
    void AssignTieZones(int tieCount);
    void DeleteAllPositions() { m_positions.clear(); }

    std::int32_t m_nVersion = 1;
    std::int32_t m_nInertiaDirection = 0;  // of the case: 0 none, 1 and 2 the two sides
    std::int32_t m_nBuoyancy = 0;
    std::int32_t m_nCaseIndex = 0;
    std::int32_t m_nCaseWord = 0;

protected:
    // The class every stored position must be of.
    virtual const platform::RuntimeClass& PositionClass() const { return CColumnPositionBase::runtimeClass; }
    // The position at index as the derived list's own class; null out of range or of another class.
    template <class Position>
    Position* PositionAt(std::ptrdiff_t index) const {
        return dynamic_cast<Position*>(GetAt(index));
    }
    void SerializeHeader(platform::Archive& ar);

    std::vector<std::unique_ptr<CColumnPositionBase>> m_positions;
};

}  // namespace pier
