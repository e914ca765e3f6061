/*
 * Finds how far up the wall the cut bars must run, and fills in the moments and stresses that go
 * with it. For a section change the path is: the crossing of acting and resisting moment per face,
 * the larger crossing as common h1, the anchorage length, the shear and stress searches, and last
 * the face with the highest cut-off. Forces and section answers reach the searches through
 * callbacks, so a search sees heights and numbers alone. The wall's bending lists supply governing
 * case, load heights and allowables and must be filled beforehand. Failure travels up as 0 or as a
 * negative height.
 */
#include "abutment/calc/wall/wall_section_change.h"

#include "abutment/model/tolerances.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/text/abutment_names.h"
#include "common/model/globals.h"
#include "common/model/units.h"
#include "common/rc/materials/rc_member.h"
#include "common/model/loads/anyload_info.h"
#include "common/model/loads/anyload_rules.h"
#include "abutment/model/wall/wall_positions.h"
#include "common/model/text/calc_rounding.h"
#include "common/rc/check/rc_section_calc.h"
#include "common/rc/check/rc_stress_answer.h"
#include "common/rc/design/curve_point_list.h"
#include "common/rc/materials/layout_bar_diameter.h"
#include "common/rc/positions/rc_result_base.h"
#include "platform/core/message_service.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace abutment::calc {

namespace {

// The moment-crossing code reports a failure here before it returns 0. StoreWallFaceCrossing
// passes such a 0 on without a second message.
void ShowWallChangeMessage(const std::string& text) {
    platform::Messages().Show(text, GetProgramTitle(), platform::MessageIcon::Warning, platform::MessageButtons::Ok);
}

const char* const kWallResistFailed = "抵抗ﾓｰﾒﾝﾄの計算に失敗しました";
const char* const kWallResistTooSmall = "断面変化後の抵抗ﾓｰﾒﾝﾄが小さすぎます";

// Refines the crossing between b (fails) and c (passes): 1 with the height, 0 on failure (message
// shown).
int RefineWallCrossing(double b, double c, const WallMomentEvaluator& evaluate, double& height) {
    // Samples the bracket and asks FindCrossing for the height; where it gives none, the lo and hi
    // it left become the next bracket.
    CRcCurvePointList curve;
    if (curve.Reset() == 0) return 0;
    for (int pass = 0; pass < kWallCrossingMaxPasses; ++pass) {
        for (std::size_t i = 0; i < curve.GetCount(); ++i) {
            CRcCurvePoint* point = curve.GetAt(static_cast<std::ptrdiff_t>(i));
            if (point == nullptr) return 0;
            // The samples start a tenth of the bracket above b, which is already known to fail:
            // with b = 2.0 and c = 3.0 the first ones are 2.1 and 2.2.
            point->m_dX = b + (c - b) * static_cast<double>(i + 1) / 10.0;
            double moment = 0.0;
            double resisting = 0.0;
            if (evaluate == nullptr || evaluate(point->m_dX, moment, resisting) == 0) {
                ShowWallChangeMessage(kWallResistFailed);
                return 0;
            }
            // Magnitudes, so that a face whose moments are negative is compared in the same way as
            // the other.
            point->m_dFirst = std::fabs(moment);
            point->m_dSecond = std::fabs(resisting);
        }
        double lo = b;
        double hi = -1.0e300;  // left alone when no curve point reaches the design moment
        if (curve.FindCrossing(&lo, &hi) != 0) {
            height = lo;
            return 1;
        }
        // Exact equality works here: the value was assigned and not computed, so it matches as
        // long as FindCrossing has not written to hi.
        if (hi == -1.0e300) break;
        b = lo;
        c = hi;
    }
    // No curve point of a pass reaches the design moment, or the passes run out: the diagram gives
    // no crossing the section could be cut at.
    ShowWallChangeMessage(kWallResistFailed);
    return 0;
}

}  // namespace

