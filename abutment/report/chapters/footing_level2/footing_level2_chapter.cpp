/*
 * Feeds the shared footing check walk with the level-2 lists and prints what the walk asks for.
 * State and count queries go to the document and the calculation, print calls go to blocks_, and
 * the Place functions split a position's forces, shear steps and result table into units for the
 * walk to put on pages. The walk measures first and prints from the kept page records, so a Place
 * function has to ask for the same units in the same order both times. A false from a unit ends
 * the Place function at once and is handed up.
 */
#include "abutment/report/chapters/footing_level2/footing_level2_chapter.h"

#include "abutment/calc/positions/footing_check_roots.h"
#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/report/abutment_report_context.h"
#include "abutment/report/chapters/footing/footing_force_items.h"
#include "abutment/report/chapters/report_tables.h"
#include "common/rc/positions/check_position_root.h"
#include "common/rc/positions/rc_position.h"
#include "common/report/layout/report_page.h"

namespace abutment {

namespace footing_level2_chapter_detail {

// The level argument of the document, calculation and block calls below. Level 2 is the value 0,
// so a zero here is a real choice and not an unset level.
constexpr int kLevel2 = 0;
// Shared by the constructor and ItemSelects, so the walk and the result pane read item numbers
// from one table. The order is conditions, first bending item, first section item, section count.
constexpr report::FootingCheckWalk::ResultItems kLevel2Items{
    FootingLevel2Chapter::kItemConditions, FootingLevel2Chapter::kItemBendingFirst,
    FootingLevel2Chapter::kItemSectionFirst, CTarvoACalc::kFootingEqSectionCount};

}  // namespace footing_level2_chapter_detail

using namespace footing_level2_chapter_detail;

// The context is kept by reference in abutment_ and must outlive the chapter. forces_ takes the
// level when it is built, while blocks_ is given it with the calls that depend on it.
FootingLevel2Chapter::FootingLevel2Chapter(AbutmentReportContext& context)
    : FootingCheckWalk(context, kChapter, kStepCount, kChapter, kLevel2, kLevel2Items, kForceItems),
      abutment_(context),
      blocks_(context),
      forces_(context, kLevel2),
      weights_(context),
      tables_(context),
      level2_(context) {}

std::string FootingLevel2Chapter::ChapterTitle() const { return GetReportChapterName(kChapter, 1); }

// Hands one observer to the five printers. A printer member added later has to be added here too,
// or its tables go unobserved.
void FootingLevel2Chapter::SetObserver(report::TableObserver* observer) {
    blocks_.SetObserver(observer);
    forces_.SetObserver(observer);
    weights_.SetObserver(observer);
    tables_.SetObserver(observer);
    level2_.SetObserver(observer);
}

bool FootingLevel2Chapter::ItemSelects(int item, int& kind, int& section) {
    return SelectsCheckItem(kLevel2Items, item, kind, section);
}

int FootingLevel2Chapter::CheckPrintState(int kind, int section, int side, std::ptrdiff_t position) const {
    return abutment_.Document().GetCheckPrintState(kind, section, side, position, kLevel2);
}

bool FootingLevel2Chapter::AnyCheckPositionPrintable(int kind, int section, int side) const {
    return abutment_.Document().IsAnyCheckPositionPrintable(kind, section, side, kLevel2) != 0;
}

// A combination with no check root counts as zero positions, so the caller needs no null test of
// its own.
int FootingLevel2Chapter::CheckPositionCount(int kind, int section, int side) const {
    const CCheckPositionRoot* root = calc::GetFootingCheckRoot(abutment_.Model(), kind, section, side, kLevel2);
    return root != nullptr ? static_cast<int>(root->GetPositionCount(0)) : 0;
}

// A missing position has zero cases, and with a case count of zero PlaceForces prints no summary
// and uses no number for it.
int FootingLevel2Chapter::Level2CaseCount(int kind, int section, int side, std::ptrdiff_t position) const {
    const CRcPosition* p = calc::GetFootingCheckPosition(abutment_.Model(), kind, section, side, position, kLevel2);
    return p != nullptr ? static_cast<int>(p->GetResultCount()) : 0;
}

std::string FootingLevel2Chapter::CheckGroupTitle(int section, int side) const {
    return FootingCheckBlocks::CheckTitle(section, side);
}

int FootingLevel2Chapter::PrintDesignConditions(graphics::DrawingSurface* surface, int y, int chapterNumber,
                                                int section, bool firstOnPage) {
    return blocks_.PrintFootingDesignConditions(surface, y, chapterNumber, section, firstOnPage, kLevel2);
}

int FootingLevel2Chapter::PrintSectionPlan(graphics::DrawingSurface* surface, int y) {
    return blocks_.PrintFootingSectionPlan(surface, y);
}

bool FootingLevel2Chapter::SectionPlanBeginsPage(int y) const { return blocks_.PlanBeginsPage(y); }

int FootingLevel2Chapter::PrintCheckGroupHeading(graphics::DrawingSurface* surface, int y, int chapterNumber,
                                                 int section, int subsection, int kind, int checkSection, int side) {
    return blocks_.PrintFootingCheckGroupHeading(surface, y, chapterNumber, section, subsection, kind, checkSection,
                                                 side, kLevel2);
}

int FootingLevel2Chapter::PrintCheckResult(graphics::DrawingSurface* surface, int y, int chapterNumber, int section,
                                           int subsection, int itemNo, int kind, int checkSection, int side,
                                           std::ptrdiff_t position, bool firstOnPage) {
    return blocks_.PrintFootingCheckResult(surface, y, chapterNumber, section, subsection, itemNo, kind, checkSection,
                                           side, position, firstOnPage, kLevel2);
}

void FootingLevel2Chapter::BeginCheckStep(report::StepWalk& walk, int kind) {
    // Worked out once per kind; the print pass keeps the record's.
    if (!walk.measuring) return;
    const int indent = Context().Page().MmToLogical(1.0);
    // Kind 0 is bending and takes its count from the yield table, other kinds from the
    // inertia-case table. The choice has to match the one in PlaceResultTable, whose runs are cut
    // to this number.
    walk.columnsPerLine =
        kind == 0 ? tables_.GetYieldTableColumnsPerLine(indent) : tables_.GetInertiaCaseTableColumnsPerLine(indent);
}

// Places the shared force items first and the level-2 summary after them. at.itemNo passes through
// the shared placer and is read again here, so the summary's number follows the last one used.
bool FootingLevel2Chapter::PlaceForces(PositionUnits& at) {
    const int kind = at.kind, section = at.section, side = at.side;
    const std::ptrdiff_t p = at.position;
    // Items 0 to 8 as the level-1 chapter places them, from the level-2 lists and cases.
    FootingForcePlacer place;
    // The item is added to kForcePhase so that the items keep separate phases: item 3 goes under
    // kForcePhase + 3 and the summary under kForcePhase + 9, the last of the ten force items.
    place.unit = [&](int item, int a, const report::SectionWriter& writer) {
        return PlaceUnit(at, kForcePhase + item, a, -1, writer);
    };
    place.runs = [&](int item, const report::StepWalk::RunProbe& probe, const report::StepWalk::RunWriter& writer) {
        return PlaceRuns(at, kForcePhase + item, probe, writer);
    };
    if (!PlaceFootingForceItems(forces_, weights_, kind, section, side, p, at.itemNo, place)) return false;
    // Item 9: the level-2 force summary, case by case under one number.
    if (at.level2Cases <= 0) return true;
    // Raised once before the loop, so the cases share one number: with itemNo at 4 and three
    // cases, 5 is passed three times and later blocks count on from 5.
    const int number = ++at.itemNo;
    // One unit per case lets a page break fall between two cases. The writer holds c by reference,
    // so it must not be kept beyond the PlaceUnit call.
    for (int c = 0; c < at.level2Cases; ++c)
        if (!PlaceUnit(at, kForcePhase + kSummaryItem, c, -1, [&](graphics::DrawingSurface* s, int y, bool first) {
                return level2_.PrintLevel2ForceSummary(s, y, number, kind, section, side, p, c, first);
            }))
            return false;
    return true;
}

bool FootingLevel2Chapter::PlaceShearWriteUp(PositionUnits& at) {
    // The loop index is both the unit's index and the step to print, so a given unit stands for
    // the same step of the write-up in both passes.
    for (int step = 0; step < report::FootingLevel2Blocks::kShearWriteUpItems; ++step)
        if (!PlaceUnit(at, WriteUpPhase(), step, -1, [&](graphics::DrawingSurface* s, int y, bool first) {
                return level2_.PrintLevel2ShearCapacityPart(s, y, at.section, at.side, at.position, step, first);
            }))
            return false;
    return true;
}

// Places the table in runs of case columns. The probe fits columns from first onwards at height y
// without a surface, and the writer prints the columns first to last of the run.
bool FootingLevel2Chapter::PlaceResultTable(PositionUnits& at) {
    using Tables = report::Level2CaseTables;
    const int kind = at.kind, section = at.section, side = at.side;
    const int index = static_cast<int>(at.position);
    const int perLine = at.walk.columnsPerLine;
    const auto probe = [&](int y, int first, bool firstOnPage) {
        Tables::RunFit fit;
        // The branch on kind must agree with the writer's below, otherwise a run would be measured
        // on one table and printed with the other.
        const int more =
            kind == 0 ? tables_.FitFootingLevel2YieldCheck(y, perLine, section, side, index, first, fit, firstOnPage)
                      : tables_.FitFootingLevel2ShearResultTable(y, perLine, section, side, index, first, fit,
                                                                 firstOnPage);
        return Tables::CaseColumnRun(more, fit, first, firstOnPage);
    };
    const auto writer = [&](graphics::DrawingSurface* s, int y, int first, int last, bool firstOnPage) {
        return kind == 0
                   ? tables_.PrintFootingLevel2YieldCheck(s, y, section, side, index, first, last, firstOnPage)
                   : tables_.PrintFootingLevel2ShearResultTable(s, y, section, side, index, first, last, firstOnPage);
    };
    return at.walk.Runs({at.step, index, TablePhase(), 0, -1}, 3, probe, writer);
}

}  // namespace abutment
