#include "abutment/report/chapters/footing/footing_level1_chapter.h"

#include "abutment/calc/positions/footing_check_roots.h"
#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/report/abutment_report_context.h"
#include "abutment/report/chapters/report_tables.h"
#include "common/rc/positions/check_position_root.h"

#include <vector>

namespace abutment {

namespace footing_level1_detail {

constexpr int kLevel1 = 1;
constexpr report::FootingCheckWalk::ResultItems kItems{FootingLevel1Chapter::kItemConditions,
                                                       FootingLevel1Chapter::kItemBendingFirst,
                                                       FootingLevel1Chapter::kItemSectionFirst};

}  // namespace footing_level1_detail

using namespace footing_level1_detail;


FootingLevel1Chapter::FootingLevel1Chapter(AbutmentReportContext& context)
    : FootingCheckWalk(context, kChapter, kStepCount, kChapter, kLevel1, kItems, FootingForceBlocks::kItemCount),
      abutment_(context),
      blocks_(context),
      forces_(context),
      weights_(context) {}

std::string FootingLevel1Chapter::ChapterTitle() const { return GetReportChapterName(kChapter, 1); }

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

bool FootingLevel1Chapter::PlaceForces(PositionUnits& at) {
    using graphics::DrawingSurface;
    const int kind = at.kind, section = at.section, side = at.side;
    const std::ptrdiff_t p = at.position;
    const auto count = [&](int item) { return forces_.GetFootingForceItemCount(kind, section, side, p, item, kLevel1); };
    const int cases = forces_.CaseCount(section);

    // Items 0 to 4: the weights beyond the position, the overload and the buoyancy, row by row; an
    // item takes its number only when one of its rows prints.
    for (int item = FootingForceBlocks::kSelfWeight; item <= FootingForceBlocks::kBuoyancy; ++item) {
        const int rows = count(item);
        std::vector<int> printed;
        for (int row = 0; row < rows; ++row)
            if (weights_.PrintFootingForceItem(nullptr, 0, 0, kind, section, side, p, item, row, false) > 0)
                printed.push_back(row);
        if (printed.empty()) continue;
        const int number = ++at.itemNo;
        for (const int row : printed)
            if (!PlaceUnit(at, kForcePhase + item, row, -1, [&, item, row](DrawingSurface* s, int y, bool first) {
                    return weights_.PrintFootingForceItem(s, y, number, kind, section, side, p, item, row, first);
                }))
                return false;
    }
    // Items 5 and 6: the earth pressures behind the abutment and behind the step.
    for (const int item : {FootingForceBlocks::kAbutmentBackEarth, FootingForceBlocks::kStepBackEarth}) {
        if (count(item) < 1 || cases < 1) continue;
        const bool back = item == FootingForceBlocks::kAbutmentBackEarth;
        const int number = ++at.itemNo;
        if (!PlaceRuns(
                at, kForcePhase + item,
                [&](int y, int first, bool firstOnPage) {
                    return forces_.NextEarthPressureRun(y, kind, section, side, p, first, back, firstOnPage);
                },
                [&](DrawingSurface* s, int y, int first, int last, bool firstOnPage) {
                    return forces_.PrintFootingEarthPressureForces(s, y, number, kind, section, side, p, first, last,
                                                                   back, firstOnPage);
                }))
            return false;
    }
    // Item 7: the ground reaction or the pile reactions.
    const int reactions = FootingForceBlocks::kReactions;
    if (count(reactions) > 0 && cases > 0) {
        const bool piles = abutment_.Model().GetFoundationType() == 1;
        if (piles && forces_.UsesPileReactionMoments(kind) && forces_.PileTables().EntryCount(kind, section, side, p) > 0) {
            // Case by case, its vertical, horizontal and pile-head-moment tables.
            const int number = ++at.itemNo;
            for (int c = 0; c < cases; ++c)
                for (int component = 0; component < 3; ++component)
                    if (!PlaceUnit(at, kForcePhase + reactions, c * 3 + component, -1,
                                   [&, c, component](DrawingSurface* s, int y, bool first) {
                                       return forces_.PrintFootingPileReactionForcesLV2(s, y, number, kind, section,
                                                                                        side, p, c, component, first);
                                   }))
                        return false;
        } else if (!piles || forces_.PileTables().EntryCount(kind, section, side, p) > 0) {
            const int number = ++at.itemNo;
            const bool placed =
                piles ? PlaceRuns(
                            at, kForcePhase + reactions,
                            [&](int y, int first, bool firstOnPage) {
                                return forces_.NextPileReactionRun(y, kind, section, side, p, first, firstOnPage);
                            },
                            [&](DrawingSurface* s, int y, int first, int last, bool firstOnPage) {
                                return forces_.PrintFootingPileReactionForces(s, y, number, kind, section, side, p,
                                                                              first, last, firstOnPage);
                            })
                      : PlaceRuns(
                            at, kForcePhase + reactions,
                            [&](int y, int first, bool firstOnPage) {
                                return forces_.NextGroundReactionRun(y, kind, section, side, p, first, firstOnPage);
                            },
                            [&](DrawingSurface* s, int y, int first, int last, bool firstOnPage) {
                                return forces_.PrintFootingGroundReactionForces(s, y, number, kind, section, side, p,
                                                                                first, last, firstOnPage);
                            });
            if (!placed) return false;
        }
    }
    // Item 8: the arbitrary loads, entry by entry through the cases.
    if (count(FootingForceBlocks::kAnyloads) > 0 && cases > 0) {
        std::vector<FootingForceBlocks::AnyloadRow> rows;
        if (!forces_.AnyloadRows(kind, section, side, p, rows)) return false;
        if (!rows.empty()) {
            const int number = ++at.itemNo;
            if (!PlaceRuns(
                    at, kForcePhase + FootingForceBlocks::kAnyloads,
                    [&](int y, int first, bool firstOnPage) {
                        return forces_.NextAnyloadRun(y, kind, section, side, p, first, firstOnPage);
                    },
                    [&](DrawingSurface* s, int y, int first, int last, bool firstOnPage) {
                        return forces_.PrintFootingAnyloadForces(s, y, number, kind, section, side, p, first, last,
                                                                 firstOnPage);
                    }))
                return false;
        }
    }
    // Item 9: the forces of every case summed.
    if (count(FootingForceBlocks::kSummary) > 0 && cases > 0) {
        const int number = ++at.itemNo;
        for (int c = 0; c < cases; ++c)
            if (!PlaceUnit(at, kForcePhase + FootingForceBlocks::kSummary, c, -1,
                           [&](DrawingSurface* s, int y, bool first) {
                               return forces_.PrintFootingForceSummary(s, y, number, kind, section, side, p, c, first);
                           }))
                return false;
    }
    return true;
}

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
    const auto probe = [&](int y, int first, bool firstOnPage) {
        return blocks_.NextResultRun(kind, y, section, side, p, first, firstOnPage);
    };
    const auto writer = [&](graphics::DrawingSurface* s, int y, int first, int last, bool firstOnPage) {
        return blocks_.PrintFootingResultTable(kind, s, y, section, side, p, first, last, firstOnPage);
    };
    return at.walk.Runs({at.step, static_cast<int>(p), TablePhase(), 0, -1}, 3, probe, writer);
}

}  // namespace abutment
