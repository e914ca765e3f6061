#pragma once
// The abutment body's four choice dialogs on the shared picker (common/ui/dialogs/structure):
//
//   169 "橋台の位置"  CAbutPosDlg        0 起点側, 1 終点側; one picture (170, 400 × 300) with click regions
//   176 "竪壁の形状"  CWallShapeDlg      0 壁厚一定, 1 壁厚変化; pictures 1107 (177) and 1108 (178)
//   152 "段差の方向"  CStepDirectionDlg  0 起点方向 .. 3 右側方向; one picture (153, 400 × 300) with regions
//   145 "段差の形状"  CStepShapeDlg      0 １段段差, 1 ２段段差; pictures 1078 (149) and 1079 (150)

#include "common/ui/dialogs/structure/shape_picker_presenter.h"

namespace abutment::ui {

using structure_dialogs::PickerLayout;

const PickerLayout& AbutPositionLayout();
const PickerLayout& WallShapeLayout();
const PickerLayout& AbutStepDirectionLayout();
const PickerLayout& AbutStepShapeLayout();
// 651 "基礎の形式": 0 直接基礎, 1 杭基礎; pictures 296 and 295.
const PickerLayout& AbutFoundationTypeLayout();

}  // namespace abutment::ui
