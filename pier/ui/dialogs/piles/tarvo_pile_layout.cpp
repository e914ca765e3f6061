/*
 * Passes the dialog's operations straight to the arrangement, so every setter takes effect on that
 * record at once and nothing is buffered here. Undoing an edit is therefore up to whoever supplied
 * the record.
 */
#include "pier/ui/dialogs/piles/tarvo_pile_layout.h"

namespace pier::ui {

double TarvoPileLayout::PileLength() const { return m_arrangement.m_dPileLength; }
void TarvoPileLayout::SetPileLength(double length) { m_arrangement.m_dPileLength = length; }
std::string TarvoPileLayout::Title() const { return m_arrangement.m_strName; }
void TarvoPileLayout::SetTitle(const std::string& title) { m_arrangement.m_strName = title; }
// Returns the stored total; no piles are counted here.
int TarvoPileLayout::TotalPileCount() const { return m_arrangement.m_nTotalPileCount; }
double TarvoPileLayout::Extent(int direction) const { return m_arrangement.GetSpan(direction); }
void TarvoPileLayout::ApplySymmetry(int row0, int row1) { m_arrangement.ToggleMirrored(row0, row1); }
void TarvoPileLayout::ResetLayout() { m_arrangement.ResetLayout(); }

}  // namespace pier::ui
