/*
 * Walks the stability chapter in one fixed order and places its blocks one by one, both for
 * counting the pages and for printing a single page. Paginate runs Walk from the start and records
 * the contents entries; PrintPage runs it with a page record and leaves out the units whose key
 * lies before the record's. Every unit goes through PlaceUnit, whose false return ends the walk,
 * for a full page or for an error. The order of the walk must therefore follow the ascending order
 * of the keys, and section numbers must be counted for skipped sections too.
 */
#include "common/report/stability/stability_chapter.h"

#include "common/model/stability/safety_direct_info.h"
#include "common/model/text/name_tables.h"
#include "common/report/layout/report_page.h"
#include "common/report/pages/print_page_manage_root.h"
#include "common/report/text/report_text.h"

#include <algorithm>

namespace report {

namespace stability_chapter_walk {

constexpr int kConditionBlocks = 3;

}  // namespace stability_chapter_walk

using namespace stability_chapter_walk;

// What one walk hands down through its levels. The flag resuming drops to false at the first key
// that is not before from and is not set again, so later units are placed without comparing keys.
// Keys compare from the front, section first: with from {1, 0, 4, 2, 3} the unit {1, 0, 4, 2, 2}
// is left out and {1, 0, 4, 2, 3} is the first one placed.
struct StabilityChapterWalk::WalkState {
    PageFlow& flow;
    bool resuming;
    UnitKey from;
    int chapterNumber;
    bool measuring;
    bool stopped = false;  // printing: the page is full
    bool failed = false;

