/*
 * Lays out the level-2 column chapter by walking its steps in order and placing each piece of
 * content on a page. A step is first tested for being printed, then Enter sets its heading number,
 * and WalkStep passes the work to writers that draw or only measure. The steps before kDirection
 * share heading 1, and each direction then has a heading with subsections counted as they occur.
 * In the result pane the current item narrows the walk to the condition steps or to one direction.
 * Contents entries are added only while measuring, after the unit they refer to has been placed.
 */
#include "pier/report/chapters/column_level2/column_level2_chapter.h"

#include "common/model/globals.h"
#include "common/model/text/name_tables.h"
#include "common/report/text/report_text.h"
#include "pier/calc/checks/column_level2_status.h"
#include "pier/calc/column/column_section_queries.h"
#include "pier/calc/earth/step_earth_cases.h"
#include "pier/model/column/level2/column_eq_direction_info.h"
#include "pier/model/column/pier_column_info.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/report/report_kit.h"
#include "pier/report/pier_report_context.h"

namespace pier {

namespace {

using graphics::DrawingSurface;

constexpr int kCol2Member = 1;   // the column's step earth pressure
constexpr int kCol2Level2 = 0;   // level flag of the shared earth-pressure writer
constexpr int kCol2Blocks = 1;   // detailed print: part of the result blocks (inner position 1)

// The design-conditions chapter prints the column's level-2 data through this chapter's writers.
const bool kCol2DataWriterInstalled = (InstallColumnLevel2DataWriter(), true);

}  // namespace

// tables_ is given block_, and C++ builds members in the order of their declaration, so block_
// should stay declared ahead of tables_.
ColumnLevel2Chapter::ColumnLevel2Chapter(PierReportContext& context, int chapterIndex)
    : StepChapter(context, chapterIndex, kStepCount), pier_(context), data_(context), sections_(context), block_(context),
      conditions_(context), summaries_(context), tables_(context, block_), stressStrain_(context) {
    (void)kCol2DataWriterInstalled;
}

std::string ColumnLevel2Chapter::ChapterTitle() const { return GetChapterName(kChapter, 1); }

// The observer is passed to each writer separately, so a new writer that prints tables has to be
// added here to be observed. The block printer is not given one.
void ColumnLevel2Chapter::SetObserver(TableObserver* observer) {
    data_.SetObserver(observer);
    sections_.SetObserver(observer);
    conditions_.SetObserver(observer);
    summaries_.SetObserver(observer);
    tables_.SetObserver(observer);
    stressStrain_.SetObserver(observer);
}

// Maps an item of the result pane to the step where its content begins. Items 5 and 29 lead to the
// conditions, 30 and 31 to the two directions, and -1 means that this chapter has nothing for the
// item.
int ColumnLevel2Chapter::FirstStepOfItem(int item) {
    switch (item) {
    case 5:
    case 29: return kDesignConditions;
    case 30: return kDirection;
    case 31: return kDirection + 1;
    default: return -1;
    }
}

bool ColumnLevel2Chapter::IsDetailed() const { return pier_.IsDetailedPrint(kChapter) != 0; }

// Outside the pane each step belongs. Inside it, items 5 and 29 cover the whole range of steps
// before kDirection, while 30 and 31 cover exactly one step.
bool ColumnLevel2Chapter::InItem(int step) const {
    if (!pier_.InResultPane()) return true;
    const int first = FirstStepOfItem(pier_.CurrentResultItem());
    if (first < 0) return false;
    return first == kDesignConditions ? step < kDirection : step == first;
}

// Steps out of range or outside the current pane item are refused before the model is asked.
bool ColumnLevel2Chapter::IsStepPrinted(int step) const {
    if (step < 0 || step >= kStepCount || !InItem(step)) return false;
    CTarvoPCalc& model = const_cast<PierReportContext&>(pier_).Model();
    switch (step) {
    case kDesignConditions:
    case kCalcConditions:
    case kInertiaFigure: return true;
    case kStepEarthPressure:
        return calc::HasStepEarthPressCases(model, -1, -1, -1, kCol2Member, kCol2Level2) != 0;
    // These four steps are background for the detailed print and are left out of the short one.
    case kLoadCases:
    case kNaturalPeriod:
    case kDamping:
    case kSeismicCoefficients: return IsDetailed();
    case kSections: return sections_.SectionCount() > 0;
    // One direction with hoops is enough, because WalkStep skips the empty direction itself.
    case kHoops: return data_.Level2HoopCount(0) > 0 || data_.Level2HoopCount(1) > 0;
    default:
        // Only the direction steps reach this point, so the difference is the direction index, 0
        // or 1.
        return calc::HasColumnLevel2Result(model, step - kDirection) != 0;
    }
}

// Returning true without laying anything out means success with no pages, not failure. The
// condition items need no check beyond their step number, since their first step is printed
// whenever it is in the item.
bool ColumnLevel2Chapter::Paginate(graphics::DrawingSurface* surface) {
    // An item of the result pane without anything to show lays out nothing and keeps no pages.
    if (pier_.InResultPane()) {
        const int first = FirstStepOfItem(pier_.CurrentResultItem());
        if (first < 0 || (first >= kDirection && !IsStepPrinted(first))) return true;
    }
    return StepChapter::Paginate(surface);
}

// Sets the numbers that WalkStep reads, so it has to run before the step is walked. The subsection
// count starts again at 0 for each step.
void ColumnLevel2Chapter::Enter(StepWalk& walk, int step, bool printed) const {
    walk.sub = 0;
    if (step < kDirection) {
        walk.heading = 1;
        return;
    }
    const int d = step - kDirection;
    // The pane needs its own rule. There the other direction's step is outside the item and would
    // look unprinted, so direction 1 would wrongly get heading 2 instead of 3.
    if (pier_.InResultPane())
        walk.heading = 2 + d;
    else
        walk.heading = d == 0 ? 2 : (IsStepPrinted(kDirection) ? 3 : 2);
    (void)printed;
}

// Places the content of one step. A false answer stops the walk and is passed straight up, and a
// step without a case here counts as done.
bool ColumnLevel2Chapter::WalkStep(StepWalk& walk, int step, int ch) {
    const int sec = walk.heading;
    // Wraps a writer as one unbroken unit and turns the walk's bool for first on page into the 0
    // or 1 that the writers expect.
    const auto unit = [&](const StepKey& key, const auto& print, bool newPage = false) {
        return walk.Place(key, [&](DrawingSurface* s, int y, bool first) { return print(s, y, first ? 1 : 0); },
                          newPage);
    };
    switch (step) {
    case kDesignConditions:
        if (!unit({step, -1, -1, -1, -1},
                  [&](DrawingSurface* s, int y, int first) {
                      return data_.PrintColumnLevel2DesignConditions(s, y, ch, sec, first, 0);
                  },
                  true))
            return false;
        // Read only after the unit has been placed, so the page index is that of the page it
        // landed on, and only while measuring, so that drawing does not add the entry again.
        if (walk.measuring)
            AddHeadingContents(1, ch, sec, -1, -1, ColumnLevel2DataSections::kConditionsTitle,
                               walk.Flow().PageIndex());
        return true;
    case kCalcConditions:
        return unit({step, -1, -1, -1, -1},
                    [&](DrawingSurface* s, int y, int) { return data_.PrintColumnLevel2CalcConditions(s, y); });
    case kStepEarthPressure:
        // Each part has its own key, so a page break can fall between the four parts but not
        // inside one.
        for (int part = 0; part < 4; ++part)
            if (!unit({step, part, -1, -1, -1}, [&](DrawingSurface* s, int y, int first) {
                    return conditions_.PrintMemberEarthPressureItem(s, y, ch, sec, part, kCol2Member, kCol2Level2,
                                                                    first != 0);
                }))
                return false;
        return true;
    case kInertiaFigure:
        return unit({step, -1, -1, -1, -1},
                    [&](DrawingSurface* s, int y, int) { return data_.PrintColumnLevel2InertiaFigure(s, y); });
    case kLoadCases:
        return unit({step, -1, -1, -1, -1}, [&](DrawingSurface* s, int y, int first) {
            return data_.PrintColumnLevel2LoadCaseReference(s, y, first);
        });
    case kNaturalPeriod:
        return unit({step, -1, -1, -1, -1}, [&](DrawingSurface* s, int y, int first) {
            return data_.PrintColumnLevel2NaturalPeriod(s, y, first);
        });
    case kDamping:
        return unit({step, -1, -1, -1, -1},
                    [&](DrawingSurface* s, int y, int first) { return data_.PrintColumnLevel2Damping(s, y, first); });
    case kSeismicCoefficients:
        return unit({step, -1, -1, -1, -1}, [&](DrawingSurface* s, int y, int first) {
            return data_.PrintColumnLevel2SeismicCoefficients(s, y, first, 0);
        });
    case kSections: return WalkSections(walk);
    case kHoops:
        for (int d = 0; d < 2; ++d) {
            const int count = data_.Level2HoopCount(d);
            if (count <= 0) continue;
            // The first callback finds how many rows fit and the second prints them. The number
            // after the key is the index of the key element that holds the starting 0, here
            // element 2, so the two have to be changed together.
            if (!walk.Runs(
                    {step, d, 0, -1, -1}, 2,
                    [&](int y, int first, bool fp) {
                        if (first >= count) return RowRun::Done();
                        // Measures with the same writer that draws, only without a surface, so the
                        // fitted height matches the printed one. The last row is inclusive, hence
                        // count - 1.
                        return FitRowRun(Page(), y, first, count - 1, fp, [&](int a, int b) {
                            return data_.PrintColumnLevel2Hoops(nullptr, y, d, a, b, fp ? 1 : 0);
                        });
                    },
                    [&](DrawingSurface* s, int y, int a, int b, bool fp) {
                        return data_.PrintColumnLevel2Hoops(s, y, d, a, b, fp ? 1 : 0);
                    }))
                return false;
        }
        return true;
    case kDirection:
    case kDirection + 1: return WalkDirection(walk, step - kDirection, ch);
    default: return true;
    }
}

// For each section it places the figure, then four rebar tables, with bar positions after each
// table if the section is layered.
bool ColumnLevel2Chapter::WalkSections(StepWalk& walk) {
    for (int n = 0; n < sections_.SectionCount(); ++n) {
        if (!walk.Place({kSections, n, 0, -1, -1}, [&](DrawingSurface* s, int y, bool first) {
                return sections_.PrintColumnLevel2SectionFigure(s, y, n, first ? 1 : 0);
            }))
            return false;
        const bool layered = calc::IsLevel2LayerSection(pier_.Model(), n) != 0;
        for (int k = 0; k < 4; ++k) {
            // The table of k uses key 2k and its bar positions 2k + 1, so for k = 1 they are 2 and
            // 3. This keeps the keys distinct and rising in printing order, also when a section
            // has no bar positions.
            if (!walk.Place({kSections, n, 1, 2 * k, -1}, [&](DrawingSurface* s, int y, bool first) {
                    return sections_.PrintColumnLevel2RebarTable(s, y, n, k, first ? 1 : 0);
                }))
                return false;
            if (!layered) continue;
            const int rows = sections_.BarRowCount(n, k);
            if (!walk.Runs(
                    {kSections, n, 1, 2 * k + 1, 0}, 4,
                    [&](int y, int first, bool fp) {
                        // A list without rows ends here at once, so no separate test for 0 is
                        // needed before the run.
                        if (first >= rows) return RowRun::Done();
                        return FitRowRun(Page(), y, first, rows - 1, fp, [&](int a, int b) {
                            return sections_.PrintColumnLevel2BarPositions(nullptr, y, n, k, a, b, fp ? 1 : 0);
                        });
                    },
                    [&](DrawingSurface* s, int y, int a, int b, bool fp) {
                        return sections_.PrintColumnLevel2BarPositions(s, y, n, k, a, b, fp ? 1 : 0);
                    }))
                return false;
        }
    }
    return true;
}

// Walks one direction: in the detailed print the stress-strain curves come first, then for each
// side its blocks and summaries. The short print keeps only the summaries.
bool ColumnLevel2Chapter::WalkDirection(StepWalk& walk, int d, int ch) {
    const int step = kDirection + d;
    const int types = ColumnLevel2Block::MotionTypeCount();
    const CColumnEqDirectionInfo* direction = pier_.Model().GetColumnInfo().GetLevel2Direction(d);
    if (direction == nullptr) return walk.Fail();
    const bool detailed = IsDetailed();
    // Raised only when something is about to be printed, so skipped sides and blocks leave no gap
    // in the subsection numbers.
    int sub = 0;
    // Shared by all the parts below, so that whichever unit is placed first, and no later one,
    // makes the direction's contents entry.
    bool entered = false;
    // Part 0: the stress-strain curves of the level-2 sections, the first under the direction's
    // heading on a page of its own.
    const int sections = detailed ? stressStrain_.SectionCount(d) : 0;
    if (sections > 0) {
        // All the curve sections of the direction share this one subsection, which is why it is
        // raised before the loop.
        walk.sub = ++sub;
        const int sec = walk.heading;
        for (int j = 0; j < sections; ++j) {
            if (!walk.Place({step, 0, j, 0, -1},
                            [&](DrawingSurface* surface, int y, bool first) {
                                return stressStrain_.PrintStressStrainSection(surface, y, ch, sec, d, j, first ? 1 : 0);
                            },
                            j == 0))
                return false;
            DirectionEntry(walk, d, ch, entered);
            if (!walk.Place({step, 0, j, 1, -1}, [&](DrawingSurface* surface, int y, bool first) {
                    return stressStrain_.PrintStressStrainFigure(surface, y, d, j, first ? 1 : 0);
                }))
                return false;
        }
    }
    for (int s = 0; s < 2; ++s) {
        const bool any = direction->HasLevel2Result(s, -1) != 0;
        if (!detailed) {
            // In the short print a side without results leaves no trace, not even a subsection
            // number.
            if (!any) continue;
            walk.sub = ++sub;
            if (!WalkSummaries(walk, {step, 0, s, -1, -1}, d, s, false, 0, ch, entered)) return false;
            continue;
        }
        int printed = 0;
        for (int t = 0; t < types; ++t) {
            const Level2Block block{d, s, t};
            const int mode = block_.PrintModeOf(block);
            // Mode 0 stands for a block that is not printed, so it is passed over before it can
            // take a subsection number.
            if (mode == 0) continue;
            walk.sub = ++sub;
            ++printed;
            // The key gives each side three places: blocks 0 and 1 with summaries 2 for side 0,
            // then 3, 4 and 5 for side 1. With at most two motion types, the blocks never run into
            // the place of the summaries.
            if (!WalkBlock(walk, step, s * 3 + t, block, mode, ch, entered)) return false;
        }
        if (!any) continue;
        // The summaries of a side without a printed block make a subsection of their own.
        if (printed == 0) walk.sub = ++sub;
        // When blocks were printed, the subsection number is still that of the last one, so the
        // summaries go out under it.
        if (!WalkSummaries(walk, {step, kCol2Blocks, s * 3 + 2, -1, -1}, d, s, true, printed, ch, entered))
            return false;
    }
    return true;
}

// Has to be called after a unit has been placed, because it takes the current page. The flag is
// set while drawing as well, but an entry is added only while measuring.
void ColumnLevel2Chapter::DirectionEntry(StepWalk& walk, int d, int ch, bool& entered) {
    if (!entered && walk.measuring)
        AddHeadingContents(1, ch, walk.heading, -1, -1, report::FormatText("%sの照査", GetDirectionName(d, 1)),
                           walk.Flow().PageIndex());
    entered = true;
}

// Places a side's result list and then three summaries, each as a unit of its own. The key is
// taken by value, so writing its fourth element here does not touch the caller's key.
bool ColumnLevel2Chapter::WalkSummaries(StepWalk& walk, StepKey key, int d, int s, bool detailed, int blocksPrinted,
                                        int ch, bool& entered) {
    const Level2Headings numbers{ch, walk.heading, walk.sub};
    for (int m = 0; m < 4; ++m) {
        key[3] = m;
        const bool placed = walk.Place(
            key,
            [&](DrawingSurface* surface, int y, bool first) {
                const int f = first ? 1 : 0;
                switch (m) {
                case 0:
                    // The list alone receives the heading numbers and no first-on-page flag, since
                    // it is the one unit here that asks for a new page.
                    return summaries_.PrintLevel2ResultList(surface, y, numbers.chapter, numbers.section,
                                                            numbers.subsection, d, s, detailed, blocksPrinted);
                case 1: return summaries_.PrintResidualDisplacementSummary(surface, y, d, s, f);
                case 2: return summaries_.PrintCapacityDisplacementSummary(surface, y, d, s, f);
                default: return summaries_.PrintYieldStiffnessSummary(surface, y, d, s, f);
                }
            },
            m == 0);
        if (!placed) return false;
        if (m == 0) DirectionEntry(walk, d, ch, entered);
    }
    return true;
}

// Places one block: in mode 2 the state tables first, then in either mode the write-up items that
// belong to the block.
bool ColumnLevel2Chapter::WalkBlock(StepWalk& walk, int step, int key, const Level2Block& block, int mode, int ch,
                                    bool& entered) {
    const Level2Headings numbers{ch, walk.heading, walk.sub};
    // The running number of the numbered titles: the tables assign theirs by kind, and the write-up
    // continues after them (mode 2) or from 1 (mode 1). What an item is printed with follows from
    // the items before it, so a page that opens inside the block continues the numbering.
    int number = 1;
    if (mode == 2) {
        for (int k = 0; k < ColumnLevel2StateTables::kTables; ++k) {
            const int rows = tables_.RowCount(block, k);
            // A negative row count is an error and ends the walk, while 0 merely means that this
            // table is absent.
            if (rows < 0) return walk.Fail();
            if (rows == 0) continue;
            if (!walk.Runs(
                    {step, kCol2Blocks, key, k, 0}, 4,
                    [&](int y, int first, bool firstOnPage) {
                        return tables_.FitColumnLevel2StateTable(y, numbers, block, k, first, firstOnPage);
                    },
                    [&](DrawingSurface* s, int y, int first, int last, bool firstOnPage) {
                        // The tables do not draw on the block's running number, so each call
                        // starts from a local 0 whose final value is dropped.
                        int running = 0;
                        return tables_.PrintColumnLevel2StateTable(s, y, numbers, &running, block, k, first, last,
                                                                   firstOnPage ? 1 : 0);
                    },
                    false, true))
                return false;
            DirectionEntry(walk, block.d, ch, entered);
        }
        number = tables_.NextTitleNumber(block);
    }
    bool first = true;
    for (int k = kFirstWriteUpItem; k <= kLastWriteUpItem; ++k) {
        if (!block_.IsItemShown(block, k, mode)) continue;
        // The print callback may run more than once for an item, for measuring and for drawing.
        // Each run therefore starts from a copy of this value, and the real number moves on once,
        // after the item is placed.
        const int before = number;
        if (!walk.Place({step, kCol2Blocks, key, k, -1},
                        [&](DrawingSurface* s, int y, bool firstOnPage) {
                            int running = before;
                            return block_.PrintColumnLevel2CheckItem(s, y, numbers, &running, block, k,
                                                                     firstOnPage ? 1 : 0, mode);
                        },
                        first))
            return false;
        // The direction's entry stands on the page of its first unit.
        DirectionEntry(walk, block.d, ch, entered);
        // Follows the same rule by which PrintColumnLevel2CheckItem raises its counter, and the
        // two must agree or later titles are misnumbered. Item 13 shows it: in mode 1 it has a
        // title and 4 becomes 5, in mode 2 it has none and 4 stays.
        if (!ColumnLevel2Block::ItemTitle(k, mode, g_CodeEdition).empty() && number >= 1) ++number;
        // Cleared only after an item has really been placed, so the request for a new page goes to
        // the first item shown, even when the lowest item numbers are hidden.
        first = false;
    }
    return true;
}

}  // namespace pier
