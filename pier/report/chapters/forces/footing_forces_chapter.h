#pragma once
// Chapter 2 of the pier report, "底版中心作用力": for every load case of both directions how the
// forces at the centre of the footing's underside are made up, section by section:
//
//   0 躯体自重による作用力           always                        direction; item 0..8
//   1 上載土による作用力             surcharge soil on the footing  direction; item 0..13
//   2 浮力による作用力               a stability case with buoyancy direction; state; item 0..14
//   3 段差背面土圧による作用力       a case with the step's pressure entered: state; buoyancy; item 0..4
//                                                                   else: general item 0..8, then
//                                                                   side; state; buoyancy; item 0..9
//   4 上部工反力による作用力         always                        direction; load case
//   5 任意荷重による作用力           a case with arbitrary loads    direction: each load, then each
//                                                                   case's loads in runs
//   6 作用力の集計                   always                        direction; stability result
//
// The first unit of every innermost group (a direction; for the buoyancy a direction and state; for
// the earth pressure its general part and each combination; the loads of a direction by themselves)
// starts a page; any other unit moves to the next page only when it does not fit. Printed, the
// sections present are numbered 1, 2, 3 ... without gaps and each gets a level-1 contents entry when
// the chapter's contents depth reaches 1. In the result pane an item shows its own section (items 2
// and 11 the self weight, 12..17 the others in order) under its fixed number (index + 1). With the
// chapter's detail switch off (summary print) the chapter is the totals alone, under the chapter
// title, without a numbered heading.
//
// Page-state records: the start section (the summary: 0), positions 3..7 as below, 1 and 2 unused:
//   sections 0, 1: direction, item;  2: direction, state, item;  4, 6 and the summary: direction, case;
//   3 entered: state, buoyancy, item;  3 general: 0, item;  3 cases: 1, side, state, buoyancy, item;
//   5 each load: direction, 0, load;  5 each case: direction, 1, case, first load of the run.
//
// The section writers are in this folder (and pier/report/sections/self_weight_section.h); the column
// chapter shares the arbitrary-load, totals and earth-pressure writers.

#include "common/report/chapter/chapter_writer.h"
#include "pier/report/chapters/forces/force_totals_section.h"
#include "pier/report/chapters/forces/load_force_sections.h"
#include "pier/report/chapters/forces/soil_force_sections.h"
#include "pier/report/chapters/forces/step_earth_case_section.h"
#include "pier/report/chapters/forces/step_earth_general_section.h"
#include "pier/report/sections/self_weight_section.h"

#include <array>
#include <string>

namespace pier {

class PierReportContext;

class FootingForcesChapter : public report::ChapterWriter {
public:
    explicit FootingForcesChapter(PierReportContext& context, int chapterIndex = kChapter);

    static constexpr int kChapter = 2;
    enum Section {
        kSelfWeight = 0,
        kSurcharge = 1,
        kBuoyancy = 2,
        kStepEarthPressure = 3,
        kSuperstructure = 4,
        kAnyload = 5,
        kTotals = 6,
        kSectionCount = 7
    };
    static const char* SectionTitle(int section);
    // The section result item `item` shows: items 2 and 11 the self weight, 12..17 sections 1..6;
    // -1 for any other item.
    static int SectionOfItem(int item);

    std::string ChapterTitle() const override;
    bool Paginate(graphics::DrawingSurface* surface) override;
    bool PrintPage(graphics::DrawingSurface& surface, const CPrintPageManageInfo& record) override;

    // Whether a section prints at all (its condition), and its number: printed, the count of the
    // sections present up to it; in the result pane index + 1.
    bool IsSectionPresent(int section) const;
    int SectionNumber(int section) const;

    // The writers, for the tests and the column chapter's way of calling them.
    void SetObserver(TableObserver* observer);

private:
    // A unit's place in the chapter: the start section and positions 3..7.
    using UnitKey = std::array<int, 6>;
    struct WalkState;

    bool Walk(report::PageFlow& flow, const CPrintPageManageInfo& from, bool measuring);
    // The force totals of each direction's cases, keyed {section, direction, case}.
    bool WalkTotals(WalkState& walk, int section, int number);
    bool WalkSection(WalkState& walk, int section);
    bool WalkStepEarthPressure(WalkState& walk, int number);
    bool WalkAnyloads(WalkState& walk, int number);

    PierReportContext& pier_;
    SelfWeightSection selfWeight_;
    SoilForceSections soil_;
    StepEarthGeneralSection earthGeneral_;
    StepEarthCaseSection earthCases_;
    LoadForceSections loads_;
    ForceTotalsSection totals_;
};

}  // namespace pier
