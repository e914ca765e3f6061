#pragma once
// The lists of wall positions: the bending record of one face (its diagram positions, the heights
// of the arbitrary loads on it and its governing case), one shear case with its positions, and the
// governing shear record of one face.

#include "abutment/model/wall/wall_positions.h"
#include "platform/core/persistent_object.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {
class Archive;
}

namespace abutment {

// A list of positions, ascending by height, with the load case it belongs to.
class CWallPositionListRoot : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    // The four ints, then the positions as an object list (reading first deletes the positions).
    void Serialize(platform::Archive& ar) override;
    // The four ints and a clone of every position of the other list.
    virtual void Copy(const CWallPositionListRoot& other);

    void DeletePositions() { m_positions.clear(); }
    std::size_t GetCount() const { return m_positions.size(); }
    // Null when the index is outside the list.
    CWallPositionBase* GetPosition(std::ptrdiff_t index) const;
    // Takes the position into the list by its height with the given kind bits, merging with a
    // position at the same height as the sides of a jump ask (see the .cpp). 1, or 0 (the
    // position deleted) for a null position.
    int InsertPosition(std::unique_ptr<CWallPositionBase> position, std::int32_t kinds);

    std::int32_t m_nWord = 0;
    std::int32_t m_nInertiaDirection = 0;  // of the case: 0 none, 1 to the left, 2 to the right
    std::int32_t m_nBuoyancy = 0;
    std::int32_t m_nCaseNumber = 0;

protected:
    std::vector<std::unique_ptr<CWallPositionBase>> m_positions;
};

// The bending record of one wall face (0 front "前面側", 1 back "背面側").
class CWallMrListRoot : public CWallPositionListRoot {
    ZW_DECLARE_PERSISTENT()

public:
    // The list part, then two ints and twelve doubles, then the arbitrary-load heights as an object
    // list (reading first deletes them).
    void Serialize(platform::Archive& ar) override;
    void Copy(const CWallPositionListRoot& other) override;
    // Only the case words, the governing case, H, the allowables and the six further values.
    void CopyInputTo(CWallMrListRoot& other) const;

    // A bending position at the height with its segment, inserted with the bits; 0 on failure.
    int AddBendingPosition(std::int32_t segment, double height, std::int32_t kinds);
    // The diagram positions of the face: base, top H, both sides of every arbitrary-load height and
    // twenty division points, finer near the base (see the .cpp).
    int BuildPositions();
    void DeleteAnyloadPositions() { m_anyloads.clear(); }
    void Clear() {
        DeletePositions();
        DeleteAnyloadPositions();
    }
    std::size_t GetAnyloadCount() const { return m_anyloads.size(); }
    CWallMrAnyloadPos* GetAnyloadPosition(std::ptrdiff_t index) const;
    // Inserts the height in ascending order unless one lies within 0.0001 (then nothing is added);
    // 1, or 0 when the height cannot be stored.
    int AddAnyloadPosition(double height);
    // The largest resisting moment and the diagram maximum from the positions.
    void UpdateMaxMoments();

    std::int32_t m_nWord2 = 0;
    std::int32_t m_nGoverningCase = -1;  // -1: the face is not checked
    double m_dCheckedHeight = 0.0;       // H, the top of the checked range
    std::array<double, 3> m_dAllowables{};  // σca, σsa, σsa' of the governing case
    std::array<double, 6> m_dChangeValues{};
    double m_dMaxResisting = 0.0;
    double m_dDiagramMax = 0.0;

private:
    std::vector<std::unique_ptr<CWallMrAnyloadPos>> m_anyloads;
};

// One shear case of the wall; its positions are CWallShearInfo.
class CWallShearCaseInfo : public CWallPositionListRoot {
    ZW_DECLARE_PERSISTENT()

public:
    // The list part, then the int, the double and the int.
    void Serialize(platform::Archive& ar) override;
    void Copy(const CWallPositionListRoot& other) override;

    // A shear position at the height inserted with the bits; 0 on failure.
    int AddShearPosition(double height, std::int32_t kinds);
    // The shear result of position index; null when there is none.
    CRcBeamShearResult* GetShearResult(std::ptrdiff_t index) const;

    std::int32_t m_nWord2 = 0;
    double m_dBaseValue = 0.0;  // the allowable steel tensile stress of the wall-base result
    std::int32_t m_nWord3 = 0;
};

// The governing shear case of one wall face.
class CWallSrListRoot : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    static constexpr std::int32_t kCurrentVersion = 1;

    // Version, four ints, two doubles, then the check flag (from version 1 on; 0 before). The
    // version is 1 afterwards.
    void Serialize(platform::Archive& ar) override;
    void Copy(const CWallSrListRoot& other) { *this = other; }

    std::int32_t m_nVersion = kCurrentVersion;
    std::int32_t m_nInertiaDirection = 0;
    std::int32_t m_nBuoyancy = 0;
    std::int32_t m_nCaseNumber = 0;
    std::int32_t m_nShearCase = -1;  // index in the shear-case list; -1: the face is not checked
    double m_dMaxCapacity = 0.0;
    double m_dDiagramMax = 0.0;      // the larger of the largest capacity and the largest acting value
    std::int32_t m_nChecked = 0;     // set by the shear check of the governing case
};

}  // namespace abutment
