#include "abutment/calc/positions/footing_check_roots.h"

#include "abutment/model/root/tarvo_acalc.h"
#include "common/rc/positions/check_position_root.h"

namespace abutment::calc {

namespace {

int SectionCount(int level1) {
    return level1 != 0 ? CTarvoACalc::kFootingSectionCount : CTarvoACalc::kFootingEqSectionCount;
}

std::int32_t RootState(const CTarvoACalc& model, int shear, int section, int layer, int level1) {
    if (layer == -1) {
        const std::int32_t lower = RootState(model, shear, section, 1, level1);
        return lower != 0 ? lower : RootState(model, shear, section, 0, level1);
    }
    const CCheckPositionRoot* root = GetFootingCheckRoot(model, shear, section, layer, level1);
    return root != nullptr ? root->m_nCalculated : 0;
}

std::size_t PositionCount(const CTarvoACalc& model, int shear, int section, int layer, int level1, int onlyEnabled) {
    const CCheckPositionRoot* root = GetFootingCheckRoot(model, shear, section, layer, level1);
    return root != nullptr ? root->GetPositionCount(onlyEnabled != 0 ? 1 : 0) : 0;
}

std::int32_t FailCount(const CTarvoACalc& model, int shear, int section, int layer, int level1) {
    const CCheckPositionRoot* root = GetFootingCheckRoot(model, shear, section, layer, level1);
    return root != nullptr ? root->m_nNgPositions : 0;
}

// Every list of the kind and level, in section and layer order.
template <class Work>
void ForEachRoot(CTarvoACalc& model, int shear, int level1, Work work) {
    for (int section = 0; section < SectionCount(level1); ++section)
        for (int layer = 0; layer < 2; ++layer) work(*GetFootingCheckRoot(model, shear, section, layer, level1));
}

bool AnyRootOn(CTarvoACalc& model, int shear, int level1) {
    bool on = false;
    ForEachRoot(model, shear, level1, [&](const CCheckPositionRoot& root) { on = on || root.m_nCalculated != 0; });
    return on;
}

}  // namespace

CCheckPositionRoot* GetFootingCheckRoot(CTarvoACalc& model, int shear, int section, int layer, int level1) {
    if (level1 != 0)
        return shear != 0 ? static_cast<CCheckPositionRoot*>(model.GetShearCheckRoot(section, layer))
                          : model.GetMomentCheckRoot(section, layer);
    return shear != 0 ? static_cast<CCheckPositionRoot*>(model.GetEqShearCheckRoot(section, layer))
                      : model.GetEqMomentCheckRoot(section, layer);
}

const CCheckPositionRoot* GetFootingCheckRoot(const CTarvoACalc& model, int shear, int section, int layer,
                                              int level1) {
    return GetFootingCheckRoot(const_cast<CTarvoACalc&>(model), shear, section, layer, level1);
}

std::int32_t GetMomentRootState(const CTarvoACalc& model, int section, int layer, int level1) {
    return RootState(model, 0, section, layer, level1);
}

std::int32_t GetShearRootState(const CTarvoACalc& model, int section, int layer, int level1) {
    return RootState(model, 1, section, layer, level1);
}

std::size_t GetMomentCheckPositionCount(const CTarvoACalc& model, int section, int layer, int level1, int onlyEnabled) {
    return PositionCount(model, 0, section, layer, level1, onlyEnabled);
}

std::size_t GetShearCheckPositionCount(const CTarvoACalc& model, int section, int layer, int level1, int onlyEnabled) {
    return PositionCount(model, 1, section, layer, level1, onlyEnabled);
}

std::int32_t GetMomentFailCount(const CTarvoACalc& model, int section, int layer, int level1) {
    return FailCount(model, 0, section, layer, level1);
}

std::int32_t GetShearFailCount(const CTarvoACalc& model, int section, int layer, int level1) {
    return FailCount(model, 1, section, layer, level1);
}

std::int32_t IsEqMomentCheckOk(const CTarvoACalc& model, int section, int layer) {
    const CRcPosition* first = GetFootingCheckPosition(model, 0, section, layer, 0, 0);
    return first != nullptr && first->IsEnabled() != 0 ? first->m_nPositionOk : 0;
}

CRcPosition* GetMomentCheckPosition(const CTarvoACalc& model, int section, int layer, std::ptrdiff_t& index,
                                    int onlyEnabled) {
    return FindListedPosition(GetFootingCheckRoot(model, 0, section, layer, 1), index, onlyEnabled);
}

CRcPosition* GetEqMomentCheckPosition(const CTarvoACalc& model, int section, int layer, std::ptrdiff_t& index,
                                      int onlyEnabled) {
    return FindListedPosition(GetFootingCheckRoot(model, 0, section, layer, 0), index, onlyEnabled);
}

CRcPosition* GetShearCheckPosition(const CTarvoACalc& model, int section, int layer, std::ptrdiff_t index) {
    return GetFootingCheckPosition(model, 1, section, layer, index, 1);
}

CRcPosition* GetFootingCheckPosition(const CTarvoACalc& model, int shear, int section, int layer,
                                     std::ptrdiff_t index, int level1) {
    const CCheckPositionRoot* root = GetFootingCheckRoot(model, shear, section, layer, level1);
    return root != nullptr ? root->GetPosition(index) : nullptr;
}

std::ptrdiff_t FindMomentCheckPositionAt(const CTarvoACalc& model, int section, int layer, double x,
                                         CRcPosition** position) {
    const CCheckPositionRoot* root = GetFootingCheckRoot(model, 0, section, layer, 1);
    if (root == nullptr) return -1;
    const std::ptrdiff_t index = root->FindPositionAt(x);
    CRcPosition* found = root->GetPosition(index);
    if (found == nullptr) return -1;
    if (position != nullptr) *position = found;
    return index;
}

void CountFailedPositions(CTarvoACalc& model, int shear, int level1) {
    ForEachRoot(model, shear, level1, [](CCheckPositionRoot& root) { root.CountActivePositions(); });
}

void UpdateMomentDoneFlag(CTarvoACalc& model, int, int) {
    model.SetCalcDone(CTarvoACalc::kFootingBending, AnyRootOn(model, 0, 1) ? 1 : 0);
}

void UpdateEqMomentDoneFlag(CTarvoACalc& model, int, int) {
    model.SetCalcDone(CTarvoACalc::kFootingEqBending, AnyRootOn(model, 0, 0) ? 1 : 0);
}

void UpdateShearDoneFlag(CTarvoACalc& model, int, int, int on) {
    if (on == 0) return;
    model.SetCalcDone(CTarvoACalc::kFootingShear, AnyRootOn(model, 1, 1) ? 1 : 0);
}

void MarkEqShearDone(CTarvoACalc& model, int section, int layer, int on) {
    if (on == 0) return;
    const CCheckPositionRoot* root = GetFootingCheckRoot(model, 1, section, layer, 0);
    if (root != nullptr && root->m_nCalculated != 0) model.SetCalcDone(CTarvoACalc::kFootingEqShear, 1);
}

void ResetFootingCheckPositions(CTarvoACalc& model) {
    for (int shear = 0; shear < 2; ++shear)
        for (int level1 = 0; level1 < 2; ++level1)
            ForEachRoot(model, shear, level1, [](CCheckPositionRoot& root) { root.ResetPositionFlags(); });
}

int GetCheckResultLineRange(const CTarvoACalc& model, int shear, int section, int layer, std::ptrdiff_t position,
                            std::ptrdiff_t firstLine, std::ptrdiff_t lastLine, ResultLineSpan& span, int level1) {
    const CCheckPositionRoot* root = GetFootingCheckRoot(model, shear, section, layer, level1);
    if (root == nullptr || root->m_nCalculated == 0) return 0;
    const CRcPosition* p = root->GetPosition(position);
    if (p == nullptr) return 0;
    return LocateResultLines(*p, firstLine, lastLine, span);
}

}  // namespace abutment::calc
