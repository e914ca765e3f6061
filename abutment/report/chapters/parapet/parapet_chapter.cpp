/*
 * Walks the parapet chapter unit by unit, with each step of the base chapter being one group.
 * Enter stores the group's section number in walk.heading, and WalkStep relies on it, so Enter has
 * to come first. The Walk methods then offer their units to walk.Place or walk.Runs in a fixed
 * order, each with a key and a writer that draws or, given a null surface, measures. A false
 * result is passed straight up and ends the walk at that unit. Keys and order must therefore stay
 * the same from one pass to the next.
 */
#include "abutment/report/chapters/parapet/parapet_chapter.h"

#include "abutment/calc/parapet/parapet_forces.h"
#include "abutment/model/parapet/parapet_info.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/report/abutment_report_context.h"
#include "abutment/report/chapters/report_tables.h"
#include "common/report/chapter/step_walk.h"
#include "common/report/layout/report_page.h"
#include "common/report/text/report_text.h"

#include <algorithm>

namespace abutment {

using graphics::DrawingSurface;

namespace {

// Indexed by the step number, so the order must follow the Group enum.
constexpr const char* kParapetGroupTitles[] = {"設計条件", "曲げモーメントに対する照査", "せん断力に対する照査",
                                               "落橋防止構造に対する照査"};

// Force kinds of the force blocks 0..4.
constexpr int kParapetBlockKinds[] = {1, 5, 6, 7, 16};

}  // namespace

// The base class is given kGroupCount steps, which makes a step number the same thing as a Group
// value throughout this class.
ParapetChapter::ParapetChapter(AbutmentReportContext& context)
    : report::StepChapter(context, kChapter, kGroupCount), abutment_(context), sections_(context),
      device_(context) {}

std::string ParapetChapter::ChapterTitle() const { return GetReportChapterName(kChapter, 1); }

// Two items lead to the conditions group. The -1 for other items equals no step, so IsStepPrinted
// then rejects every group in the result pane.
int ParapetChapter::ItemGroup(int item) {
    switch (item) {
    case kItemChapter:
    case kItemConditions: return kConditions;
    case kItemBending: return kBending;
    case kItemShear: return kShear;
    case kItemDevice: return kDevice;
    default: return -1;
    }
}

// In the result pane a group must match the selected item and still pass its own check below.
// Selecting item 22 with the shear check off on both faces therefore shows nothing.
bool ParapetChapter::IsStepPrinted(int step) const {
    if (Context().InResultPane() && ItemGroup(Context().CurrentResultItem()) != step) return false;
    switch (step) {
    case kConditions:
    case kBending: return true;
    case kShear: return abutment_.Model().GetParapetInfo().IsShearCheckOn(-1) != 0;
    case kDevice: return calc::IsFallPreventionBendingOn(abutment_.Model()) != 0;
    default: return false;
    }
}

// Normally the group value plus one. The device group is section 4 when shear is printed and 3
// when it is not, which keeps the printed numbers without a gap. In the pane it stays 4, as 3 + 1.
int ParapetChapter::SectionNumber(int group) const {
    // Printing without the shear group, the device group takes its number.
    if (group == kDevice && !Context().InResultPane() &&
        abutment_.Model().GetParapetInfo().IsShearCheckOn(-1) == 0)
        return 3;
    return group + 1;
}

// The subsection starts at 1 and is overwritten by WalkFaces for each face it visits.
void ParapetChapter::Enter(report::StepWalk& walk, int step, bool) const {
    walk.heading = SectionNumber(step);
    walk.sub = 1;
}

void ParapetChapter::Contents(const report::StepWalk& walk, int level, int chapterNumber, int section,
                              int subsection, const std::string& title) {
    // Entries are added in the measuring pass alone; the drawing pass runs through the same calls
    // and would otherwise list each heading twice.
    if (!walk.measuring) return;
    // The pane keeps the group headings and leaves out the face headings of level 2.
    if (level >= 2 && Context().InResultPane()) return;
    AddHeadingContents(level, chapterNumber, section, subsection, -1, title, Pages().GetPageCount());
}

// Bending and shear share WalkFaces, which tells them apart by the step value.
bool ParapetChapter::WalkStep(report::StepWalk& walk, int step, int chapterNumber) {
    Contents(walk, 1, chapterNumber, walk.heading, -1, kParapetGroupTitles[step]);
    if (step == kConditions) return WalkConditions(walk, chapterNumber);
    if (step == kDevice) return WalkDevice(walk, chapterNumber);
    return WalkFaces(walk, step, chapterNumber);
}

bool ParapetChapter::WalkConditions(report::StepWalk& walk, int ch) {
    const int section = walk.heading;
    if (!walk.Place({kConditions, 0, -1, -1, -1},
                    [&](DrawingSurface* s, int y, bool first) {
                        return sections_.PrintDesignConditions(s, y, ch, section, first);
                    },
                    true))
        return false;
    // The parapet's earth pressure, items 0..3; a page breaking inside it resumes at its item.
    for (int item = 0; item < 4; ++item)
        if (!walk.Place({kConditions, 1, item, -1, -1}, [&, item](DrawingSurface* s, int y, bool first) {
                return sections_.PrintEarthPressure(s, y, ch, section, item, first);
            }))
            return false;
    if (!walk.Place({kConditions, 2, -1, -1, -1},
                    [&](DrawingSurface* s, int y, bool) { return sections_.PrintDimensionFigure(s, y); }))
        return false;
    return walk.Place({kConditions, 3, -1, -1, -1},
                      [&](DrawingSurface* s, int y, bool first) { return sections_.PrintSlabTLoadData(s, y, first); });
}

// Runs through both faces for one group, using the moment or the shear switch of each face.
bool ParapetChapter::WalkFaces(report::StepWalk& walk, int group, int ch) {
    const CParapetInfo& parapet = abutment_.Model().GetParapetInfo();
    const bool bending = group == kBending;
    int subsection = 0;
    for (int face = 0; face < 2; ++face) {
        const bool on = bending ? parapet.IsMomentCheckOn(face) != 0 : parapet.IsShearCheckOn(face) != 0;
        // A skipped face takes no number: with only face 1 switched on, that face becomes
        // subsection 1.
        if (!on) continue;
        ++subsection;
        // Subsections count the faces whose check is on (a resuming page counts them alike).
        walk.sub = subsection;
        Contents(walk, 2, ch, walk.heading, subsection, report::FormatText("%s側鉄筋の照査", GetFaceName(face)));
        if (!WalkFace(walk, group, face, ch)) return false;
    }
    return true;
}

// Places all units of one face. block.item is the running number in the headings and rises only
// after something was printed under it. In detailed print with weight and earth pressure forces
// present, these are 1 and 2, the force summary is 3 and the stress results are 4.
bool ParapetChapter::WalkFace(report::StepWalk& walk, int group, int face, int ch) {
    const bool bending = group == kBending;
    const bool detailed = Context().IsDetailedPrint(kChapter) != 0;
    CTarvoACalc& model = abutment_.Model();
    ParapetSections::FaceBlock block;
    block.chapterNumber = ch;
    block.section = walk.heading;
    block.subsection = walk.sub;
    block.face = face;
    block.bending = bending;
    block.item = 1;
    bool faceStarted = false;  // the face's first unit opens a page of its own
    // Asks for a new page for the first unit placed and for none after it, whichever unit that
    // turns out to be.
    const auto place = [&](const report::StepKey& key, const report::SectionWriter& writer) {
        const bool newPage = !faceStarted;
        faceStarted = true;
        return walk.Place(key, writer, newPage);
    };
    if (detailed) {
        for (int b = kWeight; b <= kAnyload; ++b) {
            // A force kind missing from the face's results is skipped before the number is raised,
            // so the numbers stay consecutive.
            if (!calc::ParapetResultHasForceKind(model, face, kParapetBlockKinds[b], bending ? 1 : 0)) continue;
            // The weight block has two parts and the other force blocks have three. All parts of a
            // block share one number.
            for (int part = 0; part < (b == kWeight ? 2 : 3); ++part) {
                // The writer holds its own copy of the block, so the later increase of block.item
                // cannot change the number it prints.
                const ParapetSections::FaceBlock numbered = block;
                const auto writer = [this, numbered, b, part](DrawingSurface* s, int y, bool first) {
                    switch (b) {
                    case kWeight: return sections_.PrintWeightForces(s, y, numbered, part, first);
                    case kSlab: return sections_.PrintSlabForces(s, y, numbered, part, first);
                    case kTLoad: return sections_.PrintTLoadForces(s, y, numbered, part, first);
                    case kEarthPressure: return sections_.PrintEarthPressureForces(s, y, numbered, part, first);
                    default: return sections_.PrintAnyloadForces(s, y, numbered, part, first);
                    }
                };
                if (!place({group, face, b, part, -1}, writer)) return false;
            }
            ++block.item;
        }
        // Without any force block the headings that the first one brings open the face.
        if (block.item == 1 &&
            !place({group, face, 5, -1, -1}, [this, block](DrawingSurface* s, int y, bool) {
                // This unit is keyed as block 5, a value FaceBlock leaves free between kAnyload
                // and kSummary, so its key differs from those of the real blocks.
                return sections_.PrintCheckHeading(s, y, block.chapterNumber, block.section, block.subsection,
                                                   block.face, block.bending);
            }))
            return false;
        // The force summary: as many check positions as fit, the rest on the next pages.
        const int count = sections_.PositionCount(!bending, face);
        const int item = block.item;
        const bool newPage = !faceStarted;
        faceStarted = true;
        // Measures a range of positions with a null surface at y 0, since only the height matters
        // for comparing it with the room left on the page.
        const auto summaryHeight = [this, item, bending, face](int first, int last, bool firstOnPage) {
            return sections_.PrintForceSummary(nullptr, 0, item, !bending, face, first, last, firstOnPage);
        };
        if (!walk.Runs({group, face, kSummary, -1, 0}, 4,
                       [&](int y, int first, bool firstOnPage) {
                           if (first >= count) return report::RowRun::Done();
                           const int last = report::FitRun(first, count - 1, Page().GetRoomBelow(y), firstOnPage,
                                                           [&](int f, int l) { return summaryHeight(f, l, firstOnPage); });
                           // Not even one position fits, so the page is reported full and the same
                           // first position is tried again on the next one.
                           if (last < first) return report::RowRun{report::RowRun::Kind::PageFull, first, first - 1, first};
                           return report::RowRun{report::RowRun::Kind::Run, first, last, last + 1};
                       },
                       [&](DrawingSurface* s, int y, int first, int last, bool firstOnPage) {
                           return sections_.PrintForceSummary(s, y, item, !bending, face, first, last, firstOnPage);
                       },
                       false, newPage))
            return false;
        // With no check positions no summary was printed, so its number goes to the stress results
        // instead.
        if (count > 0) ++block.item;
    }
    // The stress results (in summary print with the face's headings, on a page of its own).
    {
        const ParapetSections::FaceBlock numbered = block;
        if (!place({group, face, kStress, -1, -1}, [this, numbered](DrawingSurface* s, int y, bool first) {
                return sections_.PrintStressResults(s, y, numbered, first);
            }))
            return false;
        ++block.item;
    }
    // The shear write-up, step by step (detailed print).
    if (!bending && detailed)
        for (int step = 0; step < 9; ++step)
            if (!place({group, face, kWriteUp, step, -1}, [this, face, step](DrawingSurface* s, int y, bool first) {
                    return sections_.PrintShearWriteUp(s, y, face, step, first);
                }))
                return false;
    // The result table across the check positions (bending) or load cases (shear).
    const int count = bending ? sections_.PositionCount(false, face) : sections_.PositionCount(true, face);
    const int perLine = bending ? sections_.BendingColumnsPerLine() : sections_.ShearColumnsPerLine();
    // The same function measures and draws, so the height tested below is that of the table that
    // gets printed.
    const auto table = [this, bending, face](DrawingSurface* s, int y, int first, int last, bool firstOnPage) {
        return bending ? sections_.PrintBendingTable(s, y, face, first, last, firstOnPage)
                       : sections_.PrintShearTable(s, y, face, first, last, firstOnPage);
    };
    const bool newPage = !faceStarted;
    return walk.Runs({group, face, kTable, -1, 0}, 4,
                     [&](int y, int first, bool firstOnPage) {
                         if (first >= count) return report::RowRun::Done();
                         // A single column is measured to decide whether the table still fits; the
                         // number of columns is then set by perLine, not by height.
                         const int h = table(nullptr, y, first, first, firstOnPage);
                         if (h < 0) return report::RowRun::Error();
                         // A table that already opens the page is printed even if it is too tall.
                         // Reporting the page full there would only lead to another page with the
                         // same result.
                         if (h > Page().GetRoomBelow(y) && !firstOnPage)
                             return report::RowRun{report::RowRun::Kind::PageFull, first, first - 1, first};
                         // With 10 columns in total and 6 per line, the first run covers 0 to 5
                         // and the second min(6 + 6 - 1, 9) = 9, so 6 to 9. The lower limit of 1
                         // keeps the run moving forward if perLine is 0 or less.
                         const int last = std::min(first + std::max(1, perLine) - 1, count - 1);
                         return report::RowRun{report::RowRun::Kind::Run, first, last, last + 1};
                     },
                     table, false, newPage);
}

// Places the bending part and, with a shear check on for either face, the punching and shear
// capacity parts after it.
bool ParapetChapter::WalkDevice(report::StepWalk& walk, int ch) {
    const int section = walk.heading;
    const bool shear = abutment_.Model().GetParapetInfo().IsShearCheckOn(-1) != 0;
    const int blocks[] = {ParapetDeviceSections::kBendingBlocks, ParapetDeviceSections::kPunchingBlocks,
                          ParapetDeviceSections::kCapacityBlocks};
    for (int part = 0; part < (shear ? 3 : 1); ++part) {
        bool opened = false;
        for (int b = 0; b < blocks[part]; ++b) {
            // Chapter and section numbers go to the bending part alone; the other two parts are
            // printed without them.
            const auto writer = [this, part, b, ch, section](DrawingSurface* s, int y, bool first) {
                switch (part) {
                case 0: return device_.PrintBendingCheck(s, y, ch, section, b, first);
                case 1: return device_.PrintPunchingCheck(s, y, b, first);
                default: return device_.PrintShearCapacityCheck(s, y, b, first);
                }
            };
            // The first block of each part asks for a new page, and the blocks after it follow on.
            // Part and block number are in the key, so every block has a key of its own.
            if (!walk.Place({kDevice, part, b, -1, -1}, writer, !opened)) return false;
            opened = true;
        }
    }
    return true;
}

}  // namespace abutment
