/*
 * Edits a working copy of a material, so the caller's object stays untouched until it takes
 * Result(). The stresses live in values_, which the fields edit; LoadValues copies them out of
 * material_ and Result() writes them back. CopyIn must come before the fields are shown.
 */
#include "common/ui/dialogs/materials/concrete_allow_presenter.h"

#include "common/ui/dialogs/materials/material_fields.h"

ConcreteAllowPresenter::ConcreteAllowPresenter(const ConcreteAllowIds& ids) : ids_(ids) {
    fields_.AddField(materials::StressFieldSpec(ids_.designStrength), material_.m_dDesignStrength);
    // Position and kind part ways after index 3: index 4 edits kind 5, so values_ is indexed
    // through kShownKinds.
    for (std::size_t i = 0; i < kShownKinds.size(); ++i)
        fields_.AddField(materials::StressFieldSpec(ids_.kinds[i]), values_[static_cast<std::size_t>(kShownKinds[i])]);
}

void ConcreteAllowPresenter::CopyIn(const CRcMaterial& material, std::int32_t unitSystem, std::int32_t edition) {
    material_.Copy(material);
    unitSystem_ = unitSystem;
    edition_ = edition;
    fields_.SetDefaultFormat(materials::StressFormat(unitSystem_));
    LoadValues();
}

void ConcreteAllowPresenter::LoadValues() {
    for (int kind = 0; kind < CConcreteAllowInfo::kValueCount; ++kind)
        values_[static_cast<std::size_t>(kind)] = material_.m_concreteAllow.GetAllowableStress(kind);
}

const CRcMaterial& ConcreteAllowPresenter::Result() {
    // All kinds are written, including kind 4, which has no edit and returns with the value
    // LoadValues read.
    for (int kind = 0; kind < CConcreteAllowInfo::kValueCount; ++kind)
        material_.m_concreteAllow.SetAllowableStress(kind, values_[static_cast<std::size_t>(kind)]);
    return material_;
}

// With the pier ids, kind 5 is found at index 4 and gives 1902, while kind 4 gives -1.
int ConcreteAllowPresenter::IdOfKind(int kind) const {
    for (std::size_t i = 0; i < kShownKinds.size(); ++i) {
        if (kShownKinds[i] == kind) return ids_.kinds[i];
    }
    return -1;
}

void ConcreteAllowPresenter::UpdateTauC() {
    const int id = IdOfKind(kTauCKind);
    fields_.SetFieldInUse(id, TauCEnabled());
    if (!TauCEnabled()) fields_.WriteText(id, "");
}

void ConcreteAllowPresenter::AutoSet() {
    // The rule keeps the values of kinds it gives none for, so it starts from the values shown.
    Result();
    // The rule reads the global unit system and edition, so both are set to the dialog's values
    // until this scope ends.
    const materials::SettingsScope settings(unitSystem_, edition_);
    material_.m_concreteAllow.SetFromDesignStrength(material_.m_dDesignStrength, kConcreteMember);
    LoadValues();
    for (const int id : fields_.FieldIds()) fields_.ExchangeField(id, false);
}
