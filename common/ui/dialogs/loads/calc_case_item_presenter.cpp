/*
 * Holds one load case as editable values, with a shared variant record per kind of case deciding
 * which controls exist, which ids they carry and which values go back. The constructor ties the
 * number fields to the presenter's members; CopyIn fills the members, TakeTemplate and TakeName
 * change them while the dialog runs, and CopyOut writes them to a case. Since CopyOut skips what
 * the kind does not own, its target should be the case copied in or a clone of it. Caption needs
 * the mode that CopyIn stores.
 */
#include "common/ui/dialogs/loads/calc_case_item_presenter.h"

#include "common/model/loads/calc_case_base.h"
#include "common/ui/dialogs/loads/list_rules.h"
#include "common/ui/fields/field_text.h"
#include "platform/core/message_service.h"

namespace load_dialogs {

// The presenter keeps a reference to its variant, so this is a function-local static that outlives
// it. The ids are left out and stay null, which makes IdOf return the pier's ids.
const CaseItemVariant& PierCaseItem() {
    static const CaseItemVariant variant{CaseKind::PierStability, 267, "荷重ケースの設定", 30,
                                         {0.0, 1000.0, fields::kBothOpen}, fields::RangeFamily::A,
                                         &PierStabilityTemplates};
    return variant;
}

// The name limit 0 switches off the length check in TakeName; the character check still applies.
const CaseItemVariant& BeamCaseItem() {
    static const CaseItemVariant variant{CaseKind::PierBeam, 823, "荷重ｹｰｽの設定", 0,
                                         {0.0, 1000.0, fields::kBothOpen}, fields::RangeFamily::A, &PierBeamTemplates};
    return variant;
}

// Filled by position. The ids are plain ints, so a swapped pair would still compile; the four
// inertia ids must keep the order of kInertiaIds.
const CaseItemIds kAbutmentCaseItemIds{1315, 1319, {1085, 1086, 1087, 1088}, 1316, 1317, 1314, 1781, 1318,
                                       "参照", "常時(&N)", "地震時(&E)", "衝突荷重を含む(&C)", "過載荷重を考慮する(&O)"};

const CaseItemVariant& AbutmentCaseItem() {
    static const CaseItemVariant variant{CaseKind::Abutment, 248, "荷重ケースの設定", 30,
                                         {0.0, 1000.0, fields::kLowerOpen | fields::kUpperClosed},
                                         fields::RangeFamily::B, &AbutmentTemplates, &kAbutmentCaseItemIds};
    return variant;
}

// For the abutment, kIdFactor (1470) gives 1318. An id without a counterpart, such as
// kIdPerpendicular, comes back unchanged, so the result does not show that the control exists; Has
// answers that.
int CalcCaseItemPresenter::IdOf(int controlId) const {
    const CaseItemIds* ids = variant_.ids;
    if (ids == nullptr) return controlId;
    switch (controlId) {
    case kIdName: return ids->name;
    case kIdRefer: return ids->refer;
    case kIdInertiaNone: return ids->inertia[0];
    case kIdInertiaBoth: return ids->inertia[1];
    case kIdInertiaLeft: return ids->inertia[2];
    case kIdInertiaRight: return ids->inertia[3];
    case kIdOrdinary: return ids->ordinary;
    case kIdSeismic: return ids->seismic;
    case kIdCollision: return ids->collision;
    case kIdOverload: return ids->overload;
    case kIdFactor: return ids->factor;
    default: return controlId;
    }
}

// The perpendicular case's range applies to the number shown, which is one more than the member: 1
// on screen is 0 in perpendicularCase.
CalcCaseItemPresenter::CalcCaseItemPresenter(const CaseItemVariant& variant) : variant_(variant) {
    if (variant_.kind == CaseKind::PierStability) {
        fields_.AddField({kIdPerpendicular, {1.0, 1000.0, fields::kBothClosed}, fields::RangeFamily::A, "%10.0f", true},
                         perpendicularCase);
    }
    // Registered under the variant's own id, so a lookup of this field must go through IdOf as
    // well.
    fields_.AddField({IdOf(kIdFactor), variant_.factorRange, variant_.factorFamily, kFactorFormat}, factor);
}

// Expects the pier's ids, not those from IdOf. An id not listed counts as present, so a control
// that belongs to one kind needs its own case here.
bool CalcCaseItemPresenter::Has(int controlId) const {
    switch (controlId) {
    case kIdPerpendicular:
    case kIdColumn:
    case kIdStability:
    case kIdEarthPressure:
        return variant_.kind == CaseKind::PierStability;
    case kIdOverload:
    case kIdOrdinary:
    case kIdSeismic:
        return variant_.kind != CaseKind::PierBeam;
    case kIdSigmaSa:
        return variant_.kind == CaseKind::PierBeam;
    default:
        return true;
    }
}

// Reads all values whatever the kind. It does not exchange the fields, so it belongs before the
// view first shows them.
void CalcCaseItemPresenter::CopyIn(const CTarvoCalcCaseBase& c, int mode, int page) {
    mode_ = mode;
    page_ = page;
    name = c.m_strName;
    inertia = static_cast<std::int32_t>(c.m_inertiaDirection);
    classification = c.m_nStabilitySituation;
    collision = c.m_nCollision;
    overload = c.m_nOverload;
    columnTarget = c.GetColumnTarget();
    stabilityTarget = c.GetStabilityTarget();
    earthPressure = c.GetEarthPressure();
    sigmaSa = c.GetUseDeadLoadSigmaSa();
    perpendicularCase = c.m_nPerpendicularDeadLoadCase;
    factor = c.m_dIncreaseFactor;
}

void CalcCaseItemPresenter::CopyOut(CTarvoCalcCaseBase& c) const {
    c.m_strName = name;
    c.m_inertiaDirection = static_cast<CaseInertiaDirection>(inertia);
    c.m_nCollision = collision;
    c.m_dIncreaseFactor = factor;
    // A stability case falls through to the abutment's branch because both write the overload and
    // the classification; a break there would lose these two edits.
    switch (variant_.kind) {
    case CaseKind::PierStability:
        c.m_nPerpendicularDeadLoadCase = perpendicularCase;
        c.SetColumnTarget(columnTarget);
        c.SetStabilityTarget(stabilityTarget);
        c.SetEarthPressure(earthPressure);
        [[fallthrough]];
    case CaseKind::Abutment:
        c.m_nOverload = overload;
        c.m_nStabilitySituation = classification;
        c.m_nSecondSituation = classification;
        break;
    case CaseKind::PierBeam:
        c.SetUseDeadLoadSigmaSa(sigmaSa);
        break;
    }
}

std::string CalcCaseItemPresenter::Caption() const { return ModeCaption(variant_.caption, mode_); }

// The members are set before the fields are exchanged, since the exchange shows what the members
// hold at that moment.
void CalcCaseItemPresenter::TakeTemplate(const CaseTemplate& chosen) {
    name = chosen.name;
    inertia = chosen.inertia;
    collision = chosen.collision;
    factor = chosen.factor;
    // The cap beam has no classification control and CopyOut does not write the value for it, so
    // the template's is ignored.
    if (variant_.kind != CaseKind::PierBeam) classification = chosen.classification;
    if (variant_.kind == CaseKind::PierStability) perpendicularCase = 0;
    // The fields show the values taken (the guards keep them from counting as typed).
    for (const int id : fields_.FieldIds()) fields_.ExchangeField(id, false);
}

std::string CalcCaseItemPresenter::NameLimitMessage(std::size_t limit) {
    return std::to_string(limit) + " 文字以内で入力してください。";
}

// The name changes only after both checks pass, so a refusal keeps the earlier one. The limit
// counts Shift-JIS bytes: with 30, fifteen two-byte characters fit and a sixteenth is refused.
bool CalcCaseItemPresenter::TakeName(const std::string& text) {
    if (!fields::CheckStorableCharacters(text)) return false;
    if (variant_.nameLimit > 0 && !fields::FitsByteLimit(text, variant_.nameLimit)) {
        platform::ShowMessage(NameLimitMessage(variant_.nameLimit), platform::MessageIcon::Warning);
        return false;
    }
    name = text;
    return true;
}

}  // namespace load_dialogs
