/*
 * Describes the body's choice dialogs as constant data for the shared picker. Each function builds
 * its layout on the first call and returns a reference to that same object from then on. A layout
 * shows either one large picture with click regions or a small picture beside each choice, and
 * leaves the other kind's entries at -1, 0 or empty. The position of a choice in its list is the
 * value it stands for, so the order must not change.
 */
#include "abutment/ui/dialogs/body/body_pickers.h"

#include "abutment/ui/dialogs/body/pictures/body_pictures.h"

namespace abutment::ui {

namespace {
// The two pictures with click regions are drawn 400 × 300 at (10, 10).
constexpr int kPlanWidth = 400;
constexpr int kPlanHeight = 300;
}  // namespace

// Regions are in dialog coordinates, the picture's own plus its offset of 10: the start side,
// drawn within (30, 35)-(125, 135), is clicked at (40, 45)-(135, 145). The last number of a region
// is the control id of the choice it selects.
const PickerLayout& AbutPositionLayout() {
    static const PickerLayout layout{
        169,
        "CAbutPosDlg",
        "橋台の位置",
        {{1085, "起点側(&S)"}, {1086, "終点側(&E)"}},
        -1,
        "",
        body_pictures::kAbutPositionPicture,
        kPlanWidth,
        kPlanHeight,
        {{40, 45, 135, 145, 1085}, {180, 10, 265, 105, 1086}},
        0,
        0,
        &body_pictures::DrawPickerPicture,
    };
    return layout;
}

const PickerLayout& WallShapeLayout() {
    static const PickerLayout layout{
        176,
        "CWallShapeDlg",
        "竪壁の形状",
        {{1085, "壁厚一定(&C)", 1107, body_pictures::kConstantWallPicture},
         {1086, "壁厚変化(&V)", 1108, body_pictures::kVaryingWallPicture}},
        -1,
        "",
        -1,
        0,
        0,
        {},
        body_pictures::kChoicePictureWidth,
        body_pictures::kChoicePictureHeight,
        &body_pictures::DrawPickerPicture,
    };
    return layout;
}

// The order 0 to 3 is also the direction SteppedFooting draws by, so choices, regions and picture
// have to change together.
const PickerLayout& AbutStepDirectionLayout() {
    static const PickerLayout layout{
        152,
        "CStepDirectionDlg",
        "段差の方向",
        {{1085, "起点方向(&S)"}, {1086, "左側方向(&L)"}, {1087, "終点方向(&E)"}, {1088, "右側方向(&R)"}},
        -1,
        "",
        body_pictures::kStepDirectionPicture,
        kPlanWidth,
        kPlanHeight,
        {{30, 25, 105, 105, 1085}, {106, 25, 195, 105, 1086}, {196, 25, 275, 105, 1087}, {280, 25, 360, 105, 1088}},
        0,
        0,
        &body_pictures::DrawPickerPicture,
    };
    return layout;
}

const PickerLayout& AbutStepShapeLayout() {
    static const PickerLayout layout{
        145,
        "CStepShapeDlg",
        "段差の形状",
        {{1076, "１段段差(&1)", 1078, body_pictures::kOneStepPicture},
         {1077, "２段段差(&2)", 1079, body_pictures::kTwoStepsPicture}},
        -1,
        "",
        -1,
        0,
        0,
        {},
        body_pictures::kChoicePictureWidth,
        body_pictures::kChoicePictureHeight,
        &body_pictures::DrawPickerPicture,
    };
    return layout;
}

// Index 1, piles, is the value that AbutmentRcSource::PileFoundation tests for.
const PickerLayout& AbutFoundationTypeLayout() {
    static const PickerLayout layout{
        651,
        "CFoundationTypeDlg",
        "基礎の形式",
        {{1010, "直接基礎(&D)", 1007, body_pictures::kDirectFoundationPicture},
         {1011, "杭基礎(&P)", 1008, body_pictures::kPileFoundationPicture}},
        -1,
        "",
        -1,
        0,
        0,
        {},
        body_pictures::kChoicePictureWidth,
        body_pictures::kChoicePictureHeight,
        &body_pictures::DrawPickerPicture,
    };
    return layout;
}

}  // namespace abutment::ui
