/*
 * Walks the wall chapter step by step and hands its blocks, one at a time and each under a key, to
 * the step walk; the drawing itself is left to the section writers held as members. IsStepPrinted
 * decides from the print mode, the result pane and the model whether a step appears. Enter then
 * stores the section and sub-part numbers in the walk, and WalkStep adds the contents entries and
 * passes the step to the walker of its section. The walkers read those numbers from the walk, so
 * Enter has to run before them. A placement that returns false ends the walker at once, and the
 * false is passed up through WalkStep.
 */
#include "abutment/report/chapters/wall/wall_chapter.h"

#include "abutment/calc/earth/earth_press_selection.h"
#include "abutment/calc/earth/earth_press_tables.h"
#include "abutment/calc/wall/wall_design_forces.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/wall/wall_info.h"
#include "abutment/report/abutment_report_context.h"
#include "abutment/report/chapters/report_tables.h"
#include "common/report/layout/report_page.h"

#include <algorithm>

namespace abutment {

namespace {

using graphics::DrawingSurface;
using report::RowRun;
using report::StepKey;
using report::StepWalk;

constexpr int kWallMember = calc::EarthPressMember::Wall;

// Part indices of the bending and shear steps (inner position 1).
constexpr int kWcOpening = 0;
// Bending and shear number their parts separately, so value 1 means section changes in one and
// resisting shear in the other. The keys still differ because their first entry is the step.
constexpr int kWcChanges = 1;
constexpr int kWcSections = 2;
constexpr int kWcResisting = 1;
constexpr int kWcHoops = 2;
constexpr int kWcWriteUp = 3;
constexpr int kWcCases = 4;
// A check section's elements: 0 the header, 1 the result table, 2 + m the minimum-rebar table of check m.
constexpr int kWcResultElement = 1;
// The check number m is added to this base, so check 0 is element 2 and check 1 is element 3. It
// has to stay above the result table's element 1, or two tables of one section would share a key.
constexpr int kWcMinimumElement = 2;

// Places a sub-part's unit; the first unit of the sub-part that prints begins a page.
bool WcPlaceOpening(StepWalk& walk, const StepKey& key, bool& opened, const report::SectionWriter& writer) {
    // Read before the writer runs, because the writer changes the flag. With block heights 0, 120
    // and 80, the first two blocks ask for a new page and the third follows on: a block that
    // prints nothing does not use up the page start.
    const bool newPage = !opened;
    return walk.Place(
        key,
        [&](DrawingSurface* s, int y, bool first) {
            // Only a positive height counts as printed; 0 and the negative failure value leave the
            // flag as it was.
            const int h = writer(s, y, first);
            if (h > 0) opened = true;
            return h;
        },
        newPage);
}

}  // namespace

// The default callbacks capture this, so they are tied to this very object and may be called only
// while it lives.
WallChapter::WallChapter(AbutmentReportContext& context)
    : report::StepChapter(context, kChapter, kStepCount), abutment_(context), own_(context), changes_(context),
      base_(context), forces_(context), conditions_(context), earth_(context), hoops_(context) {
    // Defaults for the arbitrary-load step. SetAnyloadWriters replaces the whole set, so a
    // callback left out there is empty and does not fall back to these; WalkForces tests for that
    // before calling.
    anyloads_.loadCount = [this] { return forces_.LoadCount(); };
    anyloads_.load = [this](DrawingSurface* s, int y, int ch, int sec, int sub, int load, bool firstOnPage) {
        return forces_.PrintWallAnyloadForces(s, y, ch, sec, sub, load, firstOnPage ? 1 : 0);
    };
    anyloads_.caseRun = [this](int y, int c, int first, bool firstOnPage) {
        return forces_.WallCaseAnyloadRun(y, c, first, firstOnPage);
    };
    // The chapter and section numbers are part of the callback's signature but are dropped here,
    // since the row writer does not take them.
    anyloads_.caseRows = [this](DrawingSurface* s, int y, int, int, int c, int first, int last, bool firstOnPage) {
        return forces_.PrintWallCaseAnyloadForces(s, y, c, first, last, firstOnPage ? 1 : 0);
    };
}

std::string WallChapter::ChapterTitle() const { return GetReportChapterName(kChapter, 1); }

// Passes the observer on to the seven section writers. A writer added to the chapter needs its own
// line here, or its tables go unobserved.
void WallChapter::SetObserver(report::TableObserver* observer) {
    own_.SetObserver(observer);
    changes_.SetObserver(observer);
    base_.SetObserver(observer);
    forces_.SetObserver(observer);
    conditions_.SetObserver(observer);
    earth_.SetObserver(observer);
    hoops_.SetObserver(observer);
}

// Returns 0 for a foreign item, which equals no result of SectionOfStep (1 to 4), so such an item
// prints no step of this chapter in the pane.
int WallChapter::SectionOfItem(int item) {
    switch (item) {
    case 4:
    case 24: return 1;
    case 25: return 2;
    case 26: return 3;
    case 27: return 4;
    default: return 0;
    }
}

// The order of the tests matters: kConditions is also below kBending and would otherwise land in
// section 2. Steps 1 to 6 give 2, step 7 gives 3 and step 8 gives 4.
int WallChapter::SectionOfStep(int step) {
    if (step == kConditions) return 1;
    if (step < kBending) return 2;
    return step == kBending ? 3 : 4;
}

const char* WallChapter::StepTitle(int step) {
    switch (step) {
    case kConditions: return WallSections::kConditionsTitle;
    case kReaction: return WallSections::kReactionTitle;
    case kSelfWeight: return WallSections::kSelfWeightTitle;
    case kOverload: return OverloadSection::kTitle;
    case kEarthPressure: return EarthPressureSections::kAbutBackTitle;
    case kAnyload: return WallForceSections::kAnyloadTitle;
    case kSummary: return WallBaseForceSections::kSummaryTitle;
    case kBending: return WallSections::kBendingTitle;
    case kShear: return WallSections::kShearTitle;
    default: return "";
    }
}

bool WallChapter::IsDetailed() const { return abutment_.IsDetailedPrint(kChapter) != 0; }

// Uses no state of the walk, so SubsectionOf and WalkStep can ask about other steps while one is
// being walked. The numbering and the section's contents entry both rest on these answers.
bool WallChapter::IsStepPrinted(int step) const {
    if (step < 0 || step >= kStepCount) return false;
    // In the pane a step must first belong to the section of the current item; the conditions
    // below then still apply. Item 26, for example, leaves only the bending step.
    if (abutment_.InResultPane() && SectionOfItem(abutment_.CurrentResultItem()) != SectionOfStep(step)) return false;
    const CTarvoACalc& model = abutment_.Model();
    switch (step) {
    case kConditions:
    case kBending: return true;
    case kOverload: return IsDetailed() && calc::IsParapetTopOverloadActive(model, -1) != 0;
    case kAnyload: {
        const CAnyloadNumberSet& loads = model.GetWallInfo().GetAnyloadNumbers();
        // The numbers are held in two lists, and an entry in either one is enough.
        return IsDetailed() && loads.GetFirstLength() + loads.GetSecondLength() > 0;
    }
    // Does not ask for detailed print: the summary print has this step too, and WalkShear leaves
    // out its detailed parts itself.
    case kShear: return model.IsCalcDone(CTarvoACalc::kWallShear, 0) != 0;
    default: return IsDetailed();
    }
}

// Counts the printed steps from kReaction up to and including this one, so a step left out leaves
// no gap. In a detailed print without overload but with arbitrary loads, the reaction is 1, self
// weight 2, earth pressure 3, arbitrary loads 4 and the summary 5.
int WallChapter::SubsectionOf(int step) const {
    if (step < kReaction || step > kSummary) return 1;
    int sub = 0;
    for (int s = kReaction; s <= step; ++s) sub += IsStepPrinted(s) ? 1 : 0;
    // In a summary print the count is 0, and the number is raised to 1.
    return std::max(sub, 1);
}

// Sets the numbers whether or not the step prints; the flag for that is ignored.
void WallChapter::Enter(StepWalk& walk, int step, bool) const {
    walk.heading = SectionOfStep(step);
    walk.sub = SubsectionOf(step);
}

// Has to be called before the heading's first block is placed, because the page count at that
// moment stands for the page about to be added.
void WallChapter::Contents(StepWalk& walk, int chapterNumber, int level, int subsection, const std::string& title) {
    // The step walk also runs to draw; adding entries then as well would list the headings twice.
    if (!walk.measuring) return;
    // The pane lists the sections alone, so the entries of the sub-parts are dropped.
    if (level > 1 && abutment_.InResultPane()) return;
    // Every heading listed here begins a page: the next one the chapter adds.
    AddHeadingContents(level, chapterNumber, walk.heading, level > 1 ? subsection : -1, -1, title,
                       Pages().GetPageCount());
}

bool WallChapter::WalkStep(StepWalk& walk, int step, int ch) {
    if (step == kConditions) return WalkConditions(walk, ch);
    if (step < kBending) {
        // The section's entry comes with its first sub-part that prints.
        bool first = true;
        // Looks for an earlier printed step of section 2. For kReaction the loop does not run and
        // the flag stays true; at kSelfWeight in a detailed print the reaction has already
        // printed, so the section is not listed again.
        for (int s = kReaction; s < step; ++s) first = first && !IsStepPrinted(s);
        if (first) Contents(walk, ch, 1, -1, WallSections::kForcesTitle);
        Contents(walk, ch, 2, walk.sub, StepTitle(step));
        return WalkForces(walk, step, ch);
    }
    if (step == kBending) return WalkBending(walk, ch);
    return WalkShear(walk, ch);
}

bool WallChapter::WalkConditions(StepWalk& walk, int ch) {
    const int sec = walk.heading;
    Contents(walk, ch, 1, -1, WallSections::kConditionsTitle);
    // Entries of a key that a block does not use are -1. Only this first block asks for a new
    // page; the earth pressure parts and the figure follow on where they fit.
    if (!walk.Place({kConditions, 0, -1, -1, -1},
                    [&](DrawingSurface* s, int y, bool first) {
                        return own_.PrintWallDesignConditions(s, y, ch, sec, first ? 1 : 0);
                    },
                    true))
        return false;
    for (int part = 0; part < 4; ++part)
        if (!walk.Place({kConditions, 1, part, -1, -1}, [&](DrawingSurface* s, int y, bool first) {
                return conditions_.PrintEarthPressureSection(s, y, ch, sec, part, kWallMember, 1, first ? 1 : 0);
            }))
            return false;
    return walk.Place({kConditions, 2, -1, -1, -1}, [&](DrawingSurface* s, int y, bool first) {
        return own_.PrintWallDimensionFigure(s, y, first ? 1 : 0);
    });
}

// One flag serves all blocks of a step, so the step asks for a new page until something has
// printed and then runs on. Earth pressure keeps flags of its own.
bool WallChapter::WalkForces(StepWalk& walk, int step, int ch) {
    const CTarvoACalc& model = abutment_.Model();
    const int sec = walk.heading;
    const int sub = walk.sub;
    bool opened = false;
    switch (step) {
    case kReaction:
        // Runs over the calculation cases, whereas the arbitrary loads and the summary run over
        // the wall-base cases. The two counts come from different calls, so an index of one must
        // not be used for the other.
        for (int c = 0; c < model.GetCalcCases().GetCalcCaseCount(0); ++c)
            if (!WcPlaceOpening(walk, {step, c, -1, -1, -1}, opened, [&](DrawingSurface* s, int y, bool first) {
                    return own_.PrintWallBaseReactionForces(s, y, ch, sec, sub, c, first ? 1 : 0);
                }))
                return false;
        return true;
    case kSelfWeight:
        for (int item = 0; item < 2; ++item)
            if (!WcPlaceOpening(walk, {step, item, -1, -1, -1}, opened, [&](DrawingSurface* s, int y, bool first) {
                    return own_.PrintWallSelfWeightForces(s, y, ch, sec, sub, item, first ? 1 : 0);
                }))
                return false;
        return true;
    case kOverload:
        for (int state = 0; state < 2; ++state)
            if (!WcPlaceOpening(walk, {step, state, -1, -1, -1}, opened, [&](DrawingSurface* s, int y, bool first) {
                    return forces_.PrintWallOverloadForces(s, y, ch, sec, sub, state, first ? 1 : 0);
                }))
                return false;
        return true;
    case kEarthPressure: return WalkEarthPressure(walk, ch);
    case kAnyload: {
        // An empty callback counts as no loads.
        const int loads = anyloads_.loadCount ? anyloads_.loadCount() : 0;
        if (anyloads_.load)
            for (int i = 0; i < loads; ++i)
                if (!WcPlaceOpening(walk, {step, 0, i, -1, -1}, opened, [&](DrawingSurface* s, int y, bool first) {
                        return anyloads_.load(s, y, ch, sec, sub, i, first);
                    }))
                    return false;
        // The rows need both the probe and the writer. If either is missing, the step ends here as
        // a success with the single loads alone.
        if (!anyloads_.caseRun || !anyloads_.caseRows) return true;
        // The row is entry 3 of the key, counting the step as 0, and starts at 0. The flag was set
        // by the loads above, so a case asks for a new page only if no load has printed.
        for (int c = 0; c < static_cast<int>(calc::GetWallBaseCaseCount(model)); ++c)
            if (!walk.Runs(
                    {step, 1, c, 0, -1}, 3, [&](int y, int first, bool fp) { return anyloads_.caseRun(y, c, first, fp); },
                    [&](DrawingSurface* s, int y, int a, int b, bool fp) {
                        return anyloads_.caseRows(s, y, ch, sec, c, a, b, fp);
                    },
                    false, !opened))
                return false;
        return true;
    }
    // WalkStep sends only steps 1 to 6 here, so what remains is the summary.
    default:
        for (int c = 0; c < static_cast<int>(calc::GetWallBaseCaseCount(model)); ++c)
            if (!WcPlaceOpening(walk, {step, c, -1, -1, -1}, opened, [&](DrawingSurface* s, int y, bool first) {
                    return base_.PrintWallForceSummary(s, y, ch, sec, sub, c, first ? 1 : 0);
                }))
                return false;
        return true;
    }
}

bool WallChapter::WalkEarthPressure(StepWalk& walk, int ch) {
    const CTarvoACalc& model = abutment_.Model();
    const int sec = walk.heading;
    const int sub = walk.sub;
    const int step = kEarthPressure;
    const auto cases = [&](int side, int a, int b) {
        return calc::HasEarthPressCases(model, side, a, b, kWallMember, 1, 1);
    };
    // With entered pressures there is no split by side, so the case test gets -1 as the side and
    // the heading items are not printed.
    if (calc::GetEarthPressMode(model, kWallMember, 1, 1) == 1) {
        for (int a = 0; a < 2; ++a)
            for (int b = 0; b < 2; ++b) {
                if (!cases(-1, a, b)) continue;
                // Declared inside the loops so that each pair begins a page of its own. The pair's
                // number a * 2 + b runs from 0 to 3, and a skipped pair does not shift the numbers
                // of the others.
                bool opened = false;
                for (int k = 0; k < EarthPressureSections::kForceItemCount; ++k)
                    if (!WcPlaceOpening(walk, {step, 0, a * 2 + b, k, -1}, opened,
                                        [&](DrawingSurface* s, int y, bool first) {
                                            return earth_.PrintAbutBackEpForces(s, y, ch, sec, sub, a, b, k,
                                                                                kWallMember, 1, first ? 1 : 0);
                                        }))
                        return false;
            }
        return true;
    }
    bool opened = false;
    for (int item = 0; item < EarthPressureSections::kHeadingItemCount; ++item)
        if (!WcPlaceOpening(walk, {step, 0, item, -1, -1}, opened, [&](DrawingSurface* s, int y, bool first) {
                return earth_.PrintAbutBackEpHeading(s, y, ch, sec, sub, item, kWallMember, 1, first ? 1 : 0);
            }))
            return false;
    for (int side = 0; side < 2; ++side)
        for (int a = 0; a < 2; ++a)
            for (int b = 0; b < 2; ++b) {
                if (!cases(side, a, b)) continue;
                // A new flag for each triple, separate from the heading's. The key number stays
                // unique over 0 to 7: side 1, a 0, b 1 gives 4 + 0 + 1 = 5.
                bool begun = false;
                for (int k = 0; k < EarthPressureSections::kCalculationItemCount; ++k)
                    if (!WcPlaceOpening(walk, {step, 1, side * 4 + a * 2 + b, k, -1}, begun,
                                        [&](DrawingSurface* s, int y, bool first) {
                                            return earth_.PrintAbutBackEpCalculation(s, y, side, a, b, k, -1,
                                                                                     kWallMember, 1, first ? 1 : 0);
                                        }))
                        return false;
            }
    return true;
}

// The slot must name the entry of the key that holds the column and starts at 0: 4 for the bending
// tables, 3 for the shear tables. The writer passed in has to accept a null surface and give the
// same height for one column as for a full line, since the fit relies on that.
bool WallChapter::WalkColumnLines(
    StepWalk& walk, const StepKey& key, int slot, int count, int perLine,
    const std::function<int(DrawingSurface*, int y, int first, int last, bool fp)>& print) {
    return walk.Runs(key, slot,
                     [&](int y, int first, bool fp) {
                         // A line is measured by its first column: the table's height does not
                         // depend on how many columns it has.
                         return report::FitColumnLineRun(Page(), y, first, count, perLine, fp, [&](int a, int) {
                             // Null surface: the call measures column a alone and draws nothing.
                             return print(nullptr, y, a, a, fp);
                         });
                     },
                     print);
}

bool WallChapter::WalkBending(StepWalk& walk, int ch) {
    const int step = kBending;
    const int sec = walk.heading;
    Contents(walk, ch, 1, -1, WallSections::kBendingTitle);
    // The writer takes no first-on-page flag, as this block is always placed with a request for a
    // new page.
    if (!walk.Place({step, kWcOpening, 0, -1, -1},
                    [&](DrawingSurface* s, int y, bool) { return own_.PrintWallBendingOverview(s, y, ch, sec); }, true))
        return false;
    if (!walk.Place({step, kWcOpening, 1, -1, -1}, [&](DrawingSurface* s, int y, bool first) {
            return own_.PrintWallBendingFigure(s, y, first ? 1 : 0);
        }))
        return false;

    const int sections = own_.SectionCount();
    // Starts at 1 because section 0 is the wall base, where no bars are cut off. The position and
    // stress tables are separate blocks, so a page break may fall between them.
    if (IsDetailed())
        for (int i = 1; i < sections; ++i) {
            if (!walk.Place({step, kWcChanges, i, 0, -1}, [&](DrawingSurface* s, int y, bool first) {
                    return changes_.PrintSectionChangePositionBlock(s, y, i, first ? 1 : 0);
                }))
                return false;
            if (!walk.Place({step, kWcChanges, i, 1, -1}, [&](DrawingSurface* s, int y, bool first) {
                    return changes_.PrintSectionChangeStressBlock(s, y, i, first ? 1 : 0);
                }))
                return false;
        }

    const int perLine = own_.Tables().BendingColumnsPerLine();
    const std::pair<int, int> checks = own_.MinRebarChecks();
    const int firstCheck = checks.first;
    const int lastCheck = checks.second;
    // Includes section 0, unlike the loop above. The header asks for a new page, and the tables of
    // the section follow it.
    for (int l = 0; l < sections; ++l) {
        if (!walk.Place({step, kWcSections, l, 0, -1},
                        [&](DrawingSurface* s, int y, bool first) {
                            return own_.PrintWallCheckSectionHeader(s, y, l, first ? 1 : 0);
                        },
                        true))
            return false;
        // The same count and columns per line serve the result table and the minimum-rebar tables,
        // so a case keeps its place in the line from table to table.
        const int count = own_.SectionCaseCount(l);
        if (!WalkColumnLines(walk, {step, kWcSections, l, kWcResultElement, 0}, 4, count, perLine,
                             [&](DrawingSurface* s, int y, int a, int b, bool fp) {
                                 return own_.PrintWallBendingResultBlock(s, y, l, a, b, fp ? 1 : 0);
                             }))
            return false;
        // Both bounds are inclusive; a last check below the first gives no table. The first check
        // is also passed to the writer along with the current one.
        for (int m = firstCheck; m <= lastCheck; ++m)
            if (!WalkColumnLines(walk, {step, kWcSections, l, kWcMinimumElement + m, 0}, 4, count, perLine,
                                 [&](DrawingSurface* s, int y, int a, int b, bool fp) {
                                     return own_.PrintWallMinRebarBlock(s, y, l, firstCheck, m, a, b, fp ? 1 : 0);
                                 }))
                return false;
    }
    return true;
}

// The overview, the figure, the hoop ranges and the case tables also appear in a summary print;
// the resisting shear and the write-up need the detailed one.
bool WallChapter::WalkShear(StepWalk& walk, int ch) {
    const CTarvoACalc& model = abutment_.Model();
    const int step = kShear;
    const int sec = walk.heading;
    Contents(walk, ch, 1, -1, WallSections::kShearTitle);
    if (!walk.Place({step, kWcOpening, 0, -1, -1},
                    [&](DrawingSurface* s, int y, bool) { return own_.PrintWallShearOverview(s, y, ch, sec); }, true))
        return false;
    if (!walk.Place({step, kWcOpening, 1, -1, -1}, [&](DrawingSurface* s, int y, bool first) {
            return own_.PrintWallShearFigure(s, y, first ? 1 : 0);
        }))
        return false;

    const bool detailed = IsDetailed();
    const int perLine = own_.Tables().ShearColumnsPerLine();
    if (detailed)
        for (int face = 0; face < 2; ++face) {
            // A face without a shear case is passed over, but the other keeps its own index in the
            // key.
            if (!own_.HasShearCase(face)) continue;
            if (!WalkColumnLines(walk, {step, kWcResisting, face, 0, -1}, 3, own_.ResistingShearPositions(face),
                                 perLine, [&](DrawingSurface* s, int y, int a, int b, bool fp) {
                                     return own_.PrintWallResistingShearBlock(s, y, face, a, b, fp ? 1 : 0);
                                 }))
                return false;
        }
    // Without hoop ranges the part is left out altogether. The probe and the writer must be given
    // the same form, since the rows that fit are worked out by one and drawn by the other.
    if (model.GetWallInfo().GetShearBarRangeCount() > 0) {
        const int form = WallParapetTables::kHoopPageEdge;
        if (!walk.Runs({step, kWcHoops, 0, -1, -1}, 2,
                       [&](int y, int first, bool fp) { return hoops_.HoopBarRun(y, first, fp, ch, sec, form); },
                       [&](DrawingSurface* s, int y, int a, int b, bool) {
                           return hoops_.PrintHoopBarTable(s, y, ch, sec, a, b, form, false);
                       }))
            return false;
    }
    if (detailed)
        for (int item = 0; item < WallSections::kShearWriteUpItems; ++item)
            if (!walk.Place({step, kWcWriteUp, item, -1, -1}, [&](DrawingSurface* s, int y, bool first) {
                    return own_.PrintWallShearFormulaPart(s, y, item, first ? 1 : 0);
                }))
                return false;
    // The number of columns is asked for case by case, so the tables of two cases may differ in
    // their number of lines.
    for (int c = 0; c < static_cast<int>(calc::GetWallBaseCaseCount(model)); ++c)
        if (!WalkColumnLines(walk, {step, kWcCases, c, 0, -1}, 3, own_.ShearCasePositions(c), perLine,
                             [&](DrawingSurface* s, int y, int a, int b, bool fp) {
                                 return own_.PrintWallShearCaseBlock(s, y, c, a, b, fp ? 1 : 0);
                             }))
            return false;
    return true;
}

}  // namespace abutment
