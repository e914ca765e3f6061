#pragma once
// What the common page "一般" of the earth-pressure coefficient sheets decides: the step page
// (CPPageTarvoEpCommon, with the lower end H0 of the pressure) and the column page
// (CPPageColumnEpCommon, with the loaded width). The page edits the sheet's record in place:
//   - the wall-friction rule (radios; a change refreshes the δ fields of the condition pages at once),
//     the passive limits (rule 1 "常に主働土圧として取扱う" takes the whole group out of use);
//   - φ, α "%10.2f" 0 to 85; C "%10.1f" (SI) or "%10.2f" 0 to 100000; H, H0, W "%10.3f" 0 to 1000;
//     kH "%10.2f" shown only (15 asterisks when the sheet hides it); all closed, family B ("0.00 から
//     85.00 の範囲で入力してください"); a refused value stays in the record until it is corrected;
//   - "α,Hを初期設定": α the opener's initial α, H the initial height (the step page: less H0, not
//     below 0); hidden in a read-only sheet.
// Read-only: every edit read-only, the radios and the limit switch disabled; "詳細(&D)..." of the
// limits stays usable while the switch is on, and opens the limits read-only.

#include "common/model/soil/earth_press_info.h"
#include "common/ui/fields/edit_sheet.h"
#include "common/ui/fields/field_editor.h"
#include "common/ui/sheets/earth/ep_page_ids.h"

#include <functional>
#include <string>

enum class EpCommonVariant { Column, Step };

// What the page shows besides its numbers.
struct EpCommonState {
    int frictionMode = 0;        // the radio checked
    bool frictionEnabled = true; // the three radios
    bool limitGroupEnabled = true;
    bool limitCheckEnabled = true;
    bool limitChecked = false;
    bool limitDetailEnabled = false;
    bool editsReadOnly = false;
    bool khEnabled = true;        // label and edit
    bool resetShown = true;
    // The column page's loaded width.
    int widthMode = 0;
    bool widthRadiosEnabled = true;
    bool widthFieldEnabled = false;  // label, edit and unit
};

// What the passive-limit dialog is opened with.
struct PassiveLimitRequest {
    bool alphaInUse = true;
    bool editable = true;
    double phi = 0.0;
    double alphaLimit = 0.0;
    double deltaLimit = 0.0;
};

class EpCommonPagePresenter : public fields::PageLogic {
public:
    static constexpr const char* kTabCaption = "一般";
    static constexpr const char* kKhHidden = "***************";     // 15
    static constexpr const char* kWidthUnused = "***************";  // 15
    static constexpr int kUnitKindPressure = 30;
    // The upper bounds of φ and α (degrees), of C (kN/m2 or tf/m2) and of H, H0 and W (m), each from
    // 0, both bounds included.
    static constexpr double kMaxAngle = 85.0;
    static constexpr double kMaxCohesion = 100000.0;
    static constexpr double kMaxLength = 1000.0;

    EpCommonPagePresenter(const EpPageIds& ids, EpCommonVariant variant, CEarthPressInfo& record, int ownIndex = 0);

    fields::FieldEditor& Fields() override { return fields_; }
    const EpPageIds& Ids() const { return ids_; }
    EpCommonVariant Variant() const { return variant_; }
    int OwnIndex() const { return ownIndex_; }
    int TemplateId() const;

    // The sheet's settings before the page opens.
    void SetEditable(bool editable) { editable_ = editable; }
    bool IsEditable() const { return editable_; }
    void SetInitialValues(double alpha, double height) {
        initialAlpha_ = alpha;
        initialHeight_ = height;
    }
    void SetKhShown(bool shown) { khShown_ = shown; }
    // Formats by the unit system and the fields in use; called before the fields open.
    void Prepare(int unitSystem);
    // After the fields opened: the placeholders of the fields out of use.
    void ShowPlaceholders();
    EpCommonState State() const;

    // The sheet's refresh of the condition pages after the wall-friction rule changed.
    void SetOnFrictionChanged(std::function<void()> handler) { onFrictionChanged_ = std::move(handler); }
    // A friction radio was checked: true when the rule changed (the condition pages were refreshed).
    bool SetFrictionMode(int mode);
    void SetPassiveLimit(bool on);
    PassiveLimitRequest PassiveLimitInputs() const;
    // The passive-limit dialog ended with OK.
    void TakePassiveLimits(double alphaLimit, double deltaLimit);
    // A width radio was checked (column page).
    void SetWidthMode(int mode);
    // "α,Hを初期設定".
    void ResetAlphaAndHeight();

    bool PassiveApplies() const { return record_.m_nActivePassiveRule == 0; }

private:
    void UseWidthField();

    const EpPageIds& ids_;
    EpCommonVariant variant_;
    CEarthPressInfo& record_;
    int ownIndex_;
    bool editable_ = true;
    bool khShown_ = true;
    double initialAlpha_ = 0.0;
    double initialHeight_ = 0.0;
    std::function<void()> onFrictionChanged_;
    fields::FieldEditor fields_;
};
