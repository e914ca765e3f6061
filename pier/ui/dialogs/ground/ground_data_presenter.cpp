/*
 * Holds the ground values of four dialog variants, with limits and number formats for their
 * fields. The constructor registers the fields of the chosen variant, CopyIn fills the members
 * from a block and sets the stress formats, and StoreInto writes back what the variant handles.
 * UpdateInputState switches fields on and off; SelectSizeMode and ResetToInitialValues change
 * values between CopyIn and StoreInto. A new field therefore needs its place in the constructor,
 * in both copies and, if it is a stress, in the format loop.
 */
#include "pier/ui/dialogs/ground/ground_data_presenter.h"

namespace pier::ui {

namespace {
constexpr const char* kAngleFormat = "%10.2f";
constexpr const char* kRatioFormat = "%10.3f";
constexpr const char* kStress = "";  // the stress fields take the unit system's format in CopyIn
constexpr double kMaxStress = 10000.0;
constexpr double kMaxReference638 = 100000.0;
}  // namespace

// The first four fields are common to all variants. Slope373 and Plain367 add nothing more, while
// the other two add their own sets; nu and qo exist only in 638.
GroundDataPresenter::GroundDataPresenter(Variant variant) : variant_(variant) {
    AddField(kPhiId, 85.0, kAngleFormat, phi_);
    AddField(kCId, kMaxStress, kStress, c_);
    AddField(kTanPhiBId, 100.0, kRatioFormat, tanPhiB_);
    AddField(kCBId, kMaxStress, kStress, cB_);
    if (variant_ == Variant::Reference377) {
        AddField(kLambdaId, 100.0, kRatioFormat, lambda_);
        AddField(kMuId, 100.0, kRatioFormat, mu_);
        AddField(kCoId, kMaxStress, kStress, co_);
        AddField(kBoId, 10000.0, kRatioFormat, bo_);
    } else if (variant_ == Variant::SizeEffect638) {
        AddField(kLambdaId, 100.0, kRatioFormat, lambda_);
        AddField(kNuId, 100.0, kRatioFormat, nu_);
        AddField(kMuId, 100.0, kRatioFormat, mu_);
        AddField(kCoId, kMaxReference638, kStress, co_);
        AddField(kQoId, kMaxReference638, kStress, qo_);
        AddField(kBoId, 10000.0, kRatioFormat, bo_);
    }
}

void GroundDataPresenter::AddField(int id, double upper, const char* format, double& member) {
    fields::FieldSpec setup;
    setup.id = id;
    // The size-effect exponents are negative as a rule.
    const bool exponent = id == kLambdaId || id == kMuId || id == kNuId;
    // Both limits are allowed values: phi accepts 0 to 85, while lambda accepts -100 to 100.
    setup.range = {exponent ? -100.0 : 0.0, upper, fields::kBothClosed};
    setup.family = fields::RangeFamily::B;
    setup.format = format;
    fields_.AddField(setup, member);
}

GroundDataPresenter::Variant GroundDataPresenter::VariantOf(int templateId) {
    switch (templateId) {
        case 373: return Variant::Slope373;
        case 377: return Variant::Reference377;
        case 638: return Variant::SizeEffect638;
        // An unknown template id is treated as 367.
        default: return Variant::Plain367;
    }
}

int GroundDataPresenter::TemplateId() const {
    switch (variant_) {
        case Variant::Slope373: return 373;
        case Variant::Reference377: return 377;
        case Variant::SizeEffect638: return 638;
        case Variant::Plain367: break;
    }
    return 367;
}

int GroundDataPresenter::BitmapId() const {
    switch (variant_) {
        case Variant::Slope373: return 379;
        case Variant::Reference377: return 382;
        // Variants 367 and 638 share picture 383.
        default: return 383;
    }
}

bool GroundDataPresenter::SheetHasSlope() const {
    return variant_ == Variant::Slope373 || variant_ == Variant::Reference377;
}

void GroundDataPresenter::CopyIn(const GroundDataBlock& block, std::int32_t unitSystem) {
    unitSystem_ = unitSystem;
    // A nonzero unit system shows stresses with one decimal, zero with two: 12.34 appears as 12.3
    // or 12.34.
    stressFormat_ = unitSystem != 0 ? "%10.1f" : "%10.2f";
    // The variants differ in their fields, so each id is tested first; 367, for instance, has
    // neither co nor qo.
    for (int id : {kCId, kCBId, kCoId, kQoId})
        if (fields_.HasField(id)) fields_.SetFieldFormat(id, stressFormat_);
    // Every value is taken over, even those the variant has no field for; StoreInto does the
    // selecting.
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
    // Any nonzero flag becomes 1, so 638 writes back only 0 or 1.
    sizeMode_ = block.sizeEffectEntered != 0 ? 1 : 0;
}

// Values the variant does not handle keep what the block held. For 377 that includes nu, qo and
// sizeEffectEntered; for 367 and 373 only the four common values are written.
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
        fields_.SetFieldInUse(kCoId, CoEnabled());
        // A co that is out of use shows as blank, not as an old number.
        if (!CoEnabled()) fields_.WriteText(kCoId, "");
    } else if (variant_ == Variant::SizeEffect638) {
        for (int id : {kLambdaId, kNuId, kMuId}) {
            fields_.SetFieldInUse(id, ExponentsEditable());
            // Exponents that cannot be edited all show the fixed text kMinusThird.
            if (!ExponentsEditable()) fields_.WriteText(id, kMinusThird);
        }
    }
}

// Has an effect only in 638. The fields are updated at once, so the exponents follow the new mode.
void GroundDataPresenter::SelectSizeMode(std::int32_t mode) {
    if (variant_ != Variant::SizeEffect638) return;
    sizeMode_ = mode != 0 ? 1 : 0;
    UpdateInputState();
}

// Resets the reference values and leaves phi, c, tanPhiB and cB alone; 367 and 373 do nothing. The
// exponents are reset to -0.3 in 377 but not in 638, where the mode governs them.
void GroundDataPresenter::ResetToInitialValues() {
    if (variant_ == Variant::Reference377) {
        lambda_ = mu_ = -0.3;
        co_ = ReferenceStress();
        bo_ = 1.0;
        for (int id : {kLambdaId, kMuId, kBoId}) fields_.ExchangeField(id, false);
        // co_ takes the reference stress in either case, but the field is refreshed only while it
        // is enabled, so the blank from UpdateInputState stays.
        if (CoEnabled()) fields_.ExchangeField(kCoId, false);
    } else if (variant_ == Variant::SizeEffect638) {
        co_ = qo_ = ReferenceStress();
        bo_ = 1.0;
        for (int id : {kCoId, kQoId, kBoId}) fields_.ExchangeField(id, false);
    }
}

}  // namespace pier::ui
