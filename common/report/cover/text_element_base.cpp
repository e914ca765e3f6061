#include "common/report/cover/text_element_base.h"

#include "common/graphics/surface/coordinates.h"
#include "common/model/text/design_rounding.h"
#include "platform/core/archive.h"

ZW_IMPLEMENT_ABSTRACT(CTextElementBase, platform::PersistentObject, 0)

void CTextElementBase::Serialize(platform::Archive& ar) {
    ar.Transfer(m_nReserved);
    ar.Transfer(m_dX);
    ar.Transfer(m_dY);
}

void CTextElementBase::Copy(const CTextElementBase& other) {
    m_nReserved = other.m_nReserved;
    m_dX = other.m_dX;
    m_dY = other.m_dY;
    m_drawnRect = other.m_drawnRect;
}

bool CTextElementBase::FitToArea(graphics::DrawingSurface&, const CoverArea&) { return false; }

void CTextElementBase::AlignHorizontally(graphics::DrawingSurface&, double, double, bool) {}

double CTextElementBase::AlignedX(double width, double a, double b, bool centre) {
    return RoundDesignValue(centre ? b + (a - width) * 0.5 : a - b - width, 1);
}

bool CTextElementBase::FitX(double width, const CoverArea& area) {
    if (m_dX < area.leftMargin) {
        m_dX = area.leftMargin;
        return true;
    }
    if (m_dX + width > area.paperWidth - area.rightMargin) {
        m_dX = area.paperWidth - area.rightMargin - width;
        return true;
    }
    return false;
}

void CTextElementBase::Draw(graphics::DrawingSurface&, int, int, double, double, bool, bool) {}

int CTextElementBase::ToDevice(double unitsPerMm, double mm) { return graphics::ToCoordinate(unitsPerMm * mm); }

graphics::Point CTextElementBase::DrawnCorner(int originX, int originY, double unitsPerMm) const {
    return {graphics::SaturateCoordinate(std::int64_t{originX} + ToDevice(unitsPerMm, m_dX)),
            graphics::SaturateCoordinate(std::int64_t{originY} + ToDevice(unitsPerMm, m_dY))};
}

void CTextElementBase::DrawSelectionMark(graphics::DrawingSurface& surface) const {
    graphics::SurfaceStateKeeper keep(surface);
    surface.SetPen({{0, 0, 0}, 0, graphics::LineStyle::Dot});
    surface.SetBrush({});
    surface.DrawRectangle({m_drawnRect.left, m_drawnRect.top, m_drawnRect.right, m_drawnRect.bottom});
}
