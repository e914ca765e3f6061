#pragma once
// One font of the printed report as the document keeps it: face, size in tenths of a point, weight,
// italic, strike-out, underline and colour. Sizes do not depend on the device: whoever draws makes
// the device font from them at the device's resolution.

#include "common/graphics/surface/drawing_surface.h"
#include "platform/core/persistent_object.h"

#include <cstdint>
#include <tuple>
#include <string>

class CUseFontInfo : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    CUseFontInfo() = default;
    CUseFontInfo(std::string face, std::int32_t size) : m_strFace(std::move(face)), m_nSize(size) {}

    // Eight fields: the version int, the face as a string, then size, weight, italic, strike-out,
    // underline and colour as int32. No version branches.
    void Serialize(platform::Archive& ar) override;
    virtual void Copy(const CUseFontInfo& other) { *this = other; }
    // The font a drawing surface takes by its size in points: face, size, weight, italic, underline.
    graphics::Font ToSurfaceFont() const;
    // The device font of the record on the surface, and the surface's text colour set to the record's:
    // height trunc(pixels per inch × size / 720) logical units (the report's pages are in pixels),
    // the escapement (tenths of a degree), weight, italic, and underline and strike-out unless
    // plain is non-zero. The caller selects it.
    graphics::Font CreateDeviceFont(graphics::DrawingSurface& surface, int escapement = 0, int plain = 0) const;
    // A font of the record's face, weight, italic and underline (never struck out) at a height in
    // logical units that the caller has worked out.
    graphics::Font NewFont(int height) const;

    bool operator==(const CUseFontInfo& other) const {
        return std::tie(m_nVersion, m_strFace, m_nSize, m_nWeight, m_bItalic, m_bStrikeOut, m_bUnderline, m_nColour) ==
               std::tie(other.m_nVersion, other.m_strFace, other.m_nSize, other.m_nWeight, other.m_bItalic,
                        other.m_bStrikeOut, other.m_bUnderline, other.m_nColour);
    }

    std::int32_t m_nVersion = 0;        // stored, not otherwise used
    std::string m_strFace = "ＭＳ 明朝";
    std::int32_t m_nSize = 100;         // tenths of a point
    std::int32_t m_nWeight = 400;       // 400 normal, 700 bold
    std::int32_t m_bItalic = 0;
    std::int32_t m_bStrikeOut = 0;
    std::int32_t m_bUnderline = 0;
    std::int32_t m_nColour = 0;         // 0x00BBGGRR; 0 black
};
