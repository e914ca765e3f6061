/*
 * Drives the pages of one loading state: wall friction angles, surcharge and, on the H14 page, the
 * methods for the seismic coefficients. Both presenters work on the sheet's record, so the rules
 * chosen on the common page decide here whether an angle is typed, replaced by a rule word or
 * covered with asterisks. Editable flags and member kind must be set before Prepare, which runs
 * before the fields open; the refresh methods write the texts afterwards. ShownState() only
 * derives flags and changes nothing.
 */
#include "common/ui/sheets/earth/ep_condition_pages.h"

#include "common/ui/sheets/earth/ep_field_spec.h"

namespace {

constexpr double kAngleLimit = 85.0;
constexpr double kSurchargeLimit = 100000.0;
constexpr int kEntered = 2;

// δ as a number (in use) or as its rule word.
void ShowDelta(fields::FieldEditor& fields, int id, int frictionRule, int state) {
    const bool entered = frictionRule == kEntered;
    fields.SetFieldInUse(id, entered);
    // Written only when the field is out of use; for an entered angle no text is written here.
    if (!entered) fields.WriteText(id, WallFrictionRuleWord(frictionRule, state));
}

void ShowNotApplying(fields::FieldEditor& fields, int id) {
    fields.SetFieldInUse(id, false);
    fields.WriteText(id, kEpPassiveNotApplying);
}

}  // namespace

// The seismic state takes the smaller angle: rule 0 gives φ/2 instead of φ, rule 1 gives 0 instead
// of φ/3.
std::string WallFrictionRuleWord(int frictionRule, int state) {
    switch (frictionRule) {
        case 0: return state == 0 ? "φ" : "φ/2";
        case 1: return state == 0 ? "φ/3" : "0";
        default: return std::string();
    }
}

// ---- CPPageEpInfo ----

EpConditionPagePresenter::EpConditionPagePresenter(const EpPageIds& ids, CEarthPressInfo& record, int state,
                                                   int ownIndex)
    : ids_(ids), record_(record), state_(state != 0 ? 1 : 0), ownIndex_(ownIndex) {
    const EpConditionPageIds& c = ids_.condition;
    // The constructor has reduced state_ to 0 or 1, so any nonzero state binds the seismic
    // members.
    const bool seismic = state_ == 1;
    fields_.AddField(EpFieldSpec(c.deltaActive, kAngleLimit, "%10.2f", ids_.refusedGoesBack),
                     seismic ? record_.m_dDeltaActiveSeismic : record_.m_dDeltaActive);
    fields_.AddField(EpFieldSpec(c.deltaPassive, kAngleLimit, "%10.2f", ids_.refusedGoesBack),
                     seismic ? record_.m_dDeltaPassiveSeismic : record_.m_dDeltaPassive);
    fields_.AddField(EpFieldSpec(c.surcharge, kSurchargeLimit, "%10.2f", ids_.refusedGoesBack), seismic ? record_.m_dQSeismic : record_.m_dQ);
}

void EpConditionPagePresenter::Prepare(int unitSystem) {
    const EpConditionPageIds& c = ids_.condition;
    fields_.SetFieldFormat(c.surcharge, unitSystem == 1 ? "%10.2f" : "%10.3f");
    fields_.SetFieldInUse(c.deltaActive, record_.m_nWallFrictionRule == kEntered);
    fields_.SetFieldInUse(c.deltaPassive, PassiveApplies() && record_.m_nWallFrictionRule == kEntered);
    if (IsParapet()) {
        // Prepare never sets this flag back to true; CopyIn on the sheet does so before each new
        // run.
        surcharge_ = false;
        fields_.SetFieldInUse(c.surcharge, false);
    }
}

void EpConditionPagePresenter::RefreshFriction() {
    const EpConditionPageIds& c = ids_.condition;
    ShowDelta(fields_, c.deltaActive, record_.m_nWallFrictionRule, state_);
    if (PassiveApplies()) ShowDelta(fields_, c.deltaPassive, record_.m_nWallFrictionRule, state_);
    else ShowNotApplying(fields_, c.deltaPassive);
    if (IsParapet()) ShowNotApplying(fields_, c.surcharge);
}

EpConditionState EpConditionPagePresenter::ShownState() const {
    // A typed angle needs both an editable sheet and the entered rule; the passive one also needs
    // the passive pressure to apply.
    const bool entered = editable_ && record_.m_nWallFrictionRule == kEntered;
    EpConditionState s;
    s.deltaActiveReadOnly = !entered;
    s.passiveEnabled = PassiveApplies();
    s.deltaPassiveReadOnly = !(entered && PassiveApplies());
    s.surchargeEnabled = !IsParapet();
    s.surchargeReadOnly = !(editable_ && surcharge_ && !IsParapet());
    return s;
}

// ---- CPPageEpH14EQ ----

EpH14PagePresenter::EpH14PagePresenter(const EpPageIds& ids, CEarthPressInfo& record, int ownIndex)
    : ids_(ids), record_(record), ownIndex_(ownIndex) {
    const EpH14PageIds& h = ids_.h14;
    fields_.AddField(EpFieldSpec(h.deltaPeak, kAngleLimit, "%10.2f", ids_.refusedGoesBack), record_.m_dDeltaActiveSeismicPeak);
    // The residual angle, the passive angle and the surcharge are the same record members the
    // seismic condition page binds; only the peak angle is this page's own.
    fields_.AddField(EpFieldSpec(h.deltaRes, kAngleLimit, "%10.2f", ids_.refusedGoesBack), record_.m_dDeltaActiveSeismic);
    fields_.AddField(EpFieldSpec(h.deltaPassive, kAngleLimit, "%10.2f", ids_.refusedGoesBack), record_.m_dDeltaPassiveSeismic);
    fields_.AddField(EpFieldSpec(h.surcharge, kSurchargeLimit, "%10.2f", ids_.refusedGoesBack), record_.m_dQSeismic);
}