int IsWallAnyloadInRange(const CTarvoACalc& model, const CAnyloadInfo& load, int target, int water, int documentLoad,
                         int forShear) {
    if (target != AnyloadTarget::All && target != AnyloadTarget::ColumnOnly) return 0;
    const std::int32_t form = load.m_nLoadForm;
    // A horizontal point load makes the shear jump at its height while the moment merely changes
    // slope, which fits its being taken for shear alone.
    const bool formFits = form == AnyloadForm::VerticalConcentrated || form == AnyloadForm::ConcentratedMoment ||
                          (forShear != 0 && form == AnyloadForm::HorizontalConcentrated);
    if (!formFits) return 0;
    if (documentLoad != 0) {
        // A document load is judged by its state; its water condition is not looked at.
        if (load.m_nLoadingState != AnyloadLoadingState::AxisDeadLoad) return 0;
    } else if (load.m_nLoadingState != AnyloadLoadingState::DeadLoad) {
        // Names the condition that rules the load out, not the one that lets it in, so a load with
        // neither condition passes with and without buoyancy. An assigned dead load skips this
        // test.
        const std::int32_t excluded = water != 0 ? AnyloadWaterRule::WithoutBuoyancy : AnyloadWaterRule::WithBuoyancy;
        if (load.m_nWaterCondition == excluded) return 0;
    }
    const CTarvoStructWall& wall = model.GetStructWallRecord();
    // Height above the wall base. With HW 8.0 and HP 1.5, heights from -0.0001 to 6.5001 are
    // accepted, so a load placed right at the base or the top is not lost to rounding.
    const double y = load.m_dValues[4];
    return y >= -tolerance::kLength && y <= wall.m_dHw - wall.m_dHP + tolerance::kLength ? 1 : 0;
}

// Two passes with different rules: the document's loads are tested with their own target, the
// assigned ones with the target of their assignment. Neither pass sorts or drops duplicates, so
// two loads at 3.0 give 3.0 twice. After a return of 0 the heights may be incomplete and must not
// be used.
int CollectWallLoadHeights(const CTarvoACalc& model, int caseIndex, int water, int forShear,
                           std::vector<double>& heights) {
    heights.clear();
    const std::size_t count = model.GetAnyloadCount();
    for (std::size_t i = 0; i < count; ++i) {
        CAnyloadInfo load;
        if (model.GetAnyload(load, static_cast<std::ptrdiff_t>(i)) == 0) return 0;
        if (IsWallAnyloadInRange(model, load, load.m_nTarget, water, 1, forShear) != 0)
            heights.push_back(load.m_dValues[4]);
    }
    const CTarvoCalcCaseInfo* loadCase = model.GetCalcCases().GetCalcCase(0, caseIndex);
    if (loadCase == nullptr) return 0;
    for (std::int32_t a = 0; a < loadCase->GetAssignCount(); ++a) {
        CAssignAnyloadInfo slot;
        const std::int32_t number = loadCase->GetAssignedAnyload(a, slot);
        CAnyloadInfo load;
        // A negative number or an unreadable load ends the whole collection instead of being
        // skipped; a load left out unnoticed would take its jump out of the diagram. This comes
        // before the edition test, so it also holds for loads which that test would pass over.
        if (number < 0 || model.GetAnyload(load, number) == 0) return 0;
        if (g_CodeEdition >= 3 && load.m_nLoadingState != AnyloadLoadingState::DeadLoad) continue;
        if (IsWallAnyloadInRange(model, load, slot.m_nTarget, water, 0, forShear) != 0)
            heights.push_back(load.m_dValues[4]);
    }
    return 1;
}

int BuildWallMomentCaseList(const CTarvoACalc& model, CWallMrListRoot& list) {
    // The old positions go first, so a failure further down leaves the list emptied or partly
    // filled, not as it was.
    list.DeleteAnyloadPositions();
    std::vector<double> heights;
    if (CollectWallLoadHeights(model, list.m_nCaseNumber, list.m_nBuoyancy, 0, heights) == 0) return 0;
    for (const double height : heights) {
        if (list.AddAnyloadPosition(height) == 0) return 0;
    }
    return 1;
}

