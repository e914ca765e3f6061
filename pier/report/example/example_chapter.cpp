/*
 * Lays out a title, a heading and tables of load cases, each as a writer placed through a
 * PageFlow. Paginate walks the whole chapter from its start record; PrintPage walks from one
 * page's record until that page is full. Both use the same writers and the same height arithmetic,
 * so that pages break alike when measured and when drawn. A change to what a writer draws must
 * therefore also change the height it returns.
 */
#include "pier/report/example/example_chapter.h"

#include "common/model/text/name_tables.h"
#include "common/report/table/print_table.h"
#include "common/report/text/report_text.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/report/pier_report_context.h"

#include <algorithm>

namespace pier {

namespace {

constexpr char kSectionTitle[] = "荷重ケース";

}  // namespace

ExampleChapter::ExampleChapter(PierReportContext& context, int chapterIndex)
    : report::ChapterWriter(context, chapterIndex), pier_(context) {}

const CTarvoPCalc& ExampleChapter::Model() const { return pier_.Model(); }

// Multiplies before dividing to keep the fraction: a font height of 36 gives 432 / 10 = 43, where
// 12 / 10 taken first would give 1.
int ExampleChapter::RowHeight() const { return Page().Metrics().bodyFontHeight * 12 / 10; }

int ExampleChapter::PrintChapterBlock(graphics::DrawingSurface* surface, int y, int chapterNumber) {
    const int height = Page().PrintChapterTitle(surface, y, chapterNumber, ChapterTitle());
    return height + Page().Metrics().linePitch;
}

int ExampleChapter::PrintCasesHeading(graphics::DrawingSurface* surface, int y, int chapterNumber, int section,
                                      bool first) {
    // With a pitch of 10 and a title 12 high, a heading lower on the page puts its formula line at
    // 20 + 12 + 10 = 42 and returns 62; first on the page, the values are 22 and 42.
    const int pitch = Page().Metrics().linePitch;
    int height = first ? 0 : 2 * pitch;
    height += Page().PrintSectionTitle(surface, y + height, chapterNumber, section, kSectionTitle) + pitch;
    Page().PrintMarkupLine(surface, Page().MmToLogical(8.0), y + height, "慣性力の方向 @RD[k][h] による");
    return height + 2 * pitch;
}

int ExampleChapter::PrintCaseTable(graphics::DrawingSurface* surface, int y, int direction, int firstRow,
                                   int lastRow) {
    // Both ends are included and the caption adds one: rows 3..7 make 7 - 3 + 2 = 6 table rows.
    const int rows = lastRow - firstRow + 2;
    const int rowHeight = RowHeight();
    // Measuring needs only the row count, so FitRun can try many runs without building a table or
    // reading the model.
    if (!surface) return rows * rowHeight;

    CPrintTable table(rows, 3, Page().UnitsPerMm(), 1);
    Page().SetupReportTable(table, rowHeight);
    table.SetCell(0, 0, GetDirectionName(direction, 1), cell::kDefault | cell::kMergeRight);
    table.SetCell(0, 1, "", cell::kDefault | cell::kMergeRight);
    table.SetCell(0, 2, "", cell::kDefault);
    for (int row = firstRow; row <= lastRow; ++row) {
        const CTarvoCalcCaseBase* calcCase = Model().GetCalcCase(direction, row);
        if (!calcCase) return -1;  // the model changed since pagination: stop the page
        const int r = row - firstRow + 1;
        table.SetCell(r, 0, report::FormatText("(%d)", row + 1), cell::kDefault);
        table.SetCell(r, 1, calcCase->m_strName, cell::kLeftMiddle);
        table.SetCell(r, 2, GetLoadStateName(calcCase->m_nStabilitySituation, 1), cell::kDefault);
    }
    // Columns as wide as their widest text plus 2 mm.
    for (int column = 0; column < 3; ++column) {
        int widest = 0;
        // Row 0 is passed over for columns 1 and 2 only; the caption text sits in column 0 and
        // counts towards that column's width.
        for (int r = 0; r < rows; ++r) {
            std::array<int, 2> size{};
            if (column > 0 && r == 0) continue;  // the merged caption
            widest = std::max(widest, table.MeasureText(size, *surface, r, table.Cell(r, column).m_strText)[0]);
        }
        table.SetColumnWidth(column, widest + Page().MmToLogical(2.0));
    }
    table.Draw(*surface, Page().PageX(Page().MmToLogical(8.0)), Page().PageY(y));
    return rows * rowHeight;
}

// True means the walk ended normally, either at the end of the chapter or because the page is
// full; only a placement error gives false.
bool ExampleChapter::Walk(report::PageFlow& flow, const CPrintPageManageInfo& from, bool measuring) {
    const int chapterNumber = from.m_nChapterNumber;
    const int section = 1;
    // A negative start section means the chapter's beginning. A page that starts with kCaseTable
    // skips both blocks below and goes straight to the table runs.
    int unit = from.m_nStartSection < 0 ? kChapterBlock : from.m_nStartSection;

    const auto place = [&](const report::UnitStart& start, const report::SectionWriter& writer) {
        const report::Placement placed = flow.Place(start, writer);
        return placed;
    };

    report::UnitStart start;
    if (unit == kChapterBlock) {
        start.section = kChapterBlock;
        const auto placed = place(start, [&](graphics::DrawingSurface* s, int y, bool) {
            return PrintChapterBlock(s, y, chapterNumber);
        });
        if (placed == report::Placement::Error) return false;
        if (placed == report::Placement::PageFull) return true;
        unit = kCasesHeading;
    }
    if (unit == kCasesHeading) {
        start.section = kCasesHeading;
        start.sectionCounter = section;
        const auto placed = place(start, [&](graphics::DrawingSurface* s, int y, bool first) {
            return PrintCasesHeading(s, y, chapterNumber, section, first);
        });
        if (placed == report::Placement::Error) return false;
        if (placed == report::Placement::PageFull) return true;
        // Done after the heading is placed, so PageIndex names the page it landed on, and only
        // when measuring, so that drawing a page adds no second entry.
        if (measuring) {
            AddHeadingContents(1, chapterNumber, section, -1, -1, kSectionTitle, flow.PageIndex());
        }
        unit = kCaseTable;
    }

    // The table runs: from the record's direction and row, or from the start.
    const bool resume = from.m_nStartSection == kCaseTable;
    // A record with direction 0 and row 5 resumes at row 5, then takes direction 1 from row 0; one
    // with direction 1 never returns to direction 0.
    for (int direction = resume ? from.Position(1) : 0; direction < 2; ++direction) {
        const int count = static_cast<int>(Model().GetCalcCaseCount(direction));
        int first = resume && direction == from.Position(1) ? from.Position(2) : 0;
        while (first < count) {
            int last = first;  // the rows of this run, as the writer last fitted them
            start.section = kCaseTable;
            start.sectionCounter = section;
            // Slots 0 and 1 here are read back as Position(1) and Position(2) when a page resumes.
            start.positions[0] = direction;
            start.positions[1] = first;
            const auto writer = [&](graphics::DrawingSurface* s, int y, bool firstOnPage) {
                const int blank = firstOnPage ? 0 : Page().Metrics().linePitch;
                const int room = Page().GetRoomBelow(y + blank);
                // Fits the run into what is left under the blank line. The result goes out through
                // the captured last, so the loop continues from the writer's latest call.
                last = report::FitRun(first, count - 1, room, firstOnPage, [&](int a, int b) {
                    return PrintCaseTable(nullptr, 0, direction, a, b);
                });
                const int shown = std::max(last, first);  // not even one row: measure one to break
                const int h = PrintCaseTable(s, y + blank, direction, first, shown);
                return h < 0 ? h : h + blank;
            };
            const auto placed = place(start, writer);
            if (placed == report::Placement::Error) return false;
            if (placed == report::Placement::PageFull) return true;
            // After rows 0..7 the next run starts at 8. This advances only if the accepted run
            // held at least one row.
            first = last + 1;
        }
    }
    return true;
}

// The chapter's record seeds both the flow and the walk, so BeginChapter comes first; EndChapter
// is reached only when each unit was placed without error.
bool ExampleChapter::Paginate(graphics::DrawingSurface*) {
    const ChapterStart chapter = BeginChapter();
    report::PageFlow flow = report::PageFlow::Paginate(Page(), Pages(), chapter.record);
    if (!Walk(flow, chapter.record, true)) return false;
    return EndChapter(chapter);
}

// Needs no BeginChapter or EndChapter: the record alone tells where the page starts and its
// chapter number.
bool ExampleChapter::PrintPage(graphics::DrawingSurface& surface, const CPrintPageManageInfo& record) {
    report::PageFlow flow = report::PageFlow::Print(Page(), surface);
    return Walk(flow, record, false);
}

}  // namespace pier
