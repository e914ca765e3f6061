/*
 * Writes the closing force table, one block per stability result, and reports the height each
 * takes. PrintForceSummary sets the heading, notes and direction label a result needs above its
 * block, and PrintCaseForceSummary adds the footing-centre moment and leaves the table to
 * ForceTables. ResultCaption builds the caption and is also the check that the result and its load
 * case can be read.
 */
#include "abutment/report/chapters/forces/force_summary_section.h"

#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/report/abutment_report_context.h"
#include "abutment/report/chapters/report_tables.h"
#include "common/model/forces/force_names.h"
#include "common/model/text/name_tables.h"
#include "common/pile/stability/safety_results.h"
#include "common/report/layout/report_page.h"
#include "common/report/text/report_text.h"

namespace abutment {

namespace {

// The abutment's load kinds 0..10 ("段差土圧(滑動/転倒用)" the longest name), short names.
constexpr report::ForceTables::CaseForceSumStyle kAbutmentSumStyle{12, 10, 11, false};

}  // namespace

ForceSummarySection::ForceSummarySection(AbutmentReportContext& context)
    : report::ForceTables(context), abutment_(context) {}

// The load case is looked up through the index stored in the result, since result and case numbers
// need not agree. On false the caption is left as it was.
bool ResultCaption(const CTarvoACalc& model, int direction, int result, std::string& caption) {
    const CTarvoSafetyBase* forces = model.FindSafetyResult(direction, result);
    if (forces == nullptr) return false;
    const CTarvoCalcCaseInfo* loadCase = model.GetCalcCases().GetCalcCase(direction, forces->GetCaseIndex());
    if (loadCase == nullptr) return false;
    caption = report::FormatText("(%d)%s", result + 1, loadCase->m_strName.c_str());
    // An inertia direction of 0 or less adds no mark to the caption.
    if (forces->GetInertiaDirection() > 0)
        caption += report::FormatText(" (慣性力:%s)", GetInertiaDirectionMark(forces->GetInertiaDirection(), true).c_str());
    caption += report::FormatText(" (浮力%s)", GetConsiderName(forces->GetBuoyancy(), 0));
    return true;
}

int ForceSummarySection::PrintCaseForceSummary(graphics::DrawingSurface* surface, graphics::Point& position,
                                               int direction, int result) {
    const CTarvoACalc& model = abutment_.Model();
    std::string caption;
    // Must stay ahead of the lookup below: success here proves that the result exists, so the
    // pointer is used without another test.
    if (!ResultCaption(model, direction, result, caption)) return -1;
    const CTarvoSafetyBase* forces = model.FindSafetyResult(direction, result);
    FootingCentreMoment centre;
    centre.shown = direction == model.GetStepDirection();
    centre.sumM = forces->m_dSumM;
    centre.stepSign = model.GetStepSign(direction);
    centre.b = forces->m_dB;
    centre.sumMDash = forces->m_dSumMDash;
    return PrintCaseForceSum(surface, position, *forces, caption, centre, kAbutmentSumStyle);
}

int ForceSummarySection::PrintForceSummary(graphics::DrawingSurface* surface, int y, int chapterNumber, int section,
                                           int direction, int result, int firstOnPage) {
    const CTarvoACalc& model = abutment_.Model();
    // An index out of range takes no height and is no error, unlike the -1 for unreadable data.
    if (result < 0 || result >= model.GetSafetyResultCount(direction)) return 0;
    const int pitch = Pitch();
    graphics::Point p{Mm(8.0), y};
    // Two lines of space separate the block from the unit above; at the top of a page they are
    // left out.
    if (firstOnPage == 0) p.y += 2 * pitch;
    // The heading is printed once, with direction 0, or with direction 1 when direction 0 has no
    // load cases.
    const bool heading = result == 0 && (direction == 0 || model.GetCalcCases().GetCalcCaseCount(0) == 0);
    if (heading) {
        // In the summary print the section stands for the whole chapter.
        if (abutment_.IsDetailedPrint(2) != 0)
            p.y += Page().PrintSectionTitle(surface, p.y, chapterNumber, section, kTitle);
        else
            p.y += Page().PrintChapterTitle(surface, p.y, chapterNumber, GetReportChapterName(2, 1));
        p.y += pitch;
        TextLine(surface, p.x, p.y, "※モーメントはＭxは反時計回りを＋とする。");
        p.y += pitch;
        for (int d = 0; d < 2; ++d) {
            if (model.GetCalcCases().GetCalcCaseCount(d) == 0) continue;
            p.y += PrintForcePositionNote(surface, p, d, d == model.GetStepDirection() ? 1 : 0);
        }
        p.y += pitch;
    }
    if (result == 0) {
        TextLine(surface, p.x, p.y, report::FormatText("[%s]", GetDirectionName(direction, 0)));
        p.y += 2 * pitch;
    }
    // Taken before the block is drawn, because the call below may move p; measured afterwards, the
    // block's height would be counted twice.
    const int above = p.y - y;
    const int block = PrintCaseForceSummary(surface, p, direction, result);
    if (block < 0) return block;
    return above + block;
}

}  // namespace abutment