int FindWallSectionChangeHeight(const std::vector<WallCrossingPoint>& points, const WallMomentEvaluator& evaluate,
                                double& height) {
    const WallCrossingPoint* r = nullptr;
    const WallCrossingPoint* s = nullptr;
    // Walks down from the top and stops at the highest failing point, r; s is the point just above
    // it, which passes. What happens further down does not matter, since the bars are needed up to
    // r anyway. With points at 0, 3 and 6 and failures at 0 and 3, r is 3 and s is 6. Equal
    // moments count as carried.
    for (auto it = points.rbegin(); it != points.rend(); ++it) {
        if (std::fabs(it->moment) > std::fabs(it->resisting)) {
            r = &*it;
            break;
        }
        s = &*it;
    }
    if (r == nullptr) {
        height = 0.0;
        return 1;
    }
    // s is null when the first point visited already fails: there is no passing point above to
    // search towards.
    if (s == nullptr || (r->kinds & WallKind::kTop) != 0) {
        ShowWallChangeMessage(kWallResistTooSmall);
        return 0;
    }
    double found = 0.0;
    // The moments jump at this height. r and s are then the two sides of one load or section
    // change, so there is no interval between them to refine.
    if ((s->kinds & (WallKind::kChangeAbove | WallKind::kAnyloadAbove)) != 0) {
        found = r->height;
    } else {
        const double b = r->height;
        const double c = s->height;
        if (c - b < tolerance::kLength) found = b;
        else if (RefineWallCrossing(b, c, evaluate, found) == 0) return 0;
    }
    // Snapping comes before rounding so that a crossing at a listed height keeps that exact value:
    // 2.50004 beside a load at 2.5 gives 2.5, where rounding up would give 2.501.
    for (const WallCrossingPoint& point : points) {
        if (std::fabs(point.height - found) < tolerance::kLength) {
            height = point.height;
            return 1;
        }
    }
    // Rounded upward, towards the point where the section carries the moment: 1.2341 becomes
    // 1.235.
    height = calc_rounding::RoundUpToMillimetre(found, 1e-5);
    return 1;
}

int StoreWallFaceCrossing(CWallChangeInfo& change, int face, const std::vector<WallCrossingPoint>& points,
                          const WallMomentEvaluator& evaluate) {
    if (face != 0 && face != 1) return 0;
    double height = 0.0;
    if (FindWallSectionChangeHeight(points, evaluate, height) == 0) return 0;
    change.m_faces[static_cast<std::size_t>(face)].ho = height;
    // The value from before the first face takes part in this maximum, so it has to be reset by
    // the caller. Crossings of 1.8 and 2.3 then leave 2.3, whichever face comes first.
    change.m_dAdoptedHo = std::max(change.m_dAdoptedHo, height);
    return 1;
}

// Works like RefineWallCrossing but against one fixed stress and without a message: the caller
// learns of a failure from -1.0. A negative number is free for this because heights count upward
// from the wall base. An empty evaluator fails in the same way.
double FindWallStressHeight(double h1, double top, double value, const WallStressEvaluator& stress) {
    CRcCurvePointList curve;
    if (curve.Reset() == 0 || !stress) return -1.0;
    double b = h1;
    double c = top;
    for (int pass = 0; pass < kWallCrossingMaxPasses; ++pass) {
        for (std::size_t i = 0; i < curve.GetCount(); ++i) {
            CRcCurvePoint* point = curve.GetAt(static_cast<std::ptrdiff_t>(i));
            if (point == nullptr) return -1.0;
            point->m_dX = b + (c - b) * static_cast<double>(i + 1) / 10.0;
            double sigma = 0.0;
            if (stress(point->m_dX, sigma) == 0) return -1.0;
            point->m_dSecond = sigma;
        }
        double lo = b;
        double hi = c;
        int inside = 1;
        // A non-zero answer ends the search either way: with inside cleared there is no height to
        // give, otherwise lo is the height. A zero answer leaves the next bracket in lo and hi.
        if (curve.FindByValue(value, &lo, &hi, &inside) != 0) {
            if (inside == 0) return -1.0;
            return calc_rounding::RoundUpToMillimetre(lo, 1e-6);
        }
        b = lo;
        c = hi;
    }
    return -1.0;
}

// Expects τm above the limit at z0, which is not checked here; the halving rests on it. A span of
// 8 m takes 13 halvings to get below 0.001 m (8 / 8192).
double SearchWallShearHeight(double z0, double top, const WallShearLimitEvaluator& evaluate, int& exceeded) {
    exceeded = 0;
    if (!evaluate) return -1.0;
    double tau = 0.0;
    double limit = 0.0;
    // The top is tested first, because the halving needs an upper end that is known to pass.
    if (evaluate(top, tau, limit) == 0) return -1.0;
    if (tau > limit) {
        exceeded = 1;
        return top;
    }
    double lo = z0;   // τm above the limit
    double hi = top;  // τm within it
    while (hi - lo >= 0.001) {
        const double mid = (lo + hi) / 2.0;
        if (evaluate(mid, tau, limit) == 0) return -1.0;
        // Within the stress tolerance mid is taken at once, even if τm is still slightly above the
        // limit.
        if (std::fabs(tau - limit) < tolerance::kStress) return mid;
        if (tau > limit) lo = mid;
        else hi = mid;
    }
    // hi is a height that passed, so the answer lies on the passing side of a bracket shorter than
    // 0.001 m. If z0 is at or above the top, the loop does not run and this is the top.
    return hi;
}

