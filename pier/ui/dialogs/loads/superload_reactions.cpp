/*
 * Reaches m_superload through a checked downcast, so that the shared sheet can work with the base
 * case class; quantity and line pass through unchanged to GetValue and SetValue.
 */
#include "pier/ui/dialogs/loads/superload_reactions.h"

#include "pier/model/loads/calc_case_info.h"

namespace pier {

double PierSuperloadReactions::Reaction(const CTarvoCalcCaseBase& calcCase, int quantity, int line) const {
    const auto* c = dynamic_cast<const CTarvoCalcCaseInfo*>(&calcCase);
    return c != nullptr ? c->m_superload.GetValue(quantity, line) : 0.0;
}

void PierSuperloadReactions::SetReaction(CTarvoCalcCaseBase& calcCase, int quantity, int line, double value) const {
    if (auto* c = dynamic_cast<CTarvoCalcCaseInfo*>(&calcCase)) c->m_superload.SetValue(quantity, line, value);
}

}  // namespace pier
