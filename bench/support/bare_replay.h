#pragma once
// The yardsticks of the drawing benchmarks: what a traced drawing (tracing_surface.h) costs when a
// bare loop hands each item straight to the device, without the program's layout, measuring or
// state keeping. Texts are set in the traced face at the traced cell height; lines, polygons and
// fills keep their pen and brush; pictures are converted and stretched as the surfaces do.

#include "bench/support/tracing_surface.h"

#include <cstddef>
#include <string>
#include <vector>

class wxDC;

namespace zw_bench {

// A traced print run: the drawing of every page, one after the other.
struct TracedPages {
    std::vector<Drawn> drawn;
    std::vector<std::size_t> pageEnds;  // drawn.size() at the end of each page
    std::vector<graphics::Image> pictures;
};

// Writes the pages into a PDF of that paper (millimetres, dots per inch of the traced device):
// cairo paths and one pango layout for every text. False when the file could not be written.
bool ReplayOntoPdf(const std::string& path, double widthMm, double heightMm, int dotsPerInch,
                   const TracedPages& pages);

// Draws the list onto the DC: wx pens, brushes and fonts made once each, then the DC's calls.
void ReplayOntoDc(wxDC& dc, const std::vector<Drawn>& drawn, const std::vector<graphics::Image>& pictures);

}  // namespace zw_bench
