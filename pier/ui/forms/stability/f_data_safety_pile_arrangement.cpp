/*
 * Shows the pile arrangement as a few single values and one grid of pile rows per direction. The
 * form writes nothing to the model itself, since editing is left entirely to EditPileArrangement.
 */
#include "pier/ui/forms/stability/f_data_safety_pile_arrangement.h"

#include <string>

#include "common/ui/forms/stability/pile_row_grid.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/ui/dialogs/piles/pile_arrangement_opener.h"

namespace pier::ui {

void CFDataSafetyPileArrangement::Display() {
    const CTarvoPileArrangement& piles = Model().GetPileArrangement();
    Out().SetText(kTotalCount, std::to_string(piles.m_nTotalPileCount));
    Out().SetText(kTitle, piles.m_strName);
    Out().SetNumber(kDiameter, "%10.3f", piles.m_dDiameter, true);
    Out().SetNumber(kLength, "%10.3f", piles.m_dPileLength, true);
    for (int direction = 0; direction < 2; ++direction) forms::FillPileRowGrid(piles, direction, kAlignLeft, m_grids[direction != 0 ? 1 : 0]);
}

void CFDataSafetyPileArrangement::OnSettings() {
    // Redrawn only when the opener reports success; otherwise the form keeps what it shows.
    if (EditPileArrangement(Context())) Display();
}

}  // namespace pier::ui
