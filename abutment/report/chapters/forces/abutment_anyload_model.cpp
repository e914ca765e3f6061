/*
 * Answers the shared arbitrary-load tables by forwarding to the abutment model, with single-load
 * forces worked out by a calculator built on the same model. The model is held by reference and
 * must outlive this object.
 */
#include "abutment/report/chapters/forces/abutment_anyload_model.h"

#include "abutment/model/root/tarvo_acalc.h"
#include "common/model/forces/force_list.h"

namespace abutment {

// forces_ is built from distributed_, so distributed_ has to stay declared before it in the class.
AbutmentAnyloadModel::AbutmentAnyloadModel(const CTarvoACalc& model)
    : model_(model), distributed_(model), forces_(model, distributed_) {}

bool AbutmentAnyloadModel::GetAnyload(CAnyloadInfo& out, int index) const { return model_.GetAnyload(out, index) != 0; }

int AbutmentAnyloadModel::StepDirection() const { return model_.GetStepDirection(); }

double AbutmentAnyloadModel::MemberCentreOffset(int direction) const { return model_.GetWallCentreOffset(direction); }

double AbutmentAnyloadModel::FootingLength(int direction) const { return model_.GetFootingLength(direction); }

void AbutmentAnyloadModel::LoadForce(int direction, const CAnyloadInfo& load, CForceList& out, int& bits,
                                     int atMember) const {
    // Cleared first so that bits left by an earlier load don't carry over.
    bits = 0;
    forces_.CalcSingleAnyloadForce(direction, load, out, &bits, atMember);
}

}  // namespace abutment
