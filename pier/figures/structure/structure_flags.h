#pragma once
// What a drawing of the pier's structure figure shows: the flags of DrawStructureFigureEx,
// LayoutStructureFigure and DrawStructureView (structure_figure.h, structure_layout.h).

namespace pier::figures {

// One view only: the footing (and, with kStructurePiles, the piles) of the view along the step,
// laid out and placed at the view-1 anchors; the load figures draw beside it. Its profile always
// runs to the right from the thin end, whichever side that lies on, so that the soil behind the
// step stands on its right, where the earth-pressure figure draws it.
inline constexpr int kStructureSingleView = 0x001;
// With the single view or the column figure: 1.5 line heights more room on the right.
inline constexpr int kStructureWideMargin = 0x002;
inline constexpr int kStructureView1Body = 0x004;     // view 1: cap beam, column and centre line
inline constexpr int kStructureView2Body = 0x008;     // view 2: the same
inline constexpr int kStructureView1Footing = 0x010;
inline constexpr int kStructureView2Footing = 0x020;
// Titles, the upper dimension chains, the height dimensions and the hollow part's own figures.
inline constexpr int kStructureFullDimensions = 0x040;
// Lower row: the ground above the footing with its heights and slope.
inline constexpr int kStructureGroundHeights = 0x080;
inline constexpr int kStructurePiles = 0x100;
// The column alone, laid out at the view-1 anchors (the column's earth-pressure figure).
inline constexpr int kStructureColumnFigure = 0x200;
// Lay out by the second earth-pressure data set behind the step instead of the first.
inline constexpr int kStructureSecondEarthPressure = 0x400;

// What the overview adds to the caller's flags for its upper row (both elevations, piles, titles
// and dimensions) and for its lower row (the elevation along the step again with the ground).
inline constexpr int kStructureUpperRow = 0x17C;
inline constexpr int kStructureLowerRowStepAlong = 0x194;
inline constexpr int kStructureLowerRowStepAcross = 0x1A8;

}  // namespace pier::figures