// Makes two checks in turn: at h1, then at la above wherever the first one ended. A second search
// puts its own height into z, and la is not taken off again: from h1 2.0 with la 0.8, a limit
// exceeded at 2.8 and met at 3.1 gives 3.1.
double CalcWallCutoffByShear(double h1, double la, double top, const WallShearLimitEvaluator& evaluate) {
    if (!evaluate) return -1.0;
    double z = h1;
    double tau = 0.0;
    double limit = 0.0;
    int exceeded = 0;
    if (evaluate(z, tau, limit) == 0) return -1.0;
    if (tau - limit > tolerance::kStress) {
        z = SearchWallShearHeight(z, top, evaluate, exceeded);
        if (z < 0.0) return -1.0;
        // Returned without rounding, since rounding up could give a height above the wall: 6.4995
        // would become 6.5.
        if (exceeded != 0) return top;
    }
    if (evaluate(z + la, tau, limit) == 0) return -1.0;
    if (tau - limit > tolerance::kStress) {
        z = SearchWallShearHeight(z + la, top, evaluate, exceeded);
        if (z < 0.0) return -1.0;
        if (exceeded != 0) return top;
    }
    return calc_rounding::RoundUpToMillimetre(z, 1e-6);
}

// Serves the diagram points, the crossing points and the refinement between them. The section's
// bar sums must already be set for the face; CalcWallSectionChange and CalcWallResistMoments call
// CalcRebarSums before they get here. Both results are written on success alone.
int CalcWallMomentsAtHeight(CTarvoACalc& model, const WallForceTerms& terms, const CWallMrListRoot& list, int face,
                            CRcBase& section, const CForceTableRoot* baseResult, WallBaseEarthPressure* baseRecord,
                            double height, int sectionFlag, double& moment, double& resisting) {
    CForceList total;
    total.m_nDirection = 0;
    total.m_nCaseIndex = list.m_nCaseNumber;
    total.m_nInertiaDirection = list.m_nInertiaDirection;
    total.m_nBuoyancy = list.m_nBuoyancy;
    WallSectionRequest request;
    request.z = height;
    request.sectionFlag = sectionFlag;
    request.baseResult = baseResult;
    request.baseRecord = baseRecord;
    if (GetWallForceAtHeight(model, terms, request, total) == 0) return 0;
    CRcSectionCalc work;
    work.m_pSection = &section;
    work.m_dM = total.m_dM;
    // The resisting moment depends on the axial force, so N has to come from the same height and
    // case as M.
    work.m_dN = total.m_dV;
    work.m_dSigmaCa = list.m_dAllowables[0];
    work.m_dSigmaSa = list.m_dAllowables[1];
    work.m_dSigmaSaC = list.m_dAllowables[2];
    CRcStressAnswerInfo answer;
    if (work.CalcResistingMoment(model.GetWallInfo().m_member, &answer, face == 1 ? 1 : 2) == 0) return 0;
    // Read from total, because CalcResistingMoment leaves the resisting moment in work.m_dM, where
    // the acting one was put above.
    moment = total.m_dM;
    resisting = std::fabs(work.m_dM);
    return 1;
}

// total carries both question and answer: direction, case, inertia direction and buoyancy are set
// here, and the forces are added by GetWallForceAtHeight. The callers in this namespace pass a
// newly made list each time.
int GetWallListForceAtHeight(CTarvoACalc& model, const WallForceTerms& terms, const CWallMrListRoot& list,
                             const CForceTableRoot* baseResult, WallBaseEarthPressure* baseRecord, double height,
                             CForceList& total) {
    total.m_nDirection = 0;
    total.m_nCaseIndex = list.m_nCaseNumber;
    total.m_nInertiaDirection = list.m_nInertiaDirection;
    total.m_nBuoyancy = list.m_nBuoyancy;
    WallSectionRequest request;
    request.z = height;
    request.sectionFlag = 1;
    request.baseResult = baseResult;
    request.baseRecord = baseRecord;
    return GetWallForceAtHeight(model, terms, request, total);
}

