/*
 * Lays out and prints the chapter on the forces at the footing's underside, using one walk for
 * both passes. Paginate runs WalkChapter in measuring mode over the chapter, and PrintPage runs it
 * again from one page's record to draw that page. WalkChapter chooses the sections, and
 * WalkSection gives each one to the shared unit walk together with a writer from one of the
 * section objects. Both passes must meet the same sections, counts and unit keys in the same
 * order, because a page record holds nothing but a position in that sequence.
 */
#include "abutment/report/chapters/forces/footing_forces_chapter.h"

#include "abutment/calc/earth/back_earth_pressure.h"
#include "abutment/calc/earth/earth_press_selection.h"
#include "abutment/calc/earth/earth_press_tables.h"
#include "abutment/calc/loads/arbitrary_loads.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/report/abutment_report_context.h"
#include "abutment/report/chapters/report_tables.h"
#include "common/report/pages/unit_walk.h"

#include <algorithm>

namespace abutment {

namespace {

// The Section value is the index into this table, so the titles have to stay in the order of the
// enum.
constexpr const char* kFootingForceTitles[] = {
    SoilForceSections::kBodyTitle,   SoilForceSections::kBackfillTitle, SoilForceSections::kSurchargeTitle,
    OverloadSection::kTitle,         SoilForceSections::kBuoyancyTitle, "橋台背面土圧による作用力",
    "段差背面土圧による作用力",      "上部工反力による作用力",          "任意荷重による作用力",
    "作用力の集計"};

// Catches a title that is missing or surplus when a section is added. It cannot notice two titles
// that have changed places.
static_assert(sizeof(kFootingForceTitles) / sizeof(kFootingForceTitles[0]) == FootingForcesChapter::kSectionCount);

// Goes into the presence test, the mode and block queries and the earth-pressure writers alike, so
// that a section counted as present and the tables printed for it refer to the same member.
constexpr int kStabilityMember = 3;
// Has to equal kLoadListTarget in load_force_sections.cpp. IsSectionPresent counts with this value
// and WalkAnyloads with the other; if they differed, a section could be numbered and listed in the
// contents without having a single unit.
constexpr int kFootingTarget = 1;  // the loads the footing's forces take

}  // namespace

// State of one pass, built in WalkChapter and handed on by reference, so that every section places
// its units through the same UnitWalk.
struct FootingForcesChapter::Walk {
    using Units = report::UnitWalk<5>;
    Units units;
    int chapterNumber;
    bool measuring;
    int pageSection;  // printing: the section of the page's record
};

FootingForcesChapter::FootingForcesChapter(AbutmentReportContext& context)
    : report::ChapterWriter(context, kChapter), abutment_(context), soil_(context), overload_(context),
      summary_(context), loads_(context), earth_(context) {}

// An id outside 0..9 gives an empty string instead of a read past the table.
const char* FootingForcesChapter::SectionTitle(int section) {
    return section >= 0 && section < kSectionCount ? kFootingForceTitles[section] : "";
}

// Item 15, for example, gives section 5. WalkChapter takes the -1 as nothing to lay out and ends
// the pass with success.
int FootingForcesChapter::SectionOfItem(int item) {
    if (item == kChapter || item == 10) return kBodyWeight;
    if (item >= 11 && item <= 19) return item - 10;
    return -1;
}

bool FootingForcesChapter::HasSectionWriter(int section) { return section >= 0 && section < kSectionCount; }

std::string FootingForcesChapter::ChapterTitle() const { return GetReportChapterName(kChapter, 1); }

// Decides both the numbering and which sections are walked, and it reads the model only. The
// measure and print passes therefore agree as long as the model does not change between them.
bool FootingForcesChapter::IsSectionPresent(int section) const {
    const CTarvoACalc& model = abutment_.Model();
    switch (section) {
    case kSurcharge: return model.GetSoilBlock().m_nShape != 0;
    case kBuoyancy: return calc::AnyFlagInTable(model, -1, -1, 1);
    case kAbutBackEarthPressure: return calc::HasEarthPressCases(model, -1, -1, -1, kStabilityMember, 1, 1);
    case kStepBackEarthPressure: return calc::HasEarthPressCases(model, -1, -1, -1, kStabilityMember, 1, 0);
    case kAnyload: {
        int groups = 0;
        // Loads in one direction are enough. The group count is an output the call demands and is
        // not used here.
        for (int d = 0; d < 2; ++d)
            if (calc::CountDirectionListLoads(model, d, kFootingTarget, groups) > 0) return true;
        return false;
    }
    // Covers the sections that are there for every model. An id out of range counts as absent.
    default: return section >= 0 && section < kSectionCount;
    }
}

// Counts the section itself too: with no soil on the footing, sections 0, 1 and 3 are present up
// to kOverload, which therefore gets number 3. An absent section would yield the number of the one
// before it, so presence is tested first where the number is printed.
int FootingForcesChapter::SectionNumber(int section) const {
    // In the result pane an absent arbitrary-load section keeps its number.
    const bool pane = Context().InResultPane();
    int number = 0;
    // The || binds before the ?:, so a section adds 1 when either condition holds and never 2.
    for (int s = 0; s <= section; ++s) number += IsSectionPresent(s) || (pane && s == kAnyload) ? 1 : 0;
    return number;
}

// One unit per load case. The count is asked for per direction because the two directions keep
// separate case lists.
bool FootingForcesChapter::WalkSuperstructure(Walk& walk, int number) {
    const CTarvoACalc& model = abutment_.Model();
    return walk.units.PlaceDirectionGroups(
        kSuperstructure, number, [&](int d) { return model.GetCalcCases().GetCalcCaseCount(d); },
        [&](graphics::DrawingSurface* s, int y, int d, int c, int first) {
            return loads_.PrintSuperstructureForces(s, y, walk.chapterNumber, number, d, c, first);
        });
}

// The third key element tells the parts apart, 0 for the single loads and 1 for the results, so
// that a page record can resume in either one.
bool FootingForcesChapter::WalkAnyloads(Walk& walk, int number) {
    const int cn = walk.chapterNumber;
    const CTarvoACalc& model = abutment_.Model();
    for (int d = 0; d < 2; ++d) {
        int groupCount = 0;
        // Also fills groupCount, which PrintAnyloadForces needs to find a load by its position, so
        // this call has to come before the group is placed.
        const int loads = loads_.DirectionLoadCount(d, groupCount);
        // Skips both parts: a direction without loads does not list its stability results either.
        if (loads <= 0) continue;
        // First part: each load by itself; the direction's first load starts a page.
        if (!walk.units.PlaceGroup(Walk::Units::SectionKey(kAnyload, d, 0), 3, number, loads,
                                   [&](graphics::DrawingSurface* s, int y, int load, int first) {
                                       return loads_.PrintAnyloadForces(s, y, cn, number, d, groupCount, load, first);
                                   }))
            return false;
        // Second part: the rows of each result in runs that fit, running on below part 0.
        for (int c = 0; c < model.GetSafetyResultCount(d); ++c) {
            // Pairs the search for the last row that fits with the writer that draws that run. The
            // search measures with the same writer, so the planned and the drawn height come from
            // one piece of code.
            const auto runWriter = Walk::Units::FittedRuns(
                Page(),
                [&, c](int y, const int& first, int& last, int& newPage, int& error, int on) {
                    return loads_.FitCaseAnyloadRows(y, d, c, first, last, newPage, error, on);
                },
                [&, c](graphics::DrawingSurface* s, int y, int first, int last, int on) {
                    return loads_.PrintCaseAnyloadForces(s, y, cn, number, d, c, first, last, on);
                });
            // The last key element starts at row 0 and names the first row of a run. Where a run
            // ends is found again by fitting.
            if (!walk.units.PlaceCaseRuns({kAnyload, d, 1, c, 0}, number, loads_.CaseLoadCount(d, c), runWriter))
                return false;
        }
    }
    return true;
}

// Returns false when the walk must not go on, which is not necessarily a failure; WalkChapter
// tells the two apart. The number goes to the unit walk and to the writer, so that record and
// printed heading carry the same one.
bool FootingForcesChapter::WalkSection(Walk& walk, int section) {
    const int number = SectionNumber(section);
    const int cn = walk.chapterNumber;
    // Shared shape of the soil sections: a fixed number of items for each direction. Changing an
    // item count shifts the units in both passes together.
    const auto directions = [&](int items, const auto& print) {
        return walk.units.PlaceDirectionItems(section, number, items, print);
    };
    switch (section) {
    case kBodyWeight:
        return directions(SoilForceSections::kBodyItemCount, [&](auto* s, int y, int d, int item, int first) {
            return soil_.PrintBodyWeightForces(s, y, cn, number, d, item, first);
        });
    case kBackfill:
        return directions(SoilForceSections::kBackfillItemCount, [&](auto* s, int y, int d, int item, int first) {
            return soil_.PrintBackfillForces(s, y, cn, number, d, item, first);
        });
    case kSurcharge:
        return directions(SoilForceSections::kSurchargeItemCount, [&](auto* s, int y, int d, int item, int first) {
            return soil_.PrintSurchargeSoilForces(s, y, cn, number, d, item, first);
        });
    case kOverload:
        // One group: its first item starts a page.
        return walk.units.PlaceGroup(Walk::Units::SectionKey(section), 1, number, OverloadSection::kItemCount,
                                     [&](graphics::DrawingSurface* s, int y, int item, int first) {
                                         return overload_.PrintOverloadForces(s, y, cn, number, item, first);
                                     });
    case kBuoyancy:
        return walk.units.PlaceDirectionStateGroups(
            section, number, SoilForceSections::kBuoyancyItemCount,
            [&](graphics::DrawingSurface* s, int y, int d, int state, int item, int first) {
                return soil_.PrintBuoyancyForces(s, y, cn, number, d, state, item, first);
            });
    case kAbutBackEarthPressure: return WalkEarthPressure(walk, section, number, 1);
    case kStepBackEarthPressure: return WalkEarthPressure(walk, section, number, 0);
    case kSuperstructure: return WalkSuperstructure(walk, number);
    case kAnyload: return WalkAnyloads(walk, number);
    case kSummary: return WalkSummary(walk, section, number);
    default: return true;  // a section whose writer stands in prints nothing
    }
}

// Places one of two layouts, depending on how the pressures were entered: tables per (state,
// buoyancy) pair, or a heading followed by the calculation of each group.
bool FootingForcesChapter::WalkEarthPressure(Walk& walk, int section, int number, int abutmentBack) {
    CTarvoACalc& model = abutment_.Model();
    const int cn = walk.chapterNumber;
    const int mode = calc::GetEarthPressMode(model, kStabilityMember, abutmentBack, 1);
    // The two sides read the mode differently: for the abutment back only mode 1 selects the
    // per-metre layout, for the step back any mode other than 0 does.
    const bool perMetre = abutmentBack != 0 ? mode == 1 : mode != 0;
    if (perMetre) {
        // The direction whose load cases carry the (state, buoyancy) pairs.
        const int axis = abutmentBack != 0 ? 1 : 0;
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j) {
                // A pair without load cases is left out, but the key holds i and j themselves and
                // not a running number, so a record still names its pair when others are missing.
                if (calc::GetCaseKindFlag(model, i, j, axis) == 0) continue;
                const auto writer = [&, i, j](graphics::DrawingSurface* s, int y, int k, int first) {
                    return abutmentBack != 0
                               ? earth_.PrintAbutBackEpForces(s, y, cn, number, 0, i, j, k, kStabilityMember, 1, first)
                               : earth_.PrintStepBackEpForces(s, y, cn, number, i, j, k, kStabilityMember, 1, first);
                };
                if (!walk.units.PlaceGroup(Walk::Units::SectionKey(section, i, j), 3, number,
                                           EarthPressureSections::kForceItemCount, writer))
                    return false;
            }
        return true;
    }
    // Sub-index 0 belongs to the heading and 1 to the calculation, so the heading has to be placed
    // first to keep the keys ascending.
    const bool headed = walk.units.PlaceGroup(
        Walk::Units::SectionKey(section, 0), 2, number, EarthPressureSections::kHeadingItemCount,
        [&](graphics::DrawingSurface* s, int y, int item, int first) {
            return earth_.PrintEpForceHeading(s, y, cn, number, 0, item, kStabilityMember, 1, abutmentBack, first);
        });
    if (!headed) return false;
    // Blocks only for the abutment back over a footing stepping across the bridge axis.
    const bool blocks = abutmentBack != 0 && model.GetStepDirection() == 1;
    // Without blocks the count is 1, which lets the loop over z run once.
    const int blockCount = blocks ? calc::GetEpBlockCount(model, kStabilityMember, 1) : 1;
    // With blocks in use, a count of 1 or less ends the section after its heading.
    if (blocks && blockCount <= 1) return true;
    for (int kind = 0; kind < 2; ++kind)
        for (int state = 0; state < 2; ++state)
            for (int buoyancy = 0; buoyancy < 2; ++buoyancy) {
                if (!calc::HasEarthPressCases(model, kind, state, buoyancy, kStabilityMember, 1, abutmentBack)) continue;
                // Gives each combination its own number in 0..7: kind 1, state 0 and buoyancy 1
                // make 5. Combinations without cases leave gaps, so the others keep their numbers.
                const int groupIndex = kind * 4 + state * 2 + buoyancy;
                // Set anew for each combination, because every group has to open on a page of its
                // own.
                bool start = true;
                for (int z = 0; z < blockCount; ++z)
                    for (int item = 0; item < EarthPressureSections::kCalculationItemCount; ++item) {
                        // The writer gets -1 when the footing is not divided into blocks, while
                        // the unit key keeps z = 0.
                        const int block = blocks ? z : -1;
                        const auto writer = [&, kind, state, buoyancy, item, block](graphics::DrawingSurface* s, int y,
                                                                                     bool first) {
                            return earth_.PrintEpCalculation(s, y, kind, state, buoyancy, item, block,
                                                             kStabilityMember, 1, abutmentBack, first ? 1 : 0);
                        };
                        if (!walk.units.PlaceUnit({section, 1, groupIndex, z, item}, number, writer, start)) return false;
                    }
            }
    return true;
}

