// "杭配置" of the design conditions (condition_sections.h).

#include "abutment/report/chapters/conditions/condition_sections.h"

#include "abutment/figures/footing/footing_figures.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/report/abutment_report_context.h"
#include "common/model/text/text_format.h"
#include "common/report/layout/report_page.h"
#include "common/report/text/report_text.h"

#include <string>

namespace abutment {

namespace {

// Prints the pile arrangement as a heading block with figure, followed by the pile row table per
// direction, and splits the rows over pages. PileArrangementRun asks FitPileArrangementRows for
// the last row that fits and reports the run with the row to go on from. Fitting calls the print
// method itself with a null surface, so measured and printed heights come from the same code.
constexpr int kPileConditionsChapter = 1;
constexpr double kPileFigureWidth = 120.0, kPileFigureHeight = 80.0, kPileFigureSpace = 3.0;
constexpr char kPileSignNote[] = "※杭傾斜角は杭軸から反時計回りに＋をとります。";

}  // namespace

// Prints rows firstRow to lastRow of one direction. Title, pile name, figure and sign note come
// only with direction 0 and row 0, so continued pages and the other direction carry just the
// table. The two-pitch gap falls away at the top of a page.
int ConditionSections::PrintPileArrangement(graphics::DrawingSurface* surface, int y, int /*chapterNo*/,
                                            int /*sectionNo*/, int direction, int firstRow, int lastRow, int first) {
    const int pitch = Pitch();
    int at = y + (first != 0 ? 0 : 2 * pitch);
    if (direction == 0 && firstRow == 0) {
        const CPileArrangement& piles = Model().GetPileArrangement();
        TextLine(surface, Mm(8.0), at, "杭配置");
        at += 2 * pitch;
        // The diameter in millimetres, as the pile is named on drawings (φ1000 for 1.0 m).
        const std::string diameter = FormatNumberTrimmed("%10.0f", piles.m_dDiameter * 1000.0);
        TextLine(surface, Mm(8.0), at,
                 report::FormatText("%s φ%s(n=%d 本)", piles.m_strTitle.c_str(), diameter.c_str(),
                                    static_cast<int>(piles.m_nPileCount)));
        at += 2 * pitch;
        if (Abutment().IsDetailedPrint(kPileConditionsChapter) != 0) {
            DrawnFigure(surface, Mm(8.0), at, kPileFigureWidth, kPileFigureHeight, "杭配置図",
                        [&](graphics::Rect& box) { figures::DrawPileArrangementFigure(Abutment().Model(), *surface, box); });
            at += Mm(kPileFigureHeight + kPileFigureSpace);
            TextLine(surface, Mm(8.0), at, kPileSignNote);
            at += pitch;
        }
    }
    graphics::Point list{Mm(8.0), at};
    const int table = piles_.PrintPileRowTable(surface, list, direction, firstRow, lastRow);
    return table < 0 ? table : at - y + table;
}

// Starts with all remaining rows and drops one from the end until the block fits. With 12 rows and
// room for 10, lastRow goes 11, 10, 9. Returns 0 when firstRow is past the end, and 1 with newPage
// set when even a single row is too high.
int ConditionSections::FitPileArrangementRows(int y, int direction, int firstRow, int& lastRow, bool& newPage,
                                              bool& error, int first) {
    newPage = false;
    error = false;
    lastRow = Model().GetPileArrangement().GetRowCount(direction) - 1;
    if (firstRow > 0 && firstRow > lastRow) return 0;
    // A direction without rows is still measured and reported once, as row 0. The next call starts
    // at row 1, which is past the end, and finishes the direction.
    if (lastRow < 0) lastRow = 0;
    const int room = Page().GetRoomBelow(y);
    for (;;) {
        const int height = PrintPileArrangement(nullptr, y, 0, 0, direction, firstRow, lastRow, first);
        if (height < 0) {
            error = true;
            return 0;
        }
        if (height <= room) return 1;
        if (lastRow <= firstRow) {
            newPage = true;
            return 1;
        }
        --lastRow;
    }
}

report::RowRun ConditionSections::PileArrangementRun(int y, int direction, int firstRow, bool firstOnPage) {
    int last = -1;
    bool newPage = false, error = false;
    const int first = firstOnPage ? 1 : 0;
    const int answer = FitPileArrangementRows(y, direction, firstRow, last, newPage, error, first);
    if (error) return report::RowRun::Error();
    if (answer == 0) return report::RowRun::Done();
    // At the top of a page a block that is too high is printed anyway, since another page would
    // offer no more room and the break would repeat without end. Elsewhere the run restarts at the
    // same firstRow on the next page.
    if (newPage && !firstOnPage) return {report::RowRun::Kind::PageFull, firstRow, last, firstRow};
    const int height = PrintPileArrangement(nullptr, y, 0, 0, direction, firstRow, last, first);
    if (height < 0) return report::RowRun::Error();
    // The fourth value is the row to continue with, one after the last printed. The height was
    // measured with the same first flag, so it includes the gap only when one will be printed.
    return {report::RowRun::Kind::Run, firstRow, last, last + 1, height};
}

}  // namespace abutment
