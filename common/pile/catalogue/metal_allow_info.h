#pragma once
// The eight allowable stresses of a structural steel, as METAL.TBL lists them and as the steel
// pile kinds keep them for their grade. Index by index (N/mm² or kgf/cm²):
//   0 axial tension, 1 axial compression, 2 bending tension, 3 site-welded joints (tension and
//   compression), 4 bending compression, 5 shear, 6 shop-welded joints (tension and compression),
//   7 fillet welds (shear).

#include "platform/core/persistent_object.h"

#include <array>
#include <cstdint>

namespace platform {
class Archive;
}

class CMetalAllowInfo : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    static constexpr int kValueCount = 8;

    // int32 version, then the values in the index order 0, 1, 2, 7, 4, 5, 6, 3; index 3 only from
    // version 1 on (a version-0 record gives it the value of index 4). Version 1 after reading.
    void Serialize(platform::Archive& ar) override;
    void CopyFrom(const CMetalAllowInfo& other) { *this = other; }

    // −1 for an index outside 0..7.
    double GetAllow(int index) const;
    // Ignored for an index outside 0..7.
    void SetAllow(int index, double value);

    std::int32_t m_nVersion = 1;

private:
    std::array<double, kValueCount> m_dValues{};
};
