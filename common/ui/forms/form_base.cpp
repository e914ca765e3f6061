/*
 * Runs a form's first display and the follow-up to an accepted edit, both through the form's own
 * Display.
 */
#include "common/ui/forms/form_base.h"

namespace forms {

void CFormBase::OnInitialUpdate() {
    Display();
    m_firstDisplay = false;
}

void CFormBase::AcceptEdit(std::int32_t clearMask, bool updateViews) {
    m_context.SetModified();
    // A mask of 0 keeps all calculation results valid.
    if (clearMask != 0) m_context.ClearCalcDone(clearMask);
    if (updateViews) m_context.UpdateAllViews();
    Display();
}

}  // namespace forms
