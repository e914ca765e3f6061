#include "common/rc/check/rc_section_calc.h"

#include "common/model/forces/force_list.h"
#include "common/model/globals.h"
#include "common/model/units.h"
#include "common/rc/section/rc_base.h"
#include "common/rc/materials/rc_member.h"
#include "common/rc/check/rc_need_as.h"
#include "common/rc/section/rc_steel_bar_dan.h"
#include "common/rc/check/rc_stress_answer.h"
#include "common/rc/check/rc_yield_moment_info.h"
#include "common/rc/section/section_formulas.h"
#include "common/rc/section/section_root_search.h"
#include "common/rc/materials/steel_bar_allow_info.h"
#include "platform/core/message_service.h"

#include <algorithm>
#include <cmath>

namespace {

// Halvings and false-position steps of every search: the bound that the allowable-stress searches
// have always had.
constexpr int kMaxSearchSteps = 500;
// Upward steps of the resisting moment, 500 kN·m (tf·m) each: no member section of a bridge
// substructure resists a moment of 10^6 kN·m at its allowable stresses.
constexpr int kMaxMomentSteps = 2000;
// Upward steps of the yield-moment area search (the step doubles every fourth step).
constexpr int kMaxAreaSteps = 500;
}  // namespace

// ---- stresses ----

int CRcSectionCalc::CalcStresses(const CRcMember& member, CRcStressAnswerInfo* answer) {
    if (m_pSection == nullptr) return 0;
    m_pSection->SetDirection(m_nDirection);
    if (!SumSectionBars(member, m_dM)) return 0;
    return CalcStressesAtMoment(member, answer);
}

bool CRcSectionCalc::SumSectionBars(const CRcMember& member, double M) {
    m_pSection->CalcRebarSums(member, M);
    if (!(m_addedCompression.area > 0.0)) return true;
    return m_pSection->AddCompressionBars(member, m_addedCompression.area, m_addedCompression.depth) != 0;
}

int CRcSectionCalc::CalcStressesAtMoment(const CRcMember& member, CRcStressAnswerInfo* answer) {
    if (m_pSection == nullptr) return 0;
    answer->SetMoment(m_dM);
    answer->m_dAxialForce = m_dN;
    return m_pSection->CalcStresses(member, answer);
}

int CRcSectionCalc::CalcStressesForCases(const CRcMember& member, std::span<CRcSectionForces* const> records) {
    CRcStressAnswerInfo answer;
    for (CRcSectionForces* record : records) {
        if (record == nullptr || record->section == nullptr) return 0;
        m_pSection = record->section;
        m_dN = record->N;
        m_dM = record->M;
        if (CalcStresses(member, &answer) == 0) return 0;
        record->result = answer.m_dSigmaS;
    }
    return 1;
}

// ---- required tension bars ----