// The returned object holds a pointer to section and no copy, so the section must outlive it and
// must not be set up differently before the stresses are calculated.
CRcSectionCalc MakeWallStressWork(const CWallMrListRoot& list, CRcBase& section, const CForceList& total) {
    CRcSectionCalc work;
    work.m_pSection = &section;
    work.m_dM = total.m_dM;
    work.m_dN = total.m_dV;
    work.m_dSigmaCa = list.m_dAllowables[0];
    work.m_dSigmaSa = list.m_dAllowables[1];
    work.m_dSigmaSaC = list.m_dAllowables[2];
    return work;
}

// Joins the two helpers above and keeps the steel stress from the answer, in the form that
// FindWallStressHeight needs for its evaluator.
int CalcWallStressAtHeight(CTarvoACalc& model, const WallForceTerms& terms, const CWallMrListRoot& list,
                           CRcBase& section, const CForceTableRoot* baseResult, WallBaseEarthPressure* baseRecord,
                           double height, double& stress) {
    CForceList total;
    if (GetWallListForceAtHeight(model, terms, list, baseResult, baseRecord, height, total) == 0) return 0;
    CRcSectionCalc work = MakeWallStressWork(list, section, total);
    CRcStressAnswerInfo answer;
    if (work.CalcStresses(model.GetWallInfo().m_member, &answer) == 0) return 0;
    stress = answer.m_dSigmaS;
    return 1;
}

int CalcWallCutoffHeight(CTarvoACalc& model, const WallForceTerms& terms, const CWallMrListRoot& list, int face,
                         CRcBase& section, WallBaseEarthPressure* baseRecord, CWallChangeInfo& change) {
    if (face != 0 && face != 1) return 0;
    if (list.m_nGoverningCase < 0) return 1;
    const CWallMomentRoot* baseRoot = model.GetWallInfo().GetMomentRoot(0);
    const CRcResultBase* baseResult = baseRoot != nullptr ? baseRoot->GetResult(list.m_nGoverningCase, 1) : nullptr;
    if (baseResult == nullptr) return 0;

    std::vector<WallCrossingPoint> points;
    points.push_back({WallKind::kBase, 0.0, 0.0, 0.0});
    for (std::size_t i = 0; i < list.GetAnyloadCount(); ++i) {
        const CWallMrAnyloadPos* load = list.GetAnyloadPosition(static_cast<std::ptrdiff_t>(i));
        if (load == nullptr) return 0;
        points.push_back({WallKind::kAnyloadBelow, load->m_dHeight, 0.0, 0.0});
        points.push_back({WallKind::kAnyloadAbove, load->m_dHeight, 0.0, 0.0});
    }
    points.push_back({WallKind::kTop, list.m_dCheckedHeight, 0.0, 0.0});
    // The sort must be stable. Points of equal height keep the order in which they were added:
    // base first, the lower side of a load before its upper side, the top last. With the two sides
    // swapped, FindWallSectionChangeHeight would test the wrong one for a jump.
    std::stable_sort(points.begin(), points.end(),
                     [](const WallCrossingPoint& a, const WallCrossingPoint& b) { return a.height < b.height; });
    for (WallCrossingPoint& point : points) {
        // The two points of a load share one height and differ in this flag alone, which is what
        // gives the jump its two values.
        const int sectionFlag = (point.kinds & WallKind::kAnyloadBelow) != 0 ? 0 : 1;
        if (CalcWallMomentsAtHeight(model, terms, list, face, section, baseResult, baseRecord, point.height,
                                    sectionFlag, point.moment, point.resisting) == 0) {
            ShowWallChangeMessage(kWallResistFailed);
            return 0;
        }
    }
    // Captures by reference, which holds because the search is finished before this function
    // returns.
    const WallMomentEvaluator evaluate = [&](double height, double& moment, double& resisting) {
        return CalcWallMomentsAtHeight(model, terms, list, face, section, baseResult, baseRecord, height, 1, moment,
                                       resisting);
    };
    return StoreWallFaceCrossing(change, face, points, evaluate);
}

int CalcWallAnchorageLength(double factor, double diameter, double diameterBelow, double& la) {
    const double phi = std::max(diameter, diameterBelow);
    // Written as a negation so that a φ that is not a number is refused too. With factor 35 and
    // bars of 25 mm the length is 35 · 25 / 1000 = 0.875 m.
    if (!(phi > 0.0)) return 0;
    la = LapLengthOfBars(factor, phi);
    return 1;
}

