#include "common/report/cover/text_element_root.h"

#include "platform/core/archive.h"

#include <algorithm>

ZW_IMPLEMENT_PERSISTENT(CTextElementRoot, platform::PersistentObject, 0)

CTextElementRoot::CTextElementRoot(const CTextElementRoot& other) : platform::PersistentObject(other) { Copy(other); }

CTextElementRoot& CTextElementRoot::operator=(const CTextElementRoot& other) {
    Copy(other);
    return *this;
}

void CTextElementRoot::Serialize(platform::Archive& ar) {
    ar.Transfer(m_nReserved);
    ar.Transfer(m_bBuilt);
    platform::SerializeObjectList(ar, m_elements);
}

void CTextElementRoot::Copy(const CTextElementRoot& other) {
    if (this == &other) return;
    DeleteAll();
    m_nReserved = other.m_nReserved;
    m_bBuilt = other.m_bBuilt;
    for (const auto& element : other.m_elements) {
        if (auto clone = element->Clone()) m_elements.push_back(std::move(clone));
    }
    m_strTitleText = other.m_strTitleText;
}

CTextElementBase* CTextElementRoot::HitTest(std::int32_t x, std::int32_t y) const {
    for (const auto& element : m_elements) {
        if (element->m_drawnRect.Contains(x, y)) return element.get();
    }
    return nullptr;
}

int CTextElementRoot::SendToBack(const CTextElementBase* element) {
    const auto found = std::find_if(m_elements.begin(), m_elements.end(),
                                    [element](const auto& held) { return held.get() == element; });
    if (found == m_elements.end() || found + 1 == m_elements.end()) return 0;
    std::rotate(found, found + 1, m_elements.end());
    return 1;
}

int CTextElementRoot::DeleteElement(const CTextElementBase* element) {
    const auto found = std::find_if(m_elements.begin(), m_elements.end(),
                                    [element](const auto& held) { return held.get() == element; });
    if (found == m_elements.end()) return 0;
    m_elements.erase(found);
    return 1;
}

void CTextElementRoot::AddHead(std::unique_ptr<CTextElementBase> element) {
    if (element) m_elements.insert(m_elements.begin(), std::move(element));
}

void CTextElementRoot::AddTail(std::unique_ptr<CTextElementBase> element) {
    if (element) m_elements.push_back(std::move(element));
}

bool CTextElementRoot::FitAll(graphics::DrawingSurface& surface, const CoverArea& area) {
    bool changed = false;
    for (const auto& element : m_elements) changed = element->FitToArea(surface, area) || changed;
    return changed;
}

void CTextElementRoot::DrawAll(graphics::DrawingSurface& surface, int originX, int originY, double fontScale,
                               double unitsPerMm, const CTextElementBase* selected) {
    for (auto element = m_elements.rbegin(); element != m_elements.rend(); ++element)
        (*element)->Draw(surface, originX, originY, fontScale, unitsPerMm, true, element->get() == selected);
}

int CTextElementRoot::PrepareAll() {
    for (const auto& element : m_elements) element->PrepareForDrawing();
    return 1;
}

int CTextElementRoot::ReleaseAll() {
    for (const auto& element : m_elements) element->ReleaseAfterDrawing();
    return 1;
}
