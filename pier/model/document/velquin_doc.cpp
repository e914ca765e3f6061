#include "pier/model/document/velquin_doc.h"

#include "common/model/globals.h"
#include "common/pile/stability/safety_results.h"
#include "platform/core/archive.h"
#include "platform/core/message_service.h"

#include <algorithm>
#include <climits>

namespace pier {

namespace {

// The unit system, edition and gravity as they were; put back unless the load is kept.
class SavedGlobals {
public:
    void Restore() const {
        g_UnitSystem = unitSystem_;
        g_CodeEdition = codeEdition_;
        g_Gravity = gravity_;
    }

private:
    std::int32_t unitSystem_ = g_UnitSystem;
    std::int32_t codeEdition_ = g_CodeEdition;
    double gravity_ = g_Gravity;
};

[[noreturn]] void RefuseDocument(const char* message) {
    platform::ShowMessage(message, platform::MessageIcon::None, platform::MessageButtons::Ok);
    throw platform::ReportedArchiveException(platform::ArchiveException::Cause::Generic, message);
}

std::unique_ptr<CTarvoPCalc> NewModel(FootingForceRecalc* recalc) {
    auto model = std::make_unique<CTarvoPCalc>();
    model->InitNewData();
    model->SetForceRecalc(recalc);
    return model;
}

}  // namespace

CVelquinDoc::CVelquinDoc() : m_model(NewModel(nullptr)) {
    PileDocumentReading = 0;
}

CVelquinDoc::~CVelquinDoc() = default;

void CVelquinDoc::OnNewDocument() {
    m_header.SetText({});
    m_model = NewModel(m_recheck);
    ResetFormMemory();
}

void CVelquinDoc::Serialize(platform::Archive& ar) {
    if (ar.IsLoading()) return Load(ar);
    // This program's version; the format name, the codes and the title as they stand, so that a
    // document read under another format name is written back under it.
    CZWIDInfo stored(m_header.GetFormatName(), m_header.GetProductCode(), m_header.GetSubCode(),
                     kPierDocumentFormat.majorVersion, kPierDocumentFormat.minorVersion);
    stored.SetText(m_header.GetText());
    m_header = stored;
    CZWIDInfo::Write(ar, m_header);
    m_model->Serialize(ar);
}

void CVelquinDoc::Load(platform::Archive& ar) {
    CZWIDInfo header;
    CZWIDInfo::Read(ar, header);
    if (header.GetProductCode() != kPierDocumentFormat.productCode || header.GetSubCode() != kPierDocumentFormat.subCode)
        RefuseDocument("本製品のﾃﾞｰﾀﾌｧｲﾙではありません");
    if (!header.IsAcceptedBy(kPierDocumentFormat)) RefuseDocument("現在お使いの製品より新しいﾊﾞｰｼﾞｮﾝで作成されたﾃﾞｰﾀです");

    // A newly reset model reads the file, so nothing of the document open before leaks into it,
    // and a failure leaves that document whole.
    const SavedGlobals globals;
    std::unique_ptr<CTarvoPCalc> model = NewModel(m_recheck);
    try {
        // A damaged header's version may lie beyond int32; it is held at the nearest end.
        model->SetFileVersion(static_cast<std::int32_t>(
            std::clamp<std::int64_t>(header.GetFileVersion(), INT32_MIN, INT32_MAX)));
        model->Serialize(ar);
    } catch (...) {
        globals.Restore();
        throw;
    }
    m_header = header;
    m_model = std::move(model);
    ResetFormMemory();
    CheckOldFileResults(header);
}

void CVelquinDoc::SetFootingRecheck(FootingRecheck* recheck) {
    m_recheck = recheck;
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
