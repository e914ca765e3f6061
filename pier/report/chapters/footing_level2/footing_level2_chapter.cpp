#include "pier/report/chapters/footing_level2/footing_level2_chapter.h"

#include "common/model/globals.h"
#include "common/model/text/name_tables.h"
#include "common/report/layout/report_page.h"
#include "pier/calc/footing/footing_check_access.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/report/chapters/footing/footing_print_states.h"
#include "pier/report/chapters/steps/step_walk.h"
#include "pier/report/pier_report_context.h"

#include <utility>

namespace pier {

namespace footing_level2_detail {

constexpr int kLevel2 = 0;
constexpr int kPileFoundation = 1;
constexpr int kSlabDone = 0x200;
constexpr const char* kKindTitles[2] = {"曲げモーメントに対する照査", "せん断力に対する照査"};
// Phases of a check position's units.
constexpr int kHeadingPhase = 0, kForcePhase = 1, kStressPhase = 8, kWriteUpPhase = 9, kTablePhase = 10;
// Sub-items of a slab.
constexpr int kSlabHeading = 0, kSlabTotals = 1, kSlabFirstBlock = 2, kSlabLastBlock = 7, kSlabTable = 8;

}  // namespace footing_level2_detail

FootingLevel2Chapter::FootingLevel2Chapter(PierReportContext& context, int chapterIndex)
    : StepChapter(context, chapterIndex, kStepCount), pier_(context), sections_(context), forces_(context),
      tables_(context), weights_(context), reactions1_(context), reactions_(context), totals_(context),
      slabs_(context) {}

std::string FootingLevel2Chapter::ChapterTitle() const { return GetChapterName(kChapter, 1); }

void FootingLevel2Chapter::SetObserver(TableObserver* observer) {
    sections_.SetObserver(observer);
    forces_.SetObserver(observer);
    tables_.SetObserver(observer);
    weights_.SetObserver(observer);
    reactions1_.SetObserver(observer);
    reactions_.SetObserver(observer);
    totals_.SetObserver(observer);
    slabs_.SetObservers(observer);
}

bool FootingLevel2Chapter::ItemSelects(int item, int& kind, int& section) {
    if (item == 44 || item == 45) {
        kind = item - 44;
        section = 0;
        return true;
    }
    if (item >= 47 && item <= 54) {
        kind = item >= 51 ? 1 : 0;
        section = (item - 47) % 4;
        return true;
    }
    return false;
}

int FootingLevel2Chapter::ItemSlab(int item) {
    if (item == 46) return 0;
    return item >= 55 && item <= 58 ? item - 55 : -1;
}

bool FootingLevel2Chapter::HasSlabPart() const {
    return pier_.Model().GetFoundationType() == footing_level2_detail::kPileFoundation && g_CodeEdition > 2;
}

bool FootingLevel2Chapter::IsStepPrinted(int step) const {
    using namespace footing_level2_detail;
    const bool pane = Context().InResultPane();
    const int item = Context().CurrentResultItem();
    const bool detailed = Context().IsDetailedPrint(kChapter) != 0;
    if (step == 0 || step == 1) return detailed && (!pane || item == kChapter || item == 43);
    if (step >= kFirstSlabStep && step < kStepCount) {
        const int slab = step - kFirstSlabStep;
        if (!HasSlabPart() || GetFootingSlabFlag(pier_.Model(), slab) == 0) return false;
        if (!detailed && pier_.Model().IsCalcDone(kSlabDone, 0) == 0) return false;
        return !pane || ItemSlab(item) == slab;
    }
    if (step < kFirstCheckStep) return false;
    const int kind = (step - kFirstCheckStep) / 8;
    const int section = (step - kFirstCheckStep) % 8 / 2;
    const int side = (step - kFirstCheckStep) % 2;
    if (pane) {
        int itemKind = -1, itemSection = -1;
        if (!ItemSelects(item, itemKind, itemSection) || itemKind != kind || itemSection != section) return false;
    }
    return IsAnyCheckPositionPrintable(pier_.Document(), kind, section, side, kLevel2) != 0;
}

bool FootingLevel2Chapter::Paginate(graphics::DrawingSurface* surface) {
    const int slab = ItemSlab(Context().CurrentResultItem());
    if (Context().InResultPane() && slab >= 0 && HasSlabPart() && GetFootingSlabFlag(pier_.Model(), slab) == 0)
        return false;
    return StepChapter::Paginate(surface);
}

bool FootingLevel2Chapter::IsFirstPrintedOf(int step, int from) const {
    for (int s = from; s < step; ++s)
        if (IsStepPrinted(s)) return false;
    return true;
}

void FootingLevel2Chapter::Enter(StepWalk& walk, int step, bool printed) const {
    if (step == 0) {
        walk.heading = printed ? 1 : 0;
        walk.sub = 0;
        return;
    }
    if (step < kFirstCheckStep || !printed) return;
    const bool pane = Context().InResultPane();
    if (step >= kFirstSlabStep) {
        if (IsFirstPrintedOf(step, kFirstSlabStep)) {
            walk.heading = pane ? 4 : walk.heading + 1;
            walk.sub = pane ? step - kFirstSlabStep : 0;
        }
        ++walk.sub;
        return;
    }
    const int kindStart = step < kFirstCheckStep + 8 ? kFirstCheckStep : kFirstCheckStep + 8;
    if (IsFirstPrintedOf(step, kindStart)) {
        const int kind = (step - kFirstCheckStep) / 8;
        const int section = (step - kFirstCheckStep) % 8 / 2;
        walk.heading = pane ? 2 + kind : walk.heading + 1;
        walk.sub = pane ? section : 0;
    }
    ++walk.sub;
}

bool FootingLevel2Chapter::WalkStep(StepWalk& walk, int step, int ch) {
    using namespace footing_level2_detail;
    const bool pane = Context().InResultPane();
    if (step == 0) {
        const int sec = walk.heading;
        const bool placed = walk.Place({0, -1, -1, -1, -1}, [&](graphics::DrawingSurface* s, int y, bool first) {
            return sections_.PrintFootingDesignConditions(s, y, ch, sec, first, kLevel2);
        });
        if (walk.measuring && !pane) AddHeadingContents(1, ch, sec, -1, -1, "設計条件", walk.Flow().PageIndex());
        return placed;
    }
    if (step == 1)
        return walk.Place({1, -1, -1, -1, -1}, [&](graphics::DrawingSurface* s, int y, bool) {
            return sections_.PrintFootingCheckSectionFigure(s, y);
        });
    if (step >= kFirstSlabStep) return WalkSlab(walk, step, ch);
    return WalkCheck(walk, step, ch);
}

bool FootingLevel2Chapter::WalkCheck(StepWalk& walk, int step, int ch) {
    using namespace footing_level2_detail;
    using graphics::DrawingSurface;
    CVelquinDoc& doc = pier_.Document();
    const int kind = (step - kFirstCheckStep) / 8;
    const int section = (step - kFirstCheckStep) % 8 / 2;
    const int side = (step - kFirstCheckStep) % 2;
    const int sec = walk.heading;
    const int sub = walk.sub;
    const bool detailed = Context().IsDetailedPrint(kChapter) != 0;
    const bool pane = Context().InResultPane();
    const int count = calc::GetFootingCheckRootCount(pier_.Model(), kind, section, side, kLevel2);
    // Worked out once per kind; the print pass keeps the record's.
    if (walk.measuring)
        walk.columnsPerLine = kind == 0 ? tables_.GetUltimateTableColumnsPerLine(Context().Page().MmToLogical(1.0))
                                        : tables_.GetInertiaCaseTableColumnsPerLine(Context().Page().MmToLogical(1.0));

    bool firstOfGroup = true;
    for (int p = 0; p < count; ++p) {
        const int state = GetCheckPrintState(doc, kind, section, side, p, kLevel2);
        if (state == 0) continue;
        bool pageStart = true;
        int itemNo = 0;
        PositionUnits at{walk, step, kind, section, side, p, pageStart, itemNo,
                         calc::GetEqCheckPositionCaseCount(pier_.Model(), kind, section, side, p)};
        if (detailed && firstOfGroup) {
            const bool placed = PlaceUnit(at, kHeadingPhase, -1, -1, [&](DrawingSurface* s, int y, bool) {
                return sections_.PrintFootingCheckHeading(s, y, ch, sec, sub, kind, section, side, kLevel2);
            });
            if (walk.measuring && !pane) {
                const int page = walk.Flow().PageIndex();
                if (IsFirstPrintedOf(step, kind == 0 ? kFirstCheckStep : kFirstCheckStep + 8))
                    AddHeadingContents(1, ch, sec, -1, -1, kKindTitles[kind], page);
                AddHeadingContents(2, ch, sec, sub, -1, FootingCheckSections::CheckTitle(section, side), page);
            }
            if (!placed) return false;
        }
        firstOfGroup = false;

        if (detailed && state == 2) {
            const bool piles = pier_.Model().GetFoundationType() == kPileFoundation;
            if (!PlaceWeightForces(at) || !PlaceStepEarthForces(at) ||
                !(piles ? PlacePileReactions(at) : PlaceGroundReaction(at)))
                return false;
            const int anyloads = FootingForceItems::kAnyloads;
            if (forces_.GetFootingForceItemCount(kind, section, side, p, anyloads, kLevel2) > 0 &&
                forces_.GetAnyloadRowCount(kind, section, side, p, kLevel2) > 0) {
                const int number = ++itemNo;
                const auto probe = [&](int y, int first, bool firstOnPage) {
                    return forces_.NextAnyloadRun(y, kind, section, side, p, first, kLevel2, firstOnPage);
                };
                const auto writer = [&](DrawingSurface* s, int y, int first, int last, bool firstOnPage) {
                    return forces_.PrintFootingAnyloadForces(s, y, number, kind, section, side, p, first, last, kLevel2,
                                                             firstOnPage);
                };
                if (!PlaceRuns(at, kForcePhase + anyloads, probe, writer)) return false;
            }
            if (!PlaceLevel2Totals(at)) return false;
        }

        ++itemNo;
        const int stressNumber = itemNo;
        if (!PlaceUnit(at, kStressPhase, -1, -1, [&](DrawingSurface* s, int y, bool first) {
                return sections_.PrintFootingStressResults(s, y, ch, sec, sub, stressNumber, kind, section, side, p,
                                                           first, kLevel2);
            }))
            return false;

        if (kind == 1 && detailed && state == 2 && !PlaceLevel2ShearWriteUp(at)) return false;
        if (!PlaceResultTable(walk, step, kind, section, side, p)) return false;
    }
    return true;
}

bool FootingLevel2Chapter::PlaceResultTable(StepWalk& walk, int step, int kind, int section, int side,
                                            std::ptrdiff_t position) {
    using namespace footing_level2_detail;
    const int index = static_cast<int>(position);
    const int perLine = walk.columnsPerLine;
    const auto probe = [&](int y, int first, bool firstOnPage) {
        Level2CaseTables::RunFit fit;
        const int more = kind == 0
                             ? tables_.FitFootingLevel2YieldCheck(y, perLine, section, side, index, first, fit, firstOnPage)
                             : tables_.FitFootingLevel2ShearResultTable(y, perLine, section, side, index, first, fit,
                                                                        firstOnPage);
        if (fit.failed) return RowRun::Error();
        if (more == 0) return RowRun::Done();
        // A column taller than an empty page goes on by itself, clipped.
        if (fit.newPage && !firstOnPage) return RowRun{RowRun::Kind::PageFull, first, first - 1, first};
        const int last = fit.newPage ? first : fit.lastCase;
        return RowRun{RowRun::Kind::Run, first, last, last + 1};
    };
    const auto writer = [&](graphics::DrawingSurface* s, int y, int first, int last, bool firstOnPage) {
        return kind == 0 ? tables_.PrintFootingLevel2YieldCheck(s, y, section, side, index, first, last, firstOnPage)
                         : tables_.PrintFootingLevel2ShearResultTable(s, y, section, side, index, first, last,
                                                                      firstOnPage);
    };
    return walk.Runs({step, index, kTablePhase, 0, -1}, 3, probe, writer);
}

bool FootingLevel2Chapter::WalkSlab(StepWalk& walk, int step, int ch) {
    using namespace footing_level2_detail;
    using graphics::DrawingSurface;
    const int slab = step - kFirstSlabStep;
    const int sec = walk.heading;
    const int sub = walk.sub;
    const bool detailed = Context().IsDetailedPrint(kChapter) != 0;
    const bool pane = Context().InResultPane();
    if (walk.measuring) walk.columnsPerLine = slabs_.GetSlabTableColumnsPerLine(Context().Page().MmToLogical(1.0));

    // The slab opens its page with the heading block, placed whatever the room.
    const bool placed = walk.Place(
        {step, kSlabHeading, -1, -1, -1},
        [&](DrawingSurface* s, int y, bool) { return slabs_.PrintFootingSlabHeading(s, y, ch, sec, sub, slab); },
        true);
    if (walk.measuring && detailed) {
        const int page = walk.Flow().PageIndex();
        if (!pane && IsFirstPrintedOf(step, kFirstSlabStep))
            AddHeadingContents(1, ch, sec, -1, -1, FootingSlabSections::kSectionTitle, page);
        AddHeadingContents(2, ch, sec, sub, -1, pane ? std::string() : FootingSlabSections::SlabTitle(slab, false), page);
    }
    if (!placed) return false;

    if (detailed) {
        const int cases = GetFootingSlabCaseCount(pier_.Model(), slab);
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
        if (fit.failed) return RowRun::Error();
        if (more == 0) return RowRun::Done();
        if (fit.newPage && !firstOnPage) return RowRun{RowRun::Kind::PageFull, first, first - 1, first};
        const int last = fit.newPage ? first : fit.lastCase;
        return RowRun{RowRun::Kind::Run, first, last, last + 1};
    };
    const auto writer = [&](DrawingSurface* s, int y, int first, int last, bool firstOnPage) {
        return slabs_.PrintSlabCheckResults(s, y, slab, first, last, firstOnPage);
    };
    return walk.Runs({step, kSlabTable, 0, -1, -1}, 2, probe, writer);
}

bool FootingLevel2Chapter::PlaceUnit(PositionUnits& at, int phase, int a, int b, const report::SectionWriter& writer) {
    const bool newPage = std::exchange(at.pageStart, false);
    return at.walk.Place({at.step, static_cast<int>(at.position), phase, a, b}, writer, newPage);
}

bool FootingLevel2Chapter::PlaceRuns(PositionUnits& at, int phase, const StepWalk::RunProbe& probe,
                                     const StepWalk::RunWriter& writer) {
    // As the position's first unit the list opens its page.
    const bool opens = std::exchange(at.pageStart, false);
    const auto opening = [&](int y, int first, bool firstOnPage) {
        if (opens && first == 0 && !firstOnPage) return RowRun{RowRun::Kind::PageFull, 0, -1, 0};
        return probe(y, first, firstOnPage);
    };
    return at.walk.Runs({at.step, static_cast<int>(at.position), phase, 0, -1}, 3, opening, writer);
}

bool FootingLevel2Chapter::PlaceWeightForces(PositionUnits& at) {
    using namespace footing_level2_detail;
    for (int forceKind = FootingForceItems::kSelfWeight; forceKind <= FootingForceItems::kBuoyancy; ++forceKind) {
        const int count =
            forces_.GetFootingForceItemCount(at.kind, at.section, at.side, at.position, forceKind, kLevel2);
        // Measured alone, before any unit, the same in both passes: the kind prints.
        bool prints = false;
        for (int item = 0; item < count && !prints; ++item)
            prints = WeightForceItemHook(nullptr, 0, at.itemNo + 1, at, forceKind, item, true) > 0;
        if (!prints) continue;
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
    if (forces_.GetFootingForceItemCount(at.kind, at.section, at.side, at.position, stepEarth, kLevel2) <= 0 ||
        !StepEarthRunHook(0, at, 0, true).IsRun())
        return true;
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
    for (int sub = 0; sub < kSubItems && !prints && at.level2Cases > 0; ++sub)
        prints = GroundReactionItemHook(nullptr, 0, at.itemNo + 1, at, 0, sub, true) > 0;
    if (!prints) return true;
    const int number = ++at.itemNo;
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

bool FootingLevel2Chapter::PlaceLevel2ShearWriteUp(PositionUnits& at) {
    using namespace footing_level2_detail;
    for (int item = 0; item < FootingLevel2TotalSections::kShearWriteUpItems; ++item)
        if (!PlaceUnit(at, kWriteUpPhase, item, -1, [&](graphics::DrawingSurface* s, int y, bool first) {
                return Level2ShearWriteUpHook(s, y, at, item, first);
            }))
            return false;
    return true;
}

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

RowRun FootingLevel2Chapter::PileReactionRunHook(int y, const PositionUnits& at, int first, bool firstOnPage) {
    using footing_level2_detail::kLevel2;
    if (reactions1_.EntryCount(at.kind, at.section, at.side, at.position, kLevel2) < 1) return RowRun::Done();
    return reactions1_.IsCaseWise(at.kind, at.section, kLevel2)
               ? reactions1_.NextCaseWisePileRun(y, at.kind, at.section, at.side, at.position, first, kLevel2,
                                                 firstOnPage)
               : reactions1_.NextPileReactionRun(y, at.kind, at.section, at.side, at.position, first, kLevel2,
                                                 firstOnPage);
}

int FootingLevel2Chapter::PileReactionForcesHook(graphics::DrawingSurface* surface, int y, int number,
                                                 const PositionUnits& at, int first, int last, bool firstOnPage) {
    using footing_level2_detail::kLevel2;
    if (!reactions1_.IsCaseWise(at.kind, at.section, kLevel2))
        return reactions1_.PrintPileReactionForces(surface, y, number, at.kind, at.section, at.side, at.position, first,
                                                   last, kLevel2, firstOnPage);
    // Case-wise runs count through (case × 3 + part) × n + row; a run ends with its case's part.
    const int n = reactions1_.EntryCount(at.kind, at.section, at.side, at.position, kLevel2);
    return reactions1_.PrintCaseWisePileReactionForces(surface, y, number, at.kind, at.section, at.side, at.position,
                                                       first / (3 * n), first / n % 3, first % n, last % n, kLevel2,
                                                       firstOnPage);
}

int FootingLevel2Chapter::GroundReactionItemHook(graphics::DrawingSurface* surface, int y, int number,
                                                 const PositionUnits& at, int caseIndex, int subItem, bool firstOnPage) {
    return reactions_.PrintFootingLevel2GroundReactionItem(surface, y, number, at.kind, at.section, at.side, at.position,
                                                           caseIndex, subItem, firstOnPage);
}

int FootingLevel2Chapter::Level2TotalsHook(graphics::DrawingSurface* surface, int y, int number,
                                           const PositionUnits& at, int caseIndex, bool firstOnPage) {
    return totals_.PrintFootingLevel2ForceTotals(surface, y, number, at.kind, at.section, at.side, at.position, caseIndex,
                                                 firstOnPage);
}

int FootingLevel2Chapter::Level2ShearWriteUpHook(graphics::DrawingSurface* surface, int y, const PositionUnits& at,
                                                 int item, bool firstOnPage) {
    return totals_.PrintFootingLevel2ShearWriteUpItem(surface, y, at.section, at.side, at.position, item, firstOnPage);
}

}  // namespace pier
