#pragma once
// The abutment's common page "一般" (CPPageColumnEpCommon, 792) of the coefficient sheets behind the
// abutment, of the wall and of the parapet. It edits the sheet's record in place:
//   - the wall-friction rule "壁面摩擦角δの取扱" (1270 "土と土", 1271 "土とｺﾝｸﾘｰﾄ", 1272 "入力する"); a
//     change refreshes the δ fields of the state pages at once (the sheet's refresh);
//   - "受働土圧係数計算時の制限" (group 1015, switch 1013, "詳細(&D)..." 1014): out of use for the
//     parapet and whenever the handling is not "主働/受働土圧を判定" (always active), whatever the
//     stored switch says;
//   - φ 1522 and α 1714 "%10.2f" 0 to 85, c 1523 "%10.1f" (SI) or "%10.2f" 0 to 100000, all closed,
//     "0.00 から 85.00 の範囲で入力してください"; a refused value goes back to its last accepted value,
//     so that it can never reach the record through an edit of another field; α is read-only by its
//     template; kH 1524 is only shown (22 asterisks when the sheet hides it);
//   - the parapet (member kind 1): c, the load width and the passive limits disabled, c as 22
//     asterisks;
//   - "土圧作用幅" (2212 "竪壁幅(&L)", 2213 "底版幅(&T)");
//   - the picture 1183, by member kind, step direction and abutment side.
// Read-only: every edit refused, the radios and the switch disabled.

#include "abutment/ui/dialogs/earth/earth_dialog_blocks.h"
#include "common/ui/fields/edit_sheet.h"
#include "common/ui/fields/field_editor.h"

#include <functional>

namespace abutment::ui {

struct AbutColumnEpCommonState {
    int frictionRadio = 1270;
    bool frictionEnabled = true;
    bool limitGroupEnabled = true;  // 1015
    bool limitCheckEnabled = true;  // 1013
    bool limitChecked = false;
    bool limitDetailEnabled = false;  // 1014
    bool cohesionEnabled = true;      // label 1395 and edit 1523
    bool khEnabled = true;            // label 1851 and edit 1524
    bool widthGroupEnabled = true;    // 1858
    bool widthRadiosEnabled = true;   // 2212, 2213
    int widthRadio = 2212;
    bool editsReadOnly = false;       // φ, c
};

class AbutColumnEpCommonPresenter : public fields::PageLogic {
public:
    static constexpr const char* kTabCaption = "一般";
    static constexpr int kTemplateId = 792;
    static constexpr int kFrictionSoilId = 1270, kFrictionConcreteId = 1271, kFrictionEnteredId = 1272;
    static constexpr int kLimitGroupId = 1015, kLimitCheckId = 1013, kLimitDetailId = 1014;
    static constexpr int kPhiId = 1522, kCohesionId = 1523, kCohesionLabelId = 1395, kCohesionUnitId = 1515;
    static constexpr int kAlphaId = 1714, kKhId = 1524, kKhLabelId = 1851;
    static constexpr int kWidthGroupId = 1858, kWallWidthId = 2212, kFootingWidthId = 2213;
    // The upper bounds of φ and α (degrees) and of c (kN/m2 or tf/m2), each from 0, both included.
    static constexpr double kMaxAngle = 85.0;
    static constexpr double kMaxCohesion = 100000.0;
    static constexpr int kPictureId = 1183;
    static constexpr const char* kUnused = "**********************";  // 22

    // The record is the sheet's working copy; it must outlive the page.
    AbutColumnEpCommonPresenter(CEarthPressInfo& record, const AbutEpSheetBlock& inputs);

    fields::FieldEditor& Fields() override { return fields_; }
    bool IsEditable() const { return inputs_.editable != 0; }
    const CEarthPressInfo& Record() const { return record_; }
    bool IsParapet() const { return inputs_.memberKind == kEpMemberParapet; }
    bool PassiveApplies() const { return !IsParapet() && record_.m_nActivePassiveRule == 0; }

    // Formats by the unit system (1 SI) and the fields in use; before the fields open.
    void Prepare(int unitSystem);
    // After the fields opened: kH and the asterisks of what the page does not show.
    void ShowPlaceholders();
    AbutColumnEpCommonState State() const;
    // The bitmap resource of the picture.
    int PictureId() const;

    void SetOnFrictionChanged(std::function<void()> handler) { onFrictionChanged_ = std::move(handler); }
    // A friction radio checked: true when the rule changed (the state pages were refreshed).
    bool ClickFriction(int id);
    void ClickPassiveLimit(bool on);
    // The passive-limit dialog ended with OK.
    void TakePassiveLimits(double alphaLimit, double deltaLimit);
    void ClickWidth(int id);
    // The load width as the radios leave it, for the opener (−1 before the page changed it).
    int LoadWidth() const { return loadWidth_; }

private:
    CEarthPressInfo& record_;
    AbutEpSheetBlock inputs_;
    int loadWidth_;
    std::function<void()> onFrictionChanged_;
    fields::FieldEditor fields_;
};

// The picture of the abutment's common page: member kind 0 → 496; 1 → 491, or 492 with the
// parapet's picture variant; else by the step direction (0 toward the start → 229, or 230 on an
// end-side abutment; 2 toward the end → 230, or 229; 1 and 3 the sides → 228).
int AbutColumnEpPicture(int memberKind, int pictureVariant, int stepDirection, int abutmentSide);

}  // namespace abutment::ui
