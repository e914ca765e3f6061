/*
 * Edits four section constants directly in a working copy of the material, so Result() needs no
 * write-back step. CopyIn replaces that copy and must come before the fields are shown, because it
 * does not refresh them itself.
 */
#include "common/ui/dialogs/materials/section_constant_presenter.h"

#include "common/ui/dialogs/materials/material_fields.h"

namespace {
// Each field brings its own format, so no default format has to be set when the unit system
// changes.
fields::FieldSpec Spec(int id, const fields::Range& range, const char* format) {
    fields::FieldSpec setup;
    setup.id = id;
    setup.range = range;
    setup.family = fields::RangeFamily::B;
    setup.format = format;
    return setup;
}
}  // namespace

SectionConstantPresenter::SectionConstantPresenter(const SectionConstantIds& ids) : ids_(ids) {
    fields_.AddField(Spec(ids_.modularRatio, kModularRatioRange, "%8.2f"), material_.m_dModularRatio);
    fields_.AddField(Spec(ids_.concreteModulus, kModulusRange, "%10.2e"), material_.m_dConcreteModulus);
    fields_.AddField(Spec(ids_.steelModulus, kModulusRange, "%10.2e"), material_.m_dSteelModulus);
    fields_.AddField(Spec(ids_.ultimateStrain, kUltimateStrainRange, "%10.4f"), material_.m_dUltimateStrain);
}

void SectionConstantPresenter::CopyIn(const CRcMaterial& material, std::int32_t unitSystem, std::int32_t edition) {
    material_.Copy(material);
    unitSystem_ = unitSystem;
    edition_ = edition;
}

void SectionConstantPresenter::AutoSet() {
    {
        // The inner block restores the global unit system and edition before the fields are
        // redrawn. The calculations need the dialog's settings, not the program's current ones.
        const materials::SettingsScope settings(unitSystem_, edition_);
        material_.CalcConcreteModulus(kConcreteMember);
        material_.SetDefaultSteelModulus();
        material_.SetDefaultModularRatio(kConcreteMember);
        material_.CalcUltimateStrain();
    }
    // Passing false moves values from the material to the edits, replacing the text shown there.
    for (const int id : fields_.FieldIds()) fields_.ExchangeField(id, false);
}
