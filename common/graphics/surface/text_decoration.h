#pragma once
// Where the underline and the strike-out of a line of text lie, drawn by the surfaces themselves as
// bars: the toolkit's own text decorations land far below the text (and far too thick) on a device
// scaled to printer pixels (the print preview, the printer, PDF pages), so no surface asks for them.
// Lengths in the device's pixels from the top of the text's cell.

#include <algorithm>

namespace graphics {

struct TextDecorationBars {
    double underlineTop = 0.0;
    double strikeOutTop = 0.0;
    double thickness = 1.0;
};

// For a cell `cell` pixels high whose base line lies `ascent` pixels below its top: bars a twentieth
// of the cell thick (one pixel at least), the underline in the descent below the base line, the
// strike-out through the middle of the characters.
inline TextDecorationBars DecorationBarsOf(double cell, double ascent) {
    const double thickness = std::max(cell / 20.0, 1.0);
    const double descent = std::max(cell - ascent, 0.0);
    return {ascent + std::max(std::min(descent * 0.4, descent - thickness), 0.0), ascent * 0.62 - thickness / 2,
            thickness};
}

}  // namespace graphics
