/*
 * Lays out the input data chapter as a fixed sequence of steps, 0 to 48, and hands their drawing
 * to section writers built on one report context. IsStepPrinted decides from the model which steps
 * appear, Enter and Leave keep the heading and sub-heading numbers in the StepWalk, and WalkStep
 * sends the step's content through the walk under those numbers. For the numbers to come out
 * right, Enter has to run before WalkStep and Leave after it. A step's number depends on the steps
 * before it, so changing a condition, a numbering entry or the order shifts later headings too.
 * Single blocks go through walk.Place, lists split into runs of rows through walk.Runs.
 */
#include "pier/report/chapters/input/input_data_chapter.h"

#include "common/model/globals.h"
#include "common/model/loads/calc_case_base.h"
#include "common/model/text/name_tables.h"
#include "pier/calc/checks/column_level2_status.h"
#include "pier/calc/checks/level2_queries.h"
#include "pier/calc/print/member_input_queries.h"
#include "pier/model/footing/footing_option.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/report/report_kit.h"
#include "pier/report/pier_report_context.h"

namespace pier {

namespace {

using graphics::DrawingSurface;

// The numbering of a step, applied when it prints unless told otherwise.
enum : unsigned {
    // The flags are separate bits, so one entry can combine several; 0 leaves both numbers as they
    // are, and the next step then shares them.
    kInHeadingAfter = 1,        // H+: the heading number advances after the step
    kInFirstSub = 2,            // S1: the step's own sub-heading is 1
    kInSubTwoAfter = 4,         // S=2: the sub-heading number is 2 after the step
    kInSubAfter = 8,            // S+: the sub-heading number advances after the step
    // For a block whose last step can be absent: step 38 needs a pile foundation, yet the step
    // after it must not reuse the footing's heading number. Do not combine it with
    // kInHeadingAfter, because Leave tests the two separately and a printed step would advance
    // twice.
    kInHeadingAfterAlways = 16, // H+ after the step whether it prints or not (its block's end)
    kInHeadingAfterLevel2 = 32, // H+ after the step when the level-2 footing block exists
};

// The opening step prints as 1 and leaves 2 for its successor, whatever count the previous block
// ended with.
constexpr unsigned kInBlockStart = kInFirstSub | kInSubTwoAfter;

// Indexed by step number, in the order of the cases in WalkStep. A step inserted in the middle
// needs its entry at the same place, since the language fills missing entries at the end with 0
// without an error. Example, the beam block: step 17 prints as 1, 18 as 2, 19 takes no number but
// advances to 3, 20 prints as 3, 21 as 4, 22 advances to 5 and 23 prints as 5.
constexpr unsigned kInNumbering[InputDataChapter::kStepCount] = {
    kInHeadingAfter, kInHeadingAfter, kInHeadingAfter, kInHeadingAfter, kInHeadingAfter, kInHeadingAfter,  // 0-5
    0,             kInHeadingAfter, kInHeadingAfter, kInHeadingAfter, kInHeadingAfter,                 // 6-10
    0,             kInHeadingAfter, 0,             0,             0,             kInHeadingAfter,  // 11-16
    kInBlockStart,   0,             kInSubAfter,     kInSubAfter,     0,             kInSubAfter,      // 17-22
    kInHeadingAfterAlways,                                                                        // 23
    kInBlockStart,   kInSubAfter,     kInSubAfter,     kInSubAfter,     kInHeadingAfter,                 // 24-28
    kInBlockStart,   kInSubAfter,     kInSubAfter,     kInSubAfter,     kInSubAfter,     kInHeadingAfter,  // 29-34
    kInBlockStart,   kInSubAfter,     kInSubAfter,     kInHeadingAfterAlways,                          // 35-38
    kInBlockStart,   kInSubAfter,     kInSubAfter,     kInHeadingAfterLevel2,                          // 39-42
    kInFirstSub,     0,             0,             kInHeadingAfter,                                // 43-46
    kInHeadingAfter, kInHeadingAfter};                                                             // 47-48

// Members of "材質/許容応力度", and of the step earth pressure.
constexpr int kInBeamMember = 0, kInColumnMember = 1, kInFootingMember = 2;
// A different set of values from the material members above: the footing is 2 there, while the
// stability earth pressure is 3 here, so the two sets cannot be swapped.
constexpr int kInColumnEarth = 1, kInStabilityEarth = 3;

// Used both to show steps 39 to 42 and to advance the heading after them, so the two cannot
// disagree. With edition 2 the block is absent and its heading number goes to the next printed
// step; with edition 3 it exists and uses the number up, even if step 42 itself does not print.
bool HasLevel2FootingBlock() { return g_CodeEdition > 2; }

}  // namespace

InputDataChapter::InputDataChapter(PierReportContext& context, int chapterIndex)
    : StepChapter(context, chapterIndex, kStepCount), pier_(context), head_(context), weights_(context),
      waterEarth_(context), loadCases_(context), anyloads_(context), body_(context), beamOptions_(context),
      members_(context) {}

std::string InputDataChapter::ChapterTitle() const { return GetChapterName(kChapter, 1); }

// A section added to this class needs its own line here, or it will not be given the chapter's
// observer.
void InputDataChapter::SetObserver(TableObserver* observer) {
    head_.SetObserver(observer);
    weights_.SetObserver(observer);
    waterEarth_.SetObserver(observer);
    loadCases_.SetObserver(observer);
    anyloads_.SetObserver(observer);
    body_.SetObserver(observer);
    beamOptions_.SetObserver(observer);
    members_.SetObserver(observer);
}

// Every type other than 1 takes the non-pile path, so a model gets either the pile steps or the
// stability steps 43 to 46, not both.
bool InputDataChapter::IsPile() const { return pier_.Model().GetFoundationType() == 1; }

// Depends on the step and on the current model and edition, not on the walk. Conditions here have
// to agree with the branches in WalkStep, which does not repeat most of them.
bool InputDataChapter::IsStepPrinted(int step) const {
    CTarvoPCalc& model = pier_.Model();
    switch (step) {
    case 23: return model.GetBeamInfo().m_bLevel2 != 0;
    case 31: return calc::IsColumnLevel2Active(model) != 0;
    // One section serves both values 0 and 1, so it appears as soon as either of them needs the
    // input.
    case 32: return calc::NeedsLevel2SeismicInput(model, 0) != 0 || calc::NeedsLevel2SeismicInput(model, 1) != 0;
    case 33: return model.GetColumnInfo().m_eqBasic.UsesEnteredCoefficient() != 0;
    case 37: return IsPile();
    // The second argument goes with the reaction level that WalkStep prints: 1 here for Level1, 0
    // in step 42 for Level2.
    case 38: return IsPile() && calc::IsPileReactionLayoutCurrent(model, 1) != 0;
    case 39:
    case 41: return HasLevel2FootingBlock();
    case 40: return HasLevel2FootingBlock() && calc::NeedsFootingLevel2Check(model, 0) != 0;
    case 42: {
        // Tested before the foundation type, so that in the older editions neither the pile
        // reactions nor the foundation reactions appear.
        if (!HasLevel2FootingBlock()) return false;
        if (IsPile()) return calc::IsPileReactionLayoutCurrent(model, 0) != 0;
        CFootingOption options;
        model.GetFootingOption(options);
        return options.Get(kFootFoundationReaction) == 1;
    }
    // The four steps come and go together. The block's heading advance sits on step 46 as a plain
    // kInHeadingAfter, so with piles no number is used up and step 47 takes the one the block
    // would have had.
    case 43: case 44: case 45: case 46: return !IsPile();
    // The remaining valid steps print unconditionally; a number outside the table gives false.
    // Step 12 also counts as printed when it has nothing to show, see there.
    default: return step >= 0 && step < kStepCount;
    }
}

// Only a printed step resets the sub-heading. The table is indexed without a range check, here and
// in Leave, so step must lie in 0 to kStepCount - 1.
void InputDataChapter::Enter(StepWalk& walk, int step, bool printed) const {
    if (printed && (kInNumbering[step] & kInFirstSub) != 0) walk.sub = 1;
}

void InputDataChapter::Leave(StepWalk& walk, int step, bool printed) const {
    const unsigned numbering = kInNumbering[step];
    // Has to stand before the return for unprinted steps, because these two flags also count when
    // the step is absent. Example: without the beam's level 2 data step 23 is skipped, but the
    // heading still moves on and the column block does not share the beam's number.
    if ((numbering & kInHeadingAfterAlways) != 0 || ((numbering & kInHeadingAfterLevel2) != 0 && HasLevel2FootingBlock()))
        ++walk.heading;
    // An absent step leaves the sub-heading alone, so the numbers close up. In the column's level
    // 2 block steps 29 to 34 print as 1 to 6; if 31 and 33 are absent, 32 prints as 3 and 34 as 4.
    if (!printed) return;
    if ((numbering & kInHeadingAfter) != 0) ++walk.heading;
    if ((numbering & kInSubTwoAfter) != 0) walk.sub = 2;
    if ((numbering & kInSubAfter) != 0) ++walk.sub;
}

// Sends the step's blocks and lists through the walk in print order. A false from the walk is
// passed up at once and nothing more of the step is placed; true means the step is finished, even
// if it had nothing to place.
bool InputDataChapter::WalkStep(StepWalk& walk, int step, int ch) {
    CTarvoPCalc& model = pier_.Model();
    // Read once at entry, so all parts of a step carry the same numbers; Leave changes them only
    // afterwards.
    const int h = walk.heading;
    const int sub = walk.sub;
    // Places one block under the key of step and part. Part -1 marks a step that consists of a
    // single block; steps with several parts count them from 0, which keeps their keys distinct.
    const auto unit = [&](int p, const auto& print) {
        return walk.Place({step, p, -1, -1, -1},
                          [&](DrawingSurface* s, int y, bool first) { return print(s, y, first); });
    };
    // Places the parts one by one, so each is a block of its own for the walk, and stops at the
    // first that fails.
    const auto parts = [&](int count, const auto& print) {
        for (int p = 0; p < count; ++p)
            if (!unit(p, [&](DrawingSurface* s, int y, bool first) { return print(s, y, p, first); })) return false;
        return true;
    };
    // The level1 flag is 1 for the ordinary chapters (steps 8 and 28) and 0 for the level 2 blocks
    // (steps 34 and 41).
    const auto earth = [&](int member, int level1) {
        return parts(WaterEarthSections::kPartCount, [&](DrawingSurface* s, int y, int p, bool first) {
            return waterEarth_.PrintStepEarthPressureSection(s, y, ch, h, sub, p, member, level1, first);
        });
    };
    const auto materials = [&](int member) {
        return parts(MemberMaterialSection::kParts, [&](DrawingSurface* s, int y, int p, bool first) {
            return members_.materials.PrintMemberMaterialSection(s, y, ch, h, sub, p, SectionUse::InputData, member,
                                                                 first);
        });
    };
    // A list of the direction's design cases, by a probe that answers like WalkListRuns.
    const auto caseLists = [&](bool superload) {
        for (int d = 0; d < 2; ++d) {
            const int count = static_cast<int>(model.GetCalcCaseCount(d));
            // The number after a key is the index, from 0, of its last field that is not -1: 2
            // here, 3 for {step, d, c, 0, -1}. A key that gains or loses a field needs this number
            // changed with it.
            if (!walk.Runs({step, d, 0, -1, -1}, 2,
                           [&](int y, int first, bool fp) {
                               // Ends the list once the rows are used up: with 5 cases, first = 5
                               // is done. The test first > 0 lets an empty list through once, so
                               // the section's own probe decides what an empty direction shows.
                               if (first > 0 && first >= count) return RowRun::Done();
                               // Working copies for the probe. Only its answer and end are used
                               // afterwards; the walk's own first and y stay untouched.
                               int start = first, end = -1, at = y;
                               const int answer = superload
                                                      ? loadCases_.NextSuperloadRun(d, start, end, at, true, false, fp)
                                                      : loadCases_.NextLoadCaseRun(d, start, end, at, false, fp);
                               // These probes answer with an int and a last row, which is turned
                               // into the RowRun that walk.Runs expects. Sections whose probe
                               // already returns a RowRun are called directly.
                               return ListProbeRun(answer, first, end, count);
                           },
                           [&](DrawingSurface* s, int y, int a, int b, bool fp) {
                               return superload ? loadCases_.PrintSuperloadSection(s, y, ch, h, d, a, b, true, fp)
                                                : loadCases_.PrintLoadCaseSection(s, y, ch, h, d, a, b, fp);
                           }))
                return false;
        }
        return true;
    };
    // Goes through the directions and, within each, the cases of the given level. A direction
    // whose count is 0 places nothing, unlike the case lists above, which are still probed once.
    const auto pileReactions = [&](FoundationSections::ReactionLevel level) {
        for (int d = 0; d < 2; ++d)
            for (int c = 0; c < calc::GetPileReactionCaseCount(model, d, static_cast<int>(level)); ++c)
                if (!walk.Runs({step, d, c, 0, -1}, 3,
                               [&](int y, int first, bool fp) {
                                   return members_.foundation.NextPileReactionRun(y, d, level, c, first,
                                                                                  SectionUse::InputData, fp);
                               },
                               [&](DrawingSurface* s, int y, int a, int b, bool fp) {
                                   return members_.foundation.PrintPileReactionSection(s, y, ch, h, sub, d, c, a, b,
                                                                                       level, SectionUse::InputData, fp);
                               }))
                    return false;
        return true;
    };

    switch (step) {
    case 0: return unit(-1, [&](DrawingSurface* s, int y, bool) { return head_.PrintFileAndOptionsSection(s, y, ch, h); });
    case 1: return unit(-1, [&](DrawingSurface* s, int y, bool f) { return head_.PrintFoundationTypeSection(s, y, ch, h, f); });
    case 2: return unit(-1, [&](DrawingSurface* s, int y, bool f) { return head_.PrintBodyShapeSection(s, y, ch, h, f); });
    case 3: return unit(-1, [&](DrawingSurface* s, int y, bool f) { return weights_.PrintUnitWeightSection(s, y, ch, h, f); });
    case 4:
        return unit(-1, [&](DrawingSurface* s, int y, bool f) { return weights_.PrintSeismicCoefficientSection(s, y, ch, h, f); });
    case 5: return unit(-1, [&](DrawingSurface* s, int y, bool f) { return weights_.PrintSurchargeSoilSection(s, y, ch, h, f); });
    // Receives no chapter or heading number and has the entry 0, so it does not disturb the count.
    // Steps 15, 19 and 46 also print without numbers, but the entries of 19 and 46 advance the
    // count for the steps they close.
    case 6: return unit(-1, [&](DrawingSurface* s, int y, bool f) { return weights_.PrintSurchargeInertiaBlock(s, y, f); });
    case 7: return unit(-1, [&](DrawingSurface* s, int y, bool f) { return waterEarth_.PrintWaterLevelSection(s, y, ch, h, f); });
    case 8: return earth(kInStabilityEarth, 1);
    case 9: return caseLists(false);
    case 10: return caseLists(true);
    case 11: {
        // Shares its heading number with step 12, whose entry advances it.
        const int loads = static_cast<int>(model.GetAnyloadCount());
        if (loads == 0)  // the heading once, with the note that there is none
            return unit(0, [&](DrawingSurface* s, int y, bool f) { return anyloads_.PrintAnyloadSection(s, y, ch, h, 0, -1, f); });
        // Each load is a block with the range i to i, so a page can end between two loads; 3 loads
        // give the ranges 0 to 0, 1 to 1 and 2 to 2.
        return parts(loads, [&](DrawingSurface* s, int y, int i, bool f) {
            return anyloads_.PrintAnyloadSection(s, y, ch, h, i, i, f);
        });
    }
    case 12:
        // The empty case is handled here and not in IsStepPrinted, because this step carries the
        // heading advance for the loads of step 11. Leave would skip that advance for an unprinted
        // step, and the next heading would repeat the number.
        if (model.GetAnyloadCount() == 0) return true;
        for (int d = 0; d < 2; ++d) {
            const int cases = static_cast<int>(model.GetCalcCaseCount(d));
            // A direction without cases still runs once, with a null case and 0 rows, so that its
            // list is probed and can show that it is empty.
            for (int c = 0; c < std::max(cases, 1); ++c) {
                const CTarvoCalcCaseBase* calcCase = cases > 0 ? model.GetCalcCase(d, c) : nullptr;
                // A null case is accepted only in that empty run; a missing case within the count
                // fails the walk.
                if (cases > 0 && calcCase == nullptr) return walk.Fail();
                const int rows = calcCase ? static_cast<int>(calcCase->GetAssignCount()) : 0;
                if (!walk.Runs({12, d, c, 0, -1}, 3,
                               [&](int y, int first, bool fp) {
                                   // Same rule as in the case lists: 0 rows are probed once, and
                                   // with 4 rows first = 4 ends the list.
                                   if (first > 0 && first >= rows) return RowRun::Done();
                                   // The probe gets variables of its own for the case and the
                                   // rows. The printing below uses the loop's c, so a case index
                                   // changed by the probe has no effect there.
                                   int caseIndex = c, runCase = c, firstRow = first, lastRow = -1, at = y;
                                   bool onTop = fp;
                                   const int answer = anyloads_.NextAnyloadAssignRun(d, caseIndex, runCase, firstRow,
                                                                                     lastRow, at, false, onTop);
                                   return ListProbeRun(answer, first, lastRow, rows);
                               },
                               [&](DrawingSurface* s, int y, int a, int b, bool fp) {
                                   return anyloads_.PrintAnyloadAssignSection(s, y, ch, h, d, c, a, b, fp);
                               }))
                    return false;
            }
        }
        return true;
    case 13: return unit(-1, [&](DrawingSurface* s, int y, bool f) { return body_.PrintBodyDimensionSection(s, y, ch, h, f); });
    case 14: return unit(-1, [&](DrawingSurface* s, int y, bool f) { return body_.PrintBeamColumnDimensions(s, y, ch, h, f); });
    case 15: return unit(-1, [&](DrawingSurface* s, int y, bool f) { return body_.PrintHollowDimensions(s, y, f); });
    case 16: return unit(-1, [&](DrawingSurface* s, int y, bool f) { return body_.PrintFootingDimensions(s, y, ch, h, f); });
    case 17:
        return unit(-1, [&](DrawingSurface* s, int y, bool f) { return beamOptions_.PrintBeamOptionSection(s, y, ch, h, sub, f); });
    case 18: return materials(kInBeamMember);
    case 19: return unit(-1, [&](DrawingSurface* s, int y, bool f) { return beamOptions_.PrintDeadLoadSteelStress(s, y, f); });
    case 20:
        // The kind is part of the key, so the two lists are told apart although both start at row
        // 0.
        for (int kind = 0; kind < 2; ++kind)
            if (!walk.Runs({20, kind, 0, -1, -1}, 2,
                           [&](int y, int first, bool fp) { return beamOptions_.NextBeamLoadCaseRun(kind, first, y, fp); },
                           [&](DrawingSurface* s, int y, int a, int b, bool fp) {
                               return beamOptions_.PrintBeamLoadCaseSection(s, y, ch, h, sub, kind, a, b, fp);
                           }))
                return false;
        return true;
    case 21:
        for (int line = 0; line < 2; ++line) {
            // Paginating, a probe's error here only ends the block and the chapter goes on;
            // printing, it fails the page.
            if (!walk.Runs(
                    {21, line, 0, -1, -1}, 2,
                    [&](int y, int first, bool fp) { return members_.beamSuperload.NextBeamBearingPositionRun(y, line, first, fp); },
                    [&](DrawingSurface* s, int y, int a, int b, bool fp) {
                        return members_.beamSuperload.PrintBeamBearingPositionSection(s, y, ch, h, sub, line, a, b, fp);
                    },
                    walk.measuring))
                return false;
            // An error taken here skips the remaining line but returns true, so the walk goes on
            // with the next step.
            if (walk.TakeListError()) return true;
        }
        return true;
    // Uses all five key fields: step, k, case, line and row. The loops have no braces, so the
    // error test has to stay an else branch of the walk.Runs test; as a statement of its own it
    // would run once, after all the loops. A list error leaves all three loops and finishes the
    // step.
    case 22:
        for (int k = 0; k < 2; ++k)
            for (int c = 0; c < static_cast<int>(model.GetBeamInfo().GetCalcCaseCount(k)); ++c)
                for (int line = 0; line < 2; ++line)
                    if (!walk.Runs(
                            {22, k, c, line, 0}, 4,
                            [&](int y, int first, bool fp) {
                                return members_.beamSuperload.NextBeamSuperloadRun(y, k, c, line, first,
                                                                                  SectionUse::InputData, fp);
                            },
                            [&](DrawingSurface* s, int y, int a, int b, bool fp) {
                                return members_.beamSuperload.PrintBeamSuperloadSection(s, y, k, c, line, a, b,
                                                                                        SectionUse::InputData, fp);
                            },
                            walk.measuring))
                        return false;
                    else if (walk.TakeListError())
                        return true;
        return true;
    case 23:
        // Part 0 is the fixed data block, so the two lists that follow take the parts 1 and 2;
        // starting them at 0 would mix their keys with this one.
        if (!unit(0, [&](DrawingSurface* s, int y, bool f) {
                return members_.beamLevel2.PrintLevel2DataSection(s, y, ch, h, sub, SectionUse::InputData, f);
            }))
            return false;
        for (int line = 0; line < 2; ++line)
            if (!walk.Runs({23, 1 + line, 0, -1, -1}, 2,
                           [&](int y, int first, bool fp) {
                               return members_.beamLevel2.NextLevel2DataRun(y, line, first, SectionUse::InputData, fp);
                           },
                           [&](DrawingSurface* s, int y, int a, int b, bool fp) {
                               return members_.beamLevel2.PrintLevel2DataList(s, y, line, a, b, SectionUse::InputData, fp);
                           }))
                return false;
        return true;
    // The sub-heading is given as a literal 1, here and in step 29. It matches kInBlockStart in
    // their table entries; if either step moves within its block, both have to change.
    case 24:
        return parts(ColumnOptionSections::kLevel1Parts, [&](DrawingSurface* s, int y, int p, bool f) {
            return members_.columnOptions.PrintColumnOptionSection(s, y, ch, h, 1, p, f);
        });
    case 25: return materials(kInColumnMember);
    case 26:
        return unit(-1, [&](DrawingSurface* s, int y, bool f) {
            return members_.columnHeights.PrintColumnInertiaPositionSection(s, y, ch, h, sub, f);
        });
    case 27:
        return unit(-1, [&](DrawingSurface* s, int y, bool f) {
            return members_.columnHeights.PrintColumnCalcRangeSection(s, y, ch, h, sub, f);
        });
    case 28: return earth(kInColumnEarth, 1);
    case 29:
        return parts(ColumnOptionSections::kLevel2Parts, [&](DrawingSurface* s, int y, int p, bool f) {
            return members_.columnOptions.PrintColumnLevel2OptionSection(s, y, ch, h, 1, p, f);
        });
    // The column and footing blocks share this code. The step number is part of the key and
    // selects the data, so the two uses stay apart.
    case 30:
    case 40: {
        const auto data = step == 30 ? SeismicDataSections::InertiaData::Column : SeismicDataSections::InertiaData::Footing;
        return parts(2, [&](DrawingSurface* s, int y, int d, bool f) {
            return members_.seismic.PrintSuperstructureInertiaSection(s, y, ch, h, sub, d, data, SectionUse::InputData, f);
        });
    }
    case 31:
        return unit(-1, [&](DrawingSurface* s, int y, bool f) { return members_.seismic.PrintBridgeClassSection(s, y, ch, h, sub, f); });
    case 32:
        return unit(-1, [&](DrawingSurface* s, int y, bool f) { return members_.seismic.PrintNaturalPeriodSection(s, y, ch, h, sub, f); });
    case 33:
        return unit(-1, [&](DrawingSurface* s, int y, bool f) {
            return members_.seismic.PrintEquivalentSeismicCoefficientSection(s, y, ch, h, sub, f);
        });
    case 34: return earth(kInColumnEarth, 0);
    case 35:
        // Neither this step nor step 39 is handed the sub-heading number, but their entries still
        // set it to 2, which is what the next printed step of the block shows.
        return parts(FootingOptionSections::kLevel1Parts, [&](DrawingSurface* s, int y, int p, bool f) {
            return members_.footingOptions.PrintFootingOptionSection(s, y, ch, h, p, f);
        });
    case 36: return materials(kInFootingMember);
    case 37:
        for (int d = 0; d < 2; ++d)
            if (!walk.Runs({37, d, 0, -1, -1}, 2,
                           [&](int y, int first, bool fp) { return members_.foundation.NextPileLayoutRun(y, d, first, fp); },
                           [&](DrawingSurface* s, int y, int a, int b, bool fp) {
                               return members_.foundation.PrintPileLayoutSection(s, y, ch, h, sub, d, a, b, fp);
                           }))
                return false;
        return true;
    case 38: return pileReactions(FoundationSections::ReactionLevel::Level1);
    case 39:
        return parts(FootingOptionSections::kLevel2Parts, [&](DrawingSurface* s, int y, int p, bool f) {
            return members_.footingOptions.PrintFootingLevel2OptionSection(s, y, ch, h, p, f);
        });
    case 41: return earth(kInStabilityEarth, 0);
    case 42:
        // The same choice as in IsStepPrinted, which for piles asks for the current pile layout
        // and otherwise for the foundation reaction option. If only one of the two places is
        // changed, a step can be shown on the wrong condition.
        if (IsPile()) return pileReactions(FoundationSections::ReactionLevel::Level2);
        for (int d = 0; d < 2; ++d)
            if (!walk.Runs({42, d, 0, -1, -1}, 2,
                           [&](int y, int first, bool fp) {
                               return members_.foundation.NextLevel2FoundationReactionRun(y, d, first, fp);
                           },
                           [&](DrawingSurface* s, int y, int a, int b, bool fp) {
                               return members_.foundation.PrintLevel2FoundationReactionSection(s, y, ch, h, sub, d, a, b, fp);
                           }))
                return false;
        return true;
    // Steps 43 to 46 do not use the walk's sub-heading; they share one heading number, which
    // advances after step 46.
    case 43:
        return unit(-1, [&](DrawingSurface* s, int y, bool f) { return members_.stability.PrintStabilityOptionSection(s, y, ch, h, f); });
    case 44:
        return unit(-1, [&](DrawingSurface* s, int y, bool f) {
            return members_.stability.PrintStabilityAllowableSection(s, y, ch, h, 2, true, f);
        });
    case 45:
        return unit(-1, [&](DrawingSurface* s, int y, bool f) {
            return members_.stability.PrintStabilityGroundDataSection(s, y, ch, h, SectionUse::InputData, f);
        });
    case 46: return unit(-1, [&](DrawingSurface* s, int y, bool f) { return members_.stability.PrintEmbedmentBlock(s, y, f); });
    case 47:
        return unit(-1, [&](DrawingSurface* s, int y, bool f) { return members_.stability.PrintQuantityDataSection(s, y, ch, h, f); });
    case 48:
        return unit(-1, [&](DrawingSurface* s, int y, bool f) { return members_.stability.PrintCostDataSection(s, y, ch, h, f); });
    // An unknown step places nothing and does not stop the walk.
    default: return true;
    }
}

}  // namespace pier
