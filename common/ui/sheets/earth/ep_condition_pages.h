#pragma once
// What the condition pages of the earth-pressure coefficient sheets decide; both edit the sheet's
// record in place.
//
// CPPageEpInfo ("常時", and "地震時" before the newest edition): the wall friction angles δ of the
// active and the passive pressure and the surcharge q of its loading state. δ "%10.2f" 0 to 85; q
// "%10.2f" (SI) or "%10.3f" 0 to 100000; closed, family B. With the wall friction "土と土" or
// "土とｺﾝｸﾘｰﾄ" δ is a rule word in place of a number ("φ" / "φ/2", "φ/3" / "0" by the state) and is
// not edited; with "常に主働土圧として取扱う" the passive δ shows 26 asterisks. q is edited only in
// an editable sheet whose surcharge flag is set (the level-1 sheets).
//
// CPPageEpH14EQ ("地震時" of the newest edition): the way the seismic active coefficient is found
// ("道示Ⅴ(6.2.5式)" or "別条件で計算", the latter forced while δ is entered), the backfill soil, the
// way the seismic passive coefficient is found, δ with φpeak and with φres, the passive δ and q.
// "詳細(&D)..." runs "φpeak/φresの設定" on the record, whose α, θ and kH always go back afterwards and
// whose φpeak, φres and result handling go back when it did not end with OK. Applying with
// "道示Ⅴ(6.2.5式)" sets φpeak and φres to the defaults of the backfill soil (45 and 30 for sandy
// soil, 50 and 35 for sand and gravel).
//
// Member kind (the abutment's sheets; 3 unless a sheet sets it): on the parapet (1) neither state
// page has a passive pressure or a surcharge: both are disabled and show 26 asterisks and the
// surcharge is never edited. On CPPageEpH14EQ kind 2 takes the passive part and the surcharge edit
// away alike but still shows the surcharge value.

#include "common/model/soil/earth_press_info.h"
#include "common/ui/fields/edit_sheet.h"
#include "common/ui/fields/field_editor.h"
#include "common/ui/sheets/earth/ep_page_ids.h"

#include <functional>
#include <string>

inline constexpr const char* kEpPassiveNotApplying = "**************************";  // 26

// The rule word of δ for a wall-friction rule and a loading state (0 ordinary, 1 seismic); empty
// when δ is entered.
std::string WallFrictionRuleWord(int frictionRule, int state);

inline constexpr int kEpPageMemberParapet = 1;
inline constexpr int kEpPageMemberDefault = 3;

struct EpConditionState {
    bool deltaActiveReadOnly = true;
    bool passiveEnabled = true;   // label and edit of the passive δ
    bool deltaPassiveReadOnly = true;
    bool surchargeEnabled = true;  // label and edit of q
    bool surchargeReadOnly = true;
};

class EpConditionPagePresenter : public fields::PageLogic {
public:
    static constexpr int kUnitKindPressure = 30;

    // state 0 ordinary, 1 seismic.
    EpConditionPagePresenter(const EpPageIds& ids, CEarthPressInfo& record, int state, int ownIndex);

    fields::FieldEditor& Fields() override { return fields_; }
    const EpConditionPageIds& Ids() const { return ids_.condition; }
    int State() const { return state_; }
    int OwnIndex() const { return ownIndex_; }
    void SetOwnIndex(int index) { ownIndex_ = index; }

    void SetEditable(bool editable) { editable_ = editable; }
    void SetSurchargeEditable(bool on) { surcharge_ = on; }
    bool IsSurchargeEditable() const { return surcharge_; }
    // Before Prepare. The parapet (1) clears the surcharge-editable flag.
    void SetMemberKind(int kind) { memberKind_ = kind; }
    int MemberKind() const { return memberKind_; }
    // Formats and fields in use; before the fields open.
    void Prepare(int unitSystem);
    // After the fields opened, and after the wall-friction rule changed: the δ fields as numbers or
    // rule words, the passive asterisks.
    void RefreshFriction();
    EpConditionState ShownState() const;

    bool PassiveApplies() const { return !IsParapet() && record_.m_nActivePassiveRule == 0; }
    bool IsParapet() const { return memberKind_ == kEpPageMemberParapet; }

private:
    const EpPageIds& ids_;
    CEarthPressInfo& record_;
    int state_;
    int ownIndex_;
    bool editable_ = true;
    bool surcharge_ = false;
    int memberKind_ = kEpPageMemberDefault;
    fields::FieldEditor fields_;
};

struct EpH14State {
    int activeMethod = 0;
    bool methodEnabled = true;  // both radios
    bool detailEnabled = false;
    int soilType = 0;
    bool soilEnabled = true;
    bool passiveGroupEnabled = true;  // the group with its radios
    int passiveMethod = 0;
    bool passiveMethodEnabled = true;
    bool deltaActiveReadOnly = true;  // δ with φpeak and φres
    bool passiveEnabled = true;       // label and edit of the passive δ
    bool deltaPassiveReadOnly = true;
    bool surchargeEnabled = true;  // label and edit of q
    bool surchargeReadOnly = true;
};

class EpH14PagePresenter : public fields::PageLogic {
public:
    static constexpr int kUnitKindPressure = 30;

    EpH14PagePresenter(const EpPageIds& ids, CEarthPressInfo& record, int ownIndex);

    fields::FieldEditor& Fields() override { return fields_; }
    const EpH14PageIds& Ids() const { return ids_.h14; }
    const EpPageIds& AllIds() const { return ids_; }
    int OwnIndex() const { return ownIndex_; }
    void SetOwnIndex(int index) { ownIndex_ = index; }
    bool IsEditable() const { return editable_; }

    void SetEditable(bool editable) { editable_ = editable; }
    void SetSurchargeEditable(bool on) { surcharge_ = on; }
    bool IsSurchargeEditable() const { return surcharge_; }
    // Before Prepare. Kinds 1 and 2 clear the surcharge-editable flag.
    void SetMemberKind(int kind) { memberKind_ = kind; }
    int MemberKind() const { return memberKind_; }
    void Prepare(int unitSystem);
    // After the fields opened, and after the wall-friction rule changed: entered δ forces
    // "別条件で計算"; the δ fields as numbers or rule words; the passive δ by its method.
    void RefreshAll();
    EpH14State ShownState() const;

    void SetActiveMethod(int method) { record_.m_nLevel2ActiveMethod = method; }
    void SetSoilType(int type) { record_.m_nSoilType = type; }
    void SetPassiveMethod(int method);

    // "詳細(&D)...": `run` shows "φpeak/φresの設定" on the record with the page's editable flag and
    // answers whether it ended with OK.
    void RunFrictionDialog(const std::function<bool(CEarthPressInfo& record, bool editable)>& run);

    bool OnApply() override;

    bool PassiveApplies() const { return !MemberTakesPassiveAway() && record_.m_nActivePassiveRule == 0; }
    // Kinds 1 and 2: no passive part and no surcharge edit.
    bool MemberTakesPassiveAway() const { return memberKind_ == kEpPageMemberParapet || memberKind_ == 2; }

private:
    void RefreshPassive();

    const EpPageIds& ids_;
    CEarthPressInfo& record_;
    int ownIndex_;
    bool editable_ = true;
    bool surcharge_ = false;
    int memberKind_ = kEpPageMemberDefault;
    fields::FieldEditor fields_;
};
