/*
 * Shows one member's material in one of three layouts and sends a copy of it to the matching
 * dialog. A form holds no material of its own: it reaches the model's through the accessor in its
 * MaterialMember at each display and each edit, so it follows whatever the model holds then. The
 * same member record supplies the mask of results that an edit clears.
 */
#include "pier/ui/forms/materials/material_forms.h"

#include "common/model/globals.h"
#include "common/ui/dialogs/materials/material_fields.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/ui/forms/materials/material_blocks.h"

namespace pier::ui {

namespace {
CRcMaterial& BeamMaterial(CTarvoPCalc& model) { return model.GetBeamInfo().m_member.m_material; }
CRcMaterial& ColumnMaterial(CTarvoPCalc& model) { return model.GetColumnInfo().m_member.m_material; }
}  // namespace

const MaterialMember& BeamMaterialMember() {
    // Static because each form keeps a reference to this record, not a copy.
    static const MaterialMember member{&BeamMaterial, materials::kPierBeamClearMask};
    return member;
}

const MaterialMember& ColumnMaterialMember() {
    static const MaterialMember member{&ColumnMaterial, materials::kPierColumnClearMask};
    return member;
}

void CMaterialForm::Display() {
    const CRcMaterial& material = m_member.material(Model());
    const char* stress = materials::StressFormat(g_UnitSystem);
    switch (m_kind) {
    case Kind::Concrete: {
        Out().SetNumber(kDesignStrength, stress, material.m_dDesignStrength, false);
        const bool tauC = g_CodeEdition >= 3;
        for (int i = 0; i < 8; ++i) {
            // The control index and the kind part ways after 3, as kind 4 has no field: index 4
            // shows kind 5 and index 7 shows kind 8.
            const int kind = kConcreteKindOf[i];
            if (kind == 3 && !tauC)
                Out().SetText(kConcreteKinds[i], "");
            else
                Out().SetNumber(kConcreteKinds[i], stress, material.m_concreteAllow.GetAllowableStress(kind), false);
        }
        Out().Enable(kTauCLabel, tauC);
        Out().SetText(kUnitCaption, materials::StressUnitMarkup(g_UnitSystem, true));
        break;
    }
    case Kind::SteelBar:
        Out().SetText(kGrade, material.m_strSteelGrade);
        // Here the index is the kind itself, so the order of kSteelKinds matters: kind 2 goes to
        // control 1908, kind 5 to 1885.
        for (int kind = 0; kind < 6; ++kind)
            Out().SetNumber(kSteelKinds[kind], stress, material.m_rebarAllow.GetValue(kind), false);
        Out().SetText(kUnitCaption, materials::StressUnitMarkup(g_UnitSystem, true));
        break;
    case Kind::SectionConstant:
        // The two moduli use exponent form, 25000 reading 2.50e+04, and carry their own unit
        // captions because the ratio and the strain have none.
        Out().SetNumber(kModularRatio, "%8.2f", material.m_dModularRatio, false);
        Out().SetNumber(kConcreteModulus, "%10.2e", material.m_dConcreteModulus, false);
        Out().SetNumber(kSteelModulus, "%10.2e", material.m_dSteelModulus, false);
        Out().SetNumber(kUltimateStrain, "%10.4f", material.m_dUltimateStrain, false);
        Out().SetText(kConcreteModulusUnit, materials::StressUnitMarkup(g_UnitSystem));
        Out().SetText(kSteelModulusUnit, materials::StressUnitMarkup(g_UnitSystem));
        break;
    }
}

void CMaterialForm::OnSettings() {
    // Filled by position, so the values must follow the member order of MaterialBlock.
    MaterialBlock block{m_member.material(Model()), g_UnitSystem, g_CodeEdition};
    const forms::DialogKey& dialog = m_kind == Kind::Concrete   ? kConcreteAllowDialog
                              : m_kind == Kind::SteelBar ? kSteelBarAllowDialog
                                                         : kSectionConstantDialog;
    // The callback looks the material up again and is the one place here that writes to it.
    ExchangeSettings(dialog, block, [this](const MaterialBlock& edited) { m_member.material(Model()).Copy(edited.material); },
                     m_member.clearMask, false);
}

}  // namespace pier::ui
