#pragma once
// The bending check positions of the column for one direction and face kind: the positions along
// the height with the capacity and design moments the engines put there, the column height that
// placed them, the allowables of a computed section change, the extreme moments of the list, and
// the heights at which arbitrary loads act.

#include "pier/model/column/positions/column_position_list_root.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace pier {

class CColumnMrInfo : public CColumnPositionBase {
    ZW_DECLARE_PERSISTENT()

public:
    explicit CColumnMrInfo(double height = 0.0) : CColumnPositionBase(height) {}

    // The position, reserved int32, capacity moment, design moment, third value.
    void Serialize(platform::Archive& ar) override;
    void CopyFrom(const CColumnPositionBase& other) override;
    std::unique_ptr<CColumnPositionBase> Clone() const override;

    std::int32_t m_nMrReserved = 0;
    double m_dCapacityMoment = 0.0;  // of the column section at this height
    double m_dDesignMoment = 0.0;
    double m_dThirdValue = 0.0;      // stored and copied
};

// The height of an arbitrary load along the column.
class CColumnMrAnyloadPos : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    explicit CColumnMrAnyloadPos(double height = 0.0) : m_dHeight(height) {}

    // Version int32, height double.
    void Serialize(platform::Archive& ar) override;
    void CopyFrom(const CColumnMrAnyloadPos& other) { *this = other; }

    std::int32_t m_nVersion = 0;
    double m_dHeight = 0.0;
};

class CColumnMrListRoot : public CColumnPositionListRoot {
    ZW_DECLARE_PERSISTENT()

public:
    static constexpr int kValueCount = 10;
    // Slots of m_dValues.
    static constexpr int kHeight = 0;          // column height H that placed the positions
    static constexpr int kSigmaCa = 1;         // allowables of a computed section change of the face
    static constexpr int kSigmaSa = 2;
    static constexpr int kSigmaSaC = 3;
    static constexpr int kMaxCapacity = 7;     // capacity moment of largest magnitude, signed
    static constexpr int kMaxMoment = 8;       // moment of largest magnitude of all, signed
    static constexpr int kBaseYieldMoment = 9; // MyB of the face and case

    CColumnMrListRoot() = default;

    // The list part, derived version (written as 1), face, values 0..8, value 9 from derived version 1
    // on (else 0), the arbitrary-load heights. The derived version is 1 afterwards.
    void Serialize(platform::Archive& ar) override;
    // Empties the arbitrary-load heights, copies the list part, the face, the derived version and
    // the ten values, and appends copies of the other's heights.
    void CopyFrom(const CColumnPositionListRoot& other) override;

    CColumnMrInfo* GetPosition(std::ptrdiff_t index) const { return PositionAt<CColumnMrInfo>(index); }
    int AddMomentPosition(std::int32_t sectionIndex, double height, std::int32_t kinds, std::int32_t region);
    // Rebuilds the positions for column height H = values[0]: base, hollow ends, top, the
    // arbitrary-load heights and the division points (twelve intervals in the lower third of the
    // height, six in the middle, three in the upper). 0 when an insertion fails.
    int BuildMomentPositions(std::int32_t hollow, double hollowBottom, double hollowTop);
    // Inserts the height in order; nothing when one within 0.0001 exists. Returns 1.
    int AddAnyloadHeight(double height);
    std::size_t GetAnyloadCount() const { return m_anyloadHeights.size(); }
    // Null when out of range.
    const CColumnMrAnyloadPos* GetAnyloadHeight(std::ptrdiff_t index) const;
    // values[7] and values[8] from the positions' moments.
    void UpdateExtremeMoments();
    // Case identity, face and the ten values into the other list.
    void CopyCaseHeaderTo(CColumnMrListRoot& other) const;
    void ClearAnyloadHeights() { m_anyloadHeights.clear(); }
    void Clear();

    std::int32_t m_nMrVersion = 1;
    std::int32_t m_nFace = -1;  // face whose bending the list checks; -1 none
    std::array<double, kValueCount> m_dValues{};

protected:
    const platform::RuntimeClass& PositionClass() const override { return CColumnMrInfo::runtimeClass; }

private:
    std::vector<std::unique_ptr<CColumnMrAnyloadPos>> m_anyloadHeights;
};

}  // namespace pier
