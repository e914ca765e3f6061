#pragma once
// The text of one table cell: split into lines at "\n" (a carriage return before it is dropped;
// what follows the last line feed is always a last line, so "" is one empty line and "a\n" two
// lines), each line a formula-markup line measured and drawn with the table's face and height.

#include "common/graphics/surface/drawing_surface.h"
#include "common/report/markup/exp_format.h"

#include <string>
#include <string_view>
#include <vector>

class CPrintCellText {
public:
    // The weight and slant of the face are the table's: it selects its font before a cell is measured
    // or drawn.
    CPrintCellText(std::string face, int fontHeight, std::string_view text);

    static std::vector<std::string> SplitLines(std::string_view text);
    int GetLineCount() const { return static_cast<int>(m_lines.size()); }
    // (widest width, summed height) over all lines (line −1) or of one line.
    graphics::Size Measure(graphics::DrawingSurface& surface, int line) const;
    // The line's text without markup.
    std::string GetLineText(int line) const;
    // Draws one line with its markup, the top of the line at (x, y); returns its width and height.
    graphics::Size DrawLine(graphics::DrawingSurface& surface, int x, int y, int line) const;

private:
    std::string m_strFace;
    int m_nFontHeight = 0;
    std::vector<CExpFormat> m_lines;
};
