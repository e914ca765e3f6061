#pragma once
// The abutment body's dialogs as the input forms open them through their dialog opener, by class name
// and template (or caption) id, and the blocks they edit:
//  - the pickers 169, 176, 152, 145 on PickerValues;
//  - the live dialogs (309, 312 footing; 308, 310 wall; 307 wall centre) on a BodyEditTarget: the
//    document's model root, into which they write every accepted value, and the form's way to redraw
//    the document's views; the opener keeps the old block and puts it back on Cancel;
//  - the wall's calculation range (780) on a WallCalcRangeBlock;
//  - the surcharge and backfill soil sheet (caption 126) on a copy of the model's SoilOnFootingBlock.

#include "abutment/model/root/tarvo_acalc.h"
#include "common/ui/dialogs/structure/live_edit_target.h"
#include "common/ui/forms/form_opener.h"

#include <cstdint>

namespace abutment::ui {

using BodyEditTarget = structure_dialogs::LiveEditTarget<CTarvoACalc>;

inline constexpr forms::DialogKey kAbutPosDialog{"CAbutPosDlg", 169};
inline constexpr forms::DialogKey kWallShapeDialog{"CWallShapeDlg", 176};
inline constexpr forms::DialogKey kStepDirectionDialog{"CStepDirectionDlg", 152};
inline constexpr forms::DialogKey kStepShapeDialog{"CStepShapeDlg", 145};
// "基礎の形式": the picker of the foundation type (0 direct, 1 piles), on structure_dialogs::PickerValues.
inline constexpr forms::DialogKey kFoundationTypeDialog{"CFoundationTypeDlg", 651};

inline constexpr forms::DialogKey kFootingDimensionDialog{"CFootingDimensionDlg", 309};
inline constexpr forms::DialogKey kFootingDimension345Dialog{"CFootingDimension345Dlg", 312};
inline constexpr forms::DialogKey kWallDimensionDialog{"CWallDimensionDlg", 308};
inline constexpr forms::DialogKey kWallDimension310Dialog{"CWallDimension310Dlg", 310};
inline constexpr forms::DialogKey kWallPositionDialog{"CWallPositionDlg", 307};
inline constexpr forms::DialogKey kWallCalcRangeDialog{"CWallCalcRangeDlg", 780};
inline constexpr forms::DialogKey kSoilSheet{"CDataSoilPropSheet", 126};

// What the openers clear on OK.
inline constexpr std::int32_t kAbutPosClearMask = 0x7EC;
inline constexpr std::int32_t kWallShapeClearMask = 0x1FEF;
inline constexpr std::int32_t kStepClearMask = 0x1FEC;
inline constexpr std::int32_t kFootingDimensionClearMask = 0x1FEC;
inline constexpr std::int32_t kWallDimensionClearMask = 0x1FEF;
inline constexpr std::int32_t kWallPositionClearMask = 0x1FEC;
inline constexpr std::int32_t kWallCalcRangeClearMask = 0xC;
inline constexpr std::int32_t kSoilClearMask = 0x7EF;

// "竪壁の計算範囲の設定": the mode (0 wall centre, 1 highest, 2 lowest, 3 entered) and Hw (m).
struct WallCalcRangeBlock {
    std::int32_t mode = 0;
    double hw = 0.0;
};

}  // namespace abutment::ui
