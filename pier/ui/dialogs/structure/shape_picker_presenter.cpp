/*
 * Describes five pickers as constant tables that share one drawing function. A table has either
 * one common picture with click regions or a picture for each choice, and the fields of the other
 * kind are zero, empty or -1. The tables are static, so the returned references stay valid.
 */
#include "pier/ui/dialogs/structure/shape_picker_presenter.h"

#include "pier/ui/dialogs/structure/pictures/picker_pictures.h"

namespace pier::ui {

// The last number of a region is the radio it selects and must match an id among the choices. A
// click at x = 110 lies between 105 and 130 and selects nothing.
const PickerLayout& BeamTopShapeLayout() {
    static const PickerLayout layout{
        137,
        "CBeamTopShapeDlg",
        "梁天端の形状",
        {{1008, "天端水平(&F)"}, {1010, "起点側突出(&B)"}, {1014, "終点側突出(&E)"}},
        1007,
        "左右対称(&S)",
        139,
        320,
        125,
        {{30, 20, 105, 130, 1008}, {130, 20, 210, 130, 1010}, {240, 20, 320, 130, 1014}},
        0,
        0,
        &pictures::DrawPickerPicture,
    };
    return layout;
}

const PickerLayout& ColumnShapeLayout() {
    static const PickerLayout layout{
        149,
        "CColumnShapeDlg",
        "柱の形状",
        {{1023, "矩形断面(&R)"}, {1026, "円形断面(&C)"}},
        1028,
        "中空断面(&V)",
        157,
        255,
        145,
        {{20, 20, 125, 150, 1023}, {145, 20, 255, 150, 1026}},
        0,
        0,
        &pictures::DrawPickerPicture,
    };
    return layout;
}

const PickerLayout& StepDirectionLayout() {
    static const PickerLayout layout{
        183,
        "CStepDirectionDlg",
        "段差の方向",
        {{1180, "起点方向(&S)"}, {1199, "左側方向(&L)"}, {1232, "終点方向(&E)"}, {1257, "右側方向(&R)"}},
        -1,
        "",
        185,
        360,
        100,
        {{30, 25, 105, 105, 1180}, {106, 25, 195, 105, 1199}, {196, 25, 275, 105, 1232}, {280, 25, 360, 105, 1257}},
        0,
        0,
        &pictures::DrawPickerPicture,
    };
    return layout;
}

const PickerLayout& StepShapeLayout() {
    static const PickerLayout layout{
        166,
        "CStepShapeDlg",
        "段差の形状",
        {{1154, "１段段差(&1)", 1165, 178}, {1159, "２段段差(&2)", 1170, 181}},
        -1,
        "",
        -1,
        0,
        0,
        {},
        130,
        90,
        &pictures::DrawPickerPicture,
    };
    return layout;
}

// Control ids count only within their own dialog: 1010 and 1008 are both radios in the beam top
// picker, but 1008 is not one here. The picture numbers run against the choices, 296 before 295.
const PickerLayout& FoundationTypeLayout() {
    static const PickerLayout layout{
        651,
        "CFoundationTypeDlg",
        "基礎の形式",
        {{1010, "直接基礎(&D)", 1007, 296}, {1011, "杭基礎(&P)", 1008, 295}},
        -1,
        "",
        -1,
        0,
        0,
        {},
        130,
        120,
        &pictures::DrawPickerPicture,
    };
    return layout;
}

}  // namespace pier::ui
