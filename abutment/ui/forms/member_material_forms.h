#pragma once
// The material forms of the abutment's three members, one form per member and dialog, all on the
// same control ids:
//
//                 parapet  wall  footing   dialog
//   concrete       559     554    359      "ｺﾝｸﾘｰﾄの許容応力度" (368)
//   steel bars     557     556    360      "鉄筋の許容応力度" (369)
//   section        558     555    361      "断面定数" (370)
//
// Each shows the member's material with the stress unit (kind 21) and, on the concrete form, τc
// only from edition index 3. The settings button (1183) opens the dialog on a copy of the material;
// OK copies it back, marks the document modified and clears the member's results: the parapet's
// bending and shear (0x3), the wall's bending and shear (0xC), the footing's four checks (0x1E0).
// A material change invalidates the shear checks with the bending ones, since they take the same
// material (material_openers.h).

#include "abutment/ui/dialogs/loads_parapet/material_openers.h"
#include "abutment/ui/forms/form_base.h"

namespace abutment::ui {

class CMemberMaterialForm : public CFormBase {
public:
    static constexpr int kSettingsButton = 1183;
    // Concrete and steel-bar forms.
    static constexpr int kUnitCaption = 1572, kDesignStrength = 1562, kTauC = 1566, kTauCCaption = 1571;
    static constexpr int kSteelGrade = 1568;
    // Section-constant form.
    static constexpr int kEcUnit = 1593, kEsUnit = 1594, kModularRatio = 1595, kEc = 1564, kEs = 1563,
                         kUltimateStrain = 1565;

    CMemberMaterialForm(int formId, FormContext& context, MaterialMember member, MaterialDialog dialog)
        : CFormBase(formId, context), m_member(member), m_dialog(dialog) {}
    CMemberMaterialForm(FormContext& context, MaterialMember member, MaterialDialog dialog)
        : CMemberMaterialForm(FormIdOf(member, dialog), context, member, dialog) {}
    void OnUpdate() override { Display(); }
    void Display() override;
    void OnSettings();

    // The form id of a member's form for a dialog.
    static int FormIdOf(MaterialMember member, MaterialDialog dialog);

private:
    MaterialMember m_member;
    MaterialDialog m_dialog;
};

}  // namespace abutment::ui
