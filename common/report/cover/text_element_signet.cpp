#include "common/report/cover/text_element_signet.h"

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
