// The document's check after loading. Documents before 3.00 have their level-2 footing results
// recomputed. Later versions changed which load cases a footing shear position checks (the sign of
// the moment at the column face against the one at the position), when the shear span is corrected
// and when Ss of the arranged bars counts: the cases of a stored document that these rules would
// treat differently are listed for the user, and rechecked once the user agrees.

#include "pier/model/document/velquin_doc.h"

#include "common/model/forces/force_list.h"
#include "common/model/globals.h"
#include "common/rc/check/rc_shear_answer.h"
#include "common/rc/positions/shear_recalc_points.h"
#include "pier/model/calc_status_bits.h"

#include <cmath>

namespace pier {

namespace {

constexpr double kMomentTolerance = 0.0001;
constexpr double kOneOver115 = 0.8695652173913044;  // d / 1.15 is the shear span's lower limit

struct CaseChange {
    std::int32_t mark = 0;  // 1 no longer checked ("×"), 2 newly checked ("○")
    std::int32_t span = 0;
    std::int32_t ss = 0;
    bool Any() const { return mark != 0 || span != 0 || ss != 0; }
};

// The sign rules: the upper side (0) takes a case in the sense M >= 0, the lower side (1) in the
// sense M <= 0. A case in the sense at the column face but not at the position becomes a check
// target ("○"), the other way round it stops being one ("×"); a case in the sense at both is
// looked at for its shear span.
void JudgeSign(int side, double m0, double mp, CaseChange& change, bool& spanCheck) {
    const auto inSense = [side](double m) { return side == 0 ? m >= 0.0 : m <= 0.0; };
    const bool atFace = inSense(m0), atPosition = inSense(mp);
    spanCheck = atFace && atPosition;
    if (atFace && !atPosition)
        change.mark = 2;
    else if (!atFace && atPosition)
        change.mark = 1;
}

// Ss of the arranged bars was computed with the shear span where d / 1.15 exceeds it.
std::int32_t SsChanged(int ss, const CRcShearPosition& position, const CRcShearAnswerInfo* result) {
    if (ss == 0 || position.m_nBarsArranged == 0 || result == nullptr || result->IsCalculated() == 0 ||
        result->m_nSpanLimit != 0)
        return 0;
    return position.m_dD * kOneOver115 > result->m_dA ? 1 : 0;
}

}  // namespace

void CVelquinDoc::CheckOldFileResults(const CZWIDInfo& loaded) {
    CTarvoPCalc& model = *m_model;
    if (m_recheck != nullptr && loaded.GetMajorVersion() < 3) {
        if (model.IsCalcDone(CalcBit::FootingShear2, 0) != 0)
            for (int section = 0; section < 4; ++section)
                for (int side = 0; side < 2; ++side) {
                    const CEqShearCheckRoot& root = *model.GetEqShearCheckRoot(section, side);
                    if (root.m_nCalculated == 0) continue;
                    for (std::size_t p = 0; p < root.GetPositionCount(0); ++p)
                        m_recheck->CheckShearPositionLevel2(*this, section, side, static_cast<std::ptrdiff_t>(p));
                }
        if (model.IsCalcDone(CalcBit::FootingMoment2, 0) != 0)
            for (int section = 0; section < 4; ++section) {
                CEqMomentCheckRoot& companion = *model.GetEqMomentCheckRoot(section, 1);
                for (int side = 0; side < 2; ++side) {
                    const CEqMomentCheckRoot& root = *model.GetEqMomentCheckRoot(section, side);
                    if (root.m_nCalculated == 0) continue;
                    for (std::size_t p = 0; p < root.GetPositionCount(0); ++p)
                        m_recheck->CalcFootingSectionForces(*this, section, side, static_cast<std::ptrdiff_t>(p),
                                                            companion);
                }
            }
    }

    if (model.IsPostLoadStateSet(3) != 0) return;
    CShearCalcCheckRoot list;
    if (FindChangedShearCases(list) == 0 || m_recheck == nullptr) return;
    for (std::size_t n = 0; n < list.GetPointCount(); ++n) {
        std::int32_t section = 0, side = 0, position = 0, level1 = 0;
        CShearCalcCheckInfo point;
        if (list.FindPoint(static_cast<std::ptrdiff_t>(n), section, side, position, level1, point) == 0) break;
        if (level1 != 0)
            m_recheck->CheckShearPositionLevel1(*this, section, side, position);
        else
            m_recheck->CheckShearPositionLevel2(*this, section, side, position);
    }
    model.SetPostLoadState(3);
}

int CVelquinDoc::FindChangedShearCases(CShearCalcCheckRoot& list) {
    CTarvoPCalc& model = *m_model;
    CFootingOption options;
    model.GetFootingOption(options);
    const bool momentAtPosition = options.Get(kFootShearDirectionMoment) != 0;
    const bool spanCorrection = options.Get(kFootShearSpanCorrection) != 0;
    const bool newEdition = g_CodeEdition >= 4;
    const bool pile = model.GetFoundationType() == 1;

    // Before the 4th edition the moment at the position decided the upper side alone.
    bool full = true;
    if (momentAtPosition && !newEdition) {
        model.SetPostLoadState(1);
        full = false;
    }
    // The case forces of a section side at a distance; no calculations, no forces.
    const auto caseForces = [&](int section, int side, double distance, int level1, CForceListRoot& out) {
        return m_recheck != nullptr && m_recheck->CalcSectionCaseForces(*this, section, side, distance, level1, out);
    };
    const auto momentOf = [](const CForceListRoot& forces, std::size_t k, double& m) {
        const CForceList* list = forces.GetAt(static_cast<std::ptrdiff_t>(k));
        if (list != nullptr) m = list->m_dM;
        return list != nullptr;
    };

    // One side's walk: the level-1 lists compare with the forces at each position, the level-2
    // lists with the sign their results stored.
    const auto walk = [&](int level1) -> bool {
        for (int section = 0; section < 4; ++section) {
            for (int side = 0; side < 2; ++side) {
                const CCheckPositionRoot& root = level1 != 0
                                                     ? static_cast<const CCheckPositionRoot&>(*model.GetShearCheckRoot(section, side))
                                                     : *model.GetEqShearCheckRoot(section, side);
                if (root.m_nCalculated == 0) continue;
                int ss = 0;
                if (side == 1 || newEdition)
                    ss = 1;
                else if (!full)
                    continue;
                CForceListRoot atFace;
                if (!caseForces(section, side, -1.0, level1, atFace)) return false;
                for (std::size_t p = 0; p < root.GetPositionCount(0); ++p) {
                    const auto* position = dynamic_cast<const CRcShearPosition*>(root.GetPosition(static_cast<std::ptrdiff_t>(p)));
                    if (position == nullptr || position->IsEnabled() == 0) continue;
                    CForceListRoot atPosition;
                    if (level1 != 0 && !caseForces(section, side, position->m_dY, 1, atPosition)) return false;
                    bool entered = false;
                    for (std::size_t k = 0; k < position->GetResultCount(); ++k) {
                        const auto* result = dynamic_cast<const CRcShearAnswerInfo*>(
                            position->GetResult(static_cast<std::ptrdiff_t>(k), 1));
                        double m0 = 0.0, mp = 0.0;
                        if (!momentOf(atFace, k, m0)) break;
                        if (level1 != 0) {
                            if (!momentOf(atPosition, k, mp)) break;
                        } else {
                            if (result == nullptr) continue;
                            mp = result->m_dSignValue;
                        }
                        // What the span is compared by: the moment at the position, or at level 2
                        // the moment its result stored.
                        const double spanMoment = level1 != 0 ? mp : (result != nullptr ? result->m_dMo : 0.0);
                        const bool spanDiffers = std::fabs(spanMoment - m0) > kMomentTolerance;
                        CaseChange change;
                        if (!momentAtPosition) {
                            bool spanCheck = false;
                            JudgeSign(side, m0, mp, change, spanCheck);
                            const bool spanRule = level1 != 0 ? newEdition && spanCorrection : newEdition;
                            if (spanCheck && !pile && spanRule && spanDiffers) change.span = 1;
                        } else if (!pile && result != nullptr && result->IsCalculated() != 0 && spanDiffers) {
                            change.span = 1;
                        }
                        change.ss = SsChanged(ss, *position, result);
                        if (!change.Any()) continue;
                        if (!entered) {
                            list.AddPosition(section, side, static_cast<std::int32_t>(p), level1);
                            entered = true;
                        }
                        list.SetPointValues(static_cast<std::ptrdiff_t>(list.GetPositions().size()) - 1,
                                            static_cast<std::int32_t>(k), change.mark, change.span, change.ss);
                    }
                }
            }
        }
        return true;
    };

    if (model.IsCalcDone(CalcBit::FootingShear1, 0) != 0 && (!momentAtPosition || (newEdition && spanCorrection)))
        if (!walk(1)) return 0;
    if (model.IsCalcDone(CalcBit::FootingShear2, 0) != 0 && (!momentAtPosition || newEdition))
        if (!walk(0)) return 0;

    if (list.GetPositions().empty()) {
        model.SetPostLoadState(1);
        return 0;
    }
    return m_recheck != nullptr && m_recheck->ConfirmChangedCases(list) ? 1 : 0;
}

}  // namespace pier
