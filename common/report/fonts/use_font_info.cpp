#include "common/report/fonts/use_font_info.h"

#include "platform/core/archive.h"

ZW_IMPLEMENT_PERSISTENT(CUseFontInfo, platform::PersistentObject, 0)

graphics::Font CUseFontInfo::ToSurfaceFont() const {
    graphics::Font font;
    font.face = m_strFace;
    font.size = m_nSize;
    font.weight = m_nWeight;
    font.italic = m_bItalic != 0;
    font.underline = m_bUnderline != 0;
    return font;
}

graphics::Font CUseFontInfo::CreateDeviceFont(graphics::DrawingSurface& surface, int escapement, int plain) const {
    graphics::Font font;
    font.face = m_strFace;
    font.height = static_cast<int>(std::int64_t{surface.GetPixelsPerInch()} * m_nSize / 720);
    font.weight = m_nWeight;
    font.italic = m_bItalic != 0;
    font.underline = !plain && m_bUnderline != 0;
    font.strikeOut = !plain && m_bStrikeOut != 0;
    font.angle = escapement;
    surface.SetTextColour(graphics::ColourFromRgbValue(static_cast<std::uint32_t>(m_nColour)));
    return font;
}

graphics::Font CUseFontInfo::NewFont(int height) const {
    graphics::Font font;
    font.face = m_strFace;
    font.height = height;
    font.weight = m_nWeight;
    font.italic = m_bItalic != 0;
    font.underline = m_bUnderline != 0;
    return font;
}

void CUseFontInfo::Serialize(platform::Archive& ar) {
    ar.Transfer(m_nVersion);
    ar.Transfer(m_strFace);
    ar.Transfer(m_nSize);
    ar.Transfer(m_nWeight);
    ar.Transfer(m_bItalic);
    ar.Transfer(m_bStrikeOut);
    ar.Transfer(m_bUnderline);
    ar.Transfer(m_nColour);
}
