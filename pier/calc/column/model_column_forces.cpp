/*
 * Sums the forces of one load case on the column section at a height z above the column base.
 * ForcesAt clears the caller's F, then adds the superstructure reactions, the body weight with its
 * inertia, the arbitrary loads and last the step earth pressure, which takes the sums so far as
 * input. The parts also go into the force table when one is given. Above the base the earth
 * pressure depends on the stored result of the base section, so that result has to exist first.
 * ScopedColumnCut moves the column base in the shared pier record, and code run during its
 * lifetime sees the moved base.
 */
#include "pier/calc/column/model_column_forces.h"

#include "common/model/forces/force_list.h"
#include "common/model/forces/force_table.h"
#include "common/model/loads/anyload_info.h"
#include "common/model/loads/assign_anyload_info.h"
#include "common/model/loads/calc_case_base.h"
#include "common/model/soil/earth_press_info.h"
#include "common/model/soil/water_level_info.h"
#include "common/rc/positions/rc_result_base.h"
#include "pier/calc/calc_rounding.h"
#include "pier/calc/column/column_heights.h"
#include "pier/calc/column/column_water_relation.h"
#include "pier/calc/earth/step_earth_pressure.h"
#include "pier/calc/forces/body_weight_forces.h"
#include "pier/calc/forces/superstructure_forces.h"
#include "pier/calc/loads/arbitrary_load_forces.h"
#include "pier/calc/shapes/footing_profile.h"
#include "pier/model/column/pier_column_info.h"
#include "pier/model/column/sections/column_moment_root.h"
#include "pier/model/tarvo_pcalc.h"
#include "platform/core/message_service.h"

#include <memory>