    // True while the walk has not reached the page's first unit and the key lies before it.
    bool Before(const UnitKey& key) {
        if (!resuming) return false;
        if (key < from) return true;
        resuming = false;
        return false;
    }
};

StabilityChapterWalk::StabilityChapterWalk(ReportContext& context, int chapterIndex, const ResultItems& items,
                                           const Writers& writers)
    : ChapterWriter(context, chapterIndex), items_(items), writers_(writers) {}

void StabilityChapterWalk::SetObserver(TableObserver* observer) {
    writers_.cases.SetObserver(observer);
    writers_.sliding.SetObserver(observer);
    writers_.reaction.SetObserver(observer);
    writers_.bearing.SetObserver(observer);
    writers_.rockFace.SetObserver(observer);
    writers_.lists.SetObserver(observer);
}

bool StabilityChapterWalk::SplitSummaryRows(int direction, int y, int first, int& last, int kind, bool firstOnPage) {
    const int count = writers_.source.DirectResultCount(direction);
    const int room = Page().GetRoomBelow(y);
    const int pitch = std::max(1, Page().Metrics().linePitch);
    const int lines = Page().GetRoomBelow(y) / pitch;
    int reserved = 0;
    if (kind == 1) {
        reserved = firstOnPage ? 0 : 1;
    } else if (first == 0) {
        // The heading stands above the first listed direction's rows only.
        reserved = direction == 1 && writers_.source.DirectResultCount(0) > 0 ? 0 : 2;
    }
    // With 50 lines left and 2 reserved the guess is (50 - 2 - 3) / 3 = 15 rows. If they fit and
    // 40 rows are listed from 0, last becomes 14 and the answer is true; the next block starts at
    // 15.
    int fit = std::max(1, (lines - reserved - 3) / 3);
    // The rows are 3.6 T high and the head 3.6 T: the count by line pitches is only a first guess,
    // so the block is measured and rows dropped until it fits (one row stays: it then gets a page
    // of its own).
    const auto measure = [&](int rows) {
        const int to = std::min(count - 1, first + rows - 1);
        // The blank line or heading is part of the measured height, as it is when the block is
        // drawn. A negative height ends the dropping loop at once and shows again when the writer
        // prints the block.
        return kind == 0 ? PrintSummaryBlock(nullptr, y, 0, 0, direction, first, to)
                         : PrintRockFaceSummaryBlock(nullptr, y, direction, first, to, firstOnPage);
    };
    while (fit > 1 && measure(fit) > room) --fit;
    if (fit < count - first) {
        last = first + fit - 1;
        return true;
    }
    last = count - 1;
    return false;
}

int StabilityChapterWalk::PrintSummaryBlock(graphics::DrawingSurface* surface, int y, int chapterNumber, int section,
                                        int direction, int first, int last) {
    const int pitch = Page().Metrics().linePitch;
    int height = 0;
    // Has to hold for the same blocks as the reserve of 2 in SplitSummaryRows. When direction 0
    // has no results, direction 1 carries the heading, so it is not lost.
    if (first == 0 && (direction == 0 || writers_.source.DirectResultCount(0) == 0)) {
        const int heading = Context().IsDetailedPrint(ChapterIndex()) != 0
                                ? Page().PrintSectionTitle(surface, y, chapterNumber, section, "安定計算結果一覧表")
                                : Page().PrintChapterTitle(surface, y, chapterNumber, ChapterTitle());
        height = heading + pitch;
    }
    graphics::Point at{Page().MmToLogical(1.0), y + height};
    const int table = writers_.lists.PrintStabilityResultListTable(surface, at, direction, first, last);
    if (table < 0) return table;
    return height + table;
}

int StabilityChapterWalk::PrintRockFaceSummaryBlock(graphics::DrawingSurface* surface, int y, int direction, int first,
                                                int last, bool firstOnPage) {
    const int blank = firstOnPage ? 0 : Page().Metrics().linePitch;
    graphics::Point at{Page().MmToLogical(1.0), y + blank};
    const int table = writers_.lists.PrintStepFaceShearListTable(surface, at, direction, first, last);
    if (table < 0) return table;
    return blank + table;
}

// Turns a key into the start the page flow records: key[0] is the section, key[1] to key[4] fill
// positions 0 to 3, the counterparts of Position(1) to Position(4) from which Walk builds its key
// for a page. True means carry on, also for a unit left out; false means stop, and failed tells an
// error from a full page.
bool StabilityChapterWalk::PlaceUnit(WalkState& walk, const UnitKey& key, int number, const SectionWriter& writer,
                                 bool newPage) {
    // The writer does not run for a unit before the page, so a caller cannot count on values the
    // writer would have set.
    if (walk.Before(key)) return true;
    UnitStart start;
    start.section = key[0];
    start.sectionCounter = number;
    for (std::size_t k = 1; k < key.size(); ++k) start.positions[k - 1] = key[k];
    switch (walk.flow.Place(start, writer, newPage)) {
    case Placement::Error: walk.failed = true; return false;
    case Placement::PageFull: walk.stopped = true; return false;
    case Placement::Placed:
    case Placement::Skipped: return true;
    }
    return true;
}

bool StabilityChapterWalk::WalkConditions(WalkState& walk, int number) {
    bool firstBlock = true;
    for (int block = 0; block < kConditionBlocks; ++block) {
        // A block of height 0 is left out; a negative one (a figure that cannot be drawn) fails the
        // chapter as in the other chapters.
        const auto writer = [&](graphics::DrawingSurface* s, int y, bool first) {
            return PrintConditionBlock(s, y, walk.chapterNumber, number, block, first);
        };
        if (!PlaceUnit(walk, {kConditions, block, -1, -1, -1}, number, writer, firstBlock)) return false;
        firstBlock = false;
    }
    return true;
}

bool StabilityChapterWalk::WalkDirection(WalkState& walk, int direction, int number) {
    const int count = writers_.source.DirectResultCount(direction);
    const int cn = walk.chapterNumber;
    // Printing a page starts at its first case: walking every case before it (each asking the source
    // its print state and its parts) made printing a report of many cases grow with the square of
    // its pages. A direction wholly before the page is passed over. Pagination walks from the start
    // and counts every printed case for the contents.
    int firstCase = 0;
    if (walk.resuming && !walk.measuring) {
        const UnitKey& at = walk.from;
        if (at[0] > kDirections || (at[0] == kDirections && at[1] > direction)) return true;
        // The inner max keeps the upper bound at 0 for an empty list, as std::clamp needs its
        // bounds in order. The walk is still resuming after this, so PlaceUnit passes over the
        // parts of this case that stand on earlier pages.
        if (at[0] == kDirections && at[1] == direction) firstCase = std::clamp(at[2], 0, std::max(0, count - 1));
    }
    const bool rockFace = stability::HasStepFaceCheck(writers_.source, direction);
    for (int c = firstCase; c < count; ++c) {
        // Counted before the print state is read, so a case that prints nothing counts too.
        ++casesWalked_;
        const int state = writers_.source.PrintState(direction, c);
        if (state == 0) continue;
        // Read before the forces are placed, because they ask for a new page and the count may
        // then have moved on.
        const int casePage = Pages().GetPageCount();
        const auto forces = [&](graphics::DrawingSurface* s, int y, bool first) {
            return writers_.cases.PrintCaseForces(s, y, cn, number, direction, c, first);
        };
        if (!PlaceUnit(walk, {kDirections, direction, c, kForcesPart, 0}, number, forces, true)) return false;
        if (walk.measuring && !Context().InResultPane())
            // The case's number on its page, "(n)" with n its place in the direction's list: the
            // contents give it the same, whichever cases before it are printed.
            AddHeadingContents(2, cn, number, c + 1, -1, stability::FormatCaseTitle(writers_.source, direction, c),
                               casePage);
        const auto overturning = [&](graphics::DrawingSurface* s, int y, bool first) {
            return writers_.cases.PrintOverturningCheck(s, y, direction, c, first);
        };
        if (!PlaceUnit(walk, {kDirections, direction, c, kOverturningPart, 0}, number, overturning, false))
            return false;
        for (int sub = state == 1 ? 5 : 0; sub < StabilitySlidingSections::kSubPartCount; ++sub) {
            const auto sliding = [&](graphics::DrawingSurface* s, int y, bool first) {
                return writers_.sliding.PrintSlidingPart(s, y, direction, c, sub, first);
            };
            if (!PlaceUnit(walk, {kDirections, direction, c, kSlidingPart, sub}, number, sliding, false)) return false;
        }
        const int reactionParts = writers_.reaction.SubPartCount(direction, c);
        bool finished = false;
        for (int sub = 0; sub < reactionParts && !finished; ++sub) {
            const auto reaction = [&](graphics::DrawingSurface* s, int y, bool first) {
                // Cleared on each run, so that a repeated run leaves its own answer and not an
                // older one. If sub-part 4 of 15 sets it, 5 to 14 are not placed. Sub-parts before
                // the page never set it, so the loop still reaches the page's first unit.
                finished = false;
                return writers_.reaction.PrintGroundReactionPart(s, y, direction, c, sub, finished, first);
            };
            if (!PlaceUnit(walk, {kDirections, direction, c, kReactionPart, sub}, number, reaction, false)) return false;
        }
        if (writers_.source.DirectInfo().m_bBearingCapacityCheck != 0) {
            const int slope = writers_.bearing.UsesSlopeBearingCapacity(direction, c);
            int split = 0;
            const int parts = state == 1 ? 1 : writers_.bearing.GetBearingCapacityPartCount(slope, split);
            for (int sub = 0; sub < parts; ++sub) {
                const auto bearing = [&](graphics::DrawingSurface* s, int y, bool first) {
                    return writers_.bearing.PrintBearingCapacityPart(s, y, direction, c, sub, slope, first);
                };
                if (!PlaceUnit(walk, {kDirections, direction, c, kBearingPart, sub}, number, bearing, false)) return false;
            }
        }
        for (int sub = state == 1 ? 5 : 0; rockFace && sub < StabilityRockFaceSections::kRockFaceSubParts; ++sub) {
            const auto rock = [&](graphics::DrawingSurface* s, int y, bool first) {
                return writers_.rockFace.PrintRockFacePart(s, y, direction, c, sub, first);
            };
            if (!PlaceUnit(walk, {kDirections, direction, c, kRockFacePart, sub}, number, rock, false)) return false;
        }
    }
    return true;
}

bool StabilityChapterWalk::WalkRows(WalkState& walk, int section, int number, int direction, int kind) {
    const int count = writers_.source.DirectResultCount(direction);
    int first = 0;
    if (walk.resuming) {
        const UnitKey& at = walk.from;
        if (at[0] == section && at[1] == direction && at[2] == kind) {
            // The row is taken from the record, because where the list was split depends on the
            // room each earlier page had. The clamp needs a count of at least 1, which WalkSummary
            // checks before it calls.
            first = std::clamp(at[3], 0, count - 1);
            walk.resuming = false;
        } else if (UnitKey{section, direction, kind, count, 0} < at) {
            // Row number count is one past the end, so that key is greater than those of the
            // list's rows. With 12 rows {2, 0, 0, 12, 0} lies before a page starting at {2, 0, 1,
            // 0, 0}, the step faces of the same direction.
            return true;  // the whole list lies before the page
        }
    }
    bool newPage = kind == 0 && first == 0;
    for (;;) {
        int last = first;
        bool more = false;
        const auto writer = [&](graphics::DrawingSurface* s, int y, bool firstOnPage) {
            // The split is made inside the writer, where y and the place on the page are known. It
            // sets last for the print call that follows and more for the loop: 20 rows split after
            // row 11 give last = 11, and the next pass begins at 12.
            more = SplitSummaryRows(direction, y, first, last, kind, firstOnPage);
            return kind == 0 ? PrintSummaryBlock(s, y, walk.chapterNumber, number, direction, first, last)
                             : PrintRockFaceSummaryBlock(s, y, direction, first, last, firstOnPage);
        };
        if (!PlaceUnit(walk, {section, direction, kind, first, 0}, number, writer, newPage)) return false;
        newPage = false;
        if (!more) return true;
        first = last + 1;
    }
}

bool StabilityChapterWalk::WalkSummary(WalkState& walk, int section, int number) {
        for (int d = 0; d < 2; ++d) {
        if (writers_.source.DirectResultCount(d) <= 0) continue;
        if (!WalkRows(walk, section, number, d, 0)) return false;
        if (writers_.source.DirectInfo().m_bStepSurfaceCheck != 0 && d == writers_.source.StepDirection() &&
            !WalkRows(walk, section, number, d, 1))
            return false;
    }
    return true;
}

bool StabilityChapterWalk::Walk(PageFlow& flow, const CPrintPageManageInfo& from, bool measuring) {
    WalkState walk{flow, from.m_nStartSection >= 0,
                   {from.m_nStartSection, from.Position(1), from.Position(2), from.Position(3), from.Position(4)},
                   from.m_nChapterNumber, measuring};
    casesWalked_ = 0;
    const bool pane = Context().InResultPane();
    const int item = pane ? Context().CurrentResultItem() : -1;
    const int cn = walk.chapterNumber;
    // A full page also makes the walk functions return false but is a success, so failed alone
    // decides.
    const auto done = [&] { return !walk.failed; };
    // In the report the sections are numbered as they occur, in the result pane the numbers are
    // fixed. If direction 1 alone has printed results, the report gives the conditions 1, the
    // direction 2 and the lists 3, the pane 1, 3 and 4. Printing a page counts through the
    // sections before it as well, which keeps its numbers equal to those of the pagination.
    int number = 0;
    if (const char* note = PileFoundationNote()) {
        // A pile foundation has no direct-foundation checks: the chapter says so under its title,
        // without the direct foundation's data and without sections.
        const auto write = [&](graphics::DrawingSurface* s, int y, bool) {
            const int pitch = Page().Metrics().linePitch;
            const int title = Page().PrintChapterTitle(s, y, cn, ChapterTitle()) + pitch;
            Page().TextOutAt(s, Page().MmToLogical(8.0), y + title, note);
            return title + pitch;
        };
        PlaceUnit(walk, {kConditions, 0, -1, -1, -1}, 1, write, true);
        return done();
    }
    if (Context().IsDetailedPrint(ChapterIndex()) == 0) {
        // The lists use section 0 here, so their page records fit this branch alone: with the
        // detail switch on, the same record would be read as a design-condition block.
        WalkSummary(walk, kConditions, ++number);
        return done();
    }
    // 設計条件
    if (!pane || item == items_.chapter || item == items_.conditions) {
        number = pane ? 1 : number + 1;
        const int page = Pages().GetPageCount();
        if (!WalkConditions(walk, number)) return done();
        if (measuring) AddHeadingContents(1, cn, number, -1, -1, "設計条件", page);
        if (pane) return true;
    }
    // %sの安定計算
    if (!pane || item == items_.bridgeAxis || item == items_.across) {
        for (int d = 0; d < 2; ++d) {
            if (pane && d != (item == items_.bridgeAxis ? 0 : 1)) continue;
            if (writers_.source.DirectResultCount(d) <= 0 ||
                !stability::AnyResultPrinted(writers_.source, d))
                continue;
            number = pane ? 2 + d : number + 1;
            const int page = Pages().GetPageCount();
            // Entered before the cases are walked, so that the direction's entry comes ahead of
            // the level 2 entries WalkDirection adds.
            if (measuring)
                AddHeadingContents(1, cn, number, -1, -1,
                                   FormatText("%sの安定計算", GetDirectionName(d, 1)), page);
            if (!WalkDirection(walk, d, number)) return done();
        }
        if (pane) return true;
    }
    // 計算結果集計, only over results to list
    const bool listed = writers_.source.DirectResultCount(0) > 0 ||
                        writers_.source.DirectResultCount(1) > 0;
    if ((!pane && listed) || (pane && item == items_.summary)) {
        number = pane ? 4 : number + 1;
        const int page = Pages().GetPageCount();
        if (measuring) AddHeadingContents(1, cn, number, -1, -1, "計算結果集計", page);
        if (!WalkSummary(walk, kSummary, number)) return done();
    }
    return true;
}

bool StabilityChapterWalk::Paginate(graphics::DrawingSurface*) {
    const ChapterStart chapter = BeginChapter();
    PageFlow flow = PageFlow::Paginate(Page(), Pages(), chapter.record);
    // A failed walk returns before EndChapter, which is reached after a complete walk alone.
    if (!Walk(flow, chapter.record, true)) return false;
    return EndChapter(chapter);
}

bool StabilityChapterWalk::PrintPage(graphics::DrawingSurface& surface, const CPrintPageManageInfo& record) {
    // A negative start section has to be refused here: Walk would take it as no start at all and
    // print from the chapter's first unit.
    if (record.m_nStartSection < kConditions || record.m_nStartSection > kSummary) return false;
    PageFlow flow = PageFlow::Print(Page(), surface);
    return Walk(flow, record, false);
}

}  // namespace report
