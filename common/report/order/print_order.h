#pragma once
// The print order of a document: which chapters the report holds and in which order. Each chapter
// has its record; the records are chained by their next-chapter indices from a head index. The
// pier's report has eleven chapters (quantities 9, cost 10), the abutment's ten (quantities 8,
// cost 9).

#include "common/report/order/sequence_print_item.h"

#include <cstdint>
#include <vector>

namespace platform {
class Archive;
}

class PrintOrder {
public:
    // The pier's chapters.
    static constexpr int kChapterCount = CSequencePrintItem::kLastChapter + 1;
    static constexpr int kQuantityChapter = 9;  // 数量計算
    static constexpr int kCostChapter = 10;     // 概算工費

    // The order of a new document: no chapter listed; every chapter prints in detail and offers the
    // choice, except quantities and cost, which print in summary and offer none.
    PrintOrder() : PrintOrder(kChapterCount, kQuantityChapter, kCostChapter) {}
    // The same for a report of chapterCount chapters (1..kChapterCount).
    PrintOrder(int chapterCount, int quantityChapter, int costChapter);

    int GetChapterCount() const { return static_cast<int>(m_records.size()); }

    // The head as int32, then the records in chapter order. Reading refuses a head outside
    // -1..count-1 and a chain that comes back to a chapter it has passed (a damaged file); nothing
    // changes then.
    void Serialize(platform::Archive& ar);
    // The same checks for a head and records set one by one (the readers of older layouts).
    void CheckChain() const;
    // Keeps the chain as far as it is sound: the first chapter met again, or a link out of range,
    // ends it there. For the chains converted from older layouts, whose chapters map onto fewer.
    void EndChainWhereUnsound();

    std::int32_t GetHead() const { return m_nHead; }
    void SetHead(std::int32_t head) { m_nHead = head; }
    // Null for a chapter outside 0..count-1.
    CSequencePrintItem* GetRecord(int chapter);
    const CSequencePrintItem* GetRecord(int chapter) const;

    // The chapters from the head along the chain. A chain that leaves 0..count-1 or comes back to a
    // chapter ends there.
    std::vector<int> Chapters() const;
    // The detail flag of the chapter's record (1 詳細印刷, 0 概略印刷); 0 for another chapter.
    std::int32_t IsDetailed(int chapter) const;

    // Checking a chapter in the print-order list: it is marked selected and, unless already in the
    // chain, linked at its end. Unchecking: unmarked and unlinked; its own next index stays.
    void Select(int chapter);
    void Deselect(int chapter);
    // The chapter at the end of the chain; -1 for an empty chain.
    int FindLast() const;
    // The chapter whose next is `chapter`; the chapter itself when it is the head; -1 for an empty
    // chain or when the chain ends without reaching it.
    int FindPredecessor(int chapter) const;

    friend bool operator==(const PrintOrder&, const PrintOrder&) = default;

private:
    bool IsChapterIndex(int chapter) const { return chapter >= 0 && chapter < GetChapterCount(); }

    std::int32_t m_nHead = CSequencePrintItem::kNoChapter;
    std::vector<CSequencePrintItem> m_records;
};
