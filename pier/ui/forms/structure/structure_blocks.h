#pragma once
// What the body-shape and body-dimension forms hand to the dialogs they open. The shape pickers
// get and give back their option values; the dimension dialogs get the document as well and write
// the dimensions into the model while they are open (the structure overview follows the edit), so
// that the form takes nothing back after OK and puts its backup back after Cancel.

#include <cstdint>

#include "pier/model/footing/footing_shape.h"
#include "pier/model/structure/tarvo_struct_pier.h"
#include "pier/ui/forms/form_opener.h"

namespace pier {
class CVelquinDoc;
}

namespace pier::ui {

// "段差の方向": the step direction (std::int32_t: 0 起点方向, 1 左側方向, 2 終点方向, 3 右側方向).
inline constexpr DialogKey kStepDirectionDialog{"CStepDirectionDlg", 183};
// "段差の形状": the step count (std::int32_t: 0 one step, 1 two steps).
inline constexpr DialogKey kStepShapeDialog{"CStepShapeDlg", 166};

// "梁天端の形状".
inline constexpr DialogKey kBeamTopShapeDialog{"CBeamTopShapeDlg", 137};
struct BeamTopShapeBlock {
    std::int32_t topShape = 0;   // 0 天端水平, 1 起点側突出, 2 終点側突出
    std::int32_t symmetric = 1;  // 0 左右非対称, 1 左右対称
};

// "柱の形状".
inline constexpr DialogKey kColumnShapeDialog{"CColumnShapeDlg", 149};
struct ColumnShapeBlock {
    std::int32_t sectionShape = 0;  // 0 矩形断面, 1 円形断面
    std::int32_t hollow = 0;        // 0 中実断面, 1 中空断面
};

// "柱中心位置の設定": writes the offsets into the model as the user edits
// (CTarvoPCalc::SetColumnCenterPosition) and updates the views.
inline constexpr DialogKey kColumnCenterDialog{"CColumnCenterDlg", 340};
struct ColumnCenterBlock {
    CVelquinDoc* document = nullptr;
    std::int32_t sectionShape = 0;
    double x = 0.0;  // 底版中心～柱中心 Ｘ
    double y = 0.0;  // 底版中心～柱中心 Ｙ
};

// "梁・柱部の構造寸法の設定", one dialog per beam: level top symmetric and asymmetric, protruding top
// symmetric and asymmetric. They write the dimensions into the model's pier record as the user
// edits, recompute the footing shape and update the views.
inline constexpr DialogKey kColumnDimensionDialog{"CColumnDimensionDlg", 341};
inline constexpr DialogKey kColumnDimension343Dialog{"CColumnDimension343Dlg", 343};
inline constexpr DialogKey kColumnDimension219Dialog{"CColumnDimension219Dlg", 219};
inline constexpr DialogKey kColumnDimension221Dialog{"CColumnDimension221Dlg", 221};
struct ColumnDimensionBlock {
    CVelquinDoc* document = nullptr;
    double footingThickness = 0.0;  // the first value of the footing-shape block
    std::int32_t topShape = 0;      // for the protruding variants
    std::int32_t sectionShape = 0;
    std::int32_t hollow = 0;
    CTarvoStructPier dimensions;
};
// The dialog of the beam: protruding top (not 0) symmetric 219, asymmetric 221; level top
// symmetric 341, asymmetric 343.
DialogKey ColumnDimensionDialogOf(std::int32_t topShape, std::int32_t symmetric);

// "フーチング部の構造寸法の設定": the one-step footing's dialog and the two-step footing's. They write
// the shape into the model as the user edits (CTarvoPCalc::SetFootingShape).
inline constexpr DialogKey kFootingDimensionDialog{"CFootingDimensionDlg", 342};
inline constexpr DialogKey kFootingDimension345Dialog{"CFootingDimension345Dlg", 345};
struct FootingDimensionBlock {
    CVelquinDoc* document = nullptr;
    CTarvoFootingShape shape;
};

}  // namespace pier::ui