int CRcSectionCalc::CalcNeedAsForCases(const CRcMember& member, const CForceListRoot* cases, int caseIndex,
                                       int signFilter, double& maxArea, const CForceList* single) {
    if (m_pSection == nullptr) return 0;
    int first = caseIndex < 0 ? 0 : caseIndex;
    int last = caseIndex;
    if (caseIndex < 0) last = cases != nullptr ? static_cast<int>(cases->GetCount()) - 1 : 0;
    m_nGoverningCase = -1;
    m_pSection->SetUnitWidthMode(member.m_nUnitWidth);

    int previousDirection = -1;
    double ratio = 1.0;
    for (int index = first; index <= last; ++index) {
        const CForceList* forces = cases != nullptr ? cases->GetAt(index) : single;
        if (forces == nullptr) return 0;
        if ((signFilter == 1 && forces->m_dMx < 0.0) || (signFilter == 2 && forces->m_dMx > 0.0)) continue;
        if (forces->m_nDirection != previousDirection) {
            ratio = m_pSection->SetDirection(forces->m_nDirection);
            previousDirection = forces->m_nDirection;
        }
        m_dM = forces->m_dMx * ratio;
        m_dN = forces->m_dV * ratio;
        m_dN3 = forces->m_dVs * ratio;  // the case's vertical force without the live load

        m_pSection->CalcRebarSums(member, m_dM);
        CRcStressAnswerInfo answer;
        answer.SetMoment(m_dM);
        answer.m_dAxialForce = m_dN;
        m_pSection->CalcSectionProperties(member, &answer);

        CRcNeedAs record;
        member.GetAllowableStresses(*forces, record.m_dSigmaCa, record.m_dSigmaCaN, record.m_dSigmaSa,
                                    record.m_dSigmaSaC, &record.m_dTauA1);

        CRcCoverPair covers;
        const double tensionCover = m_pSection->GetTensionBarCover();
        const double compressionCover = m_pSection->GetCompressionBarCover();
        covers.m_dCover0 = m_dM >= 0.0 ? tensionCover : compressionCover;
        covers.m_dCover1 = m_dM >= 0.0 ? compressionCover : tensionCover;
        m_dTensionDepth = m_pSection->GetHeight() - tensionCover;

        if (m_nMode == 0 && m_nLeverArm != 0) {
            const double z = m_nFullHeightLever != 0 ? m_pSection->GetHeight() : m_dTensionDepth;
            // Without an allowable steel stress or a lever arm the formula has no value.
            if (!(record.m_dSigmaSa > 0.0) || !(z > 0.0)) {
                platform::ShowMessage(kRequiredRebarFailed);
                return 0;
            }
            record.m_dAsRequired = std::fabs(m_dM) * MomentFactor() / record.m_dSigmaSa / (0.85 * z);
        } else if (m_nYieldMethod != 0 && m_nMode == 2) {
            if (CalcYieldMomentRebar(member, &covers, &record) == 0) return 0;
        } else {
            if (SearchRequiredRebar(member, &answer, &covers, &record) == 0) return 0;
        }
        if (std::fabs(m_dM) <= 0.0001 && m_dN <= 0.0001) record.m_dAsRequired = 0.0;
        if (maxArea < record.m_dAsRequired) {
            maxArea = record.m_dAsRequired;
            m_nGoverningCase = index;
        }
    }
    return 1;
}

CRcSectionCalc::PhaseEnd CRcSectionCalc::RunSearchPhase(const CRcMember& member, CRcStressAnswerInfo* answer,
                                                        const CRcCoverPair* covers, CRcNeedAs* record,
                                                        bool steelPhase, double& area) {
    const double Ac = answer->m_dAc;
    const double maxArea = 0.3 * Ac;
    const double step = std::max(0.01 * Ac, 1.0);
    const double tolerance = IsSI() ? 0.001 : 0.01;
    // Steel: the bars stay in compression all over; concrete: the section is in tension all over.
    const int stopState = steelPhase ? kStressFullCompression : kStressFullTension;
    auto residual = [&] {
        return steelPhase ? answer->m_dSigmaS - record->m_dSigmaSa : answer->m_dSigmaC - record->m_dSigmaCa;
    };
    auto solve = [&](double A) {
        area = A;
        return m_pSection->Solve(member, answer, covers, m_dM, A, record) != 0;
    };

    double r = residual();
    if (std::fabs(r) < tolerance) return PhaseEnd::PhaseDone;
    double lo = area, rLo = r;
    for (int steps = 1;; ++steps) {
        if (steps > kMaxSearchSteps) {  // only an area limit that is not a number gets here
            platform::ShowMessage(kNotConverged);
            return PhaseEnd::Failed;
        }
        lo = area;
        rLo = r;
        if (!solve(area + step)) return PhaseEnd::Failed;
        r = residual();
        if (answer->m_nStressState == stopState || std::fabs(r) < tolerance) return PhaseEnd::PhaseDone;
        if (steps >= 2 && area > maxArea) return PhaseEnd::SearchDone;
        if (r * rLo <= 0.0) break;
    }
    double hi = area;
    for (int halvings = 0; halvings < kMaxSearchSteps; ++halvings) {
        if (!solve((lo + hi) / 2.0)) return PhaseEnd::Failed;
        r = residual();
        if (answer->m_nStressState == stopState || std::fabs(r) < tolerance) return PhaseEnd::PhaseDone;
        if (r * rLo > 0.0) {
            lo = area;
            rLo = r;
        } else {
            if (hi - lo < 0.0001) return PhaseEnd::PhaseDone;
            hi = area;
        }
    }
    platform::ShowMessage(kNotConverged);
    return PhaseEnd::Failed;
}