int CalcWallCutoffPositions(const WallCutoffInput& input, const WallCutoffSearches& searches,
                            CWallChangeInfo::Face& face) {
    using V = CWallChangeInfo;
    // -1.0 marks a value as not computed. A face that returns early therefore keeps a cut-off that
    // cannot win in ChooseWallGoverningFace.
    face.values.fill(-1.0);
    face.word = 1;
    if (input.cutMode == 0) return 1;
    // Stored before the test for a governing case, so a face with cut bars keeps its la even
    // without one.
    face.values[V::kLapLength] = input.la;
    if (input.governing == 0) return 1;

    double cutoff = -1.0;
    // Under the second rule no shear search is made and method B is passed over. With α 0.8 and
    // σsa 180 the stress looked for is 144, where the normal rule looks for 90.
    if (input.cutMode == 2) {
        face.values[V::kHoPrime] = input.h1;
        face.values[V::kHoPrimePlusLa] = input.h1 + input.la;
        const double h22 = searches.stressHeight ? searches.stressHeight(input.alpha * input.sigmaSa) : -1.0;
        if (h22 < 0.0) return 0;
        face.values[V::kHalfSigmaSa] = h22;
        cutoff = std::max(h22, input.h1 + input.la);
    } else {
        const double h11 = searches.shearHeight ? searches.shearHeight(1) : -1.0;
        if (h11 < 0.0) return 0;
        face.values[V::kHo1] = h11;
        // The shear search can raise the start but not bring it below h1.
        const double used = std::max(h11, input.h1);
        face.values[V::kHoPrime] = used;
        face.values[V::kHoPrimePlusLa] = used + input.la;
        const double h22 = searches.stressHeight ? searches.stressHeight(0.5 * input.sigmaSa) : -1.0;
        if (h22 < 0.0) return 0;
        face.values[V::kHalfSigmaSa] = h22;
        // With h1 2.0, h11 2.3, la 0.875 and h22 3.6, used is 2.3 and the cut-off is the larger of
        // 3.175 and 3.6, so 3.6.
        cutoff = std::max(used + input.la, h22);
        if (input.methodB != 0) {
            const double h11b = searches.shearHeight ? searches.shearHeight(0) : -1.0;
            if (h11b < 0.0) return 0;
            face.values[V::kHo2] = h11b;
            const double usedB = std::max(h11b, input.h1);
            face.values[V::kHoSecond] = usedB;
            face.values[V::kDepthAfter] = input.depth;
            const double cutoffB = input.depth + usedB + input.la;
            face.values[V::kHoSecondSum] = cutoffB;
            // Continuing that example with depth 0.5 and h11b 2.0, cutoffB is 0.5 + 2.0 + 0.875 =
            // 3.375. This is below 3.6, so method B governs. Equal heights leave the general rule
            // in force.
            if (cutoffB < cutoff) {
                cutoff = cutoffB;
                face.word = 0;
            }
        }
    }
    face.values[V::kHx] = cutoff;
    return 1;
}

