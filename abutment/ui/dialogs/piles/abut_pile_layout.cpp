#include "abutment/ui/dialogs/piles/abut_pile_layout.h"

#include "abutment/model/pile/pile_arrangement.h"

namespace abutment::ui {

double AbutPileLayout::Diameter() const { return m_arrangement.m_dDiameter; }
void AbutPileLayout::SetDiameter(double diameter) { m_arrangement.m_dDiameter = diameter; }
std::string AbutPileLayout::Title() const { return m_arrangement.m_strTitle; }
void AbutPileLayout::SetTitle(const std::string& title) { m_arrangement.m_strTitle = title; }
int AbutPileLayout::TotalPileCount() const { return m_arrangement.m_nPileCount; }
double AbutPileLayout::Extent(int direction) const { return m_arrangement.GetAxisLength(direction); }
int AbutPileLayout::RowCount(int direction) const { return m_arrangement.GetRowCount(direction); }

double AbutPileLayout::RowCoordinate(int direction, int row) const {
    return m_arrangement.GetRowPosition(direction, row);
}

void AbutPileLayout::SetRowCoordinate(int direction, int row, double coordinate) {
    m_arrangement.SetRowPosition(direction, row, coordinate);
}

double AbutPileLayout::RowInclination(int direction, int row) const {
    return m_arrangement.GetRowInclination(direction, row);
}

void AbutPileLayout::SetRowInclination(int direction, int row, double degrees) {
    m_arrangement.SetRowInclination(direction, row, degrees);
}

int AbutPileLayout::PileCountInRow(int direction, int row) const {
    return m_arrangement.GetPileCountInRow(direction, row);
}

bool AbutPileLayout::IsSymmetric(int direction) const { return m_arrangement.IsSymmetric(direction) != 0; }
void AbutPileLayout::SetSymmetric(int direction, bool symmetric) { m_arrangement.SetSymmetric(direction, symmetric ? 1 : 0); }
bool AbutPileLayout::IsPilePresent(int row0, int row1) const { return m_arrangement.IsPilePresent(row0, row1) != 0; }
void AbutPileLayout::TogglePile(int row0, int row1) { m_arrangement.TogglePile(row0, row1); }
void AbutPileLayout::ApplySymmetry(int row0, int row1) { m_arrangement.MirrorPile(row0, row1); }
void AbutPileLayout::SetRowCount(int direction, int count) { m_arrangement.SetRowCount(direction, count); }
int AbutPileLayout::CountPiles() { return m_arrangement.CountPiles(); }

void AbutPileLayout::ResetLayout() {
    m_arrangement.ResetMask();
    m_arrangement.CountPiles();
    m_arrangement.SpaceRowsEvenly(0, 1);
    m_arrangement.SpaceRowsEvenly(1, 1);
}

}  // namespace abutment::ui
