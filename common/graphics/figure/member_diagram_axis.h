#pragma once
// The parts the result diagrams of a member along its height (the pier column, the abutment wall)
// draw alike: the member's axis with its metre ticks, and the ranges of its shear bars beside the
// diagram with their lengths and bar texts. Figure coordinates of the current figure context.

#include <string>
#include <vector>

namespace graphics {

class DrawingSurface;

// A line at axisX from lineFrom to lineTo and, when the member is higher than 1 m, a tick at every
// whole metre above its base below its height, 1.5 mm to each side at every fifth metre and 0.8 mm
// otherwise. The base lies at baseY; the member rises by unitsPerMetre per metre (negative where
// its top lies at a smaller y).
void DrawMemberHeightTicks(DrawingSurface& surface, int axisX, int lineFrom, int lineTo, int baseY,
                           double unitsPerMetre, double memberHeight);

// One range of shear bars: from its start height (m above the member's base) up to the next
// range's start, the last one up to the member's height.
struct MemberBarRange {
    double start = 0.0;
    std::string barName;
    int sets = 0;
    double spacing = 0.0;  // in the unit the program shows (mm under SI units, else cm)
};

// For each range: a line at its top (not for the last) from labelX − 0.8 mm to axisX − 0.8 mm; a
// vertical dimension at labelX over the range with its length in mm and arrows at both ends; beside
// it on the other side, without a line, the bar name + "-" + "%d本@" + the spacing ("%10.1fmm"
// under SI units, else "%10.2fcm").
void DrawMemberBarRanges(DrawingSurface& surface, const std::vector<MemberBarRange>& ranges, double memberHeight,
                         int labelX, int axisX, int baseY, double unitsPerMetre);

}  // namespace graphics
