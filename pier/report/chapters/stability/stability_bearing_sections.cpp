#include "pier/report/chapters/stability/stability_bearing_sections.h"

#include "common/model/globals.h"
#include "common/model/loads/calc_case_base.h"
#include "common/model/stability/safety_direct_info.h"
#include "common/report/layout/report_page.h"
#include "common/pile/stability/safety_results.h"
#include "common/report/layout/report_page.h"
#include "common/report/text/report_text.h"
#include "pier/calc/bearing/bearing_capacity.h"
#include "pier/calc/print/model_queries.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/model/tarvo_pcalc.h"

#include <vector>

namespace pier {

namespace stability_bearing_plan {

// Sub-parts of the horizontal part by method, from its heading.
int LevelPartCount(int method) {
    if (method == 0) return calc::UsesH14BearingFormula(0) != 0 ? 14 : 11;
    if (method == 1) return 9;
    if (method >= 2 && method <= 4) return 12;
    return 0;
}

int SlopePartCount(int method) {
    if (method == 1) return 13;
    if (method >= 2 && method <= 4) return 16;
    return 0;
}

}  // namespace stability_bearing_plan

using namespace stability_bearing_plan;

StabilityBearingSections::PartPlan StabilityBearingSections::GetBearingCapacityPartPlan(int slope) const {
    const CTarvoSafetyDirectInfo& direct = Model().GetSafetyDirectInfo();
    PartPlan plan;
    if (slope == 0) {
        plan.levelMethod = direct.m_nLevelCapacityMethod;
        plan.count = LevelPartCount(plan.levelMethod);
        return plan;
    }
    plan.levelMethod = direct.m_nLevelOnSlopeMethod;
    plan.split = SlopePartCount(direct.m_nSlopeCapacityMethod);
    const int level = LevelPartCount(plan.levelMethod);
    // Without a slope part the horizontal part keeps its heading and allowable capacity.
    plan.count = plan.split == 0 ? level : plan.split + (level > 0 ? level - 2 : 0);
    return plan;
}

int StabilityBearingSections::GetBearingCapacityPartCount(int slope, int& split) const {
    const PartPlan plan = GetBearingCapacityPartPlan(slope);
    split = plan.split;
    return plan.count;
}

int StabilityBearingSections::UsesSlopeBearingCapacity(int direction, int caseIndex) const {
    return calc::GetDirectCaseFlag(Model(), direction, caseIndex);
}

int StabilityBearingSections::PrintBearingCapacityPart(graphics::DrawingSurface* surface, int y, int direction,
                                                       int caseIndex, int k, int slope, bool firstOnPage) {
    const CTarvoSafetyFoundResult* result = Result(direction, caseIndex);
    if (result == nullptr) return -1;
    const bool shortForm = Document().GetSafetyResultPrintState(direction, caseIndex) == 1;
    const PartPlan plan = GetBearingCapacityPartPlan(slope);
    int method = plan.levelMethod;
    bool slopePart = false;
    if (shortForm) {
        if (k != 0) return 0;
    } else if (k < plan.split) {
        method = Model().GetSafetyDirectInfo().m_nSlopeCapacityMethod;
        slopePart = true;
    } else if (plan.split > 0) {
        k = k - plan.split + 2;
    }
    if (k != 0) return 0;  // the derivation rows are not written yet
    const int blank = firstOnPage ? 0 : Pitch();
    y += blank;
    TextLine(surface, Mm(8.0), y, "4)地盤の許容支持力");
    const int rows = PrintAllowableBearingRows(surface, y + 2 * Pitch(), direction, *result, method,
                                               slopePart || (shortForm && slope != 0));
    if (rows < 0) return rows;
    return blank + 2 * Pitch() + rows;
}

int StabilityBearingSections::PrintAllowableBearingRows(graphics::DrawingSurface* surface, int y, int direction,
                                                        const CTarvoSafetyFoundResult& result, int method, bool slope) {
    const CTarvoCalcCaseBase* loadCase = Model().GetCalcCase(direction, result.GetCaseIndex());
    if (loadCase == nullptr) return -1;
    const CTarvoSafetyDirectInfo& direct = Model().GetSafetyDirectInfo();
    const DirectCheckRecord& check = result.m_checkRecord;
    const double n = (loadCase->m_nStabilitySituation != 0 ? direct.m_seismicAllow : direct.m_ordinaryAllow).m_dFq;
    const int x = Mm(8.0);
    const std::vector<int> widths{surface ? Page().Metrics().blankWidth * 4 + Mm(2.0) : 0, ColumnWidth(surface, {"="})};
    const std::string force = UnitText(kUnitForce);
    std::string formula;
    if (method >= 4)
        formula = " 1/n ･ @RD[R][u]'";
    else if (slope)
        formula = "1/n ･ A' ･ @RD[q][f]";
    else if (calc::UsesH14BearingFormula(method) != 0)
        formula = "1/n ･ @RD[A][e] ･ @RD[q][d]";
    else
        formula = "1/n ･ A' ･ @RD[q][d]";
    const bool ok = check.m_bBearingOK != 0;
    const std::string line = report::FormatText(
        " 1/ %s @MM[][*] %s = %s %s %s V = %s %s ･･･ %s", Number("%5.1f", n).c_str(), Force(check.m_dRuDash).c_str(),
        Force(check.m_dQa).c_str(), force.c_str(), ok ? "≧" : "＜", Force(result.m_caseRecord.m_dV).c_str(),
        force.c_str(), ok ? "OK" : "OUT");
    const int top = y;
    std::vector<int> used;
    y += FormulaRow(surface, x, y, {{method < 4 ? "@RD[Q][a]" : "@RD[R][a]", kLeft}, {"="}, {formula, kLeft}}, 1, widths);
    y += FormulaRow(surface, x, y, {{""}, {"="}, {line, kLeft}}, 1, widths);
    if (method >= 4) {
        y += Pitch();
        y += FormulaRow(surface, x, y,
                        {{"@RD[R][u]'", kLeft},
                         {"="},
                         {report::FormatText(" 1/γ ･ @RD[R][u] = 1/ %s @MM[][*] %s = %s %s",
                                             Number("%10.1f", direct.m_dGamma).c_str(), Force(check.m_dRu).c_str(),
                                             Force(check.m_dRuDash).c_str(), force.c_str()),
                          kLeft}},
                        1, widths);
        y += FormulaRow(surface, x, y,
                        {{"@RD[R][u]", kLeft},
                         {"="},
                         {report::FormatText(" %s = %s @MM[][*] %s = %s %s", slope ? "A' ･ @RD[q][f]" : "A' ･ @RD[q][d]",
                                             Number("%10.4f", check.m_dBearingArea).c_str(),
                                             Number(g_UnitSystem != 0 ? "%10.2f" : "%10.3f", check.m_dQf).c_str(),
                                             Force(check.m_dRu).c_str(), force.c_str()),
                          kLeft}},
                        1, widths);
    }
    return y - top;
}

}  // namespace pier
