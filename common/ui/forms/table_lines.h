#pragma once
// The lines of a table that a form draws around its value statics, in the dialog units or in the
// pixels of the form, as the form says (the form's view draws them).

namespace forms {

// A line from (x0, y0) to (x1, y1), `width` pixels wide; a line of width 2 is the table's frame,
// drawn as the rectangle of which the two points are the corners.
struct TableLine {
    int x0, y0, x1, y1;
    int width;
};

}  // namespace forms
