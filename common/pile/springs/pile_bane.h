#pragma once
// The pile-head springs of one pile row in one spring state: the four spring constants per head
// condition (0 rigid, 1 hinged), and, where lateral flow acts on the row, one record per load term
// with the two pile-head forces that hold the head against it and the term's transfer matrix.

#include "common/pile/analysis/matrix.h"
#include "platform/core/persistent_object.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {
class Archive;
}

// The spring constants K1..K4 of one head condition: for the rigid head [[K1, K2], [K3, K4]] is the
// inverse of the pile-head flexibility; for the hinged head K1 is the reciprocal of the head's
// displacement under a unit force and the others are 0.
class CPileBaneBase : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    // int32 version (written as 2), then K1..K4; every version reads the same way.
    void Serialize(platform::Archive& ar) override;
    void CopyFrom(const CPileBaneBase& other) { *this = other; }

    std::int32_t m_nVersion = 2;
    std::array<double, 4> m_dK{};
};

// One lateral-flow load term of a row: the two pile-head forces and the term's 4 × 4 transfer matrix.
class CPileBaneBaseData : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    // int32 version (written as 2), the two forces, then the matrix. Version 1 has no matrix;
    // version 0 holds four doubles, taken in turn into the first force so that the last remains.
    void Serialize(platform::Archive& ar) override;
    void CopyFrom(const CPileBaneBaseData& other);
    std::unique_ptr<CPileBaneBaseData> Clone() const;

    std::int32_t m_nVersion = 2;
    std::array<double, 2> m_dForces{};
    CMatrix m_matrix;
};

class CPileBane : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    using DataList = std::vector<std::unique_ptr<CPileBaneBaseData>>;

    CPileBane() = default;
    CPileBane(const CPileBane&) = delete;
    CPileBane& operator=(const CPileBane&) = delete;

    // int32 version (written as 1), the springs of conditions 0 and 1 by their own layout, then from
    // version 1 on the data list as an object list (a version-0 object has none).
    void Serialize(platform::Archive& ar) override;
    void CopyFrom(const CPileBane& other);

    void ClearData() { m_data.clear(); }
    // Empties the list and appends count new records (none for a negative count); 1 on success.
    int ResizeData(int count);
    // The record at index, null outside the list.
    CPileBaneBaseData* GetData(std::ptrdiff_t index) const;
    std::size_t GetDataCount() const { return m_data.size(); }
    // The springs of head condition 0 (rigid) or 1 (hinged, any other value).
    CPileBaneBase& GetBase(int condition) { return m_base[condition != 0 ? 1 : 0]; }
    const CPileBaneBase& GetBase(int condition) const { return m_base[condition != 0 ? 1 : 0]; }

    std::int32_t m_nVersion = 1;

private:
    std::array<CPileBaneBase, 2> m_base;
    DataList m_data;
};
