#include "pier/calc/footing/footing_check_access.h"

#include "pier/calc/footing/footing_section_data.h"
#include "pier/calc/footing/section_overhang.h"
#include "pier/calc/footing/footing_section_geometry.h"
#include "pier/model/calc_status_bits.h"
#include "pier/model/tarvo_pcalc.h"

namespace pier::calc {

namespace {

CRcResultBase* FirstPositionResult(const CRcPosition* position) {
    return position != nullptr ? position->GetResult(0, 0) : nullptr;
}

}  // namespace

int FootingCheckRootIndex(int shear, int section, int side, int level1) {
    return side + 2 * section + 8 * (shear != 0 ? 1 : 0) + 16 * (level1 != 0 ? 0 : 1);
}

int GetFootingCheckRootCount(const CTarvoPCalc& model, int shear, int section, int side, int level1) {
    return static_cast<int>(model.GetFootingCheckPositionCount(shear, section, side, level1, 0));
}

double GetFootingCheckPositionValue(const CTarvoPCalc& model, int shear, int section, int side, std::ptrdiff_t index,
                                    double& reference, double& overhang, int level1) {
    const CRcPosition* position = GetFootingCheckPosition(model, shear, section, side, index, level1);
    if (position == nullptr) return -1.0;
    reference = position->m_dReference;
    overhang = GetFootingOverhang(model, section);
    return position->m_dDistance;
}

CRcResultBase* GetMomentCheckResult(const CTarvoPCalc& model, int section, int side, std::ptrdiff_t position,
                                    std::ptrdiff_t result) {
    const CRcPosition* p = GetFootingCheckPosition(model, 0, section, side, position, 1);
    return p != nullptr ? p->GetResult(result, 0) : nullptr;
}

CRcResultBase* GetShearCheckResult(const CTarvoPCalc& model, int section, int side, std::ptrdiff_t position,
                                   std::ptrdiff_t result) {
    const CRcPosition* p = GetFootingCheckPosition(model, 1, section, side, position, 1);
    return p != nullptr ? p->GetResult(result, 0) : nullptr;
}

std::int32_t GetFootingCheckResultKind(const CTarvoPCalc& model, int shear, int section, int side,
                                       std::ptrdiff_t position, int level1) {
    const CRcResultBase* first = FirstPositionResult(GetFootingCheckPosition(model, shear, section, side, position, level1));
    return first != nullptr ? first->GetAttribute() : 0;
}

std::size_t GetEqPositionResultCount(const CTarvoPCalc& model, int shear, int section, int side,
                                     std::ptrdiff_t position) {
    const CRcPosition* p = GetFootingCheckPosition(model, shear, section, side, position, 0);
    return p != nullptr ? p->GetResultCount() : 0;
}

int GetEqCheckPositionCaseCount(const CTarvoPCalc& model, int shear, int section, int side, std::ptrdiff_t position) {
    return static_cast<int>(GetEqPositionResultCount(model, shear, section, side, position));
}

bool GetEqCheckPositionDistances(const CTarvoPCalc& model, int section, int side, std::ptrdiff_t position, int shear,
                                 double& first, double& second) {
    const CRcPosition* p = GetFootingCheckPosition(model, shear, section, side, position, 0);
    if (p == nullptr) return false;
    first = SectionDistance(model, section, p->m_dDistance);
    second = GetMomentCollectLevel(model, section, side, -1.0, 0, 1);
    return true;
}

std::size_t SumAnyloadEntries(const CTarvoPCalc& model, int shear, int section, int side, std::ptrdiff_t position,
                              int level1) {
    const CRcPosition* p = GetFootingCheckPosition(model, shear, section, side, position, level1);
    if (p == nullptr) return 0;
    std::size_t sum = 0;
    for (std::size_t i = 0; i < p->GetResultCount(); ++i) sum += p->GetResult(static_cast<std::ptrdiff_t>(i), 0)->GetAnyloadCount();
    return sum;
}

int LocateAnyloadRows(const CTarvoPCalc& model, int shear, int section, int side, std::ptrdiff_t position,
                      std::ptrdiff_t firstRow, std::ptrdiff_t lastRow, AnyloadRowSpan& span, int level1) {
    return model.LocateFootingCheckResultLines(shear, section, side, position, firstRow, lastRow, span, level1);
}

int PositionHasLoadKind(const CTarvoPCalc& model, int shear, int section, int side, std::ptrdiff_t position,
                        int level1, std::int32_t kind) {
    const CRcPosition* p = GetFootingCheckPosition(model, shear, section, side, position, level1);
    if (p == nullptr) return 0;
    for (std::size_t i = 0; i < p->GetResultCount(); ++i)
        if (p->GetResult(static_cast<std::ptrdiff_t>(i), 0)->FindElement(kind) != nullptr) return 1;
    return 0;
}

}  // namespace pier::calc
