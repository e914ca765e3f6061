#include "common/rc/section/rc_base.h"

#include "common/model/document/record_version.h"
#include "common/rc/level2/level2_bar_layout.h"
#include "common/rc/check/rc_need_as.h"
#include "platform/core/archive.h"
#include "platform/core/message_service.h"

#include <string>

ZW_IMPLEMENT_ABSTRACT(CRcBase, platform::PersistentObject, 0)

namespace {
constexpr const char* kTrialFailed = "必要鉄筋量の計算に失敗しました";
}  // namespace

CRcBase::CRcBase(int kind) : m_nShapeKind(kind) {}

void CRcBase::Serialize(platform::Archive& ar) {
    PrepareStoredVersion(ar, m_nVersion, 0);
    ar.Transfer(m_nVersion);  // not tested on reading
    std::int32_t kind = m_nShapeKind;
    ar.Transfer(kind);
    // The kind is the class's own; another kind stored here means that the bytes belong to another
    // shape (a damaged record, or one whose owner named another kind): reading on would take its
    // fields out of place, and a save would write a kind the class cannot read back.
    if (kind != m_nShapeKind) {
        platform::ThrowArchive(platform::ArchiveException::Cause::BadClass,
                               "section of shape kind " + std::to_string(m_nShapeKind) + " stored as kind " +
                                   std::to_string(kind));
    }
    ar.Transfer(m_nHollow);
    ar.Transfer(m_dD);
    ar.Transfer(m_dDc);
    ar.Transfer(m_dTensionCover);
    ar.Transfer(m_dCompressionCover);
}

CRcBase* CRcBase::Copy(const CRcBase* other) {
    if (other != nullptr && other != this) {
        // The shape kind stays the class's own: a section copied from another shape must still save
        // a kind that its class reads back.
        m_nVersion = other->m_nVersion;
        m_nHollow = other->m_nHollow;
        m_dD = other->m_dD;
        m_dDc = other->m_dDc;
        m_dTensionCover = other->m_dTensionCover;
        m_dCompressionCover = other->m_dCompressionCover;
    }
    return this;
}

void CRcBase::CopyShapeSizes(const CRcBase& source) {
    SetRadius(source.GetRadius());
    SetHollowRadius(source.GetHollowRadius());
    SetShapeWidth(source.GetShapeWidth());
    SetShapeHeight(source.GetShapeHeight());
    SetShapeHollowWidth(source.GetShapeHollowWidth());
    SetShapeHollowHeight(source.GetShapeHollowHeight());
}

int CRcBase::Solve(const CRcMember& member, CRcStressAnswerInfo* answer, const CRcCoverPair* covers, double M,
                   double As, CRcNeedAs* record) {
    SetTrialRebar(member, covers, M, As);
    if (record != nullptr) record->m_dAsRequired = As;  // the record always holds the last trial
    if (CalcStresses(member, answer) != 0) return 1;
    platform::ShowMessage(kTrialFailed, platform::MessageIcon::Warning, platform::MessageButtons::Ok);
    return 0;
}

std::unique_ptr<CRcSteelBarRectangleLevel2> CRcBase::BuildFaceLevel2Layout(int) { return nullptr; }
