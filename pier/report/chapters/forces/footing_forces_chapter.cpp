/*
 * Lays out and prints the chapter with one shared traversal: Paginate runs Walk to build the page
 * records, and PrintPage runs the same Walk from one record to draw that page. Walk turns the
 * record into a resume key, passes over absent or unselected sections and hands the rest to
 * WalkSection. There, each section's units are given to the unit walk as keys plus lambdas that
 * call the section writers. A false result from a Walk helper stops the traversal, and Failed()
 * then tells an error from an ordinary stop. Keys and loop order must stay in step, because the
 * records refer to units by key.
 */
#include "pier/report/chapters/forces/footing_forces_chapter.h"

#include "common/model/text/name_tables.h"
#include "common/report/layout/report_page.h"
#include "common/report/pages/unit_walk.h"
#include "pier/calc/earth/step_earth_cases.h"
#include "pier/calc/earth/step_earth_pressure.h"
#include "pier/calc/print/model_queries.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/report/pier_report_context.h"

#include <algorithm>

namespace pier {

namespace footing_forces_detail {

constexpr int kFooting = 1;  // the footing-bottom mode of the shared writers
constexpr int kMember = calc::StepPressureMember::Footing;
constexpr int kLevel1 = 1;

// Indexed by the Section enum, so the order here must follow it.
constexpr const char* kTitles[] = {SelfWeightSection::kTitle,      SoilForceSections::kSurchargeTitle,
                                   SoilForceSections::kBuoyancyTitle, StepEarthGeneralSection::kTitle,
                                   LoadForceSections::kSuperstructureTitle, LoadForceSections::kAnyloadTitle,
                                   ForceTotalsSection::kTitle};

}  // namespace footing_forces_detail

using namespace footing_forces_detail;

struct FootingForcesChapter::WalkState {
    using Units = report::UnitWalk<6>;
    // Six key places: the section, then record positions 3 to 7.
    Units units;
    int chapterNumber;
    bool measuring;
};

FootingForcesChapter::FootingForcesChapter(PierReportContext& context, int chapterIndex)
    : report::ChapterWriter(context, chapterIndex), pier_(context), selfWeight_(context), soil_(context),
      earthGeneral_(context), earthCases_(context), loads_(context), totals_(context) {}

const char* FootingForcesChapter::SectionTitle(int section) {
    return section >= 0 && section < kSectionCount ? kTitles[section] : "";
}

// Subtracting 11 works because items 12 to 17 follow the enum order: item 14 gives 3, the step
// earth pressure.
int FootingForcesChapter::SectionOfItem(int item) {
    if (item == kChapter || item == 11) return kSelfWeight;
    if (item >= 12 && item <= 17) return item - 11;
    return -1;
}

std::string FootingForcesChapter::ChapterTitle() const { return GetChapterName(kChapter, 1); }

// Every section writer needs the observer passed on here; one left out would go unobserved.
void FootingForcesChapter::SetObserver(TableObserver* observer) {
    selfWeight_.SetObserver(observer);
    soil_.SetObserver(observer);
    earthGeneral_.SetObserver(observer);
    earthCases_.SetObserver(observer);
    loads_.SetObserver(observer);
    totals_.SetObserver(observer);
}

bool FootingForcesChapter::IsSectionPresent(int section) const {
    return calc::HasFootingForceSection(pier_.Model(), section);
}

// With only sections 0, 4 and 6 present, section 4 is numbered 2 in print but 5 in the result
// pane. An absent section would get the number of the present one before it, so Walk tests
// presence before using the number.
int FootingForcesChapter::SectionNumber(int section) const {
    if (Context().InResultPane()) return section + 1;
    int number = 0;
    for (int s = 0; s <= section; ++s) number += IsSectionPresent(s) ? 1 : 0;
    return number;
}

// The section goes into the keys only, while the number goes to the writer. They are separate
// because the summary print records the totals under section 0 instead of kTotals.
bool FootingForcesChapter::WalkTotals(WalkState& walk, int section, int number) {
    return walk.units.PlaceDirectionGroups(
        section, number, [&](int d) { return totals_.CaseCount(d, kFooting); },
        [&](graphics::DrawingSurface* s, int y, int d, int c, int first) {
            return totals_.PrintForceTotals(s, y, walk.chapterNumber, number, -1, d, c, kFooting, first);
        });
}

bool FootingForcesChapter::WalkStepEarthPressure(WalkState& walk, int number) {
    CTarvoPCalc& model = pier_.Model();
    const int cn = walk.chapterNumber;
    const int section = kStepEarthPressure;
    // Tells whether a combination has level-1 cases for the footing; a combination without them is
    // skipped and places no unit.
    const auto cases = [&](int side, int state, int buoyancy) {
        return calc::HasStepEarthPressCases(model, side, state, buoyancy, kMember, kLevel1) != 0;
    };
    // Entered pressures take this branch alone: no general part is written, and the cases are
    // looked up for side 0 only.
    if (calc::AreStepPressuresEntered(*calc::GetStepEarthPressInfo(model, kMember, kLevel1))) {
        for (int state = 0; state < 2; ++state)
            for (int buoyancy = 0; buoyancy < 2; ++buoyancy) {
                if (!cases(0, state, buoyancy)) continue;
                const auto writer = [&](graphics::DrawingSurface* s, int y, int item, int first) {
                    return earthCases_.PrintStepEarthPressureDirect(s, y, cn, number, state, buoyancy, item, kMember,
                                                                    first);
                };
                // The 3 is the key place that takes the running item, after section, state and
                // buoyancy. Item 2 of state 1 without buoyancy has the key 3, 1, 0, 2, stored as
                // start section 3 and positions 3 to 5.
                if (!walk.units.PlaceGroup(WalkState::Units::SectionKey(section, state, buoyancy), 3, number,
                                           StepEarthCaseSection::kDirectItemCount, writer))
                    return false;
            }
        return true;
    }
    // The 0 in the second key place marks the general part and the combinations below carry 1
    // there, so their keys stay distinct and ascend in walk order.
    const bool headed = walk.units.PlaceGroup(
        WalkState::Units::SectionKey(section, 0), 2, number, StepEarthGeneralSection::kItemCount,
        [&](graphics::DrawingSurface* s, int y, int item, int first) {
            return earthGeneral_.PrintStepEarthPressureGeneral(s, y, cn, number, -1, item, kMember, first);
        });
    if (!headed) return false;
    for (int side = 0; side < 2; ++side)
        for (int state = 0; state < 2; ++state)
            for (int buoyancy = 0; buoyancy < 2; ++buoyancy) {
                if (!cases(side, state, buoyancy)) continue;
                const auto writer = [&](graphics::DrawingSurface* s, int y, int item, int first) {
                    return earthCases_.PrintStepEarthPressureCase(s, y, side, state, buoyancy, item, kMember, 0, first);
                };
                // All six key places are in use here, with the item in the last, so another level
                // of grouping would need a wider key and record.
                if (!walk.units.PlaceGroup({section, 1, side, state, buoyancy, 0}, 5, number,
                                           StepEarthCaseSection::kCaseItemCount, writer))
                    return false;
            }
    return true;
}

bool FootingForcesChapter::WalkAnyloads(WalkState& walk, int number) {
    const int cn = walk.chapterNumber;
    for (int d = 0; d < 2; ++d) {
        int groupCount = 0;
        const int loads = loads_.DirectionLoadCount(d, groupCount);
        // A direction without loads skips both parts, including the loop over its cases.
        if (loads <= 0) continue;
        // First part: each load by itself; its first load starts a page.
        if (!walk.units.PlaceGroup(WalkState::Units::SectionKey(kAnyload, d, 0), 3, number, loads,
                                   [&](graphics::DrawingSurface* s, int y, int load, int first) {
                                       return loads_.PrintAnyloadForces(s, y, cn, number, -1, d, groupCount, load, 0,
                                                                        kFooting, first);
                                   }))
            return false;
        // Part 1: the loads of each case in runs that fit, running on below part 0.
        for (int c = 0; c < loads_.CaseCount(d, kFooting); ++c) {
            // Joins the two halves of a run: the first lambda finds the last load that fits below
            // y, the second prints exactly that range.
            const auto runWriter = WalkState::Units::FittedRuns(
                Page(),
                [&, c](int y, const int& first, int& last, int& needsPage, int& error, int on) {
                    return loads_.FitCaseAnyloadRange(y, d, c, first, last, needsPage, error, kFooting, on);
                },
                [&, c](graphics::DrawingSurface* s, int y, int first, int last, int on) {
                    return loads_.PrintCaseAnyloadForces(s, y, cn, number, d, c, first, last, kFooting, on);
                });
            const int loadCount = loads_.CaseLoadCount(d, c, kFooting);
            // The fifth key place holds the first load of the run. A run from load 4 of case 2 in
            // direction 1 has the key 5, 1, 1, 2, 4, so a page can resume in the middle of a case.
            if (!walk.units.PlaceCaseRuns({kAnyload, d, 1, c, 0, -1}, number, loadCount, runWriter)) return false;
        }
    }
    return true;
}

bool FootingForcesChapter::WalkSection(WalkState& walk, int section) {
    const int number = SectionNumber(section);
    const int cn = walk.chapterNumber;
    // Shared by the two sections whose units are simply a direction and an item.
    const auto directions = [&](int items, const auto& print) {
        return walk.units.PlaceDirectionItems(section, number, items, print);
    };
    switch (section) {
    case kSelfWeight:
        return directions(SelfWeightSection::kItemCount, [&](auto* s, int y, int d, int item, int first) {
            return selfWeight_.PrintSelfWeightForces(s, y, cn, number, d, item, first);
        });
    case kSurcharge:
        return directions(SoilForceSections::kSurchargeItemCount, [&](auto* s, int y, int d, int item, int first) {
            return soil_.PrintSurchargeSoilForces(s, y, cn, number, d, item, first);
        });
    case kBuoyancy:
        return walk.units.PlaceDirectionStateGroups(
            section, number, SoilForceSections::kBuoyancyItemCount,
            [&](graphics::DrawingSurface* s, int y, int d, int state, int item, int first) {
                return soil_.PrintBuoyancyForces(s, y, cn, number, d, state, item, first);
            });
    case kStepEarthPressure: return WalkStepEarthPressure(walk, number);
    case kSuperstructure:
        return walk.units.PlaceDirectionGroups(
            section, number, [&](int d) { return static_cast<int>(pier_.Model().GetCalcCaseCount(d)); },
            [&](graphics::DrawingSurface* s, int y, int d, int c, int first) {
                return loads_.PrintSuperstructureForces(s, y, cn, number, d, c, first);
            });
    case kAnyload: return WalkAnyloads(walk, number);
    default: return WalkTotals(walk, section, number);
    }
}

bool FootingForcesChapter::Walk(report::PageFlow& flow, const CPrintPageManageInfo& from, bool measuring) {
    UnitKey resumeKey{};
    resumeKey[0] = from.m_nStartSection;
    // Key place k comes from record position k + 2, so places 1 to 5 read positions 3 to 7.
    for (int k = 1; k < 6; ++k) resumeKey[static_cast<std::size_t>(k)] = from.Position(k + 2);
    // A negative start section means there is nothing to resume, and the walk begins with the
    // first unit.
    WalkState walk{report::UnitWalk<6>(flow, from.m_nStartSection >= 0, resumeKey), from.m_nChapterNumber, measuring};
    if (Context().IsDetailedPrint(kChapter) == 0) {
        // The summary print: the totals alone, numbered 1, recorded as the first section.
        WalkTotals(walk, kSelfWeight, 1);
        return !walk.units.Failed();
    }
    const bool pane = Context().InResultPane();
    const int only = pane ? SectionOfItem(Context().CurrentResultItem()) : -1;
    // An item that belongs to no section writes nothing and still counts as success.
    if (pane && only < 0) return true;
    const int firstSection = std::max(0, from.m_nStartSection);
    for (int section = firstSection; section < kSectionCount; ++section) {
        if (only >= 0 && section != only) continue;
        if (!IsSectionPresent(section)) continue;
        // The section's contents entry: on the page its first unit opens (or the next one).
        const int headingPage = Pages().GetPageCount();
        // A stop without failure returns true, so the remaining sections are left out without
        // reporting an error.
        if (!WalkSection(walk, section)) return !walk.units.Failed();
        // Contents entries are made only while measuring; otherwise printing each page would add
        // them again.
        if (measuring)
            AddHeadingContents(1, walk.chapterNumber, SectionNumber(section), -1, -1, SectionTitle(section), headingPage);
    }
    return true;
}

// Measuring goes through the page flow, so the surface argument is not used. The chapter is closed
// with EndChapter only when the walk succeeded.
bool FootingForcesChapter::Paginate(graphics::DrawingSurface*) {
    const ChapterStart chapter = BeginChapter();
    report::PageFlow flow = report::PageFlow::Paginate(Page(), Pages(), chapter.record);
    if (!Walk(flow, chapter.record, true)) return false;
    return EndChapter(chapter);
}

bool FootingForcesChapter::PrintPage(graphics::DrawingSurface& surface, const CPrintPageManageInfo& record) {
    report::PageFlow flow = report::PageFlow::Print(Page(), surface);
    return Walk(flow, record, false);
}

}  // namespace pier
