/*
 * Fills the material forms with one member's record and, after an accepted edit, fills them again.
 * The member and dialog, fixed at construction, choose the form id, the record read and the branch
 * of Display. Display reads the model and g_UnitSystem afresh on each call, so OnSettings has only
 * to call it again when EditMemberMaterial returns true.
 */
#include "abutment/ui/forms/member_material_forms.h"

#include <string>

#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/text/unit_label.h"
#include "common/model/globals.h"

namespace abutment::ui {

namespace {

constexpr int kStressKind = 21;
constexpr int kFirstTauCEdition = 3;

// Footing leaves the switch for the last return, which also takes a value outside the enum, so no
// path ends without a reference.
const CRcMaterial& MaterialOf(const CTarvoACalc& model, MaterialMember member) {
    switch (member) {
    case MaterialMember::Parapet: return model.GetParapetInfo().m_member.m_material;
    case MaterialMember::Wall: return model.GetWallInfo().m_member.m_material;
    case MaterialMember::Footing: break;
    }
    return model.GetFootingMemberRecord().m_material;
}

}  // namespace

int CMemberMaterialForm::FormIdOf(MaterialMember member, MaterialDialog dialog) {
    // Rows go by MaterialMember and columns by MaterialDialog, with no range check: the
    // enumerators must count 0 to 2 in the order of this table. Wall with SteelBar reads
    // ids[1][1], which is 556.
    static constexpr int ids[3][3] = {{559, 557, 558}, {554, 556, 555}, {359, 360, 361}};
    return ids[static_cast<int>(member)][static_cast<int>(dialog)];
}

void CMemberMaterialForm::Display() {
    const CRcMaterial material = MaterialOf(Model(), m_member);
    CUnitLabel units(g_UnitSystem);
    const std::string unit = units.GetText(kStressKind);
    // The value statics are right-aligned: the pattern's blanks stay.
    const char* stress = g_UnitSystem != 0 ? "%10.2f" : "%10.1f";
    switch (m_dialog) {
    case MaterialDialog::Concrete: {
        Out().SetText(kUnitCaption, "(単位：" + unit + ")");
        Out().SetNumber(kDesignStrength, stress, material.m_dDesignStrength, false);
        static constexpr struct {
            int control;
            int kind;
        } rows[] = {{1563, 0}, {1564, 1}, {1565, 2}, {1567, 5}, {1568, 6}, {1569, 7}, {1570, 8}};
        for (const auto& row : rows)
            Out().SetNumber(row.control, stress, material.m_concreteAllow.GetAllowableStress(row.kind), false);
        // Kind 3 stands apart from the rows above because it depends on the edition. Below index 3
        // its field is blanked, so no number of an earlier display remains.
        const bool tauC = g_CodeEdition >= kFirstTauCEdition;
        if (tauC)
            Out().SetNumber(kTauC, stress, material.m_concreteAllow.GetAllowableStress(3), false);
        else
            Out().SetText(kTauC, "");
        Out().Enable(kTauCCaption, tauC);
        break;
    }
    case MaterialDialog::SteelBar: {
        Out().SetText(kUnitCaption, "(単位：" + unit + ")");
        Out().SetText(kSteelGrade, material.m_strSteelGrade);
        // The ids are shared with the concrete form but not their meaning: 1565 takes kind 0 here
        // and kind 2 there.
        static constexpr struct {
            int control;
            int kind;
        } rows[] = {{1565, 0}, {1563, 1}, {1583, 2}, {1564, 3}, {1566, 4}, {1567, 5}};
        for (const auto& row : rows)
            Out().SetNumber(row.control, stress, material.m_rebarAllow.GetValue(row.kind), false);
        break;
    }
    case MaterialDialog::SectionConstant:
        Out().SetText(kEcUnit, unit);
        Out().SetText(kEsUnit, unit);
        Out().SetNumber(kModularRatio, "%8.2f", material.m_dModularRatio, false);
        Out().SetNumber(kEc, "%10.2e", material.m_dConcreteModulus, false);
        Out().SetNumber(kEs, "%10.2e", material.m_dSteelModulus, false);
        Out().SetNumber(kUltimateStrain, "%10.4f", material.m_dUltimateStrain, false);
        break;
    }
}

void CMemberMaterialForm::OnSettings() {
    if (EditMemberMaterial(Opener(), Document(), m_member, m_dialog)) Display();
}

}  // namespace abutment::ui