int CRcSectionCalc::SearchRequiredRebar(const CRcMember& member, CRcStressAnswerInfo* answer,
                                        const CRcCoverPair* covers, CRcNeedAs* record) {
    if (m_pSection == nullptr) return 0;
    double area = record->m_dAsRequired;
    bool forcedStart = false;
    if (!(area >= 0.1)) {
        area = 0.1;
        forcedStart = true;
    }
    if (m_pSection->Solve(member, answer, covers, m_dM, area, record) == 0) return 0;

    if (answer->m_nStressState != kStressFullCompression && answer->m_dSigmaS > record->m_dSigmaSa) {
        forcedStart = false;
        switch (RunSearchPhase(member, answer, covers, record, true, area)) {
        case PhaseEnd::Failed: return 0;
        case PhaseEnd::SearchDone: return 1;
        case PhaseEnd::PhaseDone: break;
        }
    }
    if (answer->m_dSigmaC <= record->m_dSigmaCa) {
        if (forcedStart) record->m_dAsRequired = 0.0;  // no bars needed at all
        return 1;
    }
    return RunSearchPhase(member, answer, covers, record, false, area) == PhaseEnd::Failed ? 0 : 1;
}

// ---- yield state ----

double CRcSectionCalc::ApplyConcreteStrips(const CRcMember& member, const CRcFootingYieldMomentInfo* record,
                                           bool moment) const {
    const double H = m_pSection->GetHeight();
    const double b = m_pSection->GetWidth();
    const double x = record->m_dX;
    double sum = 0.0;
    for (int k = 0; k < 50; ++k) {
        const double y = (0.01 + 0.02 * k) * H;  // strip centre
        if (!(y < x)) break;
        const double force = member.m_material.GetParabolaStress(record->StrainAtDepth(y)) * b * 0.02 * H;
        sum += moment ? force * (H / 2.0 - y) : force;
    }
    return sum;
}

double CRcSectionCalc::CalcConcreteForce(const CRcMember& member, const CRcFootingYieldMomentInfo* record) const {
    return ApplyConcreteStrips(member, record, false);
}

double CRcSectionCalc::CalcConcreteMoment(const CRcMember& member, const CRcFootingYieldMomentInfo* record) const {
    return ApplyConcreteStrips(member, record, true);
}

double CRcSectionCalc::ApplySteel(const CRcFootingYieldMomentInfo* record, const CRcLumpedSteel* steel, int face,
                                  bool moment) const {
    const double H = m_pSection->GetHeight();
    auto term = [&](double area, double y) {
        const double force = record->BarForce(y, area);
        return moment ? force * (H / 2.0 - y) : force;
    };
    if (face < 0) return steel != nullptr ? term(steel->area, steel->depth) : 0.0;
    double sum = 0.0;
    for (int i = 0; i < m_pSection->GetLayerCount(face); ++i) {
        const CRcSteelBarInfo* layer = m_pSection->GetBarLayer(face, i);
        if (layer != nullptr && layer->GetLayerArea() > 0.0001) sum += term(layer->GetLayerArea(), H - layer->GetCover());
    }
    return sum;
}

double CRcSectionCalc::CalcYieldResidual(const CRcMember& member, const CRcFootingYieldMomentInfo* record,
                                         const CRcLumpedSteel* steel, int face) const {
    return (CalcConcreteForce(member, record) + ApplySteel(record, steel, face, false)) * 0.001;
}

