#pragma once
// The page bookkeeping of the report: one page-state record per page and the contents entries, in
// two independent sets: the print set, filled by every print run and print-preview pagination, and
// the display set, filled by the result pane for its result items. Every list operation works on the
// active set. Records go in and come out as copies.
//
// Also the column widths of the contents pages, measured afresh from the print set's entries.

#include "common/report/pages/contents_info.h"
#include "common/report/pages/print_page_manage_info.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace graphics {
class DrawingSurface;
}

class CPrintPageManageRoot {
public:
    virtual ~CPrintPageManageRoot() = default;
    virtual void Copy(const CPrintPageManageRoot& other) { *this = other; }

    // ---- which set ----
    void SetPrintSetActive(bool active) { m_bPrintSetActive = active ? 1 : 0; }
    bool IsPrintSetActive() const { return m_bPrintSetActive != 0; }

    // ---- pages of the active set (n is 0-based) ----
    int GetPageCount() const;
    // false for n outside the list.
    bool GetPage(int n, CPrintPageManageInfo& out) const;
    void AddPage(const CPrintPageManageInfo& page);
    // n <= 0: at the head; n >= count: at the tail; else before record n.
    void InsertPage(int n, const CPrintPageManageInfo& page);
    void RemoveAllPages();
    // Stamps the record with the chapter counter (its chapter number) and the two counters.
    CPrintPageManageInfo& InitPageInfo(CPrintPageManageInfo& page) const;

    // ---- contents entries of the active set (n must lie in 0..count-1) ----
    int GetContentsCount() const;
    bool GetContents(int n, CContentsInfo& out) const;
    void SetContents(int n, const CContentsInfo& entry);
    void AddContents(const CContentsInfo& entry);
    void RemoveAllContents();
    // Drops the pages and the contents entries of the active set beyond the first `pages` and
    // `contents` (what a chapter added before it failed).
    void TruncateTo(int pages, int contents);
    // Adds n (only when above 0) to the page number and the first page of every entry.
    void ShiftContentsPages(int n);

    // ---- result items (display set only) ----
    // Every entry of the item gets its first page and page count = page count - first page; nothing
    // while the print set is active.
    void SetItemPageRange(int item, int firstPage);
    // The item's first entry and first page; false (first page 0) while the print set is active or
    // when the item has no entry.
    bool FindItemFirstPage(int item, CContentsInfo& out, int& firstPage) const;

    // Widths of the contents pages' three columns (entry text, dot leader, page number), from the
    // print set's entries measured in the surface's current font: the greatest total width, the
    // preferred total width, the gap, the least leader. Always true.
    bool MeasureContentsColumns(graphics::DrawingSurface& surface, int greatestWidth, int preferredWidth, int gap,
                                int leastLeader, std::string_view chapterMark, bool chapterNumbering);

    // Empties all four lists.
    void RemoveAllLists();

    // Told of every page record appended or inserted, with the page count of its set after it (a
    // long run's progress; it may throw to end the run). None by default.
    void SetPageListener(std::function<void(int pageCount)> listener) { m_pageListener = std::move(listener); }

    std::int32_t m_bPrintSetActive = 1;
    std::int32_t m_bLayoutStale = 1;        // the result pane must lay its items out again
    std::array<std::int16_t, 2> m_nCounters{0, 0};
    int m_nChapterCounter = 1;              // the number of the chapter being paginated
    int m_nContentsWidth = 0;               // total
    int m_nContentsTitleColumn = 0;         // entry text with one gap
    int m_nContentsLeader = 0;
    int m_nContentsNumberColumn = 0;        // page number with one gap

private:
    std::vector<CPrintPageManageInfo>& Pages() { return m_bPrintSetActive ? m_printPages : m_displayPages; }
    const std::vector<CPrintPageManageInfo>& Pages() const {
        return m_bPrintSetActive ? m_printPages : m_displayPages;
    }
    std::vector<CContentsInfo>& Contents() { return m_bPrintSetActive ? m_printContents : m_displayContents; }
    const std::vector<CContentsInfo>& Contents() const {
        return m_bPrintSetActive ? m_printContents : m_displayContents;
    }

    void TellPageAdded() const {
        if (m_pageListener) m_pageListener(GetPageCount());
    }

    std::function<void(int)> m_pageListener;
    std::vector<CPrintPageManageInfo> m_printPages;
    std::vector<CContentsInfo> m_printContents;
    std::vector<CPrintPageManageInfo> m_displayPages;
    std::vector<CContentsInfo> m_displayContents;
};
