/*
 * Supplies the common pile tables with data from the abutment model: pile rows, options for the
 * reaction output, and the reactions of a case with their caption. The base class receives the
 * same context that is kept here in abutment_, through which the methods reach the model. A
 * nonzero levelFlag selects level 1 results in CaseReactions and zero selects level 2.
 */
#include "abutment/report/tables/data_tables.h"

#include "abutment/calc/footing/footing_design_sections.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/report/abutment_report_context.h"
#include "common/model/forces/force_names.h"
#include "common/model/text/name_tables.h"
#include "common/pile/stability/eq_case_root.h"
#include "abutment/model/loads/calc_case_info.h"
#include "common/pile/stability/safety_lv2_results.h"
#include "common/pile/stability/safety_results.h"
#include "common/report/text/report_text.h"

namespace abutment {

PileTables::PileTables(AbutmentReportContext& context) : report::PileTables(context), abutment_(context) {}

int PileTables::PileRowCount(int direction) const { return abutment_.Model().GetPileArrangement().GetRowCount(direction); }

report::PileTables::PileRow PileTables::GetPileRow(int direction, int row) const {
    CPilePosition record;
    abutment_.Model().GetPileArrangement().GetRow(direction, row, record);
    // The pile count is converted to int because the row type of the common tables expects it.
    return {record.m_dPosition, static_cast<int>(record.m_nPileCount), record.m_dInclination};
}

bool PileTables::ReactionsPerRow(int levelFlag) const {
    return calc::GetPileReactionRowOption(abutment_.Model(), levelFlag) != 0;
}

bool PileTables::ReactionsWithHeadForces(int levelFlag) const {
    return calc::GetLevel2Option(abutment_.Model(), levelFlag) != 0;
}

const CPileReactRoot* PileTables::CaseReactions(int direction, int caseIndex, int levelFlag,
                                                std::string& caption) const {
    const CTarvoACalc& model = abutment_.Model();
    if (levelFlag != 0) {
        // On a null return for a missing result, at either level, caption is left untouched, so
        // the caller must test the pointer before using the text.
        const CTarvoSafetyBase* result = model.FindSafetyResult(direction, caseIndex);
        if (result == nullptr) return nullptr;
        // The name is looked up by the case index stored in the result, while the caption receives
        // the caller's caseIndex. If the load case is gone the caption is built with an empty
        // name.
        const CTarvoCalcCaseInfo* loadCase = model.GetCalcCases().GetCalcCase(direction, result->GetCaseIndex());
        caption = Level1CaseCaption(caseIndex, loadCase != nullptr ? loadCase->m_strName : std::string(), *result);
        return result->GetPileReactRoot();
    }
    CTarvoSafetyLV2Base* eqCase = model.GetEqCaseRoot().GetCase(direction, caseIndex);
    if (eqCase == nullptr) return nullptr;
    caption = Level2CaseCaption(caseIndex, direction, *eqCase);
    return eqCase->GetPileReactRoot();
}

}  // namespace abutment
