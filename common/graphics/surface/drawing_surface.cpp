/*
 * Each state setter stores the new value first and then tells the implementation through its Apply
 * hook, so a hook that reads the getters already sees the new state. Playing a metafile is
 * bracketed by a SurfaceStateKeeper, which copies the state on entry and restores it through these
 * same setters.
 */
#include "common/graphics/surface/drawing_surface.h"

#include "common/graphics/wmf/metafile_player.h"

namespace graphics {

void DrawingSurface::SetPen(const Pen& pen) {
    pen_ = pen;
    ApplyPen(pen_);
}

void DrawingSurface::SetBrush(const Brush& brush) {
    brush_ = brush;
    ApplyBrush(brush_);
}

void DrawingSurface::SetFont(const Font& font) {
    font_ = font;
    ApplyFont(font_);
}

void DrawingSurface::SetTextColour(Colour colour) {
    textColour_ = colour;
    ApplyTextColour(colour);
}

void DrawingSurface::SetTextBackground(std::optional<Colour> colour) {
    textBackground_ = colour;
    ApplyTextBackground(colour);
}

void DrawingSurface::SetFillMode(FillMode mode) {
    fillMode_ = mode;
    ApplyFillMode(mode);
}

// The old position serves as the start before it is overwritten: after MoveTo (0, 0), LineTo (5,
// 0) and LineTo (5, 5) draw (0, 0)-(5, 0) and (5, 0)-(5, 5).
void DrawingSurface::LineTo(Point point) {
    DrawLine(position_, point);
    position_ = point;
}

void DrawingSurface::PlayMetafile(const Metafile& metafile, const Rect& frame) {
    SurfaceStateKeeper keep(*this);
    PlayMetafileRecords(*this, metafile, frame);
}

SurfaceStateKeeper::SurfaceStateKeeper(DrawingSurface& surface)
    : surface_(surface), pen_(surface.GetPen()), brush_(surface.GetBrush()), font_(surface.GetFont()),
      textColour_(surface.GetTextColour()), textBackground_(surface.GetTextBackground()),
      fillMode_(surface.GetFillMode()) {}

// Only values that differ are set again, so unchanged state causes no Apply call. The current
// position is not restored.
SurfaceStateKeeper::~SurfaceStateKeeper() {
    if (!(surface_.GetPen() == pen_)) surface_.SetPen(pen_);
    if (!(surface_.GetBrush() == brush_)) surface_.SetBrush(brush_);
    if (!(surface_.GetFont() == font_)) surface_.SetFont(font_);
    if (!(surface_.GetTextColour() == textColour_)) surface_.SetTextColour(textColour_);
    if (surface_.GetTextBackground() != textBackground_) surface_.SetTextBackground(textBackground_);
    if (surface_.GetFillMode() != fillMode_) surface_.SetFillMode(fillMode_);
}

double GetMillimetresPerUnit(const DrawingSurface& surface) {
    return GetMillimetresPerLogicalUnit(surface.GetMapMode(), surface.GetPixelsPerInch());
}

}  // namespace graphics
