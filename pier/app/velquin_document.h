#pragma once
// The toolkit's document of the pier program: it holds the pier document (CVelquinDoc) and gives
// it the program's file handling, the new-document step, the modified flag, and the calculations
// and the changed-case dialog that reading a document runs.

#include "pier/calc/document/document_calculations.h"
#include "pier/model/calc_status_bits.h"
#include "pier/model/document/saved_copy.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/model/tarvo_pcalc.h"
#include "platform/ui/documents/archive_document.h"

namespace pier {

class VelquinDocument : public platform::ArchiveDocument {
public:
    VelquinDocument();

    CVelquinDoc& Pier() { return m_pier; }
    const CVelquinDoc& Pier() const { return m_pier; }

    bool OnNewDocument() override;
    // Reads the document; one whose changed shear cases the user had rechecked as it was read is
    // marked changed.
    bool OnOpenDocument(const wxString& file) override;
    // The flag is the pier document's, which the forms set.
    bool IsModified() const override { return m_pier.IsModified(); }
    void Modify(bool modified) override { m_pier.SetModifiedFlag(modified); }

protected:
    void StoreDocument(platform::Archive& ar) override { m_pier.Serialize(ar); }
    void LoadDocument(platform::Archive& ar) override { m_pier.Serialize(ar); }
    platform::CopyWithoutResults CopyForSaving() override { return &pier::CopyWithoutResults; }
    std::int32_t AllResults() const override { return CalcBit::All; }

private:
    calc::DocumentCalculations m_calculations;  // outlives the pier document that holds it
    CVelquinDoc m_pier;
    bool m_recheckedOnLoad = false;  // the changed-case dialog of the last reading ended with "再計算実行"

    wxDECLARE_DYNAMIC_CLASS(VelquinDocument);
};

}  // namespace pier
