#pragma once
// The heading numbers and the first-of-its-kind questions of the cap-beam chapter's blocks: a
// (beam, direction) block prints the section heading when it is the first block of its section and
// the beam heading when it is the first of its beam, counting only the blocks whose check (bending
// or shear) is on.

#include "common/graphics/surface/drawing_surface.h"

#include <string>

namespace report {
class ReportPage;
}

namespace pier {

class CTarvoPCalc;

// chapter, section (1-2), subsection (1-2-1: the beam), sub-subsection (1-2-1-1: the direction).
struct BeamHeadingNumbers {
    int chapter = 0;
    int section = 0;
    int subsection = 0;
    int subsubsection = 0;
};

enum class BeamCheck { Moment, Shear };

// The check switch of (beam, direction).
bool IsBeamCheckOn(const CTarvoPCalc& model, BeamCheck check, int beam, int direction);
// No earlier direction of this beam has its check on.
bool IsFirstBeamDirection(const CTarvoPCalc& model, BeamCheck check, int beam, int direction);
// No earlier beam has its check on.
bool IsFirstCheckedBeam(const CTarvoPCalc& model, BeamCheck check, int beam);

// "レベル２地震時に対する照査(水平方向)".
inline constexpr const char* kBeamLevel2Heading = "レベル２地震時に対する照査(水平方向)";
// "%sの設計" with the direction's name.
std::string BeamDirectionHeading(int direction);

// The headings of a (beam, direction) block at y, each followed by a blank line: with `opening`,
// the section heading (`sectionTitle`) when no earlier beam has the check on and the beam heading
// when no earlier direction of the beam has; then always the sub-subsection heading `title`.
// Returns their height.
int PrintBeamBlockHeadings(const report::ReportPage& page, graphics::DrawingSurface* surface, int y,
                           const BeamHeadingNumbers& numbers, const CTarvoPCalc& model, BeamCheck check, int beam,
                           int direction, bool opening, const std::string& title);

}  // namespace pier
