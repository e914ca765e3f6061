#pragma once
// The toolkit's document of the abutment program: it holds the abutment document (CTamsoloDoc) and
// gives it the program's file handling (safe saving, the save prompt, the failure messages), the
// new-document step and the modified flag.

#include "abutment/calc/footing/footing_shear_recheck.h"
#include "abutment/calc/stability/post_load_steps.h"
#include "abutment/model/document/saved_copy.h"
#include "abutment/model/document/tamsolo_doc.h"
#include "platform/ui/documents/archive_document.h"

namespace abutment {

class TamsoloDocument : public platform::ArchiveDocument {
public:
    TamsoloDocument();

    CTamsoloDoc& Abutment() { return m_abutment; }
    const CTamsoloDoc& Abutment() const { return m_abutment; }

    // Reading; a document whose changed footing shear cases the user had re-run (dialog 474,
    // "再計算実行") is then modified.
    bool OnOpenDocument(const wxString& file) override;
    bool OnNewDocument() override;
    // The flag is the abutment document's, which the forms set.
    bool IsModified() const override { return m_abutment.IsModified(); }
    void Modify(bool modified) override { m_abutment.SetModifiedFlag(modified); }

protected:
    void StoreDocument(platform::Archive& ar) override { m_abutment.Serialize(ar); }
    void LoadDocument(platform::Archive& ar) override { m_abutment.Serialize(ar); }
    platform::CopyWithoutResults CopyForSaving() override { return &abutment::CopyWithoutResults; }
    std::int32_t AllResults() const override { return CTarvoACalc::kAllResults; }

private:
    // What reading a document recomputes: the stability's case tables and earth-pressure flags, and
    // for documents before 3.00 the stability forces and the footing positions' section forces, and
    // the pile drawing from the pile arrangement's diameter.
    calc::StabilityPostLoad m_postLoad;
    // The footing-shear re-check after reading: the cases whose check target or shear span changed,
    // confirmed in dialog 474 and re-run quietly.
    calc::FootingShearRecheckRun m_shearRecheck;
    bool m_recheckedOnLoad = false;
    CTamsoloDoc m_abutment;

    wxDECLARE_DYNAMIC_CLASS(TamsoloDocument);
};

}  // namespace abutment
