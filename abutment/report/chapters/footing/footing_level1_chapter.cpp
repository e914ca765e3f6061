/*
 * Supplies the shared footing walk with the level-1 content of the report. The walk drives the
 * printing: it asks for counts, print states and titles, which come from the document and the
 * calculation model, and calls the print overrides, which pass its arguments on to the check
 * blocks with the level fixed. For a position's longer content the Place functions hand printing
 * callbacks back to the walk, which chooses the height and the page for each. They share the
 * walk's PositionUnits record, whose item number rises as force items print, so the order of
 * placing decides the printed numbers.
 */
#include "abutment/report/chapters/footing/footing_level1_chapter.h"

#include "abutment/calc/positions/footing_check_roots.h"
#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/report/abutment_report_context.h"
#include "abutment/report/chapters/report_tables.h"
#include "abutment/report/chapters/footing/footing_force_items.h"
#include "common/rc/positions/check_position_root.h"

#include <vector>

namespace abutment {

namespace footing_level1_detail {

// Passed to each call here that takes a level. Counting positions, reading print states and
// printing must all use the same level, or a position number would point into another set of
// checks.
constexpr int kLevel1 = 1;
// The values are positional, here 28, 29 and 31, and must keep the member order of ResultItems;
// being plain integers, swapped ones would still compile.
constexpr report::FootingCheckWalk::ResultItems kItems{FootingLevel1Chapter::kItemConditions,
                                                       FootingLevel1Chapter::kItemBendingFirst,
                                                       FootingLevel1Chapter::kItemSectionFirst};

}  // namespace footing_level1_detail

using namespace footing_level1_detail;


// The base is constructed before the block members, so nothing it does during construction may
// count on them or on the overrides here. The context is kept by reference and must outlive the
// chapter.
FootingLevel1Chapter::FootingLevel1Chapter(AbutmentReportContext& context)
    : FootingCheckWalk(context, kChapter, kStepCount, kChapter, kLevel1, kItems, FootingForceBlocks::kItemCount),
      abutment_(context),
      blocks_(context),
      forces_(context),
      weights_(context) {}

std::string FootingLevel1Chapter::ChapterTitle() const { return GetReportChapterName(kChapter, 1); }

// Each block object writes its own tables, so the observer has to reach all three; one left out
// would print tables the observer is not told about.
void FootingLevel1Chapter::SetObserver(report::TableObserver* observer) {
    blocks_.SetObserver(observer);
    forces_.SetObserver(observer);
    weights_.SetObserver(observer);
}

int FootingLevel1Chapter::CheckPrintState(int kind, int section, int side, std::ptrdiff_t position) const {
    return abutment_.Document().GetCheckPrintState(kind, section, side, position, kLevel1);
}

bool FootingLevel1Chapter::AnyCheckPositionPrintable(int kind, int section, int side) const {
    return abutment_.Document().IsAnyCheckPositionPrintable(kind, section, side, kLevel1) != 0;
}

// A check without a root counts as zero positions, so callers need no null test of their own.
int FootingLevel1Chapter::CheckPositionCount(int kind, int section, int side) const {
    const CCheckPositionRoot* root = calc::GetFootingCheckRoot(abutment_.Model(), kind, section, side, kLevel1);
    return root != nullptr ? static_cast<int>(root->GetPositionCount(0)) : 0;
}

std::string FootingLevel1Chapter::CheckGroupTitle(int section, int side) const {
    return FootingCheckBlocks::CheckTitle(section, side);
}

int FootingLevel1Chapter::PrintDesignConditions(graphics::DrawingSurface* surface, int y, int chapterNumber,
                                                int section, bool firstOnPage) {
    return blocks_.PrintFootingDesignConditions(surface, y, chapterNumber, section, firstOnPage, kLevel1);
}

int FootingLevel1Chapter::PrintSectionPlan(graphics::DrawingSurface* surface, int y) {
    return blocks_.PrintFootingSectionPlan(surface, y);
}

bool FootingLevel1Chapter::SectionPlanBeginsPage(int y) const { return blocks_.PlanBeginsPage(y); }

int FootingLevel1Chapter::PrintCheckGroupHeading(graphics::DrawingSurface* surface, int y, int chapterNumber,
                                                 int section, int subsection, int kind, int checkSection, int side) {
    return blocks_.PrintFootingCheckGroupHeading(surface, y, chapterNumber, section, subsection, kind, checkSection,
                                                 side, kLevel1);
}

int FootingLevel1Chapter::PrintCheckResult(graphics::DrawingSurface* surface, int y, int chapterNumber, int section,
                                           int subsection, int itemNo, int kind, int checkSection, int side,
                                           std::ptrdiff_t position, bool firstOnPage) {
    return blocks_.PrintFootingCheckResult(surface, y, chapterNumber, section, subsection, itemNo, kind, checkSection,
                                           side, position, firstOnPage, kLevel1);
}

// Places items 0 to 8 through the shared placer and item 9 here. A false return means a unit could
// not be placed or a block failed, and nothing further is placed.
bool FootingLevel1Chapter::PlaceForces(PositionUnits& at) {
    using graphics::DrawingSurface;
    const int kind = at.kind, section = at.section, side = at.side;
    const std::ptrdiff_t p = at.position;
    const int cases = forces_.CaseCount(section);
    const auto count = [&](int item) { return forces_.GetFootingForceItemCount(kind, section, side, p, item, kLevel1); };
    FootingForcePlacer place;
    // Adding the item to kForcePhase gives each force item its own phase, so units of different
    // items with the same index stay apart. The callbacks capture local variables by reference and
    // are valid only during this call.
    place.unit = [&](int item, int a, const report::SectionWriter& writer) {
        return PlaceUnit(at, kForcePhase + item, a, -1, writer);
    };
    place.runs = [&](int item, const report::StepWalk::RunProbe& probe, const report::StepWalk::RunWriter& writer) {
        return PlaceRuns(at, kForcePhase + item, probe, writer);
    };
    // Must run before the summary, because it advances at.itemNo for each item that prints.
    if (!PlaceFootingForceItems(forces_, weights_, kind, section, side, p, at.itemNo, place)) return false;
    // Item 9: the forces of every case summed.
    if (count(FootingForceBlocks::kSummary) > 0 && cases > 0) {
        // Taken once before the loop, so all cases share one number, and only when there is
        // something to sum, so an empty summary leaves no gap. If at.itemNo stands at 5 here,
        // every case prints under 6.
        const int number = ++at.itemNo;
        // Each case is a unit of its own, which lets a page break fall between two cases.
        for (int c = 0; c < cases; ++c)
            if (!PlaceUnit(at, kForcePhase + FootingForceBlocks::kSummary, c, -1,
                           [&](DrawingSurface* s, int y, bool first) {
                               return forces_.PrintFootingForceSummary(s, y, number, kind, section, side, p, c, first);
                           }))
                return false;
    }
    return true;
}

// The parts are placed in order as separate units, so the write-up can break between parts but not
// inside one.
bool FootingLevel1Chapter::PlaceShearWriteUp(PositionUnits& at) {
    for (int part = 0; part < FootingCheckBlocks::kShearDetailParts; ++part)
        if (!PlaceUnit(at, WriteUpPhase(), part, -1, [&](graphics::DrawingSurface* s, int y, bool first) {
                return blocks_.PrintFootingShearDetail(s, y, at.section, at.side, at.position, part, first);
            }))
            return false;
    return true;
}

bool FootingLevel1Chapter::PlaceResultTable(PositionUnits& at) {
    const int kind = at.kind, section = at.section, side = at.side;
    const std::ptrdiff_t p = at.position;
    // The probe finds how far a run starting at first can go from height y, and the writer prints
    // that run. Both must use the same kind, section, side and position, or the measured run would
    // not match the printed one.
    const auto probe = [&](int y, int first, bool firstOnPage) {
        return blocks_.NextResultRun(kind, y, section, side, p, first, firstOnPage);
    };
    const auto writer = [&](graphics::DrawingSurface* s, int y, int first, int last, bool firstOnPage) {
        return blocks_.PrintFootingResultTable(kind, s, y, section, side, p, first, last, firstOnPage);
    };
    return at.walk.Runs({at.step, static_cast<int>(p), TablePhase(), 0, -1}, 3, probe, writer);
}

}  // namespace abutment
