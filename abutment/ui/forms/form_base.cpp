/*
 * Connects the shared form protocol to the abutment document. The context and the forms fetch the
 * document and its model anew on each call and keep no copy of either. The Require functions only
 * report: on false the calling handler has to return by itself, before it changes anything.
 */
#include "abutment/ui/forms/form_base.h"

#include "abutment/calc/checks/abutment_input_bounds.h"
#include "abutment/calc/checks/input_checks.h"
#include "abutment/model/document/tamsolo_doc.h"
#include "common/model/text/name_tables.h"
#include "platform/core/message_service.h"

namespace abutment::ui {

void FormContext::SetModified() { Document().SetModifiedFlag(true); }

void FormContext::ClearCalcDone(std::int32_t mask) { Document().GetModel().ClearCalcDone(mask); }

// The calculation type is ignored: one stability check answers for them all, and its 0 becomes
// false.
bool FormContext::CheckCalcPreconditions(int /*calculationType*/) {
    return calc::CheckStabilityInput(Document().GetModel()) != 0;
}

CTamsoloDoc& CFormBase::Document() { return m_context.Document(); }

CTarvoACalc& CFormBase::Model() { return m_context.Document().GetModel(); }

bool CFormBase::RequireCalcDone(std::int32_t mask, std::int32_t anyFoundation, const std::string& message) {
    if (Model().IsCalcDone(mask, anyFoundation) != 0) return true;
    platform::Messages().Show(message, "", platform::MessageIcon::Warning, platform::MessageButtons::Ok);
    return false;
}

bool CFormBase::RequireInputWithinDialogs() {
    return calc::CheckAbutmentInput(Model(), input_bounds::When::Calculating);
}

bool CFormBase::RequireInput(bool present, const std::string& message) {
    if (present) return true;
    platform::Messages().Show(message, "", platform::MessageIcon::Warning, platform::MessageButtons::Ok);
    return false;
}

// Folds any non-zero flag to 1, so a stored 2 gives the same text as 1.
const char* ConsiderText(std::int32_t flag) { return GetConsiderName(flag != 0 ? 1 : 0, 1); }

}  // namespace abutment::ui
