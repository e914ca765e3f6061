/*
 * Draws the force sum table of one case per call and returns the height it took, so a chapter can
 * be built case by case and direction by direction. Nothing is remembered between calls: the
 * headings, notes and captions that precede a table are worked out anew from the direction, the
 * case number and the case counts.
 */
#include "pier/report/chapters/forces/force_totals_section.h"

#include "common/model/text/name_tables.h"
#include "common/report/layout/report_page.h"
#include "common/report/text/report_text.h"
#include "pier/calc/print/force_queries.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/report/pier_report_context.h"

namespace pier {

ForceTotalsSection::ForceTotalsSection(PierReportContext& context)
    : ForceTableWriter(context), sums_(context), notes_(context) {}

void ForceTotalsSection::SetObserver(TableObserver* observer) {
    TableWriter::SetObserver(observer);
    sums_.SetObserver(observer);
    notes_.SetObserver(observer);
}

int ForceTotalsSection::CaseCount(int direction, int footing) const {
    return footing != 0 ? Model().GetSafetyResultCount(direction) : calc::GetColumnCaseCount(Model(), direction);
}

int ForceTotalsSection::PrintForceTotals(graphics::DrawingSurface* surface, int y, int chapterNumber, int section,
                                         int subsection, int direction, int caseIndex, int footing, int firstOnPage) {
    if (CaseCount(direction, footing) == 0) return 0;
    const CTarvoPCalc& model = Model();
    const int pitch = Pitch();
    graphics::Point at{Mm(8.0), y};
    if (firstOnPage == 0) at.y += 2 * pitch;
    // When direction 0 has no case, direction 1 has to carry the heading: with counts 0 and 3 it
    // comes at direction 1, case 0.
    if (caseIndex == 0 && (direction == 0 || CaseCount(0, footing) == 0)) {
        if (footing == 0)
            at.y += Page().PrintSubsectionTitle(surface, at.y, chapterNumber, section, subsection, kTitle);
        else if (Context().IsDetailedPrint(kFootingBottomChapter) != 0)
            at.y += Page().PrintSectionTitle(surface, at.y, chapterNumber, section, kTitle);
        else
            at.y += Page().PrintChapterTitle(surface, at.y, chapterNumber, GetChapterName(kFootingBottomChapter, 1));
        at.y += pitch;
        TextLine(surface, at.x, at.y, "※モーメントは反時計回りを＋とする。");
        at.y += pitch;
        if (footing != 0)
            for (int d = 0; d < 2; ++d) {
                if (model.GetCalcCaseCount(d) == 0) continue;
                at.y += notes_.PrintForcePositionNote(surface, at, d, d == model.GetStepDirection() ? 1 : 0);
            }
        at.y += pitch;
    }
    if (caseIndex == 0) {
        TextLine(surface, at.x, at.y, report::FormatText("[%s]", GetDirectionName(direction, 0)));
        at.y += 2 * pitch;
    }
    // The table writer gets a copy, so at.y still marks the table's top when the total is formed:
    // y 100, at.y 160 and a table of 200 return 260.
    graphics::Point table = at;
    const int height = sums_.PrintCaseForceSumTable(surface, table, direction, caseIndex, footing);
    // A negative result goes back unchanged; added to the height of the headings, a -1 could pass
    // for a valid height.
    if (height < 0) return height;
    return at.y - y + height;
}

}  // namespace pier
