/*
 * Creates, reads and writes the pier document around one replaceable model root. New documents and
 * loads build their model through the same helper, which also attaches the force recalculation. A
 * load fills its model aside, installs header and model together once reading has ended, then
 * drops what was remembered about the old model. The print queries look at the output mode first
 * and ask the model only outside the result pane.
 */
#include "pier/model/document/velquin_doc.h"

#include "common/model/document/document_header.h"
#include "common/model/globals.h"
#include "common/pile/stability/safety_results.h"
#include "platform/core/archive.h"

namespace pier {

namespace {

std::unique_ptr<CTarvoPCalc> NewModel(FootingForceRecalc* recalc) {
    auto model = std::make_unique<CTarvoPCalc>();
    model->InitNewData();
    model->SetForceRecalc(recalc);
    return model;
}

}  // namespace

// m_recheck is declared after m_model and so is not yet initialised here; reading it would be
// undefined, hence the null.
CVelquinDoc::CVelquinDoc() : m_model(NewModel(nullptr)) {
    PileDocumentReading = 0;
}

CVelquinDoc::~CVelquinDoc() = default;

void CVelquinDoc::OnNewDocument() {
    m_header.SetText({});
    m_model = NewModel(m_recheck);
    ResetFormMemory();
    for (auto& mark : m_pileForcesMarks) mark.Forget();
}

void CVelquinDoc::Serialize(platform::Archive& ar) {
    if (ar.IsLoading()) return Load(ar);
    document_header::WriteAsProgram(ar, m_header, kPierDocumentFormat);
    m_model->Serialize(ar);
}

void CVelquinDoc::Load(platform::Archive& ar) {
    const CZWIDInfo header = document_header::ReadAccepted(ar, kPierDocumentFormat);
    // A newly reset model reads the file, so nothing of the document open before leaks into it,
    // and a failure leaves that document whole.
    std::unique_ptr<CTarvoPCalc> model;
    document_header::ReadKeepingGlobals([&] {
        // Built inside: a new model sets the globals to a new document's.
        model = NewModel(m_recheck);
        model->SetFileVersion(document_header::ModelFileVersion(header));
        model->Serialize(ar);
    });
    m_header = header;
    m_model = std::move(model);
    ResetFormMemory();
    for (auto& mark : m_pileForcesMarks) mark.Forget();
    // Comes last because the check works on the document held, so the loaded model must already be
    // installed.
    CheckOldFileResults(header);
}

void CVelquinDoc::SetFootingRecheck(FootingRecheck* recheck) {
    m_recheck = recheck;
    // The model held was built with the earlier pointer; later models take theirs from m_recheck.
    m_model->SetForceRecalc(recheck);
}

void CVelquinDoc::SetModifiedFlag(bool modified) {
    m_bModified = modified;
    if (m_modifiedListener) m_modifiedListener(modified);
}

std::int32_t CVelquinDoc::SetOutputMode(std::int32_t mode) {
    const std::int32_t previous = m_nOutputMode;
    m_nOutputMode = mode;
    return previous;
}

std::int32_t CVelquinDoc::IsDetailedPrint(int chapter) const {
    if (m_nOutputMode == kOutputResultPane) return 1;
    return m_model->GetPrintOrder().IsDetailed(chapter);
}

std::int32_t CVelquinDoc::GetSafetyResultPrintState(int direction, int index) const {
    if (m_nOutputMode == kOutputResultPane) return 2;
    const CTarvoSafetyBase* result = m_model->FindSafetyResult(direction, index);
    return result ? result->m_caseRecord.m_nPrintSetting : 0;
}

}  // namespace pier
