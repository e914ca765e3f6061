#pragma once
// The state of one report page: where the page begins in its chapter, so that the chapter's print
// function can draw that page alone. Pagination keeps one record per page instead of the pages.

#include <array>
#include <cstdint>

class CPrintPageManageInfo {
public:
    // Chapter indices beside the chapters 0..10.
    static constexpr int kCoverPage = 12;
    static constexpr int kContentsPage = 13;
    static constexpr std::size_t kPositionCount = 12;
    static constexpr std::size_t kExtraCount = 3;

    virtual ~CPrintPageManageInfo() = default;
    virtual void Copy(const CPrintPageManageInfo& other) { *this = other; }

    // Position k (1..12) and extra k (1..3), numbered as the chapters name them.
    int& Position(int k) { return m_nPositions[static_cast<std::size_t>(k - 1)]; }
    int Position(int k) const { return m_nPositions[static_cast<std::size_t>(k - 1)]; }
    int& Extra(int k) { return m_nExtras[static_cast<std::size_t>(k - 1)]; }
    int Extra(int k) const { return m_nExtras[static_cast<std::size_t>(k - 1)]; }

    bool operator==(const CPrintPageManageInfo&) const = default;

    int m_nChapterIndex = -1;     // 0..10 a chapter, 12 the cover page, 13 a contents page
    int m_nStartSection = -1;     // the chapter's unit at which the page begins
    int m_nChapterNumber = -1;    // printed in the chapter's headings
    int m_nSectionCounter = -1;   // the running section number at the page's start section
    // Where inside the unit the page begins (case, direction, row ...), as each chapter defines;
    // a contents page keeps its first entry, last entry and top-offset choice in positions 1..3.
    std::array<int, kPositionCount> m_nPositions{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    std::array<int, kExtraCount> m_nExtras{0, 0, 0};
    std::array<std::int16_t, 2> m_nCounters{0, 0};
    // The page stands in the place of a chapter whose values cannot be computed: the driver draws
    // it (the chapter's heading and the line naming it), not the chapter.
    bool m_bInPlaceOfChapter = false;
};
