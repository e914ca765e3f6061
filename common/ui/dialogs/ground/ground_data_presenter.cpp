/*
 * Holds working copies of the ground values while a dialog edits them, with the set of fields
 * chosen by the dialog variant. The constructor registers each field together with the member it
 * edits, CopyIn loads the members from a block, and StoreInto writes back those the variant shows.
 * UpdateInputState locks or frees fields according to the size mode and whether Ｃo may be edited.
 * A caller's block therefore stays unchanged until StoreInto is called.
 */
#include "common/ui/dialogs/ground/ground_data_presenter.h"

namespace ground_dialogs {

namespace {
constexpr const char* kAngleFormat = "%10.2f";
constexpr const char* kRatioFormat = "%10.3f";
constexpr const char* kStress = "";  // the stress fields take the unit system's format in CopyIn
}  // namespace

GroundDataPresenter::GroundDataPresenter(Variant variant, const GroundDataIds& ids) : variant_(variant), ids_(&ids) {
    AddField(ids.phi, kMaxPhi, kAngleFormat, phi_);
    AddField(ids.c, kMaxStress, kStress, c_);
    AddField(ids.tanPhiB, kMaxTanPhiB, kRatioFormat, tanPhiB_);
    AddField(ids.cB, kMaxStress, kStress, cB_);
    // Reference377 has no ν and no ｑo field; variants other than these two keep just the four soil
    // fields.
    if (variant_ == Variant::Reference377) {
        AddField(ids.lambda, kMaxExponent, kRatioFormat, lambda_);
        AddField(ids.mu, kMaxExponent, kRatioFormat, mu_);
        AddField(ids.co, kMaxStress, kStress, co_);
        AddField(ids.bo, kMaxBo, kRatioFormat, bo_);
    } else if (variant_ == Variant::SizeEffect638) {
        AddField(ids.lambda, kMaxExponent, kRatioFormat, lambda_);
        AddField(ids.nu, kMaxExponent, kRatioFormat, nu_);
        AddField(ids.mu, kMaxExponent, kRatioFormat, mu_);
        AddField(ids.co, kMaxReference638, kStress, co_);
        AddField(ids.qo, kMaxReference638, kStress, qo_);
        AddField(ids.bo, kMaxBo, kRatioFormat, bo_);
    }
}

void GroundDataPresenter::AddField(int id, double upper, const char* format, double& member) {
    fields::FieldSpec setup;
    // The lower limit is picked by comparing ids: exponents may go down to kMinExponent, while the
    // other fields start at 0. Both ends of the range are allowed.
    setup.id = id;
    // The size-effect exponents are negative as a rule.
    const bool exponent = id == ids_->lambda || id == ids_->mu || id == ids_->nu;
    setup.range = {exponent ? kMinExponent : 0.0, upper, fields::kBothClosed};
    setup.family = fields::RangeFamily::B;
    setup.format = format;
    fields_.AddField(setup, member);
}

// The position in ids.templates is used directly as the enum value, so the table must be in the
// order of Variant. An unknown template id falls back to Plain367.
GroundDataPresenter::Variant GroundDataPresenter::VariantOf(int templateId, const GroundDataIds& ids) {
    for (std::size_t slot = 0; slot < ids.templates.size(); ++slot)
        if (ids.templates[slot] == templateId) return static_cast<Variant>(slot);
    return Variant::Plain367;
}

int GroundDataPresenter::TemplateId() const { return ids_->templates[static_cast<std::size_t>(Slot())]; }

int GroundDataPresenter::BitmapId() const { return ids_->bitmaps[static_cast<std::size_t>(Slot())]; }

const char* GroundDataPresenter::PictureFile() const { return ids_->pictureFiles[static_cast<std::size_t>(Slot())]; }

bool GroundDataPresenter::SheetHasSlope() const {
    return variant_ == Variant::Slope373 || variant_ == Variant::Reference377;
}

// The unit system comes from the parameter, not from block.unitSystem. A stress of 12.34 is
// formatted as 12.3 when it is nonzero and as 12.34 when it is 0.
void GroundDataPresenter::CopyIn(const GroundDataBlock& block, std::int32_t unitSystem) {
    unitSystem_ = unitSystem;
    stressFormat_ = unitSystem != 0 ? "%10.1f" : "%10.2f";
    // Ｃo and ｑo are not registered in every variant, so each id is tested before its format is
    // set.
    for (int id : {ids_->c, ids_->cB, ids_->co, ids_->qo})
        if (fields_.HasField(id)) fields_.SetFieldFormat(id, stressFormat_);
    phi_ = block.phi;
    c_ = block.c;
    tanPhiB_ = block.tanPhiB;
    cB_ = block.cB;
    lambda_ = block.lambda;
    nu_ = block.nu;
    mu_ = block.mu;
    co_ = block.co;
    qo_ = block.qo;
    bo_ = block.bo;
    coEditable_ = block.coEditable;
    // Any nonzero choice becomes 1, as in SelectSizeMode, so StoreInto writes back only 0 or 1.
    sizeMode_ = block.sizeEffectEntered != 0 ? 1 : 0;
}

// Values without a field in this variant are left as they are in the block: Reference377, for
// example, does not touch nu, qo or sizeEffectEntered. The directions are not written in any
// variant.
void GroundDataPresenter::StoreInto(GroundDataBlock& block) const {
    block.phi = phi_;
    block.c = c_;
    block.tanPhiB = tanPhiB_;
    block.cB = cB_;
    if (variant_ == Variant::Reference377) {
        block.lambda = lambda_;
        block.mu = mu_;
        block.co = co_;
        block.bo = bo_;
    } else if (variant_ == Variant::SizeEffect638) {
        block.sizeEffectEntered = sizeMode_;
        block.lambda = lambda_;
        block.nu = nu_;
        block.mu = mu_;
        block.co = co_;
        block.qo = qo_;
        block.bo = bo_;
    }
}

void GroundDataPresenter::UpdateInputState() {
    if (variant_ == Variant::Reference377) {
        fields_.SetFieldInUse(ids_->co, CoEnabled());
        // A fixed Ｃo shows as a blank field; only the text is replaced here, co_ is not assigned.
        if (!CoEnabled()) fields_.WriteText(ids_->co, "");
    } else if (variant_ == Variant::SizeEffect638) {
        for (int id : {ids_->lambda, ids_->nu, ids_->mu}) {
            fields_.SetFieldInUse(id, ExponentsEditable());
            // Locked exponents show the fixed kMinusThird text in place of a number formatted from
            // the member.
            if (!ExponentsEditable()) fields_.WriteText(id, kMinusThird);
        }
    }
}

void GroundDataPresenter::SelectSizeMode(std::int32_t mode) {
    // Only SizeEffect638 has this choice; elsewhere the call does nothing.
    if (variant_ != Variant::SizeEffect638) return;
    sizeMode_ = mode != 0 ? 1 : 0;
    UpdateInputState();
}

// Members are assigned first and then passed to their fields. What is reset depends on the
// variant: SizeEffect638 keeps its exponents and size mode, while the plain and slope variants
// reset nothing.
void GroundDataPresenter::ResetToInitialValues() {
    if (variant_ == Variant::Reference377) {
        lambda_ = mu_ = -0.3;
        co_ = ReferenceStress();
        bo_ = 1.0;
        for (int id : {ids_->lambda, ids_->mu, ids_->bo}) fields_.ExchangeField(id, false);
        // co_ has its initial value either way, but the field is refreshed only when enabled, so a
        // blanked Ｃo stays blank.
        if (CoEnabled()) fields_.ExchangeField(ids_->co, false);
    } else if (variant_ == Variant::SizeEffect638) {
        co_ = qo_ = ReferenceStress();
        bo_ = 1.0;
        for (int id : {ids_->co, ids_->qo, ids_->bo}) fields_.ExchangeField(id, false);
    }
}

}  // namespace ground_dialogs
