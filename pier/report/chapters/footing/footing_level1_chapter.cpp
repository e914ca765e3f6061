#include "pier/report/chapters/footing/footing_level1_chapter.h"

#include "common/model/text/name_tables.h"
#include "pier/calc/footing/footing_check_access.h"
#include "pier/calc/footing/footing_section_geometry.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/report/chapters/footing/footing_print_states.h"
#include "pier/report/chapters/steps/step_walk.h"
#include "pier/report/pier_report_context.h"

namespace pier {

namespace footing_level1_detail {

constexpr int kLevel1 = 1;
constexpr const char* kKindTitles[2] = {"曲げモーメントに対する照査", "せん断力に対する照査"};
// Phases of a check position's units.
constexpr int kHeadingPhase = 0, kForcePhase = 1, kStressPhase = 8, kWriteUpPhase = 9, kTablePhase = 10;

}  // namespace footing_level1_detail

FootingLevel1Chapter::FootingLevel1Chapter(PierReportContext& context, int chapterIndex)
    : StepChapter(context, chapterIndex, kStepCount),
      pier_(context),
      sections_(context),
      forces_(context),
      weights_(context),
      reactions_(context) {}

std::string FootingLevel1Chapter::ChapterTitle() const { return GetChapterName(kChapter, 1); }

void FootingLevel1Chapter::SetObserver(TableObserver* observer) {
    sections_.SetObserver(observer);
    forces_.SetObserver(observer);
    weights_.SetObserver(observer);
    reactions_.SetObserver(observer);
}

bool FootingLevel1Chapter::ItemSelects(int item, int& kind, int& section) {
    if (item == 33 || item == 34) {
        kind = item - 33;
        section = 0;
        return true;
    }
    if (item >= 35 && item <= 42) {
        kind = item >= 39 ? 1 : 0;
        section = (item - 35) % 4;
        return true;
    }
    return false;
}

bool FootingLevel1Chapter::IsStepPrinted(int step) const {
    using namespace footing_level1_detail;
    const bool pane = Context().InResultPane();
    const int item = Context().CurrentResultItem();
    if (step == 0 || step == 1)
        return Context().IsDetailedPrint(kChapter) != 0 && (!pane || item == kChapter || item == 32);
    if (step < kFirstCheckStep || step >= kStepCount) return false;
    const int kind = (step - kFirstCheckStep) / 8;
    const int section = (step - kFirstCheckStep) % 8 / 2;
    const int side = (step - kFirstCheckStep) % 2;
    if (pane) {
        int itemKind = -1, itemSection = -1;
        if (!ItemSelects(item, itemKind, itemSection) || itemKind != kind || itemSection != section) return false;
    }
    return IsAnyCheckPositionPrintable(pier_.Document(), kind, section, side, kLevel1) != 0;
}

bool FootingLevel1Chapter::IsFirstPrintedOfKind(int step) const {
    const int kindStart = step < kFirstCheckStep + 8 ? kFirstCheckStep : kFirstCheckStep + 8;
    for (int s = kindStart; s < step; ++s)
        if (IsStepPrinted(s)) return false;
    return true;
}

void FootingLevel1Chapter::Enter(StepWalk& walk, int step, bool printed) const {
    if (step == 0) {
        walk.heading = printed ? 1 : 0;
        walk.sub = 0;
        return;
    }
    if (step < kFirstCheckStep || !printed) return;
    if (IsFirstPrintedOfKind(step)) {
        const int kind = (step - kFirstCheckStep) / 8;
        const int section = (step - kFirstCheckStep) % 8 / 2;
        const bool pane = Context().InResultPane();
        walk.heading = pane ? 2 + kind : walk.heading + 1;
        walk.sub = pane ? section : 0;
    }
    ++walk.sub;
}

bool FootingLevel1Chapter::WalkStep(StepWalk& walk, int step, int ch) {
    const bool pane = Context().InResultPane();
    if (step == 0) {
        const int sec = walk.heading;
        const bool placed = walk.Place({0, -1, -1, -1, -1}, [&](graphics::DrawingSurface* s, int y, bool first) {
            return sections_.PrintFootingDesignConditions(s, y, ch, sec, first, footing_level1_detail::kLevel1);
        });
        if (walk.measuring && !pane) AddHeadingContents(1, ch, sec, -1, -1, "設計条件", walk.Flow().PageIndex());
        return placed;
    }
    if (step == 1)
        return walk.Place({1, -1, -1, -1, -1}, [&](graphics::DrawingSurface* s, int y, bool) {
            return sections_.PrintFootingCheckSectionFigure(s, y);
        });
    return WalkCheck(walk, step, ch);
}

bool FootingLevel1Chapter::WalkCheck(StepWalk& walk, int step, int ch) {
    using namespace footing_level1_detail;
    using graphics::DrawingSurface;
    CVelquinDoc& doc = pier_.Document();
    const int kind = (step - kFirstCheckStep) / 8;
    const int section = (step - kFirstCheckStep) % 8 / 2;
    const int side = (step - kFirstCheckStep) % 2;
    const int sec = walk.heading;
    const int sub = walk.sub;
    const bool detailed = Context().IsDetailedPrint(kChapter) != 0;
    const bool pane = Context().InResultPane();
    const int direction = calc::GetFootingSectionDirection(section);
    const int count = calc::GetFootingCheckRootCount(pier_.Model(), kind, section, side, kLevel1);

    bool firstOfGroup = true;
    for (int p = 0; p < count; ++p) {
        const int state = GetCheckPrintState(doc, kind, section, side, p, kLevel1);
        if (state == 0) continue;
        bool pageStart = true;
        const auto unit = [&](int phase, int a, const auto& print) {
            const bool newPage = pageStart;
            pageStart = false;
            return walk.Place({step, p, phase, a, -1},
                              [&](DrawingSurface* s, int y, bool first) { return print(s, y, first); }, newPage);
        };
        if (detailed && firstOfGroup) {
            const bool placed = unit(kHeadingPhase, -1, [&](DrawingSurface* s, int y, bool) {
                return sections_.PrintFootingCheckHeading(s, y, ch, sec, sub, kind, section, side, kLevel1);
            });
            if (walk.measuring && !pane) {
                const int page = walk.Flow().PageIndex();
                if (IsFirstPrintedOfKind(step)) AddHeadingContents(1, ch, sec, -1, -1, kKindTitles[kind], page);
                AddHeadingContents(2, ch, sec, sub, -1, FootingCheckSections::CheckTitle(section, side), page);
            }
            if (!placed) return false;
        }
        firstOfGroup = false;

        int itemNo = 0;
        if (detailed && state == 2) {
            // The forces beyond the position, kind by kind; a kind takes a number only when it prints.
            for (int weightKind = FootingForceItems::kSelfWeight; weightKind <= FootingForceItems::kBuoyancy;
                 ++weightKind) {
                const int items = forces_.GetFootingForceItemCount(kind, section, side, p, weightKind, kLevel1);
                if (!weights_.KindPrints(kind, section, side, p, weightKind, items, kLevel1)) continue;
                const int number = ++itemNo;
                for (int item = 0; item < items; ++item)
                    if (!unit(kForcePhase + weightKind, item, [&](DrawingSurface* s, int y, bool first) {
                            return weights_.PrintFootingWeightForceItem(s, y, number, kind, section, side, p,
                                                                        weightKind, item, first, kLevel1);
                        }))
                        return false;
            }
            const int stepEarth = FootingForceItems::kStepEarth;
            if (forces_.GetFootingForceItemCount(kind, section, side, p, stepEarth, kLevel1) > 0 &&
                pier_.Model().GetSafetyResultCount(direction) > 0) {
                const int number = ++itemNo;
                const bool opens = pageStart;
                pageStart = false;
                const auto probe = [&](int y, int first, bool firstOnPage) {
                    if (opens && first == 0 && !firstOnPage) return RowRun{RowRun::Kind::PageFull, 0, -1, 0};
                    return forces_.NextStepEarthRun(y, kind, section, side, p, first, firstOnPage);
                };
                const auto writer = [&](DrawingSurface* s, int y, int first, int last, bool firstOnPage) {
                    return forces_.PrintStepEarthPressureForces(s, y, number, kind, section, side, p, first, last,
                                                                firstOnPage);
                };
                if (!walk.Runs({step, p, kForcePhase + stepEarth, 0, -1}, 3, probe, writer)) return false;
            }
            const int reaction = FootingForceItems::kReaction;
            if (forces_.GetFootingForceItemCount(kind, section, side, p, reaction, kLevel1) > 0 &&
                !WalkReactions(walk, step, kind, section, side, p, ++itemNo, pageStart))
                return false;
            const int anyloads = FootingForceItems::kAnyloads;
            if (forces_.GetFootingForceItemCount(kind, section, side, p, anyloads, kLevel1) > 0 &&
                forces_.GetAnyloadRowCount(kind, section, side, p, kLevel1) > 0) {
                const int number = ++itemNo;
                // As the position's first unit the list opens its page.
                const bool opens = pageStart;
                pageStart = false;
                const auto probe = [&](int y, int first, bool firstOnPage) {
                    if (opens && first == 0 && !firstOnPage) return RowRun{RowRun::Kind::PageFull, 0, -1, 0};
                    return forces_.NextAnyloadRun(y, kind, section, side, p, first, kLevel1, firstOnPage);
                };
                const auto writer = [&](DrawingSurface* s, int y, int first, int last, bool firstOnPage) {
                    return forces_.PrintFootingAnyloadForces(s, y, number, kind, section, side, p, first, last, kLevel1,
                                                             firstOnPage);
                };
                if (!walk.Runs({step, p, kForcePhase + anyloads, 0, -1}, 3, probe, writer)) return false;
            }
            const int totals = FootingForceItems::kTotals;
            if (forces_.GetFootingForceItemCount(kind, section, side, p, totals, kLevel1) > 0) {
                const int cases = pier_.Model().GetSafetyResultCount(direction);
                if (cases > 0) ++itemNo;
                const int number = itemNo;
                for (int c = 0; c < cases; ++c)
                    if (!unit(kForcePhase + totals, c, [&](DrawingSurface* s, int y, bool first) {
                            return forces_.PrintFootingForceTotals(s, y, number, kind, section, side, p, c, first);
                        }))
                        return false;
            }
        }

        ++itemNo;
        const int stressNumber = itemNo;
        if (!unit(kStressPhase, -1, [&](DrawingSurface* s, int y, bool first) {
                return sections_.PrintFootingStressResults(s, y, ch, sec, sub, stressNumber, kind, section, side, p,
                                                           first, kLevel1);
            }))
            return false;

        if (kind == 1 && detailed && state == 2)
            for (int item = 0; item < FootingCheckSections::kWriteUpItems; ++item)
                if (!unit(kWriteUpPhase, item, [&](DrawingSurface* s, int y, bool first) {
                        return sections_.PrintFootingShearWriteUpItem(s, y, section, side, p, item, first);
                    }))
                    return false;

        const auto probe = [&](int y, int first, bool firstOnPage) {
            return sections_.NextResultRun(kind, y, section, side, p, first, firstOnPage);
        };
        const auto writer = [&](DrawingSurface* s, int y, int first, int last, bool firstOnPage) {
            return sections_.PrintFootingResultTable(kind, s, y, section, side, p, first, last, firstOnPage);
        };
        if (!walk.Runs({step, p, kTablePhase, 0, -1}, 3, probe, writer)) return false;
    }
    return true;
}

bool FootingLevel1Chapter::WalkReactions(StepWalk& walk, int step, int kind, int section, int side, int p, int number,
                                         bool& pageStart) {
    using namespace footing_level1_detail;
    using graphics::DrawingSurface;
    const int phase = kForcePhase + FootingForceItems::kReaction;
    const bool opens = pageStart;
    pageStart = false;
    const auto opening = [&](int first, bool firstOnPage) { return opens && first == 0 && !firstOnPage; };
    if (pier_.Model().GetFoundationType() != 1) {
        const auto probe = [&](int y, int first, bool firstOnPage) {
            if (opening(first, firstOnPage)) return RowRun{RowRun::Kind::PageFull, 0, -1, 0};
            return reactions_.NextGroundReactionRun(y, kind, section, side, p, first, firstOnPage);
        };
        const auto writer = [&](DrawingSurface* s, int y, int first, int last, bool firstOnPage) {
            return reactions_.PrintGroundReactionForces(s, y, number, kind, section, side, p, first, last, firstOnPage);
        };
        return walk.Runs({step, p, phase, 0, -1}, 3, probe, writer);
    }
    if (reactions_.EntryCount(kind, section, side, p, kLevel1) < 1) return true;
    if (!reactions_.IsCaseWise(kind, section, kLevel1)) {
        const auto probe = [&](int y, int first, bool firstOnPage) {
            if (opening(first, firstOnPage)) return RowRun{RowRun::Kind::PageFull, 0, -1, 0};
            return reactions_.NextPileReactionRun(y, kind, section, side, p, first, kLevel1, firstOnPage);
        };
        const auto writer = [&](DrawingSurface* s, int y, int first, int last, bool firstOnPage) {
            return reactions_.PrintPileReactionForces(s, y, number, kind, section, side, p, first, last, kLevel1,
                                                      firstOnPage);
        };
        return walk.Runs({step, p, phase, 0, -1}, 3, probe, writer);
    }
    const int n = reactions_.EntryCount(kind, section, side, p, kLevel1);
    const auto probe = [&](int y, int first, bool firstOnPage) {
        if (opening(first, firstOnPage)) return RowRun{RowRun::Kind::PageFull, 0, -1, 0};
        return reactions_.NextCaseWisePileRun(y, kind, section, side, p, first, kLevel1, firstOnPage);
    };
    const auto writer = [&](DrawingSurface* s, int y, int first, int last, bool firstOnPage) {
        return reactions_.PrintCaseWisePileReactionForces(s, y, number, kind, section, side, p, first / (3 * n),
                                                          first / n % 3, first % n, last % n, kLevel1, firstOnPage);
    };
    return walk.Runs({step, p, phase, 0, -1}, 3, probe, writer);
}

}  // namespace pier
