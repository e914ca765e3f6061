#pragma once
// The flag word of the abutment's structure figure (DrawStructureFigure, FitStructureFigure,
// DrawStructureView): what one drawing of the structure shows.

namespace abutment::figures {

inline constexpr int kFigureAbutmentBack = 0x1;      // earth pressure on the abutment back (橋台背面)
inline constexpr int kFigureStepBack = 0x2;          // earth pressure on the step back (段差背面)
inline constexpr int kFigureForceSection = 0x4;      // the earth-pressure figure of a force section
inline constexpr int kFigureFirstView = 0x8;         // centre line at centreX1
inline constexpr int kFigureSecondView = 0x10;       // centre line at centreX2
inline constexpr int kFigureFirstBody = 0x20;
inline constexpr int kFigureSecondBody = 0x40;
inline constexpr int kFigureGroundLine = 0x80;       // the ground behind the abutment with its slope
inline constexpr int kFigureMainDimensions = 0x100;  // direction labels and main chains (upper row)
inline constexpr int kFigureStepDimensions = 0x200;  // lower row: step and soil dimensions
inline constexpr int kFigurePiles = 0x400;
inline constexpr int kFigureWallAlone = 0x800;
inline constexpr int kFigureFootingFlag = 0x1000;

// What the overview adds to the caller's flags for its upper row and for its lower row (the step
// across the bridge axis, or along it).
inline constexpr int kFigureUpperRow = 0x578;
inline constexpr int kFigureLowerRowStepAcross = 0x650;
inline constexpr int kFigureLowerRowStepAlong = 0x628;

// The text of a structure that cannot be drawn in its box.
inline constexpr const char* kStructureFigureFailure = "構造図を表示できません";

}  // namespace abutment::figures
