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

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace pier::ui {

// A rectangle of the dialog's client area that selects a radio button.
struct ClickRegion {
    int left, top, right, bottom;
    int radioId;
};

// The radio (or check box) a region, a picture or a value stands for; empty when none.
std::optional<int> RegionAt(std::span<const ClickRegion> regions, int x, int y);

struct PickerChoice {
    int radioId;
    std::string label;
    int pictureId = -1;  // 166 and 651: the picture control over the radio
    int bitmapId = -1;   // the program's picture number of that picture
};

struct PickerLayout {
    int templateId;
    std::string className;
    std::string caption;
    std::vector<PickerChoice> choices;  // by value
    int checkId = -1;                   // 137, 149: the check box
    std::string checkLabel;
    // 137, 149, 183: the one picture, its number and size, drawn at kPictureOrigin.
    int bitmapId = -1;
    int pictureWidth = 0;
    int pictureHeight = 0;
    std::vector<ClickRegion> regions;
    // 166, 651: the size of each choice's picture.
    int choicePictureWidth = 0;
    int choicePictureHeight = 0;
};

inline constexpr int kPictureOrigin = 10;

const PickerLayout& BeamTopShapeLayout();    // CBeamTopShapeDlg
const PickerLayout& ColumnShapeLayout();     // CColumnShapeDlg
const PickerLayout& StepDirectionLayout();   // CStepDirectionDlg
const PickerLayout& StepShapeLayout();       // CStepShapeDlg
const PickerLayout& FoundationTypeLayout();  // CFoundationTypeDlg

// What a picker hands back.
struct PickerValues {
    std::int32_t value = -1;  // index of the radio group; -1 none selected
    std::int32_t check = 0;
};

class ShapePickerPresenter {
public:
    static constexpr std::int32_t kClearMask = 0x7FFF;
    static constexpr std::int32_t kFoundationTypeClearMask = 0x6FE0;

    explicit ShapePickerPresenter(const PickerLayout& layout) : layout_(layout) {}

    const PickerLayout& Layout() const { return layout_; }
    void CopyIn(const PickerValues& values) { values_ = values; }
    const PickerValues& Result() const { return values_; }
    std::int32_t Value() const { return values_.value; }
    std::int32_t Check() const { return values_.check; }

    // A radio button or the check box clicked.
    void SelectRadio(int radioId);
    void SetCheck(bool checked) { values_.check = checked ? 1 : 0; }

    // A click at (x, y) of the dialog's client area (137, 149, 183): the radio it selects, which
    // then also takes the focus; empty, and nothing changed, outside every region.
    std::optional<int> ClickAt(int x, int y);
    // A click on a choice's picture (166, 651): its radio, selected.
    std::optional<int> ClickPicture(int pictureId);

    // The radio of a value, -1 for none; the value of a radio, -1 for none.
    int RadioOf(std::int32_t value) const;
    std::int32_t ValueOf(int radioId) const;

private:
    const PickerLayout& layout_;
    PickerValues values_;
};

}  // namespace pier::ui
