/*
 * Finds the load cases whose footing-shear result no longer fits the current options, and re-runs
 * the positions that hold them. ListShearRecheckCases recomputes the decisive values at each
 * section, compares them with what each enabled position stores, and collects the differing cases
 * per position. FootingShearRecheckRun::ListAndRerun passes that list to the confirm step and, on
 * an answer of 1, to the rerun step entry by entry. The steps are injected functions, and
 * MakeDocumentShearRecheckSteps binds the ones that compute on the model. Entries hold indices
 * rather than pointers, so the position lists have to keep their order between listing and re-run.
 */
#include "abutment/calc/footing/footing_shear_recheck.h"

#include "abutment/calc/checks/abutment_input_bounds.h"
#include "abutment/calc/footing/footing_check_runs.h"
#include "abutment/calc/positions/footing_check_roots.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "common/model/forces/force_list.h"
#include "common/model/globals.h"
#include "common/rc/positions/check_position_root.h"
#include "common/rc/positions/rc_position.h"

#include <cmath>

namespace abutment::calc {

namespace {

constexpr double kSpanTolerance = 0.0001;

// Zero is a target for both bar sides. A value going from 0.0 to 5.0 therefore changes nothing for
// side 0 but takes the case out of side 1.
bool IsShearTarget(int side, double v) { return side == 0 ? v >= 0.0 : v <= 0.0; }

struct RecheckRule {
    std::int32_t x = 0;  // "せん断照査方向判定用ﾓｰﾒﾝﾄ位置"
    bool spanMarks = false;  // the shear span may have changed (non-pile, E ≥ 4, level 1 also Y ≠ 0)
    bool pile = false;
};

// The case k of a position compared: n today's decisive value, o the stored one, span the value the
// span test compares n with; computed whether the stored result was computed.
bool CompareRecheckCase(const RecheckRule& rule, int side, int k, double n, double o, double span, bool computed,
                        ShearRecheckCase& out) {
    const bool spanChanged = std::fabs(n - span) > kSpanTolerance;
    out = ShearRecheckCase{k, 0, 0};
    // With a nonzero x the sign of the value no longer selects the cases, so kind stays 0 and only
    // a moved span of a computed, non-pile result can list the case.
    if (rule.x != 0) {
        if (rule.pile || !computed || !spanChanged) return false;
        out.spanMark = 1;
        return true;
    }
    const bool now = IsShearTarget(side, n);
    const bool before = IsShearTarget(side, o);
    // For side 0, a stored -5.0 against 3.0 today gives kind 2, and the reverse gives kind 1.
    // Either change lists the case without looking at the span.
    if (now && !before) out.kind = 2;
    if (before && !now) out.kind = 1;
    if (now != before) return true;
    // The case is a target both before and now, or neither. A non-target has no shear span worth
    // reporting, so only a target can get the mark here.
    if (!now || !rule.spanMarks || !spanChanged) return false;
    out.spanMark = 1;
    return true;
}

}  // namespace

int ListShearRecheckCases(CTarvoACalc& model, const ShearRecheckSteps& steps, std::vector<ShearRecheckEntry>& out) {
    out.clear();
    if (!steps.sectionValues) return 0;
    const CFootingOption& options = model.GetFootingOptionRecord();
    const std::int32_t x = options.Get(kFootShearDirectionMoment);
    const std::int32_t y = options.Get(kFootShearSpanCorrection);
    const bool h14 = g_CodeEdition >= 4;
    const bool pile = model.GetFoundationType() != 0;

    for (int level1 : {1, 0}) {
        // Each level needs its own finished calculation. With x nonzero only span changes can be
        // listed, so the level is skipped unless the edition, and for level 1 also y, lets the
        // span vary.
        const bool run = level1 != 0
                             ? model.IsCalcDone(CTarvoACalc::kFootingShear, 0) != 0 && (x == 0 || (h14 && y != 0))
                             : model.IsCalcDone(CTarvoACalc::kFootingEqShear, 0) != 0 && (x == 0 || h14);
        if (!run) continue;
        const RecheckRule rule{x, !pile && h14 && (level1 == 0 || y != 0), pile};
        const int sections = level1 != 0 ? CTarvoACalc::kFootingSectionCount : CTarvoACalc::kFootingEqSectionCount;
        for (int section = 0; section < sections; ++section) {
            for (int side = 0; side < 2; ++side) {
                CCheckPositionRoot* root = GetFootingCheckRoot(model, 1, section, side, level1);
                if (root == nullptr || root->m_nCalculated == 0) continue;
                std::vector<double> now;
                // Today's values belong to the section and side, so they are computed once and
                // shared by all its positions. A failure ends the listing with 0 and leaves the
                // entries found so far in out.
                if (!steps.sectionValues(model, section, side, -1.0, level1, now)) return 0;
                for (std::size_t p = 0; p < root->GetPositionCount(0); ++p) {
                    CRcPosition* position = root->GetPosition(static_cast<std::ptrdiff_t>(p));
                    if (position == nullptr || position->IsEnabled() == 0) continue;
                    std::vector<double> stored;
                    // Level 1 recomputes the old values at the position's own m_dY, while level 2
                    // reads them from the stored result below.
                    if (level1 != 0 && !steps.sectionValues(model, section, side, position->m_dY, 1, stored)) return 0;
                    ShearRecheckEntry entry{section, side, static_cast<std::ptrdiff_t>(p), level1, {}};
                    // Case k is matched purely by index, so the values must come in the same order
                    // as the position's results. Surplus entries on either side are ignored.
                    for (std::size_t k = 0; k < position->GetResultCount() && k < now.size(); ++k) {
                        const CRcResultBase* result = position->GetResult(static_cast<std::ptrdiff_t>(k), 1);
                        if (result == nullptr) continue;
                        double o = 0.0, span = 0.0;
                        if (level1 != 0) {
                            if (k >= stored.size()) continue;
                            o = span = stored[k];
                        } else {
                            o = result->GetSignValue();
                            // Without a storedSpanValue step the stored decisive value also serves
                            // the span test.
                            span = steps.storedSpanValue ? steps.storedSpanValue(*result) : o;
                        }
                        ShearRecheckCase listed;
                        if (CompareRecheckCase(rule, side, static_cast<int>(k), now[k], o, span,
                                               result->IsCalculated() != 0, listed))
                            entry.cases.push_back(listed);
                    }
                    if (!entry.cases.empty()) out.push_back(std::move(entry));
                }
            }
        }
    }
    return 1;
}

ShearRecheckSteps MakeDocumentShearRecheckSteps(std::function<int(const std::vector<ShearRecheckEntry>&)> confirm) {
    ShearRecheckSteps steps;
    steps.sectionValues = [](CTarvoACalc& model, int section, int side, double h, int level1,
                             std::vector<double>& values) {
        CForceListRoot sums;
        values.clear();
        if (CalcWallFaceForces(model, section, side, h, level1, 1, nullptr, sums) == 0) return false;
        // GetAt ends the loop by returning null. The index of each pushed moment becomes the case
        // index k of the comparison.
        for (std::ptrdiff_t i = 0; const CForceList* list = sums.GetAt(i); ++i) values.push_back(list->m_dMx);
        return true;
    };
    steps.confirm = std::move(confirm);
    steps.rerun = [](CTarvoACalc& model, const ShearRecheckEntry& entry, CRcPosition& position) {
        if (entry.level1 == 0) return CalcFootingEqShearCheck(model, entry.section, entry.side, position, 1);
        return RunKeepingPositionOnFailure(position, [&] {
            return CalcFootingShearCheck(model, entry.section, entry.side, entry.position, position, 1);
        });
    };
    return steps;
}

FootingShearRecheck::Outcome FootingShearRecheckRun::ListAndRerun(CTamsoloDoc& doc) {
    CTarvoACalc& model = doc.GetModel();
    // Nothing is listed or re-run on a stored value that no dialog accepts: the re-check waits, as
    // after "ｷｬﾝｾﾙ", for an opening with the value mended.
    if (!AbutmentInputWithinDialogs(model)) return Outcome::Cancelled;
    std::vector<ShearRecheckEntry> entries;
    if (ListShearRecheckCases(model, steps_, entries) == 0) return Outcome::ForceRunFailed;
    if (entries.empty()) return Outcome::NothingChanged;
    // A missing confirm step counts as a cancel, so nothing is re-run without an explicit 1.
    if (!steps_.confirm || steps_.confirm(entries) != 1) return Outcome::Cancelled;
    for (const ShearRecheckEntry& entry : entries) {
        CCheckPositionRoot* root = GetFootingCheckRoot(model, 1, entry.section, entry.side, entry.level1);
        CRcPosition* position = root != nullptr ? root->GetPosition(entry.position) : nullptr;
        // The first failure stops the loop, and positions re-run before it keep their new results.
        if (position == nullptr || !steps_.rerun || steps_.rerun(model, entry, *position) == 0)
            return Outcome::ForceRunFailed;
    }
    return Outcome::Rerun;
}

}  // namespace abutment::calc