void EpH14PagePresenter::Prepare(int unitSystem) {
    const EpH14PageIds& h = ids_.h14;
    fields_.SetFieldFormat(h.surcharge, unitSystem == 1 ? "%10.2f" : "%10.3f");
    const bool entered = record_.m_nWallFrictionRule == kEntered;
    fields_.SetFieldInUse(h.deltaPeak, entered);
    fields_.SetFieldInUse(h.deltaRes, entered);
    // Three conditions must hold together: δ is entered, the passive pressure applies and the
    // passive method is 0. RefreshPassive() tests the same ones later.
    fields_.SetFieldInUse(h.deltaPassive, entered && PassiveApplies() && record_.m_nLevel2PassiveMethod == 0);
    if (MemberTakesPassiveAway()) {
        surcharge_ = false;
        // Kind 2 still shows the value, from a field no one can edit.
        fields_.SetFieldInUse(h.surcharge, memberKind_ == 2);
    }
}

void EpH14PagePresenter::RefreshAll() {
    const EpH14PageIds& h = ids_.h14;
    // This changes the record, not just the display: with rule 2 a method of 0 becomes 1, and
    // going back to rule 0 leaves it at 1 until a radio is chosen. It also keeps OnApply() from
    // replacing the φpeak and φres set for method 1.
    if (record_.m_nWallFrictionRule == kEntered) record_.m_nLevel2ActiveMethod = 1;
    ShowDelta(fields_, h.deltaPeak, record_.m_nWallFrictionRule, 1);
    ShowDelta(fields_, h.deltaRes, record_.m_nWallFrictionRule, 1);
    RefreshPassive();
    if (memberKind_ == kEpPageMemberParapet) ShowNotApplying(fields_, h.surcharge);
}

void EpH14PagePresenter::RefreshPassive() {
    const int id = ids_.h14.deltaPassive;
    // Method 1 hides the angle even where the passive pressure applies; with method 0 and friction
    // rule 0 the field reads φ/2.
    if (!PassiveApplies() || record_.m_nLevel2PassiveMethod == 1) ShowNotApplying(fields_, id);
    else ShowDelta(fields_, id, record_.m_nWallFrictionRule, 1);
}

EpH14State EpH14PagePresenter::ShownState() const {
    // Here the rule stands alone, without editable_, because the active method is locked by
    // entered angles whether or not the sheet is editable.
    const bool entered = record_.m_nWallFrictionRule == kEntered;
    EpH14State s;
    s.activeMethod = record_.m_nLevel2ActiveMethod;
    s.methodEnabled = editable_ && !entered;
    s.detailEnabled = record_.m_nLevel2ActiveMethod == 1;
    s.soilType = record_.m_nSoilType;
    s.soilEnabled = editable_;
    // Independent of the passive method, so that after choosing method 1 the radios can still
    // switch back; only the angle field below depends on method 0.
    s.passiveGroupEnabled = PassiveApplies();  // the group and its radios
    s.passiveMethod = record_.m_nLevel2PassiveMethod;
    s.passiveMethodEnabled = PassiveApplies() && editable_;
    s.deltaActiveReadOnly = !(editable_ && entered);
    s.passiveEnabled = PassiveApplies() && record_.m_nLevel2PassiveMethod == 0;
    // Uses passiveEnabled from the line above, so the two assignments must keep their order; the
    // surcharge pair below works the same way.
    s.deltaPassiveReadOnly = !(editable_ && entered && s.passiveEnabled);
    s.surchargeEnabled = !MemberTakesPassiveAway();
    s.surchargeReadOnly = !(editable_ && surcharge_ && s.surchargeEnabled);
    return s;
}

void EpH14PagePresenter::SetPassiveMethod(int method) {
    record_.m_nLevel2PassiveMethod = method;
    RefreshPassive();
}

void EpH14PagePresenter::RunFrictionDialog(const std::function<bool(CEarthPressInfo&, bool)>& run) {
    // The dialog edits the live record, so the snapshot must be taken before it runs. Restore is
    // called for both outcomes, with confirmed telling it which values may stay.
    const FrictionDialogSnapshot before = FrictionDialogSnapshot::Take(record_);
    const bool confirmed = run(record_, editable_);
    before.Restore(record_, confirmed);
}

bool EpH14PagePresenter::OnApply() {
    // The base class goes first; if it refuses, the record's φpeak and φres are left as they were.
    if (!PageLogic::OnApply()) return false;
    // By the road-bridge formula the friction angles are those of the backfill soil.
    if (record_.m_nLevel2ActiveMethod == 0) {
        // SetSoilType() stores only the soil, so the angles catch up here: changing the soil
        // several times before applying leaves just the last one's defaults.
        record_.m_dPhiPeak = record_.GetDefaultPeakFrictionAngle();
        record_.m_dPhiRes = record_.GetDefaultResidualFrictionAngle();
    }
    return true;
}
