/*
 * Works out what arbitrary loads add to a force list at a cut level. A load is first checked
 * against target, water condition and sign rule, then turned by its form into V, H, Mx and My,
 * with any dead-load share also added to separate fields. Collection makes two passes: the
 * direction's own dead loads, which need no assignment, then the loads assigned to the case;
 * directionPass carries the pass down to the checks. The collecting functions clear list and table
 * first and apply the column-centre offset to the summed V last. Counting and lookup mostly go to
 * shared routines through an adapter around the model.
 */
#include "pier/calc/loads/arbitrary_load_forces.h"

#include "common/model/forces/force_table.h"
#include "common/model/loads/anyload_info.h"
#include "common/model/loads/calc_case_base.h"
#include "common/model/soil/water_level_info.h"
#include "pier/calc/calc_rounding.h"
#include "pier/calc/loads/distributed_loads.h"
#include "pier/model/tarvo_pcalc.h"

#include <cmath>

namespace pier::calc {

namespace arbitrary_load_detail {

// Loading conditions ("載荷状態") of a load.
constexpr int kAxisDeadLoad = 1;    // 橋軸方向死荷重
constexpr int kAcrossDeadLoad = 2;  // 直角方向死荷重
constexpr int kDeadLoad = 3;        // 死荷重

int OwnDeadLoadCondition(int direction) { return direction == 0 ? kAxisDeadLoad : kAcrossDeadLoad; }

// Values of a load by their meaning.
double Value(const CAnyloadInfo& load) { return load.m_dValues[0]; }
double FirstIntensity(const CAnyloadInfo& load) { return load.m_dValues[1]; }
double SecondIntensity(const CAnyloadInfo& load) { return load.m_dValues[2]; }
double FirstPosition(const CAnyloadInfo& load) { return load.m_dValues[3]; }   // X, Y1 or X1
double SecondPosition(const CAnyloadInfo& load) { return load.m_dValues[4]; }  // Y, Y2 or X2
double ColumnLoadX(const CAnyloadInfo& load) { return load.m_dValues[5]; }

// A general dead load counts in both passes, a direction's own dead load only when directionPass
// is set. With direction 0, a load of condition 1 is therefore a dead-load share in pass 1 but not
// in pass 0.
bool IsDeadLoadShare(const CAnyloadInfo& load, int direction, int directionPass) {
    if (load.m_nLoadingState == kDeadLoad) return true;
    return directionPass != 0 && load.m_nLoadingState == OwnDeadLoadCondition(direction);
}

// The pier's loads and cases for the shared counting: a case's water record is that of its
// stability situation.
class PierAnyloadCases : public AnyloadCaseSource {
public:
    // Holds a reference only, so the model must outlive the adapter; the functions below create
    // one for the length of a single call.
    explicit PierAnyloadCases(const CTarvoPCalc& model) : model_(model) {}
    bool GetAnyload(CAnyloadInfo& out, int index) const override { return model_.GetAnyload(out, index); }
    int GetCaseCount(int direction) const override { return static_cast<int>(model_.GetCalcCaseCount(direction)); }
    const CTarvoCalcCaseBase* GetCase(int direction, int index) const override {
        return model_.GetCalcCase(direction, index);
    }
    void GetCaseWaterLevel(const CTarvoCalcCaseBase& loadCase, CWaterLevelInfo& out) const override {
        model_.GetWaterLevel(out, loadCase.m_nStabilitySituation);
    }

private:
    const CTarvoPCalc& model_;
};

}  // namespace arbitrary_load_detail

using namespace arbitrary_load_detail;

// Adds to out without clearing it, while contribution is reset on entry. Each return of 0 comes
// before the additions, so a skipped load leaves out unchanged.
int ComputeArbitraryLoadForce(const CTarvoPCalc& model, int direction, const CAnyloadInfo& load, CForceList& out,
                              double factor, double leverOffset, double cutLevel, AnyloadContribution& contribution,
                              int mode, int directionPass) {
    contribution = AnyloadContribution{};
    const double footing = model.GetFootingThickness();
    const int form = load.m_nLoadForm;
    // A load on the footing lies above every cut; the others are placed by their height.
    const double delta = SecondPosition(load) + footing - cutLevel;
    if (form != AnyloadForm::VerticalOnFooting) {
        // Within the 0.0001 tolerance a load counts as lying at the cut: mode 0 keeps it, mode 1
        // drops it.
        if (delta < -0.0001) return 0;
        if (mode == 1 && std::fabs(delta) < 0.0001) return 0;
    }
    double addV = 0.0, addH = 0.0, addMx = 0.0, addMy = 0.0;
    switch (form) {
    case AnyloadForm::VerticalConcentrated: {
        const double p = factor * Value(load);
        // With p = 100, X = 1.5 and leverOffset = 0.5 the lever is 1 and Mx grows by 100.
        contribution.lever = FirstPosition(load) - leverOffset;
        addV = p;
        addMx = RoundForce(p * contribution.lever);
        contribution.momentAboutCut = delta * p;
        contribution.kindBits = AnyloadKindBits::Vertical;
        break;
    }
    case AnyloadForm::HorizontalConcentrated: {
        const double p = factor * Value(load);
        addH = p;
        // The moment uses the unrounded height; only the height that is reported gets rounded.
        addMy = RoundForce(delta * p);
        contribution.height = RoundLength(delta);
        contribution.kindBits = AnyloadKindBits::Horizontal;
        break;
    }
    case AnyloadForm::ConcentratedMoment:
        // An entered moment changes sign on its way into Mx: a value of 50 with factor 1 adds -50.
        // Lever and height stay 0.
        addMx = RoundForce(-factor * Value(load));
        contribution.kindBits = AnyloadKindBits::Moment;
        break;
    case AnyloadForm::VerticalOnFooting: {
        // The end must lie beyond the start, so a reversed or zero-length range adds nothing.
        if (!(SecondPosition(load) - FirstPosition(load) > 0.0001)) return 0;
        const ForcePair f = CalcFootingDistributedLoad(model, direction, load, factor);
        addV = f.v;
        addMx = f.mx;
        contribution.kindBits = AnyloadKindBits::FootingDistribution;
        break;
    }
    case AnyloadForm::HorizontalOnColumn:
    case AnyloadForm::VerticalOnColumn: {
        // The factor goes into both end intensities, so resultant and moments below carry its sign
        // without further handling.
        LinearLoad l{FirstPosition(load), SecondPosition(load) - FirstPosition(load), factor * FirstIntensity(load),
                     factor * SecondIntensity(load)};
        // Compares heights above the footing top, hence cutLevel less the footing. With cut 5 and
        // footing 2 the limit is 3: a load from 1 to 3 is dropped, one from 1 to 4 goes on to
        // clipping.
        if (!(l.l > 0.0001) || !(l.x1 + l.l > cutLevel - footing)) return 0;
        // One end with a noticeable intensity is enough, which keeps triangular loads.
        if (!(std::fabs(l.q1) >= 0.0001 || std::fabs(l.q2) >= 0.0001)) return 0;
        // Clipping rewrites the load in place, so the resultant and centroid must be computed
        // after it to cover only the part above the cut.
        if (ClipLoadToLevel(model, l, cutLevel) == 0) return 0;
        // For q1 = 10, q2 = 20 and a length of 3 the resultant is 45, and the centroid lies 3 *
        // (10 + 40) / (3 * 30) = 1.67 from the start.
        const double resultant = RoundForce((l.q1 + l.q2) * l.l / 2.0);
        // Centroid of the trapezoid from its start.
        double centroid = 0.0;
        // The centroid formula divides by q1 + q2. Ends that cancel, such as 10 and -10, take the
        // middle instead; if both are negligible there is no centroid and a horizontal load gets
        // neither height nor My.
        bool hasCentroid = true;
        if (std::fabs(l.q1 + l.q2) > 0.00001)
            centroid = l.l * (l.q1 + 2.0 * l.q2) / (3.0 * (l.q1 + l.q2));
        else if (std::fabs(l.q1) > 0.00001)
            centroid = l.l / 2.0;
        else
            hasCentroid = false;
        if (form == AnyloadForm::VerticalOnColumn) {
            contribution.lever = ColumnLoadX(load) - leverOffset;
            addV = resultant;
            addMx = RoundForce(resultant * contribution.lever);
            // The footing thickness lifts the position from the footing top to a level above the
            // underside, the datum of cutLevel.
            contribution.momentAboutCut = resultant * (footing + l.x1 + centroid - cutLevel);
            contribution.kindBits = AnyloadKindBits::Vertical;
        } else {
            addH = resultant;
            if (hasCentroid) {
                // The position is counted from the footing top, so the cut is brought to the same
                // datum first: x1 = 1, centroid 2, cut 2.5 and footing 2 give a height of 2.5.
                contribution.height = RoundLength(l.x1 + centroid - (cutLevel - footing));
                addMy = RoundForce(resultant * contribution.height);
            }
            contribution.kindBits = AnyloadKindBits::HorizontalDistribution;
        }
        break;
    }
    default:
        return 0;
    }
    out.m_dV += addV;
    out.m_dH += addH;
    out.m_dMx += addMx;
    out.m_dMy += addMy;
    if (IsDeadLoadShare(load, direction, directionPass)) {
        const bool horizontal = form == AnyloadForm::HorizontalConcentrated || form == AnyloadForm::HorizontalOnColumn;
        // m_dMs takes My of a horizontal load and Mx of any other, so it can sum both kinds;
        // m_dMxs and m_dMys keep them apart.
        out.m_dMs += horizontal ? addMy : addMx;
        if (horizontal) {
            out.m_dHs += addH;
            out.m_dMys += addMy;
        } else {
            out.m_dVs += addV;
            out.m_dMxs += addMx;
        }
    }
    return 1;
}

int ComputeCaseArbitraryLoad(const CTarvoPCalc& model, int directionPass, int target, int assignmentTarget,
                             int loadNumber, int direction, int inertiaDirection, int buoyancy, double cutLevel,
                             CForceList& out, AnyloadContribution& contribution) {
    CAnyloadInfo load;
    if (!model.GetAnyload(load, loadNumber)) return 0;
    if (IsArbitraryLoadForTarget(directionPass, target, load, assignmentTarget) == 0) return 0;
    double factor = 1.0;
    // The direction's own dead loads and general dead loads skip the water and sign rules, so they
    // act with factor 1 whatever the buoyancy and inertia direction.
    if (directionPass == 0 && load.m_nLoadingState != kDeadLoad) {
        // Condition 1 needs buoyancy and condition 2 its absence; any other value lets the load
        // act in both states.
        if (load.m_nWaterCondition == 1 && buoyancy == 0) return 0;
        if (load.m_nWaterCondition == 2 && buoyancy != 0) return 0;
        // A load that follows the inertia is reversed for direction 2, so 100 enters as -100.
        if (load.m_nDirectionRule == 1 && inertiaDirection == 2) factor = -1.0;
    }
    // No lever offset is taken here, so levers stay about the column centre and the offset can be
    // applied later to the summed V. Mode 0 keeps loads lying at the cut.
    return ComputeArbitraryLoadForce(model, direction, load, out, factor, 0.0, cutLevel, contribution, 0,
                                     directionPass);
}

namespace arbitrary_load_detail {

// Whether a list carries any force.
bool HasValue(const CForceList& l) { return l.m_dV != 0.0 || l.m_dH != 0.0 || l.m_dMx != 0.0 || l.m_dMy != 0.0; }

// The direction's own dead loads (pass 1), then the case's assigned loads; deadOnly keeps only
// the assigned "死荷重" loads. Returns the number applied, or -1 for a missing assigned load when
// strict.
int Collect(const CTarvoPCalc& model, CForceTableRoot* table, int direction, const CTarvoCalcCaseBase* loadCase,
            int inertiaDirection, int buoyancy, CForceList& out, double cutLevel, int target, bool deadOnly,
            bool strict) {
    int applied = 0;
    const int own = OwnDeadLoadCondition(direction);
    CAnyloadInfo load;
    // Indices run from 0 until the model refuses one, which ends the list.
    for (int n = 0; model.GetAnyload(load, n); ++n) {
        if (load.m_nLoadingState != own) continue;
        // A fresh list per load is required: the computation accumulates, and the table entry must
        // hold this load alone.
        CForceList part;
        AnyloadContribution c;
        if (ComputeCaseArbitraryLoad(model, 1, target, 0, n, direction, inertiaDirection, buoyancy, cutLevel, part, c) ==
            0)
            continue;
        if (table != nullptr) table->AddAnyloadEntry(n, c.kindBits, 1, part, c.lever);
        out.Add(part);
        ++applied;
    }
    // Without a case only the direction's own dead loads are collected, which the dead-load
    // function uses for a negative case index.
    if (loadCase == nullptr) return applied;
    for (std::int32_t i = 0; i < loadCase->GetAssignCount(); ++i) {
        CAssignAnyloadInfo slot;
        const int number = loadCase->GetAssignedAnyload(i, slot);
        if (!model.GetAnyload(load, number)) {
            // out may already hold earlier loads at this point, so a negative result means its
            // content is only a partial sum.
            if (strict) return -1;
            continue;
        }
        if (deadOnly && load.m_nLoadingState != kDeadLoad) continue;
        CForceList part;
        AnyloadContribution c;
        if (ComputeCaseArbitraryLoad(model, 0, target, slot.m_nTarget, number, direction, inertiaDirection, buoyancy,
                                     cutLevel, part, c) == 0)
            continue;
        // Unlike the entries of the first pass, which pass 1 every time, an assigned load passes 1
        // only if one of its four force values is non-zero.
        if (table != nullptr) table->AddAnyloadEntry(number, c.kindBits, HasValue(part) ? 1 : 0, part, c.lever);
        out.Add(part);
        ++applied;
    }
    return applied;
}

}  // namespace arbitrary_load_detail

int CollectArbitraryLoadForces(const CTarvoPCalc& model, CForceTableRoot* table, int direction, int caseIndex,
                               int inertiaDirection, int buoyancy, CForceList& out, double cutLevel, int target,
                               int /*flag*/) {
    // Emptied before the case is looked up, so a missing case leaves no entries of an earlier
    // calculation.
    if (table != nullptr) table->DeleteAllAnyloads();
    out.Clear();
    const CTarvoCalcCaseBase* loadCase = model.GetCalcCase(direction, caseIndex);
    if (loadCase == nullptr) return -1;
    const int applied =
        Collect(model, table, direction, loadCase, inertiaDirection, buoyancy, out, cutLevel, target, false, false);
    // Applied once, after all loads are summed: V = 200 and an offset of 0.5 add 100 to Mx. For
    // the column target Mx stays about the column centre.
    if (target != AnyloadCalcTarget::Column) out.m_dMx += RoundForce(model.GetColumnCentreOffset(direction) * out.m_dV);
    return applied;
}

int CollectDeadLoadArbitraryForces(const CTarvoPCalc& model, int direction, int caseIndex, int target, CForceList& out,
                                   CForceTableRoot* table, double cutLevel, int /*flag*/) {
    if (table != nullptr) table->DeleteAllAnyloads();
    out.Clear();
    const CTarvoCalcCaseBase* loadCase = nullptr;
    // A negative index is a valid request for the direction's dead loads alone; a non-negative
    // index without a case is a failure.
    if (caseIndex >= 0) {
        loadCase = model.GetCalcCase(direction, caseIndex);
        if (loadCase == nullptr) return 0;
    }
    // The zeros for inertia and buoyancy have no influence, since the loads kept here bypass both
    // rules. Strict mode turns a missing assigned load into a return of 0.
    if (Collect(model, table, direction, loadCase, 0, 0, out, cutLevel, target, true, true) < 0) return 0;
    out.m_dMx += RoundForce(model.GetColumnCentreOffset(direction) * out.m_dV);
    return 1;
}

int ComputeArbitraryLoadForDisplay(const CTarvoPCalc& model, int direction, const CAnyloadInfo& load, CForceList& out,
                                   int& kindBits, int withFootingOffset) {
    out.Clear();
    AnyloadContribution c;
    // The cut is either the column base level or 0, the footing underside, and all heights in the
    // result are measured from it.
    const double cut = withFootingOffset != 0 ? model.GetStructPier().m_dColumnBaseLevel : 0.0;
    const int result = ComputeArbitraryLoadForce(model, direction, load, out, 1.0, 0.0, cut, c, 0, 0);
    kindBits = c.kindBits;
    // The kind bits set by the computation tell which of the two arms applies to this load form.
    out.m_dValue1 = (c.kindBits & CForceTableAnyloadInfo::kColumnY) != 0 ? c.height : c.lever;
    return result;
}

int CountCaseAnyloads(const CTarvoPCalc& model, int direction, int caseIndex, int& directionDeadLoads, int target) {
    // The leading :: selects the shared routine of the same name; the adapter gives it access to
    // the pier's loads and cases.
    return ::CountCaseAnyloads(PierAnyloadCases(model), direction, caseIndex, directionDeadLoads, target);
}

int FindDirectionDeadLoad(const CTarvoPCalc& model, int direction, int n, int target) {
    int found = 0;
    CAnyloadInfo load;
    for (int i = 0; model.GetAnyload(load, i); ++i) {
        if (load.m_nLoadingState != OwnDeadLoadCondition(direction)) continue;
        if (target != 0 && load.m_nTarget == target) continue;
        // n counts from 0 over matching loads only: with matches at indices 2 and 5, n = 1 returns
        // 5.
        if (found++ == n) return i;
    }
    return -1;
}

int FindAssignedArbitraryLoad(const CTarvoPCalc& model, int direction, int n, int target) {
    return ::FindAssignedArbitraryLoad(PierAnyloadCases(model), direction, n, target);
}

int FindDirectionListLoad(const CTarvoPCalc& model, int direction, int position, int groupCount, int target) {
    return ::FindDirectionListLoad(PierAnyloadCases(model), direction, position, groupCount, target);
}

int CountDirectionListLoads(const CTarvoPCalc& model, int direction, int target, int& groupCount) {
    return ::CountDirectionListLoads(PierAnyloadCases(model), direction, target, groupCount);
}

}  // namespace pier::calc