double CRcSectionCalc::CalcSteelMoment(const CRcFootingYieldMomentInfo* record, const CRcLumpedSteel* steel,
                                       int face) const {
    return ApplySteel(record, steel, face, true);
}

double CRcSectionCalc::CalcYieldStateMoment(const CRcMember& member, const CRcFootingYieldMomentInfo* record,
                                            const CRcLumpedSteel* steel, int face) const {
    return (CalcConcreteMoment(member, record) + CalcSteelMoment(record, steel, face)) / MomentFactor();
}

double CRcSectionCalc::GetFaceLayerSum(int face, int flag) const {
    double value = 0.0;
    for (int i = 0; i < m_pSection->GetLayerCount(face); ++i) {
        const CRcSteelBarInfo* layer = m_pSection->GetBarLayer(face, i);
        if (layer == nullptr || layer->GetLayerArea() < 0.00001) continue;
        if (flag == 0)
            value += layer->GetLayerArea();
        else
            value = std::max(value, m_pSection->GetHeight() - layer->GetCover());
    }
    return value;
}

int CRcSectionCalc::CalcYieldState(const CRcMember& member, CRcFootingYieldMomentInfo* record,
                                   const CRcLumpedSteel* steel, int face) {
    if (m_pSection == nullptr) return 0;
    const double H = m_pSection->GetHeight();
    const double d = record->m_dD;
    // Without a depth, a yield strain or tension steel below the first trial there is no state.
    if (!(H > 0.0) || !(record->m_dEpsSy > 0.0) || !(record->m_dSigmaSy > 0.0) || !(d > 0.01)) return 0;
    auto residualAt = [&](double x) {
        record->m_dX = x;
        record->UpdateEdgeStrain();
        return CalcYieldResidual(member, record, steel, face);
    };
    constexpr double kTolerance = 0.001;
    const double step = 0.05 * H;
    double x = 0.01;
    double previous = residualAt(x);
    bool found = std::fabs(previous) < kTolerance;
    for (int steps = 0; !found; ++steps) {
        x += step;
        if (x >= d || steps >= kMaxSearchSteps) return 0;  // a d inside the section takes 20 steps
        const double r = residualAt(x);
        if (std::fabs(r) < kTolerance) break;
        if (r * previous < 0.0) {
            double lo = x - step, hi = x;
            for (int halvings = 0;; ++halvings) {
                if (halvings >= kMaxHalvings) return 0;
                x = (lo + hi) / 2.0;
                const double rMid = residualAt(x);
                if (std::fabs(rMid) < kTolerance || hi - lo < 1e-7) break;
                if (rMid * previous > 0.0) {
                    lo = x;
                    previous = rMid;
                } else {
                    hi = x;
                }
            }
            break;
        }
        previous = r;
    }
    record->m_dMy = CalcYieldStateMoment(member, record, steel, face);
    record->m_dPhiY = record->m_dEpsC / (x / (IsSI() ? 1000.0 : 100.0));
    return std::isfinite(record->m_dMy) && std::isfinite(record->m_dPhiY) ? 1 : 0;
}

