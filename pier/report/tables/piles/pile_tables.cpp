/*
 * Feeds the shared pile tables from the pier model. The base class asks for rows, reactions and
 * layout choices through the overrides, which read the model anew at each call and store nothing
 * but the context reference.
 */
#include "pier/report/tables/piles/pile_tables.h"

#include "common/model/forces/force_names.h"
#include "common/model/text/name_tables.h"
#include "common/pile/reactions/pile_react_info.h"
#include "common/report/text/report_text.h"
#include "pier/calc/footing/level2_cases.h"
#include "pier/calc/print/model_queries.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/report/pier_report_context.h"

namespace pier {

PileTables::PileTables(PierReportContext& context) : report::PileTables(context), pier_(context) {}

CTarvoPCalc& PileTables::Model() const { return pier_.Model(); }

int PileTables::PileRowCount(int direction) const { return Model().GetPileArrangement().GetRowCount(direction); }

// The braces fill PileRow by position, so the order position, count, inclination has to match its
// members.
report::PileTables::PileRow PileTables::GetPileRow(int direction, int row) const {
    CTarvoPilePosition record;
    Model().GetPileArrangement().GetRow(direction, row, record);
    return {record.m_dPosition, static_cast<int>(record.m_nPileCount), record.m_dInclination};
}

bool PileTables::ReactionsPerRow(int levelFlag) const { return calc::ReactionsByPileRow(Model(), levelFlag) != 0; }

bool PileTables::ReactionsWithHeadForces(int levelFlag) const {
    return calc::UsesStabilityPileReactions(Model(), levelFlag) != 0;
}

// A levelFlag other than 0 looks among the stability results, 0 among the level-2 cases. When
// nothing is found the result is null and the caption keeps its old text.
const CPileReactRoot* PileTables::CaseReactions(int direction, int caseIndex, int levelFlag,
                                                std::string& caption) const {
    CTarvoPCalc& model = Model();
    if (levelFlag != 0) {
        const CTarvoSafetyBase* result = model.FindSafetyResult(direction, caseIndex);
        if (result == nullptr) return nullptr;
        // The name is looked up by the case index stored in the result, not by the caseIndex
        // passed in.
        caption = Level1CaseCaption(caseIndex, calc::GetCaseName(model, direction, result->GetCaseIndex()), *result);
        return result->GetPileReactRoot();
    }
    CTarvoSafetyLV2Base* eqCase = model.GetEqCaseRoot().GetCase(direction, caseIndex);
    if (eqCase == nullptr) return nullptr;
    caption = Level2CaseCaption(caseIndex, direction, *eqCase);
    return eqCase->GetPileReactRoot();
}

}  // namespace pier
