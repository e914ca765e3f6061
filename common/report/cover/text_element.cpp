#include "common/report/cover/text_element.h"

#include "common/model/text/design_rounding.h"
#include "platform/core/archive.h"

#include <cmath>

ZW_IMPLEMENT_PERSISTENT(CTextElement, CTextElementBase, 0)

void CTextElement::Serialize(platform::Archive& ar) {
    CTextElementBase::Serialize(ar);
    ar.Transfer(m_nReserved2);
    ar.Transfer(m_strText);
    ar.Transfer(m_bSpread);
    ar.Transfer(m_dSpreadWidth);
    m_font.Serialize(ar);
}

void CTextElement::Copy(const CTextElementBase& other) {
    if (const auto* text = dynamic_cast<const CTextElement*>(&other))
        CopyFrom(*text);
    else
        CTextElementBase::Copy(other);
}

void CTextElement::CopyFrom(const CTextElement& other) {
    CTextElementBase::Copy(other);
    m_nReserved2 = other.m_nReserved2;
    m_strText = other.m_strText;
    m_bSpread = other.m_bSpread;
    m_dSpreadWidth = other.m_dSpreadWidth;
    m_font.Copy(other.m_font);
}

std::unique_ptr<CTextElementBase> CTextElement::Clone() const {
    auto copy = std::make_unique<CTextElement>();
    copy->CopyFrom(*this);
    return copy;
}

double CTextElement::GetWidthMm(graphics::DrawingSurface& surface, double mmPerUnit) const {
    if (m_bSpread != 0) return m_dSpreadWidth;
    return MeasureCoverText(surface, m_font, m_strText).width * mmPerUnit;
}

bool CTextElement::FitToArea(graphics::DrawingSurface& surface, const CoverArea& area) {
    const double u = MillimetresPerUnit(surface);
    bool moved = false;
    if (m_dY < area.topMargin) {
        m_dY = area.topMargin;
        moved = true;
    }
    // The bottom rule comes second, so a text taller than the area ends on the bottom margin.
    const double height = MeasureCoverText(surface, m_font, m_strText).height * u;
    if (m_dY + height > area.paperHeight - area.bottomMargin) {
        m_dY = area.paperHeight - area.bottomMargin - height;
        moved = true;
    }

    const double available = area.AvailableWidth();
    double width = GetWidthMm(surface, u);
    if (width > available) {
        // The first size tried is about the size at which the text would fit, from above.
        const int startPoints =
            1 + static_cast<int>(std::trunc((available / width + 1.0) * m_font.m_nSize * 0.1 * 0.5));
        constexpr int kSmallestPoints = 6;
        if (startPoints >= kSmallestPoints) {
            for (int points = startPoints; points >= kSmallestPoints; --points) {
                m_font.m_nSize = points * 10;
                width = GetWidthMm(surface, u);
                if (width <= available) break;
            }
        }
        m_dX = RoundDesignValue((available - width) * 0.5 + area.leftMargin, 1);
        return true;
    }
    return FitX(width, area) || moved;
}

void CTextElement::AlignHorizontally(graphics::DrawingSurface& surface, double a, double b, bool centre) {
    m_dX = AlignedX(GetWidthMm(surface, MillimetresPerUnit(surface)), a, b, centre);
}
