// The contents pages of a print run (CPrintFormInfo): how many entries go on a page, their layout,
// and their place behind the cover page.

#include "common/report/format/print_form_info.h"
#include "common/report/pages/print_page_manage_root.h"
#include "common/report/pages/run_search.h"
#include "common/report/table/print_table.h"
#include "common/report/text/report_text.h"

#include <algorithm>

namespace {

constexpr int kTitleFlags = cell::kDefault | cell::kMergeRight;  // 0x112: centred over the columns
constexpr int kLeaderFlags = cell::kLeader | cell::kRightMiddle;  // 0x200014
constexpr double kTopOffsetMm = 20.0;
constexpr double kTopOffsetLastPageMm = 2.0;

}  // namespace

int CPrintFormInfo::DrawContentsPage(graphics::DrawingSurface* surface, const CPrintPageManageRoot& root, int first,
                                     int last, int choice) const {
    const std::int32_t top = ToUnits(choice == 0 ? kTopOffsetMm : kTopOffsetLastPageMm);
    const bool firstPage = first == 0;
    // A first page: the title row, an empty row, then one row per entry.
    const int rows = std::max(firstPage ? last + 3 : last - first + 1, 0);
    CPrintTable table(rows, 3, m_run.unitsPerMm, 0);
    SetupContentsTable(table, m_run.bodyFontHeight * 3 / 2);
    table.m_bGrid = 0;
    table.m_nYDirection = m_run.yDirection;

    if (surface != nullptr) {
        if (firstPage && rows > 0) {
            table.SetCell(0, 0, "目　次", kTitleFlags);
            table.SetCell(0, 1, "", kTitleFlags);
        }
        int row = firstPage ? 2 : 0;
        for (int n = first; n <= last; ++n, ++row) {
            CContentsInfo entry;
            if (!root.GetContents(n, entry)) return -1;
            table.SetCell(row, 0, entry.Format(m_strChapterNumberFormat, m_bChapterNumbering != 0), cell::kLeftMiddle);
            if (entry.m_nPageNumber > 0) {
                table.SetCell(row, 2, report::FormatText("%d", entry.m_nPageNumber), cell::kRightMiddle);
                table.SetCell(row, 1, "", kLeaderFlags);
            }
        }
        table.SetColumnWidth(0, root.m_nContentsTitleColumn);
        table.SetColumnWidth(1, root.m_nContentsLeader);
        table.SetColumnWidth(2, root.m_nContentsNumberColumn);
        std::array<int, 2> size{};
        table.GetTotalSize(size);
        table.Draw(*surface, PageX(std::max((GetBodyWidth() - size[0]) / 2, 1)), PageY(top));
    }
    std::array<int, 2> size{};
    table.GetTotalSize(size);
    return GetBodyHeight() - size[1] - top;
}

int CPrintFormInfo::DrawContentsPageRecord(graphics::DrawingSurface& surface, const CPrintPageManageRoot& root,
                                           const CPrintPageManageInfo& record) const {
    // Only a missing entry fails the page: a page whose one entry is taller than the body is drawn
    // as far as it goes (FitContentsEntries puts one entry on every page).
    for (int n = record.Position(1); n <= record.Position(2); ++n) {
        CContentsInfo entry;
        if (!root.GetContents(n, entry)) return 0;
    }
    DrawContentsPage(&surface, root, record.Position(1), record.Position(2), record.Position(3));
    return 1;
}

int CPrintFormInfo::FitContentsEntries(const CPrintPageManageRoot& root, int first, int& last, int& choice) const {
    const int count = root.GetContentsCount();
    if (first >= count) return 0;
    last = count - 1;
    choice = 0;
    if (DrawContentsPage(nullptr, root, first, last, 0) >= 0) return 1;
    if (DrawContentsPage(nullptr, root, first, last, 1) >= 0) {
        choice = 1;
        return 1;
    }
    // The 20 mm offset with fewer entries, down to one.
    const report::RunSearch found = report::LongestFittingRun(first, last - 1, [&](int d) -> std::optional<long long> {
        return -static_cast<long long>(DrawContentsPage(nullptr, root, first, d, 0));
    });
    last = std::max(found.last, first);
    return 1;
}

int CPrintFormInfo::PaginateContents(graphics::DrawingSurface& surface, CPrintPageManageRoot& root) const {
    int position = m_bCoverPage != 0 ? 1 : 0;
    CPrintPageManageInfo record;
    root.InitPageInfo(record);
    record.m_nChapterIndex = Layout().contentsChapter;
    int pages = 0;
    int first = 0, last = 0, choice = 0;
    while (FitContentsEntries(root, first, last, choice) != 0) {
        record.Position(1) = first;
        record.Position(2) = last;
        record.Position(3) = choice;
        root.InsertPage(position++, record);
        ++pages;
        first = last + 1;
    }
    if (pages == 0) {
        // The title alone; the record's unset choice (-1) puts it 2 mm below the top.
        record.Position(1) = 0;
        record.Position(2) = -1;
        root.InsertPage(position, record);
        pages = 1;
    }
    root.ShiftContentsPages(pages);
    return root.MeasureContentsColumns(surface, GetBodyWidth(), ToUnits(120.0), ToUnits(2.0), ToUnits(5.0),
                                       m_strChapterNumberFormat, m_bChapterNumbering != 0)
               ? 1
               : 0;
}
