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

// The pile counted index-th (from 0) through the rows of the direction: its row and its index in
// the row. A pile beyond the last row stays in the last row (row 0 without rows), its index in the
// row counted on.
inline void LocatePileInRows(const PileRowLayout& piles, int direction, int index, int& row, int& inRow) {
    const int rows = piles.GetRowCount(direction);
    int before = 0;
    for (row = 0; row < rows; ++row) {
        const int count = piles.GetPileCountInRow(direction, row);
        if (index < before + count) {
            inRow = index - before;
            return;
        }
        before += count;
    }
    row = rows > 0 ? rows - 1 : 0;
    inRow = index - before;
}
