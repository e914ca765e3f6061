#include "common/report/footing/footing_check_walk.h"

#include <utility>

namespace report {

namespace footing_walk_detail {

constexpr const char* kKindTitles[2] = {"曲げモーメントに対する照査", "せん断力に対する照査"};

}  // namespace footing_walk_detail

const char* FootingCheckWalk::KindTitle(int kind) { return footing_walk_detail::kKindTitles[kind == 0 ? 0 : 1]; }

FootingCheckWalk::FootingCheckWalk(ReportContext& context, int chapterIndex, int stepCount, int chapter, int level,
                                   ResultItems items, int forceItems)
    : StepChapter(context, chapterIndex, stepCount),
      chapter_(chapter),
      level_(level),
      items_(items),
      forceItems_(forceItems) {}

bool FootingCheckWalk::SelectsCheckItem(const ResultItems& items, int item, int& kind, int& section) {
    if (item == items.kindFirst || item == items.kindFirst + 1) {
        kind = item - items.kindFirst;
        section = 0;
        return true;
    }
    const int perKind = items.sectionsPerKind > 0 ? items.sectionsPerKind : 4;
    if (item >= items.sectionFirst && item < items.sectionFirst + 2 * perKind) {
        kind = item >= items.sectionFirst + perKind ? 1 : 0;
        section = (item - items.sectionFirst) % perKind;
        return true;
    }
    return false;
}

bool FootingCheckWalk::IsDetailed() const { return Context().IsDetailedPrint(chapter_) != 0; }

bool FootingCheckWalk::IsStepPrinted(int step) const {
    const bool pane = Context().InResultPane();
    const int item = Context().CurrentResultItem();
    if (step == 0 || step == 1) return IsDetailed() && (!pane || item == chapter_ || item == items_.conditions);
    if (step < kFirstCheckStep || step >= kFirstCheckStep + kCheckStepCount) return false;
    const int kind = StepKind(step);
    const int section = StepSection(step);
    const int side = StepSide(step);
    if (pane) {
        int itemKind = -1, itemSection = -1;
        if (!SelectsCheckItem(items_, item, itemKind, itemSection) || itemKind != kind || itemSection != section)
            return false;
    }
    return AnyCheckPositionPrintable(kind, section, side);
}

bool FootingCheckWalk::IsFirstPrintedOf(int step, int from) const {
    for (int s = from; s < step; ++s)
        if (IsStepPrinted(s)) return false;
    return true;
}

void FootingCheckWalk::Enter(StepWalk& walk, int step, bool printed) const {
    if (step == 0) {
        walk.heading = printed ? 1 : 0;
        walk.sub = 0;
        return;
    }
    if (step < kFirstCheckStep || !printed) return;
    const int kindStart = step < kFirstCheckStep + 8 ? kFirstCheckStep : kFirstCheckStep + 8;
    if (IsFirstPrintedOf(step, kindStart)) {
        const bool pane = Context().InResultPane();
        walk.heading = pane ? 2 + StepKind(step) : walk.heading + 1;
        walk.sub = pane ? StepSection(step) : 0;
    }
    ++walk.sub;
}

bool FootingCheckWalk::WalkStep(StepWalk& walk, int step, int ch) {
    const bool pane = Context().InResultPane();
    if (step == 0) {
        const int sec = walk.heading;
        const bool placed = walk.Place({0, -1, -1, -1, -1}, [&](graphics::DrawingSurface* s, int y, bool first) {
            return PrintDesignConditions(s, y, ch, sec, first);
        });
        if (walk.measuring && !pane) AddHeadingContents(1, ch, sec, -1, -1, "設計条件", walk.Flow().PageIndex());
        return placed;
    }
    if (step == 1) {
        const bool ownPage = SectionPlanBeginsPage(walk.Flow().Y());
        return walk.Place(
            {1, -1, -1, -1, -1}, [&](graphics::DrawingSurface* s, int y, bool) { return PrintSectionPlan(s, y); },
            ownPage);
    }
    return WalkCheck(walk, step, ch);
}

bool FootingCheckWalk::WalkCheck(StepWalk& walk, int step, int ch) {
    using graphics::DrawingSurface;
    const int kind = StepKind(step);
    const int section = StepSection(step);
    const int side = StepSide(step);
    const int sec = walk.heading;
    const int sub = walk.sub;
    const bool detailed = IsDetailed();
    const bool pane = Context().InResultPane();
    const int count = CheckPositionCount(kind, section, side);
    BeginCheckStep(walk, kind);

    bool firstOfGroup = true;
    for (int p = 0; p < count; ++p) {
        const int state = CheckPrintState(kind, section, side, p);
        if (state == 0) continue;
        bool pageStart = true;
        int itemNo = 0;
        const int level2Cases = level_ == 0 ? Level2CaseCount(kind, section, side, p) : 0;
        PositionUnits at{walk, step, kind, section, side, p, pageStart, itemNo, level2Cases};
        if (detailed && firstOfGroup) {
            const bool placed = PlaceUnit(at, kHeadingPhase, -1, -1, [&](DrawingSurface* s, int y, bool) {
                return PrintCheckGroupHeading(s, y, ch, sec, sub, kind, section, side);
            });
            if (walk.measuring && !pane) {
                const int page = walk.Flow().PageIndex();
                if (IsFirstPrintedOf(step, kind == 0 ? kFirstCheckStep : kFirstCheckStep + 8))
                    AddHeadingContents(1, ch, sec, -1, -1, KindTitle(kind), page);
                AddHeadingContents(2, ch, sec, sub, -1, CheckGroupTitle(section, side), page);
            }
            if (!placed) return false;
        }
        firstOfGroup = false;

        if (detailed && state == 2 && !PlaceForces(at)) return false;

        ++itemNo;
        const int resultNumber = itemNo;
        if (!PlaceUnit(at, StressPhase(), -1, -1, [&](DrawingSurface* s, int y, bool first) {
                return PrintCheckResult(s, y, ch, sec, sub, resultNumber, kind, section, side, p, first);
            }))
            return false;

        if (kind == 1 && detailed && state == 2 && !PlaceShearWriteUp(at)) return false;
        if (!PlaceResultTable(at)) return false;
    }
    return true;
}

bool FootingCheckWalk::PlaceUnit(PositionUnits& at, int phase, int a, int b, const SectionWriter& writer) {
    const bool newPage = std::exchange(at.pageStart, false);
    return at.walk.Place({at.step, static_cast<int>(at.position), phase, a, b}, writer, newPage);
}

bool FootingCheckWalk::PlaceRuns(PositionUnits& at, int phase, const StepWalk::RunProbe& probe,
                                 const StepWalk::RunWriter& writer) {
    // As the position's first unit the list opens its page.
    const bool opens = std::exchange(at.pageStart, false);
    const auto opening = [&](int y, int first, bool firstOnPage) {
        if (opens && first == 0 && !firstOnPage) return RowRun{RowRun::Kind::PageFull, 0, -1, 0};
        return probe(y, first, firstOnPage);
    };
    return at.walk.Runs({at.step, static_cast<int>(at.position), phase, 0, -1}, 3, opening, writer);
}

}  // namespace report
