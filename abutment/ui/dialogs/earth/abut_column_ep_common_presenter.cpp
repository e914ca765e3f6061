/*
 * Decides what the common page of a coefficient sheet shows and which edits reach the sheet's
 * record. Three number fields are bound to the record, while the radios and the switch write to it
 * through the click handlers. Prepare sets formats and use before the fields open;
 * ShowPlaceholders then writes the texts the page does not edit. State works out radios, checks
 * and enabled flags afresh from the record and the inputs, and the click handlers test the same
 * conditions before they write.
 */
#include "abutment/ui/dialogs/earth/abut_column_ep_common_presenter.h"

#include "common/ui/fields/field_text.h"

namespace abutment::ui {

namespace {
fields::FieldSpec AbutColumnEpField(int id, double upper, const char* format) {
    fields::FieldSpec setup;
    setup.id = id;
    setup.range = {0.0, upper, fields::kBothClosed};
    setup.family = fields::RangeFamily::B;
    setup.format = format;
    // A refused value gives the last accepted one back: it never waits in the record for OK.
    setup.holdTyped = true;
    return setup;
}
}  // namespace

int AbutColumnEpPicture(int memberKind, int pictureVariant, int stepDirection, int abutmentSide) {
    if (memberKind == kEpMemberWall) return 496;
    if (memberKind == kEpMemberParapet) return pictureVariant != 0 ? 492 : 491;
    // Only kinds other than wall and parapet get here. The abutment side swaps the two pictures:
    // direction 0 gives 229 on side 0 and 230 otherwise, direction 2 the reverse.
    switch (stepDirection) {
        case 0: return abutmentSide != 0 ? 230 : 229;
        case 2: return abutmentSide != 0 ? 229 : 230;
        default: return 228;
    }
}

AbutColumnEpCommonPresenter::AbutColumnEpCommonPresenter(CEarthPressInfo& record, const AbutEpSheetBlock& inputs)
    : record_(record), inputs_(inputs), loadWidth_(inputs.loadWidth) {
    fields_.AddField(AbutColumnEpField(kPhiId, kMaxAngle, "%10.2f"), record_.m_dPhi);
    fields_.AddField(AbutColumnEpField(kCohesionId, kMaxCohesion, "%10.2f"), record_.m_dC);
    fields_.AddField(AbutColumnEpField(kAlphaId, kMaxAngle, "%10.2f"), record_.m_dAlpha);
}

void AbutColumnEpCommonPresenter::Prepare(int unitSystem) {
    // ShowPlaceholders reads this format back through FormatOf, so a read-only c has the right
    // decimals only if Prepare ran first.
    fields_.SetFieldFormat(kCohesionId, unitSystem == 1 ? "%10.1f" : "%10.2f");
    fields_.SetFieldInUse(kPhiId, IsEditable());
    fields_.SetFieldInUse(kCohesionId, IsEditable() && !IsParapet());
    // α is read-only by the template: shown, never edited.
    fields_.SetFieldInUse(kAlphaId, false);
}

void AbutColumnEpCommonPresenter::ShowPlaceholders() {
    if (!IsEditable()) fields_.WriteText(kPhiId, fields::NumberText("%10.2f", record_.m_dPhi));
    fields_.WriteText(kAlphaId, fields::NumberText("%10.2f", record_.m_dAlpha));
    // The parapet test comes first: c shows asterisks there even on an editable page.
    if (IsParapet()) {
        fields_.WriteText(kCohesionId, kUnused);
    } else if (!IsEditable()) {
        fields_.WriteText(kCohesionId, fields::NumberText(fields_.FormatOf(kCohesionId), record_.m_dC));
    }
    fields_.WriteText(kKhId, inputs_.khShown != 0 ? fields::NumberText("%10.2f", record_.m_dKh[0]) : kUnused);
}

AbutColumnEpCommonState AbutColumnEpCommonPresenter::State() const {
    AbutColumnEpCommonState s;
    const int rule = record_.m_nWallFrictionRule;
    s.frictionRadio = rule == 1 ? kFrictionConcreteId : rule == 2 ? kFrictionEnteredId : kFrictionSoilId;
    s.frictionEnabled = IsEditable();
    s.limitGroupEnabled = PassiveApplies();
    s.limitCheckEnabled = PassiveApplies() && IsEditable();
    // A switch stored as 1 shows unchecked while the limit does not apply, but the record keeps
    // it.
    s.limitChecked = PassiveApplies() && record_.m_bPassiveLimit != 0;
    s.limitDetailEnabled = s.limitChecked;
    s.cohesionEnabled = !IsParapet();
    s.khEnabled = inputs_.khShown != 0;
    s.widthGroupEnabled = !IsParapet();
    s.widthRadiosEnabled = !IsParapet() && IsEditable();
    // A negative loadWidth_ means no choice yet, so the record's rule decides: -1 with a stored
    // rule of 1 selects 2213.
    s.widthRadio = (loadWidth_ >= 0 ? loadWidth_ : record_.m_nLoadWidthRule) == 1 ? kFootingWidthId : kWallWidthId;
    s.editsReadOnly = !IsEditable();
    return s;
}

int AbutColumnEpCommonPresenter::PictureId() const {
    return AbutColumnEpPicture(inputs_.memberKind, inputs_.pictureVariant, inputs_.stepDirection, inputs_.abutmentSide);
}

bool AbutColumnEpCommonPresenter::ClickFriction(int id) {
    if (!IsEditable() || id < kFrictionSoilId || id > kFrictionEnteredId) return false;
    // The radio ids are consecutive, so 1272 - 1270 gives rule 2. A click on the stored rule
    // returns false and refreshes nothing.
    const int rule = id - kFrictionSoilId;
    if (record_.m_nWallFrictionRule == rule) return false;
    record_.m_nWallFrictionRule = rule;
    fields_.SetModified(true);
    if (onFrictionChanged_) onFrictionChanged_();
    return true;
}

void AbutColumnEpCommonPresenter::ClickPassiveLimit(bool on) {
    if (!State().limitCheckEnabled) return;
    record_.m_bPassiveLimit = on ? 1 : 0;
}

void AbutColumnEpCommonPresenter::TakePassiveLimits(double alphaLimit, double deltaLimit) {
    if (!IsEditable()) return;
    record_.m_dAlphaLimit = alphaLimit;
    record_.m_dDeltaLimit = deltaLimit;
}

void AbutColumnEpCommonPresenter::ClickWidth(int id) {
    if (!State().widthRadiosEnabled || (id != kWallWidthId && id != kFootingWidthId)) return;
    // Both copies are set: State prefers loadWidth_ and the opener reads it, while the record
    // carries the rule.
    loadWidth_ = id == kFootingWidthId ? 1 : 0;
    record_.m_nLoadWidthRule = loadWidth_;
    fields_.SetModified(true);
}

}  // namespace abutment::ui