// The section id is a parameter because the summary print records these same units under section
// 0.
bool FootingForcesChapter::WalkSummary(Walk& walk, int section, int number) {
    const CTarvoACalc& model = abutment_.Model();
    return walk.units.PlaceDirectionGroups(
        section, number, [&](int d) { return model.GetSafetyResultCount(d); },
        [&](graphics::DrawingSurface* s, int y, int d, int j, int first) {
            return summary_.PrintForceSummary(s, y, walk.chapterNumber, number, d, j, first);
        });
}

// When measuring, `from` is the chapter's start record; when printing, it is the record of the
// page to draw.
bool FootingForcesChapter::WalkChapter(report::PageFlow& flow, const CPrintPageManageInfo& from, bool measuring) {
    UnitKey resumeKey{};
    resumeKey[0] = from.m_nStartSection;
    // Sub-indices 1..4 come from record positions 3..6. This has to mirror the way the positions
    // are recorded, or a page would resume at another unit.
    for (int k = 1; k < 5; ++k) resumeKey[static_cast<std::size_t>(k)] = from.Position(k + 2);
    // Only the print pass resumes, and only from a record that names a start section.
    Walk walk{report::UnitWalk<5>(flow, !measuring && from.m_nStartSection >= 0, resumeKey), from.m_nChapterNumber,
              measuring, from.m_nStartSection};
    // The summary print is the force summary's pages alone, numbered 1, recorded as section 0.
    if (Context().IsDetailedPrint(kChapter) == 0 && !Context().InResultPane()) {
        // The result is dropped on purpose: false may just mean that the page is complete, so
        // Failed() decides.
        WalkSummary(walk, 0, 1);
        return !walk.units.Failed();
    }
    // The result pane lays out the section of its item; a page draws its record's section.
    const bool layout = measuring && Context().InResultPane();
    // -1 means no restriction to one section. It is the normal value outside the pane's layout,
    // which is why the next line tests `layout` as well.
    const int only = layout ? SectionOfItem(Context().CurrentResultItem()) : -1;
    if (layout && only < 0) return true;
    // An earth-pressure item whose side has no cases has no pages: the pane says there is nothing of
    // it to print for the document.
    const int firstSection = measuring ? 0 : std::max(0, from.m_nStartSection);
    for (int section = firstSection; section < kSectionCount; ++section) {
        if (only >= 0 && section != only) continue;
        // A page holds one section only.
        if (!measuring && section != walk.pageSection) break;
        if (!IsSectionPresent(section) || !HasSectionWriter(section)) continue;
        // The section's contents entry: on the next page, where its first unit opens.
        if (measuring)
            AddHeadingContents(1, walk.chapterNumber, SectionNumber(section), -1, -1, SectionTitle(section),
                               Pages().GetPageCount());
        // A false from WalkSection can mean a finished page or a failed writer. Only the second
        // makes the pass fail.
        if (!WalkSection(walk, section)) return !walk.units.Failed();
    }
    return true;
}

// BeginChapter supplies the record that both the flow and the walk start from. After a failed walk
// EndChapter is not reached.
bool FootingForcesChapter::Paginate(graphics::DrawingSurface*) {
    const ChapterStart chapter = BeginChapter();
    report::PageFlow flow = report::PageFlow::Paginate(Page(), Pages(), chapter.record);
    if (!WalkChapter(flow, chapter.record, true)) return false;
    return EndChapter(chapter);
}

// Draws from the record alone, so it depends on the model being the one that was paginated.
bool FootingForcesChapter::PrintPage(graphics::DrawingSurface& surface, const CPrintPageManageInfo& record) {
    report::PageFlow flow = report::PageFlow::Print(Page(), surface);
    return WalkChapter(flow, record, false);
}

}  // namespace abutment
