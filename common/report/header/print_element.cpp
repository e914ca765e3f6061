/*
 * Creates the two fonts of a header or footer line, then measures and draws its runs from left to
 * right. CreateFonts comes first; without it the other two methods use whatever font the surface
 * has.
 */
#include "common/report/header/print_element.h"

#include "common/report/fonts/use_font_info.h"
#include "common/report/layout/report_font.h"
#include "platform/core/checked_integer.h"

#include <cmath>

void CPrintElementRoot::CreateFonts(graphics::DrawingSurface& surface, const CUseFontInfo& font, double points) {
    // 8.5 pt at 600 dpi is 70.83 and gives a height of 70.
    const int height = platform::TruncateToInteger<int>(surface.GetPixelsPerInch() * points / 72.0);
    m_normalFont = report::FontOfHeight(font.m_strFace, height, font.m_nWeight, font.m_bItalic != 0, false);
    m_underlinedFont = report::FontOfHeight(font.m_strFace, height, font.m_nWeight, font.m_bItalic != 0, true);
}

int CPrintElementRoot::MeasureLine(graphics::DrawingSurface& surface) const {
    if (m_runs.empty()) return 0;
    graphics::SurfaceStateKeeper keep(surface);
    if (m_normalFont) surface.SetFont(*m_normalFont);
    int width = 0;
    // The runs are summed separately, matching how DrawLine places them.
    for (const CPrintElement& run : m_runs) width += surface.GetTextExtent(run.m_strText).width;
    return width;
}

void CPrintElementRoot::DrawLine(graphics::DrawingSurface& surface, int x, int y) const {
    graphics::SurfaceStateKeeper keep(surface);
    for (const CPrintElement& run : m_runs) {
        const std::optional<graphics::Font>& font = run.m_bUnderlined ? m_underlinedFont : m_normalFont;
        if (font) surface.SetFont(*font);
        surface.DrawText(run.m_strText, {x, y});
        // The advance is measured while the run's own font is still selected, so the next run
        // starts where this one ends.
        x += surface.GetTextExtent(run.m_strText).width;
    }
}
