/*
 * Answers what the shared RC report writers ask about the abutment by reading the model behind
 * context_ at the moment of each call. Nothing read is kept here, so a changed model shows at the
 * next question. The footing's level-2 style is not read from the model but is a fixed set of
 * choices.
 */
#include "abutment/report/tables/rc/abutment_rc_writer.h"

#include "abutment/model/footing/footing_option.h"
#include "abutment/model/loads/calc_case_info.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "common/pile/stability/eq_case_root.h"
#include "common/rc/materials/rc_member.h"
#include "common/rc/positions/level2_check_roots.h"
#include "common/rc/positions/shear_check_position.h"

namespace abutment {

// A negative direction gives null before the model is asked, as a beam list does; otherwise
// direction and index go to the model as given.
const CTarvoCalcCaseBase* AbutmentRcSource::CalcCase(int direction, int index, bool beamList) const {
    if (beamList || direction < 0) return nullptr;
    return context_.Model().GetCalcCases().GetCalcCase(direction, index);
}

bool AbutmentRcSource::FootingShearSpanOption() const {
    return context_.Model().GetFootingOptionRecord().Get(kFootShearSpanCorrection) != 0;
}

const CShearCheckRoot* AbutmentRcSource::FootingShearRoot(int section, int side) const {
    return context_.Model().GetShearCheckRoot(section, side);
}

// Kind 0 looks among the moment check roots, any other kind among the shear ones. Where the
// section and side have no root the result is null, so the caller has to test it.
const CRcResultRootBase* AbutmentRcSource::FootingLevel2Position(int kind, int section, int side, int index) const {
    const CTarvoACalc& model = context_.Model();
    if (kind == 0) {
        const CEqMomentCheckRoot* root = model.GetEqMomentCheckRoot(section, side);
        return root != nullptr ? root->GetPosition(index) : nullptr;
    }
    const CEqShearCheckRoot* root = model.GetEqShearCheckRoot(section, side);
    return root != nullptr ? root->GetPosition(index) : nullptr;
}

const CTarvoSafetyLV2Base* AbutmentRcSource::Level2Case(int direction, int index) const {
    return context_.Model().GetEqCaseRoot().GetCase(direction, index);
}

// Type 1 is piles, the second choice of the foundation type picker.
bool AbutmentRcSource::PileFoundation() const { return context_.Model().GetFoundationType() == 1; }

double AbutmentRcSource::FootingShearTauC() const {
    return context_.Model().GetFootingMemberRecord().m_material.m_concreteAllow.GetAllowableStress(kConcreteShearTauC);
}

report::RcReportSource::Level2Style AbutmentRcSource::FootingLevel2Style() const {
    Level2Style style;
    style.shearTableJoinsReduction = true;
    style.directCaptionNamesMotion = false;
    style.hoopDashesWithoutArrangement = false;
    style.yieldPointAsStress = false;
    style.effectiveDepthFactor = kEffectiveDepthFactor;
    return style;
}

}  // namespace abutment
