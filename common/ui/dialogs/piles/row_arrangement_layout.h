#pragma once
// The pile layout (pile_layout.h) of an arrangement of pile rows as both programs store one: the
// diameter, the rows along each direction with their coordinates and inclinations, the symmetry of
// each direction and the mask of the piles present, read and changed through the members and
// operations the two arrangements name alike. What they store otherwise (the title, the pile count
// stored, the extent of the footing, the pile length, mirroring a pile, the reset of the layout)
// each program's layout answers in its subclass.

#include "common/ui/dialogs/piles/pile_layout.h"

namespace piles {

template <class Arrangement>
class RowArrangementLayout : public PileLayout {
public:
    explicit RowArrangementLayout(Arrangement& arrangement) : m_arrangement(arrangement) {}

    double Diameter() const override { return m_arrangement.m_dDiameter; }
    void SetDiameter(double diameter) override { m_arrangement.m_dDiameter = diameter; }
    int RowCount(int direction) const override { return m_arrangement.GetRowCount(direction); }
    double RowCoordinate(int direction, int row) const override { return m_arrangement.GetRowPosition(direction, row); }
    void SetRowCoordinate(int direction, int row, double coordinate) override {
        m_arrangement.SetRowPosition(direction, row, coordinate);
    }
    double RowInclination(int direction, int row) const override {
        return m_arrangement.GetRowInclination(direction, row);
    }
    void SetRowInclination(int direction, int row, double degrees) override {
        m_arrangement.SetRowInclination(direction, row, degrees);
    }
    int PileCountInRow(int direction, int row) const override { return m_arrangement.GetPileCountInRow(direction, row); }
    bool IsSymmetric(int direction) const override { return m_arrangement.IsSymmetric(direction) != 0; }
    void SetSymmetric(int direction, bool symmetric) override { m_arrangement.SetSymmetric(direction, symmetric ? 1 : 0); }
    bool IsPilePresent(int row0, int row1) const override { return m_arrangement.IsPilePresent(row0, row1) != 0; }
    void TogglePile(int row0, int row1) override { m_arrangement.TogglePile(row0, row1); }
    void SetRowCount(int direction, int count) override { m_arrangement.SetRowCount(direction, count); }
    int CountPiles() override { return m_arrangement.CountPiles(); }

protected:
    Arrangement& m_arrangement;
};

}  // namespace piles