int CalcWallSectionChange(CTarvoACalc& model, const WallForceTerms& terms, int sectionIndex, CRcBase& section,
                          std::vector<WallBaseEarthPressure>& baseRecords, const WallSectionChangeInputs& inputs,
                          CWallChangeInfo& change) {
    CAbutTWallInfo& wall = model.GetWallInfo();
    const CRcMember& member = wall.m_member;
    CWallChangeInfo work;
    // The work is done on a copy, and change is written in the last step, so crossings of a
    // broken-off run cannot end up beside the cut-offs of an earlier one.
    work.Copy(change);
    work.m_nWords[0] = sectionIndex;
    work.m_nWords[1] = -1;
    // Lies below any crossing, so the first face's crossing is taken as it is, and the test after
    // the loop can tell that no face had one.
    work.m_dAdoptedHo = -1.0;
    int governing[2] = {0, 0};
    // The governing case number serves as index into the kept earth pressures. An empty or shorter
    // list gives null and not an error.
    const auto kept = [&](const CWallMrListRoot& list) -> WallBaseEarthPressure* {
        const auto i = static_cast<std::size_t>(list.m_nGoverningCase);
        return list.m_nGoverningCase >= 0 && i < baseRecords.size() ? &baseRecords[i] : nullptr;
    };
    for (int face = 0; face < 2; ++face) {
        CWallChangeInfo::Face& values = work.m_faces[static_cast<std::size_t>(face)];
        values.ho = -1.0;
        const CWallMrListRoot& list = wall.m_bending[static_cast<std::size_t>(face)];
        if (list.m_nGoverningCase < 0) continue;
        governing[face] = 1;
        // The section set up for the face: its tension bars summed for a moment of the face's sign.
        section.CalcRebarSums(wall.m_member, face == 0 ? -100.0 : 100.0);
        if (CalcWallCutoffHeight(model, terms, list, face, section, kept(list), work) == 0) return 0;
    }
    if (work.m_dAdoptedHo < 0.0) return 0;
    // Both faces build on this one height, which is why the crossings of both are finished before
    // the second loop begins.
    const double h1 = work.m_dAdoptedHo;

    const CWallMomentRoot* baseRoot = wall.GetMomentRoot(0);
    for (int face = 0; face < 2; ++face) {
        CWallChangeInfo::Face& values = work.m_faces[static_cast<std::size_t>(face)];
        const CWallMrListRoot& list = wall.m_bending[static_cast<std::size_t>(face)];
        WallCutoffInput input;
        input.cutMode = inputs.cutMode ? inputs.cutMode(face) : 0;
        input.governing = governing[face];
        input.methodB = member.m_nSectionChangeMethod;
        input.h1 = h1;
        input.sigmaSa = list.m_dAllowables[1];
        input.alpha = member.m_dAllowReduction;
        // The anchorage length is worked out just for a face with cut bars. A face without them
        // may have no diameter to offer, and CalcWallAnchorageLength would refuse it and fail the
        // whole section change.
        if (input.cutMode != 0) {
            const double phi = inputs.barDiameter ? inputs.barDiameter(face) : 0.0;
            if (CalcWallAnchorageLength(member.m_dLapLength, phi, 0.0, input.la) == 0) return 0;
        }
        input.depth = inputs.effectiveDepth ? inputs.effectiveDepth(face) : 0.0;
        const CRcResultBase* baseResult =
            governing[face] != 0 && baseRoot != nullptr ? baseRoot->GetResult(list.m_nGoverningCase, 1) : nullptr;
        const double faceHo = values.ho;
        WallCutoffSearches searches;
        // The searches refer to variables of this turn of the loop and must not be kept beyond it;
        // CalcWallCutoffPositions calls them before it returns.
        searches.stressHeight = [&](double value) {
            if (baseResult == nullptr) return -1.0;
            const WallStressEvaluator stress = [&](double z, double& sigma) {
                return CalcWallStressAtHeight(model, terms, list, section, baseResult, kept(list), z, sigma);
            };
            // Starts from the face's own crossing, while the shear search below is given the
            // common h1.
            return FindWallStressHeight(faceHo, list.m_dCheckedHeight, value, stress);
        };
        searches.shearHeight = [&](int firstAllowable) {
            return inputs.shearHeight ? inputs.shearHeight(face, h1, input.la, firstAllowable) : -1.0;
        };
        if (CalcWallCutoffPositions(input, searches, values) == 0) return 0;
    }
    const int face = ChooseWallGoverningFace(work, governing);
    work.m_nWords[1] = face;
    // When neither face has a cut-off, face 0 is named and its -1.0 becomes the decided anchorage.
    work.m_dDecidedAnchorage = work.m_faces[static_cast<std::size_t>(face)].values[CWallChangeInfo::kHx];
    change.Copy(work);
    return 1;
}

int ChooseWallGoverningFace(const CWallChangeInfo& change, const int governing[2]) {
    int face = 0;
    double best = -1.0;
    for (int i = 0; i < 2; ++i) {
        if (governing[i] == 0) continue;
        const double cutoff = change.m_faces[static_cast<std::size_t>(i)].values[CWallChangeInfo::kHx];
        // A governing face without cut bars still holds -1.0 here and fails the test. Cut-offs of
        // 3.2 and 3.6 give face 1.
        if (cutoff > best) {
            face = i;
            best = cutoff;
        }
    }
    return face;
}

