#pragma once
// What the five shape and type pickers decide. Each shows pictures of its choices; the user picks
// with a radio button or by clicking the picture:
//
//   137 "梁天端の形状"  beam top 0 天端水平, 1 起点側突出, 2 終点側突出, and "左右対称(&S)"
//   149 "柱の形状"      column section 0 矩形断面, 1 円形断面, and "中空断面(&V)"
//   183 "段差の方向"    step direction 0 起点方向, 1 左側方向, 2 終点方向, 3 右側方向
//   166 "段差の形状"    number of steps 0 １段段差, 1 ２段段差
//   651 "基礎の形式"    foundation type 0 直接基礎, 1 杭基礎
//
// 137, 149 and 183 draw one picture with its top left corner at (10, 10) of the dialog's client area;
// a click there selects the first region (left and top edges in, right and bottom edges out) that
// holds it and gives its radio the focus; a click outside every region changes nothing. 166 and 651
// show one clickable picture per choice. The check boxes are set only by clicking them.
//
// Opener contract: CopyIn(value, check) from the body options (the foundation type from the model
// root); run; on OK store Value() and Check() (body_option_store.h), mark the document modified and
// clear kClearMask (kFoundationTypeClearMask after the foundation type).

#include "common/ui/dialogs/structure/shape_picker_presenter.h"

#include <cstdint>

namespace pier::ui {

using structure_dialogs::ClickRegion;
using structure_dialogs::kPictureOrigin;
using structure_dialogs::PickerChoice;
using structure_dialogs::PickerLayout;
using structure_dialogs::PickerValues;
using structure_dialogs::RegionAt;

const PickerLayout& BeamTopShapeLayout();    // CBeamTopShapeDlg
const PickerLayout& ColumnShapeLayout();     // CColumnShapeDlg
const PickerLayout& StepDirectionLayout();   // CStepDirectionDlg
const PickerLayout& StepShapeLayout();       // CStepShapeDlg
const PickerLayout& FoundationTypeLayout();  // CFoundationTypeDlg

// The shared picker with the pier's masks.
class ShapePickerPresenter : public structure_dialogs::ShapePickerPresenter {
public:
    static constexpr std::int32_t kClearMask = 0x7FFF;
    static constexpr std::int32_t kFoundationTypeClearMask = 0x6FE0;

    using structure_dialogs::ShapePickerPresenter::ShapePickerPresenter;
};

}  // namespace pier::ui
