#pragma once
// Chapter 2 of the abutment report, "底版中心作用力": per direction, how every load becomes forces at
// the centre of the footing's underside, section by section:
//
//   id heading                          present when                          units (page record)
//   0  躯体自重による作用力              always                                direction; item 0..6
//   1  裏込め土による作用力              always                                direction; item 0..1
//   2  上載土による作用力                soil on the footing (shape not none)  direction; item 0..13
//   3  橋台背面過載荷重による作用力      always                                item 0..3 (2·direction + state)
//   4  浮力による作用力                  a stability case with buoyancy        direction; state; item 0..16
//   5  橋台背面土圧による作用力          abutment-back earth-pressure cases
//   6  段差背面土圧による作用力          step-back earth-pressure cases
//   7  上部工反力による作用力            always                                direction; load case
//   8  任意荷重による作用力              loads assigned to cases
//   9  作用力の集計                      always                                direction; stability result
//
// The first unit of each direction (for the buoyancy each direction and state) starts a page, so a
// page never holds units of two sections; the print pass also stops at the next section. Present
// sections are numbered 1, 2, ... in both the print and the result pane and get a level-1 contents
// entry when the chapter's contents depth reaches 1. The result pane lays out one section per item:
// items 2 and 10 the self weight, 11..19 sections 1..9.
//
// Sections 5 and 6 (the earth pressures, earth_pressure_sections.h) take the layout of their record:
// pressures entered per metre: items 0..4 of each (state, buoyancy) that the load cases of the
// direction carry (record state, buoyancy, item); else the heading's items 0..8 (record 0, item),
// then the write-up's items 0..9 of each (kind, state, buoyancy) with earth pressure (record 1,
// group = 4·kind + 2·state + buoyancy, block, item), over a footing stepping across the bridge axis
// for every block (item 0 with the first, item 9 after the last), the abutment back only. The
// heading and each group start a page, so a page never holds two groups.
//
// Section 8 per direction with loads: part 0 each load of the direction's list (a page at its first
// load; record direction, 0, load), part 1 the loads of each stability result in runs of rows that
// fit (record direction, 1, result, first row of the run); a run that does not fit below the last
// unit opens a page, a run continues its result on the next page. With the chapter's detail switch off (summary print) the chapter is
// the force summary alone under the chapter title, numbered 1, without section entries; its pages
// record section 0 with the direction and result. In the result pane an absent arbitrary-load
// section still takes its number, so the summary stands one higher there than in print.
//
// Page records: the start section, the section number, and the units' indices in positions 3.. (the
// sub-indices 1.. of the chapter). A section writer that fails stops the pass: the measure pass
// returns false (the job is not printed), the print pass returns false after drawing what came
// before on the page.

#include "abutment/report/chapters/forces/earth_pressure_sections.h"
#include "abutment/report/chapters/forces/force_summary_section.h"
#include "abutment/report/chapters/forces/load_force_sections.h"
#include "abutment/report/chapters/forces/overload_section.h"
#include "abutment/report/chapters/forces/soil_force_sections.h"
#include "common/report/chapter/chapter_writer.h"

#include <array>
#include <functional>
#include <string>

namespace abutment {

class AbutmentReportContext;

class FootingForcesChapter : public report::ChapterWriter {
public:
    static constexpr int kChapter = 2;
    enum Section {
        kBodyWeight = 0,
        kBackfill = 1,
        kSurcharge = 2,
        kOverload = 3,
        kBuoyancy = 4,
        kAbutBackEarthPressure = 5,
        kStepBackEarthPressure = 6,
        kSuperstructure = 7,
        kAnyload = 8,
        kSummary = 9,
        kSectionCount = 10
    };

    explicit FootingForcesChapter(AbutmentReportContext& context);

    static const char* SectionTitle(int section);
    // The section result item `item` shows: items 2 and 10 the self weight, 11..19 sections 1..9;
    // -1 for any other item.
    static int SectionOfItem(int item);
    // Whether this chapter has the section's writer (the others stand in).
    static bool HasSectionWriter(int section);

    std::string ChapterTitle() const override;
    bool Paginate(graphics::DrawingSurface* surface) override;
    bool PrintPage(graphics::DrawingSurface& surface, const CPrintPageManageInfo& record) override;

    bool IsSectionPresent(int section) const;
    // The count of the sections present up to this one.
    int SectionNumber(int section) const;

    SoilForceSections& Soil() { return soil_; }
    OverloadSection& Overload() { return overload_; }
    ForceSummarySection& Summary() { return summary_; }
    LoadForceSections& Loads() { return loads_; }
    EarthPressureSections& EarthPressure() { return earth_; }
    void SetObserver(report::TableObserver* observer) {
        earth_.SetObserver(observer);
        soil_.SetObserver(observer);
        overload_.SetObserver(observer);
        summary_.SetObserver(observer);
        loads_.SetObserver(observer);
    }

private:
    using UnitKey = std::array<int, 5>;  // section, sub-indices 1..4
    struct Walk;

    bool WalkChapter(report::PageFlow& flow, const CPrintPageManageInfo& from, bool measuring);
    bool WalkSection(Walk& walk, int section);
    // The summary's units (section 9, or section 0 of the summary print): direction, result.
    bool WalkSummary(Walk& walk, int section, int number);
    bool WalkSuperstructure(Walk& walk, int number);
    bool WalkAnyloads(Walk& walk, int number);
    // Section 5 (abutmentBack 1) or 6.
    bool WalkEarthPressure(Walk& walk, int section, int number, int abutmentBack);

    AbutmentReportContext& abutment_;
    SoilForceSections soil_;
    OverloadSection overload_;
    ForceSummarySection summary_;
    LoadForceSections loads_;
    EarthPressureSections earth_;
};

}  // namespace abutment
