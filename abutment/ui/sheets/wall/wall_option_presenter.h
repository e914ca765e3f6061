#pragma once
// "オプション" of the wall (CPSheetWallOption, 460 pixels wide, OK and Cancel centred, no Apply),
// three pages in tab order:
//   0 "一般"     (625) the axial-force correction, d/1.15 against the height, the range and rule of the
//                      minimum rebar, the member in air or in water, where the bar stress is checked;
//   1 "作用力"   (626) the moment calculation (逐次計算 or one of two linear distributions, also by a
//                      click on the picture), Ho of the linear distributions (0 to 1000 m, shown as 25
//                      asterisks under 逐次計算), the force terms; the parapet-top overload only while
//                      the overload behind the abutment acts on the parapet part;
//   2 "断面変化" (627) method A or B (also by a click on the picture), the lap length La (20 to 1000
//                      bar diameters, "自動設定" from the member's allowables), α of σsa (0 < α ≤ 10),
//                      the position handling, the smallest pressure-welded bar; the whole page is
//                      disabled from edition index 3 and its values pass through unchanged.
// A click on a picture with a typed value pending checks that value first and is ignored when the
// value is refused.
//
// Opener contract (CFDataWallOption): CopyIn(block), run, on OK take Result(); the form stores it,
// clears the wall's results (0xC) and marks the document modified.

#include "abutment/ui/forms/wall/wall_forms.h"
#include "common/ui/fields/edit_sheet.h"
#include "common/ui/fields/field_editor.h"

#include <array>
#include <string>
#include <vector>

namespace abutment::ui {

using WallOptionValues = WallOptionSheetBlock;

inline constexpr const char* kWallOptionStars = "*************************";  // 25

// A click area of a page's picture in the picture's own pixels.
struct WallPictureArea {
    int left, top, right, bottom;
    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

// 一般 (own index 0): check boxes and radio groups only.
class WallOptionCommonPage : public fields::PageLogic {
public:
    enum ControlId : int { kIdAxialCorrection = 1571, kIdCompareHeight = 1047, kIdMinRange = 1573,
                           kIdMinRule = 1576, kIdEnvironment = 1444, kIdStressPosition = 1442 };
    explicit WallOptionCommonPage(WallOptionValues& values) : v_(values) {}
    fields::FieldEditor& Fields() override { return fields_; }
    WallOptionValues& Edit() { return v_; }
    const WallOptionValues& Values() const { return v_; }

private:
    WallOptionValues& v_;
    fields::FieldEditor fields_;
};

// 作用力 (own index 1).
class WallOptionForcePage : public fields::PageLogic {
public:
    enum ControlId : int { kIdStepwise = 1577, kIdTwoLinear = 1578, kIdOneLinear = 1579, kIdHoLabel = 1580,
                           kIdHoUnit = 1582, kIdHo = 1776, kIdEarthVertical = 1584, kIdVerticalEccentricity = 1583,
                           kIdAnyloadEccentricity = 1045, kIdParapetOverload = 1046, kIdBackWater = 1047 };
    static constexpr int kPictureBitmap = 486;
    static constexpr const char* kPicture = "bitmaps/tamsolo_wall_option_486.png";
    static constexpr int kPictureX = 22, kPictureY = 28, kPictureWidth = 390, kPictureHeight = 108;

    explicit WallOptionForcePage(WallOptionValues& values);
    fields::FieldEditor& Fields() override { return fields_; }
    void Open();
    // Ho is entered for the linear distributions only.
    bool HoEnabled() const { return v_.momentMethod == 1 || v_.momentMethod == 2; }
    bool ParapetOverloadEnabled() const { return v_.overloadOn != 0; }
    // A radio button: acts only when no refused value is pending.
    void SetMethod(int method);
    // The method under a click at (x, y) of the page: 0, 1, 2, or -1 outside the three areas.
    static int HitMethod(int pageX, int pageY);
    // A click on the picture: a pending value is checked first (false: refused, nothing chosen).
    bool ClickMethod(int method);
    WallOptionValues& Edit() { return v_; }
    const WallOptionValues& Values() const { return v_; }

private:
    void ShowHo();
    WallOptionValues& v_;
    fields::FieldEditor fields_;
};

// 断面変化 (own index 2).
class WallOptionChangePage : public fields::PageLogic {
public:
    enum ControlId : int { kIdMethodA = 1585, kIdMethodB = 1586, kIdLapLength = 1588, kIdAlpha = 1714,
                           kIdAuto = 1582, kIdNeeded = 1590, kIdBackCalculated = 1591, kIdWeldBar = 1595 };
    static constexpr int kPictureBitmap = 487;
    static constexpr const char* kPicture = "bitmaps/tamsolo_wall_option_487.png";
    static constexpr int kPictureX = 22, kPictureY = 28, kPictureWidth = 388, kPictureHeight = 118;

    explicit WallOptionChangePage(WallOptionValues& values);
    fields::FieldEditor& Fields() override { return fields_; }
    // Opening: La and α in use while the page applies (edition index below 3); the bars of the
    // member's grade for the weld bar (a stored name the grade lacks becomes the first bar).
    void Open();
    bool PageEnabled() const { return v_.sectionChangeEnabled != 0; }
    const std::vector<std::string>& WeldBars() const { return weldBars_; }
    int WeldBarIndex() const;
    void SelectWeldBar(int index);
    void SetMethod(int method);
    void SetHandling(int handling) { v_.changeHandling = handling; }
    static int HitMethod(int pageX, int pageY);
    bool ClickMethod(int method);
    // "自動設定": La := the member's lap-length rule, shown (not checked until it is typed over).
    void AutoLapLength();
    WallOptionValues& Edit() { return v_; }
    const WallOptionValues& Values() const { return v_; }

private:
    WallOptionValues& v_;
    std::vector<std::string> weldBars_;
    fields::FieldEditor fields_;
};

class WallOptionPresenter {
public:
    static constexpr const char* kCaption = "オプション";
    static constexpr int kWidth = 460;
    static constexpr std::array<const char*, 3> kTabs{"一般", "作用力", "断面変化"};
    static constexpr std::array<int, 3> kTemplates{625, 626, 627};

    WallOptionPresenter();
    void CopyIn(const WallOptionValues& values);
    // The values the pages edit into the block (the two inputs it was handed stay as they are).
    void CopyOut(WallOptionValues& block) const;
    const WallOptionValues& Result() const { return values_; }
    fields::EditSheet& Sheet() { return sheet_; }
    WallOptionCommonPage& Common() { return common_; }
    WallOptionForcePage& Force() { return force_; }
    WallOptionChangePage& Change() { return change_; }

private:
    WallOptionValues values_;
    WallOptionCommonPage common_;
    WallOptionForcePage force_;
    WallOptionChangePage change_;
    fields::EditSheet sheet_;
};

}  // namespace abutment::ui
