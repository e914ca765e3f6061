/*
 * Stores page records and contents entries for printing and for the result pane, and works out the
 * column widths of the contents pages. The list calls go through Pages() and Contents(), which
 * pick the set by m_bPrintSetActive, so the flag must be set before a set is filled or read. The
 * item calls work on the display set, the width measurement on the print set whatever the flag
 * says.
 */
#include "common/report/pages/print_page_manage_root.h"

#include "common/graphics/surface/drawing_surface.h"
#include "common/report/text/report_text.h"

#include <algorithm>

int CPrintPageManageRoot::GetPageCount() const { return static_cast<int>(Pages().size()); }

bool CPrintPageManageRoot::GetPage(int n, CPrintPageManageInfo& out) const {
    if (n < 0 || n >= GetPageCount()) return false;
    out.Copy(Pages()[static_cast<std::size_t>(n)]);
    return true;
}

void CPrintPageManageRoot::AddPage(const CPrintPageManageInfo& page) {
    // The record is in the list before the listener is told, so the count it gets includes this
    // page, and the page stays listed if the listener throws.
    Pages().push_back(page);
    TellPageAdded();
}

void CPrintPageManageRoot::InsertPage(int n, const CPrintPageManageInfo& page) {
    auto& pages = Pages();
    // In a list of 4, n = -3 becomes 0 and n = 9 becomes 4, the tail.
    const int at = std::clamp(n, 0, static_cast<int>(pages.size()));
    pages.insert(pages.begin() + at, page);
    TellPageAdded();
}

void CPrintPageManageRoot::RemoveAllPages() { Pages().clear(); }

CPrintPageManageInfo& CPrintPageManageRoot::InitPageInfo(CPrintPageManageInfo& page) const {
    page.m_nChapterNumber = m_nChapterCounter;
    page.m_nCounters = m_nCounters;
    return page;
}

int CPrintPageManageRoot::GetContentsCount() const { return static_cast<int>(Contents().size()); }

bool CPrintPageManageRoot::GetContents(int n, CContentsInfo& out) const {
    if (n < 0 || n >= GetContentsCount()) return false;
    out.Copy(Contents()[static_cast<std::size_t>(n)]);
    return true;
}

void CPrintPageManageRoot::SetContents(int n, const CContentsInfo& entry) {
    if (n < 0 || n >= GetContentsCount()) return;
    Contents()[static_cast<std::size_t>(n)].Copy(entry);
}

void CPrintPageManageRoot::AddContents(const CContentsInfo& entry) { Contents().push_back(entry); }

void CPrintPageManageRoot::RemoveAllContents() { Contents().clear(); }

void CPrintPageManageRoot::TruncateTo(int pages, int contents) {
    // The two limits work independently. A negative or too large one leaves its list alone, so
    // resize never adds blank records.
    if (pages >= 0 && static_cast<std::size_t>(pages) < Pages().size()) Pages().resize(static_cast<std::size_t>(pages));
    if (contents >= 0 && static_cast<std::size_t>(contents) < Contents().size())
        Contents().resize(static_cast<std::size_t>(contents));
}

void CPrintPageManageRoot::ShiftContentsPages(int n) {
    if (n <= 0) return;
    for (CContentsInfo& entry : Contents()) {
        entry.m_nPageNumber += n;
        entry.m_nFirstPage += n;
    }
}

void CPrintPageManageRoot::SetItemPageRange(int item, int firstPage) {
    if (IsPrintSetActive()) return;
    // The item is taken to reach to the end of the list: 12 pages with firstPage 8 give 4. Call
    // this after the item's pages are added and before those of the next item.
    const int count = GetPageCount();
    for (CContentsInfo& entry : m_displayContents) {
        if (entry.m_nResultItem != item) continue;
        entry.m_nFirstPage = firstPage;
        entry.m_nPageCount = count - firstPage;
    }
}

bool CPrintPageManageRoot::FindItemFirstPage(int item, CContentsInfo& out, int& firstPage) const {
    // Set before the early returns; out, by contrast, is left untouched when nothing is found.
    firstPage = 0;
    if (IsPrintSetActive()) return false;
    for (const CContentsInfo& entry : m_displayContents) {
        if (entry.m_nResultItem != item) continue;
        out.Copy(entry);
        firstPage = entry.m_nFirstPage;
        return true;
    }
    return false;
}

bool CPrintPageManageRoot::MeasureContentsColumns(graphics::DrawingSurface& surface, int greatestWidth,
                                                  int preferredWidth, int gap, int leastLeader,
                                                  std::string_view chapterMark, bool chapterNumbering) {
    int widestText = 0;
    int widestNumber = 0;
    for (const CContentsInfo& entry : m_printContents) {
        widestText = std::max(widestText, surface.GetTextExtent(entry.Format(chapterMark, chapterNumbering)).width);
        // Entries without a printed number, such as those with kNoPageNumber, do not widen the
        // number column.
        if (entry.m_nPageNumber > 0)
            widestNumber =
                std::max(widestNumber, surface.GetTextExtent(report::FormatText("%d", entry.m_nPageNumber)).width);
    }
    const int titleColumn = gap + widestText;
    int leader = 0;
    int numberColumn = 0;
    // If no entry has a page number, the leader and the number column start at 0.
    if (widestNumber >= 1) {
        numberColumn = gap + widestNumber;
        // The leader fills the line up to the preferred width: with title column 210, number
        // column 40 and preferred width 500 it gets 250.
        leader = std::max(preferredWidth - titleColumn - numberColumn, leastLeader);
    }
    int total = titleColumn + leader + numberColumn;
    // Happens without a number column, since otherwise the leader has already filled the line.
    if (total < preferredWidth) {
        total = preferredWidth;
    } else if (total > greatestWidth) {
        leader = leastLeader;
        total = leastLeader + titleColumn + numberColumn;
        if (total > greatestWidth) {
            total = greatestWidth;
            // Even the least leader is too wide now, so it gets what the columns leave: 600 - 540
            // - 50 gives 10.
            leader = greatestWidth - titleColumn - numberColumn;
        }
    }
    m_nContentsWidth = total;
    m_nContentsTitleColumn = titleColumn;
    m_nContentsLeader = leader;
    m_nContentsNumberColumn = numberColumn;
    return true;
}

// Clears both sets whichever is active; the flags, counters and measured widths stay.
void CPrintPageManageRoot::RemoveAllLists() {
    m_printPages.clear();
    m_printContents.clear();
    m_displayPages.clear();
    m_displayContents.clear();
}
