#pragma once
// How the right-hand column of the main window keeps its division between the structure overview
// (row 0) and the form pane (row 1) when the window is resized: the frame stores the ratio of the
// two heights after every release of the mouse over the splitter and gives the rows that ratio
// again after every resize.

namespace mainframe {

// No ratio yet (before the panes exist); the frame then leaves the rows alone.
inline constexpr double kNoRowRatio = -1.0;
// The structure overview's row is collapsed: it stays collapsed however the window grows.
inline constexpr double kCollapsedRowRatio = 1e10;

// The ratio stored on a release of the mouse: height of row 1 / height of row 0, or
// kCollapsedRowRatio when row 0 has no height.
double StoreRowRatio(int upperHeight, int lowerHeight);

// The height of row 0 that keeps the ratio in a column of total height (row 1 gets the rest):
// total / (ratio + 1), truncated. 0 for a collapsed row and for a column without height; the
// caller keeps the rows as they are while the ratio is negative (kNoRowRatio).
int KeepRowRatio(int total, double ratio);

}  // namespace mainframe
