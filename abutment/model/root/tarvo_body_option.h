#pragma once
// Shape choices of the abutment body: footing steps, where the footing steps down, which end of the
// bridge the abutment stands at, and whether the wall's thickness varies.

#include "platform/core/persistent_object.h"

#include <cstdint>

namespace abutment {

class CTarvoBodyOption : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    // The five ints (20 bytes); the record has no version of its own.
    void Serialize(platform::Archive& ar) override;
    // Documents before 4.00: the four options without the first int (16 bytes); that int becomes 0.
    void ReadOld(platform::Archive& ar);
    void CopyFrom(const CTarvoBodyOption& other) { *this = other; }

    friend bool operator==(const CTarvoBodyOption& a, const CTarvoBodyOption& b) {
        return a.m_nReserved == b.m_nReserved && a.m_nStepCount == b.m_nStepCount &&
               a.m_nStepPosition == b.m_nStepPosition && a.m_nAbutmentSide == b.m_nAbutmentSide &&
               a.m_nWallThickness == b.m_nWallThickness;
    }

    // Added with 4.00; stored and copied, read by nothing.
    std::int32_t m_nReserved = 0;
    std::int32_t m_nStepCount = 0;     // 0 one step, 1 two steps
    std::int32_t m_nStepPosition = 0;  // 0 起点方向, 1 左側方向, 2 終点方向, 3 右側方向
    std::int32_t m_nAbutmentSide = 0;  // 0 start-side abutment, 1 end-side abutment
    std::int32_t m_nWallThickness = 0; // 0 constant thickness, 1 varying

private:
    void TransferOptions(platform::Archive& ar);
};

}  // namespace abutment
