/*
 * Prints the design-conditions chapter as a walk over steps 0 to 27. IsStepPrinted decides from
 * the foundation type, the entered loads and the calculation status whether a step appears, Enter
 * advances the section and subsection numbers, and WalkStep places the step's units and row runs.
 * Numbers must be advanced before WalkStep reads them. The units are closures that take a surface,
 * a position and a first-on-page flag, so measuring and drawing go through the same code. The
 * drawing itself is done by four groups of section writers that share the chapter's context.
 */
#include "pier/report/chapters/conditions/design_conditions_chapter.h"

#include "common/model/text/name_tables.h"
#include "common/report/layout/report_page.h"
#include "pier/calc/checks/level2_queries.h"
#include "pier/calc/earth/step_earth_cases.h"
#include "pier/calc/earth/step_earth_pressure.h"
#include "pier/calc/loads/arbitrary_load_forces.h"
#include "pier/calc/print/member_input_queries.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/report/chapters/conditions/column_level2_entry.h"
#include "pier/report/report_kit.h"
#include "pier/report/pier_report_context.h"

namespace pier {

namespace {

using graphics::DrawingSurface;

// The step earth pressure and the material sections number their members differently, so these two
// constants must not be exchanged with the member numbers of the materials below.
constexpr int kDcColumn = calc::StepPressureMember::Column;
constexpr int kDcStability = calc::StepPressureMember::Footing;
// This is a flag for level 1, not the number of the level: level 2 is 0.
constexpr int kDcLevel1 = 1, kDcLevel2 = 0;
constexpr int kDcBeamMember = 0, kDcColumnMember = 1, kDcFootingMember = 2;

// Calculation-status masks of the member blocks.
constexpr int kDcBeamResults = 0x3, kDcColumnResults = 0x1C, kDcColumnLevel1Results = 0xC, kDcColumnLevel2Results = 0x10;
// The block mask holds both level masks and one bit more: 0x60 + 0x180 + 0x200 = 0x3E0. The
// column's 0x1C is exactly its two level masks, 0xC + 0x10.
constexpr int kDcFootingResults = 0x3E0, kDcFootingLevel1Results = 0x60, kDcFootingLevel2Results = 0x180;
constexpr int kDcStabilityResults = 0x400;

// A None step prints under the numbers already reached: step 9 under the section of step 8, steps
// 26 and 27 under that of step 25.
enum class DcStepNumbering { None, Section, Subsection };

// The numbering of each step: a section step takes the next section number, a subsection step the
// next subsection number, when it prints.
constexpr DcStepNumbering kDcNumbering[DesignConditionsChapter::kStepCount] = {
    DcStepNumbering::None,       DcStepNumbering::None,       DcStepNumbering::Section,    DcStepNumbering::Section,
    DcStepNumbering::Section,    DcStepNumbering::Section,    DcStepNumbering::Section,    DcStepNumbering::Section,
    DcStepNumbering::Section,    DcStepNumbering::None,       DcStepNumbering::Section,    DcStepNumbering::Subsection,
    DcStepNumbering::Subsection, DcStepNumbering::Subsection, DcStepNumbering::Subsection, DcStepNumbering::Subsection,
    DcStepNumbering::Section,    DcStepNumbering::Subsection, DcStepNumbering::Subsection, DcStepNumbering::Subsection,
    DcStepNumbering::Section,    DcStepNumbering::Subsection, DcStepNumbering::Subsection, DcStepNumbering::Subsection,
    DcStepNumbering::Subsection, DcStepNumbering::Section,    DcStepNumbering::None,       DcStepNumbering::None};

// The member blocks, whose subsection numbers start at 1.
bool OpensDcMemberBlock(int step) { return step == 10 || step == 16 || step == 20; }

}  // namespace

DesignConditionsChapter::DesignConditionsChapter(PierReportContext& context, int chapterIndex)
    : StepChapter(context, chapterIndex, kStepCount), pier_(context), own_(context), weights_(context),
      loadCases_(context), members_(context) {}

std::string DesignConditionsChapter::ChapterTitle() const { return GetChapterName(kChapter, 1); }

// Four groups of writers draw this chapter, and each has to be given the observer.
void DesignConditionsChapter::SetObserver(TableObserver* observer) {
    own_.SetObserver(observer);
    weights_.SetObserver(observer);
    loadCases_.SetObserver(observer);
    members_.SetObserver(observer);
}

bool DesignConditionsChapter::IsPile() const { return pier_.Model().GetFoundationType() == 1; }

bool DesignConditionsChapter::ResultsExist(int mask) const { return pier_.Model().IsCalcDone(mask, 0) != 0; }

// The card counts are kept for one pass only. They are dropped before the base walks the steps, so
// that loads changed since the last pass are counted again.
bool DesignConditionsChapter::Paginate(graphics::DrawingSurface* surface) {
    own_.ForgetCounts();
    return StepChapter::Paginate(surface);
}

// A page is drawn by a call of its own, so it too starts without counts left over from an earlier
// pass.
bool DesignConditionsChapter::PrintPage(graphics::DrawingSurface& surface, const CPrintPageManageInfo& record) {
    own_.ForgetCounts();
    return StepChapter::PrintPage(surface, record);
}

// Steps without a case of their own (0, 2, 3, 5, 6 and 7) fall to the default and print in every
// report; a number outside the steps answers false.
bool DesignConditionsChapter::IsStepPrinted(int step) const {
    CTarvoPCalc& model = pier_.Model();
    switch (step) {
    case 1: return IsPile();
    case 4: return model.GetSoilData().m_nShape != 0;
    // Steps 8 and 9 share one test, so the unnumbered tables of step 9 do not appear without the
    // section that step 8 opens.
    case 8:
    case 9: return model.GetAnyloadCount() > 0;
    case 10: case 11: case 12: case 13: case 14: return ResultsExist(kDcBeamResults);
    case 15: return ResultsExist(kDcBeamResults) && model.GetBeamInfo().m_bLevel2 != 0;
    case 16: return ResultsExist(kDcColumnResults);
    // The block opens on results of the column as a whole; steps 17 to 19 then ask for their own
    // level, and the earth pressures also for a case that uses them.
    case 17:
        return ResultsExist(kDcColumnLevel1Results) &&
               calc::HasStepEarthPressCases(model, -1, -1, -1, kDcColumn, kDcLevel1) != 0;
    case 18: return ResultsExist(kDcColumnLevel2Results);
    case 19:
        return ResultsExist(kDcColumnLevel2Results) &&
               calc::HasStepEarthPressCases(model, -1, -1, -1, kDcColumn, kDcLevel2) != 0;
    case 20: return ResultsExist(kDcFootingResults);
    // The pile reactions print only while they were stored for the pile rows there are now (as in
    // the input data): reactions of rows since taken away cannot be listed row by row.
    case 21: return IsPile() && ResultsExist(kDcFootingLevel1Results) && calc::IsPileReactionLayoutCurrent(model, 1) != 0;
    case 22: return ResultsExist(kDcFootingLevel2Results);
    case 23: return ResultsExist(kDcFootingLevel2Results) && calc::UsesLevel2EarthPressData(model) != 0;
    case 24:
        // Without a level-2 case there is no table: the subsection takes no number.
        return IsPile() && ResultsExist(kDcFootingLevel2Results) && calc::IsPileReactionLayoutCurrent(model, 0) != 0 &&
               calc::GetPileReactionCaseCount(model, 0, 0) + calc::GetPileReactionCaseCount(model, 1, 0) > 0;
    // Pile foundations print the reactions of steps 21 and 24, other foundations these three
    // steps, so the two groups do not appear together. One shared test keeps steps 26 and 27 with
    // the section of step 25.
    case 25: case 26: case 27: return !IsPile() && ResultsExist(kDcStabilityResults);
    default: return step >= 0 && step < kStepCount;
    }
}

// The reset comes before the test of printed, so a block that is left out still clears the count.
// Example: step 10 raises heading from 5 to 6 and sets sub to 1, for its materials; step 11 then
// makes sub 2 and step 12 makes it 3. A step that does not print takes no number.
void DesignConditionsChapter::Enter(StepWalk& walk, int step, bool printed) const {
    if (OpensDcMemberBlock(step)) walk.sub = 1;
    if (!printed) return;
    const DcStepNumbering numbering = kDcNumbering[step];
    if (numbering == DcStepNumbering::Section) ++walk.heading;
    if (numbering == DcStepNumbering::Subsection) ++walk.sub;
}

// Places the units of one step in print order and stops at the first false answer of Place or
// Runs, so nothing after it is placed. The numbers are read once at the start and hold for the
// whole step.
bool DesignConditionsChapter::WalkStep(StepWalk& walk, int step, int ch) {
    CTarvoPCalc& model = pier_.Model();
    const int sec = walk.heading;
    const int sub = walk.sub;
    // The key tells the units of a step apart, so each unit needs its own; fields that are not
    // used hold -1.
    const auto unit = [&](const StepKey& key, const auto& print, bool newPage = false) {
        return walk.Place(key, [&](DrawingSurface* s, int y, bool first) { return print(s, y, first); }, newPage);
    };
    // Items 0..3 of a member's step earth pressure; an item of height 0 is left out.
    const auto earth = [&](int member, int level) {
        // Serves steps 5, 17, 19 and 23 alike. The items are asked for whether the pressures were
        // entered or computed; the writer sorts that out.
        for (int item = 0; item < 4; ++item)
            if (!unit({step, item, -1, -1, -1}, [&](DrawingSurface* s, int y, bool first) {
                    return own_.PrintMemberEarthPressureItem(s, y, ch, sec, item, member, level, first);
                }))
                return false;
        return true;
    };
    // Items 0..2 of a member's materials, the first under the member's section heading.
    const auto materials = [&](int member, bool firstOnNewPage) {
        // Only the first part can ask for a new page; the footing does so, the beam and the column
        // follow on.
        for (int item = 0; item < MemberMaterialSection::kParts; ++item)
            if (!unit({step, item, -1, -1, -1},
                      [&](DrawingSurface* s, int y, bool first) {
                          return members_.materials.PrintMemberMaterialSection(s, y, ch, sec, sub, item,
                                                                               SectionUse::DesignConditions, member,
                                                                               first);
                      },
                      firstOnNewPage && item == 0))
                return false;
        return true;
    };
    // The number after the key is the place, counted from 0, of the field that starts at row 0. It
    // is 2 here and 3 where a case or a bearing line also stands in the key.
    const auto listRuns = [&](int direction, auto probe, auto print) {
        return walk.Runs({step, direction, 0, -1, -1}, 2, probe, print);
    };
    // A height below 1 is an error of the stability blocks.
    const auto whole = [](int h) { return h < 1 ? -1 : h; };

    switch (step) {
    // The first-on-page flag is dropped, because this section opens the chapter and leaves no
    // space above.
    case 0:
        return unit({0, -1, -1, -1, -1}, [&](DrawingSurface* s, int y, bool) {
            return own_.PrintStructureFigureSection(s, y, ch, sec);
        });
    case 1:
        for (int d = 0; d < 2; ++d)
            if (!listRuns(
                    d, [&](int y, int first, bool fp) { return own_.NextPileRowRun(y, d, first, fp); },
                    [&](DrawingSurface* s, int y, int a, int b, bool fp) {
                        return own_.PrintPileLayoutSection(s, y, ch, sec, d, a, b, fp);
                    }))
                return false;
        return true;
    case 2:
        return unit({2, -1, -1, -1, -1}, [&](DrawingSurface* s, int y, bool first) {
            return weights_.PrintUnitWeightSection(s, y, ch, sec, first);
        });
    case 3:
        return unit({3, -1, -1, -1, -1}, [&](DrawingSurface* s, int y, bool first) {
            return weights_.PrintSeismicCoefficientSection(s, y, ch, sec, first);
        });
    case 4:
        return unit({4, -1, -1, -1, -1}, [&](DrawingSurface* s, int y, bool first) {
            return own_.PrintSurchargeConditionSection(s, y, ch, sec, first);
        });
    case 5: return earth(kDcStability, kDcLevel1);
    case 6:
    case 7: {
        const bool superload = step == 7;
        for (int d = 0; d < 2; ++d) {
            const int count = static_cast<int>(model.GetCalcCaseCount(d));
            if (!listRuns(
                    d,
                    [&](int y, int first, bool fp) {
                        // start, end and at are local copies for the probe to work on; the
                        // untouched first is needed again for ListProbeRun. With 12 cases, first =
                        // 12 answers Done, while first = 0 is probed even when the direction has
                        // no cases.
                        if (first > 0 && first >= count) return RowRun::Done();
                        int start = first, end = -1, at = y;
                        const int answer = superload ? loadCases_.NextSuperloadRun(d, start, end, at, false, false, fp)
                                                     : loadCases_.NextLoadCaseRun(d, start, end, at, false, fp);
                        return ListProbeRun(answer, first, end, count);
                    },
                    [&](DrawingSurface* s, int y, int a, int b, bool fp) {
                        return superload ? loadCases_.PrintSuperloadSection(s, y, ch, sec, d, a, b, false, fp)
                                         : loadCases_.PrintLoadCaseSection(s, y, ch, sec, d, a, b, fp);
                    }))
                return false;
        }
        return true;
    }
    case 8:
        for (int d = 0; d < 2; ++d) {
            // group receives the number of dead loads, which the lookup needs to turn a list
            // position into a load. A direction without cards places nothing here and gets its
            // direction line in step 9.
            int group = 0;
            const int cards = own_.DirectionCardCount(d, group);
            for (int p = 0; p < cards; ++p) {
                const int load = calc::FindDirectionListLoad(model, d, p, group, 0);
                if (!unit({8, d, p, -1, -1}, [&](DrawingSurface* s, int y, bool first) {
                        return own_.PrintAnyloadCardItem(s, y, ch, sec, d, load, p, first);
                    }))
                    return false;
            }
        }
        return true;
    case 9:
        // The case stands in the key beside the direction, so the rows of each case are split over
        // pages on their own.
        for (int d = 0; d < 2; ++d)
            for (int c = 0; c < static_cast<int>(model.GetCalcCaseCount(d)); ++c)
                if (!walk.Runs({9, d, c, 0, -1}, 3,
                               [&](int y, int first, bool fp) { return own_.NextAnyloadCaseRun(y, d, c, first, fp); },
                               [&](DrawingSurface* s, int y, int a, int b, bool fp) {
                                   return own_.PrintAnyloadCaseItem(s, y, ch, sec, d, c, a, b, fp);
                               }))
                    return false;
        return true;
    case 10: return materials(kDcBeamMember, false);
    case 11:
    case 13: {
        // Steps 11 and 12 treat the vertical cases, 13 and 14 the horizontal ones, so each case
        // table is followed by the superloads of its own kind.
        const int kind = step == 11 ? 0 : 1;
        return walk.Runs({step, 0, -1, -1, -1}, 1,
                         [&](int y, int first, bool fp) { return own_.NextBeamLoadCaseRun(y, kind, first, fp); },
                         [&](DrawingSurface* s, int y, int a, int b, bool fp) {
                             return own_.PrintBeamLoadCaseBlock(s, y, kind, a, b, fp);
                         });
    }
    case 12:
    case 14: {
        const int kind = step == 12 ? 0 : 1;
        // A negative first line ends the step with nothing placed. Otherwise each case gets a
        // table per line from firstLine to secondLine, both included: 0 and 1 give two tables,
        // equal values give one.
        int firstLine = -1, secondLine = -1;
        calc::GetUsedBearingLines(model, firstLine, secondLine);
        if (firstLine < 0) return true;
        for (int c = 0; c < static_cast<int>(model.GetBeamInfo().GetCalcCaseCount(kind)); ++c)
            for (int line = firstLine; line <= secondLine; ++line)
                if (!walk.Runs({step, c, line, 0, -1}, 3,
                               [&](int y, int first, bool fp) {
                                   return members_.beamSuperload.NextBeamSuperloadRun(y, kind, c, line, first,
                                                                                     SectionUse::DesignConditions, fp);
                               },
                               [&](DrawingSurface* s, int y, int a, int b, bool fp) {
                                   return members_.beamSuperload.PrintBeamSuperloadSection(
                                       s, y, kind, c, line, a, b, SectionUse::DesignConditions, fp);
                               }))
                    return false;
        return true;
    }
    case 15:
        if (!unit({15, 0, -1, -1, -1}, [&](DrawingSurface* s, int y, bool first) {
                return members_.beamLevel2.PrintLevel2DataSection(s, y, ch, sec, sub, SectionUse::DesignConditions,
                                                                  first);
            }))
            return false;
        // The lists use 1 and 2 in the key, because 0 belongs to the data section above.
        for (int line = 0; line < 2; ++line)
            if (!walk.Runs({15, 1 + line, 0, -1, -1}, 2,
                           [&](int y, int first, bool fp) {
                               return members_.beamLevel2.NextLevel2DataRun(y, line, first, SectionUse::DesignConditions,
                                                                            fp);
                           },
                           [&](DrawingSurface* s, int y, int a, int b, bool fp) {
                               return members_.beamLevel2.PrintLevel2DataList(s, y, line, a, b,
                                                                              SectionUse::DesignConditions, fp);
                           }))
                return false;
        return true;
    case 16: return materials(kDcColumnMember, false);
    case 17: return earth(kDcColumn, kDcLevel1);
    case 18:
        // Without an installed writer each item has height 0 and is left out, but the step has
        // still taken its subsection number.
        for (int item = 0; item < kColumnLevel2DataItems; ++item)
            if (!unit({18, item, -1, -1, -1}, [&](DrawingSurface* s, int y, bool first) {
                    return PrintColumnLevel2DataItem(pier_, s, y, ch, sec, item, first);
                }))
                return false;
        return true;
    case 19: return earth(kDcColumn, kDcLevel2);
    case 20: return materials(kDcFootingMember, true);
    case 21:
    case 24: {
        // The enum value is cast into the level argument of the case count, so its numbers must be
        // those the count expects; the test of step 24 counts level 2 with 0.
        const auto level = step == 21 ? FoundationSections::ReactionLevel::Level1 : FoundationSections::ReactionLevel::Level2;
        for (int d = 0; d < 2; ++d)
            for (int c = 0; c < calc::GetPileReactionCaseCount(model, d, static_cast<int>(level)); ++c)
                if (!walk.Runs({step, d, c, 0, -1}, 3,
                               [&](int y, int first, bool fp) {
                                   return members_.foundation.NextPileReactionRun(y, d, level, c, first,
                                                                                  SectionUse::DesignConditions, fp);
                               },
                               [&](DrawingSurface* s, int y, int a, int b, bool fp) {
                                   return members_.foundation.PrintPileReactionSection(
                                       s, y, ch, sec, sub, d, c, a, b, level, SectionUse::DesignConditions, fp);
                               }))
                    return false;
        return true;
    }
    case 22:
        // The subsection counts even when the footing's level-2 check does not apply; its items
        // then print nothing (height 0, left out).
        if (calc::NeedsFootingLevel2Check(model, 0) == 0) return true;
        // Nor do they print when none of the footing's rows applies (a pile foundation's footing
        // without entered coefficients): no title over an empty table.
        if (!members_.seismic.HasFootingInertiaRows()) return true;
        for (int d = 0; d < 2; ++d)
            if (!unit({22, d, -1, -1, -1}, [&](DrawingSurface* s, int y, bool first) {
                    return members_.seismic.PrintSuperstructureInertiaSection(
                        s, y, ch, sec, sub, d, SeismicDataSections::InertiaData::Footing, SectionUse::DesignConditions,
                        first);
                }))
                return false;
        return true;
    case 23: return earth(kDcStability, kDcLevel2);
    // Opens on a new page. In this step and the next two a height of 0 becomes -1, so an empty
    // block is an error here, unlike the earth-pressure items, which may be empty.
    case 25:
        return unit(
            {25, -1, -1, -1, -1},
            [&](DrawingSurface* s, int y, bool first) {
                return whole(members_.stability.PrintStabilityGroundDataSection(s, y, ch, sec,
                                                                               SectionUse::DesignConditions, first));
            },
            true);
    // The embedment block is given no chapter or section number; it continues the ground data
    // above it.
    case 26:
        return unit({26, -1, -1, -1, -1}, [&](DrawingSurface* s, int y, bool first) {
            return whole(members_.stability.PrintEmbedmentBlock(s, y, first));
        });
    case 27:
        return unit({27, -1, -1, -1, -1}, [&](DrawingSurface* s, int y, bool first) {
            return whole(members_.stability.PrintStabilityAllowableSection(s, y, ch, sec, sub, false, first));
        });
    // An unknown step places nothing and lets the walk go on.
    default: return true;
    }
}

}  // namespace pier