int CRcSectionCalc::SearchYieldRebar(const CRcMember& member, CRcFootingYieldMomentInfo* record,
                                     CRcLumpedSteel* steel) {
    const double target = std::fabs(m_dM);
    // More steel than the section holds cannot be placed: the search has failed by then.
    const double maxArea = m_pSection != nullptr ? m_pSection->GetWidth() * m_pSection->GetHeight() : 0.0;
    auto residualAt = [&](double area, double& r) {
        steel->area = area;
        if (CalcYieldState(member, record, steel, -1) == 0) return false;
        r = record->m_dMy - target;
        return true;
    };
    auto fail = [&] {
        platform::ShowMessage(kYieldMomentFailed);
        return 0;
    };
    constexpr double kTolerance = 0.01;

    double area = 0.0;
    double previous = 0.0;
    if (!residualAt(area, previous)) return fail();
    if (std::fabs(previous) < kTolerance) return 1;
    double step = 50.0;
    for (int steps = 0, sinceDoubling = 0;; ++steps) {
        area += step;
        if (++sinceDoubling == 4) {
            step *= 2.0;
            sinceDoubling = 0;
        }
        if (steps >= kMaxAreaSteps || !(area <= maxArea)) return fail();
        double r = 0.0;
        if (!residualAt(area, r)) return fail();
        if (std::fabs(r) < kTolerance) return 1;
        if (r * previous > 0.0) {
            previous = r;
            continue;
        }
        double lo = area - step, hi = area;
        for (int halvings = 0; halvings < kMaxHalvings; ++halvings) {
            const double mid = (lo + hi) / 2.0;
            if (!residualAt(mid, r)) return fail();
            if (std::fabs(r) < kTolerance || hi - lo < 0.001) return 1;
            if (r * previous > 0.0) {
                lo = mid;
                previous = r;
            } else {
                hi = mid;
            }
        }
        return fail();
    }
}

int CRcSectionCalc::CalcYieldMomentRebar(const CRcMember& member, const CRcCoverPair*, CRcNeedAs* record) {
    if (m_pSection == nullptr) return 0;
    CRcFootingYieldMomentInfo yield;
    yield.m_dSigmaSy = member.m_material.m_rebarAllow.GetValue(kSteelAllowYield);
    yield.m_dEpsSy = member.m_material.m_dSteelModulus > 0.0 ? yield.m_dSigmaSy / member.m_material.m_dSteelModulus : 0.0;
    yield.m_dD = m_pSection->GetTensionBarDepth();
    CRcLumpedSteel steel{0.0, m_dTensionDepth};
    if (SearchYieldRebar(member, &yield, &steel) == 0) return 0;
    record->m_dAsRequired = steel.area > 0.0 ? steel.area : 0.0;
    return 1;
}

int CRcSectionCalc::CalcBalancedRebar(const CRcMember& member, CRcFootingYieldMomentInfo* record, int face) {
    if (m_pSection == nullptr) return 0;
    const CRcMaterial& material = member.m_material;
    record->m_nStressState = kStressFailed;
    record->m_dSigmaSy = material.m_rebarAllow.GetValue(kSteelAllowYield);
    record->m_dEpsSy = material.m_dSteelModulus > 0.0 ? record->m_dSigmaSy / material.m_dSteelModulus : 0.0;
    const double H = m_pSection->GetHeight();
    int solved = 0;
    if (material.m_nRebarCheckPosition == 0) {
        record->m_dD = GetFaceLayerSum(face, 1);
        solved = CalcYieldState(member, record, nullptr, face);
    } else {
        record->m_dD = H - m_pSection->GetFaceBarCentroid(face);
        const CRcLumpedSteel steel{GetFaceLayerSum(face, 0), record->m_dD};
        solved = CalcYieldState(member, record, &steel, -1);
    }
    if (solved == 0) {
        platform::ShowMessage(kYieldMomentFailed);
        return 0;
    }
    const double d = H - m_pSection->GetFaceBarCentroid(face);
    const double b = m_pSection->GetWidth();
    record->m_dD = d;
    record->m_dAs = m_pSection->GetFaceBarArea(face);
    const double beta = RectangleStressBlockFactor(material.m_dDesignStrength);
    const double epsCu = material.m_dUltimateStrain;
    const double balanced = 0.85 * beta * d * b * epsCu * material.m_dDesignStrength /
                            ((record->m_dEpsSy + epsCu) * record->m_dSigmaSy);
    const double ratio = balanced / (b * d) * 100.0;
    if (!std::isfinite(balanced) || !std::isfinite(ratio)) return 0;  // no effective depth or width
    record->m_dBalancedAs = balanced;
    record->m_dBalancedAsHalf = balanced / 2.0;
    record->m_dBalancedRatio = ratio;
    record->m_dBalancedRatioHalf = ratio / 2.0;
    record->m_nStressState = kStressPartialCompression;
    return 1;
}

