/*
 * Bridges the shared reaction sheet to an abutment case by a checked downcast to
 * CTarvoCalcCaseInfo, then reads or writes one quantity of its m_superload. The line argument is
 * ignored in both directions.
 */
#include "abutment/ui/dialogs/loads/superload_reactions.h"

#include "abutment/model/loads/calc_case_info.h"

namespace abutment_loads {

double AbutmentSuperloadReactions::Reaction(const CTarvoCalcCaseBase& calcCase, int quantity, int) const {
    const auto* c = dynamic_cast<const abutment::CTarvoCalcCaseInfo*>(&calcCase);
    return c != nullptr ? c->m_superload.GetValue(quantity) : 0.0;
}

void AbutmentSuperloadReactions::SetReaction(CTarvoCalcCaseBase& calcCase, int quantity, int, double value) const {
    if (auto* c = dynamic_cast<abutment::CTarvoCalcCaseInfo*>(&calcCase)) c->m_superload.SetValue(quantity, value);
}

}  // namespace abutment_loads
