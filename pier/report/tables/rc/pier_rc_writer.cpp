/*
 * Answers the questions of the shared RC writers by looking them up in the pier model. Each method
 * asks the context for the model at the moment of the call and keeps nothing, so a model replaced
 * by a load is picked up by the next call. Where a check root is tested and found missing, null is
 * passed on for the writer to handle.
 */
#include "pier/report/tables/rc/pier_rc_writer.h"

#include "common/pile/stability/eq_case_root.h"
#include "common/rc/check/rc_shear_answer.h"
#include "common/rc/materials/rc_member.h"
#include "common/rc/positions/level2_check_roots.h"
#include "common/rc/positions/shear_check_position.h"
#include "pier/calc/beam/beam_case_forces.h"
#include "pier/calc/footing/footing_options_of.h"
#include "pier/model/beam/beam_shear_positions.h"
#include "pier/model/beam/pier_beam_info.h"
#include "pier/model/loads/beam_calc_case_info.h"
#include "pier/model/tarvo_pcalc.h"

namespace pier {

const CTarvoCalcCaseBase* PierRcSource::CalcCase(int direction, int index, bool beamList) const {
    // The same direction and index name different cases in the two lists, so beamList must match
    // the list the index came from.
    if (beamList) return calc::GetBeamCalcCase(context_.Model().GetBeamInfo(), direction, index);
    return context_.Model().GetCalcCase(direction, index);
}

bool PierRcSource::FootingShearSpanOption() const {
    return calc::FootingOptionsOf(context_.Model()).Get(kFootShearSpanCorrection) != 0;
}

const CShearCheckRoot* PierRcSource::FootingShearRoot(int section, int side) const {
    return context_.Model().GetShearCheckRoot(section, side);
}

const CRcShearAnswerInfo* PierRcSource::BeamShearResult(int side, int direction, int positionIndex) const {
    const CPierBeamShearRoot* root = context_.Model().GetBeamInfo().GetShearRoot(side, direction);
    if (root == nullptr) return nullptr;
    // Null also comes back when the position has no result or its result is of another type, since
    // the cast then yields null.
    return dynamic_cast<const CRcShearAnswerInfo*>(root->GetPositionResult(positionIndex, 0));
}

const CRcResultRootBase* PierRcSource::FootingLevel2Position(int kind, int section, int side, int index) const {
    const CTarvoPCalc& model = context_.Model();
    // Kind 0 is the moment check; every other value falls through to the shear check.
    if (kind == 0) {
        const CEqMomentCheckRoot* root = model.GetEqMomentCheckRoot(section, side);
        return root != nullptr ? root->GetPosition(index) : nullptr;
    }
    const CEqShearCheckRoot* root = model.GetEqShearCheckRoot(section, side);
    return root != nullptr ? root->GetPosition(index) : nullptr;
}

const CTarvoSafetyLV2Base* PierRcSource::Level2Case(int direction, int index) const {
    return context_.Model().GetEqCaseRoot().GetCase(direction, index);
}

// Type 1 is the pile foundation; every other type answers false.
bool PierRcSource::PileFoundation() const { return context_.Model().GetFoundationType() == 1; }

double PierRcSource::FootingShearTauC() const {
    return context_.Model().GetFootingMember().m_material.m_concreteAllow.GetAllowableStress(kConcreteShearTauC);
}

}  // namespace pier
