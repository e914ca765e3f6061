#pragma once
// The wall's own design data with the ranges its dialogs take, for the document's reading and every
// step after it (abutment_input_bounds.h):
// - each section change of the bending check: the anchorage position hx decided in "断面変化位置の
//   設定" and the section's position it gives, and the bars after the change of "断面変化後の配筋の
//   設定" (each layer's do, and its count or its pitch, whichever the section below does not compute);
// - each range of the hoops of "帯鉄筋の修正/追加/挿入": its start (the first starts at the wall base),
//   the count and the spacing.

#include <vector>

#include "common/model/document/input_bounds.h"

namespace abutment {
class CAbutTWallInfo;
class CTarvoACalc;
}

namespace abutment::calc {

// hx and a hoop range's start from 0 to 1000 m, both included: the dialogs hold each strictly between
// heights of the wall above its base (hx between the anchorage below and the bridge seat). A change's
// position, which follows from hx, is read as a dimension.
inline constexpr input_bounds::Range kWallChangeHeight{0.0, 1000.0, false, false, true};
// A changed layer's bar count, 0 to 30000 both included.
inline constexpr input_bounds::Range kWallChangedBarCount{0.0, 30000.0, false, false, true};
// A hoop range's count and spacing (mm in SI, cm otherwise), each strictly between its bounds.
inline constexpr input_bounds::Range kWallHoopCount{0.0, 10000.0, true, true, true};
inline constexpr input_bounds::Range kWallHoopSpacing{0.0, 1000000.0, true, true, true};

// The range a changed layer's do is read with, in the section's unit (mm in SI, cm otherwise): from
// 0 to the section's full depth. The dialog takes less than half of it; the full depth keeps every
// layer a document made through the dialog holds, whatever became of the depth since. A depth that
// is not a length of at most 1000 m gives 1000 m.
input_bounds::Range WallChangedCoverRange(double sectionDepth, int unitSystem);
// A changed layer's pitch (mm), from the arrangement dialogs' smallest (1 mm) to the section's width
// as the dialog takes it, 1000 m where the width is not a length of at most that. A pitch of 0 is a
// layer the dialog cleared, read as such; one between 0 and the smallest would make the count that
// follows (width / pitch) run to any size.
input_bounds::Range WallChangedPitchRange(double sectionWidth, int unitSystem);

void AddWallDesignData(const CTarvoACalc& model, std::vector<input_bounds::BoundedValue>& out);

// The wall's check options ("ｵﾌﾟｼｮﾝ" of the wall, abutment/ui/sheets/wall/wall_option_presenter.h):
// the zero-moment height Ho, 0 to 1000 m, where the moment method takes it (1 and 2); and, where the
// edition still designs section changes (before edition index 3), the lap length La in bar
// diameters, 20 to 1000, and the reduction α of σsa, 0 to 10 (the sheet refuses 0 itself; a 0 is a
// value not entered, which changes no length). La is also set by the sheet's automatic button to what
// the member's allowables give, unchecked: below 20 is left, and an automatic value above 1000 is
// taken.
inline constexpr input_bounds::Range kWallZeroMomentHeight{0.0, 1000.0, false, false, true};
inline constexpr input_bounds::Range kWallAllowReduction{0.0, 10.0, false, false, true};
inline constexpr int kWallFirstFixedSectionEdition = 3;
void AddWallOptions(const CTarvoACalc& model, std::vector<input_bounds::BoundedValue>& out);

// The hoop ranges are edited nowhere but in the wall's shear check dialog, which every other value
// beyond its range keeps shut: there a range beyond its dialog is mended (edited or deleted), and no
// shear check runs while one remains. The hoop ranges' values alone (a wall's copy in the dialog).
void AddWallHoopRanges(const CAbutTWallInfo& wall, int unitSystem, std::vector<input_bounds::BoundedValue>& out);
bool WallHoopsWithinDialogs(const CAbutTWallInfo& wall);
// Whether every value outside its range is a hoop range's, and one is: the shear check dialog then
// opens to mend it.
bool OnlyWallHoopsOutside(const CTarvoACalc& model);

}  // namespace abutment::calc
