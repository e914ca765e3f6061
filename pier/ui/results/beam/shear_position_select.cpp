/*
 * Formats the shear check positions of a root as list lines and keeps the chosen index beside
 * them. CopyIn rebuilds the lines, and the other calls judge an index against their number.
 */
#include "pier/ui/results/beam/shear_position_select.h"

#include "common/model/text/text_format.h"
#include "pier/model/beam/beam_shear_positions.h"

#include <cstdio>

namespace pier {

namespace position_select {

std::string ThreeDigits(int n) {
    char text[16];
    std::snprintf(text, sizeof text, "%3d", n);
    return text;
}

}  // namespace position_select


// bearing counts from 0 and is negative where there is none: 0 reads "[  1]", -1 reads "[ - ]".
std::string ShearPositionLine(int number, double distance, int bearing) {
    using namespace position_select;
    return ThreeDigits(number) + " : 柱中心から" + FormatNumber("%9.3f", distance) + " m  支承[" +
           (bearing >= 0 ? ThreeDigits(bearing + 1) : std::string(" - ")) + "]";
}

void ShearPositionSelectPresenter::CopyIn(const CPierBeamShearRoot& root, int selection) {
    m_lines.clear();
    for (std::size_t i = 0; i < root.GetCount(); ++i) {
        const CPierBeamShearPosition* position = root.GetItem(static_cast<std::ptrdiff_t>(i));
        if (position == nullptr) break;
        const int bearing = position->m_nBearing[static_cast<std::size_t>(position->GetFirstSide())];
        m_lines.push_back(ShearPositionLine(static_cast<int>(i) + 1, position->m_dDistance, bearing));
    }
    // Stored as given and checked on reading: with three lines InitialSelection returns 2 for 2,
    // but -1 for 3.
    m_selection = selection;
}

int ShearPositionSelectPresenter::InitialSelection() const {
    return m_selection >= 0 && m_selection < LineCount() ? m_selection : -1;
}

}  // namespace pier
