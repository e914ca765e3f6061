#pragma once
// The print-order record of one report chapter: whether the chapter is printed, the chapter that
// follows it, and whether it prints in summary or in detail.

#include "platform/core/persistent_object.h"

#include <cstdint>
#include <tuple>

class CSequencePrintItem : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    // Six int32 in field order, with no version of their own. Reading refuses a next chapter outside
    // -1..kLastChapter: the report walks the chain by it.
    void Serialize(platform::Archive& ar) override;
    void Copy(const CSequencePrintItem& other) { *this = other; }

    bool operator==(const CSequencePrintItem& other) const {
        return std::tie(m_nReserved1, m_bSelected, m_bDetailChoice, m_nNext, m_nReserved2, m_bDetail) ==
               std::tie(other.m_nReserved1, other.m_bSelected, other.m_bDetailChoice, other.m_nNext,
                        other.m_nReserved2, other.m_bDetail);
    }

    // The chapters of the report are numbered 0 (入力データ) to 10 (概算工費).
    static constexpr std::int32_t kLastChapter = 10;
    static constexpr std::int32_t kNoChapter = -1;

    std::int32_t m_nReserved1 = 0;
    std::int32_t m_bSelected = 0;       // 1: the chapter is in the print order
    std::int32_t m_bDetailChoice = 1;   // 1: the chapter offers summary or detailed print
    std::int32_t m_nNext = kNoChapter;  // the chapter printed after this one; -1 ends the order
    std::int32_t m_nReserved2 = 0;
    std::int32_t m_bDetail = 1;         // 1 詳細印刷, 0 概略印刷
};
