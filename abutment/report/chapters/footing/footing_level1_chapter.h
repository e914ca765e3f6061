#pragma once
// Chapter 5 of the abutment report, "フーチングの設計(レベル１地震動)": the footing checked against
// the level-1 earthquake by allowable stresses, walked as both programs walk their footing chapters
// (common/report/footing/footing_check_walk.h) over the abutment's blocks:
//
//    0       chapter title, "設計条件" and the footing's design conditions    detailed print
//    1       the plan with the check sections A to D                         detailed print
//    2..9    "曲げモーメントに対する照査": section 0..3, side 0..1             a position prints
//   10..17   "せん断力に対する照査": the same                                  a position prints
//
// A position printed in detail with print state 2 lists its forces first (footing_force_blocks.h),
// each force item taking the next number only when it prints; its check result follows as
// "(n)応力計算結果", then (shear) the shear details and the result tables in blocks of case columns.
// The plan takes the room left below the design conditions, but begins a page of its own when that
// room is less than FootingCheckBlocks::kPlanLeastHeightMm.
//
// Result items: 5 and 28 show the design conditions and the plan, 29 (as 31) and 31..34 the bending
// check of section 0..3, 30 (as 35) and 35..38 the shear check.

#include "abutment/report/chapters/footing/footing_check_blocks.h"
#include "abutment/report/chapters/footing/footing_force_blocks.h"
#include "abutment/report/chapters/footing/footing_weight_blocks.h"
#include "common/report/footing/footing_check_walk.h"

namespace abutment {

class AbutmentReportContext;

class FootingLevel1Chapter : public report::FootingCheckWalk {
public:
    static constexpr int kChapter = 5;
    static constexpr int kStepCount = 18;
    static constexpr int kItemConditions = 28;
    static constexpr int kItemBendingFirst = 29;
    static constexpr int kItemSectionFirst = 31;

    explicit FootingLevel1Chapter(AbutmentReportContext& context);

    std::string ChapterTitle() const override;
    void SetObserver(report::TableObserver* observer);
    FootingCheckBlocks& Blocks() { return blocks_; }
    FootingForceBlocks& Forces() { return forces_; }
    FootingWeightBlocks& Weights() { return weights_; }

private:
    int CheckPrintState(int kind, int section, int side, std::ptrdiff_t position) const override;
    bool AnyCheckPositionPrintable(int kind, int section, int side) const override;
    int CheckPositionCount(int kind, int section, int side) const override;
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
};

}  // namespace abutment
