/*
 * Fills one situation's column of allowable values and supplies the lines of the table around it.
 * The ids are taken by position, so their order must match the rows.
 */
#include "common/ui/forms/stability/safe_allow_table.h"

#include "common/model/stability/safety_allow_records.h"

namespace forms {

void ShowSafeAllowColumn(FormDisplay& out, const std::array<int, 5>& ids, const CTarvoSafetyDirectAllow& allow,
                         bool bearingCheck, bool stepFaceCheck, int unitSystem) {
    // Untrimmed, so the field width keeps the right-aligned column even: 300 takes ten characters
    // either way, ending in "300" or "300.0".
    out.SetNumber(ids[0], unitSystem != 0 ? "%10.0f" : "%10.1f", allow.m_dQa, false);
    out.SetNumber(ids[1], "%10.1f", allow.m_dFs, false);
    // The width of 4 pads inside the text: a divisor of 6 gives "ea=B/ 6.0", with a blank after
    // the slash.
    out.SetNumber(ids[2], "ea=B/%4.1f", allow.m_dEccentricityDivisor, false);
    if (bearingCheck)
        out.SetNumber(ids[3], "%10.1f", allow.m_dFq, false);
    else
        out.SetText(ids[3], "-");
    if (stepFaceCheck)
        out.SetNumber(ids[4], "%10.1f", allow.m_dFc, false);
    else
        out.SetText(ids[4], "-");
}

const std::array<TableLine, 9>& SafeAllowTableLines() {
    // Each entry holds the two end points, then the pen: 2 for the frame, 1 for the other lines.
    // Static storage keeps the returned reference valid after the call.
    static constexpr std::array<TableLine, 9> kLines{{{20, 25, 360, 195, 2},
                                                      {20, 25, 160, 45, 1},
                                                      {160, 25, 160, 195, 1},
                                                      {260, 25, 260, 195, 1},
                                                      {20, 45, 360, 45, 1},
                                                      {20, 75, 360, 75, 1},
                                                      {20, 105, 360, 105, 1},
                                                      {20, 135, 360, 135, 1},
                                                      {20, 165, 360, 165, 1}}};
    return kLines;
}

}  // namespace forms
