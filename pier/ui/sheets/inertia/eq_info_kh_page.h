#pragma once
// What CPPageEqInfoKH decides: the superstructure's level-2 data of one seismic motion type (tab
// "ﾀｲﾌﾟⅠ" or "ﾀｲﾌﾟⅡ", or with the footing side "ﾀｲﾌﾟⅠ(起点側)" ...), on its own copy of the values:
//
//   WU   1401 "橋脚が支持している上部構造部分の重量 WU"           force,  "%10.1f" (SI) / "%10.2f",  0 .. 1e9
//   Me   1402 "梁天端に作用している偏心ﾓｰﾒﾝﾄ Me"                 moment, as WU,                  -1e9 .. 1e9
//   hU   1403 "梁天端から上部構造部分の慣性力作用位置までの高さ ｈU" m,      "%10.3f",            -1e9 .. 1e9
//   khcF 1399 "ＷU,ＷPに乗じる設計水平震度 ｋhcF"                            "%10.2f",              0 .. 10
//   khcG 1400 "ＷF/土圧に乗じる設計水平震度 ｋhcG"                           "%10.2f",              0 .. 10
//
// Bounds closed, the message " から " ("0.00 から 10.00 の範囲で入力してください"); a refused value never
// stays: the value from before the edit is put back at once. What applies: the whole page unless the
// host's type choice excludes its type; WU and hU unless the weights are excluded, Me with them when
// it applies; khcF and khcG each when they apply. What does not apply is disabled and empty; a display
// page is read-only throughout.

#include "common/ui/fields/edit_sheet.h"
#include "common/ui/fields/field_editor.h"

namespace pier {

// The five values of one motion type.
struct InertiaValues {
    double weight = 0.0;           // WU
    double eccentricMoment = 0.0;  // Me
    double height = 0.0;           // hU
    double khcF = 0.0;
    double khcG = 0.0;
};

// Which of the page's controls are enabled.
struct EqInfoKhState {
    bool weightEnabled = true;  // WU and hU with their labels and units
    bool meEnabled = false;
    bool khcFEnabled = true;
    bool khcGEnabled = true;
    bool readOnly = false;
};

class EqInfoKhPagePresenter : public fields::PageLogic {
public:
    static constexpr int kTemplateId = 728;
    static constexpr const char* kTemplateCaption = "ﾀｲﾌﾟⅠ";
    enum ControlId : int {
        kWeight = 1401,
        kMoment = 1402,
        kHeight = 1403,
        kKhcF = 1399,
        kKhcG = 1400,
        kWeightLabel = 2113,
        kMomentLabel = 1517,
        kHeightLabel = 2114,
        kKhcFLabel = 1229,
        kKhcGLabel = 1231,
        kForceUnit = 1212,
        kMomentUnit = 1153,
        kHeightUnit = 1223,
    };
    static constexpr int kUnitKindForce = 17;
    static constexpr int kUnitKindMoment = 37;

    EqInfoKhPagePresenter();
    EqInfoKhPagePresenter(const EqInfoKhPagePresenter&) = delete;
    EqInfoKhPagePresenter& operator=(const EqInfoKhPagePresenter&) = delete;

    fields::FieldEditor& Fields() override { return fields_; }

    // The host's settings (before the page opens; for a display page again before a redisplay).
    int m_nPageIndex = -1;
    bool m_bEditable = true;
    bool m_bDataApplies = true;
    bool m_bKhcFApplies = true;
    bool m_bKhcGApplies = true;
    bool m_bMeApplies = false;
    bool m_bWeightsExcluded = false;

    void SetValues(const InertiaValues& values) { values_ = values; }
    const InertiaValues& Values() const { return values_; }

    // Formats by the unit system and the fields in use; before the fields open.
    void Prepare(int unitSystem);
    // After the fields opened, and for a display page after new values: what applies shows its value,
    // the rest stays empty.
    void Redisplay();
    EqInfoKhState State() const;
    // The host's Cancel.
    void ForgetPendingEdit() { fields_.SetClosing(true); }

private:
    bool WeightApplies() const { return m_bDataApplies && !m_bWeightsExcluded; }
    bool Applies(int id) const;

    InertiaValues values_;
    fields::FieldEditor fields_;
};

}  // namespace pier
