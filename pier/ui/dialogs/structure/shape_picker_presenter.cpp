#include "pier/ui/dialogs/structure/shape_picker_presenter.h"

namespace pier::ui {

std::optional<int> RegionAt(std::span<const ClickRegion> regions, int x, int y) {
    for (const ClickRegion& r : regions) {
        if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return r.radioId;
    }
    return std::nullopt;
}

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
    };
    return layout;
}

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
    };
    return layout;
}

int ShapePickerPresenter::RadioOf(std::int32_t value) const {
    if (value < 0 || value >= static_cast<std::int32_t>(layout_.choices.size())) return -1;
    return layout_.choices[static_cast<std::size_t>(value)].radioId;
}

std::int32_t ShapePickerPresenter::ValueOf(int radioId) const {
    for (std::size_t i = 0; i < layout_.choices.size(); ++i) {
        if (layout_.choices[i].radioId == radioId) return static_cast<std::int32_t>(i);
    }
    return -1;
}

void ShapePickerPresenter::SelectRadio(int radioId) {
    const std::int32_t value = ValueOf(radioId);
    if (value >= 0) values_.value = value;
}

std::optional<int> ShapePickerPresenter::ClickAt(int x, int y) {
    const std::optional<int> radio = RegionAt(layout_.regions, x, y);
    if (radio) SelectRadio(*radio);
    return radio;
}

std::optional<int> ShapePickerPresenter::ClickPicture(int pictureId) {
    for (const PickerChoice& choice : layout_.choices) {
        if (choice.pictureId >= 0 && choice.pictureId == pictureId) {
            SelectRadio(choice.radioId);
            return choice.radioId;
        }
    }
    return std::nullopt;
}

}  // namespace pier::ui
