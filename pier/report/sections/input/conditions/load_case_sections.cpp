/*
 * Prints the load cases and the superstructure reactions of one direction as runs of cases, and
 * finds the run that fits a page. The probes call the same printing methods with a null surface,
 * so measuring and drawing follow one path and have to arrive at the same height. Headings, notes
 * and figures belong to case 0; a run that starts later is made of tables alone. Each printer adds
 * up what it put above its table and returns that with the table's height.
 */
#include "pier/report/sections/input/conditions/load_case_sections.h"

#include "common/graphics/surface/drawing_surface.h"
#include "common/model/loads/load_names.h"
#include "common/model/text/name_tables.h"
#include "common/report/layout/report_page.h"
#include "common/report/text/report_text.h"
#include "pier/figures/loads/superload_figure.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/report/report_kit.h"

namespace pier {

namespace load_case_detail {

constexpr double kSuperloadFigureWidth = 80.0, kSuperloadFigureHeight = 30.0;

// "FigSuperload1.wmf" .. "FigSuperload4.wmf": the bridge axis, then across it; the resultants
// ("V-H-M") or the reactions at their positions.
const char* SuperloadFigure(int direction, int method) {
    // Any nonzero direction counts as 1 and any method other than VHM as the second column, so the
    // indexes stay in range: direction 1 with VXHY gives "FigSuperload4.wmf".
    static const char* const kNames[2][2] = {{"FigSuperload1.wmf", "FigSuperload2.wmf"},
                                             {"FigSuperload3.wmf", "FigSuperload4.wmf"}};
    return kNames[direction != 0 ? 1 : 0][method != SuperloadInput::VHM ? 1 : 0];
}

}  // namespace load_case_detail

using namespace load_case_detail;

LoadCaseSections::LoadCaseSections(PierReportContext& context)
    : ConditionSectionBase(context), cases_(context), superstructure_(context) {}

void LoadCaseSections::SetObserver(TableObserver* observer) {
    // The base and both table members each need the observer; a member left out here would not be
    // given the new one.
    ConditionSectionBase::SetObserver(observer);
    cases_.SetObserver(observer);
    superstructure_.SetObserver(observer);
}

int LoadCaseSections::PrintLoadCaseSection(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo,
                                           int direction, int start, int end, bool firstOnPage) {
    // Without cases this gives end = -1, so the table is asked for the empty run 0..-1.
    if (end < 0) end = static_cast<int>(Model().GetCalcCaseCount(direction)) - 1;
    const int pitch = Pitch();
    graphics::Point at{Mm(8.0), y};
    // Holds everything printed above the table and must grow with at.y, or the measured height no
    // longer matches the drawing. Direction 0 from case 0, not first on its page, ends with
    // heading + 5 L: 2 L above, 1 L below the heading, 2 L for the note and the gap after it.
    int extra = 0;
    if (!firstOnPage && start == 0) extra += 2 * pitch;
    at.y += extra;
    if (direction == 0 && start == 0) {
        const int heading = Page().PrintSectionTitle(surface, at.y, chapterNo, sectionNo, "荷重ケース");
        at.y += heading + pitch;
        TextLine(surface, at.x, at.y, "※慣性力[←→]のｹｰｽは、計算時に、[←左]と[右→]に展開します。");
        at.y += 2 * pitch;
        extra += heading + 3 * pitch;
    }
    const int table = cases_.PrintDesignLoadCaseTable(surface, at, direction, start, end);
    return table < 0 ? table : table + extra;
}

int LoadCaseSections::NextLoadCaseRun(int direction, int& start, int& end, int& y, bool continueRuns,
                                      bool firstOnPage) {
    const int count = static_cast<int>(Model().GetCalcCaseCount(direction));
    // The lambda holds y by reference, so each run is measured at the offset the walk has reached.
    // The numbers 0, 0 only fill the parameters while measuring. With ten cases and room for
    // eight, 0..7 would leave two behind, so the run shrinks to 0..6 and start becomes 7 in the
    // paginate pass.
    return WalkListRuns(
        count, start, end, y, continueRuns, firstOnPage, kKeepThreeRows,
        [this](int at) { return Page().GetRoomBelow(at); },
        [&](int first, int last, bool onTop) {
            return PrintLoadCaseSection(nullptr, y, 0, 0, direction, first, last, onTop);
        });
}

int LoadCaseSections::PrintSuperloadSection(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo,
                                            int direction, int start, int end, bool inputDataMode,
                                            bool firstOnPage) {
    CTarvoPCalc& model = Model();
    if (end < 0) end = static_cast<int>(model.GetCalcCaseCount(direction)) - 1;
    const bool detailed = Detailed(inputDataMode ? kInputDataChapter : kDesignConditionsChapter);
    const int pitch = Pitch();
    graphics::Point at{Mm(8.0), y};
    // These parts make up the returned height, and each move of at.y below needs its share in one
    // of them. Direction 0 from case 0 in summary print of the input data, not first on its page
    // and with VHM, counts five lines: two above, one below the heading, one for the caption and
    // one blank. From a later case they all stay 0.
    int lines = 0, heading = 0, methodTable = 0, positions = 0, figure = 0;
    if (!firstOnPage && start == 0) {
        at.y += 2 * pitch;
        lines = 2;
    }
    if (start == 0) {
        CSuperloadMethod method;
        model.GetSuperloadMethod(method, direction);
        if (direction == 0) {
            heading = Page().PrintSectionTitle(surface, at.y, chapterNo, sectionNo, "上部工反力");
            at.y += heading + pitch;
            lines += 1;
        }
        TextLine(surface, at.x, at.y,
                 report::FormatText("[%s](全%dｹｰｽ)", GetDirectionName(direction, 0),
                                    static_cast<int>(model.GetCalcCaseCount(direction))));
        at.y += pitch;
        lines += 1;
        if (inputDataMode) {
            methodTable = LabelValueTable(surface, Mm(8.0), at.y, {{"入力方法", GetSuperloadInputName(method.m_nInputMethod)}});
            at.y += methodTable;
        }
        if (detailed) {
            if (inputDataMode) {
                if (!DrawFigureBox(surface, 8.0, at.y, kSuperloadFigureWidth, kSuperloadFigureHeight,
                                   SuperloadFigure(direction, method.m_nInputMethod)))
                    return -1;
            } else if (surface) {
                // Reached only with a surface, so a measuring pass does not report a figure that
                // was not drawn.
                NoteFigure(Mm(8.0), at.y, direction == 0 ? "上部工反力の図(橋軸方向)" : "上部工反力の図(直角方向)");
                graphics::SurfaceStateKeeper keep(*surface);
                graphics::Rect box{Mm(8.0), at.y, Mm(8.0 + kSuperloadFigureWidth), at.y + Mm(kSuperloadFigureHeight)};
                // The box is set up at the report offset and converted in place; the figure has to
                // be drawn with the converted box.
                Page().ToPageRect(box);
                figures::DrawSuperloadFigure(model, *surface, box, direction);
            }
            // Counted outside the drawing branches, so that measuring reserves the same 33 mm: the
            // 30 mm box and 3 mm below it.
            figure = Mm(kSuperloadFigureHeight + 3.0);
            at.y += figure;
        }
        // The position table brings its own blank line. Without it, summary print still needs one
        // before the reactions, while detailed print already has the 3 mm below the figure.
        if (method.m_nInputMethod == SuperloadInput::VXHY) {
            // A separate point leaves at untouched by the call; at.y moves by the returned height
            // instead.
            graphics::Point table{Mm(11.0), at.y};
            positions = superstructure_.PrintSuperloadPositionTable(surface, table, direction);
            if (positions < 0) return positions;
            at.y += positions + pitch;
            lines += 1;
        } else if (!detailed) {
            at.y += pitch;
            lines += 1;
        }
    }
    // The reaction tables of every run stand 11 mm from the left, under the direction's head.
    at.x = Mm(11.0);
    const int reactions = superstructure_.PrintBearingReactionTables(surface, at, direction, start, end);
    if (reactions < 0) return reactions;
    return reactions + lines * pitch + heading + methodTable + positions + figure;
}

int LoadCaseSections::NextSuperloadRun(int direction, int& start, int& end, int& y, bool inputDataMode,
                                       bool continueRuns, bool firstOnPage) {
    const int count = static_cast<int>(Model().GetCalcCaseCount(direction));
    // A single case may stand alone, so a page break is asked for only when not even one more case
    // fits. On an empty page one case is placed whatever its height, which keeps the walk moving
    // forward.
    return WalkListRuns(
        count, start, end, y, continueRuns, firstOnPage, kAnyRun, [this](int at) { return Page().GetRoomBelow(at); },
        [&](int first, int last, bool onTop) {
            return PrintSuperloadSection(nullptr, y, 0, 0, direction, first, last, inputDataMode, onTop);
        });
}

}  // namespace pier
