#pragma once
// The allowable values of the stability checks of a direct foundation as both programs' allowable
// value forms show them: one column per situation (ordinary, seismic) of five value statics in the
// row order ground reaction intensity, safety factor against sliding, eccentricity limit B/n,
// safety factor of the ultimate bearing capacity, safety factor of the stepped rock faces; and the
// lines of the table the form draws around them.

#include "common/ui/forms/form_display.h"
#include "common/ui/forms/table_lines.h"

#include <array>

class CTarvoSafetyDirectAllow;

namespace forms {

// The column: the ground reaction "%10.0f" in SI units (unitSystem non-zero), "%10.1f" in
// gravitational units; the sliding and the two bearing factors "%10.1f"; the eccentricity
// "ea=B/%4.1f"; the ultimate-bearing row "-" while that check is off, the stepped-face row "-"
// while that check is off.
void ShowSafeAllowColumn(FormDisplay& out, const std::array<int, 5>& ids, const CTarvoSafetyDirectAllow& allow,
                         bool bearingCheck, bool stepFaceCheck, int unitSystem);

// The table in the pixels of the form: the frame (20, 25)-(360, 195) with the wide pen, the
// diagonal of the heading cell to (160, 45), the column lines x = 160 and 260, the row lines
// y = 45, 75, 105, 135, 165.
const std::array<TableLine, 9>& SafeAllowTableLines();

}  // namespace forms
