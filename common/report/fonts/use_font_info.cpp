#include "common/report/fonts/use_font_info.h"

#include "platform/core/archive.h"

ZW_IMPLEMENT_PERSISTENT(CUseFontInfo, platform::PersistentObject, 0)

graphics::Font CUseFontInfo::ToSurfaceFont() const {
    graphics::Font font;
    font.face = m_strFace;
    font.size = m_nSize;
    font.bold = m_nWeight >= 600;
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
