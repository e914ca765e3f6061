/*
 * Passes the pile dialog's operations on to the arrangement, which holds all the data.
 */
#include "abutment/ui/dialogs/piles/abut_pile_layout.h"

namespace abutment::ui {

std::string AbutPileLayout::Title() const { return m_arrangement.m_strTitle; }
void AbutPileLayout::SetTitle(const std::string& title) { m_arrangement.m_strTitle = title; }
int AbutPileLayout::TotalPileCount() const { return m_arrangement.m_nPileCount; }
double AbutPileLayout::Extent(int direction) const { return m_arrangement.GetAxisLength(direction); }
void AbutPileLayout::ApplySymmetry(int row0, int row1) { m_arrangement.MirrorPile(row0, row1); }

void AbutPileLayout::ResetLayout() {
    // The mask is reset before counting because TotalPileCount reads a stored number; afterwards
    // the rows are spaced in both directions.
    m_arrangement.ResetMask();
    m_arrangement.CountPiles();
    m_arrangement.SpaceRowsEvenly(0, 1);
    m_arrangement.SpaceRowsEvenly(1, 1);
}

}  // namespace abutment::ui
