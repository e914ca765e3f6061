#pragma once
// Laying out a cover page on the surface it will be drawn on: texts are measured in the device font
// made from their font record, and millimetres become the surface's logical units by its mapping.

#include "common/graphics/surface/drawing_surface.h"

#include <string_view>

class CUseFontInfo;

// The paper and its margins, in millimetres.
struct CoverArea {
    double paperWidth = 0.0;
    double leftMargin = 0.0;
    double rightMargin = 0.0;
    double paperHeight = 0.0;
    double topMargin = 0.0;
    double bottomMargin = 0.0;

    double AvailableWidth() const { return paperWidth - leftMargin - rightMargin; }
    double AvailableHeight() const { return paperHeight - topMargin - bottomMargin; }
};

// The extent of the text in the font of the record, in the surface's logical units; the font is
// left selected.
graphics::Size MeasureCoverText(graphics::DrawingSurface& surface, const CUseFontInfo& font, std::string_view text);

// Millimetres per logical unit of the surface.
double MillimetresPerUnit(const graphics::DrawingSurface& surface);
