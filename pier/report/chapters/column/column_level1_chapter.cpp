/*
 * Decides which steps of the chapter print and walks each one as a chain of keyed units. The
 * step's section and subsection numbers are stored in the walk by Enter, and WalkStep and its
 * helpers read them back for headings and contents entries. WalkStep hands the force, bending and
 * shear steps to their own walkers, which pass each table to Place as one unit or to Runs as a
 * splittable one. The table writers do the measuring and drawing; this code fixes order, page
 * starts and keys. A false result from a unit ends the walk at once and is passed up to the
 * caller.
 */
#include "pier/report/chapters/column/column_level1_chapter.h"

#include "common/model/text/name_tables.h"
#include "common/report/layout/report_page.h"
#include "pier/calc/earth/step_earth_cases.h"
#include "pier/calc/earth/step_earth_pressure.h"
#include "pier/calc/print/column_report_queries.h"
#include "pier/model/calc_status_bits.h"
#include "pier/model/column/pier_column_info.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/report/report_kit.h"
#include "pier/report/pier_report_context.h"

#include <algorithm>

namespace pier {

namespace {

using graphics::DrawingSurface;

// These are handed to the shared earth pressure queries and writers so that they work on the
// column at level 1. The same member value must go to the query and to the writer, or a table
// could be printed for cases that were never tested.
constexpr int kCol1Member = calc::StepPressureMember::Column;
constexpr int kCol1Level1 = 1;
constexpr int kCol1AtBase = 0;  // footing flag of the shared force writers

// Part indices of the bending steps (inner position 1).
constexpr int kCol1BendingOpening = 0;
constexpr int kCol1BendingChanges = 1;
// Within part 2 the key continues with check section, element key and run position, so these part
// numbers come before the section number and fix the printing order of the parts.
constexpr int kCol1BendingSections = 2;
// A check section's elements in a page key: 0..2, the minimum-rebar tables of the beam-member and
// the column-member rule, then the stress-strain parts.
constexpr int kCol1MinimumElement = 3;
// Gives each table of a check section its own key although the minimum-rebar element can occur
// twice. Elements 0 to 2 stay as they are, element 3 becomes 3 for rule 0 and 4 for rule 1, and
// the stress-strain parts 4 to 6 move up to 5 to 7. A third rule would collide with part 4, so the
// shift would have to grow with it.
constexpr int Col1ElementKey(int element, int rule) {
    return element < kCol1MinimumElement ? element : element == kCol1MinimumElement ? element + rule : element + 1;
}
// Part indices of the shear steps (inner position 1).
constexpr int kCol1ShearOpening = 0;
constexpr int kCol1ShearResisting = 1;
constexpr int kCol1ShearHoops = 2;
constexpr int kCol1ShearWriteUp = 3;
constexpr int kCol1ShearResults = 4;

}  // namespace

// The base class takes chapterIndex, but the title and the detailed-print query use the constant
// kChapter, so another index leaves those two unchanged. All the writers share the one context.
ColumnLevel1Chapter::ColumnLevel1Chapter(PierReportContext& context, int chapterIndex)
    : StepChapter(context, chapterIndex, kStepCount), pier_(context), own_(context), changes_(context),
      conditions_(context),
      loads_(context), earthGeneral_(context), earthCases_(context), totals_(context) {}

std::string ColumnLevel1Chapter::ChapterTitle() const { return GetChapterName(kChapter, 1); }

// Passes the observer on to each of the seven table writers. A writer added as a member needs a
// line here too, otherwise its tables are not reported to the observer.
void ColumnLevel1Chapter::SetObserver(TableObserver* observer) {
    own_.SetObserver(observer);
    changes_.SetObserver(observer);
    conditions_.SetObserver(observer);
    loads_.SetObserver(observer);
    earthGeneral_.SetObserver(observer);
    earthCases_.SetObserver(observer);
    totals_.SetObserver(observer);
}

// The 0 for foreign items matters: SectionOfStep yields only 1 to 4, so in the result pane a
// foreign item matches no step and nothing of this chapter prints.
int ColumnLevel1Chapter::SectionOfItem(int item) {
    switch (item) {
    case 4:
    case 25: return 1;
    case 26: return 2;
    case 27: return 3;
    case 28: return 4;
    default: return 0;
    }
}

// Relies on the order of the Step values: 0 gives 1, steps 1 to 5 give 2, 6 and 7 give 3, and 8
// and 9 give 4. A step inserted into the enum must stay inside its section's range. The step is
// not range-checked here.
int ColumnLevel1Chapter::SectionOfStep(int step) {
    if (step == kConditions) return 1;
    if (step < kBending) return 2;
    return step < kShear ? 3 : 4;
}

bool ColumnLevel1Chapter::IsDetailed() const { return pier_.IsDetailedPrint(kChapter) != 0; }

// Tests run from cheap to specific: step range, then the result pane's section filter, then print
// mode and model data. SubsectionOf calls this for neighbouring steps, so a changed condition also
// changes the numbering.
bool ColumnLevel1Chapter::IsStepPrinted(int step) const {
    if (step < 0 || step >= kStepCount) return false;
    if (pier_.InResultPane() && SectionOfItem(pier_.CurrentResultItem()) != SectionOfStep(step)) return false;
    // The model is reached through a non-const context, while this override is const, hence the
    // cast. The method itself only queries.
    CTarvoPCalc& model = const_cast<PierReportContext&>(pier_).Model();
    switch (step) {
    case kConditions: return true;
    case kSuperstructure:
    case kSelfWeight:
    case kTotals: return IsDetailed();
    case kAnyload: return IsDetailed() && model.GetColumnInfo().CountAnyloadNumbers(-1) >= 1;
    case kStepEarthPressure:
        // The three -1 arguments stand where WalkStepEarthPressure passes a definite side, state
        // and buoyancy when it picks the cases to print.
        return IsDetailed() && calc::HasStepEarthPressCases(model, -1, -1, -1, kCol1Member, kCol1Level1) != 0;
    default: {
        // Bending and shear steps come in pairs, so the remainder is the direction: steps 6 and 8
        // give 0, steps 7 and 9 give 1. This needs kShear - kBending to stay even.
        const int direction = (step - kBending) % 2;
        if (calc::GetColumnBaseResultCount(model, direction) <= 0) return false;
        // Both checks need base results in the direction; the shear steps also need the shear
        // calculation to be marked as done.
        return step < kShear || model.IsCalcDone(CalcBit::ColumnShear, 0) != 0;
    }
    }
}

// Numbers a step by counting the printed steps of its section up to and including itself. With
// superstructure, self-weight and totals printed but no loads or earth pressure, totals gets 3.
// The pane filter accepts or drops whole sections, so a step shown in the pane keeps its number
// from the full report.
int ColumnLevel1Chapter::SubsectionOf(int step) const {
    if (step >= kSuperstructure && step <= kTotals) {
        int sub = 0;
        for (int s = kSuperstructure; s <= step; ++s) sub += IsStepPrinted(s) ? 1 : 0;
        // A force step that comes before any printed one would count 0; the lower limit keeps its
        // number at 1.
        return std::max(sub, 1);
    }
    if (step >= kBending) {
        const int first = step < kShear ? kBending : kShear;
        // The second direction is number 2 only when the first one prints; alone it becomes 1. The
        // first direction is 1 in either case.
        return step == first + 1 && IsStepPrinted(first) ? 2 : 1;
    }
    return 1;
}

// Must have run before WalkStep for the same step, since the walkers copy heading and sub from the
// walk. The numbers are set whether or not the step prints, so the last argument is ignored.
void ColumnLevel1Chapter::Enter(StepWalk& walk, int step, bool) const {
    walk.heading = SectionOfStep(step);
    walk.sub = SubsectionOf(step);
}

void ColumnLevel1Chapter::Contents(StepWalk& walk, int chapterNumber, int level, int subsection,
                                   const std::string& title) {
    // Entries are made in the measuring pass only, so drawing the same walk again does not add
    // them twice. Call this after the unit it refers to has been placed: the page index is read at
    // the moment of the call, and an earlier call could record the page before a break.
    if (!walk.measuring) return;
    if (level > 1 && pier_.InResultPane()) return;
    AddHeadingContents(level, chapterNumber, walk.heading, level > 1 ? subsection : -1, -1, title,
                       walk.Flow().PageIndex());
}

// The order of the tests below matters: each comparison relies on the smaller steps having been
// handled already. The helpers get the direction, 0 or 1, as the distance from kBending or kShear.
bool ColumnLevel1Chapter::WalkStep(StepWalk& walk, int step, int ch) {
    if (step == kConditions) {
        const int sec = walk.heading;
        const auto unit = [&](const StepKey& key, const auto& print, bool newPage = false) {
            return walk.Place(key, [&](DrawingSurface* s, int y, bool first) { return print(s, y, first); }, newPage);
        };
        if (!unit({kConditions, 0, -1, -1, -1},
                  [&](DrawingSurface* s, int y, bool first) {
                      return own_.PrintColumnDesignConditions(s, y, ch, sec, first ? 1 : 0);
                  },
                  true))
            return false;
        Contents(walk, ch, 1, -1, ColumnLevel1Sections::kConditionsTitle);
        // Key part 1 exists only when the column has level-1 earth pressure. The figure keeps part
        // 2 either way, so its key does not depend on the data.
        if (calc::HasColumnEarthPress(pier_.Model(), kCol1Level1))
            for (int item = 0; item < 4; ++item)
                if (!unit({kConditions, 1, item, -1, -1}, [&](DrawingSurface* s, int y, bool first) {
                        return conditions_.PrintMemberEarthPressureItem(s, y, ch, sec, item, kCol1Member, kCol1Level1,
                                                                        first);
                    }))
                    return false;
        return unit({kConditions, 2, -1, -1, -1},
                    [&](DrawingSurface* s, int y, bool) { return own_.PrintColumnFigure(s, y); });
    }
    if (step < kBending) return WalkForces(walk, step, ch);
    if (step < kShear) return WalkBending(walk, step - kBending, ch);
    return WalkShear(walk, step - kShear, ch);
}

// Walks steps 1 to 5. Each branch loops over both directions and puts the direction into the key,
// so the same case number in two directions stays distinct.
bool ColumnLevel1Chapter::WalkForces(StepWalk& walk, int step, int ch) {
    CTarvoPCalc& model = pier_.Model();
    const int sec = walk.heading;
    const int sub = walk.sub;
    const auto place = [&](const StepKey& key, bool newPage, const auto& print) {
        return walk.Place(key, [&](DrawingSurface* s, int y, bool first) { return print(s, y, first ? 1 : 0); },
                          newPage);
    };
    switch (step) {
    case kSuperstructure:
        for (int d = 0; d < 2; ++d)
            for (int c = 0; c < static_cast<int>(model.GetCalcCaseCount(d)); ++c) {
                if (!place({step, d, c, -1, -1}, c == 0, [&](DrawingSurface* s, int y, int first) {
                        return own_.PrintColumnSuperstructureForces(s, y, ch, sec, sub, d, c, first);
                    }))
                    return false;
                // The section's contents entry is made once, at the first case that prints: case 0
                // of direction 0, or case 0 of direction 1 when direction 0 has no cases. It
                // follows the placing of that unit so that the page is right.
                if (c == 0 && (d == 0 || model.GetCalcCaseCount(0) == 0))
                    Contents(walk, ch, 1, -1, ColumnLevel1Sections::kForcesTitle);
            }
        return true;
    case kSelfWeight:
        for (int d = 0; d < 2; ++d) {
            if (model.GetCalcCaseCount(d) < 1) continue;
            CForceList beam;
            calc::CalcBeamPartWeightForces(model, d, beam);
            for (int element = 0; element < 5; ++element) {
                // Element 0 asks for a new page in each direction. When the beam part has no
                // positive vertical weight, element 2 asks for one as well; with a positive weight
                // it follows on the current page.
                const bool opens = element == 0 || (element == 2 && !(beam.m_dV > 0.0));
                if (!place({step, d, element, -1, -1}, opens, [&](DrawingSurface* s, int y, int first) {
                        return own_.PrintColumnSelfWeightForces(s, y, ch, sec, sub, d, element, first);
                    }))
                    return false;
            }
        }
        return true;
    case kAnyload:
        for (int d = 0; d < 2; ++d) {
            const int loads = model.GetColumnInfo().CountAnyloadNumbers(d);
            // A direction without loads is skipped completely, including its per-case tables
            // below.
            if (loads <= 0) continue;
            for (int j = 0; j < loads; ++j)
                if (!place({step, d, 0, j, -1}, j == 0, [&](DrawingSurface* s, int y, int first) {
                        return loads_.PrintAnyloadForces(s, y, ch, sec, sub, d, 0, j, 0, kCol1AtBase, first);
                    }))
                    return false;
            for (int c = 0; c < calc::GetColumnBaseResultCount(model, d); ++c) {
                const int count = loads_.CaseLoadCount(d, c, kCol1AtBase);
                // The number after the key is the index of the key field that holds the run
                // position and starts at 0: field 4 here, field 3 for the shear tables and field 2
                // for the hoops. The first callback picks the rows that fit, the second prints
                // them.
                if (!walk.Runs(
                        {step, d, 1, c, 0}, 4,
                        [&](int y, int first, bool fp) {
                            // A case without loads answers with one empty run at row 0 and is
                            // finished at any later row, which ends the loop for that case.
                            if (count == 0) return first == 0 ? RowRun::Empty() : RowRun::Done();
                            int last = first, needsPage = 0, error = 0;
                            if (loads_.FitCaseAnyloadRange(y, d, c, first, last, needsPage, error, kCol1AtBase,
                                                           fp ? 1 : 0) == 0)
                                return error != 0 ? RowRun::Error() : RowRun::Done();
                            // When the rows need a new page, the run ends at first - 1 and
                            // continues at first, so no row is lost: from row 5 it reports last 4
                            // and next 5. At the top of a page this answer is not given, since
                            // breaking again would gain no room.
                            if (needsPage != 0 && !fp) return RowRun{RowRun::Kind::PageFull, first, first - 1, first};
                            // The range is inclusive, so rows 5 to 8 continue at row 9.
                            return RowRun{RowRun::Kind::Run, first, last, last + 1};
                        },
                        [&](DrawingSurface* s, int y, int a, int b, bool fp) {
                            return loads_.PrintCaseAnyloadForces(s, y, ch, sec, d, c, a, b, kCol1AtBase, fp ? 1 : 0);
                        }))
                    return false;
            }
        }
        return true;
    case kStepEarthPressure: return WalkStepEarthPressure(walk, ch);
    // Only kTotals gets here, because WalkStep sends steps 1 to 5 and the other four have their
    // own branches. A new force step would fall into the totals unless it gets a case of its own.
    default:
        for (int d = 0; d < 2; ++d)
            for (int c = 0; c < totals_.CaseCount(d, kCol1AtBase); ++c)
                if (!place({step, d, c, -1, -1}, c == 0, [&](DrawingSurface* s, int y, int first) {
                        return totals_.PrintForceTotals(s, y, ch, sec, sub, d, c, kCol1AtBase, first);
                    }))
                    return false;
        return true;
    }
}

// Takes one of two routes: directly entered pressures print only their own items, calculated ones
// print the general items first and then the cases of both sides.
bool ColumnLevel1Chapter::WalkStepEarthPressure(StepWalk& walk, int ch) {
    CTarvoPCalc& model = pier_.Model();
    const int sec = walk.heading;
    const int sub = walk.sub;
    const int step = kStepEarthPressure;
    const auto cases = [&](int side, int state, int buoyancy) {
        return calc::HasStepEarthPressCases(model, side, state, buoyancy, kCol1Member, kCol1Level1) != 0;
    };
    const auto place = [&](const StepKey& key, bool newPage, const auto& print) {
        return walk.Place(key, [&](DrawingSurface* s, int y, bool first) { return print(s, y, first ? 1 : 0); },
                          newPage);
    };
    // For entered pressures only side 0 is asked about, and the key needs just state * 2 +
    // buoyancy, which runs from 0 to 3.
    if (calc::AreStepPressuresEntered(*calc::GetStepEarthPressInfo(model, kCol1Member, kCol1Level1))) {
        for (int state = 0; state < 2; ++state)
            for (int buoyancy = 0; buoyancy < 2; ++buoyancy) {
                if (!cases(0, state, buoyancy)) continue;
                for (int item = 0; item < StepEarthCaseSection::kDirectItemCount; ++item)
                    if (!place({step, 0, state * 2 + buoyancy, item, -1}, item == 0,
                               [&](DrawingSurface* s, int y, int first) {
                                   return earthCases_.PrintStepEarthPressureDirect(s, y, ch, sec, state, buoyancy, item,
                                                                                   kCol1Member, first);
                               }))
                        return false;
            }
        return true;
    }
    for (int item = 0; item < StepEarthGeneralSection::kItemCount; ++item)
        if (!place({step, 0, item, -1, -1}, item == 0, [&](DrawingSurface* s, int y, int first) {
                return earthGeneral_.PrintStepEarthPressureGeneral(s, y, ch, sec, sub, item, kCol1Member, first);
            }))
            return false;
    for (int side = 0; side < 2; ++side)
        for (int state = 0; state < 2; ++state)
            for (int buoyancy = 0; buoyancy < 2; ++buoyancy) {
                // Combinations without cases are skipped but keep their place in the key, side * 4
                // + state * 2 + buoyancy. Side 1, state 0, buoyancy 1 has key 5 whether or not the
                // earlier ones print. Key field 1 separates these cases from the general items.
                if (!cases(side, state, buoyancy)) continue;
                for (int item = 0; item < StepEarthCaseSection::kCaseItemCount; ++item)
                    if (!place({step, 1, side * 4 + state * 2 + buoyancy, item, -1}, item == 0,
                               [&](DrawingSurface* s, int y, int first) {
                                   return earthCases_.PrintStepEarthPressureCase(s, y, side, state, buoyancy, item,
                                                                                 kCol1Member, 0, first);
                               }))
                        return false;
            }
    return true;
}

// Prints either the stress table or the minimum-rebar table over the same case columns. The rule
// matters only for element 3, where it selects the table and separates the keys; callers pass 0
// otherwise.
bool ColumnLevel1Chapter::WalkCheckTable(StepWalk& walk, int step, int direction, int section, int element,
                                         int rule) {
    const int count = own_.CheckSectionCaseCount(direction, section);
    const int perLine = own_.CaseColumnsPerLine();
    const bool minimum = element == kCol1MinimumElement;
    // One function serves for measuring, with a null surface, and for drawing. Keeping both on the
    // same call makes the measured height agree with what is drawn; the first-on-page flag must be
    // passed on in both.
    const auto print = [&](DrawingSurface* s, int y, int a, int b, bool fp) {
        return minimum ? own_.PrintColumnMinimumRebarCheck(s, y, direction, section, rule, a, b, fp ? 1 : 0)
                       : own_.PrintColumnBendingCheck(s, y, direction, section, a, b, fp ? 1 : 0);
    };
    return walk.Runs({step, kCol1BendingSections, section, Col1ElementKey(element, rule), 0}, 4,
                     [&](int y, int first, bool fp) {
                         return report::FitColumnLineRun(Page(), y, first, count, perLine, fp,
                                               [&](int a, int b) { return print(nullptr, y, a, b, fp); });
                     },
                     print);
}

// The opening goes first because it starts the page that both contents entries point to.
bool ColumnLevel1Chapter::WalkBending(StepWalk& walk, int direction, int ch) {
    CTarvoPCalc& model = pier_.Model();
    const int step = kBending + direction;
    const int sec = walk.heading;
    const int sub = walk.sub;
    if (!walk.Place({step, kCol1BendingOpening, -1, -1, -1},
                    [&](DrawingSurface* s, int y, bool) {
                        return own_.PrintColumnBendingConditions(s, y, ch, sec, sub, direction);
                    },
                    true))
        return false;
    // The section entry belongs to the first direction that prints: direction 0, or direction 1
    // when direction 0 has no base results. The condition mirrors the one in IsStepPrinted, so the
    // two must change together.
    if (direction == 0 || calc::GetColumnBaseResultCount(model, 0) <= 0)
        Contents(walk, ch, 1, -1, ColumnLevel1Sections::kBendingTitle);
    Contents(walk, ch, 2, sub, std::string(GetDirectionName(direction, 1)) + "の照査");

    // Part 1: how each section change's position was found.
    if (IsDetailed())
        for (int l = 1; l < changes_.ChangeCount(direction); ++l) {
            // The two units of a section change differ only in key field 3, so a page break may
            // fall between the position table and the stress table.
            if (!walk.Place({step, kCol1BendingChanges, l, 0, -1}, [&](DrawingSurface* s, int y, bool first) {
                    return changes_.PrintSectionChangePositions(s, y, direction, l, first ? 1 : 0);
                }))
                return false;
            if (!walk.Place({step, kCol1BendingChanges, l, 1, -1}, [&](DrawingSurface* s, int y, bool first) {
                    // The 0 after l selects the table of the section change; 1 would select that
                    // of a check section with the same number.
                    return changes_.PrintSectionChangeStresses(s, y, direction, l, 0, first ? 1 : 0);
                }))
                return false;
        }

    // Check sections are counted by the column info and start at 0, whereas the section changes
    // above start at 1, so l and c are not interchangeable.
    const int sections = model.GetColumnInfo().CountChangeSections(direction, 1);
    for (int c = 0; c < sections; ++c) {
        if (!walk.Place({step, kCol1BendingSections, c, 0, -1},
                        [&](DrawingSurface* s, int y, bool first) {
                            return own_.PrintColumnCheckSectionHeader(s, y, direction, c, first ? 1 : 0);
                        },
                        true))
            return false;
        if (!walk.Place({step, kCol1BendingSections, c, 1, -1}, [&](DrawingSurface* s, int y, bool first) {
                return own_.PrintColumnMainBars(s, y, direction, c, first ? 1 : 0);
            }))
            return false;
        if (!WalkCheckTable(walk, step, direction, c, 2, 0)) return false;
        // The rule range is inclusive. With a first rule above the last one the loop prints no
        // minimum-rebar table.
        const auto [firstRule, lastRule] = own_.GetMinRebarRules();
        for (int rule = firstRule; rule <= lastRule; ++rule)
            if (!WalkCheckTable(walk, step, direction, c, kCol1MinimumElement, rule)) return false;
        // The parts are offered for each check section without a test here, because the writer
        // returns height 0 when they do not print. Part 4 is keyed as 5, clear of the second
        // minimum-rebar rule.
        for (int part = ColumnLevel1Changes::kFirstStressStrainPart; part <= ColumnLevel1Changes::kLastStressStrainPart;
             ++part)
            if (!walk.Place({step, kCol1BendingSections, c, Col1ElementKey(part, 0), -1},
                            [&](DrawingSurface* s, int y, bool first) {
                    return changes_.PrintColumnStressStrainPart(s, y, direction, c, part, first ? 1 : 0);
                }))
                return false;
    }
    return true;
}

// In summary print the opening, the hoops and the result tables remain; the resisting shear and
// the write-up need detailed print. The part numbers in the keys stay the same in both modes.
bool ColumnLevel1Chapter::WalkShear(StepWalk& walk, int direction, int ch) {
    CTarvoPCalc& model = pier_.Model();
    const int step = kShear + direction;
    const int sec = walk.heading;
    const int sub = walk.sub;
    if (!walk.Place({step, kCol1ShearOpening, -1, -1, -1},
                    [&](DrawingSurface* s, int y, bool) {
                        return own_.PrintColumnShearConditions(s, y, ch, sec, sub, direction);
                    },
                    true))
        return false;
    if (direction == 0 || calc::GetColumnBaseResultCount(model, 0) <= 0)
        Contents(walk, ch, 1, -1, ColumnLevel1Sections::kShearTitle);
    Contents(walk, ch, 2, sub, std::string(GetDirectionName(direction, 1)) + "の照査");

    const bool detailed = IsDetailed();
    const int perLine = own_.ShearColumnsPerLine();
    // Part 1: the resisting shear of each side that has a governing case, in blocks of positions.
    if (detailed)
        for (int side = 0; side < 2; ++side) {
            // A skipped side leaves its number unused in the key, so side 1 is keyed as 1 even
            // when it prints alone.
            if (!calc::HasColumnShearSide(model, direction, side)) continue;
            const int count = own_.ResistingShearPositions(direction, side);
            const auto print = [&](DrawingSurface* s, int y, int a, int b, bool fp) {
                return own_.PrintColumnResistingShear(s, y, direction, side, a, b, fp ? 1 : 0);
            };
            if (!walk.Runs({step, kCol1ShearResisting, side, 0, -1}, 3,
                           [&](int y, int first, bool fp) {
                               // The fit tries position ranges by measuring them with the same
                               // lambda that draws them. The perLine value comes from
                               // ShearColumnsPerLine and is shared with the result tables below.
                               return report::FitColumnLineRun(Page(), y, first, count, perLine, fp,
                                                   [&](int a, int b) { return print(nullptr, y, a, b, fp); });
                           },
                           print))
                return false;
        }
    // Part 2: the hoops, in blocks of rows.
    if (calc::HasColumnTies(model, direction)) {
        const int count = own_.HoopRowCount(direction);
        if (!walk.Runs({step, kCol1ShearHoops, 0, -1, -1}, 2,
                       [&](int y, int first, bool fp) {
                           // The end is tested first because the fit takes an inclusive last row.
                           // With 0 rows it would otherwise be given the range 0 to -1; with 12
                           // rows the last is 11 and row 12 ends the run.
                           if (first >= count) return RowRun::Done();
                           return FitRowRun(Page(), y, first, count - 1, fp, [&](int a, int b) {
                               return own_.PrintHoopBarTable(nullptr, y, ch, sec, direction, a, b, 2, fp ? 1 : 0);
                           });
                       },
                       [&](DrawingSurface* s, int y, int a, int b, bool fp) {
                           return own_.PrintHoopBarTable(s, y, ch, sec, direction, a, b, 2, fp ? 1 : 0);
                       }))
            return false;
    }
    // Part 3: the write-up.
    if (detailed)
        for (int item = 0; item < ColumnLevel1Sections::kShearWriteUpItems; ++item)
            if (!walk.Place({step, kCol1ShearWriteUp, item, -1, -1}, [&](DrawingSurface* s, int y, bool first) {
                    return own_.PrintColumnShearWriteUp(s, y, direction, item, first ? 1 : 0);
                }))
                return false;
    // Part 4: the shear table of every case, in blocks of positions.
    for (int k = 0; k < own_.ShearCaseCount(direction); ++k) {
        // The number of positions is asked for each case, so the blocks of one case do not depend
        // on the length of another.
        const int count = own_.ShearCasePositions(direction, k);
        const auto print = [&](DrawingSurface* s, int y, int a, int b, bool fp) {
            return own_.PrintColumnShearResults(s, y, direction, k, a, b, fp ? 1 : 0);
        };
        if (!walk.Runs({step, kCol1ShearResults, k, 0, -1}, 3,
                       [&](int y, int first, bool fp) {
                           return report::FitColumnLineRun(Page(), y, first, count, perLine, fp,
                                               [&](int a, int b) { return print(nullptr, y, a, b, fp); });
                       },
                       print))
            return false;
    }
    return true;
}

}  // namespace pier
