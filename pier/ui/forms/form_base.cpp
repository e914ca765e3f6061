/*
 * Passes the pier forms' document operations on to the document and its calculation model, whose
 * classes the header only declares, so the bodies have to stand here.
 */
#include "pier/ui/forms/form_base.h"

#include "pier/model/document/velquin_doc.h"

namespace pier::ui {

void FormContext::SetModified() { Document().SetModified(); }

void FormContext::ClearCalcDone(std::int32_t mask) { Document().GetModel().ClearCalcDone(mask); }

bool FormContext::CheckCalcPreconditions(int calculationType) {
    return Document().GetModel().CheckCalcPreconditions(calculationType) != 0;
}

CVelquinDoc& CFormBase::Document() { return m_context.Document(); }

CTarvoPCalc& CFormBase::Model() { return m_context.Document().GetModel(); }

}  // namespace pier::ui
