#include "common/model/pile/pile_draw_elements.h"

#include "platform/core/checked_integer.h"

#include <cmath>


ZW_IMPLEMENT_PERSISTENT(CPileDrawPosition, platform::PersistentObject, 0)
ZW_IMPLEMENT_PERSISTENT(CPileDrawElement, platform::PersistentObject, 0)
ZW_IMPLEMENT_PERSISTENT(CPileDrawElementStraight, CPileDrawElement, 0)
ZW_IMPLEMENT_PERSISTENT(CPileDrawElementPolygon, CPileDrawElement, 0)
ZW_IMPLEMENT_PERSISTENT(CPileDrawElementRoot, platform::PersistentObject, 0)
ZW_IMPLEMENT_PERSISTENT(CCalcPosDrawingData, platform::PersistentObject, 0)

void CPileDrawElement::CopyFrom(const CPileDrawElement& other) {
    if (&other == this) return;
    m_points = other.m_points;
    m_dRowPosition = other.m_dRowPosition;
    m_nRowX = other.m_nRowX;
}

int CPileDrawElement::InsertAt(const CPileDrawPosition& point, std::ptrdiff_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= m_points.size()) return 0;
    m_points.insert(m_points.begin() + index, point);
    return 1;
}

std::unique_ptr<CPileDrawElement> CPileDrawElementStraight::CreateSame() const {
    return std::make_unique<CPileDrawElementStraight>();
}

void CPileDrawElementPolygon::CopyFrom(const CPileDrawElement& other) {
    CPileDrawElement::CopyFrom(other);
    m_nLeftX = other.GetLeftX();
    m_nRightX = other.GetRightX();
}

std::unique_ptr<CPileDrawElement> CPileDrawElementPolygon::CreateSame() const {
    return std::make_unique<CPileDrawElementPolygon>();
}

void CPileDrawElementRoot::CopyFrom(const CPileDrawElementRoot& other) {
    if (&other == this) return;
    m_elements.clear();
    m_dDiameter = other.m_dDiameter;
    m_dDiameterBySqrt3 = other.m_dDiameterBySqrt3;
    m_dSymbolHeight = other.m_dSymbolHeight;
    m_nTopY = other.m_nTopY;
    for (const auto& element : other.m_elements) {
        std::unique_ptr<CPileDrawElement> copy = element->CreateSame();
        if (!copy) continue;  // the plain base has no kind to copy into
        copy->CopyFrom(*element);
        m_elements.push_back(std::move(copy));
    }
}

void CPileDrawElementRoot::SetPileDiameter(double diameter) {
    const double sqrt3 = std::sqrt(3.0);
    m_dDiameter = diameter;
    m_dDiameterBySqrt3 = diameter * sqrt3 / 3.0;
    m_dSymbolHeight = m_dDiameterBySqrt3 - diameter / (4.0 * sqrt3);
}

void CPileDrawElementRoot::AddElement(std::unique_ptr<CPileDrawElement> element) {
    if (element) m_elements.push_back(std::move(element));
}

CPileDrawElement* CPileDrawElementRoot::GetElement(std::ptrdiff_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= m_elements.size()) return nullptr;
    return m_elements[static_cast<std::size_t>(index)].get();
}

int TransformPileDrawElements(CPileDrawElementRoot& root, double scale, std::int32_t originX, std::int32_t originY) {
    // A device coordinate is the origin plus the length's product truncated toward zero, summed as a
    // double and held to the integer's range: a pile of 1e300 m (a damaged document) then lies far
    // off the figure instead of wrapping round onto it.
    const auto at = [scale](std::int32_t origin, double length) {
        return platform::TruncateToInteger<std::int32_t>(static_cast<double>(origin) + std::trunc(length * scale));
    };
    root.m_nTopY = at(originY, -root.m_dSymbolHeight);
    for (std::size_t i = 0; i < root.GetElementCount(); ++i) {
        CPileDrawElement& element = *root.GetElement(static_cast<std::ptrdiff_t>(i));
        element.m_nRowX = at(originX, element.m_dRowPosition);
        if (element.IsPolygon()) {
            element.SetLeftX(at(element.m_nRowX, -root.m_dDiameter * 0.5));
            element.SetRightX(at(element.m_nRowX, root.m_dDiameter * 0.5));
        }
        for (std::size_t p = 0; p < element.GetPointCount(); ++p) {
            CPileDrawPosition& point = element.GetPoint(p);
            point.m_nX = at(originX, point.m_dX);
            point.m_nY = at(originY, point.m_dY);
        }
    }
    return 1;
}

