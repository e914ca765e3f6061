/*
 * Keeps a report's chapters as a linked list laid over an array: m_nHead names the first record,
 * and m_nNext in a record names the one after it. Chapters() walks these links and stops at a bad
 * or repeated one; selecting and unlinking chapters rely on that walk, so they end even on a
 * damaged chain. CheckChain throws on such a chain instead.
 */
#include "common/report/order/print_order.h"

#include "platform/core/archive.h"

#include <algorithm>
#include <string>

PrintOrder::PrintOrder(int chapterCount, int quantityChapter, int costChapter)
    : m_records(static_cast<std::size_t>(std::clamp(chapterCount, 1, kChapterCount))) {
    for (int chapter : {quantityChapter, costChapter}) {
        // With 10 chapters and the indices 8 and 9, records 8 and 9 lose both flags; an index
        // beyond the count is passed over.
        if (!IsChapterIndex(chapter)) continue;
        m_records[static_cast<std::size_t>(chapter)].m_bDetail = 0;
        m_records[static_cast<std::size_t>(chapter)].m_bDetailChoice = 0;
    }
}

void PrintOrder::Serialize(platform::Archive& ar) {
    if (ar.IsStoring()) {
        ar << m_nHead;
        for (CSequencePrintItem& record : m_records) record.Serialize(ar);
        return;
    }
    // Reading fills a copy, because a record's own check or CheckChain may throw halfway. The
    // number of records is not in the archive, so the order must already have the chapter count it
    // was written with.
    PrintOrder loaded = *this;
    ar >> loaded.m_nHead;
    for (CSequencePrintItem& record : loaded.m_records) record.Serialize(ar);
    loaded.CheckChain();
    *this = loaded;
}

void PrintOrder::CheckChain() const {
    using Cause = platform::ArchiveException::Cause;
    if (m_nHead != CSequencePrintItem::kNoChapter && !IsChapterIndex(m_nHead))
        platform::ThrowArchive(Cause::Generic, "print order: head " + std::to_string(m_nHead));
    // A sound chain passes each chapter at most once, so it ends within kChapterCount steps.
    int steps = 0;
    for (int chapter = m_nHead; chapter != CSequencePrintItem::kNoChapter; chapter = m_records[chapter].m_nNext) {
        // Must come before the loop step, which uses the index on m_records.
        if (!IsChapterIndex(chapter)) platform::ThrowArchive(Cause::Generic, "print order: chapter out of range");
        // With eleven records, the links 0, 1, 0 throw on the twelfth step.
        if (++steps > GetChapterCount()) platform::ThrowArchive(Cause::Generic, "print order: the chain runs in a circle");
    }
}

void PrintOrder::EndChainWhereUnsound() {
    // The sound front part is linked afresh: 2, 5, 2 becomes 2, 5 with -1 after 5. Records outside
    // it keep their links.
    const std::vector<int> chain = Chapters();
    m_nHead = chain.empty() ? CSequencePrintItem::kNoChapter : chain.front();
    for (std::size_t i = 0; i < chain.size(); ++i)
        m_records[static_cast<std::size_t>(chain[i])].m_nNext =
            i + 1 < chain.size() ? chain[i + 1] : CSequencePrintItem::kNoChapter;
}

CSequencePrintItem* PrintOrder::GetRecord(int chapter) {
    return IsChapterIndex(chapter) ? &m_records[chapter] : nullptr;
}

const CSequencePrintItem* PrintOrder::GetRecord(int chapter) const {
    return IsChapterIndex(chapter) ? &m_records[chapter] : nullptr;
}

std::vector<int> PrintOrder::Chapters() const {
    std::vector<int> chapters;
    std::vector<bool> passed(m_records.size());
    for (int chapter = m_nHead; IsChapterIndex(chapter) && !passed[static_cast<std::size_t>(chapter)];
         chapter = m_records[static_cast<std::size_t>(chapter)].m_nNext) {
        passed[static_cast<std::size_t>(chapter)] = true;
        chapters.push_back(chapter);
    }
    return chapters;
}

std::int32_t PrintOrder::IsDetailed(int chapter) const {
    return IsChapterIndex(chapter) ? m_records[chapter].m_bDetail : 0;
}

void PrintOrder::Select(int chapter) {
    if (!IsChapterIndex(chapter)) return;
    m_records[chapter].m_bSelected = 1;
    const std::vector<int> chain = Chapters();
    if (std::find(chain.begin(), chain.end(), chapter) != chain.end()) return;
    if (chain.empty())
        m_nHead = chapter;
    else
        m_records[chain.back()].m_nNext = chapter;
    // The index may be left over from an earlier Deselect and would pull old followers back into
    // the chain.
    m_records[chapter].m_nNext = CSequencePrintItem::kNoChapter;
}

void PrintOrder::Deselect(int chapter) {
    if (!IsChapterIndex(chapter)) return;
    m_records[chapter].m_bSelected = 0;
    // The head has no predecessor to relink; FindPredecessor would answer with the chapter itself.
    if (chapter == m_nHead) {
        m_nHead = m_records[chapter].m_nNext;
        return;
    }
    const int predecessor = FindPredecessor(chapter);
    // In 0, 3, 7, taking out 3 links 0 to 7. A chapter that is not in the chain gives -1, and no
    // link changes.
    if (predecessor >= 0) m_records[predecessor].m_nNext = m_records[chapter].m_nNext;
}

int PrintOrder::FindLast() const {
    const std::vector<int> chain = Chapters();
    return chain.empty() ? CSequencePrintItem::kNoChapter : chain.back();
}

int PrintOrder::FindPredecessor(int chapter) const {
    if (m_nHead == CSequencePrintItem::kNoChapter) return -1;
    if (chapter == m_nHead) return chapter;
    for (int link : Chapters()) {
        if (m_records[link].m_nNext == chapter) return link;
    }
    return -1;
}
