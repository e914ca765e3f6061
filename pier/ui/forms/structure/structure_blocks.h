#pragma once
// The dialogs that the body-shape and body-dimension forms open, by class name and template id,
// and what they take (pier/ui/dialogs/structure):
//  - the shape pickers take a PickerValues (shape_picker_presenter.h): the value of the radio group
//    and the check box (beam top and "左右対称", column section and "中空断面", step direction, step
//    count);
//  - the dimension dialogs take a StructureEditTarget (structure_edit_target.h): the model root, into
//    which they write while they are open, and the redraw of the other views; the form keeps the old
//    data in a session (structure_sessions.h) and puts it back on Cancel.

#include <cstdint>

#include "common/ui/forms/form_opener.h"

namespace pier::ui {

inline constexpr forms::DialogKey kStepDirectionDialog{"CStepDirectionDlg", 183};
inline constexpr forms::DialogKey kStepShapeDialog{"CStepShapeDlg", 166};
inline constexpr forms::DialogKey kBeamTopShapeDialog{"CBeamTopShapeDlg", 137};
inline constexpr forms::DialogKey kColumnShapeDialog{"CColumnShapeDlg", 149};

// "柱中心位置の設定".
inline constexpr forms::DialogKey kColumnCenterDialog{"CColumnCenterDlg", 340};
// "梁・柱部の構造寸法の設定", one dialog per beam.
inline constexpr forms::DialogKey kColumnDimensionDialog{"CColumnDimensionDlg", 341};
inline constexpr forms::DialogKey kColumnDimension343Dialog{"CColumnDimension343Dlg", 343};
inline constexpr forms::DialogKey kColumnDimension219Dialog{"CColumnDimension219Dlg", 219};
inline constexpr forms::DialogKey kColumnDimension221Dialog{"CColumnDimension221Dlg", 221};
// The dialog of the beam: protruding top (not 0) symmetric 219, asymmetric 221; level top
// symmetric 341, asymmetric 343.
forms::DialogKey ColumnDimensionDialogOf(std::int32_t topShape, std::int32_t symmetric);

// "フーチング部の構造寸法の設定": the one-step footing's dialog and the two-step footing's.
inline constexpr forms::DialogKey kFootingDimensionDialog{"CFootingDimensionDlg", 342};
inline constexpr forms::DialogKey kFootingDimension345Dialog{"CFootingDimension345Dlg", 345};

}  // namespace pier::ui
