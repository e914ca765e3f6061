#pragma once
// How deep the table of contents goes for one chapter of the report.

#include "platform/core/persistent_object.h"

#include <cstdint>
#include <tuple>

class CContentsLevelInfo : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    CContentsLevelInfo() = default;
    CContentsLevelInfo(std::int32_t displayLevel, std::int32_t deepestLevel)
        : m_nDisplayLevel(displayLevel), m_nDeepestLevel(deepestLevel) {}

    // Three int32: reserved, display level, deepest level.
    void Serialize(platform::Archive& ar) override;
    virtual void Copy(const CContentsLevelInfo& other) { *this = other; }

    // 1 when the chapter lets the user choose its depth.
    std::int32_t HasLevelChoice() const { return m_nDeepestLevel > 0 ? 1 : 0; }

    bool operator==(const CContentsLevelInfo& other) const {
        return std::tie(m_nReserved, m_nDisplayLevel, m_nDeepestLevel) ==
               std::tie(other.m_nReserved, other.m_nDisplayLevel, other.m_nDeepestLevel);
    }

    static constexpr std::int32_t kDeepestLevel = 3;

    std::int32_t m_nReserved = 0;
    // 0 chapter headings only .. 3 down to the fourth heading level.
    std::int32_t m_nDisplayLevel = kDeepestLevel;
    // The deepest level the chapter offers; 0: no choice.
    std::int32_t m_nDeepestLevel = kDeepestLevel;
};

// "ﾚﾍﾞﾙ1 (§１.)" .. "ﾚﾍﾞﾙ4 (1-2-3-4.)" for levels 0..3; empty for another index.
const char* GetContentsLevelName(int level);
