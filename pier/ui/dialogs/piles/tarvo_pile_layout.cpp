#include "pier/ui/dialogs/piles/tarvo_pile_layout.h"

#include "pier/model/pile/tarvo_pile_arrangement.h"

namespace pier::ui {

double TarvoPileLayout::Diameter() const { return m_arrangement.m_dDiameter; }
void TarvoPileLayout::SetDiameter(double diameter) { m_arrangement.m_dDiameter = diameter; }
double TarvoPileLayout::PileLength() const { return m_arrangement.m_dPileLength; }
void TarvoPileLayout::SetPileLength(double length) { m_arrangement.m_dPileLength = length; }
std::string TarvoPileLayout::Title() const { return m_arrangement.m_strName; }
void TarvoPileLayout::SetTitle(const std::string& title) { m_arrangement.m_strName = title; }
int TarvoPileLayout::TotalPileCount() const { return m_arrangement.m_nTotalPileCount; }
double TarvoPileLayout::Extent(int direction) const { return m_arrangement.GetSpan(direction); }
int TarvoPileLayout::RowCount(int direction) const { return m_arrangement.GetRowCount(direction); }

double TarvoPileLayout::RowCoordinate(int direction, int row) const {
    return m_arrangement.GetRowPosition(direction, row);
}

void TarvoPileLayout::SetRowCoordinate(int direction, int row, double coordinate) {
    m_arrangement.SetRowPosition(direction, row, coordinate);
}

double TarvoPileLayout::RowInclination(int direction, int row) const {
    return m_arrangement.GetRowInclination(direction, row);
}

void TarvoPileLayout::SetRowInclination(int direction, int row, double degrees) {
    m_arrangement.SetRowInclination(direction, row, degrees);
}

int TarvoPileLayout::PileCountInRow(int direction, int row) const {
    return m_arrangement.GetPileCountInRow(direction, row);
}

bool TarvoPileLayout::IsSymmetric(int direction) const { return m_arrangement.IsSymmetric(direction) != 0; }
void TarvoPileLayout::SetSymmetric(int direction, bool symmetric) { m_arrangement.SetSymmetric(direction, symmetric ? 1 : 0); }
bool TarvoPileLayout::IsPilePresent(int row0, int row1) const { return m_arrangement.IsPilePresent(row0, row1) != 0; }
void TarvoPileLayout::TogglePile(int row0, int row1) { m_arrangement.TogglePile(row0, row1); }
void TarvoPileLayout::ApplySymmetry(int row0, int row1) { m_arrangement.ToggleMirrored(row0, row1); }
void TarvoPileLayout::SetRowCount(int direction, int count) { m_arrangement.SetRowCount(direction, count); }
int TarvoPileLayout::CountPiles() { return m_arrangement.CountPiles(); }
void TarvoPileLayout::ResetLayout() { m_arrangement.ResetLayout(); }

}  // namespace pier::ui
