#include "pier/report/chapters/footing/footing_chapter_base.h"

#include "common/model/text/name_tables.h"
#include "pier/calc/footing/footing_check_access.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/report/chapters/footing/footing_print_states.h"
#include "pier/report/pier_report_context.h"

#include <utility>

namespace pier {

namespace footing_chapter_detail {

constexpr const char* kKindTitles[2] = {"曲げモーメントに対する照査", "せん断力に対する照査"};
constexpr int kLevel2 = 0;

}  // namespace footing_chapter_detail

FootingChapterBase::FootingChapterBase(PierReportContext& context, int chapterIndex, int stepCount, int chapter,
                                       int level, ResultItems items)
    : StepChapter(context, chapterIndex, stepCount),
      pier_(context),
      chapter_(chapter),
      level_(level),
      items_(items),
      sections_(context),
      forces_(context),
      weights_(context),
      reactions_(context) {}

std::string FootingChapterBase::ChapterTitle() const { return GetChapterName(chapter_, 1); }

void FootingChapterBase::SetObserver(TableObserver* observer) {
    sections_.SetObserver(observer);
    forces_.SetObserver(observer);
    weights_.SetObserver(observer);
    reactions_.SetObserver(observer);
}

bool FootingChapterBase::SelectsCheckItem(const ResultItems& items, int item, int& kind, int& section) {
    if (item == items.kindFirst || item == items.kindFirst + 1) {
        kind = item - items.kindFirst;
        section = 0;
        return true;
    }
    if (item >= items.sectionFirst && item < items.sectionFirst + 8) {
        kind = item >= items.sectionFirst + 4 ? 1 : 0;
        section = (item - items.sectionFirst) % 4;
        return true;
    }
    return false;
}

bool FootingChapterBase::IsDetailed() const { return Context().IsDetailedPrint(chapter_) != 0; }

bool FootingChapterBase::IsStepPrinted(int step) const {
    const bool pane = Context().InResultPane();
    const int item = Context().CurrentResultItem();
    if (step == 0 || step == 1) return IsDetailed() && (!pane || item == chapter_ || item == items_.conditions);
    if (step < kFirstCheckStep || step >= CheckStep(2, 0, 0)) return false;
    const int kind = (step - kFirstCheckStep) / 8;
    const int section = (step - kFirstCheckStep) % 8 / 2;
    const int side = (step - kFirstCheckStep) % 2;
    if (pane) {
        int itemKind = -1, itemSection = -1;
        if (!SelectsCheckItem(items_, item, itemKind, itemSection) || itemKind != kind || itemSection != section)
            return false;
    }
    return IsAnyCheckPositionPrintable(pier_.Document(), kind, section, side, level_) != 0;
}

bool FootingChapterBase::IsFirstPrintedOf(int step, int from) const {
    for (int s = from; s < step; ++s)
        if (IsStepPrinted(s)) return false;
    return true;
}

void FootingChapterBase::Enter(StepWalk& walk, int step, bool printed) const {
    if (step == 0) {
        walk.heading = printed ? 1 : 0;
        walk.sub = 0;
        return;
    }
    if (step < kFirstCheckStep || !printed) return;
    const int kindStart = step < kFirstCheckStep + 8 ? kFirstCheckStep : kFirstCheckStep + 8;
    if (IsFirstPrintedOf(step, kindStart)) {
        const int kind = (step - kFirstCheckStep) / 8;
        const int section = (step - kFirstCheckStep) % 8 / 2;
        const bool pane = Context().InResultPane();
        walk.heading = pane ? 2 + kind : walk.heading + 1;
        walk.sub = pane ? section : 0;
    }
    ++walk.sub;
}

bool FootingChapterBase::WalkStep(StepWalk& walk, int step, int ch) {
    const bool pane = Context().InResultPane();
    if (step == 0) {
        const int sec = walk.heading;
        const bool placed = walk.Place({0, -1, -1, -1, -1}, [&](graphics::DrawingSurface* s, int y, bool first) {
            return sections_.PrintFootingDesignConditions(s, y, ch, sec, first, level_);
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

bool FootingChapterBase::WalkCheck(StepWalk& walk, int step, int ch) {
    using namespace footing_chapter_detail;
    using graphics::DrawingSurface;
    CVelquinDoc& doc = pier_.Document();
    const int kind = (step - kFirstCheckStep) / 8;
    const int section = (step - kFirstCheckStep) % 8 / 2;
    const int side = (step - kFirstCheckStep) % 2;
    const int sec = walk.heading;
    const int sub = walk.sub;
    const bool detailed = IsDetailed();
    const bool pane = Context().InResultPane();
    const int count = calc::GetFootingCheckRootCount(pier_.Model(), kind, section, side, level_);
    BeginCheckStep(walk, kind);

    bool firstOfGroup = true;
    for (int p = 0; p < count; ++p) {
        const int state = GetCheckPrintState(doc, kind, section, side, p, level_);
        if (state == 0) continue;
        bool pageStart = true;
        int itemNo = 0;
        const int level2Cases =
            level_ == kLevel2 ? calc::GetEqCheckPositionCaseCount(pier_.Model(), kind, section, side, p) : 0;
        PositionUnits at{walk, step, kind, section, side, p, pageStart, itemNo, level2Cases};
        if (detailed && firstOfGroup) {
            const bool placed = PlaceUnit(at, kHeadingPhase, -1, -1, [&](DrawingSurface* s, int y, bool) {
                return sections_.PrintFootingCheckHeading(s, y, ch, sec, sub, kind, section, side, level_);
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

        if (detailed && state == 2 && !PlaceForces(at)) return false;

        ++itemNo;
        const int stressNumber = itemNo;
        if (!PlaceUnit(at, kStressPhase, -1, -1, [&](DrawingSurface* s, int y, bool first) {
                return sections_.PrintFootingStressResults(s, y, ch, sec, sub, stressNumber, kind, section, side, p,
                                                           first, level_);
            }))
            return false;

        if (kind == 1 && detailed && state == 2 && !PlaceShearWriteUp(at)) return false;
        if (!PlaceResultTable(at)) return false;
    }
    return true;
}

bool FootingChapterBase::PlaceUnit(PositionUnits& at, int phase, int a, int b, const report::SectionWriter& writer) {
    const bool newPage = std::exchange(at.pageStart, false);
    return at.walk.Place({at.step, static_cast<int>(at.position), phase, a, b}, writer, newPage);
}

bool FootingChapterBase::PlaceRuns(PositionUnits& at, int phase, const StepWalk::RunProbe& probe,
                                   const StepWalk::RunWriter& writer) {
    // As the position's first unit the list opens its page.
    const bool opens = std::exchange(at.pageStart, false);
    const auto opening = [&](int y, int first, bool firstOnPage) {
        if (opens && first == 0 && !firstOnPage) return RowRun{RowRun::Kind::PageFull, 0, -1, 0};
        return probe(y, first, firstOnPage);
    };
    return at.walk.Runs({at.step, static_cast<int>(at.position), phase, 0, -1}, 3, opening, writer);
}

bool FootingChapterBase::PlaceAnyloads(PositionUnits& at) {
    const int anyloads = FootingForceItems::kAnyloads;
    const int p = static_cast<int>(at.position);
    if (forces_.GetFootingForceItemCount(at.kind, at.section, at.side, p, anyloads, level_) <= 0 ||
        forces_.GetAnyloadRowCount(at.kind, at.section, at.side, p, level_) <= 0)
        return true;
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
    return reactions_.PrintCaseWisePileReactionForces(surface, y, number, at.kind, at.section, at.side, at.position,
                                                      first / (3 * n), first / n % 3, first % n, last % n, level_,
                                                      firstOnPage);
}

}  // namespace pier
