/*
 * Runs the material dialogs for the abutment's members. The member selects the record to edit and
 * the results to clear, while the dialog kind selects only the key, so the two choices are
 * independent. EditMemberMaterial joins them around a copy of the member's material.
 */
#include "abutment/ui/dialogs/loads_parapet/material_openers.h"

#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "common/rc/materials/rc_member.h"
#include "common/ui/dialogs/materials/material_fields.h"

namespace abutment::ui {

namespace {

CRcMember& MaterialMemberRecord(CTarvoACalc& model, MaterialMember member) {
    switch (member) {
    case MaterialMember::Parapet:
        return model.GetParapetInfo().m_member;
    case MaterialMember::Wall:
        return model.GetWallInfo().m_member;
    case MaterialMember::Footing:
        break;
    }
    // The footing ends here, and so would a member without a case of its own. A new member needs a
    // case both here and in MaterialClearMask, or its edits would land in the footing's record.
    return model.GetFootingMemberRecord();
}

}  // namespace

const forms::DialogKey& MaterialDialogKey(MaterialDialog dialog) {
    switch (dialog) {
    case MaterialDialog::Concrete:
        return kAbutmentConcreteAllowDialog;
    case MaterialDialog::SteelBar:
        return kAbutmentSteelBarAllowDialog;
    case MaterialDialog::SectionConstant:
        break;
    }
    return kAbutmentSectionConstantDialog;
}

std::int32_t MaterialClearMask(MaterialMember member) {
    switch (member) {
    case MaterialMember::Parapet:
        return materials::kAbutmentParapetClearMask;
    case MaterialMember::Wall:
        return materials::kAbutmentWallClearMask;
    case MaterialMember::Footing:
        break;
    }
    return materials::kAbutmentFootingClearMask;
}

bool EditMemberMaterial(forms::FormOpener& opener, CTamsoloDoc& document, MaterialMember member,
                        MaterialDialog dialog) {
    CTarvoACalc& model = document.GetModel();
    CRcMember& record = MaterialMemberRecord(model, member);
    MemberMaterialBlock block;
    block.material = record.m_material;
    block.unitSystem = model.GetOptionRecord().m_nUnitSystem;
    block.edition = model.GetOptionRecord().m_nCodeEdition;
    if (forms::OpenDialog(opener, MaterialDialogKey(dialog), block) != forms::kIdOk) return false;
    // The whole material is written back whichever dialog was open. The unit system and the code
    // edition only inform the dialog.
    record.m_material = block.material;
    document.SetModifiedFlag(true);
    model.ClearCalcDone(MaterialClearMask(member));
    return true;
}

}  // namespace abutment::ui
