/*
 * Walks the design-conditions chapter as steps 0 to 26, from the structure figure to the stability
 * data of a direct foundation. IsStepPrinted decides from the model and the finished calculations
 * whether a step appears, Enter moves the heading and subsection numbers for one that does, and
 * WalkStep hands its content to the walk as single units or runs of rows. The section writers
 * accept a null surface, so the same calls serve measuring and drawing. The step index ties the
 * numbering table, the conditions and the switch together, so a new or moved step has to change in
 * all of them.
 */
#include "abutment/report/chapters/conditions/design_conditions_chapter.h"

#include "abutment/calc/earth/earth_press_selection.h"
#include "abutment/calc/loads/arbitrary_loads.h"
#include "abutment/model/footing/footing_option.h"
#include "abutment/model/loads/calc_case_lists.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/wall/wall_info.h"
#include "abutment/report/abutment_report_context.h"
#include "abutment/report/chapters/report_tables.h"
#include "common/model/globals.h"
#include "common/report/pages/row_run.h"
#include "common/report/tables/member_material_parts.h"

#include <algorithm>

namespace abutment {

namespace {

using graphics::DrawingSurface;

// What a printed step does to the numbers: None leaves them, Section moves to the next heading,
// Block does the same and starts its subsections at 1, Subsection moves on within the block.
enum class DcNumbering { None, Section, Block, Subsection };

// Indexed by step. An entry too few would still compile: the array size is fixed, and the missing
// ones at the end would become None and take no number.
constexpr DcNumbering kDcNumbering[DesignConditionsChapter::kStepCount] = {
    DcNumbering::None,       DcNumbering::None,       DcNumbering::Section,    DcNumbering::Section,     // 0-3
    DcNumbering::Section,    DcNumbering::Section,    DcNumbering::Section,    DcNumbering::Section,     // 4-7
    DcNumbering::Section,    DcNumbering::Section,    DcNumbering::None,       DcNumbering::Block,       // 8-11
    DcNumbering::Subsection, DcNumbering::Subsection, DcNumbering::Subsection, DcNumbering::Block,       // 12-15
    DcNumbering::Subsection, DcNumbering::Subsection, DcNumbering::Block,      DcNumbering::Subsection,  // 16-19
    DcNumbering::Subsection, DcNumbering::Subsection, DcNumbering::Subsection, DcNumbering::Subsection,  // 20-23
    DcNumbering::Section,    DcNumbering::None,       DcNumbering::None};                              // 24-26

}  // namespace

DesignConditionsChapter::DesignConditionsChapter(AbutmentReportContext& context)
    : report::StepChapter(context, kChapter, kStepCount), abutment_(context), sections_(context), own_(context), walls_(context), foundation_(context) {}

std::string DesignConditionsChapter::ChapterTitle() const { return GetReportChapterName(kChapter, 1); }

// The four writers report separately, so a writer added to the chapter needs its own line here.
void DesignConditionsChapter::SetObserver(report::TableObserver* observer) {
    sections_.SetObserver(observer);
    own_.SetObserver(observer);
    walls_.SetObserver(observer);
    foundation_.SetObserver(observer);
}

// Foundation type 1 means piles. Any other type counts as direct, which drops steps 1, 19 and 23
// and makes steps 24 to 26 possible.
bool DesignConditionsChapter::IsPile() const { return abutment_.Model().GetFoundationType() == 1; }

// Steps 24 to 26 pass 1 for anyFoundation; the other callers here leave it at its default.
bool DesignConditionsChapter::ResultsValid(int mask, int anyFoundation) const {
    return abutment_.Model().IsCalcDone(mask, anyFoundation) != 0;
}

// A step answered with false also takes no number, so those after it move up. Steps 0, 2, 3, 5, 7
// and 8 have no case and reach the default, where they print for any model; an index outside the
// chapter gives false.
bool DesignConditionsChapter::IsStepPrinted(int step) const {
    const CTarvoACalc& model = abutment_.Model();
    const CParapetInfo& parapet = model.GetParapetInfo();
    // Used by step 21 alone: the footing's level-2 earth pressure gets a subsection when the
    // footing option sets it apart.
    const bool level2Data =
        model.GetFootingOptionRecord().Get(kFootLevel2EarthPressure) == calc::kSeparateLevel2EarthPress;
    switch (step) {
    case 1: return IsPile();
    case 4: return model.GetSoilBlock().m_nShape != 0;
    // Asks with 1, the level that step 6 prints; step 22 asks with 0 and prints level 0. Query and
    // section have to stay paired.
    case 6: return calc::UsesStepEarthPressure(model, 1);
    case 9:
    // Steps 9 and 10 share one condition because step 10 adds no number of its own and continues
    // under the one step 9 took.
    case 10: {
        int deadLoads = 0;
        return calc::CountCaseAnyloads(model, -1, -1, deadLoads, 0) > 0;
    }
    case 11:
    case 12: return ResultsValid(kParapetResults);
    // The device's forces are measured and drawn under one condition: the parapet's results, an
    // edition from index 3 on and the device installed.
    case 13: return ResultsValid(kParapetResults) && g_CodeEdition > 2 && parapet.m_nDevice != 0;
    case 14: return ResultsValid(kParapetResults) && parapet.m_nAnyloads != 0;
    case 15:
    case 16: return ResultsValid(kWallResults);
    // With no shear bar range the step drops out together with its subsection number.
    case 17: return ResultsValid(kWallResults) && model.GetWallInfo().GetShearBarRangeCount() > 0;
    case 18: return ResultsValid(kFootingResults);
    case 19: return IsPile() && ResultsValid(kFootingLevel1Results);
    case 20: return ResultsValid(kFootingLevel2Results);
    case 21: return ResultsValid(kFootingLevel2Results) && level2Data;
    case 22: return ResultsValid(kFootingLevel2Results) && calc::UsesStepEarthPressure(model, 0);
    case 23: return IsPile() && ResultsValid(kFootingLevel2Results);
    // One condition for all three, so 25 and 26 appear exactly when 24 has taken the heading
    // number they stand under.
    case 24: case 25: case 26: return !IsPile() && ResultsValid(kStabilityResults, 1);
    default: return step >= 0 && step < kStepCount;
    }
}

// If the heading is n after step 3 and the soil shape is 0, step 4 is passed over and step 5
// becomes n + 1. In the parapet block step 11 sets sub to 1 and step 12 makes it 2; with no device
// installed step 13 is skipped, so step 14 gets 3.
void DesignConditionsChapter::Enter(report::StepWalk& walk, int step, bool printed) const {
    if (!printed) return;
    switch (kDcNumbering[step]) {
    case DcNumbering::Section: ++walk.heading; break;
    case DcNumbering::Block:
        ++walk.heading;
        walk.sub = 1;
        break;
    case DcNumbering::Subsection: ++walk.sub; break;
    case DcNumbering::None: break;
    }
}

// Returns false as soon as a unit or run fails, which leaves the rest of the step undone. The
// heading is read once on entry, so Enter has to have moved it before.
bool DesignConditionsChapter::WalkStep(report::StepWalk& walk, int step, int ch) {
    const CTarvoACalc& model = abutment_.Model();
    const int h = walk.heading;
    // For a step that is not split: the key carries the step alone, and the walk's bool becomes
    // the 1 or 0 the section writers expect.
    const auto unit = [&](const auto& print) {
        return walk.Place({step, -1, -1, -1, -1},
                          [&](DrawingSurface* s, int y, bool first) { return print(s, y, first ? 1 : 0); });
    };
    // Load cases or superstructure reactions for directions 0 and 1, in runs of rows. In the Runs
    // calls of this method the number after the key is the index of the key slot set to 0: 2 here,
    // 3 where a case index stands before it.
    const auto caseLists = [&](bool superload) {
        for (int d = 0; d < 2; ++d) {
            const int count = model.GetCalcCases().GetCalcCaseCount(d);
            if (!walk.Runs({step, d, 0, -1, -1}, 2,
                           [&](int y, int first, bool fp) {
                               // The test on first > 0 lets an empty list through to the probe
                               // once. A list of 12 whose first run ends at row 7 is asked again
                               // from 8 and is done at 12.
                               if (first > 0 && first >= count) return report::RowRun::Done();
                               int start = first, end = -1, at = y;
                               const int answer = superload
                                                      ? sections_.FitSuperstructureReactionRows(d, start, end, at, 0, false, fp)
                                                      : sections_.FitLoadCaseRows(d, start, end, at, false, fp);
                               return report::ListProbeRun(answer, first, end, count);
                           },
                           [&](DrawingSurface* s, int y, int a, int b, bool fp) {
                               return superload ? sections_.PrintSuperstructureReactionSection(s, y, ch, h, d, a, b, 0, fp ? 1 : 0)
                                                : sections_.PrintLoadCaseSection(s, y, ch, h, d, a, b, fp ? 1 : 0);
                           }))
                return false;
        }
        return true;
    };

    // A member's design data, parts 0..2 under its section title.
    const auto memberParts = [&](int member, bool newPage) {
        // Just part 0 may ask for a new page; with newPage passed on for the others, a block that
        // begins a page would break before each of its parts.
        for (int q = 0; q < report::kMemberMaterialParts; ++q)
            if (!walk.Place({step, q, -1, -1, -1},
                            [&](DrawingSurface* s, int y, bool first) {
                                return foundation_.PrintMemberDataPart(s, y, ch, h, walk.sub, q, 1, member, first ? 1 : 0);
                            },
                            newPage && q == 0))
                return false;
        return true;
    };
    // An earth-pressure section of a member block, parts 0..3, abutment back or step back.
    const auto earth = [&](int member, int level, bool abutmentBack) {
        // A part that the record's input method does not have measures 0 and is passed on as it
        // is, so the loop can cover 0 to 3 without knowing the method.
        for (int p = 0; p < 4; ++p)
            if (!walk.Place({step, p, -1, -1, -1}, [&](DrawingSurface* s, int y, bool first) {
                    return abutmentBack ? own_.PrintEarthPressureSection(s, y, ch, h, p, member, level, first ? 1 : 0)
                                        : own_.PrintStepBackEpSection(s, y, ch, h, p, member, level, first ? 1 : 0);
                }))
                return false;
        return true;
    };
    // The pile reactions of the footing per direction and case, in runs of rows, as plain lines.
    const auto pileReactions = [&](int levelFlag) {
        // A direction without cases at this level yields no run. Direction and case are both in
        // the key, so the rows start again at 0 for each case.
        for (int d = 0; d < 2; ++d) {
            const int cases = foundation_.PileReactionCaseCount(d, levelFlag);
            for (int c = 0; c < cases; ++c)
                if (!walk.Runs({step, d, c, 0, -1}, 3,
                               [&](int y, int first, bool fp) {
                                   return foundation_.NextPileReactionRun(y, d, levelFlag, c, first, fp);
                               },
                               [&](DrawingSurface* s, int y, int a, int b, bool fp) {
                                   return foundation_.PrintPileReactionDataSection(s, y, ch, h, walk.sub, d, c, a, b,
                                                                                   levelFlag, 0, fp ? 1 : 0);
                               }))
                    return false;
        }
        return true;
    };
    // Unlike the plain units, an empty section is an error here: a height of 0 becomes -1, the way
    // section writers report a failure.
    const auto stability = [&](bool newPage, const auto& print) {
        return walk.Place(
            {step, -1, -1, -1, -1},
            [&](DrawingSurface* s, int y, bool first) {
                const int height = print(s, y, first ? 1 : 0);
                return height < 1 ? -1 : height;
            },
            newPage);
    };

    switch (step) {
    // The chapter heading and the structure figure: one unit that fills the rest of its page.
    case 0: return unit([&](DrawingSurface* s, int y, int) { return own_.PrintStructureDimensionSection(s, y, ch, h); });
    case 2: return unit([&](DrawingSurface* s, int y, int f) { return sections_.PrintUnitWeightSection(s, y, ch, h, f); });
    case 3: return unit([&](DrawingSurface* s, int y, int f) { return sections_.PrintSeismicCoefficientSection(s, y, ch, h, f); });
    case 4: return unit([&](DrawingSurface* s, int y, int f) { return own_.PrintSurchargeSoilSection(s, y, ch, h, f); });
    case 5:
    case 6:
        // The stability's earth pressure at level 1, abutment back (5) and step back (6), parts 0..3.
        for (int p = 0; p < 4; ++p) {
            // The same calls as earth(3, 1, step == 5) would make: member 3 is the stability, at
            // level 1.
            if (!walk.Place({step, p, -1, -1, -1}, [&](DrawingSurface* s, int y, bool first) {
                    return step == 5 ? own_.PrintEarthPressureSection(s, y, ch, h, p, 3, 1, first ? 1 : 0)
                                     : own_.PrintStepBackEpSection(s, y, ch, h, p, 3, 1, first ? 1 : 0);
                }))
                return false;
        }
        return true;
    case 7: return caseLists(false);
    case 8: return caseLists(true);
    case 9:
        // One unit per row of each direction's list; a direction without loads of its own has none.
        for (int d = 0; d < 2; ++d) {
            // Each load block is a unit of its own, so a page break can fall between two blocks.
            // With no rows the direction places nothing here, and step 10 carries its heading
            // lines.
            const int rows = own_.AnyloadListRows(d);
            for (int r = 0; r < rows; ++r) {
                const int load = own_.AnyloadListLoad(d, r);
                if (!walk.Place({step, d, r, -1, -1}, [&](DrawingSurface* s, int y, bool first) {
                        return own_.PrintAnyloadList(s, y, ch, h, d, load, r, first ? 1 : 0);
                    }))
                    return false;
            }
        }
        return true;
    case 10:
        // Per direction and case the loads assigned, in runs of rows under the same number.
        for (int d = 0; d < 2; ++d) {
            const int cases = model.GetCalcCases().GetCalcCaseCount(d);
            for (int c = 0; c < cases; ++c) {
                const int count = own_.CaseAnyloadRows(d, c);
                // A missing case answers -1 and fails the step before the count can serve as a row
                // limit.
                if (count < 0) return false;
                if (!walk.Runs({step, d, c, 0, -1}, 3,
                               [&](int y, int first, bool fp) {
                                   if (first > 0 && first >= count) return report::RowRun::Done();
                                   // FitCaseAnyloadList takes these by reference: end goes in as
                                   // -1, no limit yet, and is read back as the last row of the
                                   // run. The probe works on copies, so y and first keep the
                                   // values the walk passed.
                                   int start = first, end = -1, at = y;
                                   const int answer = own_.FitCaseAnyloadList(d, c, start, end, at, false, fp);
                                   return report::ListProbeRun(answer, first, end, count);
                               },
                               [&](DrawingSurface* s, int y, int a, int b, bool fp) {
                                   return own_.PrintCaseAnyloadList(s, y, ch, h, d, c, a, b, fp ? 1 : 0);
                               }))
                    return false;
            }
        }
        return true;
    case 1:
        // The pile arrangement per direction, in runs of pile rows under the structure figure's number.
        for (int d = 0; d < 2; ++d)
            if (!walk.Runs({step, d, 0, -1, -1}, 2,
                           [&](int y, int first, bool fp) { return own_.PileArrangementRun(y, d, first, fp); },
                           [&](DrawingSurface* s, int y, int a, int b, bool fp) {
                               // h is still the structure figure's number, since step 1 moves no
                               // counter.
                               return own_.PrintPileArrangement(s, y, ch, h, d, a, b, fp ? 1 : 0);
                           }))
                return false;
        return true;
    case 11: return memberParts(FoundationInputSections::kParapet, false);
    case 12:
        // The parapet's own earth pressure, items 0..3, with the chapter's detail switch.
        for (int t = 0; t < 4; ++t)
            if (!walk.Place({step, t, -1, -1, -1}, [&](DrawingSurface* s, int y, bool first) {
                    // The detail switch is read again on each call, so measuring and drawing agree
                    // as long as the flag stays the same between the passes.
                    return walls_.PrintParapetEarthPressure(s, y, ch, h, t, abutment_.IsDetailedPrint(kChapter) != 0,
                                                            first ? 1 : 0);
                }))
                return false;
        return true;
    case 13:
        return unit([&](DrawingSurface* s, int y, int f) {
            return walls_.PrintFallingBridgeForceSection(s, y, ch, h, walk.sub, false, f != 0);
        });
    case 14:
        return unit([&](DrawingSurface* s, int y, int f) {
            return walls_.PrintParapetAnyloadSection(s, y, ch, h, walk.sub, false, f != 0);
        });
    case 15: return memberParts(FoundationInputSections::kWall, false);
    // Member 1 is the wall, at level 1, on the abutment's back.
    case 16: return earth(1, 1, true);
    case 17: {
        // The wall's hoop ties under a plain heading, in runs of rows over pages.
        const int form = WallParapetTables::kHoopPlain;
        // A single list without direction or case, so its rows start in slot 1 of the key. Probe
        // and drawing share one form; with different ones the measured runs would not match the
        // table drawn.
        return walk.Runs({step, 0, -1, -1, -1}, 1,
                         [&](int y, int first, bool fp) { return walls_.HoopBarRun(y, first, fp, ch, h, form); },
                         [&](DrawingSurface* s, int y, int a, int b, bool) {
                             return walls_.PrintHoopBarTable(s, y, ch, h, a, b, form, false);
                         });
    }
    // The footing block begins a page.
    case 18: return memberParts(FoundationInputSections::kFooting, true);
    // Flag 1 here and 0 in step 23 go with the level-1 and level-2 results that the two steps'
    // conditions ask for.
    case 19: return pileReactions(1);
    case 20:
        // The footing's level-2 check data without its heading; nothing measured is a failure.
        return unit([&](DrawingSurface* s, int y, int f) {
            const int height = foundation_.PrintLevel2CheckDataSection(s, y, ch, h, walk.sub, f, 0);
            return height < 1 ? -1 : height;
        });
    // Level 0 stands for the level-2 pressures, in line with the level-2 results that steps 21 and
    // 22 require; the last argument tells the abutment's back from the step's back.
    case 21: return earth(3, 0, true);
    case 22: return earth(3, 0, false);
    case 23: return pileReactions(0);
    // The stability block of a direct foundation begins a page; a section measured empty is a failure.
    case 24:
        return stability(true, [&](DrawingSurface* s, int y, int f) {
            return foundation_.PrintGroundDataSection(s, y, ch, h, FoundationInputSections::kConditionsUse, f);
        });
    // Takes no chapter or section number: the block runs on under the heading of step 24 and does
    // not ask for a new page.
    case 25: return stability(false, [&](DrawingSurface* s, int y, int f) { return foundation_.PrintStabilityDataBlock(s, y, f); });
    case 26:
        return stability(false, [&](DrawingSurface* s, int y, int f) {
            return foundation_.PrintStabilityAllowableSection(s, y, ch, h, -1, 0, f);
        });
    // An index without a case adds nothing and counts as success, so the walk can go on.
    default: return true;
    }
}

}  // namespace abutment
