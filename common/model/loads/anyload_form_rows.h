#pragma once
// The rows of an arbitrary load's form ("ﾀｲﾌﾟ/強度の設定", 272): per form, the caption of each of its
// five rows, the value slot it edits (−1 for a hidden row) and what it holds, with the range the row
// takes — a position ±1000 m, an extent (Ｙ2, Ｘ2) 0 to 1000 m, a force, moment or distributed load
// ±1000000, each bound included. The form dialog lays its rows out by it; the document's reading
// checks the stored values against it.

namespace anyload_rows {

inline constexpr int kRows = 5;

enum class Quantity { None, Position, Extent, Force, Moment, LineLoad, AreaLoad };

struct Row {
    const char* caption;
    int slot;
    Quantity quantity;
};

// The row of a form (0 to 5); a hidden row (slot −1) for any other form or row.
const Row& RowOf(int form, int row);

double LowerOf(Quantity quantity);
double UpperOf(Quantity quantity);

}  // namespace anyload_rows
