#pragma once
// The data of the pile-body diagrams of the pile-foundation model: a few settings and two lists of
// diagram points, emptied whenever the model's results become invalid.

#include "common/pile/lists/plain_records.h"
#include "platform/core/persistent_object.h"

#include <array>
#include <cstdint>
#include <vector>

namespace platform {
class Archive;
}

// One point of a pile-body diagram: four doubles, no version.
class CPileForce : public DoublesRecord<4> {
    ZW_DECLARE_PERSISTENT()

public:
    static constexpr std::size_t kStoredSize = 4 * 8;
    void CopyFrom(const CPileForce& other) { *this = other; }
};

class CPileForm : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    // int32 version (written as 1), three int32, the int32 of version 1 (-1 for version 0), four
    // doubles, then each list as a count and its points (no class records).
    void Serialize(platform::Archive& ar) override;
    void CopyFrom(const CPileForm& other) { *this = other; }
    void ClearDiagrams();

    std::int32_t m_nVersion = 1;
    std::array<std::int32_t, 3> m_nValues{};
    std::int32_t m_nValue4 = -1;
    std::array<double, 4> m_dValues{};
    std::array<std::vector<CPileForce>, 2> m_diagrams;
};
