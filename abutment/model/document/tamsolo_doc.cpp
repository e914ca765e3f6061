/*
 * Holds the file header and the model root together through new, load and save. Loading fills a
 * second model and swaps it in only once the read has ended, then runs the footing shear re-check
 * on it and drops the selections and pile-force marks of the old one. Each load makes a new model,
 * so the document keeps the post-load calculations pointer itself and hands it on every time.
 */
#include "abutment/model/document/tamsolo_doc.h"

#include "common/model/document/document_header.h"
#include "common/model/globals.h"
#include "platform/core/archive.h"

namespace abutment {

// NewModel reads m_postLoad, which is declared before m_model and is therefore already null here.
CTamsoloDoc::CTamsoloDoc() : m_model(NewModel()) {}

CTamsoloDoc::~CTamsoloDoc() = default;

std::unique_ptr<CTarvoACalc> CTamsoloDoc::NewModel() const {
    // The constructor leaves a new document's values (and sets the globals from them).
    auto model = std::make_unique<CTarvoACalc>();
    model->SetPostLoadCalculations(m_postLoad);
    return model;
}

void CTamsoloDoc::SetPostLoadCalculations(PostLoadCalculations* calculations) {
    m_postLoad = calculations;
    m_model->SetPostLoadCalculations(calculations);
}

void CTamsoloDoc::OnNewDocument() {
    m_header.SetText({});
    // Resets in place: references from GetModel stay valid here, unlike after a load.
    m_model->Reset();
    ResetSelectionIndices();
    for (auto& mark : m_pileForcesMarks) mark.Forget();
}

void CTamsoloDoc::Serialize(platform::Archive& ar) {
    if (ar.IsLoading()) return Load(ar);
    document_header::WriteAsProgram(ar, m_header, kAbutmentDocumentFormat);
    m_model->Serialize(ar);
}

void CTamsoloDoc::Load(platform::Archive& ar) {
    const CZWIDInfo header = document_header::ReadAccepted(ar, kAbutmentDocumentFormat);
    std::unique_ptr<CTarvoACalc> model;
    document_header::ReadKeepingGlobals([&] {
        // Built inside: a new model sets the globals to a new document's.
        model = NewModel();
        // Set before Serialize, so that the model knows the file's version while it reads.
        model->SetFileVersion(document_header::ModelFileVersion(header));
        model->Serialize(ar);
    });
    m_header = header;
    m_model = std::move(model);
    // Must follow the swap, because the re-check works on m_model. Its result isn't used: after a
    // failed force run the document stays loaded with the flag at 0.
    if (m_model->GetShearRecheckFlag() == 0) RecheckFootingShear();
    ResetSelectionIndices();
    for (auto& mark : m_pileForcesMarks) mark.Forget();
}

int CTamsoloDoc::RecheckFootingShear() {
    CTarvoACalc& model = *m_model;
    const CFootingOption& options = model.GetFootingOptionRecord();
    const std::int32_t x = options.Get(kFootShearDirectionMoment);
    const std::int32_t y = options.Get(kFootShearSpanCorrection);
    const bool h14 = g_CodeEdition >= 4;
    // With x = 1, edition 4 and y = 0, level 1 drops out, while existing level 2 results still go
    // to the re-check.
    const bool level1 = model.IsCalcDone(CTarvoACalc::kFootingShear, 0) != 0 && (x == 0 || (h14 && y != 0));
    const bool level2 = model.IsCalcDone(CTarvoACalc::kFootingEqShear, 0) != 0 && (x == 0 || h14);
    if ((x != 0 && !h14) || (!level1 && !level2)) {
        model.SetShearRecheckFlag(1);
        return 1;
    }
    // The flag stays 0 here, so the stored checks still count as not reconciled.
    if (m_recheck == nullptr) return 1;
    switch (m_recheck->ListAndRerun(*this)) {
        case FootingShearRecheck::Outcome::ForceRunFailed:
            return 0;
        case FootingShearRecheck::Outcome::Cancelled:
            return 1;  // asked again at the next open, until stored with the flag set
        case FootingShearRecheck::Outcome::NothingChanged:
        case FootingShearRecheck::Outcome::Rerun:
            break;
    }
    // The re-run may have replaced the model's results but never the model itself.
    m_model->SetShearRecheckFlag(1);
    return 1;
}

// The flag is stored before the listener runs, so a listener calling IsModified sees the new
// value. It also runs when the value is the one already held.
void CTamsoloDoc::SetModifiedFlag(bool modified) {
    m_bModified = modified;
    if (m_modifiedListener) m_modifiedListener(modified);
}

std::int32_t CTamsoloDoc::SetOutputMode(std::int32_t mode) {
    const std::int32_t previous = m_nOutputMode;
    m_nOutputMode = mode;
    return previous;
}

}  // namespace abutment
