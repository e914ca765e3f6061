#include "common/report/layout/report_font.h"

#include "common/report/fonts/use_font_info.h"
#include "common/report/layout/surface_bridge.h"

#include <cmath>

namespace report {

graphics::Font FontOfHeight(const graphics::DrawingSurface& surface, std::string_view face, int height, int weight,
                            bool italic, bool underline) {
    graphics::Font font;
    font.face = std::string(face);
    // Tenths of a point that make `height` units at the surface's scale.
    const double mmPerUnit = graphics::GetMillimetresPerLogicalUnit(surface.GetMapMode(), surface.GetPixelsPerInch());
    font.size = mmPerUnit > 0.0 ? static_cast<int>(std::lround(height * mmPerUnit / (25.4 / 720.0))) : 100;
    font.bold = weight >= 600;
    font.italic = italic;
    font.underline = underline;
    return font;
}

graphics::Font FontOfHeight(const graphics::DrawingSurface& surface, const CUseFontInfo& record, int height) {
    return FontOfHeight(surface, record.m_strFace, height, record.m_nWeight, record.m_bItalic != 0,
                        record.m_bUnderline != 0);
}

SurfaceFontScope::SurfaceFontScope(graphics::DrawingSurface& surface)
    : surface_(surface), font_(CurrentFont(surface)) {}

SurfaceFontScope::~SurfaceFontScope() {
    if (font_) surface_.SetFont(*font_);
}

}  // namespace report
