#pragma once
// The level-2 column data that the design conditions print, written by the column's level-2
// chapter: items 0 the heading of the level-2 data, 1 the column's level-2 data table, 2 the load
// case the superstructure weight and dead loads refer to, 3 the natural period, 4 the design
// horizontal seismic coefficient. The column chapter installs its writer once; until then the items
// print nothing (height 0).

#include "common/graphics/surface/drawing_surface.h"

#include <functional>

namespace pier {

class PierReportContext;

inline constexpr int kColumnLevel2DataItems = 5;

// (context, surface or null, y, chapter number, section number, item 0..4, first on page) → height.
using ColumnLevel2DataWriter = std::function<int(PierReportContext& context, graphics::DrawingSurface* surface,
                                                 int y, int chapterNo, int sectionNo, int item, bool firstOnPage)>;

// Installs the writer (empty: none); returns the one it replaces.
ColumnLevel2DataWriter SetColumnLevel2DataWriter(ColumnLevel2DataWriter writer);
// Item 0..4 through the installed writer; 0 without one, -1 for another item.
int PrintColumnLevel2DataItem(PierReportContext& context, graphics::DrawingSurface* surface, int y, int chapterNo,
                              int sectionNo, int item, bool firstOnPage);

}  // namespace pier