// ---- resisting moment ----

int CRcSectionCalc::CalcResistingMoment(const CRcMember& member, CRcStressAnswerInfo* answer, int sign) {
    if (m_pSection == nullptr) return 0;
    const double f = sign == 2 ? -1.0 : 1.0;
    m_pSection->SetDirection(m_nDirection);
    auto fail = [&] {
        platform::ShowMessage(kResistingMomentFailed);
        return 0;
    };
    if (!SumSectionBars(member, f * 1.0)) return fail();
    if (!(m_dSigmaSa > 0.0)) return fail();  // no allowable steel stress to reach
    auto trial = [&](double m) {
        m_dM = f * m;
        return CalcStressesAtMoment(member, answer) != 0;
    };
    auto finishAtZero = [&] {
        m_dM = 0.0;
        return 1;
    };
    const double g = IsSI() ? 0.1 : 1.0;

    // Steel: bracket the moment at which σs reaches σsa, then close in by false position.
    double mLo = 0.0, rLo = -100.0;
    double m = 1.0;
    if (!trial(m)) return 0;
    double r = answer->m_dSigmaS - m_dSigmaSa;
    for (int steps = 0; r < 0.0 && std::fabs(r) >= g; ++steps) {
        if (steps >= kMaxMomentSteps) return fail();
        mLo = m;
        rLo = r;
        m += 500.0;
        if (!trial(m)) return 0;
        r = answer->m_dSigmaS - m_dSigmaSa;
    }
    if (std::fabs(r) >= g) {
        double mHi = m, rHi = r;
        for (int steps = 0;; ++steps) {
            if (steps >= kMaxSearchSteps) return fail();
            const double bracket = mHi - mLo;
            m = mLo - rLo * (mHi - mLo) / (rHi - rLo);
            if (!trial(m)) return 0;
            r = answer->m_dSigmaS - m_dSigmaSa;
            if (std::fabs(r) < g || bracket <= 0.001) break;
            if (r > 0.0) {
                mHi = m;
                rHi = r;
            } else {
                mLo = m;
                rLo = r;
            }
            if (mHi < 0.0001) return finishAtZero();
        }
    }

    // Concrete: lower the moment until σc comes down to σca.
    if (answer->m_dSigmaC <= m_dSigmaCa) return 1;
    const double tolerance = g * m_dSigmaCa / m_dSigmaSa;
    double mHi = m;
    r = m_dSigmaCa - answer->m_dSigmaC;
    while (r < 0.0 && std::fabs(r) >= tolerance) {
        mHi = m;
        m *= 0.7;
        if (m < 1e-7) return finishAtZero();
        if (!trial(m)) return 0;
        r = m_dSigmaCa - answer->m_dSigmaC;
    }
    if (std::fabs(r) < tolerance) return 1;
    mLo = m;
    for (int steps = 0;; ++steps) {
        if (steps >= kMaxSearchSteps) return fail();
        if (mHi - mLo <= 0.001) return 1;
        m = (mLo + mHi) / 2.0;
        if (!trial(m)) return 0;
        r = m_dSigmaCa - answer->m_dSigmaC;
        if (std::fabs(r) < tolerance) return 1;
        if (r > 0.0)
            mLo = m;
        else
            mHi = m;
        if (mHi < 0.0001) return finishAtZero();
    }
}

int CRcSectionCalc::CalcResistingMomentForCases(const CRcMember& member, std::span<CRcSectionForces* const> records,
                                                int sign) {
    CRcStressAnswerInfo answer;
    for (CRcSectionForces* record : records) {
        if (record == nullptr || record->section == nullptr) return 0;
        m_pSection = record->section;
        m_dN = record->N;
        if (CalcResistingMoment(member, &answer, sign) == 0) return 0;
        record->result = m_dM;
    }
    return 1;
}
