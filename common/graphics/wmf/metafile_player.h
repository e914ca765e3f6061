#pragma once
// Our own player of the metafile records the figure files use: pens, brushes and fonts created,
// selected and deleted; text colour, background and alignment; fill mode; saved and restored states;
// lines, polylines, polygons, rectangles, ellipses, arcs, chords and texts. Other records are passed
// over. The metafile's window (its origin and extent records, else the placeable box) is scaled onto
// the frame; pen widths, font heights and escapements follow. Texts of a Shift-JIS font are read
// as CP932, others as Latin-1.
//
// Playing stops at the end record, at a record shorter than its own header (a size of 0 among them)
// and at one that runs past the bytes loaded; a record whose parameters do not fit in it is passed
// over.

#include "common/graphics/surface/drawing_surface.h"

namespace graphics {

class Metafile;

void PlayMetafileRecords(DrawingSurface& surface, const Metafile& metafile, const Rect& frame);

}  // namespace graphics
