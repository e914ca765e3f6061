#include "common/report/cover/cover_layout.h"

#include "common/graphics/surface/map_mode.h"
#include "common/report/fonts/use_font_info.h"

graphics::Size MeasureCoverText(graphics::DrawingSurface& surface, const CUseFontInfo& font, std::string_view text) {
    surface.SetFont(font.ToSurfaceFont());
    return surface.GetTextExtent(text);
}

double MillimetresPerUnit(const graphics::DrawingSurface& surface) {
    return graphics::GetMillimetresPerLogicalUnit(surface.GetMapMode(), surface.GetPixelsPerInch());
}
