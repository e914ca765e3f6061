#include "abutment/report/chapters/wall/wall_base_forces.h"

#include "abutment/calc/loads/overload_forces.h"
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

const char* WbfForceFormat() { return g_UnitSystem != 0 ? "%10.1f" : "%10.2f"; }

}  // namespace

WallBaseForceSections::WallBaseForceSections(AbutmentReportContext& context)
    : report::ForceTables(context), abutment_(context) {}

int WallBaseForceSections::PrintWallOverloadForces(graphics::DrawingSurface* surface, int y, int chapterNumber,
                                                   int section, int subsection, int state, int firstOnPage) {
    const CTarvoACalc& model = abutment_.Model();
    if (state != 0 && state != 1) return 0;
    if (calc::IsParapetTopOverloadActive(model, state) == 0) return 0;
    const int pitch = Pitch();
    int at = firstOnPage != 0 ? y : y + 2 * pitch;
    if (state == 0 || calc::IsParapetTopOverloadActive(model, 0) == 0)
        at += Page().PrintSubsectionTitle(surface, at, chapterNumber, section, subsection, kOverloadTitle) + pitch;
    TextLine(surface, Mm(8.0), at, state == 0 ? "■常時" : "■地震時");
    at += pitch;
    auto table = NewTable(5, 5, pitch, false);
    const int height = at - y + TableHeight(*table);
    if (!surface) return height;
    calc::OverloadForceRecord record;
    calc::CalcParapetTopOverload(model, state, record);
    struct Row {
        const char* name;
        const char* symbol;
        const char* format;
        double value;
        int unit;
    };
    const Row rows[] = {
        {"載荷強度", "ｑ", "%10.2f", record.q, 30},
        {"載荷長", "Ｂ", "%10.3f", record.length, 12},
        {"載荷幅", "Ｌ", "%10.3f", record.width, 12},
        {"鉛直力", "Ｖ", WbfForceFormat(), record.v, 17},
        {"偏心ﾓｰﾒﾝﾄ", "Ｍ", WbfForceFormat(), record.m, 37},
    };
    for (int r = 0; r < 5; ++r) {
        table->SetCell(r, 0, rows[r].name, cell::kLeftMiddle);
        table->SetCell(r, 1, rows[r].symbol, cell::kLeftMiddle);
        table->SetCell(r, 2, "=", cell::kDefault);
        table->SetCell(r, 3, Number(rows[r].format, rows[r].value), cell::kRightMiddle);
        table->SetCell(r, 4, UnitText(rows[r].unit), cell::kLeftMiddle);
    }
    for (int c = 0; c < 5; ++c) FitColumn(*surface, *table, c);
    DrawTable(*surface, *table, Mm(8.0), at);
    return height;
}

std::string WallBaseForceSections::CaseCaption(int caseIndex) const {
    const CTarvoACalc& model = abutment_.Model();
    const CRcStressAnswerInfo* result = model.GetWallInfo().GetMomentResult(0, caseIndex);
    const CTarvoCalcCaseInfo* loadCase =
        result != nullptr ? model.GetCalcCases().GetCalcCase(0, result->m_nCaseIndex) : nullptr;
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
    const int above = p.y - y;
    const int block = PrintCaseForceSum(surface, p, *result, caption, FootingCentreMoment{}, kWallSumStyle);
    return block < 0 ? block : above + block;
}

}  // namespace abutment
