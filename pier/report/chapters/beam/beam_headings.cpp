/*
 * Decides which headings a (beam, direction) block needs and prints them. The two
 * first-of-its-kind functions ask IsBeamCheckOn about earlier blocks only, and
 * PrintBeamBlockHeadings nests their answers: a section heading can appear only together with a
 * beam heading.
 */
#include "pier/report/chapters/beam/beam_headings.h"

#include "common/report/layout/report_page.h"
#include "pier/calc/print/model_queries.h"
#include "pier/model/beam/beam_names.h"

namespace pier {

bool IsBeamCheckOn(const CTarvoPCalc& model, BeamCheck check, int beam, int direction) {
    return (check == BeamCheck::Moment ? calc::GetBeamMomentCheckFlag(model, beam, direction)
                                       : calc::GetBeamShearCheckFlag(model, beam, direction)) != 0;
}

bool IsFirstBeamDirection(const CTarvoPCalc& model, BeamCheck check, int beam, int direction) {
    // Direction 0 has nothing before it, so the answer is true. Whether the asked direction itself
    // is on is not tested.
    for (int d = 0; d < direction; ++d)
        if (IsBeamCheckOn(model, check, beam, d)) return false;
    return true;
}

bool IsFirstCheckedBeam(const CTarvoPCalc& model, BeamCheck check, int beam) {
    for (int b = 0; b < beam; ++b)
        if (IsBeamCheckOn(model, check, b, 0) || IsBeamCheckOn(model, check, b, 1)) return false;
    return true;
}

std::string BeamDirectionHeading(int direction) { return std::string(GetBeamLoadDirectionName(direction)) + "の設計"; }

int PrintBeamBlockHeadings(const report::ReportPage& page, graphics::DrawingSurface* surface, int y,
                           const BeamHeadingNumbers& numbers, const CTarvoPCalc& model, BeamCheck check, int beam,
                           int direction, bool opening, const std::string& title) {
    const int pitch = page.Metrics().linePitch;
    int at = y;
    if (opening && IsFirstBeamDirection(model, check, beam, direction)) {
        // If beam 0 is off and beam 1 is on only in direction 1, block (1, 1) is the first of both
        // kinds and prints all three headings.
        if (IsFirstCheckedBeam(model, check, beam))
            at += page.PrintSectionTitle(surface, at, numbers.chapter, numbers.section,
                                         check == BeamCheck::Moment ? "曲げモーメントに対する照査"
                                                                    : "せん断力に対する照査") +
                  pitch;
        at += page.PrintSubsectionTitle(surface, at, numbers.chapter, numbers.section, numbers.subsection,
                                        GetBeamOptionName(beam)) +
              pitch;
    }
    at += page.PrintSubsubsectionTitle(surface, at, numbers.chapter, numbers.section, numbers.subsection,
                                       numbers.subsubsection, title) +
          pitch;
    // The distance moved includes the blank line after each heading, so the caller can add it to
    // its own y.
    return at - y;
}

}  // namespace pier
