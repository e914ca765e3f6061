#include "common/rc/section/rc_steel_bar_info.h"

#include "platform/core/archive.h"

#include <string>

ZW_IMPLEMENT_PERSISTENT(CRcSteelBarInfo, platform::PersistentObject, 0)
ZW_IMPLEMENT_PERSISTENT(CRcSteelBarRectangleInfo, CRcSteelBarInfo, 0)

void CheckStoredBarCount(const platform::Archive& ar, std::int64_t count, const char* what) {
    if (!ar.IsLoading() || (count >= 0 && count <= kMaxLayerBarCount)) return;
    platform::ThrowArchive(platform::ArchiveException::Cause::Generic,
                           std::string(what) + " " + std::to_string(count) + " out of range");
}

// Layer record: int32 layer word, string bar name, double cover, double bar area; no version word.
void CRcSteelBarInfo::Serialize(platform::Archive& ar) {
    ar.Transfer(m_nLayerWord);
    ar.Transfer(m_strBarName);
    ar.Transfer(m_dCover);
    ar.Transfer(m_dBarArea);
}

void CRcSteelBarInfo::Copy(const CRcSteelBarInfo* other) {
    if (other == nullptr || other == this) return;
    m_nLayerWord = other->m_nLayerWord;
    m_strBarName = other->m_strBarName;
    m_dCover = other->m_dCover;
    m_dBarArea = other->m_dBarArea;
}

// After the base: int32 bar count, doubles real count, pitch, standard pitch, layer area.
void CRcSteelBarRectangleInfo::Serialize(platform::Archive& ar) {
    CRcSteelBarInfo::Serialize(ar);
    ar.Transfer(m_nBarCount);
    CheckStoredBarCount(ar, m_nBarCount, "bar count of a layer");
    ar.Transfer(m_dRealCount);
    ar.Transfer(m_dSpacing);
    ar.Transfer(m_dStandardSpacing);
    ar.Transfer(m_dLayerArea);
}

void CRcSteelBarRectangleInfo::Copy(const CRcSteelBarInfo* other) {
    if (const auto* layer = dynamic_cast<const CRcSteelBarRectangleInfo*>(other))
        Copy(layer);
    else
        CRcSteelBarInfo::Copy(other);
}

void CRcSteelBarRectangleInfo::Copy(const CRcSteelBarRectangleInfo* other) {
    if (other == nullptr || other == this) return;
    CRcSteelBarInfo::Copy(other);
    m_nBarCount = other->m_nBarCount;
    m_dRealCount = other->m_dRealCount;
    m_dSpacing = other->m_dSpacing;
    m_dStandardSpacing = other->m_dStandardSpacing;
    m_dLayerArea = other->m_dLayerArea;
}
