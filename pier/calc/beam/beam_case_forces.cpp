#include "pier/calc/beam/beam_case_forces.h"

#include "common/model/forces/force_list.h"
#include "common/model/text/design_rounding.h"
#include "common/model/units.h"
#include "common/rc/materials/rc_member.h"
#include "common/rc/positions/rc_result_base.h"
#include "pier/calc/beam/beam_weight_forces.h"
#include "pier/model/beam/pier_beam_info.h"
#include "pier/model/loads/beam_calc_case_info.h"
#include "pier/model/loads/shoe_load_info.h"
#include "pier/model/loads/shoe_load_position.h"
#include "platform/core/message_service.h"

#include <cmath>
#include <memory>
#include <span>

namespace pier::calc {

namespace beam_cases {

constexpr double kTolerance = 0.0001;

// The case's identity and the attributes its allowable stresses depend on.
void TakeCase(const CPierBeamInfo& beam, const CBeamCalcCaseInfo& c, int index, CForceList& F) {
    F.m_nCaseIndex = index;
    F.m_nInertiaDirection = c.m_inertiaDirection != CaseInertiaDirection::None ? 1 : 0;
    F.m_nAttributes[CaseAllowFields::kCollisionAttribute] = c.m_nCollision;
    F.m_dCaseFactor = c.m_dIncreaseFactor;
    if (c.GetUseDeadLoadSigmaSa() != 0) {
        F.m_nAttributes[CaseAllowFields::kOwnRebarAllowAttribute] = 1;
        F.m_dValue1 = beam.m_dDeadSigmaSa;
    }
}

void TakeCase(const CForceList& F, CRcResultBase& R) {
    R.SetCaseIndex(F.m_nCaseIndex);
    R.m_nInertiaDirection = F.m_nInertiaDirection;
    R.m_nCollision = F.m_nAttributes[CaseAllowFields::kCollisionAttribute];
    R.m_dIncreaseFactor = F.m_dCaseFactor;
}

}  // namespace beam_cases

const CBeamCalcCaseInfo* GetBeamCalcCase(const CPierBeamInfo& beam, int kind, int index) {
    return dynamic_cast<const CBeamCalcCaseInfo*>(beam.GetCalcCase(kind, index));
}

int AddBeamBearingLoads(const CapBeamModel& model, int caseIndex, int side, int kind, int loadType, double x,
                        CForceList& F) {
    using beam_cases::kTolerance;
    F.Clear();
    const CBeamCalcCaseInfo* c = GetBeamCalcCase(model.beam, kind, caseIndex);
    if (c == nullptr) return 0;
    const double s = CapBeamModel::SideSign(side);
    const double L = model.BeamLength(side);
    const int nF = ForceDecimals();
    for (int line = 0; line < 2; ++line) {
        const CShoeLoadPositionArr* bearings = model.bearings[static_cast<std::size_t>(line)];
        if (bearings == nullptr) continue;
        const auto n = static_cast<std::ptrdiff_t>(bearings->GetCount());
        for (std::ptrdiff_t step = 0; step < n; ++step) {
            const std::ptrdiff_t k = side == 1 ? n - 1 - step : step;
            CShoeLoadPosition position;
            bearings->GetPosition(k, position);
            const double l = position.m_dX * s;
            if (l - x <= -kTolerance) break;
            if (l - L > kTolerance) continue;
            const double R = c->GetShoeLoadValue(line, k, loadType);
            BeamCaseForce(F) += R;
            F.m_dM += RoundDesignValue(R * (l - x), nF);
        }
    }
    return 1;
}

int AddBeamCaseForceElement(CRcResultBase* result, int kind, int elementKind, const CForceList& F) {
    if (result == nullptr) return 1;
    if (elementKind == 1) {
        if (std::fabs(F.m_dV) < beam_cases::kTolerance) return 1;
        return AddBeamForceElement(*result, 1, BeamCaseForce(F), kind == 1 ? F.m_dMys : F.m_dM, kind);
    }
    return AddBeamForceElement(*result, elementKind, BeamCaseForce(F), F.m_dM, kind);
}

int GetForceOfBeamByCase(const CapBeamModel& model, int side, int kind, int caseIndex, double x, CForceList& F,
                         CRcResultBase* R) {
    const CBeamCalcCaseInfo* c = GetBeamCalcCase(model.beam, kind, caseIndex);
    if (c == nullptr) return 0;
    beam_cases::TakeCase(model.beam, *c, caseIndex, F);
    if (R != nullptr) beam_cases::TakeCase(F, *R);

    CalcBeamSelfWeightForces(model, side, kind, x, F, -1);
    if (AddBeamCaseForceElement(R, kind, 1, F) == 0) return 0;

    CForceList reactions;
    CForceList part;
    const int vertical[] = {CShoeLoadInfo::kDeadLoad, CShoeLoadInfo::kLiveLoad};
    const int horizontal[] = {CShoeLoadInfo::kHorizontal};
    for (int loadType : kind == 0 ? std::span<const int>(vertical) : std::span<const int>(horizontal)) {
        if (AddBeamBearingLoads(model, caseIndex, side, kind, loadType, x, part) == 0) return 0;
        BeamCaseForce(reactions) += BeamCaseForce(part);
        reactions.m_dM += part.m_dM;
    }
    if (AddBeamCaseForceElement(R, kind, 0, reactions) == 0) return 0;

    F.m_dM += reactions.m_dM;
    BeamCaseForce(F) += BeamCaseForce(reactions);
    F.m_dV = 0.0;
    F.m_dMx = F.m_dM;
    if (kind == 1) {
        F.m_dMx = std::fabs(F.m_dMx);
        BeamCaseForce(F) = std::fabs(BeamCaseForce(F));
    }
    BeamDesignShear(F) = BeamCaseForce(F);
    return 1;
}

int CalcBeamMomentForces(const CapBeamModel& model, int side, int kind, double x, CPierBeamMomentRoot& root,
                         CForceListRoot& forces) {
    root.DeleteResults();
    forces.RemoveAll();
    for (std::size_t i = 0; i < model.beam.GetCalcCaseCount(kind); ++i) {
        std::unique_ptr<CRcResultBase> result = root.CreateResult();
        auto F = std::make_unique<CForceList>();
        if (result == nullptr) return 0;
        if (GetForceOfBeamByCase(model, side, kind, static_cast<int>(i), x, *F, result.get()) == 0) return 0;
        result->SetMoment(F->m_dMx);
        result->SetShear(BeamDesignShear(*F));
        result->m_dAxialForce = F->m_dV;
        root.AddResult(std::move(result));
        forces.AddForceList(std::move(F));
    }
    return 1;
}

int CalcBeamShearForces(const CapBeamModel& model, int side, int kind, CPierBeamShearPosition& position,
                        CForceListRoot& forces, CForceListRoot& supportForces) {
    if (model.beam.GetCheckFlag(side, kind) == 0) {
        platform::ShowMessage(kBeamMomentNotChecked);
        return 0;
    }
    position.DeleteResults();
    forces.RemoveAll();
    supportForces.RemoveAll();
    for (std::size_t i = 0; i < model.beam.GetCalcCaseCount(kind); ++i) {
        const int caseIndex = static_cast<int>(i);
        std::unique_ptr<CRcResultBase> result = position.CreateResult();
        auto F = std::make_unique<CForceList>();
        auto support = std::make_unique<CForceList>();
        if (result == nullptr) return 0;
        if (GetForceOfBeamByCase(model, side, kind, caseIndex, position.m_dDistance, *F, result.get()) == 0) return 0;
        result->SetMoment(F->m_dMx);
        result->SetShear(BeamDesignShear(*F));
        result->m_dAxialForce = F->m_dV;
        if (GetForceOfBeamByCase(model, side, kind, caseIndex, model.beam.m_dSupportOffset, *support, nullptr) == 0)
            return 0;
        position.AddResult(std::move(result));
        forces.AddForceList(std::move(F));
        supportForces.AddForceList(std::move(support));
    }
    return 1;
}

}  // namespace pier::calc
