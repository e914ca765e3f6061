#pragma once
// Chapter 3 of the abutment report, "胸壁の設計": the parapet's design conditions (section 1), the
// bending check (section 2, always numbered and listed) and the shear check (section 3, when either
// face's shear check is on) of each face whose check is on, every group and every face on pages of
// its own. A unit's key is (group, face, block, item or first position/column); a page opening at a
// unit keeps the group, the section number, the face's subsection number and the key. The "(%d)"
// numbers of a face follow from which force kinds its check root holds, so a page resuming inside a
// face counts them again.
//
// Group 0 blocks (key (0, block, item)): 0 the design conditions, 1 the parapet's earth pressure
// (items 0..3, a page resuming at its item), 2 the dimension figure, 3 the slab and T-load table.
//
// Face blocks: 1 approach slab, 2 T-load, 3 earth pressure, 4 arbitrary loads (each items 0..2,
// detailed print only, when the face's first result holds that force kind), 6 the force summary
// (detailed, split by check positions), 7 the stress results (in summary print with the face's
// headings), 8 the shear write-up (shear group, detailed, steps 0..8), 9 the result table (split by
// columns of positions or cases).
//
// Group 3, "落橋防止構造に対する照査" (when the device's bending check is on under edition index 3 or
// above): section 4, or 3 when printing without the shear group; its parts (1) bending, and with a
// shear check on (2) punching shear and (3) shear capacity, each on pages of its own.
//
// Result pane: items 3 and 20 show group 0, 21 the bending, 22 the shear, 23 the device group; the
// section numbers are those of the full chapter (the shear group keeps 3 whether or not it is shown).

#include "abutment/report/chapters/parapet/parapet_device_sections.h"
#include "abutment/report/chapters/parapet/parapet_sections.h"
#include "common/report/chapter/step_chapter.h"

#include <string>

namespace abutment {

class AbutmentReportContext;

class ParapetChapter : public report::StepChapter {
public:
    static constexpr int kChapter = 3;
    static constexpr int kItemChapter = 3;
    static constexpr int kItemConditions = 20;
    static constexpr int kItemBending = 21;
    static constexpr int kItemShear = 22;
    static constexpr int kItemDevice = 23;
    enum Group { kConditions = 0, kBending = 1, kShear = 2, kDevice = 3, kGroupCount = 4 };
    enum FaceBlock { kWeight = 0, kSlab = 1, kTLoad = 2, kEarthPressure = 3, kAnyload = 4, kSummary = 6, kStress = 7, kWriteUp = 8,
                     kTable = 9 };

    explicit ParapetChapter(AbutmentReportContext& context);

    std::string ChapterTitle() const override;
    bool IsStepPrinted(int step) const override;
    // The group a result item shows (-1: none of this chapter).
    static int ItemGroup(int item);
    // The section number of a group (the shear group is 3 also when it is not printed in the pane).
    int SectionNumber(int group) const;

    ParapetSections& Sections() { return sections_; }
    ParapetDeviceSections& Device() { return device_; }

protected:
    void Enter(report::StepWalk& walk, int step, bool printed) const override;
    bool WalkStep(report::StepWalk& walk, int step, int chapterNumber) override;

private:
    bool WalkConditions(report::StepWalk& walk, int chapterNumber);
    bool WalkFaces(report::StepWalk& walk, int group, int chapterNumber);
    bool WalkFace(report::StepWalk& walk, int group, int face, int chapterNumber);
    bool WalkDevice(report::StepWalk& walk, int chapterNumber);
    void Contents(const report::StepWalk& walk, int level, int chapterNumber, int section, int subsection,
                  const std::string& title);

    AbutmentReportContext& abutment_;
    ParapetSections sections_;
    ParapetDeviceSections device_;
};

}  // namespace abutment
