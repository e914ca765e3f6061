#pragma once
// Chapter 6 of the abutment report, "フーチングの設計(レベル２地震動)": the footing checked against the
// level-2 earthquake, walked as both programs walk their footing chapters
// (common/report/footing/footing_check_walk.h) over the level-2 lists (sections A-A and B-B, the
// upper and lower bars):
//
//    0       chapter title, "設計条件" and the footing's design conditions    detailed print
//    1       the plan with the check sections                                detailed print
//    2..5    "曲げモーメントに対する照査": section 0..1, side 0..1             a position prints
//   10..13   "せん断力に対する照査": the same                                  a position prints
//
// Every printed position begins a page. A position printed in detail with print state 2 lists its
// force items 0 to 8 with the level-1 chapter's blocks at level 2 (footing_force_items.h: the
// weights and the seismic buoyancy, the earth pressures each level-2 case takes by
// "土圧による作用力の取扱" and its motion type, the pile reactions, the dead-load case's arbitrary
// loads), each numbered only when it prints, and its level-2 force summary, one table per level-2
// case under "(n)作用力の集計"; then its check result
// (the level-1 chapter's block at level 2), for shear (print state 2) the four steps of the shear
// capacity write-up, and the result table in runs of columnsPerLine case columns: the yield check
// (Md ≦ My) for bending, the shear capacity table for shear. columnsPerLine is worked out once per
// kind in the measure pass and kept in every page record; at least one.
//
// Result items: 6 and 39 show the design conditions and the plan, 40 (as 42) and 42, 43 the bending
// check of section 0, 1; 41 (as 44) and 44, 45 the shear check.

#include "abutment/report/chapters/footing/footing_check_blocks.h"
#include "abutment/report/chapters/footing/footing_force_blocks.h"
#include "abutment/report/chapters/footing/footing_weight_blocks.h"
#include "abutment/report/tables/rc/abutment_rc_writer.h"
#include "common/report/footing/footing_check_walk.h"
#include "common/report/footing/footing_level2_blocks.h"
#include "common/report/rc/level2_case_tables.h"

namespace abutment {

class AbutmentReportContext;

class FootingLevel2Chapter : public report::FootingCheckWalk {
public:
    static constexpr int kChapter = 6;
    static constexpr int kStepCount = 18;
    static constexpr int kItemConditions = 39;
    static constexpr int kItemBendingFirst = 40;
    static constexpr int kItemSectionFirst = 42;
    // The force summary is the tenth force item of a position (the level-1 chapter's numbering).
    static constexpr int kForceItems = 10;
    static constexpr int kSummaryItem = 9;

    explicit FootingLevel2Chapter(AbutmentReportContext& context);

    std::string ChapterTitle() const override;
    void SetObserver(report::TableObserver* observer);

    // The kind and section a result-pane item of the check part shows; false for other items.
    static bool ItemSelects(int item, int& kind, int& section);

    FootingCheckBlocks& Blocks() { return blocks_; }
    FootingForceBlocks& Forces() { return forces_; }
    FootingWeightBlocks& Weights() { return weights_; }
    const report::Level2CaseTables& Tables() const { return tables_; }
    const report::FootingLevel2Blocks& Level2Blocks() const { return level2_; }

private:
    int CheckPrintState(int kind, int section, int side, std::ptrdiff_t position) const override;
    bool AnyCheckPositionPrintable(int kind, int section, int side) const override;
    int CheckPositionCount(int kind, int section, int side) const override;
    int Level2CaseCount(int kind, int section, int side, std::ptrdiff_t position) const override;
    std::string CheckGroupTitle(int section, int side) const override;
    int PrintDesignConditions(graphics::DrawingSurface* surface, int y, int chapterNumber, int section,
                              bool firstOnPage) override;
    int PrintSectionPlan(graphics::DrawingSurface* surface, int y) override;
    bool SectionPlanBeginsPage(int y) const override;
    int PrintCheckGroupHeading(graphics::DrawingSurface* surface, int y, int chapterNumber, int section,
                               int subsection, int kind, int checkSection, int side) override;
    int PrintCheckResult(graphics::DrawingSurface* surface, int y, int chapterNumber, int section, int subsection,
                         int itemNo, int kind, int checkSection, int side, std::ptrdiff_t position,
                         bool firstOnPage) override;
    void BeginCheckStep(report::StepWalk& walk, int kind) override;
    bool PlaceForces(PositionUnits& at) override;
    bool PlaceShearWriteUp(PositionUnits& at) override;
    bool PlaceResultTable(PositionUnits& at) override;

    AbutmentReportContext& abutment_;
    FootingCheckBlocks blocks_;
    FootingForceBlocks forces_;
    FootingWeightBlocks weights_;
    AbutmentRcWriter<report::Level2CaseTables> tables_;
    AbutmentRcWriter<report::FootingLevel2Blocks> level2_;
};

}  // namespace abutment
