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

namespace {

// The walk over the footing's shear positions that lists the cases whose check target, shear span
// or Ss today's rules treat differently from the rules the stored results were computed by.
class ChangedShearCaseFinder {
public:
    ChangedShearCaseFinder(CVelquinDoc& doc, FootingRecheck* recheck, CShearCalcCheckRoot& list)
        : doc_(doc), model_(doc.GetModel()), recheck_(recheck), list_(list) {
        CFootingOption options;
        model_.GetFootingOption(options);
        momentAtPosition_ = options.Get(kFootShearDirectionMoment) != 0;
        spanCorrection_ = options.Get(kFootShearSpanCorrection) != 0;
        newEdition_ = g_CodeEdition >= 4;
        pile_ = model_.GetFoundationType() == 1;
    }

    // 1 when cases were listed and the user confirmed their recalculation (see the declaration).
    int Find() {
        // Before the 4th edition the moment at the position decided the upper side alone.
        if (momentAtPosition_ && !newEdition_) {
            model_.SetPostLoadState(1);
            full_ = false;
        }
        if (model_.IsCalcDone(CalcBit::FootingShear1, 0) != 0 && (!momentAtPosition_ || (newEdition_ && spanCorrection_)))
            if (!WalkLevel(1)) return 0;
        if (model_.IsCalcDone(CalcBit::FootingShear2, 0) != 0 && (!momentAtPosition_ || newEdition_))
            if (!WalkLevel(0)) return 0;
        if (list_.GetPositions().empty()) {
            model_.SetPostLoadState(1);
            return 0;
        }
        return recheck_ != nullptr && recheck_->ConfirmChangedCases(list_) ? 1 : 0;
    }

private:
    // The case forces of a section side at a distance (−1: the column face); no calculations, no
    // forces.
    bool CaseForces(int section, int side, double distance, int level1, CForceListRoot& out) {
        return recheck_ != nullptr && recheck_->CalcSectionCaseForces(doc_, section, side, distance, level1, out);
    }
    static bool MomentOf(const CForceListRoot& forces, std::size_t k, double& m) {
        const CForceList* list = forces.GetAt(static_cast<std::ptrdiff_t>(k));
        if (list != nullptr) m = list->m_dM;
        return list != nullptr;
    }

    // Every calculated section side of one level: the level-1 lists compare with the forces at each
    // position, the level-2 lists with the sign their results stored. False when forces fail.
    bool WalkLevel(int level1) {
        for (int section = 0; section < 4; ++section) {
            for (int side = 0; side < 2; ++side) {
                const CCheckPositionRoot& root =
                    level1 != 0 ? static_cast<const CCheckPositionRoot&>(*model_.GetShearCheckRoot(section, side))
                                : *model_.GetEqShearCheckRoot(section, side);
                if (root.m_nCalculated == 0) continue;
                int ss = 0;
                if (side == 1 || newEdition_)
                    ss = 1;
                else if (!full_)
                    continue;
                if (!WalkRoot(section, side, level1, ss, root)) return false;
            }
        }
        return true;
    }

    bool WalkRoot(int section, int side, int level1, int ss, const CCheckPositionRoot& root) {
        CForceListRoot atFace;
        if (!CaseForces(section, side, -1.0, level1, atFace)) return false;
        for (std::size_t p = 0; p < root.GetPositionCount(0); ++p) {
            const auto* position = dynamic_cast<const CRcShearPosition*>(root.GetPosition(static_cast<std::ptrdiff_t>(p)));
            if (position == nullptr || position->IsEnabled() == 0) continue;
            CForceListRoot atPosition;
            if (level1 != 0 && !CaseForces(section, side, position->m_dY, 1, atPosition)) return false;
            WalkCases(section, side, static_cast<std::int32_t>(p), level1, ss, *position, atFace, atPosition);
        }
        return true;
    }

    // The cases of one position; a position is listed once, with each of its changed cases.
    void WalkCases(int section, int side, std::int32_t p, int level1, int ss, const CRcShearPosition& position,
                   const CForceListRoot& atFace, const CForceListRoot& atPosition) {
        bool entered = false;
        for (std::size_t k = 0; k < position.GetResultCount(); ++k) {
            const auto* result =
                dynamic_cast<const CRcShearAnswerInfo*>(position.GetResult(static_cast<std::ptrdiff_t>(k), 1));
            double m0 = 0.0, mp = 0.0;
            if (!MomentOf(atFace, k, m0)) break;
            if (level1 != 0) {
                if (!MomentOf(atPosition, k, mp)) break;
            } else {
                if (result == nullptr) continue;
                mp = result->m_dSignValue;
            }
            const CaseChange change = JudgeCase(side, level1, ss, position, result, m0, mp);
            if (!change.Any()) continue;
            if (!entered) {
                list_.AddPosition(section, side, p, level1);
                entered = true;
            }
            list_.SetPointValues(static_cast<std::ptrdiff_t>(list_.GetPositions().size()) - 1, static_cast<std::int32_t>(k),
                                 change.mark, change.span, change.ss);
        }
    }

    // What changed for one case with the moments m0 at the column face and mp at the position.
    CaseChange JudgeCase(int side, int level1, int ss, const CRcShearPosition& position,
                         const CRcShearAnswerInfo* result, double m0, double mp) const {
        // What the span is compared by: the moment at the position, or at level 2 the moment its
        // result stored.
        const double spanMoment = level1 != 0 ? mp : (result != nullptr ? result->m_dMo : 0.0);
        const bool spanDiffers = std::fabs(spanMoment - m0) > kMomentTolerance;
        CaseChange change;
        if (!momentAtPosition_) {
            bool spanCheck = false;
            JudgeSign(side, m0, mp, change, spanCheck);
            const bool spanRule = level1 != 0 ? newEdition_ && spanCorrection_ : newEdition_;
            if (spanCheck && !pile_ && spanRule && spanDiffers) change.span = 1;
        } else if (!pile_ && result != nullptr && result->IsCalculated() != 0 && spanDiffers) {
            change.span = 1;
        }
        change.ss = SsChanged(ss, position, result);
        return change;
    }

    CVelquinDoc& doc_;
    CTarvoPCalc& model_;
    FootingRecheck* recheck_;
    CShearCalcCheckRoot& list_;
    bool momentAtPosition_ = false;
    bool spanCorrection_ = false;
    bool newEdition_ = false;
    bool pile_ = false;
    bool full_ = true;  // false: the upper side is left alone
};

}  // namespace

int CVelquinDoc::FindChangedShearCases(CShearCalcCheckRoot& list) {
    return ChangedShearCaseFinder(*this, m_recheck, list).Find();
}

}  // namespace pier