// Writes straight into the wall's bending lists. The positions are rebuilt first because the loop
// fills the points that the lists hold at that time. After a failure half-way, the points already
// done keep their new moments and the maxima of that face are not refreshed.
int CalcWallResistMoments(CTarvoACalc& model, const WallForceTerms& terms,
                          std::vector<WallBaseEarthPressure>& baseRecords) {
    CAbutTWallInfo& wall = model.GetWallInfo();
    if (wall.BuildDiagramPositions() == 0) return 0;
    const CWallMomentRoot* base = wall.GetMomentRoot(0);
    for (int face = 0; face < 2; ++face) {
        CWallMrListRoot& list = wall.m_bending[static_cast<std::size_t>(face)];
        if (list.m_nGoverningCase < 0) continue;
        const CRcResultBase* baseResult = base != nullptr ? base->GetResult(list.m_nGoverningCase, 1) : nullptr;
        if (baseResult == nullptr) return 0;
        const auto keptIndex = static_cast<std::size_t>(list.m_nGoverningCase);
        WallBaseEarthPressure* kept = keptIndex < baseRecords.size() ? &baseRecords[keptIndex] : nullptr;
        for (std::size_t i = 0; i < list.GetCount(); ++i) {
            auto* point = dynamic_cast<CWallMrInfo*>(list.GetPosition(static_cast<std::ptrdiff_t>(i)));
            // The segment comes from the point, so points of one face can use different sections.
            // A missing position, one of another type or a segment without a moment root ends as a
            // null section and is caught by the test below.
            CWallMomentRoot* root = point != nullptr ? wall.GetMomentRoot(point->m_nSegment) : nullptr;
            CRcBase* section = root != nullptr ? root->GetBentBarArrangement()->GetSection() : nullptr;
            if (section == nullptr) return 0;
            // Loads exactly at the point's height count unless it is the lower side of a load height.
            const int sectionFlag = point->Has(WallKind::kAnyloadBelow) ? 0 : 1;
            // Repeated at each point, as the section can differ from that of the point before and
            // may last have been summed for the other face.
            section->CalcRebarSums(wall.m_member, face == 0 ? -100.0 : 100.0);
            double moment = 0.0;
            double resisting = 0.0;
            if (CalcWallMomentsAtHeight(model, terms, list, face, *section, baseResult, kept, point->m_dHeight,
                                        sectionFlag, moment, resisting) == 0)
                return 0;
            point->m_dActingMoment = moment;
            point->m_dResistingMoment = std::fabs(resisting);
        }
        // Has to follow the loop, since the maxima depend on the moments just stored.
        list.UpdateMaxMoments();
    }
    return 1;
}

// Makes no search of its own: the heights come from change, so CalcWallSectionChange must have
// filled it first.
int CalcWallChangeStresses(CTarvoACalc& model, const WallForceTerms& terms, CRcBase& section,
                           const CWallChangeInfo& change, std::vector<WallBaseEarthPressure>& baseRecords,
                           WallChangeStresses& out) {
    CAbutTWallInfo& wall = model.GetWallInfo();
    const CWallMomentRoot* base = wall.GetMomentRoot(0);
    for (int face = 0; face < 2; ++face) {
        const auto f = static_cast<std::size_t>(face);
        // Cleared before this face can be skipped or fail, so that its flag does not stay set from
        // an earlier call.
        out.computed[f] = 0;
        const CWallMrListRoot& list = wall.m_bending[f];
        if (list.m_nGoverningCase < 0) continue;
        const CRcResultBase* baseResult = base != nullptr ? base->GetResult(list.m_nGoverningCase, 1) : nullptr;
        if (baseResult == nullptr) return 0;
        const auto keptIndex = static_cast<std::size_t>(list.m_nGoverningCase);
        WallBaseEarthPressure* kept = keptIndex < baseRecords.size() ? &baseRecords[keptIndex] : nullptr;
        section.CalcRebarSums(wall.m_member, face == 0 ? -100.0 : 100.0);
        const CWallChangeInfo::Face& values = change.m_faces[f];
        const std::pair<double, CRcStressAnswerInfo*> points[] = {
            {values.ho, &out.atCrossing[f]},
            {values.values[CWallChangeInfo::kHalfSigmaSa], &out.atHalfAllowable[f]},
        };
        for (const auto& [height, answer] : points) {
            // A face whose bars are not cut has a crossing but -1.0 for the second height. That
            // answer is then left as the caller passed it, and the face still counts as computed.
            if (height < 0.0) continue;
            CForceList total;
            if (GetWallListForceAtHeight(model, terms, list, baseResult, kept, height, total) == 0) return 0;
            CRcSectionCalc work = MakeWallStressWork(list, section, total);
            answer->m_dSigmaCa = list.m_dAllowables[0];
            answer->m_dSigmaSa = list.m_dAllowables[1];
            answer->m_dAxialForce = total.m_dV;
            if (work.CalcStresses(wall.m_member, answer) == 0) return 0;
        }
        out.computed[f] = 1;
    }
    return 1;
}

}  // namespace abutment::calc
