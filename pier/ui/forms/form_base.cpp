#include "pier/ui/forms/form_base.h"

#include "pier/model/document/velquin_doc.h"

namespace pier::ui {

void CFormBase::OnInitialUpdate() {
    Display();
    m_firstDisplay = false;
}

CVelquinDoc& CFormBase::Document() { return m_context.Document(); }

CTarvoPCalc& CFormBase::Model() { return m_context.Document().GetModel(); }

void CFormBase::AcceptEdit(std::int32_t clearMask, bool updateViews) {
    Document().SetModified();
    if (clearMask != 0) Model().ClearCalcDone(clearMask);
    if (updateViews) m_context.UpdateAllViews();
    Display();
}

bool CFormBase::CheckPreconditions(int calculationType) { return Model().CheckCalcPreconditions(calculationType) != 0; }

void CFormBase::MarkModified() { Document().SetModified(); }

}  // namespace pier::ui
