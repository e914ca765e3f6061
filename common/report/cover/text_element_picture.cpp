#include "common/report/cover/text_element_picture.h"

#include "common/graphics/bitmap/dib_drawing.h"
#include "common/graphics/surface/coordinates.h"
#include "platform/core/archive.h"

#include <cstdlib>
#include <fstream>

ZW_IMPLEMENT_PERSISTENT(CTextElementPicture, CTextElementBase, 0)

void CTextElementPicture::Serialize(platform::Archive& ar) {
    CTextElementBase::Serialize(ar);
    ar.Transfer(m_nReserved2);
    ar.Transfer(m_dWidth);
    ar.Transfer(m_dHeight);
    m_bitmap.Serialize(ar);
}

void CTextElementPicture::Copy(const CTextElementBase& other) {
    if (const auto* picture = dynamic_cast<const CTextElementPicture*>(&other))
        CopyFrom(*picture);
    else
        CTextElementBase::Copy(other);
}

void CTextElementPicture::CopyFrom(const CTextElementPicture& other) {
    CTextElementBase::Copy(other);
    m_nReserved2 = other.m_nReserved2;
    m_dWidth = other.m_dWidth;
    m_dHeight = other.m_dHeight;
    m_bitmap.CopyFrom(other.m_bitmap);
}

std::unique_ptr<CTextElementBase> CTextElementPicture::Clone() const {
    auto copy = std::make_unique<CTextElementPicture>();
    copy->CopyFrom(*this);
    return copy;
}

bool CTextElementPicture::FitToArea(graphics::DrawingSurface&, const CoverArea& area) {
    // Too wide: scaled down to the width; else too high: scaled down to the height.
    bool changed = false;
    const double availableWidth = area.AvailableWidth();
    const double availableHeight = area.AvailableHeight();
    if (availableWidth < m_dWidth) {
        m_dHeight = m_dHeight * availableWidth / m_dWidth;
        m_dWidth = availableWidth;
        changed = true;
    } else if (availableHeight < m_dHeight) {
        m_dWidth = m_dWidth * availableHeight / m_dHeight;
        m_dHeight = availableHeight;
        changed = true;
    }
    if (m_dY < area.topMargin) {
        m_dY = area.topMargin;
        changed = true;
    } else if (m_dY + m_dHeight > area.paperHeight - area.bottomMargin) {
        m_dY = area.paperHeight - area.bottomMargin - m_dHeight;
        changed = true;
    }
    return FitX(m_dWidth, area) || changed;
}

void CTextElementPicture::AlignHorizontally(graphics::DrawingSurface&, double a, double b, bool centre) {
    m_dX = AlignedX(m_dWidth, a, b, centre);
}

void CTextElementPicture::Draw(graphics::DrawingSurface& surface, int originX, int originY, double,
                               double unitsPerMm, bool drawContent, bool showSelection) {
    const graphics::Point corner = DrawnCorner(originX, originY, unitsPerMm);
    const int width = ToDevice(unitsPerMm, m_dWidth);
    const int height = ToDevice(unitsPerMm, m_dHeight);
    m_drawnRect = {corner.x, corner.y, graphics::SaturateCoordinate(std::int64_t{corner.x} + width),
                   graphics::SaturateCoordinate(std::int64_t{corner.y} + height)};
    if (drawContent) graphics::DrawDib(surface, m_bitmap, corner.x, corner.y, width, height);
    if (showSelection) DrawSelectionMark(surface);
}

int CTextElementPicture::LoadBitmapFile(graphics::DrawingSurface& surface, const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return 0;
    CDib bitmap;
    if (bitmap.Read(file) == 0) return 0;
    const auto [pixelsWide, pixelsHigh] = bitmap.GetSize();
    const double mmPerUnit = MillimetresPerUnit(surface);
    m_bitmap = std::move(bitmap);
    m_dWidth = std::abs(pixelsWide) * mmPerUnit;
    m_dHeight = std::abs(pixelsHigh) * mmPerUnit;
    return 1;
}
