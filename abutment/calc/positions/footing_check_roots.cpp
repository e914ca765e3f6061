#include "abutment/calc/positions/footing_check_roots.h"

#include "abutment/model/root/tarvo_acalc.h"

// The lists and their questions are the model's (FootingCheckRootSet, shared with the pier); here
// the abutment's names for them and its calculation-status bits.

namespace abutment::calc {

CCheckPositionRoot* GetFootingCheckRoot(CTarvoACalc& model, int shear, int section, int layer, int level1) {
    return model.GetFootingCheckRoot(shear, section, layer, level1);
}

const CCheckPositionRoot* GetFootingCheckRoot(const CTarvoACalc& model, int shear, int section, int layer,
                                              int level1) {
    return model.GetFootingCheckRoot(shear, section, layer, level1);
}

std::int32_t GetMomentRootState(const CTarvoACalc& model, int section, int layer, int level1) {
    return model.GetFootingCheckRootState(0, section, layer, level1);
}

std::int32_t GetShearRootState(const CTarvoACalc& model, int section, int layer, int level1) {
    return model.GetFootingCheckRootState(1, section, layer, level1);
}

std::size_t GetMomentCheckPositionCount(const CTarvoACalc& model, int section, int layer, int level1, int onlyEnabled) {
    return model.GetFootingCheckPositionCount(0, section, layer, level1, onlyEnabled);
}

std::size_t GetShearCheckPositionCount(const CTarvoACalc& model, int section, int layer, int level1, int onlyEnabled) {
    return model.GetFootingCheckPositionCount(1, section, layer, level1, onlyEnabled);
}

std::int32_t GetMomentFailCount(const CTarvoACalc& model, int section, int layer, int level1) {
    return model.GetFootingCheckFailCount(0, section, layer, level1);
}

std::int32_t GetShearFailCount(const CTarvoACalc& model, int section, int layer, int level1) {
    return model.GetFootingCheckFailCount(1, section, layer, level1);
}

std::int32_t IsEqMomentCheckOk(const CTarvoACalc& model, int section, int layer) {
    return model.GetFirstEqMomentPositionOk(section, layer);
}

CRcPosition* GetMomentCheckPosition(const CTarvoACalc& model, int section, int layer, std::ptrdiff_t& index,
                                    int onlyEnabled) {
    return FindListedPosition(model.GetMomentCheckRoot(section, layer), index, onlyEnabled);
}

CRcPosition* GetEqMomentCheckPosition(const CTarvoACalc& model, int section, int layer, std::ptrdiff_t& index,
                                      int onlyEnabled) {
    return FindListedPosition(model.GetEqMomentCheckRoot(section, layer), index, onlyEnabled);
}

CRcPosition* GetShearCheckPosition(const CTarvoACalc& model, int section, int layer, std::ptrdiff_t index) {
    return model.GetFootingCheckPosition(1, section, layer, index, 1);
}

CRcPosition* GetFootingCheckPosition(const CTarvoACalc& model, int shear, int section, int layer,
                                     std::ptrdiff_t index, int level1) {
    return model.GetFootingCheckPosition(shear, section, layer, index, level1);
}

std::ptrdiff_t FindMomentCheckPositionAt(const CTarvoACalc& model, int section, int layer, double x,
                                         CRcPosition** position) {
    return model.FindMomentCheckPositionAt(section, layer, x, position);
}

void CountFailedPositions(CTarvoACalc& model, int shear, int level1) { model.CountFailedFootingPositions(shear, level1); }

void UpdateMomentDoneFlag(CTarvoACalc& model, int, int) {
    model.SetCalcDone(CTarvoACalc::kFootingBending, model.AnyFootingCheckRootOn(0, 1) ? 1 : 0);
}

void UpdateEqMomentDoneFlag(CTarvoACalc& model, int, int) {
    model.SetCalcDone(CTarvoACalc::kFootingEqBending, model.AnyFootingCheckRootOn(0, 0) ? 1 : 0);
}

void UpdateShearDoneFlag(CTarvoACalc& model, int, int, int on) {
    if (on == 0) return;
    model.SetCalcDone(CTarvoACalc::kFootingShear, model.AnyFootingCheckRootOn(1, 1) ? 1 : 0);
}

void MarkEqShearDone(CTarvoACalc& model, int section, int layer, int on) {
    if (on == 0) return;
    const CCheckPositionRoot* root = model.GetFootingCheckRoot(1, section, layer, 0);
    if (root != nullptr && root->m_nCalculated != 0) model.SetCalcDone(CTarvoACalc::kFootingEqShear, 1);
}

void ResetFootingCheckPositions(CTarvoACalc& model) {
    for (int shear = 0; shear < 2; ++shear)
        for (int level1 = 0; level1 < 2; ++level1)
            model.ForEachFootingCheckRoot(shear, level1, [](CCheckPositionRoot& root) { root.ResetPositionFlags(); });
}

int GetCheckResultLineRange(const CTarvoACalc& model, int shear, int section, int layer, std::ptrdiff_t position,
                            std::ptrdiff_t firstLine, std::ptrdiff_t lastLine, ResultLineSpan& span, int level1) {
    return model.LocateFootingCheckResultLines(shear, section, layer, position, firstLine, lastLine, span, level1);
}

}  // namespace abutment::calc
