#pragma once
// What the pile arrangement dialog reads and changes of a pile layout: the pile diameter and length,
// the title, the footing's base extent along each direction, the rows of each direction (coordinate
// from the centre of the footing's base, pile count, inclination), the symmetric flags, and which
// crossings carry a pile. Each design program answers it over its own arrangement record, which the
// dialog then edits in place (the opener's copy).
//
// Directions: 0 the bridge axis (rows drawn vertically, coordinates positive to the right), 1 across
// it (rows drawn horizontally, coordinates positive downward on the plan). A crossing (i, j) is row i
// of direction 0 with row j of direction 1.

#include <string>

namespace piles {

class PileLayout {
public:
    virtual ~PileLayout() = default;

    virtual double Diameter() const = 0;  // D, m
    virtual void SetDiameter(double diameter) = 0;
    virtual double PileLength() const = 0;  // m
    virtual void SetPileLength(double length) = 0;
    virtual std::string Title() const = 0;
    virtual void SetTitle(const std::string& title) = 0;
    virtual int TotalPileCount() const = 0;

    // The footing's base along the direction, m.
    virtual double Extent(int direction) const = 0;
    virtual int RowCount(int direction) const = 0;
    virtual double RowCoordinate(int direction, int row) const = 0;
    virtual void SetRowCoordinate(int direction, int row, double coordinate) = 0;
    virtual double RowInclination(int direction, int row) const = 0;
    virtual void SetRowInclination(int direction, int row, double degrees) = 0;
    virtual int PileCountInRow(int direction, int row) const = 0;
    virtual bool IsSymmetric(int direction) const = 0;
    virtual void SetSymmetric(int direction, bool symmetric) = 0;
    virtual bool IsPilePresent(int row0, int row1) const = 0;

    // Switches the pile of the crossing, keeping the total and both rows' counts.
    virtual void TogglePile(int row0, int row1) = 0;
    // Brings the mirror crossings in the symmetric directions to the crossing's state.
    virtual void ApplySymmetry(int row0, int row1) = 0;
    // Resizes the direction's rows; a changed count puts a pile on every crossing and spaces that
    // direction evenly, inclinations kept; the counts wait for CountPiles.
    virtual void SetRowCount(int direction, int count) = 0;
    virtual int CountPiles() = 0;
    // A pile on every crossing, counted, both directions evenly spaced with inclination 0.
    virtual void ResetLayout() = 0;
};

}  // namespace piles
