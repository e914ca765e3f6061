#pragma once
// What the reaction tables of a load case need to know of a pile arrangement: how many pile rows
// lie in a direction and how many piles stand in each. The pier's own arrangement and the
// arrangement of the pile-foundation model both answer it.

class PileRowLayout {
public:
    virtual ~PileRowLayout() = default;
    // Rows of direction 0 (along the bridge axis) or of direction 1 for any other value.
    virtual int GetRowCount(int direction) const = 0;
    // Piles standing in a row; 0 for a row the direction does not have.
    virtual int GetPileCountInRow(int direction, int row) const = 0;
};
