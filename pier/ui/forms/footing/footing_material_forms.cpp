/*
 * Gives the shared material forms access to the footing's material record inside the model, paired
 * with the mask of results its change clears.
 */
#include "pier/ui/forms/footing/footing_material_forms.h"

#include "common/ui/dialogs/materials/material_fields.h"
#include "pier/model/tarvo_pcalc.h"

namespace pier::ui {

namespace {
CRcMaterial& FootingMaterial(CTarvoPCalc& model) { return model.GetFootingMemberRecord().m_material; }
}  // namespace

const MaterialMember& FootingMaterialMember() {
    static const MaterialMember member{&FootingMaterial, materials::kPierFootingClearMask};
    return member;
}

}  // namespace pier::ui
