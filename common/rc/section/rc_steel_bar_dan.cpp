#include "common/rc/section/rc_steel_bar_dan.h"

#include "common/rc/materials/steel_bar_table.h"
#include "platform/core/archive.h"

#include <algorithm>

ZW_IMPLEMENT_PERSISTENT(CRcSteelBarDan, platform::PersistentObject, 0)
ZW_IMPLEMENT_PERSISTENT(CRcSteelBarRectangle, CRcSteelBarDan, 0)

// int32 layout word, int32 layer count, doubles centroid, ratio, provided and required area, int32
// governing case; no version word. A layer count that no layout can hold rejects the document.
void CRcSteelBarDan::Serialize(platform::Archive& ar) {
    ar.Transfer(m_nLayoutWord);
    ar.Transfer(m_nLayerCount);
    if (ar.IsLoading() && (m_nLayerCount < 0 || m_nLayerCount > kMaxBarLayers)) {
        m_nLayerCount = 0;
        platform::ThrowArchive(platform::ArchiveException::Cause::Generic, "bar layer count out of range");
    }
    ar.Transfer(m_dBarCentroid);
    ar.Transfer(m_dRebarRatio);
    ar.Transfer(m_dProvidedArea);
    ar.Transfer(m_dRequiredArea);
    ar.Transfer(m_nGoverningCase);
}

void CRcSteelBarDan::Copy(const CRcSteelBarDan* other) {
    if (other == nullptr || other == this) return;
    m_nLayoutWord = other->m_nLayoutWord;
    m_nLayerCount = other->m_nLayerCount;
    m_dBarCentroid = other->m_dBarCentroid;
    m_dRebarRatio = other->m_dRebarRatio;
    m_dProvidedArea = other->m_dProvidedArea;
    m_dRequiredArea = other->m_dRequiredArea;
    m_nGoverningCase = other->m_nGoverningCase;
}

void CRcSteelBarDan::SetLayerCount(int count) { m_nLayerCount = std::clamp(count, 0, kMaxBarLayers); }

double CRcSteelBarDan::SmallestLayerCover() const {
    double cover = 1e20;
    for (int i = 0; i < GetLayerCount(); ++i) cover = std::min(cover, GetLayer(i)->GetCover());
    return cover;
}

double CRcSteelBarDan::LargestLayerCover() const {
    double cover = -1.0;
    for (int i = 0; i < GetLayerCount(); ++i) cover = std::max(cover, GetLayer(i)->GetCover());
    return cover;
}

void CRcSteelBarDan::SerializeWithFormatWord(platform::Archive& ar, std::int32_t& formatWord) {
    CRcSteelBarDan::Serialize(ar);  // rejects a layer count outside 0..5
    if (ar.IsStoring()) formatWord = 1;
    ar.Transfer(formatWord);
    const int stored = formatWord > 0 ? GetLayerCount() : 3;
    for (int i = 0; i < stored; ++i) GetLayer(i)->Serialize(ar);
    formatWord = 1;
}

// After the base: int32 format version (2 written); from version 2 the extra area; then three layers
// for a version-0 file, else the layers in use.
void CRcSteelBarRectangle::Serialize(platform::Archive& ar) {
    CRcSteelBarDan::Serialize(ar);
    if (ar.IsStoring()) {
        m_nFormatVersion = 2;
        ar << m_nFormatVersion << m_dExtraArea;
        for (int i = 0; i < GetLayerCount(); ++i) m_layers[static_cast<std::size_t>(i)].Serialize(ar);
        return;
    }
    ar >> m_nFormatVersion;
    m_dExtraArea = 0.0;
    if (m_nFormatVersion >= 2) ar >> m_dExtraArea;
    const int stored = m_nFormatVersion < 1 ? 3 : GetLayerCount();
    for (int i = 0; i < stored; ++i) m_layers[static_cast<std::size_t>(i)].Serialize(ar);
    m_nFormatVersion = 2;
}

CRcSteelBarRectangleInfo* CRcSteelBarRectangle::GetLayer(int i) {
    if (i < 0 || i >= kMaxBarLayers) return nullptr;
    return &m_layers[static_cast<std::size_t>(i)];
}

void CRcSteelBarRectangle::Copy(const CRcSteelBarDan* other) {
    if (const auto* layout = dynamic_cast<const CRcSteelBarRectangle*>(other))
        Copy(layout);
    else
        CRcSteelBarDan::Copy(other);
}

void CRcSteelBarRectangle::Copy(const CRcSteelBarRectangle* other) {
    if (other == nullptr || other == this) return;
    CRcSteelBarDan::Copy(other);
    m_nFormatVersion = other->m_nFormatVersion;
    m_dExtraArea = other->m_dExtraArea;
    for (int i = 0; i < GetLayerCount(); ++i)
        m_layers[static_cast<std::size_t>(i)].Copy(&other->m_layers[static_cast<std::size_t>(i)]);
}

int CRcSteelBarRectangle::SumLayerAreas() {
    double area = 0.0;
    for (int i = 0; i < GetLayerCount(); ++i) area += m_layers[static_cast<std::size_t>(i)].GetLayerArea();
    SetProvidedArea(area);
    return 0;
}

namespace {
// Nominal diameters of the layers' bars in the grade's bar list: the smallest (or largest); -1.0
// when a bar is not in the list or there is no layer.
double ExtremeBarDiameter(const CRcSteelBarRectangle& layout, const std::string& grade, bool smallest) {
    double extreme = -1.0;
    for (int i = 0; i < layout.GetLayerCount(); ++i) {
        CSteelBar bar;
        if (SteelBarTableFindBarIndex(grade, layout.GetLayer(i)->GetBarName(), bar) < 0) return -1.0;
        if (extreme < 0.0 || (smallest ? bar.m_dDiameter < extreme : bar.m_dDiameter > extreme))
            extreme = bar.m_dDiameter;
    }
    return extreme;
}
}  // namespace

double CRcSteelBarRectangle::GetMinBarDiameter(const std::string& grade) const {
    return ExtremeBarDiameter(*this, grade, true);
}

double CRcSteelBarRectangle::GetMaxBarDiameter(const std::string& grade) const {
    return ExtremeBarDiameter(*this, grade, false);
}
