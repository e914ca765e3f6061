/*
 * Binds the footing check walk to the pier's data: its questions go to the calculation and
 * print-state queries, its blocks to the writer members, with the inherited level_ filled in so
 * that one set of hooks serves both levels. Arbitrary loads and pile reactions can be longer than
 * a page, so they are handled in runs: a probe picks the rows from a given first row, and a writer
 * prints that span. Probe and writer must be given the same kind, section, side, position and
 * level, because the row indices count within that one position.
 */
#include "pier/report/chapters/footing/footing_chapter_base.h"

#include "common/model/text/name_tables.h"
#include "pier/calc/footing/footing_check_access.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/report/chapters/footing/footing_print_states.h"
#include "pier/report/pier_report_context.h"

#include <utility>

namespace pier {

FootingChapterBase::FootingChapterBase(PierReportContext& context, int chapterIndex, int stepCount, int chapter,
                                       int level, ResultItems items)
    : FootingCheckWalk(context, chapterIndex, stepCount, chapter, level, items, FootingForceItems::kForceKindCount),
      pier_(context),
      sections_(context),
      forces_(context),
      weights_(context),
      reactions_(context) {}

std::string FootingChapterBase::ChapterTitle() const { return GetChapterName(chapter_, 1); }

// A writer left out here would draw its tables without the observer being told.
void FootingChapterBase::SetObserver(TableObserver* observer) {
    sections_.SetObserver(observer);
    forces_.SetObserver(observer);
    weights_.SetObserver(observer);
    reactions_.SetObserver(observer);
}

int FootingChapterBase::CheckPrintState(int kind, int section, int side, std::ptrdiff_t position) const {
    return GetCheckPrintState(pier_.Document(), kind, section, side, position, level_);
}

bool FootingChapterBase::AnyCheckPositionPrintable(int kind, int section, int side) const {
    return IsAnyCheckPositionPrintable(pier_.Document(), kind, section, side, level_) != 0;
}

int FootingChapterBase::CheckPositionCount(int kind, int section, int side) const {
    return calc::GetFootingCheckRootCount(pier_.Model(), kind, section, side, level_);
}

// Unlike the neighbouring queries this one passes no level_, so the chapter's level has no
// influence on the answer.
int FootingChapterBase::Level2CaseCount(int kind, int section, int side, std::ptrdiff_t position) const {
    return calc::GetEqCheckPositionCaseCount(pier_.Model(), kind, section, side, position);
}

std::string FootingChapterBase::CheckGroupTitle(int section, int side) const {
    return FootingCheckSections::CheckTitle(section, side);
}

int FootingChapterBase::PrintDesignConditions(graphics::DrawingSurface* surface, int y, int chapterNumber, int section,
                                              bool firstOnPage) {
    return sections_.PrintFootingDesignConditions(surface, y, chapterNumber, section, firstOnPage, level_);
}

int FootingChapterBase::PrintSectionPlan(graphics::DrawingSurface* surface, int y) {
    return sections_.PrintFootingCheckSectionFigure(surface, y);
}

int FootingChapterBase::PrintCheckGroupHeading(graphics::DrawingSurface* surface, int y, int chapterNumber,
                                               int section, int subsection, int kind, int checkSection, int side) {
    return sections_.PrintFootingCheckHeading(surface, y, chapterNumber, section, subsection, kind, checkSection, side,
                                              level_);
}

int FootingChapterBase::PrintCheckResult(graphics::DrawingSurface* surface, int y, int chapterNumber, int section,
                                         int subsection, int itemNo, int kind, int checkSection, int side,
                                         std::ptrdiff_t position, bool firstOnPage) {
    return sections_.PrintFootingStressResults(surface, y, chapterNumber, section, subsection, itemNo, kind,
                                               checkSection, side, position, firstOnPage, level_);
}

// Returns true with nothing placed when the position has no such item or the item has no rows.
// Both counts are tested before itemNo is raised, so an absent block leaves no hole in the
// numbering: with itemNo at 2, a position without rows keeps 2 and the next item still becomes 3.
bool FootingChapterBase::PlaceAnyloads(PositionUnits& at) {
    const int anyloads = FootingForceItems::kAnyloads;
    const int p = static_cast<int>(at.position);
    if (forces_.GetFootingForceItemCount(at.kind, at.section, at.side, p, anyloads, level_) <= 0 ||
        forces_.GetAnyloadRowCount(at.kind, at.section, at.side, p, level_) <= 0)
        return true;
    // Taken once before the runs start, so a block that continues on another page repeats the same
    // number.
    const int number = ++at.itemNo;
    return PlaceRuns(
        at, kForcePhase + anyloads,
        [&](int y, int first, bool firstOnPage) {
            return forces_.NextAnyloadRun(y, at.kind, at.section, at.side, p, first, level_, firstOnPage);
        },
        [&](graphics::DrawingSurface* s, int y, int first, int last, bool firstOnPage) {
            return forces_.PrintFootingAnyloadForces(s, y, number, at.kind, at.section, at.side, p, first, last, level_,
                                                     firstOnPage);
        });
}

// A position without entries is finished at once. This test also keeps n in PrintPileReactions
// from being zero, so a run should be printed only after this probe has offered it.
RowRun FootingChapterBase::NextPileReactionRun(int y, const PositionUnits& at, int first, bool firstOnPage) {
    if (reactions_.EntryCount(at.kind, at.section, at.side, at.position, level_) < 1) return RowRun::Done();
    return reactions_.IsCaseWise(at.kind, at.section, level_)
               ? reactions_.NextCaseWisePileRun(y, at.kind, at.section, at.side, at.position, first, level_, firstOnPage)
               : reactions_.NextPileReactionRun(y, at.kind, at.section, at.side, at.position, first, level_, firstOnPage);
}

int FootingChapterBase::PrintPileReactions(graphics::DrawingSurface* surface, int y, int number,
                                           const PositionUnits& at, int first, int last, bool firstOnPage) {
    if (!reactions_.IsCaseWise(at.kind, at.section, level_))
        return reactions_.PrintPileReactionForces(surface, y, number, at.kind, at.section, at.side, at.position, first,
                                                  last, level_, firstOnPage);
    // Case-wise runs count through (case × 3 + part) × n + row; a run ends with its case's part.
    const int n = reactions_.EntryCount(at.kind, at.section, at.side, at.position, level_);
    // With n = 4, first = 30 and last = 31 give case 30 / 12 = 2, part 30 / 4 % 3 = 1 and rows 2
    // to 3. The case and part are taken from first alone, which is right only while a run stays
    // within one part.
    return reactions_.PrintCaseWisePileReactionForces(surface, y, number, at.kind, at.section, at.side, at.position,
                                                      first / (3 * n), first / n % 3, first % n, last % n, level_,
                                                      firstOnPage);
}

}  // namespace pier
