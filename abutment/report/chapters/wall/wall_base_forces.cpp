/*
 * Prints the sum of forces for one wall-base load case at a time and builds the caption that
 * identifies the case. The case index picks a stored moment result at section 0, and that result
 * names the load case behind it; the caption needs both. The printer places the caption and the
 * result into the inherited PrintCaseForceSum and adds the space it used above that block to the
 * height it returns.
 */
#include "abutment/report/chapters/wall/wall_base_forces.h"

#include "abutment/calc/wall/wall_design_forces.h"
#include "abutment/model/loads/calc_case_info.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/wall/wall_info.h"
#include "abutment/report/abutment_report_context.h"
#include "common/model/forces/force_names.h"
#include "common/model/globals.h"
#include "common/model/text/name_tables.h"
#include "common/rc/check/rc_stress_answer.h"
#include "common/report/layout/report_page.h"
#include "common/report/table/print_table.h"
#include "common/report/text/report_text.h"

namespace abutment {

namespace {

// The abutment's load kinds 0..10 with short names, as the footing's force summary prints them.
constexpr report::ForceTables::CaseForceSumStyle kWallSumStyle{12, 10, 11, false};

}  // namespace

WallBaseForceSections::WallBaseForceSections(AbutmentReportContext& context)
    : report::ForceTables(context), abutment_(context) {}

std::string WallBaseForceSections::CaseCaption(int caseIndex) const {
    return WallCaseCaption(abutment_.Model(), caseIndex);
}

std::string WallBaseForceSections::WallCaseCaption(const CTarvoACalc& model, int caseIndex) {
    // caseIndex counts the wall-base results, while the load case is found by the index stored in
    // the result. The two need not be equal, so the lookup must go through the result.
    const CRcStressAnswerInfo* result = model.GetWallInfo().GetMomentResult(0, caseIndex);
    const CTarvoCalcCaseInfo* loadCase =
        result != nullptr ? model.GetCalcCases().GetCalcCase(0, result->m_nCaseIndex) : nullptr;
    // The empty string is the signal of an unreadable case; PrintWallForceSummary turns it into
    // -1.
    if (loadCase == nullptr) return {};
    std::string caption = report::FormatText("(%d)%s", caseIndex + 1, loadCase->m_strName.c_str());
    if (result->m_nInertiaDirection > 0)
        caption += report::FormatText(" (慣性力:%s)", GetInertiaDirectionMark(result->m_nInertiaDirection, true).c_str());
    caption += report::FormatText(" (浮力%s)", GetConsiderName(result->m_nBuoyancy, 0));
    return caption;
}

int WallBaseForceSections::PrintWallForceSummary(graphics::DrawingSurface* surface, int y, int chapterNumber,
                                                 int section, int subsection, int caseIndex, int firstOnPage) {
    const CTarvoACalc& model = abutment_.Model();
    // A case outside the calculated range prints nothing and takes no height. A case inside it
    // with no readable result is a failure, answered by -1 further down.
    if (caseIndex < 0 || caseIndex >= static_cast<int>(calc::GetWallBaseCaseCount(model))) return 0;
    const int pitch = Pitch();
    graphics::Point p{Mm(8.0), firstOnPage != 0 ? y : y + 2 * pitch};
    if (caseIndex == 0) {
        p.y += Page().PrintSubsectionTitle(surface, p.y, chapterNumber, section, subsection, kSummaryTitle) + pitch;
        TextLine(surface, p.x, p.y, "※モーメントは竪壁前面側が圧縮となる方向を＋とする。");
        p.y += 2 * pitch;
    }
    const CRcStressAnswerInfo* result = model.GetWallInfo().GetMomentResult(0, caseIndex);
    const std::string caption = CaseCaption(caseIndex);
    if (result == nullptr || caption.empty()) return -1;
    // The space used before the force block: lead, heading and note. With a pitch of 10 and a
    // heading of 12, case 0 lower on a page gives 20 + 12 + 10 + 20 = 62, and a later case gives
    // 20. A negative block height is returned without it, since the sum could pass for a real
    // height.
    const int above = p.y - y;
    const int block = PrintCaseForceSum(surface, p, *result, caption, FootingCentreMoment{}, kWallSumStyle);
    return block < 0 ? block : above + block;
}

}  // namespace abutment
