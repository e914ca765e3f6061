/*
 * Prints the abutment's input data as a fixed sequence of numbered steps: sections, blocks and
 * lists that may run over pages. For a step, IsStepPrinted decides from the model whether it
 * applies, Enter moves the section and subsection numbers held in the StepWalk, and WalkStep then
 * reads those numbers and sends the step's units to one of four section writers. Lists go through
 * a probe that finds how many rows fit before the printer gets the range. A false answer from the
 * walk is passed straight up, so a step ends at the unit where the walk stopped.
 */
#include "abutment/report/chapters/input/input_data_chapter.h"

#include "abutment/calc/earth/earth_press_selection.h"
#include "abutment/model/footing/footing_option.h"
#include "abutment/model/loads/calc_case_info.h"
#include "abutment/model/loads/calc_case_lists.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/report/abutment_report_context.h"
#include "abutment/report/chapters/report_tables.h"
#include "common/model/globals.h"
#include "common/report/pages/row_run.h"
#include "common/report/tables/member_material_parts.h"

namespace abutment {

namespace {

using graphics::DrawingSurface;

// The numbering of a step when it prints, applied before its units.
enum : unsigned {
    kInSection = 1,       // the next section number
    kInFirstSub = 2,      // the subsection number back to 1
    kInNextSub = 4,       // the next subsection number
};

// Opens a block of subsections: a new section number together with subsection 1. The kInNextSub
// steps after it count on from there; without this reset they would continue the subsections of
// the block before.
constexpr unsigned kInBlock = kInSection | kInFirstSub;

// Indexed by step, so a step added or moved in the switches below needs its entry here as well.
// Zero means the step prints under the numbers already reached, as 6 and 7 do under the section of
// step 5. The parapet block shows the counting: 19 sets subsection 1 and the printed steps up to
// 26 add one each, so step 24 is subsection 6 with an approach slab and 4 without one, when 22 and
// 23 drop out. An entry missing at the end would still compile and read as zero.
constexpr unsigned kInNumbering[InputDataChapter::kStepCount] = {
    0,          kInSection, kInSection, kInSection, kInSection, kInSection,  // 0-5
    0,          0,          kInSection, kInSection, kInSection, kInSection,  // 6-11
    kInSection, kInSection, kInSection, 0,          kInSection, 0,           // 12-17
    0,          kInBlock,   kInNextSub, kInNextSub, kInNextSub, kInNextSub,  // 18-23
    kInNextSub, kInNextSub, kInNextSub, kInBlock,   kInNextSub, kInNextSub,  // 24-29
    kInNextSub, kInBlock,   kInNextSub, kInNextSub, kInNextSub, kInBlock,    // 30-35
    kInNextSub, kInNextSub, kInNextSub, kInNextSub, kInSection, 0,           // 36-41
    0,          0,          kInSection, kInSection};                        // 42-45

constexpr int kInWallUse = InputDataSections::kWallUse;
constexpr int kInStabilityUse = InputDataSections::kStabilityUse;

}  // namespace

// The context is kept by reference and also handed to the four writers, so it has to outlive the
// chapter. The base takes kStepCount, the same constant that sizes kInNumbering.
InputDataChapter::InputDataChapter(AbutmentReportContext& context)
    : report::StepChapter(context, kChapter, kStepCount),
      abutment_(context),
      sections_(context),
      loads_(context),
      foundation_(context),
      walls_(context) {}

std::string InputDataChapter::ChapterTitle() const { return GetReportChapterName(kChapter, 1); }

// The chapter prints through four separate writers, so the observer has to be handed to them one
// by one. A writer added to the class needs its own line here.
void InputDataChapter::SetObserver(report::TableObserver* observer) {
    sections_.SetObserver(observer);
    loads_.SetObserver(observer);
    foundation_.SetObserver(observer);
    walls_.SetObserver(observer);
}

// Foundation type 1 is the pile foundation. Steps 33 and 34 need it and steps 40 to 43 need its
// opposite, so a report holds one group or the other.
bool InputDataChapter::IsPile() const { return abutment_.Model().GetFoundationType() == 1; }

// The condition behind steps 35 to 39. Edition index 3 is the first to pass, and a direct
// foundation fails whatever the edition.
bool InputDataChapter::HasLevel2Block() const { return IsPile() && g_CodeEdition > 2; }

// Reads the model and the global edition index and changes nothing. Leaving a step out here, not
// in its writer, is what keeps the numbering closed, because a writer that returns height 0 comes
// too late to give a number back.
bool InputDataChapter::IsStepPrinted(int step) const {
    const CTarvoACalc& model = abutment_.Model();
    const CParapetInfo& parapet = model.GetParapetInfo();
    switch (step) {
    // The 1 stands for level 1. The section writer makes the same test and would print nothing,
    // but by then Enter would have used up a section number.
    case 10: return calc::UsesStepEarthPressure(model, 1);
    case 22:
    case 23: return parapet.m_nApproachSlab != 0;
    case 25: return g_CodeEdition > 2 && parapet.m_nDevice != 0;
    case 26: return parapet.m_nAnyloads != 0;
    case 33:
    case 34: return IsPile();
    case 35:
    case 36:
    case 39: return HasLevel2Block();
    // Without a separate level 2 earth pressure, steps 37 and 38 drop out and the pile reactions
    // of step 39 follow step 36 as subsection 3. With step 37 they are subsection 4, and with step
    // 38 as well subsection 5.
    case 37:
        return HasLevel2Block() &&
               model.GetFootingOptionRecord().Get(kFootLevel2EarthPressure) == calc::kSeparateLevel2EarthPress;
    // The step back needs the separate level 2 option and also a step earth pressure at level 2,
    // which is passed as 0.
    case 38:
        return HasLevel2Block() &&
               model.GetFootingOptionRecord().Get(kFootLevel2EarthPressure) == calc::kSeparateLevel2EarthPress &&
               calc::UsesStepEarthPressure(model, 0);
    // Step 40 takes the section number that 41 to 43 print under, so the four share one condition.
    // If 40 alone were left out, the others would appear under the number of the section before.
    case 40: case 41: case 42: case 43: return !IsPile();
    // A step with no condition of its own prints; a number outside 0 to 45 does not.
    default: return step >= 0 && step < kStepCount;
    }
}

// Has to run before the step's units, since WalkStep copies both numbers at its start. A step that
// is left out returns before the counters move.
void InputDataChapter::Enter(report::StepWalk& walk, int step, bool printed) const {
    if (!printed) return;
    const unsigned numbering = kInNumbering[step];
    if ((numbering & kInSection) != 0) ++walk.heading;
    if ((numbering & kInFirstSub) != 0) walk.sub = 1;
    if ((numbering & kInNextSub) != 0) ++walk.sub;
}

// Prints one step and answers false as soon as the walk refuses a unit or a run. True means the
// step is finished, which includes a step that had nothing to print. The lambdas below hold the
// paging patterns, so the switch mostly pairs a step with its writer.
bool InputDataChapter::WalkStep(report::StepWalk& walk, int step, int ch) {
    const CTarvoACalc& model = abutment_.Model();
    const int h = walk.heading;
    const int sub = walk.sub;
    // One unit of the step. p is its part or item number, -1 where the step is a single unit. The
    // walk's flag reaches the writers as 1 or 0, and they use it to choose the gap above the unit.
    const auto unit = [&](int p, const auto& print) {
        return walk.Place({step, p, -1, -1, -1}, [&](DrawingSurface* s, int y, bool first) { return print(s, y, first ? 1 : 0); });
    };
    const auto earth = [&](int use, int level, int abutmentBack) {
        // The loop offers the same number of parts whatever the input method; the writer returns
        // height 0 for parts a method does not use. With entered pressures, part 0 is the heading,
        // part 1 the table and the rest are empty.
        for (int p = 0; p < InputDataSections::kEarthPressureParts; ++p)
            if (!unit(p, [&](DrawingSurface* s, int y, int f) {
                    return sections_.PrintInputEarthPressureSection(s, y, ch, h, sub, p, use, level, abutmentBack, f);
                }))
                return false;
        return true;
    };
    // The blocks of cases of each direction; a direction without cases is one block of its own.
    const auto caseLists = [&](bool superload) {
        for (int d = 0; d < 2; ++d) {
            const int count = model.GetCalcCases().GetCalcCaseCount(d);
            // The 2 is the index of the entry in {step, d, 0, -1, -1} that counts the cases. The
            // other Runs calls follow the same pattern with their own index.
            if (!walk.Runs({step, d, 0, -1, -1}, 2,
                           [&](int y, int first, bool fp) {
                               // With 5 cases, a run that ended at case 4 is followed by a probe
                               // with first = 5, which is done. Testing first > 0 as well lets a
                               // direction with 0 cases through at first = 0, so its heading block
                               // still prints.
                               if (first > 0 && first >= count) return report::RowRun::Done();
                               // The Fit calls take these by reference, so they get copies, and
                               // ListProbeRun below still sees the first case that was asked for.
                               int start = first, end = -1, at = y;
                               const int answer = superload
                                                      ? sections_.FitSuperstructureReactionRows(d, start, end, at, 1, false, fp)
                                                      : sections_.FitLoadCaseRows(d, start, end, at, false, fp);
                               return report::ListProbeRun(answer, first, end, count);
                           },
                           [&](DrawingSurface* s, int y, int a, int b, bool fp) {
                               // The 1 for the input chapter has to match the one in the probe: it
                               // adds the input method row and selects the detail setting, so it
                               // changes the measured height.
                               return superload ? sections_.PrintSuperstructureReactionSection(s, y, ch, h, d, a, b, 1, fp ? 1 : 0)
                                                : sections_.PrintLoadCaseSection(s, y, ch, h, d, a, b, fp ? 1 : 0);
                           }))
                return false;
        }
        return true;
    };

    // Parts 0..n-1 of a section, each a unit.
    const auto parts = [&](int n, const auto& print) {
        for (int p = 0; p < n; ++p)
            if (!unit(p, [&](DrawingSurface* s, int y, int f) { return print(s, y, p, f); })) return false;
        return true;
    };
    // The loads assigned to each case of each direction, in runs of rows; a direction without cases
    // is one unit (its note). Nothing without arbitrary loads.
    const auto anyloadAssignments = [&]() {
        // Step 15 has no number of its own and prints under the section of step 14, so an empty
        // step leaves no hole in the numbering.
        if (model.GetAnyloadCount() == 0) return true;
        for (int d = 0; d < 2; ++d) {
            const int cases = model.GetCalcCases().GetCalcCaseCount(d);
            if (cases == 0) {
                if (!walk.Place({step, d, 0, 0, -1}, [&](DrawingSurface* s, int y, bool first) {
                        return loads_.PrintAnyloadAssignmentSection(s, y, ch, h, d, 0, 0, -1, first ? 1 : 0);
                    }))
                    return false;
                continue;
            }
            for (int c = 0; c < cases; ++c) {
                const CTarvoCalcCaseInfo* record = model.GetCalcCases().GetCalcCase(d, c);
                // A case without a record counts as one with no loads assigned. It still goes
                // through the probe once, with first = 0.
                const int count = record != nullptr ? record->GetAssignCount() : 0;
                // The rows are counted at index 3 here, because index 2 holds the case.
                if (!walk.Runs({step, d, c, 0, -1}, 3,
                               [&](int y, int first, bool fp) {
                                   if (first > 0 && first >= count) return report::RowRun::Done();
                                   int start = first, end = -1, at = y;
                                   const int answer = loads_.FitAnyloadAssignmentRows(d, c, start, end, at, false, fp);
                                   return report::ListProbeRun(answer, first, end, count);
                               },
                               [&](DrawingSurface* s, int y, int a, int b, bool fp) {
                                   return loads_.PrintAnyloadAssignmentSection(s, y, ch, h, d, c, a, b, fp ? 1 : 0);
                               }))
                    return false;
            }
        }
        return true;
    };
    // The entered pile reactions of each case of the level's directions, in runs of rows.
    const auto pileReactions = [&](int levelFlag, int directions) {
        // levelFlag is 1 for level 1 and 0 for level 2. A direction without cases prints nothing
        // here, unlike in the case lists above.
        for (int d = 0; d < directions; ++d) {
            const int cases = foundation_.PileReactionCaseCount(d, levelFlag);
            for (int c = 0; c < cases; ++c)
                if (!walk.Runs({step, d, c, 0, -1}, 3,
                               [&](int y, int first, bool fp) {
                                   return foundation_.NextPileReactionRun(y, d, levelFlag, c, first, fp);
                               },
                               [&](DrawingSurface* s, int y, int a, int b, bool fp) {
                                   return foundation_.PrintPileReactionDataSection(s, y, ch, h, sub, d, c, a, b, levelFlag,
                                                                                   1, fp ? 1 : 0);
                               }))
                    return false;
        }
        return true;
    };

    // The labels are not in numeric order. The step number alone sets the place in the chapter, so
    // moving a case within the switch changes nothing in the report.
    switch (step) {
    case 0: return unit(-1, [&](DrawingSurface* s, int y, int) { return sections_.PrintFileAndOptionsSection(s, y, ch, h); });
    case 1: return unit(-1, [&](DrawingSurface* s, int y, int f) { return sections_.PrintFoundationTypeSection(s, y, ch, h, f); });
    case 2: return unit(-1, [&](DrawingSurface* s, int y, int f) { return sections_.PrintBodyShapeSection(s, y, ch, h, f); });
    case 3: return unit(-1, [&](DrawingSurface* s, int y, int f) { return sections_.PrintUnitWeightSection(s, y, ch, h, f); });
    case 4:
        return unit(-1, [&](DrawingSurface* s, int y, int f) { return sections_.PrintSeismicCoefficientSection(s, y, ch, h, f); });
    case 5:
        return unit(-1, [&](DrawingSurface* s, int y, int f) { return sections_.PrintSurchargeBackfillSection(s, y, ch, h, f); });
    // Steps 6 and 7 continue the section of step 5, so their writers get no chapter or section
    // number. Both return height 0 when the detailed print is off.
    case 6: return unit(-1, [&](DrawingSurface* s, int y, int f) { return sections_.PrintSurchargeSeismicBlock(s, y, f); });
    case 7: return unit(-1, [&](DrawingSurface* s, int y, int f) { return sections_.PrintBackfillSlopeBlock(s, y, f); });
    case 8: return unit(-1, [&](DrawingSurface* s, int y, int f) { return sections_.PrintWaterLevelSection(s, y, ch, h, f); });
    case 9: return earth(kInStabilityUse, 1, 1);
    case 10: return earth(kInStabilityUse, 1, 0);
    case 11: return unit(-1, [&](DrawingSurface* s, int y, int f) { return sections_.PrintOverloadSection(s, y, ch, h, f); });
    case 12: return caseLists(false);
    case 13: return caseLists(true);
    case 14: {
        const int loads = static_cast<int>(model.GetAnyloadCount());
        // Without loads the section still goes to its writer, with the empty range 0 to -1,
        // because Enter has already taken its number.
        if (loads == 0)
            return unit(-1, [&](DrawingSurface* s, int y, int f) { return loads_.PrintAnyloadSection(s, y, ch, h, 0, -1, f); });
        for (int i = 0; i < loads; ++i)
            if (!unit(i, [&](DrawingSurface* s, int y, int f) { return loads_.PrintAnyloadSection(s, y, ch, h, i, i, f); }))
                return false;
        return true;
    }
    case 15: return anyloadAssignments();
    case 16: return unit(-1, [&](DrawingSurface* s, int y, int f) { return loads_.PrintWallPositionSection(s, y, ch, h, f); });
    case 17: return unit(-1, [&](DrawingSurface* s, int y, int f) { return loads_.PrintWallDimensionSection(s, y, ch, h, f); });
    case 18:
        return unit(-1, [&](DrawingSurface* s, int y, int f) { return loads_.PrintFootingDimensionSection(s, y, ch, h, f); });
    case 29: return earth(kInWallUse, 1, 1);
    // The option writers of steps 31 and 35 are not given sub: both steps open a block, so Enter
    // has just set it to 1.
    case 31:
        return parts(FoundationInputSections::kLevel1OptionParts, [&](DrawingSurface* s, int y, int p, int f) {
            return foundation_.PrintFootingLevel1Options(s, y, ch, h, p, f);
        });
    case 32:
        return parts(report::kMemberMaterialParts, [&](DrawingSurface* s, int y, int p, int f) {
            return foundation_.PrintMemberDataPart(s, y, ch, h, sub, p, 0, FoundationInputSections::kFooting, f);
        });
    case 33:
        for (int d = 0; d < 2; ++d)
            if (!walk.Runs({step, d, 0, -1, -1}, 2,
                           [&](int y, int first, bool fp) { return foundation_.NextPileLayoutRun(y, d, first, fp); },
                           [&](DrawingSurface* s, int y, int a, int b, bool fp) {
                               return foundation_.PrintPileLayoutSection(s, y, ch, h, sub, d, a, b, fp ? 1 : 0);
                           }))
                return false;
        return true;
    // Level 1 covers both directions; step 39 asks for level 2 in direction 0 alone.
    case 34: return pileReactions(1, 2);
    case 35:
        return parts(FoundationInputSections::kLevel2OptionParts, [&](DrawingSurface* s, int y, int p, int f) {
            return foundation_.PrintFootingLevel2Options(s, y, ch, h, p, f);
        });
    case 36:
        return unit(-1, [&](DrawingSurface* s, int y, int f) {
            return foundation_.PrintLevel2CheckDataSection(s, y, ch, h, sub, f, 1);
        });
    // At level 2 the heading is a subsection title. PrintEarthPressureHeading decides that from
    // use and level, so its rule has to agree with the kInNextSub entries of steps 37 and 38.
    case 37: return earth(kInStabilityUse, 0, 1);
    case 38: return earth(kInStabilityUse, 0, 0);
    case 39: return pileReactions(0, 1);
    case 40:
        return unit(-1, [&](DrawingSurface* s, int y, int f) { return foundation_.PrintStabilityOptionSection(s, y, ch, h, f); });
    case 41:
        return unit(-1, [&](DrawingSurface* s, int y, int f) {
            return foundation_.PrintStabilityAllowableSection(s, y, ch, h, 2, 1, f);
        });
    case 42:
        return unit(-1, [&](DrawingSurface* s, int y, int f) {
            return foundation_.PrintGroundDataSection(s, y, ch, h, FoundationInputSections::kInputDataUse, f);
        });
    case 43: return unit(-1, [&](DrawingSurface* s, int y, int f) { return foundation_.PrintStabilityDataBlock(s, y, f); });
    case 44:
        return unit(-1, [&](DrawingSurface* s, int y, int f) { return foundation_.PrintQuantityDataSection(s, y, ch, h, f); });
    case 45: return unit(-1, [&](DrawingSurface* s, int y, int f) { return foundation_.PrintCostDataSection(s, y, ch, h, f); });
    case 19:
        return unit(-1, [&](DrawingSurface* s, int y, int f) { return walls_.PrintParapetOptionsSection(s, y, ch, h, f != 0); });
    case 24:
        return unit(-1, [&](DrawingSurface* s, int y, int f) { return walls_.PrintTLoadForceSection(s, y, ch, h, sub, f != 0); });
    case 26:
        return unit(-1, [&](DrawingSurface* s, int y, int f) {
            return walls_.PrintParapetAnyloadSection(s, y, ch, h, sub, true, f != 0);
        });
    case 30: {
        // The wall's hoop ties as subsection 4, in runs of rows over pages.
        const int form = WallParapetTables::kHoopSubsection;
        return walk.Runs(
            {step, 0, -1, -1, -1}, 1, [&](int y, int first, bool fp) { return walls_.HoopBarRun(y, first, fp, ch, h, form); },
            [&](DrawingSurface* s, int y, int a, int b, bool) { return walls_.PrintHoopBarTable(s, y, ch, h, a, b, form, false); });
    }
    case 20:
        return parts(report::kMemberMaterialParts, [&](DrawingSurface* s, int y, int p, int f) {
            return foundation_.PrintMemberDataPart(s, y, ch, h, sub, p, 0, FoundationInputSections::kParapet, f);
        });
    case 21:
        // The parapet's earth pressure, parts 0..3 (part 0 prints nothing).
        return parts(4, [&](DrawingSurface* s, int y, int p, int f) {
            return walls_.PrintParapetEpSection(s, y, ch, h, sub, p, f != 0);
        });
    case 22:
        return unit(-1, [&](DrawingSurface* s, int y, int f) { return walls_.PrintParapetSeatSection(s, y, ch, h, sub, f != 0); });
    case 23:
        return unit(-1, [&](DrawingSurface* s, int y, int f) {
            return walls_.PrintApproachSlabForceSection(s, y, ch, h, sub, f != 0);
        });
    case 25:
        return unit(-1, [&](DrawingSurface* s, int y, int f) {
            return walls_.PrintFallingBridgeForceSection(s, y, ch, h, sub, true, f != 0);
        });
    case 27:
        return unit(-1, [&](DrawingSurface* s, int y, int f) { return walls_.PrintWallOptionsSection(s, y, ch, h, f != 0); });
    case 28:
        return parts(report::kMemberMaterialParts, [&](DrawingSurface* s, int y, int p, int f) {
            return foundation_.PrintMemberDataPart(s, y, ch, h, sub, p, 0, FoundationInputSections::kWall, f);
        });
    // A step without a case counts as finished, so it does not stop the walk.
    default: return true;
    }
}

}  // namespace abutment
