#include "common/report/cover/text_element.h"

#include "common/graphics/surface/coordinates.h"
#include "common/model/text/design_rounding.h"
#include "common/report/text/report_text.h"
#include "platform/core/archive.h"
#include "platform/core/checked_integer.h"

#include <cmath>
#include <vector>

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
            1 + platform::TruncateToInteger<int>((available / width + 1.0) * m_font.m_nSize * 0.1 * 0.5);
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

graphics::Font CTextElement::MakeDrawingFont(graphics::DrawingSurface& surface, int plain) {
    m_previousTextColour = surface.GetTextColour();
    return m_font.CreateDeviceFont(surface, 0, plain);
}

graphics::Font CTextElement::CreateDisplayFont(graphics::DrawingSurface& surface) {
    return MakeDrawingFont(surface, 0);
}

void CTextElement::Draw(graphics::DrawingSurface& surface, int originX, int originY, double fontScale,
                        double unitsPerMm, bool drawContent, bool showSelection) {
    graphics::SurfaceStateKeeper keep(surface);
    surface.SetTextBackground(std::nullopt);
    const std::int32_t storedSize = m_font.m_nSize;
    m_font.m_nSize = graphics::ToCoordinate(storedSize * fontScale);
    const int scaledSize = m_font.m_nSize;
    surface.SetFont(MakeDrawingFont(surface, m_bSpread));
    m_font.m_nSize = storedSize;

    const graphics::Point corner = DrawnCorner(originX, originY, unitsPerMm);
    const graphics::Size extent = surface.GetTextExtent(m_strText);
    const int width = m_bSpread != 0 ? ToDevice(unitsPerMm, m_dSpreadWidth) : extent.width;
    m_drawnRect = {corner.x, corner.y, graphics::SaturateCoordinate(std::int64_t{corner.x} + width),
                   graphics::SaturateCoordinate(std::int64_t{corner.y} + extent.height)};

    if (drawContent) {
        if (m_bSpread == 0) {
            surface.DrawText(m_strText, corner);
        } else {
            DrawSpread(surface, m_drawnRect, extent.width);
            DrawSpreadBars(surface, m_drawnRect, scaledSize);
        }
    }
    if (showSelection) DrawSelectionMark(surface);
    if (m_previousTextColour) surface.SetTextColour(*m_previousTextColour);
    m_previousTextColour.reset();
}

void CTextElement::DrawSpread(graphics::DrawingSurface& surface, const DrawnRect& rect, int textWidth) const {
    const std::vector<std::string_view> characters = report::SplitChars(m_strText);
    const int n = static_cast<int>(characters.size());
    if (n == 0) return;
    // What the spread width leaves beside the characters, shared out between them (truncated).
    int gap = rect.right - rect.left - textWidth;
    if (n > 2) gap /= n - 1;
    int x = rect.left;
    for (std::string_view character : characters) {
        surface.DrawText(character, {x, rect.top});
        x += surface.GetTextExtent(character).width + gap;
    }
}

void CTextElement::DrawSpreadBars(graphics::DrawingSurface& surface, const DrawnRect& rect, int scaledSize) const {
    if (m_font.m_bUnderline == 0 && m_font.m_bStrikeOut == 0) return;
    const graphics::Colour colour = graphics::ColourFromRgbValue(static_cast<std::uint32_t>(m_font.m_nColour));
    surface.SetPen({colour, 0, graphics::LineStyle::Solid});
    surface.SetBrush({colour, graphics::FillStyle::Solid});
    const int s = scaledSize;
    if (m_font.m_bUnderline != 0) {
        const int t = (s - 61) / 100 + 1;
        surface.DrawRectangle({rect.left, rect.bottom - t, rect.right, rect.bottom});
    }
    if (m_font.m_bStrikeOut != 0) {
        // The bar's thickness by steps of the size, as the font's own strike-out would be.
        const int t = s <= 230 ? 1 : s <= 370 ? 2 : s <= 520 ? 3 : s <= 670 ? 4 : (s - 671) / 150 + 5;
        const int y = rect.top + (rect.bottom - rect.top) * 6 / 10;
        surface.DrawRectangle({rect.left, y, rect.right, y + t});
    }
}
