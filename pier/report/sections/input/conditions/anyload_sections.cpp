/*
 * Lays out the arbitrary loads of the input data as a run of cards and, per direction and load
 * case, as tables of assigned loads. The writers return the height they take and do their layout
 * with or without a surface, so a null surface turns them into measuring calls.
 * NextAnyloadAssignRun relies on this: it measures candidate row runs through
 * PrintAnyloadAssignSection and tells the caller which rows fit and where the next page begins.
 * Spacing depends on firstOnPage and on the first index, so a run has to be printed with the same
 * values it was measured with. Negative results mean failure and are passed up.
 */
#include "pier/report/sections/input/conditions/anyload_sections.h"

#include "common/model/loads/calc_case_base.h"
#include "common/model/text/name_tables.h"
#include "common/report/layout/report_page.h"
#include "common/report/text/report_text.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/report/report_kit.h"

#include <algorithm>

namespace pier {

AnyloadSections::AnyloadSections(PierReportContext& context) : ConditionSectionBase(context), anyloads_(context) {}

// The table writer keeps an observer of its own, so it has to be set along with the one in the
// base; otherwise the assignment tables would go on with their old one.
void AnyloadSections::SetObserver(TableObserver* observer) {
    ConditionSectionBase::SetObserver(observer);
    anyloads_.SetObserver(observer);
}

int AnyloadSections::PrintAnyloadSection(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo,
                                         int first, int last, bool firstOnPage) {
    const int count = static_cast<int>(Model().GetAnyloadCount());
    if (last < 0) last = count - 1;
    // Without loads the default gives last = -1, which ends up here, as does a range whose first
    // lies past its last.
    const bool noLoads = last < first || last < 0;
    const int pitch = Pitch();
    graphics::Point at{Mm(8.0), y};
    int lines = 0, headings = 0;
    // The gap belongs to the section heading; a run that continues from a later card gets no such
    // gap.
    if (!firstOnPage && first == 0) {
        at.y += 2 * pitch;
        lines = 2;
    }
    if (first == 0) {
        const int heading = Page().PrintSectionTitle(surface, at.y, chapterNo, sectionNo, "任意荷重");
        at.y += heading + pitch;
        headings += heading;
        if (!noLoads) {
            const int subsection = Page().PrintSubsectionTitle(surface, at.y, chapterNo, sectionNo, 1, "任意荷重の設定");
            at.y += subsection + pitch;
            headings += subsection;
        } else {
            TextLine(surface, at.x, at.y, "※任意荷重は設定されていません。");
            at.y += pitch;
        }
        // Two lines in either branch: with loads the blank lines under both headings, without
        // loads the blank line under the section heading and the note itself.
        lines += 2;
    }
    if (noLoads) return lines * pitch + headings;
    const int cardHeight = GetAnyloadCardHeight();
    for (int i = first; i <= last; ++i) {
        // The line between cards; a card placed on its own below others keeps it too.
        if (i > first || (i > 0 && !firstOnPage)) {
            at.y += pitch;
            ++lines;
        }
        // Measuring skips the card, so a card that cannot be completed shows up only when drawing.
        // The running number 0 is unused because input data mode numbers by load index.
        if (surface && PrintAnyloadCard(surface, at, cardHeight, 0, i, 0, true) == 0) return -1;
        at.y += cardHeight;
    }
    // Cards 0 to 2 at the top of a page take three card heights, 2 + 2 lines and both headings.
    return (last - first + 1) * cardHeight + lines * pitch + headings;
}

int AnyloadSections::PrintAnyloadAssignSection(graphics::DrawingSurface* surface, int y, int chapterNo,
                                               int sectionNo, int direction, int caseIndex, int firstRow,
                                               int lastRow, bool firstOnPage) {
    CTarvoPCalc& model = Model();
    if (model.GetAnyloadCount() == 0) return 0;
    const bool noCases = model.GetCalcCaseCount(direction) == 0;
    if (!noCases) {
        const CTarvoCalcCaseBase* calcCase = model.GetCalcCase(direction, caseIndex);
        if (calcCase == nullptr) return -1;
        // A case without assigned loads gives lastRow = -1 here.
        if (lastRow < 0) lastRow = calcCase->GetAssignCount() - 1;
    }
    const int pitch = Pitch();
    graphics::Point at{Mm(8.0), y};
    int lines = 0, heading = 0;
    if (!firstOnPage && firstRow == 0) {
        // Two blank lines set off the start of the subsection, one separates each further case or
        // direction.
        const int blank = (direction == 0 && caseIndex == 0) ? 2 : 1;
        at.y += blank * pitch;
        lines += blank;
    }
    // Only the first row of a direction's first case carries the direction line, and only
    // direction 0 the subsection heading, so later cases and continued runs start directly with
    // their table.
    if (caseIndex == 0 && firstRow == 0) {
        if (direction == 0) {
            heading = Page().PrintSubsectionTitle(surface, at.y, chapterNo, sectionNo, 2, "任意荷重の割当");
            at.y += heading + pitch;
            lines += 1;
        }
        TextLine(surface, at.x, at.y, report::FormatText("[%s]", GetDirectionName(direction, 0)));
        at.y += pitch;
        lines += 1;
    }
    if (noCases) {
        TextLine(surface, at.x, at.y, "※荷重ｹｰｽは設定されていません");
        return (lines + 1) * pitch + heading;
    }
    const int table = anyloads_.PrintCaseAnyloadTable(surface, at, direction, caseIndex, firstRow, lastRow);
    // A negative table result must not have the headings added to it, or the failure could turn
    // into a plausible height.
    return table < 0 ? table : table + lines * pitch + heading;
}

int AnyloadSections::NextAnyloadAssignRun(int direction, int& caseIndex, int& runCase, int& firstRow, int& lastRow,
                                          int& y, bool continueRuns, bool& firstOnPage) {
    CTarvoPCalc& model = Model();
    if (model.GetAnyloadCount() == 0) return 0;
    const int cases = static_cast<int>(model.GetCalcCaseCount(direction));
    // The loop resets firstRow between cases, so the values passed in are kept for the case where
    // everything fits.
    const int fromCase = caseIndex, fromRow = firstRow;
    // A direction without cases is one unit: its note.
    for (int c = caseIndex; c < std::max(cases, 1); ++c) {
        const CTarvoCalcCaseBase* calcCase = cases > 0 ? model.GetCalcCase(direction, c) : nullptr;
        if (cases > 0 && calcCase == nullptr) return -1;
        const int rows = calcCase ? calcCase->GetAssignCount() : 0;
        // A copy for the measuring lambda, since firstOnPage is cleared once a run is placed.
        const bool onTop = firstOnPage;
        const RowRun run = FitRowRun(firstRow, rows - 1, rows, Page().GetRoomBelow(y), onTop, kKeepThreeRows,
                                     [&](int first, int last) {
                                         return PrintAnyloadAssignSection(nullptr, y, 0, 0, direction, c, first,
                                                                          last, onTop);
                                     });
        if (run.kind == RowRun::Kind::Error) return -1;
        if (run.kind == RowRun::Kind::PageFull) {
            // Nothing of case c was placed. firstRow is still right for the next page: the
            // caller's row for the first case tried, 0 for a later one.
            caseIndex = c;
            return 1;
        }
        y += run.height;
        runCase = c;
        lastRow = run.last;
        firstOnPage = false;
        // By now y has moved below the run and firstOnPage is cleared, so the caller gets the
        // state after placing it.
        if (!continueRuns) return 0;
        // Only part of the case fitted: with 10 rows and run.last = 5, the next page begins at row
        // 6 of the same case.
        if (run.last < rows - 1) {
            caseIndex = c;
            firstRow = run.last + 1;
            return 1;
        }
        firstRow = 0;
    }
    // Everything fitted, so the start is handed back unchanged, while y, runCase and lastRow
    // describe the last run placed.
    caseIndex = fromCase;
    firstRow = fromRow;
    return 0;
}

}  // namespace pier
