#include "common/rc/section/rc_koban_bar_layout.h"

#include "platform/core/archive.h"

#include <algorithm>

ZW_IMPLEMENT_PERSISTENT(CRcSteelBarKobanInfo, CRcSteelBarInfo, 0)
ZW_IMPLEMENT_PERSISTENT(CRcSteelBarKoban, CRcSteelBarDan, 0)

void CRcSteelBarKobanInfo::Serialize(platform::Archive& ar) {
    CRcSteelBarInfo::Serialize(ar);
    ar.Transfer(m_dLayerArea);
    ar.Transfer(m_nSpacesPerArc);
    ar.Transfer(m_dArcSpacing);
    ar.Transfer(m_dOneArcArea);
    ar.Transfer(m_nArcBars);
    ar.Transfer(m_dAllArcsArea);
    ar.Transfer(m_nVerticalBars);
    ar.Transfer(m_dVerticalSpacing);
    ar.Transfer(m_dOneVerticalArea);
    ar.Transfer(m_nHorizontalBars);
    ar.Transfer(m_dHorizontalSpacing);
    ar.Transfer(m_dOneHorizontalArea);
    CheckStoredBarCount(ar, m_nSpacesPerArc, "bar spaces of an arc");
    CheckStoredBarCount(ar, m_nArcBars, "bars on the arcs");
    CheckStoredBarCount(ar, m_nVerticalBars, "bars on a vertical part");
    CheckStoredBarCount(ar, m_nHorizontalBars, "bars on a horizontal part");
}

void CRcSteelBarKobanInfo::Copy(const CRcSteelBarInfo* other) {
    if (const auto* ring = dynamic_cast<const CRcSteelBarKobanInfo*>(other))
        Copy(ring);
    else
        CRcSteelBarInfo::Copy(other);
}

void CRcSteelBarKobanInfo::Copy(const CRcSteelBarKobanInfo* other) {
    if (other == nullptr || other == this) return;
    *this = *other;
}

void CRcSteelBarKoban::Serialize(platform::Archive& ar) {
    CRcSteelBarDan::Serialize(ar);
    ar.Transfer(m_nFormatWord);
    // Layouts of format word 0 always hold three rings, whatever their layer count says.
    const int stored = m_nFormatWord > 0 ? GetLayerCount() : 3;
    for (int i = 0; i < stored; ++i) m_layers[static_cast<std::size_t>(i)].Serialize(ar);
    m_nFormatWord = 1;
}

CRcSteelBarKobanInfo* CRcSteelBarKoban::GetLayer(int i) {
    if (i < 0 || i >= kMaxBarLayers) return nullptr;
    return &m_layers[static_cast<std::size_t>(i)];
}

void CRcSteelBarKoban::Copy(const CRcSteelBarDan* other) {
    if (const auto* layout = dynamic_cast<const CRcSteelBarKoban*>(other))
        Copy(layout);
    else
        CRcSteelBarDan::Copy(other);
}

void CRcSteelBarKoban::Copy(const CRcSteelBarKoban* other) {
    if (other == nullptr || other == this) return;
    CRcSteelBarDan::Copy(other);
    m_nFormatWord = other->m_nFormatWord;
    for (std::size_t i = 0; i < m_layers.size(); ++i) m_layers[i].Copy(&other->m_layers[i]);
}

