/*
 * Lays out the cap-beam chapter with one walk that serves two passes: Paginate runs it to measure
 * and split the chapter into pages, PrintPage runs it again to draw one page from its stored
 * record. MakePlan chooses the sections, and Walk takes them in the order conditions, bending,
 * shear. WalkBlocks supplies the beam and direction loops and the heading numbers for the last
 * two. StepWalk places each unit under a key, whole or split into runs. Both passes must meet the
 * same units in the same order, or a stored key would no longer lead to the right place.
 */
#include "pier/report/chapters/beam/beam_chapter.h"

#include "common/model/globals.h"
#include "common/model/text/name_tables.h"
#include "pier/calc/print/model_queries.h"
#include "pier/model/beam/beam_names.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/report/report_kit.h"
#include "pier/report/pier_report_context.h"

namespace pier {

namespace {

using graphics::DrawingSurface;

constexpr int kBeamShearDone = 0x2;
// Packs an item and a case index into one key field: item 3, case 12 becomes 3012. Case indices
// must stay below 1000, since item 3 with case 1000 would share its key with item 4, case 0. The
// stride in beam_chapter_checks.cpp has to hold the same value.
constexpr int kItemStride = 1000;

// A fit companion's answer as the walk's run.
struct FitAnswer {
    // Takes the fit companion's return value, while the other fields are filled through its
    // reference parameters; 0 means that no case is left to place.
    int result = 0;
    int last = -1;
    bool newPage = false;
    bool failed = false;
};
// A single piece taller than an empty page goes on alone: the page flow gives it a page of its own,
// drawn clipped, instead of asking for a new page forever.
RowRun RunOf(const FitAnswer& a, int first, bool firstOnPage) {
    // Failure is tested first because a failed measurement also returns 0, which the next test
    // would take for a finished item, dropping its remaining cases without an error.
    if (a.failed) return RowRun::Error();
    if (a.result == 0) return RowRun::Done();
    if (a.newPage && firstOnPage) return {RowRun::Kind::Run, first, first, first + 1};
    // The range first to first - 1 is empty and the next case stays first: with first 4 the run is
    // 4 to 3, and case 4 is tried again on the new page.
    if (a.newPage) return {RowRun::Kind::PageFull, first, first - 1, first};
    return {RowRun::Kind::Run, first, a.last, a.last + 1};
}

// A part of -1 marks a unit without parts. For an item split into runs, this last field (index 4,
// the number passed to walk.Runs) carries the first case or row of the run.
StepKey KeyOf(int section, int beam, int direction, int item, int caseIndex = 0, int part = -1) {
    return {section, beam, direction, item * kItemStride + caseIndex, part};
}

}  // namespace

// The base class and the section writers share one context, and pier_ keeps a reference to it, so
// the context must outlive the chapter.
BeamChapter::BeamChapter(PierReportContext& context, int chapterIndex)
    : report::ChapterWriter(context, chapterIndex), pier_(context), forces_(context), bending_(context),
      shear_(context), level2Data_(context) {}

std::string BeamChapter::ChapterTitle() const { return GetChapterName(kChapter, 1); }

void BeamChapter::SetObserver(TableObserver* observer) {
    forces_.SetObserver(observer);
    bending_.SetObserver(observer);
    shear_.SetObserver(observer);
    level2Data_.SetObserver(observer);
}

// Normal printing derives the sections from the model's checks, while the result pane gets at most
// one section, chosen by its current item. In the pane detailed keeps its default of true, so the
// write-ups appear there whatever the print setting is.
BeamChapter::Plan BeamChapter::MakePlan() const {
    const CTarvoPCalc& model = pier_.Model();
    Plan plan;
    const bool anyMoment = calc::HasBeamMomentCheck(model, -1) != 0;
    const bool anyShear = calc::HasBeamShearCheck(model, -1) != 0;
    if (!pier_.InResultPane()) {
        plan.detailed = pier_.IsDetailedPrint(kChapter) != 0;
        plan.conditions = true;
        plan.bending = anyMoment;
        // The shear pages draw the stored results: without them the section would be empty.
        plan.shear = anyShear && model.IsCalcDone(kBeamShearDone, 0) != 0;
        // Keeps the section numbers consecutive: conditions 1, bending 2, shear 3, but shear moves
        // up to 2 when no bending check is on.
        plan.shearNumber = anyMoment ? 3 : 2;
        return plan;
    }
    plan.shearNumber = 3;
    switch (pier_.CurrentResultItem()) {
    case 3:
    case 18: plan.conditions = true; break;
    case 19:
    case 21:
    case 22:
        plan.onlyBeam = pier_.CurrentResultItem() == 22 ? 1 : 0;
        plan.bending = true;
        // Walk returns false on this flag before it places a unit.
        plan.fails = calc::HasBeamMomentCheck(model, plan.onlyBeam) == 0;
        break;
    case 20:
    case 23:
    case 24:
        plan.onlyBeam = pier_.CurrentResultItem() == 24 ? 1 : 0;
        plan.shear = true;
        plan.fails = calc::HasBeamShearCheck(model, plan.onlyBeam) == 0;
        break;
    // An item not listed leaves the three section flags off, so the walk places nothing and still
    // succeeds.
    default: break;
    }
    return plan;
}

// Queues a heading instead of adding it at once, because the unit that follows may open a new
// page. The drawing pass queues nothing, as it would enter the same headings a second time.
void BeamChapter::Contents(int level, const BeamHeadingNumbers& numbers, const std::string& title) {
    if (measuring_) pending_.push_back({level, numbers, title});
}

// Runs after each placement, so a waiting heading takes the page its first unit landed on: queued
// while page 4 is current, it gets page 5 if the unit opens that page. Numbers deeper than the
// entry's level go out as -1; a level 2 entry carries chapter, section and subsection only. While
// the page is empty the entries keep waiting.
void BeamChapter::FlushContents(const report::PageFlow& flow) {
    if (!measuring_ || pending_.empty() || flow.IsPageEmpty()) return;
    for (const PendingContents& c : pending_)
        AddHeadingContents(c.level, c.numbers.chapter, c.level >= 1 ? c.numbers.section : -1,
                           c.level >= 2 ? c.numbers.subsection : -1, c.level >= 3 ? c.numbers.subsubsection : -1,
                           c.title, flow.PageIndex());
    pending_.clear();
}

bool BeamChapter::Paginate(DrawingSurface*) {
    const ChapterStart chapter = BeginChapter();
    report::PageFlow flow = report::PageFlow::Paginate(Page(), Pages(), chapter.record);
    // A failed walk returns before EndChapter, so the chapter is not closed.
    if (!Walk(flow, chapter.record, true)) return false;
    return EndChapter(chapter);
}

bool BeamChapter::PrintPage(DrawingSurface& surface, const CPrintPageManageInfo& record) {
    report::PageFlow flow = report::PageFlow::Print(Page(), surface);
    return Walk(flow, record, false);
}

bool BeamChapter::Walk(report::PageFlow& flow, const CPrintPageManageInfo& from, bool measuring) {
    // Must be set before the section walks, because Contents and FlushContents read it. The same
    // object serves both passes, so entries left over from an earlier run are dropped here too.
    measuring_ = measuring;
    pending_.clear();
    const Plan plan = MakePlan();
    if (plan.fails) return false;
    // A page record with a negative start section names no unit to begin drawing at.
    if (!measuring && from.m_nStartSection < 0) return false;
    StepWalk walk(flow, from, measuring);
    const int chapterNumber = from.m_nChapterNumber;
    // A false from a section walk stops the sections after it, but it counts as an error only if
    // walk.Failed() confirms it; a stop for another reason still makes Walk return true.
    const auto done = [&](bool ok) {
        FlushContents(flow);
        pending_.clear();
        return ok || !walk.Failed();
    };
    if (plan.conditions && !WalkConditions(walk, chapterNumber)) return done(false);
    if (plan.bending && !WalkBending(walk, plan, chapterNumber)) return done(false);
    if (plan.shear && !WalkShear(walk, plan, chapterNumber)) return done(false);
    return done(true);
}

bool BeamChapter::WalkConditions(StepWalk& walk, int ch) {
    const CTarvoPCalc& model = pier_.Model();
    // Set before the first placement, because a page opened by a unit records the heading and
    // table number current at that moment.
    walk.heading = 1;
    walk.sub = 0;
    BeamHeadingNumbers numbers{ch, 1, 0, 0};
    Contents(1, numbers, "設計条件");
    const auto place = [&](const StepKey& key, auto print, bool newPage = false) {
        const bool ok = walk.Place(key, [&](DrawingSurface* s, int y, bool first) { return print(s, y, first); },
                                   newPage);
        FlushContents(walk.Flow());
        return ok;
    };
    if (!place({0, 0, -1, -1, -1},
               [&](DrawingSurface* s, int y, bool first) {
                   return forces_.PrintBeamDesignConditions(s, y, ch, 1, first);
               },
               true))
        return false;
    if (!place({0, 1, -1, -1, -1}, [&](DrawingSurface* s, int y, bool) { return forces_.PrintBeamFigure(s, y); }))
        return false;
    if (model.GetBeamInfo().m_bLevel2 == 0) return true;
    if (!place({0, 2, 0, -1, -1}, [&](DrawingSurface* s, int y, bool first) {
            return level2Data_.PrintLevel2DataSection(s, y, ch, 1, 0, SectionUse::DesignConditions, first);
        }))
        return false;
    // The two lists use 1 and 2 in the third key field, after the 0 of the section heading, so the
    // keys rise in printing order. Here the running row sits in field 3, not in field 4 as in the
    // bending and shear items.
    for (int line = 0; line < 2; ++line)
        if (!walk.Runs({0, 2, 1 + line, 0, -1}, 3,
                       [&](int y, int first, bool fp) {
                           return level2Data_.NextLevel2DataRun(y, line, first, SectionUse::DesignConditions, fp);
                       },
                       [&](DrawingSurface* s, int y, int a, int b, bool fp) {
                           return level2Data_.PrintLevel2DataList(s, y, line, a, b, SectionUse::DesignConditions, fp);
                       }))
            return false;
    return true;
}

// Shared loop of the bending and shear sections: it skips beams and directions whose check is off,
// numbers those that remain and hands each one to block. A false from block ends the section at
// once, so the caller can tell a stopped walk from a finished one.
bool BeamChapter::WalkBlocks(StepWalk& walk, const Plan& plan, int ch, int section, BeamCheck check,
                             const BlockWalker& block) {
    const CTarvoPCalc& model = pier_.Model();
    walk.heading = section;
    walk.sub = 0;
    BeamHeadingNumbers numbers{ch, section, 0, 0};
    const bool moment = check == BeamCheck::Moment;
    if (!pier_.InResultPane()) Contents(1, numbers, moment ? "曲げモーメントに対する照査" : "せん断力に対する照査");
    for (int beam = 0; beam < 2; ++beam) {
        if (plan.onlyBeam >= 0 && beam != plan.onlyBeam) continue;
        if ((moment ? calc::HasBeamMomentCheck(model, beam) : calc::HasBeamShearCheck(model, beam)) == 0) continue;
        // In normal printing the number counts the beams shown, so beam 1 alone becomes subsection
        // 1. With a single beam selected in the result pane the number follows the beam itself,
        // and beam 1 becomes 2.
        numbers.subsection = plan.onlyBeam >= 0 ? beam + 1 : numbers.subsection + 1;
        numbers.subsubsection = 0;
        Contents(2, numbers, GetBeamOptionName(beam));
        for (int direction = 0; direction < 2; ++direction) {
            if (!IsBeamCheckOn(model, check, beam, direction)) continue;
            // Counts only directions whose check is on, so a horizontal check without a vertical
            // one is numbered 1.
            ++numbers.subsubsection;
            if (!pier_.InResultPane()) Contents(3, numbers, GetBeamLoadDirectionName(direction));
            if (!block(numbers, beam, direction)) return false;
        }
    }
    return true;
}

bool BeamChapter::WalkBending(StepWalk& walk, const Plan& plan, int ch) {
    return WalkBlocks(walk, plan, ch, plan.bendingNumber, BeamCheck::Moment,
                      [&](const BeamHeadingNumbers& numbers, int beam, int direction) {
                          return WalkBendingBlock(walk, plan, numbers, beam, direction);
                      });
}

bool BeamChapter::WalkBendingBlock(StepWalk& walk, const Plan& plan, BeamHeadingNumbers numbers, int beam,
                                   int direction) {
    CTarvoPCalc& model = pier_.Model();
    const CPierBeamInfo& info = model.GetBeamInfo();
    const bool D = plan.detailed;
    const bool L2 = info.m_bLevel2 != 0 && direction == 1;
    int n = 1;
    const auto place = [&](const StepKey& key, auto print, bool newPage = false) {
        walk.sub = n;
        const bool ok = walk.Place(key, [&](DrawingSurface* s, int y, bool first) { return print(s, y, first); },
                                   newPage);
        FlushContents(walk.Flow());
        return ok;
    };
    // Joins a fit companion and its print method into one split item: fit says how many cases go
    // below y, RunOf turns that into a run, and print draws cases a to b inclusive.
    const auto runs = [&](const StepKey& key, auto fit, auto print) {
        walk.sub = n;
        const bool ok = walk.Runs(
            key, 4,
            [&](int y, int first, bool fp) {
                FitAnswer a;
                a.result = fit(y, first, a, fp);
                return RunOf(a, first, fp);
            },
            [&](DrawingSurface* s, int y, int a, int b, bool fp) { return print(s, y, a, b, fp); });
        FlushContents(walk.Flow());
        return ok;
    };
    // The force items 0-2 (level 1) or 6-8 (level 2) of the block.
    const auto forceItems = [&](bool level2) {
        // Level 2 uses the same three steps under items 6, 7 and 8, so its keys follow those of
        // the level 1 items.
        const int base = level2 ? 6 : 0;
        const int cases = forces_.CaseCount(direction, level2);
        // Level 1 has a single self weight unit, printed with case -1; level 2 repeats it for each
        // of its cases. Only part 0 of case 0 opens a page, and the rest flow on under the same
        // number n.
        const int selfWeightCases = level2 ? cases : 1;
        for (int c = 0; c < selfWeightCases; ++c)
            for (int part = 0; part < 2; ++part)
                if (!place(KeyOf(1, beam, direction, base, c, part),
                           [&](DrawingSurface* s, int y, bool first) {
                               return forces_.PrintBeamSelfWeightForces(s, y, numbers, n, beam, direction, part,
                                                                        level2 ? c : -1, first);
                           },
                           part == 0 && c == 0))
                    return false;
        ++n;
        if (cases > 0) {
            for (int c = 0; c < cases; ++c)
                if (!place(KeyOf(1, beam, direction, base + 1, c), [&](DrawingSurface* s, int y, bool first) {
                        return forces_.PrintBeamSuperstructureForces(s, y, n, beam, direction, c, level2, first);
                    }))
                    return false;
            // The number advances only if superstructure tables were printed: the totals are table
            // 3 with load cases and table 2 without.
            ++n;
        }
        if (!runs(
                KeyOf(1, beam, direction, base + 2),
                [&](int y, int first, FitAnswer& a, bool fp) {
                    return forces_.FitBeamForceTotals(y, n, beam, direction, first, a.last, a.newPage, a.failed,
                                                      level2, fp);
                },
                [&](DrawingSurface* s, int y, int a, int b, bool fp) {
                    return forces_.PrintBeamForceTotals(s, y, n, beam, direction, a, b, level2, fp);
                }))
            return false;
        ++n;
        return true;
    };

    if (D && !forceItems(false)) return false;
    // In detail print with load cases this is table 4, after self weight, superstructure and
    // totals. In summary print those are left out, so this unit is table 1 and must open the
    // block's page itself, hence !D.
    if (!place(KeyOf(1, beam, direction, 3),
               [&](DrawingSurface* s, int y, bool first) {
                   return bending_.PrintBeamBendingSection(s, y, numbers, n, beam, direction, false, D, first);
               },
               !D))
        return false;
    ++n;
    const std::size_t side = beam == 1 ? 1 : 0;
    // Only the vertical direction can take the corbel form, judged separately for each beam.
    const bool corbel = direction == 0 && info.m_bJudgedCorbel[side] != 0;
    // A beam judged a corbel normally gets item 4 alone; with m_nCorbelScope 1 it gets item 4 and
    // then item 5. The horizontal direction and a beam not judged a corbel get item 5 alone.
    const bool plain = direction == 1 || !corbel || info.m_nCorbelScope == 1;
    for (int item : {4, 5}) {
        if ((item == 4 && !corbel) || (item == 5 && !plain)) continue;
        if (!runs(
                KeyOf(1, beam, direction, item),
                [&](int y, int first, FitAnswer& a, bool fp) {
                    return bending_.FitBeamBendingCheck(y, item == 4, beam, direction, first, a.last, a.newPage,
                                                        a.failed, fp);
                },
                [&](DrawingSurface* s, int y, int a, int b, bool fp) {
                    return bending_.PrintBeamBendingCheck(s, y, item == 4, beam, direction, a, b, fp);
                }))
            return false;
    }
    if (!L2) return true;

    // The level-2 horizontal check: a sub-subsection of its own.
    ++numbers.subsubsection;
    // The detailed level 2 part starts its table numbers again at 1 under the new heading, and its
    // self weight unit opens the page.
    if (D) {
        n = 1;
        if (!forceItems(true)) return false;
    }
    if (!place(KeyOf(1, beam, direction, 9),
               [&](DrawingSurface* s, int y, bool first) {
                   return bending_.PrintBeamBendingSection(s, y, numbers, n, beam, direction, true, D, first);
               },
               !D))
        return false;
    ++n;
    return WalkLevel2BendingCheck(walk, beam);
}

bool BeamChapter::WalkShear(StepWalk& walk, const Plan& plan, int ch) {
    return WalkBlocks(walk, plan, ch, plan.shearNumber, BeamCheck::Shear,
                      [&](const BeamHeadingNumbers& numbers, int beam, int direction) {
                          return WalkShearBlock(walk, plan, numbers, beam, direction);
                      });
}

// Places one shear block: headings and figure, write-up, correction factors, then results per load
// case, followed by the level 2 counterparts for the horizontal direction. The shear tables have
// no running number, so walk.sub stays 0.
bool BeamChapter::WalkShearBlock(StepWalk& walk, const Plan& plan, BeamHeadingNumbers numbers, int beam,
                                 int direction) {
    const CTarvoPCalc& model = pier_.Model();
    const bool D = plan.detailed;
    const bool L2 = model.GetBeamInfo().m_bLevel2 != 0 && direction == 1;
    walk.sub = 0;
    const auto place = [&](const StepKey& key, auto print, bool newPage = false) {
        const bool ok = walk.Place(key, [&](DrawingSurface* s, int y, bool first) { return print(s, y, first); },
                                   newPage);
        FlushContents(walk.Flow());
        return ok;
    };
    // Splits a table whose row count is known beforehand. No separate fit companion is needed:
    // FitRowRun measures candidate ranges by calling the print callback with a null surface, so
    // that callback must return a usable height without drawing.
    const auto runs = [&](const StepKey& key, int count, auto print, bool newPage = false) {
        const bool ok = walk.Runs(
            key, 4,
            [&](int y, int first, bool fp) {
                // Ends the item after its last row; a count of 0 ends it before anything is
                // printed.
                if (first >= count) return RowRun::Done();
                return FitRowRun(Page(), y, first, count - 1, fp,
                                 [&](int a, int b) { return print(nullptr, y, a, b, fp); });
            },
            [&](DrawingSurface* s, int y, int a, int b, bool fp) { return print(s, y, a, b, fp); }, false, newPage);
        FlushContents(walk.Flow());
        return ok;
    };
    const int positions = shear_.PositionCount(beam, direction);

    if (!place(KeyOf(2, beam, direction, 0),
               [&](DrawingSurface* s, int y, bool first) {
                   return shear_.PrintBeamShearConditions(s, y, numbers, beam, direction, first);
               },
               true))
        return false;
    if (D && !WalkShearWriteUp(walk, beam, direction)) return false;
    const int cases = static_cast<int>(model.GetBeamInfo().GetCalcCaseCount(direction));
    // The factors are those of load case 0: a direction without cases has none to show.
    if (g_CodeEdition >= 3 && cases > 0 &&
        !runs(KeyOf(2, beam, direction, 2), positions, [&](DrawingSurface* s, int y, int a, int b, bool fp) {
            return shear_.PrintBeamShearCorrection(s, y, numbers, beam, direction, a, b, false, D, fp);
        }))
        return false;
    // Each load case is a split item of its own. With the case in the key (case 2 gives 3002) and
    // the first row in the last field, a page can begin in the middle of a case.
    for (int c = 0; c < cases; ++c)
        if (!runs(KeyOf(2, beam, direction, 3, c), positions, [&](DrawingSurface* s, int y, int a, int b, bool fp) {
                return shear_.PrintBeamShearResults(s, y, beam, direction, c, a, b, false, fp);
            }))
            return false;
    if (!L2) return true;

    // numbers is this block's own copy, so the extra step does not reach the loop in WalkBlocks.
    // No clash follows, because the horizontal direction is the last one and the next beam starts
    // again from 0.
    ++numbers.subsubsection;
    if (D && !WalkLevel2ShearWriteUp(walk, numbers, beam)) return false;
    const int l2Cases = model.GetBeamInfo().GetSeismicMotionCount();
    // The factors are those of level-2 case 0; without the write-up the level-2 check opens its page here.
    if (l2Cases > 0 &&
        !runs(
            KeyOf(2, beam, direction, 5), positions,
            [&](DrawingSurface* s, int y, int a, int b, bool fp) {
                return shear_.PrintBeamShearCorrection(s, y, numbers, beam, 1, a, b, true, D, fp);
            },
            !D))
        return false;
    // The level 2 results repeat the pattern over the seismic motion cases, with direction fixed
    // at 1 because L2 holds only there.
    for (int c = 0; c < l2Cases; ++c)
        if (!runs(KeyOf(2, beam, direction, 6, c), positions, [&](DrawingSurface* s, int y, int a, int b, bool fp) {
                return shear_.PrintBeamShearResults(s, y, beam, 1, c, a, b, true, fp);
            }))
            return false;
    return true;
}

}  // namespace pier