namespace pier::calc {

namespace column_forces {

// Heights below this count as the column base, so a tiny remainder in z does not lead to the
// branches that need a stored base result.
constexpr double kTolerance = 0.0001;
constexpr int kSuperstructure = 0;
constexpr int kBodyWeight = 1;
constexpr int kStepEarthPressure = 9;
constexpr int kArbitraryLoads = 16;

// Values other than 1 and 2 give 0, which ForcesAt takes as a case without inertia: kh is stored
// as 0 and the body adds no horizontal force.
double InertiaSign(int inertiaDirection) {
    if (inertiaDirection == 1) return 1.0;
    if (inertiaDirection == 2) return -1.0;
    return 0.0;
}

// The case variant's result of the section among the results of the direction; null when absent.
const CRcResultBase* FindCaseResult(const CColumnMomentRoot* section, const CForceList& F) {
    if (section == nullptr) return nullptr;
    const int d = F.m_nDirection == 1 ? 1 : 0;
    // The first result that agrees in case index, inertia direction and buoyancy is taken;
    // agreement in the case index alone is not enough, since one case can have several variants.
    for (std::size_t i = 0; i < section->GetResultCount(d); ++i) {
        const CRcResultBase* r = section->GetResult(d, static_cast<std::ptrdiff_t>(i), 0);
        if (r != nullptr && r->GetCaseIndex() == F.m_nCaseIndex && r->GetInertiaDirection() == F.m_nInertiaDirection &&
            r->GetBuoyancy() == F.m_nBuoyancy)
            return r;
    }
    return nullptr;
}

}  // namespace column_forces

using namespace column_forces;

double ColumnBaseLevel(const CTarvoPCalc& model) { return model.GetStructPier().m_dColumnBaseLevel; }

// saved_ is read through pier_, so pier_ must stay declared before it. A nested cut adds its z to
// the level already moved, which works as long as the cuts end in reverse order.
ScopedColumnCut::ScopedColumnCut(CTarvoPCalc& model, double z)
    : pier_(model.GetStructPierRecord()), saved_(pier_.m_dColumnBaseLevel) {
    pier_.m_dColumnBaseLevel = saved_ + z;
}

// Restoring here also covers early returns and exceptions; otherwise every later calculation would
// start from the raised base.
ScopedColumnCut::~ScopedColumnCut() { pier_.m_dColumnBaseLevel = saved_; }

void CalcBodyAboveLevel(CTarvoPCalc& model, int direction, double level, CForceList& out) {
    CForceList column;
    CalcBeamWeightForces(model, direction, out, 1, level);
    CalcColumnWeightForces(model, direction, column, 1, level);
    out.Add(column);
}

// The index counts from 0 and the text from 1, so index 2 is reported as case 3.
std::string ColumnCaseMissingText(int direction, std::size_t caseCount, std::ptrdiff_t index) {
    const std::string cases = std::string(direction == 0 ? "橋軸方向" : "橋軸直角方向") + "の荷重ケース";
    if (caseCount == 0) return cases + "が設定されていません";
    return cases + " " + std::to_string(index + 1) + " がありません";
}

const CTarvoCalcCaseBase* ModelColumnCaseForces::Case(int direction, int index) const {
    return model_.GetCalcCase(direction, index);
}

std::size_t ModelColumnCaseForces::CaseCount(int direction) const { return model_.GetCalcCaseCount(direction); }

double ModelColumnCaseForces::PierHeight() const { return PierHeightOf(model_.GetStructPier()); }

double ModelColumnCaseForces::ColumnHeight() const { return ColumnHeightOf(model_.GetStructPier()); }

// Returns 0 when the case is missing, the arbitrary loads fail or a needed base result is absent.
// Except for the missing case, F and the table may by then hold part of the sums, so a caller must
// not use them after a 0.
int ModelColumnCaseForces::ForcesAt(int sectionIndex, CForceList& F, double z, int anyloadFlag,
                                    CForceTableRoot* table) {
    const int direction = F.m_nDirection;
    const CTarvoCalcCaseBase* c = model_.GetCalcCase(direction, F.m_nCaseIndex);
    if (c == nullptr) {
        platform::ShowMessage(ColumnCaseMissingText(direction, model_.GetCalcCaseCount(direction), F.m_nCaseIndex));
        return 0;
    }
    // The steps below still read the case index, inertia direction and buoyancy from F, so they
    // rely on Clear leaving these in place.
    F.Clear();
    const double sign = InertiaSign(F.m_nInertiaDirection);
    F.m_dValue2 = sign != 0.0 ? model_.GetKhInfo().GetColumnKh(direction) : 0.0;
    const double level = ColumnBaseLevel(model_) + z;

    CForceList super;
    if (CalcSuperstructureForces(model_, direction, F.m_nCaseIndex, F.m_nInertiaDirection, super, 1, level) != 0) {
        if (table != nullptr) AddColumnForceElement(*table, kSuperstructure, super, 1.0);
        F.m_dV += super.m_dV;
        F.m_dH += super.m_dH;
        // Both moments of the superstructure already have the signs of F and are added as they
        // are, unlike the body's Mx below.
        F.m_dM += super.m_dMx + super.m_dMy;
        F.m_dVs += super.m_dVs;
        F.m_dMxs += super.m_dMs;
    }

    CForceList body;
    CalcBodyAboveLevel(model_, direction, level, body);
    if (table != nullptr) AddColumnForceElement(*table, kBodyWeight, body, sign);
    // With sign -1 and a body of V 1000, Mx 50, H 200 and My 800, F gains V 1000, H -200 and M -50
    // - 800 = -850. m_dVs and m_dMxs take the weight only, without the inertia.
    F.m_dV += body.m_dV;
    F.m_dM -= body.m_dMx;
    F.m_dVs += body.m_dV;
    F.m_dMxs -= body.m_dMx;
    if (sign != 0.0) {
        F.m_dH += sign * body.m_dH;
        F.m_dM += sign * body.m_dMy;
    }

    const bool earthPressure =
        IsStepDirection(model_, direction) && column_.m_bEarthPressForce != 0 && c->GetEarthPressure() != 0;
    if (earthPressure && table != nullptr) {
        // An empty element stands in the table while the arbitrary loads are collected;
        // AddStepEarthPressure later replaces it with the real forces or removes it when the
        // pressure does not act.
        table->RemoveForcesOfKind(kStepEarthPressure);
        auto element = std::make_unique<CForceTableElement>();
        element->m_nKind = kStepEarthPressure;
        table->AddOrReplaceForce(std::move(element));
    }

    CForceList anyloads;
    const int added = CollectArbitraryLoadForces(model_, table, direction, F.m_nCaseIndex, F.m_nInertiaDirection,
                                                 F.m_nBuoyancy, anyloads, level, AnyloadCalcTarget::Column, anyloadFlag);
    // A negative count is a failure, while 0 only means that no arbitrary load applies here.
    if (added < 0) return 0;
    if (added > 0) {
        if (table != nullptr) AddColumnForceElement(*table, kArbitraryLoads, anyloads, 1.0);
        F.m_dV += anyloads.m_dV;
        F.m_dH += anyloads.m_dH;
        F.m_dM += anyloads.m_dMy - anyloads.m_dMx;
        F.m_dVs += anyloads.m_dVs;
        F.m_dMxs -= anyloads.m_dMxs;
    }

    if (!earthPressure) return 1;
    // This has to come last, because the pressure calculation receives the V, H and M summed so
    // far as the forces of the case.
    return AddStepEarthPressure(sectionIndex, *c, F, z, table);
}

int ModelColumnCaseForces::AddStepEarthPressure(int sectionIndex, const CTarvoCalcCaseBase& c, CForceList& F,
                                                double z, CForceTableRoot* table) {
    const int direction = F.m_nDirection;
    const double s = model_.GetStepSign(direction);
    const int seismic = F.m_nInertiaDirection != 0 ? 1 : 0;
    CEarthPressInfo* record = GetStepEarthPressInfo(model_, StepPressureMember::Column, 1);
    if (record == nullptr) return 1;
    // Base and water level are read before any cut is made. Read inside the cut they would already
    // include z, and the subtraction of z below would count it twice.
    const double base = ColumnBaseLevel(model_);
    // -1.0 stands for no water: it stays when buoyancy is ignored, and a water level below the
    // base is passed on as -1.0 too.
    double water = -1.0;
    if (F.m_nBuoyancy != 0) {
        CWaterLevelInfo info;
        model_.GetWaterLevel(info, seismic);
        water = info.m_dHw - base;
    }

    // The case variant's result of the section (the column's first one by default).
    const auto sectionResult = [&] {
        if (baseSection_ != nullptr) return FindCaseResult(baseSection_, F);
        return FindCaseResult(column_.GetSection(sectionIndex >= 0 ? sectionIndex : 0, 1), F);
    };
    // The pressure as the element of the table: V, H and My with the step's sign, Mx with its
    // opposite, so that the element's My + Mx is its moment about the height.
    CForceTableElement element;
    element.m_nKind = kStepEarthPressure;
    bool acts = false;
    // The pressure is calculated afresh at the base in either input method, and above the base
    // unless the forces were entered. Entered forces above the base are scaled from the base
    // result in the other branch.
    if (z < kTolerance || record->m_nInputMethod != 1) {
        if (!(z < kTolerance)) {
            // Above the base the pressure acts only where the base's result took it.
            const CRcResultBase* result = sectionResult();
            // Without the base result it cannot be told whether the pressure acts, so the
            // calculation fails instead of leaving the pressure out unnoticed.
            if (result == nullptr) return 0;
            acts = result->FindElement(kStepEarthPressure) != nullptr;
        }
        if (z < kTolerance || acts) {
            CForceList caseForces, pressure;
            caseForces.m_dV = F.m_dV;
            caseForces.m_dH = F.m_dH;
            caseForces.m_dMx = F.m_dM;
            // The cut lasts to the end of this block, so the pressure and its lever arms refer to
            // z. With water 5 above the base and z 2, the water level passed on is 3.
            const ScopedColumnCut cut(model_, z);
            const StepPressureResult r =
                CalcStepEarthPressureForces(model_, direction, seismic, F.m_nBuoyancy, StepPressureMember::Column, 0, 1,
                                            water < 0.0 ? -1.0 : water - z, caseForces, pressure,
                                            StepPressureMode::Case, c.m_nOverload);
            acts = r.acts != 0;
            element.m_dV = pressure.m_dV;
            // With s = -1 and a pressure of H 100, My 150 and Mx 20, the element gets H -100, My
            // -150 and Mx 20, so its moment is -130.
            element.m_dH = s * pressure.m_dH;
            element.m_dMy = s * pressure.m_dMy;
            element.m_dMx = -s * pressure.m_dMx;
        }
    } else {
        // Entered forces hold only their values at the base: above it they fall off linearly to
        // nothing at the earth top R.
        const CRcResultBase* result = sectionResult();
        if (result == nullptr) return 0;
        const CForceTableElement* atBase = result->FindElement(kStepEarthPressure);
        const double R = record->m_dH - base;
        // With R 4 and z 1, u is 0.75 and a base V of 200 becomes 150. From z = R upwards u is 0
        // or less and nothing acts; the test on R also avoids a division by zero.
        const double u = R > 0.0 ? (R - z) / R : 0.0;
        acts = atBase != nullptr && u > 0.0;
        if (acts) {
            element.m_dV = RoundForce(atBase->m_dV * u);
            element.m_dH = RoundForce(atBase->m_dH * u);
            element.m_dMx = RoundForce(atBase->m_dMx * u);
            element.m_dMy = RoundForce(atBase->m_dMy * u);
        }
    }
    if (!acts) {
        // Takes out the empty element that ForcesAt put in, so the table shows no earth pressure
        // that does not act.
        if (table != nullptr) table->RemoveForcesOfKind(kStepEarthPressure);
        return 1;
    }
    if (table != nullptr) table->AddOrReplaceForce(std::make_unique<CForceTableElement>(element));
    const double moment = element.m_dMy + element.m_dMx;
    F.m_dV += element.m_dV;
    F.m_dH += element.m_dH;
    F.m_dM += moment;
    F.m_dVs += element.m_dV;
    F.m_dMxs += moment;
    return 1;
}

// The heights come in the order the loads are found, neither sorted nor cleared of duplicates, and
// the list is empty when the case does not exist.
std::vector<double> ModelColumnCaseForces::AnyloadHeights(int direction, int caseIndex, int buoyancy) {
    std::vector<double> heights;
    const CTarvoCalcCaseBase* c = model_.GetCalcCase(direction, caseIndex);
    if (c == nullptr) return heights;
    const double base = ColumnBaseLevel(model_);
    const double top = base + ColumnHeight();
    const double offset = model_.GetFootingThickness();
    // A concentrated load's level is its second position above the footing's top at the toe.
    const auto take = [&](const CAnyloadInfo& load, int mode, int modelLoad) {
        const double level = load.m_dValues[4] + offset;
        if (IsAnyloadOnColumn(load, mode, buoyancy, modelLoad, 1, level, base, top) != 0)
            heights.push_back(RoundLength(level - base));
    };
    CAnyloadInfo load;
    // Loads of the model are tested with their own target, those assigned to the case with the
    // target of the assignment slot. This first loop ends at the first index for which no load is
    // found.
    for (std::ptrdiff_t i = 0; model_.GetAnyload(load, i); ++i) take(load, load.m_nTarget, 1);
    for (std::int32_t k = 0; k < c->GetAssignCount(); ++k) {
        CAssignAnyloadInfo slot;
        const std::int32_t number = c->GetAssignedAnyload(k, slot);
        if (number >= 0 && model_.GetAnyload(load, number)) take(load, slot.m_nTarget, 0);
    }
    return heights;
}

}  // namespace pier::calc
