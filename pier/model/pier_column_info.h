#pragma once
// Column data of the pier. For now it holds only the validity flags of its check results
// (calculation-status bits 0x4, 0x8 and 0x10); the sections, check positions, shear cases and
// level-2 results join as the column records are built, and clearing a flag will then reset the
// results of that kind.

#include <cstdint>

namespace pier {

class CPierColumnInfo {
public:
    void SetMomentDone(std::int32_t done);
    void SetShearDone(std::int32_t done);
    void SetLevel2Done(std::int32_t done);
    std::int32_t IsMomentDone() const { return m_bMomentDone; }
    std::int32_t IsShearDone() const { return m_bShearDone; }
    std::int32_t IsLevel2Done() const { return m_bLevel2Done; }

private:
    std::int32_t m_bMomentDone = 0;
    std::int32_t m_bShearDone = 0;
    std::int32_t m_bLevel2Done = 0;
};

}  // namespace pier
