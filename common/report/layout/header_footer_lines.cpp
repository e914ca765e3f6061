/*
 * Works out the height of a header or footer line in millimetres, either from a line pitch in
 * points or from the body font as the surface measures it. Both ways first get a whole number of
 * device units and then meet in OfPitchUnits, which turns it back into millimetres. The truncation
 * to whole units is therefore part of the result.
 */
#include "common/report/layout/header_footer_lines.h"

#include "common/graphics/surface/map_mode.h"
#include "common/report/format/print_form_info.h"
#include "common/model/text/design_rounding.h"
#include "platform/core/checked_integer.h"

namespace report {

namespace {
constexpr double kPitchMmPerPoint = 0.35277777777777775;  // 25.4 / 72
constexpr double kLineMmPerTenthPoint = 0.035277777777777776;  // 25.4 / 720
}  // namespace

int HeaderFooterLines::LinePitchUnits(double linePitchPoints, double unitsPerMm) {
    // 10 pt at 600 dpi, about 23.622 units per mm, is 83.33 and gives 83.
    return platform::TruncateToInteger<int>(linePitchPoints * unitsPerMm * kPitchMmPerPoint);
}

HeaderFooterLines HeaderFooterLines::OfPitchUnits(int linePitchUnits, double unitsPerMm) {
    // Those 83 units are 3.514 mm, and 3.614 goes into the rounding. A scale of 0 or less counts
    // as a pitch of 0 instead of dividing by it.
    const double pitchMm = unitsPerMm > 0.0 ? linePitchUnits / unitsPerMm : 0.0;
    return {RoundDesignValue(pitchMm + 0.1, 1)};
}

HeaderFooterLines HeaderFooterLines::OfPitch(double linePitchPoints, int dotsPerInch) {
    // The text mapping mode of a print device: one report unit is one dot (units per millimetre as
    // the run works them out).
    const int dots = dotsPerInch > 0 ? dotsPerInch : 600;
    const double mmPerUnit = graphics::GetMillimetresPerLogicalUnit(graphics::MapMode::Text, dots);
    const double unitsPerMm = 1.0 / mmPerUnit;
    return OfPitchUnits(LinePitchUnits(linePitchPoints, unitsPerMm), unitsPerMm);
}

int HeaderFooterLines::MeasureLineUnits(graphics::DrawingSurface& surface, const graphics::Font& font) {
    graphics::SurfaceStateKeeper keep(surface);
    surface.SetFont(font);
    const std::optional<graphics::FontMetrics> metrics = surface.GetFontMetrics();
    // Without metrics the requested font height stands in, with no external leading.
    if (!metrics) return font.height;
    return metrics->height + metrics->externalLeading;
}

HeaderFooterLines HeaderFooterLines::MeasuredBodyFontLines(graphics::DrawingSurface& surface,
                                                           const CPrintFormInfo& format) {
    const double mmPerUnit = graphics::GetMillimetresPerLogicalUnit(surface.GetMapMode(), surface.GetPixelsPerInch());
    const double unitsPerMm = mmPerUnit > 0.0 ? 1.0 / mmPerUnit : 1.0;
    // m_nSize is in tenths of a point, hence the constant for 1/720 inch.
    const int fontHeight = platform::TruncateToInteger<int>(format.m_bodyFont.m_nSize * unitsPerMm * kLineMmPerTenthPoint);
    return OfPitchUnits(MeasureLineUnits(surface, format.m_bodyFont.NewFont(fontHeight)), unitsPerMm);
}

}  // namespace report
