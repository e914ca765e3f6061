#pragma once
// Chapter 3 of the pier report, "梁の設計": the cap beam's design conditions (section 0), its
// bending check (section 1, when a bending check is on) and its shear check (section 2, when a
// shear check is on and the shear calculation is done), each (beam, direction) block on pages of
// its own:
//
//   bending items   0 self weight (parts 0, 1)      6 level-2 self weight (per level-2 case)
//                   1 superstructure per case       7 level-2 superstructure per level-2 case
//                   2 force totals (split by case)  8 level-2 force totals (split)
//                   3 section data                  9 level-2 section data
//                   4 corbel check / 5 bending check (split by blocks of cases)
//                  10 level-2 bending check (split)
//   shear items     0 headings and position figure  4 level-2 write-up (parts 0..2)
//                   1 write-up (parts 0..9)         5 level-2 correction factors (split)
//                   2 correction factors (split)    6 level-2 capacities per level-2 case (split)
//                   3 results per load case (split)
//
// Items 0-2 and 6-8 of bending, 1 and 4 of shear print only in detail print (always in the result
// pane). A unit's key is (section, beam, direction, item × 1000 + case, part or first row); a page
// opening at a unit keeps in its record the section index (start section), the section number
// (section counter), the running table number n (position 1), and beam, direction, item × 1000 +
// case and the part or first row (positions 3..6).
//
// Result pane: items 3 and 18 show section 0; 19, 21 the bending of beam 0 and 22 of beam 1; 20,
// 23 the shear of beam 0 and 24 of beam 1 (an item whose beam has no check lays out nothing and
// fails). There the shear section keeps its number 3 without a bending section.

#include "common/report/chapter/chapter_writer.h"
#include "pier/report/report_kit.h"
#include "pier/report/chapters/beam/beam_bending_sections.h"
#include "pier/report/chapters/beam/beam_force_sections.h"
#include "pier/report/chapters/beam/beam_shear_sections.h"
#include "pier/report/sections/input/members/beam/beam_level2_data_section.h"

#include <functional>
#include <string>
#include <vector>

namespace pier {

class PierReportContext;

class BeamChapter : public report::ChapterWriter {
public:
    explicit BeamChapter(PierReportContext& context, int chapterIndex = kChapter);

    static constexpr int kChapter = 3;

    std::string ChapterTitle() const override;
    bool Paginate(graphics::DrawingSurface* surface) override;
    bool PrintPage(graphics::DrawingSurface& surface, const CPrintPageManageInfo& record) override;

    void SetObserver(TableObserver* observer);

    // What the run lays out: the sections, their numbers and the beams shown.
    struct Plan {
        bool conditions = false;
        bool bending = false;
        bool shear = false;
        int onlyBeam = -1;  // the result pane's beam, −1 all
        bool fails = false; // a result-pane item whose beam has no check
        int bendingNumber = 2;
        int shearNumber = 2;
        bool detailed = true;
    };
    Plan MakePlan() const;

private:
    bool Walk(report::PageFlow& flow, const CPrintPageManageInfo& from, bool measuring);
    bool WalkConditions(StepWalk& walk, int chapterNumber);
    // The (beam, direction) blocks of a section whose check is on, with their numbers and contents.
    using BlockWalker = std::function<bool(const BeamHeadingNumbers& numbers, int beam, int direction)>;
    bool WalkBlocks(StepWalk& walk, const Plan& plan, int chapterNumber, int section, BeamCheck check,
                    const BlockWalker& block);
    bool WalkBending(StepWalk& walk, const Plan& plan, int chapterNumber);
    bool WalkShear(StepWalk& walk, const Plan& plan, int chapterNumber);
    bool WalkBendingBlock(StepWalk& walk, const Plan& plan, BeamHeadingNumbers numbers, int beam, int direction);
    bool WalkShearBlock(StepWalk& walk, const Plan& plan, BeamHeadingNumbers numbers, int beam, int direction);
    // Item 10 of bending (the level-2 bending check), item 1 of shear (the write-up parts 0..9) and
    // item 4 of shear (the level-2 write-up, on a page of its own).
    bool WalkLevel2BendingCheck(StepWalk& walk, int beam);
    bool WalkShearWriteUp(StepWalk& walk, int beam, int direction);
    bool WalkLevel2ShearWriteUp(StepWalk& walk, const BeamHeadingNumbers& numbers, int beam);

    // Contents entries wait for the page their first unit lands on.
    void Contents(int level, const BeamHeadingNumbers& numbers, const std::string& title);
    void FlushContents(const report::PageFlow& flow);
    struct PendingContents {
        int level;
        BeamHeadingNumbers numbers;
        std::string title;
    };
    std::vector<PendingContents> pending_;
    bool measuring_ = false;

    PierReportContext& pier_;
    BeamForceSections forces_;
    BeamBendingSections bending_;
    BeamShearSections shear_;
    BeamLevel2DataSection level2Data_;
};

}  // namespace pier
