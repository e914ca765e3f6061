#pragma once
// The fonts of the report by their height in logical units of the surface they are drawn on: the
// body font at the body font height, headings at theirs, a table at its font height.

#include "common/graphics/drawing_surface.h"

#include <optional>
#include <string_view>

class CUseFontInfo;

namespace report {

// The face at a cell height of `height` logical units, with weight, italic and underline.
graphics::Font FontOfHeight(const graphics::DrawingSurface& surface, std::string_view face, int height, int weight,
                            bool italic, bool underline);
// The record's face, weight, italic and underline at `height` logical units (no strike-out).
graphics::Font FontOfHeight(const graphics::DrawingSurface& surface, const CUseFontInfo& record, int height);

// Puts the surface's font back as it was when the scope began, when the scope ends: the "select the
// previous font again" of every operation that draws in a font of its own.
class SurfaceFontScope {
public:
    explicit SurfaceFontScope(graphics::DrawingSurface& surface);
    ~SurfaceFontScope();
    SurfaceFontScope(const SurfaceFontScope&) = delete;
    SurfaceFontScope& operator=(const SurfaceFontScope&) = delete;

private:
    graphics::DrawingSurface& surface_;
    std::optional<graphics::Font> font_;
};

}  // namespace report
