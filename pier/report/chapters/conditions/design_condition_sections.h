#pragma once
// The sections that belong to the design-conditions chapter ("設計条件") alone: the structure
// dimension figure, the surcharge-soil conditions, the pile layout, the step earth pressure of a
// member in this chapter's form, the arbitrary-load cards and per-case tables, and the cap beam's
// load cases, each with the probe that splits its rows over pages. Writers: (surface or null, y,
// heading numbers, positions, first on page) → height, y never moved; without the first-on-page
// flag most leave two blank lines above themselves and count them. Figures drawn from the model
// only with the chapter's detail switch (always in the result pane); measuring reserves their room.

#include "pier/report/sections/input/conditions/anyload_sections.h"
#include "pier/report/sections/input/conditions/condition_section_base.h"
#include "pier/report/sections/input/conditions/water_earth_sections.h"
#include "pier/report/report_kit.h"
#include "pier/report/tables/earth/earth_pressure_tables.h"
#include "pier/report/tables/loads/anyload_tables.h"
#include "pier/report/tables/loads/load_case_tables.h"
#include "pier/report/tables/piles/pile_tables.h"

#include <array>
#include <optional>
#include <utility>

namespace pier {

class DesignConditionSections : public ConditionSectionBase {
public:
    explicit DesignConditionSections(PierReportContext& context);
    void SetObserver(TableObserver* observer);

    static constexpr const char* kStructureTitle = "構造寸法図";
    static constexpr const char* kStructureUnit = "(単位:mm)";
    static constexpr const char* kAnyloadTitle = "任意荷重";
    static constexpr const char* kNoAnyload = "※任意荷重は設定されていません。";
    static constexpr double kPileFigureWidthMm = 120.0, kPileFigureHeightMm = 80.0, kPileFigureRoomMm = 83.0;
    static constexpr double kEarthFigureWidthMm = 70.0, kEarthFigureHeightMm = 45.0, kEarthFigureRoomMm = 48.0;
    static constexpr double kStructureBoxMaxMm = 300.0;

    // The chapter title, the section "構造寸法図" with "(単位:mm)" ending 2 mm before the body's
    // right edge, and the structure dimension figure in a box as wide as the body (at most 300 mm)
    // and as high as the room below it (at most 300 mm), in an 8-point "ＭＳ　ゴシック":
    // title + L + heading + box + L.
    int PrintStructureFigureSection(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo);

    // "上載土": the height (and slope of a sloped soil) and the rule of its seismic inertia:
    // heading + 8 L (sloped) or 4 L (+ 2 L).
    int PrintSurchargeConditionSection(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo,
                                       bool firstOnPage);

    // Pile rows first..last of the direction; the chapter's first run (direction 0 from row 0) with
    // "杭配置", the pile summary, in detailed print the layout figure (120 × 80 mm, + 83 mm), and the
    // note on the sign of the pile inclination. -1 when the row list fails.
    int PrintPileLayoutSection(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo, int direction,
                               int first, int last, bool firstOnPage);
    // The run of pile rows from `first` that fits below y; a direction without rows is one run (its note).
    RowRun NextPileRowRun(int y, int direction, int first, bool firstOnPage);

    // Item 0..3 of the step earth pressure of a member (1 the column, 3 the stability and footing
    // data) and level (1 level 1, 0 level 2): 0 the conditions under the member's title (the
    // stability data at level 1 as the numbered section), 1..3 the coefficients with the computed
    // figure (70 × 45 mm, + 48 mm), the backfill soil and the level-2 methods; entered pressures:
    // 1 the figure and the entered pressures, 2 and 3 nothing (0).
    int PrintMemberEarthPressureItem(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo, int item,
                                     int member, int level1, bool firstOnPage);

    // The arbitrary loads of a direction listed as the cards show them: its dead loads first, then
    // every other load assigned to one of its cases; groupCount receives the dead loads. Counted
    // once a pass: every row of every case's table asks, and the count looks through every case of
    // the direction (ForgetCounts starts a pass).
    int DirectionCardCount(int direction, int& groupCount) const;
    void ForgetCounts() const { cardCounts_.fill(std::nullopt); }
    // The card at `position` of the direction (load index -1: the note that there is none), with the
    // heading (direction 0) and the direction line at position 0. -1 when the card fails.
    int PrintAnyloadCardItem(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo, int direction,
                             int loadIndex, int position, bool firstOnPage);
    // Rows first..last (-1: to the end) of a case's arbitrary loads: the direction's dead loads, then
    // the case's assignments. The first row of the first case of a direction without cards brings
    // the direction line (and in direction 0 the heading). -1 when the case is missing.
    int PrintAnyloadCaseItem(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo, int direction,
                             int caseIndex, int first, int last, bool firstOnPage);
    // The rows of a case's table.
    int AnyloadCaseRowCount(int direction, int caseIndex) const;
    // The run of the case's rows from `first`: the largest that fits and leaves none or three and
    // more rows for the next page; when no run of two rows or more fits (a case of one row: one),
    // the case goes to the next page (on an empty page the shortest run goes on).
    RowRun NextAnyloadCaseRun(int y, int direction, int caseIndex, int first, bool firstOnPage);

    // Rows first..last of the cap beam's design load cases of the kind (0 vertical, 1 horizontal):
    // from the first row "■鉛直方向の設計用荷重ケース" or "■水平方向の設計用荷重ケース" and 2 L,
    // then the case table (+ 2 L).
    int PrintBeamLoadCaseBlock(graphics::DrawingSurface* surface, int y, int kind, int first, int last,
                               bool firstOnPage);
    RowRun NextBeamLoadCaseRun(int y, int kind, int first, bool firstOnPage);

private:
    // The earth-pressure blocks 1..3 drawn from computed coefficients, and the entered pressures.
    int PrintEarthPressureDataBlock(graphics::DrawingSurface* surface, int y, int block, int member, int level1,
                                    const CEarthPressInfo& info, bool firstOnPage);
    int PrintEarthPressureInputBlock(graphics::DrawingSurface* surface, int y, int member, int level1,
                                     bool firstOnPage);
    // The computed figure of the member's step earth pressure at (8 mm, y): 48 mm in detailed
    // print, else 0.
    int EarthFigure(graphics::DrawingSurface* surface, int y, int member, int level1) const;
    // "[橋軸方向](荷重ｹｰｽ数:nｹｰｽ)".
    std::string DirectionLine(int direction) const;

    // By direction: the cards and the dead loads among them.
    mutable std::array<std::optional<std::pair<int, int>>, 2> cardCounts_;
    WaterEarthSections earthHead_;
    EarthPressureTables earth_;
    AnyloadSections cards_;
    AnyloadTables anyloads_;
    LoadCaseTables cases_;
    PileTables piles_;
};

}  // namespace pier
