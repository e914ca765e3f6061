/*
 * Turns one check position into a sequence of printable pieces: the forces beyond it, the shear
 * write-up and the result table. A PositionUnits carries the position's identity and the running
 * heading number from step to step, while the text itself comes from writers passed on as
 * callbacks with a surface, a height and a first-on-page flag. Pieces of fixed extent go through
 * PlaceUnit; lists that may break across pages go through a probe and a writer, the probe choosing
 * the range that the writer then prints. A placing call that returns false ends the method with
 * false at once.
 */
#include "pier/report/chapters/footing/footing_level1_chapter.h"

#include "pier/calc/footing/footing_section_geometry.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/report/pier_report_context.h"

namespace pier {

namespace footing_level1_detail {

constexpr int kLevel1 = 1;
// Compared with the model's foundation type; every other type is printed as a ground reaction in
// PlaceReactions.
constexpr int kPileFoundation = 1;
// Items 32 (design conditions), 33/34 (section 0), 35..42 (sections 0..3, bending then shear).
constexpr FootingChapterBase::ResultItems kItems{32, 33, 35};

}  // namespace footing_level1_detail

FootingLevel1Chapter::FootingLevel1Chapter(PierReportContext& context, int chapterIndex)
    : FootingChapterBase(context, chapterIndex, kStepCount, kChapter, footing_level1_detail::kLevel1,
                         footing_level1_detail::kItems) {}

bool FootingLevel1Chapter::ItemSelects(int item, int& kind, int& section) {
    return SelectsCheckItem(footing_level1_detail::kItems, item, kind, section);
}

// The order of the blocks fixes the order of the headings, because they draw on the same
// at.itemNo. Counting from 0, a position with self weight and buoyancy but no surcharge soil gets
// (1) and (2), without a gap for the soil.
bool FootingLevel1Chapter::PlaceForces(PositionUnits& at) {
    using namespace footing_level1_detail;
    using graphics::DrawingSurface;
    const int kind = at.kind, section = at.section, side = at.side, p = static_cast<int>(at.position);
    const int direction = calc::GetFootingSectionDirection(section);
    // The forces beyond the position, kind by kind; a kind takes a number only when it prints.
    for (int weightKind = FootingForceItems::kSelfWeight; weightKind <= FootingForceItems::kBuoyancy; ++weightKind) {
        const int items = forces_.GetFootingForceItemCount(kind, section, side, p, weightKind, kLevel1);
        if (!weights_.KindPrints(kind, section, side, p, weightKind, items, kLevel1)) continue;
        // Taken once per kind, outside the item loop, so that all items of the kind are printed
        // with the same number.
        const int number = ++at.itemNo;
        for (int item = 0; item < items; ++item)
            if (!PlaceUnit(at, kForcePhase + weightKind, item, -1, [&](DrawingSurface* s, int y, bool first) {
                    return weights_.PrintFootingWeightForceItem(s, y, number, kind, section, side, p, weightKind, item,
                                                                first, kLevel1);
                }))
                return false;
    }
    const int stepEarth = FootingForceItems::kStepEarth;
    // The cases are checked before the number is taken; otherwise a direction without stability
    // cases would use up a number for a list with nothing in it.
    if (forces_.GetFootingForceItemCount(kind, section, side, p, stepEarth, kLevel1) > 0 &&
        pier_.Model().GetSafetyResultCount(direction) > 0) {
        const int number = ++at.itemNo;
        if (!PlaceRuns(
                at, kForcePhase + stepEarth,
                [&](int y, int first, bool firstOnPage) {
                    return forces_.NextStepEarthRun(y, kind, section, side, p, first, firstOnPage);
                },
                [&](DrawingSurface* s, int y, int first, int last, bool firstOnPage) {
                    return forces_.PrintStepEarthPressureForces(s, y, number, kind, section, side, p, first, last,
                                                                firstOnPage);
                }))
            return false;
    }
    // PlaceReactions runs only when the count is positive, and only its failure leaves the method;
    // a count of zero moves on to the arbitrary loads.
    if (forces_.GetFootingForceItemCount(kind, section, side, p, FootingForceItems::kReaction, kLevel1) > 0 &&
        !PlaceReactions(at))
        return false;
    if (!PlaceAnyloads(at)) return false;
    const int totals = FootingForceItems::kTotals;
    if (forces_.GetFootingForceItemCount(kind, section, side, p, totals, kLevel1) > 0) {
        const int cases = pier_.Model().GetSafetyResultCount(direction);
        // Without cases the loop below does not run, so the number stays free. With cases it rises
        // once, and every case's unit receives the same value.
        if (cases > 0) ++at.itemNo;
        const int number = at.itemNo;
        for (int c = 0; c < cases; ++c)
            if (!PlaceUnit(at, kForcePhase + totals, c, -1, [&](DrawingSurface* s, int y, bool first) {
                    return forces_.PrintFootingForceTotals(s, y, number, kind, section, side, p, c, first);
                }))
                return false;
    }
    return true;
}

bool FootingLevel1Chapter::PlaceReactions(PositionUnits& at) {
    using namespace footing_level1_detail;
    using graphics::DrawingSurface;
    const int phase = kForcePhase + FootingForceItems::kReaction;
    // Taken before the foundation type is looked at, so ground and pile reactions share this one
    // place in the numbering.
    const int number = ++at.itemNo;
    const int kind = at.kind, section = at.section, side = at.side, p = static_cast<int>(at.position);
    if (pier_.Model().GetFoundationType() != kPileFoundation)
        return PlaceRuns(
            at, phase,
            [&](int y, int first, bool firstOnPage) {
                return reactions_.NextGroundReactionRun(y, kind, section, side, p, first, firstOnPage);
            },
            [&](DrawingSurface* s, int y, int first, int last, bool firstOnPage) {
                return reactions_.PrintGroundReactionForces(s, y, number, kind, section, side, p, first, last,
                                                            firstOnPage);
            });
    // A pile list without entries still takes the number and counts as the position's opening unit.
    if (reactions_.EntryCount(kind, section, side, p, kLevel1) < 1) {
        at.pageStart = false;
        return true;
    }
    return PlaceRuns(
        at, phase, [&](int y, int first, bool firstOnPage) { return NextPileReactionRun(y, at, first, firstOnPage); },
        [&](DrawingSurface* s, int y, int first, int last, bool firstOnPage) {
            return PrintPileReactions(s, y, number, at, first, last, firstOnPage);
        });
}

// Places the write-up items in ascending order, each as its own unit with the item index as its
// key, and stops at the first that cannot be placed.
bool FootingLevel1Chapter::PlaceShearWriteUp(PositionUnits& at) {
    for (int item = 0; item < FootingCheckSections::kWriteUpItems; ++item)
        if (!PlaceUnit(at, WriteUpPhase(), item, -1, [&](graphics::DrawingSurface* s, int y, bool first) {
                return sections_.PrintFootingShearWriteUpItem(s, y, at.section, at.side, static_cast<int>(at.position),
                                                              item, first);
            }))
            return false;
    return true;
}

bool FootingLevel1Chapter::PlaceResultTable(PositionUnits& at) {
    const int kind = at.kind, section = at.section, side = at.side, p = static_cast<int>(at.position);
    // Probe and writer must describe the same table: both get the same kind, section, side and
    // position, and the first-on-page flag passed to one has to mean the same height in the other.
    const auto probe = [&](int y, int first, bool firstOnPage) {
        return sections_.NextResultRun(kind, y, section, side, p, first, firstOnPage);
    };
    const auto writer = [&](graphics::DrawingSurface* s, int y, int first, int last, bool firstOnPage) {
        return sections_.PrintFootingResultTable(kind, s, y, section, side, p, first, last, firstOnPage);
    };
    return at.walk.Runs({at.step, p, TablePhase(), 0, -1}, 3, probe, writer);
}

}  // namespace pier
