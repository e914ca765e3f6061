/*
 * Tells whether the direct foundation's ground slope counts for a stability result, and reads one
 * superload value from a load case. The index overload of SlopeAppliesToResult finds the result
 * and hands it to the reference overload, which asks HasSlopeInDirection first and GetSlopeSign
 * last. The model is only read, and a nonzero direction counts as 1.
 */
#include "abutment/calc/earth/case_queries.h"

#include "abutment/model/loads/calc_case_info.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "common/model/loads/superload_quantity.h"
#include "common/model/stability/safety_direct_info.h"
#include "common/pile/stability/safety_results.h"

#include <cstddef>

namespace abutment::calc {

namespace {

constexpr double kSlopeQueryAngleTolerance = 0.0001;

}  // namespace

double GetSlopeSign(const CTarvoACalc& model, int direction) {
    const int d = direction != 0 ? 1 : 0;
    if (d == model.GetStepDirection()) return model.GetStepSign(d);
    return model.GetSafetyDirectRecord().m_nSlopePosition == 2 ? -1.0 : 1.0;
}

int HasSlopeInDirection(const CTarvoACalc& model, int direction) {
    const int d = direction != 0 ? 1 : 0;
    const CTarvoSafetyDirectInfo& direct = model.GetSafetyDirectRecord();
    // The slope position is asked only across the step; in the step direction the angle alone
    // decides.
    if (d != model.GetStepDirection() && direct.m_nSlopePosition == 0) return 0;
    return direct.m_slopes[static_cast<std::size_t>(d)].m_dBeta > kSlopeQueryAngleTolerance ? 1 : 0;
}

int SlopeAppliesToResult(const CTarvoACalc& model, int direction, int resultIndex) {
    const CTarvoSafetyBase* result = model.FindSafetyResult(direction != 0 ? 1 : 0, resultIndex);
    return result != nullptr && SlopeAppliesToResult(model, direction, *result) ? 1 : 0;
}

bool SlopeAppliesToResult(const CTarvoACalc& model, int direction, const CTarvoSafetyBase& result) {
    const CTarvoSafetyDirectInfo& direct = model.GetSafetyDirectRecord();
    if (HasSlopeInDirection(model, direction) == 0 || direct.m_nSlopeCapacityMethod == 0) return false;
    if (direct.m_nStepBackSlope != 0) return true;
    // With a sign of -1.0 a force of 50 gives -50 and the slope drops out, while a force of -50
    // gives 50 and it counts; a zero force passes for either sign.
    return GetSlopeSign(model, direction) * result.m_caseRecord.m_dH >= 0.0;
}

double GetCaseSuperloadValue(const CTarvoACalc& model, int direction, int caseIndex) {
    const CTarvoCalcCaseInfo* calcCase = model.GetCalcCases().GetCalcCase(direction != 0 ? 1 : 0, caseIndex);
    return calcCase != nullptr ? calcCase->m_superload.GetValue(SuperloadQuantity::DeadLoadV) : 0.0;
}

}  // namespace abutment::calc
