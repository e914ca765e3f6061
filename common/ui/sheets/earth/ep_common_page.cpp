/*
 * Applies the common page's edits directly to the sheet's record: number fields are bound to its
 * members, while rules and limit angles go through setters. Prepare sets formats and fields in use
 * before the edits open, and ShowPlaceholders writes the asterisks afterwards. State() derives
 * what the controls show from the record and the sheet's settings, so it has to be asked again
 * after a setter.
 */
#include "common/ui/sheets/earth/ep_common_page.h"

#include "common/ui/sheets/earth/ep_field_spec.h"

#include <algorithm>

EpCommonPagePresenter::EpCommonPagePresenter(const EpPageIds& ids, EpCommonVariant variant, CEarthPressInfo& record,
                                             int ownIndex)
    : ids_(ids), variant_(variant), record_(record), ownIndex_(ownIndex) {
    const EpCommonPageIds& c = ids_.common;
    fields_.AddField(EpFieldSpec(c.phi, kMaxAngle, "%10.2f", ids_.refusedGoesBack), record_.m_dPhi);
    fields_.AddField(EpFieldSpec(c.cohesion, kMaxCohesion, "%10.1f", ids_.refusedGoesBack), record_.m_dC);
    fields_.AddField(EpFieldSpec(c.alpha, kMaxAngle, "%10.2f", ids_.refusedGoesBack), record_.m_dAlpha);
    // kH is only shown (its edit is read-only), never typed into.
    fields_.AddField(EpFieldSpec(c.kh, 100.0, "%10.2f", ids_.refusedGoesBack), record_.m_dKh[0]);
    // H0 and the loaded width both live in block 0 of the record: the step variant binds
    // m_dValue2, the column variant m_dValue1, and neither offers the other's field.
    if (variant_ == EpCommonVariant::Step) fields_.AddField(EpFieldSpec(c.bottomHeight, kMaxLength, "%10.3f", ids_.refusedGoesBack), record_.m_blocks[0].m_dValue2);
    fields_.AddField(EpFieldSpec(c.height, kMaxLength, "%10.3f", ids_.refusedGoesBack), record_.m_dH);
    if (variant_ == EpCommonVariant::Column) fields_.AddField(EpFieldSpec(c.width, kMaxLength, "%10.3f", ids_.refusedGoesBack), record_.m_blocks[0].m_dValue1);
}

int EpCommonPagePresenter::TemplateId() const {
    return variant_ == EpCommonVariant::Column ? ids_.common.columnTemplate : ids_.common.stepTemplate;
}

void EpCommonPagePresenter::Prepare(int unitSystem) {
    fields_.SetFieldFormat(ids_.common.cohesion, unitSystem == 1 ? "%10.1f" : "%10.2f");
    fields_.SetFieldInUse(ids_.common.kh, khShown_);
    UseWidthField();
}

void EpCommonPagePresenter::UseWidthField() {
    if (variant_ != EpCommonVariant::Column) return;
    // Rule 2 means an entered width; under any other rule the edit is out of use and
    // ShowPlaceholders() covers it.
    fields_.SetFieldInUse(ids_.common.width, record_.m_nLoadWidthRule == 2);
}

void EpCommonPagePresenter::ShowPlaceholders() {
    if (!khShown_) fields_.WriteText(ids_.common.kh, kKhHidden);
    if (variant_ == EpCommonVariant::Column && record_.m_nLoadWidthRule != 2) {
        fields_.WriteText(ids_.common.width, kWidthUnused);
    }
}

EpCommonState EpCommonPagePresenter::State() const {
    EpCommonState s;
    s.frictionMode = record_.m_nWallFrictionRule;
    s.frictionEnabled = editable_;
    s.limitGroupEnabled = PassiveApplies();
    s.limitCheckEnabled = editable_ && PassiveApplies();
    // When the passive pressure does not apply, the switch shows unchecked but its stored value is
    // kept, so it reappears once the passive pressure applies again.
    s.limitChecked = PassiveApplies() && record_.m_bPassiveLimit == 1;
    s.limitDetailEnabled = PassiveApplies() && record_.m_bPassiveLimit == 1;
    s.editsReadOnly = !editable_;
    s.khEnabled = khShown_;
    s.resetShown = editable_;
    s.widthMode = record_.m_nLoadWidthRule;
    s.widthRadiosEnabled = editable_;
    s.widthFieldEnabled = record_.m_nLoadWidthRule == 2;
    return s;
}

bool EpCommonPagePresenter::SetFrictionMode(int mode) {
    if (mode == record_.m_nWallFrictionRule) return false;
    record_.m_nWallFrictionRule = mode;
    // The rule is stored before the handler runs, because the condition pages read it from the
    // record when they redraw.
    if (onFrictionChanged_) onFrictionChanged_();
    return true;
}

// Only the switch changes; both limit angles stay in the record, so switching on again finds the
// earlier ones.
void EpCommonPagePresenter::SetPassiveLimit(bool on) { record_.m_bPassiveLimit = on ? 1 : 0; }

PassiveLimitRequest EpCommonPagePresenter::PassiveLimitInputs() const {
    return {true, editable_, record_.m_dPhi, record_.m_dAlphaLimit, record_.m_dDeltaLimit};
}

void EpCommonPagePresenter::TakePassiveLimits(double alphaLimit, double deltaLimit) {
    record_.m_dAlphaLimit = alphaLimit;
    record_.m_dDeltaLimit = deltaLimit;
}

void EpCommonPagePresenter::SetWidthMode(int mode) {
    if (variant_ != EpCommonVariant::Column) return;
    // Stored first, as both calls below read the rule from the record.
    record_.m_nLoadWidthRule = mode;
    UseWidthField();
    ShowPlaceholders();
}

void EpCommonPagePresenter::ResetAlphaAndHeight() {
    record_.m_dAlpha = initialAlpha_;
    // With an initial height of 5.0 and H0 of 1.5 the step page gets H = 3.5; with H0 of 6.0 the
    // difference is -1.0 and H becomes 0. H0 is taken from the record at this moment, so changing
    // it later does not move H.
    record_.m_dH = variant_ == EpCommonVariant::Column ? initialHeight_
                                                         : std::max(initialHeight_ - record_.m_blocks[0].m_dValue2, 0.0);
    fields_.ExchangeField(ids_.common.alpha, false);
    fields_.ExchangeField(ids_.common.height, false);
}
