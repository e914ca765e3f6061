// The preparation of a direction and the computation points of a result: the loads and weights of
// the direction, the confined-concrete model of every column section, the points along the column
// with their axial forces and section values, and the helpers the later steps share.

#include "pier/calc/column/level2/column_level2_check.h"

#include "pier/calc/column/column_heights.h"

#include "common/model/globals.h"
#include "common/model/text/name_tables.h"
#include "common/model/units.h"
#include "common/rc/level2/level2_factors.h"
#include "common/rc/level2/rc_level2_calc.h"
#include "common/rc/section/rc_base.h"
#include "pier/model/column/pier_column_info.h"
#include "pier/model/structure/tarvo_struct_pier.h"
#include "platform/core/message_service.h"

#include <algorithm>
#include <cstdio>

namespace pier::calc {

namespace level2_points {

// Divisions of the column beyond this are refused: every point costs three section calculations.
constexpr std::int32_t kMaxDivisions = 1000;

}  // namespace level2_points

// Keeps references to all three objects, so they must outlive the check. The steps write their
// results straight into the column record, while the pier is read through a const reference.
ColumnLevel2Check::ColumnLevel2Check(const CTarvoStructPier& pier, CPierColumnInfo& column, ColumnLevel2Loads& loads)
    : pier_(pier), column_(column), loads_(loads) {}

double ColumnLevel2Check::PierHeight() const { return PierHeightOf(pier_); }

double ColumnLevel2Check::ColumnHeight() const { return ColumnHeightOf(pier_); }

int ColumnLevel2Check::CompressionFace(int a, int s) {
    if (a == 0) return s == 0 ? kFaceLower : kFaceUpper;
    return s == 0 ? kFaceLeft : kFaceRight;
}

int ColumnLevel2Check::LastMotionType() { return IsNewerEdition() ? 1 : 0; }

// The steps dereference this pointer without a test, so a, s and t must name a result the column
// holds.
CColumnLevel2Result* ColumnLevel2Check::Result(int a, int s, int t) const { return column_.GetLevel2Result(a, s, t); }

// A rigid cap beam adds no curvature over its depth: the displacement integration then leaves out
// the first point's share. A code other than 1 counts as not rigid.
bool ColumnLevel2Check::BeamRigid(int a) const {
    const CColumnEqBasicInfo& basic = column_.m_eqBasic;
    return (a == 0 ? basic.m_nBeamStiffnessAxis : basic.m_nBeamStiffnessPerp) == 1;
}

// Sums the dead loads with the step earth pressure, whose horizontal force He is not passed on. A
// negative t leaves the earth pressure out. A negative caseIndex skips the range test and asks for
// the pier body without a case's loads.
int ColumnLevel2Check::CalcColumnForcesAt(int a, int caseIndex, double z, int t, int withCaseLoads, double& V,
                                          double& M) {
    V = M = 0.0;
    const std::size_t count = loads_.CaseCount(a);
    if (caseIndex >= 0 && static_cast<std::size_t>(caseIndex) >= count) {
        char detail[160];
        // Case indices count from 0 but the message shows them from 1: with 3 cases, index 3 is
        // refused and shown as 4.
        std::snprintf(detail, sizeof detail, "%s : %d ｹｰｽ , 参照する荷重ｹｰｽ番号=%d", GetDirectionName(a, 1),
                      static_cast<int>(count), caseIndex + 1);
        std::string text = kLevel2CaseBeyondCases;
        text += '\n';
        text += detail;
        platform::ShowMessage(text);
        return 0;
    }
    const CColumnEqBasicInfo& basic = column_.m_eqBasic;
    if (loads_.DeadLoadsAt(a, caseIndex, z, basic.m_bArbitraryDeadLoad, withCaseLoads, V, M) == 0) return 0;
    // The earth pressure behind the footing step loads the column in the step direction only.
    if (t >= 0 && basic.m_bEarthPressure != 0 && loads_.IsStepDirection(a)) {
        double Ve = 0.0, He = 0.0, Me = 0.0;
        loads_.StepEarthPressureAt(a, t, basic.m_bWaterLevel, z, Ve, He, Me);
        V += Ve;
        M += Me;
    }
    return 1;
}

// Takes the axial force with the superstructure reactions of the case included and drops the
// moment that comes with it.
int ColumnLevel2Check::GetColumnAxialForceAt(int a, int t, int caseIndex, double z, double& N) {
    double M = 0.0;
    return CalcColumnForcesAt(a, caseIndex, z, t, 1, N, M);
}

// Adds the direction's own moment for motion type t to the dead-load moment at the point's height.
// Handling 0 gives no moment, 1 cuts negative values to 0, and other values keep the sign.
int ColumnLevel2Check::CalcPointEccentricMoment(const CColumnLV2SegmentResult& point, int a, int s, int t,
                                                double& M0) {
    M0 = 0.0;
    const std::int32_t handling = column_.m_eqBasic.m_nEccentricMoment;
    if (handling == 0) return 1;
    const CColumnEqDirectionInfo& dir = *column_.GetLevel2Direction(a);
    double V = 0.0, M = 0.0;
    if (CalcColumnForcesAt(a, dir.m_nDeadLoadCase, point.m_dHeight, t, 1, V, M) == 0) return 0;
    M0 = dir.m_dMe[static_cast<std::size_t>(t)] + M;
    // The moment is summed for side 0, so the opposite inertia force sees it reversed. With 100
    // entered and 20 from the loads, side 0 gets 120 and side 1 gets −120, which handling 1 turns
    // into 0.
    if (s == 1) M0 = -M0;
    // Taken only where it acts against the capacity.
    if (handling == 1 && M0 < 0.0) M0 = 0.0;
    return 1;
}

// Joins the bars of the stored section with the pier's outline at the point's height. The work is
// done on a clone, so the column's record stays unchanged for the other points and sides, and the
// caller owns the returned section.
std::unique_ptr<CRcBase> ColumnLevel2Check::CreateColumnLevel2Section(const CColumnPositionBase& point, int a,
                                                                      int s) const {
    const CColumnSteelArrangeInfoLevel2* record = column_.GetLevel2Section(point.m_nSectionIndex);
    if (record == nullptr || record->GetSection() == nullptr) return nullptr;
    std::unique_ptr<CRcBase> section = record->GetSection()->Clone();
    const std::unique_ptr<CRcBase> outline = pier_.CreateColumnSection(point.m_dHeight, point.m_nRegion);
    if (section == nullptr || outline == nullptr) return nullptr;
    section->CopyShapeValues(outline.get(), 0);
    section->SetHollowFlag(outline->IsHollow());
    section->SetDirection(a);
    // Comes last, once the section has its outline, hollow flag and direction; the sign tells the
    // two sides of the inertia force apart.
    section->CalcRebarSums(column_.m_member, s == 0 ? 1.0 : -1.0);
    return section;
}

// The motion type is named where the edition has two of them. A null stateName is allowed and
// leaves the heading without a state.
void ColumnLevel2Check::AddColumnLevel2Message(int a, int s, int t, const char* stateName, const std::string& text) {
    std::string motion;
    if (IsNewerEdition()) motion = std::string("(") + GetSeismicTypeName(t, 0) + ")";
    column_.m_eqBasic.AddMessage(std::string("[") + GetDirectionName(a, 1) + "][慣性力方向-" +
                                 GetDirectionSideName(a, s) + "]" + motion + (stateName != nullptr ? stateName : "") +
                                 "\r\n" + text);
}

// Gathers the direction's weights, heights and moments from the superstructure record before
// points are built, since these read the height, the load case and the eccentric moment stored
// here.
int ColumnLevel2Check::PrepareColumnLevel2Direction(int a) {
    CColumnEqDirectionInfo* dir = column_.GetLevel2Direction(a);
    if (dir == nullptr) return 0;
    const CColumnEqBasicInfo& basic = column_.m_eqBasic;
    const CEqLV2SuperStructWeightInfo& weights = column_.m_superWeight[static_cast<std::size_t>(a)];
    // In other modes the safety factors already in the direction record stay as they are.
    if (basic.m_nSafetyFactorMode == 0) {
        for (int t = 0; t < 2; ++t) dir->m_dAlpha[static_cast<std::size_t>(t)] = DuctilitySafetyFactor(basic.m_nImportance, t);
    }
    dir->m_nDeadLoadCase = weights.m_nDeadLoadCase;
    double base = 0.0, baseMoment = 0.0;
    // Type −1 and no case reactions keep the earth pressure and the superstructure out of WP;
    // those parts are stored separately below.
    if (CalcColumnForcesAt(a, dir->m_nDeadLoadCase, 0.0, -1, 0, base, baseMoment) == 0) return 0;
    dir->m_dWP = base;
    dir->m_dExtraWeightFactor = 0.0;
    dir->m_dDeadLoadMomentTerm = 0.0;
    for (int t = 0; t < 2; ++t) {
        const auto i = static_cast<std::size_t>(t);
        dir->m_dWU[i] = weights.m_dWU[i];
        // The inertia force acts at hU above the pier top. With hU = 1.5 and a pier height of 10,
        // h is 11.5, from which each point's lever arm h − z is measured.
        dir->m_dHeight[i] = weights.m_dHU[i] + PierHeight();
        dir->UpdatePeriodWeight(t);
        // The step earth pressure at the base: its vertical force joins the equivalent weight when
        // asked for, its moment the eccentric moment.
        double Ve = 0.0, He = 0.0, Me = 0.0;
        if (basic.m_bEarthPressure != 0) loads_.StepEarthPressureAt(a, t, basic.m_bWaterLevel, 0.0, Ve, He, Me);
        dir->SetStepEarthPressure(t, Ve, Me);
        dir->m_dExtraWeight[i] = 0.0;
        dir->m_dReserved[i] = 0.0;
        // The total joins the entered moment, the earth pressure's and the one at the base: 50 +
        // 20 + 30 gives 100. With handling 0 both stored moments are cleared so that no value of
        // an earlier run remains.
        if (basic.m_nEccentricMoment != 0) {
            dir->m_dMe[i] = weights.m_dMe[i];
            dir->m_dDeadLoadMomentTerm = Me + baseMoment;
            dir->m_dMeTotal[i] = dir->m_dMe[i] + dir->m_dDeadLoadMomentTerm;
        } else {
            dir->m_dMe[i] = 0.0;
            dir->m_dMeTotal[i] = 0.0;
        }
    }
    return 1;
}

// Needs the stress-strain line records rebuilt for the current column height first, then fills the
// concrete model of each one. A failure stops at that record, with the earlier ones already
// filled.
int ColumnLevel2Check::SetupColumnLevel2Concrete(int a) {
    if (column_.BuildLevel2LinePoints(a, ColumnHeight()) == 0) return 0;
    CColumnEqDirectionInfo& dir = *column_.GetLevel2Direction(a);
    CRcLevel2Calc calc;
    const CColumnSteelArrangeInfoLevel2* first = column_.GetLevel2Section(0);
    // The first section decides the shape for the whole column; the column's own shape code is
    // used when there is no section.
    calc.m_nShapeKind = first != nullptr ? first->GetSectionKind() : (column_.m_nColumnShape == 1 ? kRcCircle : kRcRectangle);
    for (std::size_t i = 0; i < dir.GetItemCount(); ++i) {
        CColumnStressStrainLineInfo& record = *dir.GetItem(static_cast<std::ptrdiff_t>(i));
        // The region must be set before SetupConcreteModel, which receives this same data for each
        // motion type of the edition.
        record.m_stressData.m_nHollow = record.m_nRegion;
        for (int t = 0; t <= LastMotionType(); ++t) {
            calc.m_nEarthquakeType = t;
            calc.m_pTies = column_.GetLevel2Tie(a, record.m_nTieZone);
            if (calc.SetupConcreteModel(column_.m_segment, record.m_stressData) == 0) return 0;
        }
    }
    return 1;
}

// Lays out the even divisions, adds a pair of points at each discontinuity, numbers the list and
// then fills in forces and section values. Earlier points are removed first, so a return of 0 can
// leave the result empty or partly filled.
int ColumnLevel2Check::BuildColumnLevel2Points(int a, int s, int t, std::vector<std::unique_ptr<CRcBase>>* sections) {
    using namespace ColumnKind;
    CColumnLevel2Result& result = *Result(a, s, t);
    const CColumnEqDirectionInfo& dir = *column_.GetLevel2Direction(a);
    result.RemoveAllSegments();
    const std::int32_t n = column_.m_eqBasic.m_nDivisions;
    if (n < 1 || n > level2_points::kMaxDivisions) return 0;
    const double h = dir.m_dHeight[static_cast<std::size_t>(t)];
    const double Hc = ColumnHeight();
    for (std::int32_t i = 0; i <= n; ++i) {
        // Runs from the column top down to 0. With Hc = 8, n = 4 and h = 11.5, z takes 8, 6, 4, 2,
        // 0 and the lever arm 3.5, 5.5, 7.5, 9.5, 11.5.
        const double z = Hc * (1.0 - static_cast<double>(i) / n);
        const std::int32_t kinds = i == 0 ? (kTop | kDivision) : i == n ? (kBase | kDivision) : kDivision;
        result.InsertSegmentAt(h - z, z, kinds);
    }
    // Each discontinuity as two points, the upper one first.
    auto pair = [&](double z, std::int32_t upper, std::int32_t lower) {
        // Both points share one height, so the step between them is 0 and adds nothing to the
        // displacement, while each keeps the curvature of its own section.
        result.InsertSegmentAt(h - z, z, upper);
        result.InsertSegmentAt(h - z, z, lower);
    };
    // Stays negative for a solid column, a height that no point from the base upwards can have.
    double hollowTop = -1.0;
    if (pier_.m_bHollow != 0 && pier_.m_dHV > 0.0) {
        hollowTop = pier_.m_dHollowBottom + pier_.m_dHV;
        pair(hollowTop, kHollowTopSolid, kHollowTopHollow);
        // A hollow that reaches below the column base is cut off at 0; its top is still measured
        // from the unclamped bottom, so −0.5 with a height of 3 gives 2.5.
        pair(std::max(pier_.m_dHollowBottom, 0.0), kHollowBottomHollow, kHollowBottomSolid);
    }
    // Starts at 1 because a change needs a section before it: three sections give two pairs. The
    // ties below follow the same rule.
    for (std::size_t i = 1; i < column_.GetLevel2SectionCount(); ++i)
        pair(column_.GetLevel2Section(static_cast<std::ptrdiff_t>(i))->m_dStartHeight, kChangeAbove, kChangeBelow);
    for (int i = 1; i < column_.GetLevel2TieCount(a); ++i)
        pair(CPierColumnInfo::TieHeight(*column_.GetLevel2Tie(a, i)), kTieAbove, kTieBelow);
    // Has to follow the last insertion and precede the loop below, where each point's section is
    // looked up by its section index and region.
    result.NumberSegments(static_cast<int>(column_.GetLevel2SectionCount()), column_.GetLevel2TieCount(a), hollowTop);

    const CRcSegmentBase& segment = column_.m_segment;
    // Where the concrete area still includes the space taken by the bars, a bar adds one less than
    // the modular ratio, for example 14 instead of 15.
    const double ratio = segment.m_nBarAreaInConcrete == 0 ? segment.m_dModularRatio - 1.0 : segment.m_dModularRatio;
    // Starting from 0 makes the first step the whole distance from the inertia force to the column
    // top. The displacement integration treats that point separately and does not use this step.
    double previousY = 0.0;
    // One section is kept per point in the same order, so an index means the same point in both
    // lists.
    if (sections != nullptr) sections->clear();
    for (std::size_t i = 0; i < result.GetItemCount(); ++i) {
        CColumnLV2SegmentResult& point = *result.GetItem(static_cast<std::ptrdiff_t>(i));
        point.m_dDeltaY = point.m_dY - previousY;
        previousY = point.m_dY;
        if (GetColumnAxialForceAt(a, t, dir.m_nDeadLoadCase, point.m_dHeight, point.m_dN) == 0) return 0;
        std::unique_ptr<CRcBase> section = CreateColumnLevel2Section(point, a, s);
        if (section == nullptr) return 0;
        double A = 0.0, I = 0.0, yc = 0.0;
        // With the side faces' bars, as the point's moment-curvature takes them.
        section->CalcLevel2SectionProperties(CompressionFace(a, s), segment.m_nBarModel, 0, ratio, A, I, yc);
        point.m_dA = A;
        point.m_dI = I;
        point.m_dYe = yc;
        // A centroid distance of 0 would divide by zero, so the section modulus is then stored as
        // 0.
        point.m_dZ = yc != 0.0 ? I / yc : 0.0;
        // The properties only read the section: its states may start from it.
        if (sections != nullptr) sections->push_back(std::move(section));
    }
    return 1;
}

}  // namespace pier::calc
