/*
 * Lays out the report chapter that checks the footing against the level-2 earthquake, as numbered
 * steps walked once to measure and again to print. Steps below 18 run in the base class, which
 * calls back here for forces, shear write-up and result table; steps 18 to 21 each give one slab
 * its own walk. StepWalk carries the heading numbers and the columns per line from Enter and the
 * measure pass to the placing code. Each placing method offers units or runs to the walk and
 * returns false as soon as one is refused, which ends the step. The hooks at the end are the
 * single calls to the writers, used both to measure with a null surface and to draw.
 */
#include "pier/report/chapters/footing_level2/footing_level2_chapter.h"

#include "common/model/globals.h"
#include "common/report/layout/report_page.h"
#include "pier/calc/print/model_queries.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/report/report_kit.h"
#include "pier/report/pier_report_context.h"

namespace pier {

namespace footing_level2_detail {

// Goes to the shared writers as their level1 argument, so 0 selects their level-2 behaviour.
constexpr int kLevel2 = 0;
constexpr int kPileFoundation = 1;
constexpr int kSlabDone = 0x200;
// Items 43 (design conditions), 44/45 (section 0), 47..54 (sections 0..3, bending then shear).
constexpr FootingChapterBase::ResultItems kItems{43, 44, 47};
// Sub-items of a slab.
constexpr int kSlabHeading = 0, kSlabTotals = 1, kSlabFirstBlock = 2, kSlabLastBlock = 7, kSlabTable = 8;

// The run of case columns a table's fit from `first` gives (shared with the abutment).
RowRun CaseColumnRun(int more, const Level2CaseTables::RunFit& fit, int first, bool firstOnPage) {
    // The class qualifier is needed: an unqualified call would find this function itself and
    // recurse without end.
    return Level2CaseTables::CaseColumnRun(more, fit, first, firstOnPage);
}

}  // namespace footing_level2_detail

// The step count given to the base includes the four slab steps (18 + 4 = 22), so the base walks
// them too, while the overrides below take over what happens in them.
FootingLevel2Chapter::FootingLevel2Chapter(PierReportContext& context, int chapterIndex)
    : FootingChapterBase(context, chapterIndex, kStepCount, kChapter, footing_level2_detail::kLevel2,
                         footing_level2_detail::kItems),
      tables_(context), groundReactions_(context), totals_(context), slabs_(context) {}

// Hands one observer to the base and to each writer owned here. A writer added to this class needs
// its own line, or its tables go unobserved.
void FootingLevel2Chapter::SetObserver(TableObserver* observer) {
    FootingChapterBase::SetObserver(observer);
    tables_.SetObserver(observer);
    groundReactions_.SetObserver(observer);
    totals_.SetObserver(observer);
    slabs_.SetObservers(observer);
}

bool FootingLevel2Chapter::ItemSelects(int item, int& kind, int& section) {
    return SelectsCheckItem(footing_level2_detail::kItems, item, kind, section);
}

// Items 46 and 55 both lead to slab 0; item 57 gives 57 - 55 = 2. The -1 for other items can never
// equal a slab number, which the callers rely on.
int FootingLevel2Chapter::ItemSlab(int item) {
    if (item == 46) return 0;
    return item >= 55 && item <= 58 ? item - 55 : -1;
}

bool FootingLevel2Chapter::HasSlabPart() const {
    return pier_.Model().GetFoundationType() == footing_level2_detail::kPileFoundation && g_CodeEdition > 2;
}

bool FootingLevel2Chapter::IsStepPrinted(int step) const {
    using namespace footing_level2_detail;
    // Both ends are tested, so a step number past the last slab also goes to the base and never
    // reaches the slab queries with a slab above 3.
    if (step < kFirstSlabStep || step >= kStepCount) return FootingChapterBase::IsStepPrinted(step);
    const int slab = step - kFirstSlabStep;
    if (calc::HasFootingSlabCheck(pier_.Model(), slab) == 0) return false;
    // Only the summary print waits for the slab calculation; the detailed print goes by the check
    // flag alone.
    if (!IsDetailed() && pier_.Model().IsCalcDone(kSlabDone, 0) == 0) return false;
    // The result pane shows a single slab: with item 57 current, only step 20 (slab 2) passes, and
    // an item that names no slab lets none through.
    return !Context().InResultPane() || ItemSlab(Context().CurrentResultItem()) == slab;
}

bool FootingLevel2Chapter::Paginate(graphics::DrawingSurface* surface) {
    const int slab = ItemSlab(Context().CurrentResultItem());
    // Fails before any walk starts. The test on slab >= 0 comes before the flag lookup so that -1
    // is never used as a slab number; a slab item on a foundation without the slab part goes on to
    // the ordinary pagination.
    if (Context().InResultPane() && slab >= 0 && HasSlabPart() && GetFootingSlabFlag(pier_.Model(), slab) == 0)
        return false;
    return StepChapter::Paginate(surface);
}

void FootingLevel2Chapter::Enter(StepWalk& walk, int step, bool printed) const {
    if (step < kFirstSlabStep) return FootingChapterBase::Enter(walk, step, printed);
    // A step that is not printed leaves the counters alone, so the printed numbers have no gaps.
    if (!printed) return;
    // Only the first slab that prints opens the heading; later slabs keep it and just advance the
    // sub-number.
    if (IsFirstPrintedOf(step, kFirstSlabStep)) {
        const bool pane = Context().InResultPane();
        // In the pane the slab is shown without the earlier checks, so their count cannot supply
        // the number and it is fixed at 4. In the full print it follows the last heading used.
        walk.heading = pane ? 4 : walk.heading + 1;
        // The pane starts from the slab's own place, so slab 2 becomes 3 after the increment
        // below. In the full print slabs are counted as they print: if only slabs 1 and 3 are
        // checked, they get 1 and 2.
        walk.sub = pane ? step - kFirstSlabStep : 0;
    }
    ++walk.sub;
}

bool FootingLevel2Chapter::WalkStep(StepWalk& walk, int step, int ch) {
    if (step >= kFirstSlabStep) return WalkSlab(walk, step, ch);
    return FootingChapterBase::WalkStep(walk, step, ch);
}

// Kind 0 sizes columns for the yield check table, the other kind for the shear table.
// PlaceResultTable must choose by the same rule, because its probe and writer both use the count
// stored here.
void FootingLevel2Chapter::BeginCheckStep(StepWalk& walk, int kind) {
    // Worked out once per kind; the print pass keeps the record's.
    if (walk.measuring)
        walk.columnsPerLine = kind == 0 ? tables_.GetUltimateTableColumnsPerLine(Context().Page().MmToLogical(1.0))
                                        : tables_.GetInertiaCaseTableColumnsPerLine(Context().Page().MmToLogical(1.0));
}

bool FootingLevel2Chapter::PlaceForces(PositionUnits& at) {
    const bool piles = pier_.Model().GetFoundationType() == footing_level2_detail::kPileFoundation;
    // The order of this chain is the printed order, and each part that prints takes the next
    // at.itemNo, so moving one renumbers the rest. A false return stops the chain at once. The
    // foundation type picks one of the two reaction forms, which share a force kind.
    return PlaceWeightForces(at) && PlaceStepEarthForces(at) &&
           (piles ? PlacePileReactions(at) : PlaceGroundReaction(at)) && PlaceAnyloads(at) && PlaceLevel2Totals(at);
}

bool FootingLevel2Chapter::PlaceShearWriteUp(PositionUnits& at) { return PlaceLevel2ShearWriteUp(at); }

bool FootingLevel2Chapter::PlaceResultTable(PositionUnits& at) {
    using namespace footing_level2_detail;
    const int kind = at.kind, section = at.section, side = at.side;
    const int index = static_cast<int>(at.position);
    const int perLine = at.walk.columnsPerLine;
    // Tells the walk which case columns, starting at first, fit below y. It must use the same
    // table, columns per line and firstOnPage as the writer, or the printed height would differ
    // from the measured one.
    const auto probe = [&](int y, int first, bool firstOnPage) {
        Level2CaseTables::RunFit fit;
        const int more = kind == 0
                             ? tables_.FitFootingLevel2YieldCheck(y, perLine, section, side, index, first, fit, firstOnPage)
                             : tables_.FitFootingLevel2ShearResultTable(y, perLine, section, side, index, first, fit,
                                                                        firstOnPage);
        return CaseColumnRun(more, fit, first, firstOnPage);
    };
    const auto writer = [&](graphics::DrawingSurface* s, int y, int first, int last, bool firstOnPage) {
        return kind == 0 ? tables_.PrintFootingLevel2YieldCheck(s, y, section, side, index, first, last, firstOnPage)
                         : tables_.PrintFootingLevel2ShearResultTable(s, y, section, side, index, first, last,
                                                                      firstOnPage);
    };
    // The 3 is the zero-based slot of the key that holds the first case column, so the runs of a
    // table split over pages keep distinct keys.
    return at.walk.Runs({at.step, index, TablePhase(), 0, -1}, 3, probe, writer);
}

bool FootingLevel2Chapter::WalkSlab(StepWalk& walk, int step, int ch) {
    using namespace footing_level2_detail;
    using graphics::DrawingSurface;
    const int slab = step - kFirstSlabStep;
    const int sec = walk.heading;
    const int sub = walk.sub;
    const bool detailed = IsDetailed();
    const bool pane = Context().InResultPane();
    // Set before any unit is placed, since the table at the end of this method reads it; the print
    // pass keeps the value already in the walk.
    if (walk.measuring) walk.columnsPerLine = slabs_.GetSlabTableColumnsPerLine(Context().Page().MmToLogical(1.0));

    // The slab opens its page with the heading block, placed whatever the room.
    const bool placed = walk.Place(
        {step, kSlabHeading, -1, -1, -1},
        [&](DrawingSurface* s, int y, bool) { return slabs_.PrintFootingSlabHeading(s, y, ch, sec, sub, slab); },
        true);
    if (walk.measuring && detailed) {
        // Read after the heading has been placed, so the contents entries name the page the
        // heading landed on.
        const int page = walk.Flow().PageIndex();
        // The title of the whole slab part is entered once, with the first printed slab, while the
        // entry below is made for each slab.
        if (!pane && IsFirstPrintedOf(step, kFirstSlabStep))
            AddHeadingContents(1, ch, sec, -1, -1, FootingSlabSections::kSectionTitle, page);
        AddHeadingContents(2, ch, sec, sub, -1, pane ? std::string() : FootingSlabSections::SlabTitle(slab, false), page);
    }
    if (!placed) return false;

    if (detailed) {
        const int cases = GetFootingSlabCaseCount(pier_.Model(), slab);
        // Each case is a unit of its own, so a page may break between cases; with no cases nothing
        // is placed here and the blocks follow directly.
        for (int c = 0; c < cases; ++c)
            if (!walk.Place({step, kSlabTotals, c, -1, -1}, [&](DrawingSurface* s, int y, bool first) {
                    return slabs_.PrintFootingSlabForceTotals(s, y, slab, c, first);
                }))
                return false;
        for (int item = kSlabFirstBlock; item <= kSlabLastBlock; ++item)
            if (!walk.Place({step, item, -1, -1, -1}, [&](DrawingSurface* s, int y, bool first) {
                    return slabs_.PrintSlabBlock(s, y, slab, item, first);
                }))
                return false;
    }

    const int perLine = walk.columnsPerLine;
    const auto probe = [&](int y, int first, bool firstOnPage) {
        Level2CaseTables::RunFit fit;
        const int more = slabs_.FitSlabCheckResults(y, perLine, slab, first, fit, firstOnPage);
        return CaseColumnRun(more, fit, first, firstOnPage);
    };
    const auto writer = [&](DrawingSurface* s, int y, int first, int last, bool firstOnPage) {
        return slabs_.PrintSlabCheckResults(s, y, slab, first, last, firstOnPage);
    };
    // Here the first case column sits in slot 2 of the key, right after the sub-item, unlike slot
    // 3 for the check positions.
    return walk.Runs({step, kSlabTable, 0, -1, -1}, 2, probe, writer);
}

bool FootingLevel2Chapter::PlaceWeightForces(PositionUnits& at) {
    using namespace footing_level2_detail;
    for (int forceKind = FootingForceItems::kSelfWeight; forceKind <= FootingForceItems::kBuoyancy; ++forceKind) {
        const int count =
            forces_.GetFootingForceItemCount(at.kind, at.section, at.side, at.position, forceKind, kLevel2);
        // Measured alone, before any unit, the same in both passes: the kind prints.
        bool prints = false;
        // A dry run with a null surface, stopping at the first item with a height. The number it
        // passes is provisional: at.itemNo changes only once the kind is known to print.
        for (int item = 0; item < count && !prints; ++item)
            prints = WeightForceItemHook(nullptr, 0, at.itemNo + 1, at, forceKind, item, true) > 0;
        if (!prints) continue;
        // Taken once and shared by all items of the kind. If at.itemNo is 1 and the soil shows
        // nothing, the buoyancy becomes 2 with no gap.
        const int number = ++at.itemNo;
        for (int item = 0; item < count; ++item)
            if (!PlaceUnit(at, kForcePhase + forceKind, item, -1, [&](graphics::DrawingSurface* s, int y, bool first) {
                    return WeightForceItemHook(s, y, number, at, forceKind, item, first);
                }))
                return false;
    }
    return true;
}

bool FootingLevel2Chapter::PlaceStepEarthForces(PositionUnits& at) {
    using namespace footing_level2_detail;
    const int stepEarth = FootingForceItems::kStepEarth;
    // The count is tested first so the probe runs only where the kind applies. Probing at y = 0 as
    // first on the page gives it the most room, so a missing run means there is nothing to print,
    // not that the page is full.
    if (forces_.GetFootingForceItemCount(at.kind, at.section, at.side, at.position, stepEarth, kLevel2) <= 0 ||
        !StepEarthRunHook(0, at, 0, true).IsRun())
        return true;
    // Fixed before the runs start, so a table continued on the next page keeps its number.
    const int number = ++at.itemNo;
    return PlaceRuns(
        at, kForcePhase + stepEarth,
        [&](int y, int first, bool firstOnPage) { return StepEarthRunHook(y, at, first, firstOnPage); },
        [&](graphics::DrawingSurface* s, int y, int first, int last, bool firstOnPage) {
            return StepEarthForcesHook(s, y, number, at, first, last, firstOnPage);
        });
}

bool FootingLevel2Chapter::PlacePileReactions(PositionUnits& at) {
    using namespace footing_level2_detail;
    const int reaction = FootingForceItems::kReaction;
    // Same gate as for the step earth pressure: without a run on an empty page the kind takes no
    // number and counts as placed.
    if (forces_.GetFootingForceItemCount(at.kind, at.section, at.side, at.position, reaction, kLevel2) <= 0 ||
        !PileReactionRunHook(0, at, 0, true).IsRun())
        return true;
    const int number = ++at.itemNo;
    return PlaceRuns(
        at, kForcePhase + reaction,
        [&](int y, int first, bool firstOnPage) { return PileReactionRunHook(y, at, first, firstOnPage); },
        [&](graphics::DrawingSurface* s, int y, int first, int last, bool firstOnPage) {
            return PileReactionForcesHook(s, y, number, at, first, last, firstOnPage);
        });
}

bool FootingLevel2Chapter::PlaceGroundReaction(PositionUnits& at) {
    using namespace footing_level2_detail;
    const int reaction = FootingForceItems::kReaction;
    constexpr int kSubItems = FootingLevel2ReactionSections::kSubItemCount;
    if (forces_.GetFootingForceItemCount(at.kind, at.section, at.side, at.position, reaction, kLevel2) <= 0) return true;
    bool prints = false;
    // Only case 0 is tried, and it decides for all cases. The test on level2Cases keeps case 0
    // from being asked for when the position has none.
    for (int sub = 0; sub < kSubItems && !prints && at.level2Cases > 0; ++sub)
        prints = GroundReactionItemHook(nullptr, 0, at.itemNo + 1, at, 0, sub, true) > 0;
    if (!prints) return true;
    const int number = ++at.itemNo;
    // Cases form the outer loop, so the sub-items of one case stay together before the next
    // begins; the key holds both the case and the sub-item.
    for (int c = 0; c < at.level2Cases; ++c)
        for (int sub = 0; sub < kSubItems; ++sub)
            if (!PlaceUnit(at, kForcePhase + reaction, c, sub, [&](graphics::DrawingSurface* s, int y, bool first) {
                    return GroundReactionItemHook(s, y, number, at, c, sub, first);
                }))
                return false;
    return true;
}

bool FootingLevel2Chapter::PlaceLevel2Totals(PositionUnits& at) {
    using namespace footing_level2_detail;
    const int totals = FootingForceItems::kTotals;
    // The order of the tests matters: the dry run asks for case 0, so the case count must be known
    // to be positive first.
    if (forces_.GetFootingForceItemCount(at.kind, at.section, at.side, at.position, totals, kLevel2) <= 0 ||
        at.level2Cases <= 0 || Level2TotalsHook(nullptr, 0, at.itemNo + 1, at, 0, true) <= 0)
        return true;
    const int number = ++at.itemNo;
    for (int c = 0; c < at.level2Cases; ++c)
        if (!PlaceUnit(at, kForcePhase + totals, c, -1, [&](graphics::DrawingSurface* s, int y, bool first) {
                return Level2TotalsHook(s, y, number, at, c, first);
            }))
            return false;
    return true;
}

// The write-up takes no item number and leaves at.itemNo as it is; its units are told apart by the
// item in the key.
bool FootingLevel2Chapter::PlaceLevel2ShearWriteUp(PositionUnits& at) {
    using namespace footing_level2_detail;
    for (int item = 0; item < FootingLevel2TotalSections::kShearWriteUpItems; ++item)
        if (!PlaceUnit(at, WriteUpPhase(), item, -1, [&](graphics::DrawingSurface* s, int y, bool first) {
                return Level2ShearWriteUpHook(s, y, at, item, first);
            }))
            return false;
    return true;
}

// Returns the height of the item, or 0 when it has nothing to show; PlaceWeightForces depends on
// that 0 to decide whether the kind gets a number.
int FootingLevel2Chapter::WeightForceItemHook(graphics::DrawingSurface* surface, int y, int number,
                                              const PositionUnits& at, int forceKind, int item, bool firstOnPage) {
    return weights_.PrintFootingWeightForceItem(surface, y, number, at.kind, at.section, at.side, at.position, forceKind,
                                                item, firstOnPage, footing_level2_detail::kLevel2);
}

RowRun FootingLevel2Chapter::StepEarthRunHook(int y, const PositionUnits& at, int first, bool firstOnPage) {
    return forces_.NextStepEarthRun(y, at.kind, at.section, at.side, at.position, first, firstOnPage,
                                    footing_level2_detail::kLevel2);
}

int FootingLevel2Chapter::StepEarthForcesHook(graphics::DrawingSurface* surface, int y, int number,
                                              const PositionUnits& at, int first, int last, bool firstOnPage) {
    return forces_.PrintStepEarthPressureForces(surface, y, number, at.kind, at.section, at.side, at.position, first,
                                                last, firstOnPage, footing_level2_detail::kLevel2);
}

// Forwards to the base's run probe, which must stay paired with PrintPileReactions below, since
// the run found by one is drawn by the other.
RowRun FootingLevel2Chapter::PileReactionRunHook(int y, const PositionUnits& at, int first, bool firstOnPage) {
    return NextPileReactionRun(y, at, first, firstOnPage);
}

int FootingLevel2Chapter::PileReactionForcesHook(graphics::DrawingSurface* surface, int y, int number,
                                                 const PositionUnits& at, int first, int last, bool firstOnPage) {
    return PrintPileReactions(surface, y, number, at, first, last, firstOnPage);
}

int FootingLevel2Chapter::GroundReactionItemHook(graphics::DrawingSurface* surface, int y, int number,
                                                 const PositionUnits& at, int caseIndex, int subItem, bool firstOnPage) {
    return groundReactions_.PrintFootingLevel2GroundReactionItem(surface, y, number, at.kind, at.section, at.side, at.position,
                                                           caseIndex, subItem, firstOnPage);
}

int FootingLevel2Chapter::Level2TotalsHook(graphics::DrawingSurface* surface, int y, int number,
                                           const PositionUnits& at, int caseIndex, bool firstOnPage) {
    return totals_.PrintFootingLevel2ForceTotals(surface, y, number, at.kind, at.section, at.side, at.position, caseIndex,
                                                 firstOnPage);
}

int FootingLevel2Chapter::Level2ShearWriteUpHook(graphics::DrawingSurface* surface, int y, const PositionUnits& at,
                                                 int item, bool firstOnPage) {
    // Neither kind nor number is passed on, as the write-up belongs to the shear check alone and
    // has no numbered heading.
    return totals_.PrintFootingLevel2ShearWriteUpItem(surface, y, at.section, at.side, at.position, item, firstOnPage);
}

}  // namespace pier
