#include "common/report/cover/text_element_signet.h"

#include "common/graphics/surface/coordinates.h"
#include "platform/core/archive.h"

ZW_IMPLEMENT_PERSISTENT(CTextSignetInfo, platform::PersistentObject, 0)
ZW_IMPLEMENT_PERSISTENT(CTextElementSignet, CTextElementBase, 0)

void CTextSignetInfo::Serialize(platform::Archive& ar) {
    ar.Transfer(m_nReserved);
    ar.Transfer(m_strTitle);
    ar.Transfer(m_dWidth);
}

CTextElementSignet::CTextElementSignet() : m_columns(4) {
    m_columns.front().m_strTitle = "設計";
    UpdateTotalWidth();
}

void CTextElementSignet::Serialize(platform::Archive& ar) {
    CTextElementBase::Serialize(ar);
    ar.Transfer(m_nReserved2);
    ar.Transfer(m_dTitleHeight);
    ar.Transfer(m_dSealHeight);
    ar.Transfer(m_dTotalWidth);
    if (ar.IsStoring()) {
        ar.WriteCount(m_columns.size());
        for (CTextSignetInfo& column : m_columns) column.Serialize(ar);
    } else {
        m_columns.clear();
        const std::size_t count = ar.ReadCount();
        if (count > kMaxColumns)
            platform::ThrowArchive(platform::ArchiveException::Cause::Generic, "seal-box frame: column count");
        m_columns.resize(count);
        for (CTextSignetInfo& column : m_columns) column.Serialize(ar);
    }
    m_font.Serialize(ar);
}

void CTextElementSignet::Copy(const CTextElementBase& other) {
    if (const auto* signet = dynamic_cast<const CTextElementSignet*>(&other))
        CopyFrom(*signet);
    else
        CTextElementBase::Copy(other);
}

void CTextElementSignet::CopyFrom(const CTextElementSignet& other) {
    CTextElementBase::Copy(other);
    m_nReserved2 = other.m_nReserved2;
    m_dTitleHeight = other.m_dTitleHeight;
    m_dSealHeight = other.m_dSealHeight;
    m_dTotalWidth = other.m_dTotalWidth;
    m_columns = other.m_columns;
    m_font.Copy(other.m_font);
}

std::unique_ptr<CTextElementBase> CTextElementSignet::Clone() const {
    auto copy = std::make_unique<CTextElementSignet>();
    copy->CopyFrom(*this);
    return copy;
}

bool CTextElementSignet::FitToArea(graphics::DrawingSurface&, const CoverArea& area) {
    // A frame never shrinks: one wider than the area ends at the right margin, left of the left one.
    const double height = m_dTitleHeight + m_dSealHeight;
    bool moved = false;
    if (m_dY < area.topMargin) {
        m_dY = area.topMargin;
        moved = true;
    }
    if (m_dY + height > area.paperHeight - area.bottomMargin) {
        m_dY = area.paperHeight - area.bottomMargin - height;
        moved = true;
    }
    return FitX(m_dTotalWidth, area) || moved;
}

void CTextElementSignet::AlignHorizontally(graphics::DrawingSurface&, double a, double b, bool centre) {
    m_dX = AlignedX(m_dTotalWidth, a, b, centre);
}

int CTextElementSignet::GetColumn(int index, CTextSignetInfo& out) const {
    if (!IsColumnIndex(index)) return 0;
    out.Copy(m_columns[static_cast<std::size_t>(index)]);
    return 1;
}

int CTextElementSignet::SetColumn(int index, const CTextSignetInfo& column) {
    if (!IsColumnIndex(index)) return 0;
    m_columns[static_cast<std::size_t>(index)].Copy(column);
    return 1;
}

std::string CTextElementSignet::GetColumnTitle(int index) const {
    return IsColumnIndex(index) ? m_columns[static_cast<std::size_t>(index)].m_strTitle : std::string();
}

void CTextElementSignet::SetColumnTitle(int index, const std::string& title) {
    if (IsColumnIndex(index)) m_columns[static_cast<std::size_t>(index)].m_strTitle = title;
}

void CTextElementSignet::SetColumnCount(std::size_t count) {
    CTextSignetInfo added;
    added.m_dWidth = GetFirstColumnWidth();
    m_columns.resize(count, added);
    UpdateTotalWidth();
}

void CTextElementSignet::SetAllColumnWidths(double width) {
    for (CTextSignetInfo& column : m_columns) column.m_dWidth = width;
    UpdateTotalWidth();
}

void CTextElementSignet::UpdateTotalWidth() {
    m_dTotalWidth = 0.0;
    for (const CTextSignetInfo& column : m_columns) m_dTotalWidth += column.m_dWidth;
}

void CTextElementSignet::Draw(graphics::DrawingSurface& surface, int originX, int originY, double fontScale,
                              double unitsPerMm, bool drawContent, bool showSelection) {
    graphics::SurfaceStateKeeper keep(surface);
    surface.SetTextBackground(std::nullopt);
    CUseFontInfo scaled = m_font;
    scaled.m_nSize = graphics::ToCoordinate(m_font.m_nSize * fontScale);
    surface.SetFont(scaled.CreateDeviceFont(surface));

    const graphics::Point corner = DrawnCorner(originX, originY, unitsPerMm);
    const auto add = [](int a, int b) { return graphics::SaturateCoordinate(std::int64_t{a} + b); };
    m_drawnRect = {corner.x, corner.y, add(corner.x, ToDevice(unitsPerMm, m_dTotalWidth)),
                   add(corner.y, ToDevice(unitsPerMm, m_dTitleHeight + m_dSealHeight))};
    if (drawContent) DrawFrame(surface, unitsPerMm);
    if (showSelection) DrawSelectionMark(surface);
}

void CTextElementSignet::DrawFrame(graphics::DrawingSurface& surface, double unitsPerMm) const {
    const graphics::Colour colour = graphics::ColourFromRgbValue(static_cast<std::uint32_t>(m_font.m_nColour));
    const DrawnRect& r = m_drawnRect;
    const int a = ToDevice(unitsPerMm, 0.3);
    // The outline lies inside the box: its middle runs half its width in from the edges.
    surface.SetPen({colour, a, graphics::LineStyle::Solid});
    surface.DrawRectangle({r.left + a / 2, r.top + a / 2, r.right - (a - a / 2), r.bottom - (a - a / 2)});

    surface.SetPen({colour, 0, graphics::LineStyle::Solid});
    const int titleHeight = ToDevice(unitsPerMm, m_dTitleHeight);
    surface.DrawLine({r.left, r.top + titleHeight}, {r.right, r.top + titleHeight});
    double before = 0.0;  // mm of the columns left of this one
    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        const int x = r.left + ToDevice(unitsPerMm, before);
        if (i > 0) surface.DrawLine({x, r.top}, {x, r.bottom});
        // The outer columns' title cells begin inside the outline.
        const bool outer = i == 0 || i + 1 == m_columns.size();
        const int cellLeft = outer ? x + a : x;
        const int cellWidth = ToDevice(unitsPerMm, m_columns[i].m_dWidth) - (outer ? a : 0);
        const graphics::Size title = surface.GetTextExtent(m_columns[i].m_strTitle);
        surface.DrawText(m_columns[i].m_strTitle, {cellLeft + (cellWidth - title.width) / 2,
                                                   r.top + a + (titleHeight - a - title.height) / 2});
        before += m_columns[i].m_dWidth;
    }
}
