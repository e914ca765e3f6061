/*
 * Decides for each of the four sides whether the footing must be checked as a slab, and keeps the
 * geometry that the check and its forces use. CalcFootingSlab cuts the footing profile at the
 * column faces, compares the new geometry with the stored record and switches a record off when it
 * changed or the check is not needed. The pile-row positions come from the level-2 lower shear
 * lists, so those must be built beforehand. The other functions serve the force and capacity
 * calculations: CountPilesInSlabZone picks the piles that load the slab, and GetSlabMomentPosition
 * finds the section of a face.
 */
#include "pier/calc/checks/preconditions.h"
#include "pier/calc/footing/slab_preparation.h"

#include "common/model/units.h"
#include "common/rc/design/section_arrangement.h"
#include "pier/calc/calc_rounding.h"
#include "pier/calc/footing/footing_check_access.h"
#include "pier/calc/footing/footing_section_geometry.h"
#include "pier/calc/footing/slab_fields.h"
#include "pier/calc/shapes/footing_profile.h"
#include "pier/model/calc_status_bits.h"
#include "pier/model/tarvo_pcalc.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace pier::calc {

namespace {

// Tolerance in metres for pile positions, much coarser than the one below, which decides whether a
// stored value has changed.
constexpr double kSlabTolerance = 0.0001;
constexpr double kSlabSameValue = 0.0000001;

// Profile thickness with its top and underside at coordinate x.
struct SlabProfileCut {
    double top;
    double underside;
    double Thickness() const { return top - underside; }
};

SlabProfileCut SlabCutAt(const CTarvoPCalc& model, double x) {
    return {model.GetFootingDepthAt(x, 1), model.GetFootingUndersideAt(x)};
}

// The sections on the step side and opposite it, by the step position.
std::array<int, 2> SlabStepSections(const CTarvoPCalc& model) {
    // The first entry becomes the side where the profile coordinate of CalcFootingSlab starts, the
    // second the side where it ends.
    CTarvoBodyOption options;
    model.GetBodyOption(options);
    switch (options.m_nStepPosition) {
    case 1: return {2, 3};
    case 2: return {1, 0};
    case 3: return {3, 2};
    default: return {0, 1};
    }
}

// The two sections adjacent to a side: (a, c).
std::array<int, 2> SlabAdjacentSections(int side) {
    // The order matters: NoPileBesideTheColumn measures positive distances across towards the
    // first entry and negative ones towards the second.
    switch (side) {
    case 0: return {3, 2};
    case 1: return {2, 3};
    case 2: return {0, 1};
    default: return {1, 0};
    }
}

// Coordinates grow towards sections 1 and 3, so multiplying by this sign makes a distance positive
// when it points to the given section.
double SlabSideSign(int section) { return (section == 1 || section == 3) ? 1.0 : -1.0; }

// The presence table is indexed with the direction 0 row first, so the two indices are swapped for
// the other direction.
bool SlabPilePresent(const CTarvoPileArrangement& piles, int direction, int row, int crossing) {
    return direction == 0 ? piles.IsPilePresent(row, crossing) != 0 : piles.IsPilePresent(crossing, row) != 0;
}

// The last position of the level-2 lower shear list of the section made at a pile row whose offset
// from the column face is at least minOffset; null when there is none.
const CRcPosition* LastSlabPileRowPosition(const CTarvoPCalc& model, int section, double minOffset) {
    const CCheckPositionRoot* root = GetFootingCheckRoot(model, 1, section, 1, 0);
    // Searches from the end of the list, so the first match is the last pile row. Other kinds of
    // position are passed over by the bit test.
    for (std::ptrdiff_t i = static_cast<std::ptrdiff_t>(root->GetPositionCount(0)) - 1; i >= 0; --i) {
        const CRcPosition* p = root->GetPosition(i);
        if ((p->m_nKindBits & kPositionPileRow) != 0 && p->m_dReference >= minOffset) return p;
    }
    return nullptr;
}

// The geometry a side's record keeps; a change of any of it makes the stored results invalid.
struct SlabSideGeometry {
    double faceThickness = 0.0;
    double halfwayThickness = 0.0;
    double averageThickness = 0.0;
    double columnWidth = 0.0;
    double edgeDistance = 0.0;
    double lengthAcross = 0.0;
    double columnAlong = 0.0;
    double columnAcross = 0.0;
    double midLevel = 0.0;
    std::int32_t stepCount = 0;
};

bool SlabValueDiffers(double a, double b) { return std::fabs(a - b) > kSlabSameValue; }

// Stores the geometry; true when it differs from what the record held.
bool StoreSlabGeometry(CFootingSlabRoot& root, const SlabSideGeometry& g) {
    // The comparison must come before the assignments below, which overwrite the old values.
    const bool changed = SlabValueDiffers(slab::FaceThickness(root), g.faceThickness) ||
                         SlabValueDiffers(slab::HalfwayThickness(root), g.halfwayThickness) ||
                         SlabValueDiffers(slab::AverageThickness(root), g.averageThickness) ||
                         SlabValueDiffers(slab::ColumnWidthSeen(root), g.columnWidth) ||
                         SlabValueDiffers(slab::EdgeDistance(root), g.edgeDistance) ||
                         SlabValueDiffers(slab::LengthAcross(root), g.lengthAcross) ||
                         SlabValueDiffers(slab::ColumnAlong(root), g.columnAlong) ||
                         SlabValueDiffers(slab::ColumnAcross(root), g.columnAcross) ||
                         SlabValueDiffers(slab::MidLevel(root), g.midLevel) || slab::StepCount(root) != g.stepCount;
    slab::FaceThickness(root) = g.faceThickness;
    slab::HalfwayThickness(root) = g.halfwayThickness;
    slab::AverageThickness(root) = g.averageThickness;
    slab::ColumnWidthSeen(root) = g.columnWidth;
    slab::EdgeDistance(root) = g.edgeDistance;
    slab::LengthAcross(root) = g.lengthAcross;
    slab::ColumnAlong(root) = g.columnAlong;
    slab::ColumnAcross(root) = g.columnAcross;
    slab::MidLevel(root) = g.midLevel;
    slab::StepCount(root) = g.stepCount;
    return changed;
}

// No pile near the column outside its footprint: piles of the side's direction within m + hc of
// the column centre towards the face and, across, within the column width spread by the adjacent
// half thicknesses must stand under the column.
bool NoPileBesideTheColumn(const CTarvoPCalc& model, int side, double m, double hc, double ha, double towardA,
                           double towardC) {
    // With m 0.75, hc 1.0, ha 1.5 and both adjacent thicknesses 1.2, piles from 0 to 1.75 towards
    // the face and within 2.1 on either side are examined. A pile at (0.5, 1.0) stands under the
    // column and is accepted; one at (1.2, 0) is beyond the face and one at (0.5, 1.8) beside the
    // column, so either makes the answer false.
    const CTarvoPileArrangement& piles = model.GetPileArrangement();
    const int direction = GetFootingSectionDirection(side);
    const int other = 1 - direction;
    const int a = SlabAdjacentSections(side)[0];
    const double offset = model.GetColumnOffset(direction);
    const double offsetAcross = model.GetColumnOffset(other);
    for (int row = 0; row < piles.GetRowCount(direction); ++row) {
        const double toward = (piles.GetRowPosition(direction, row) - offset) * SlabSideSign(side);
        // Rows behind the column centre or beyond the examined depth cannot decide the answer and
        // are skipped whole.
        if (toward < -kSlabTolerance || toward > m + hc + kSlabTolerance) continue;
        for (int k = 0; k < piles.GetRowCount(other); ++k) {
            if (!SlabPilePresent(piles, direction, row, k)) continue;
            const double across = (piles.GetRowPosition(other, k) - offsetAcross) * SlabSideSign(a);
            if (across < -(ha + towardC / 2.0) - kSlabTolerance || across > ha + towardA / 2.0 + kSlabTolerance) continue;
            if (toward >= hc || across >= ha - kSlabTolerance || across <= -ha + kSlabTolerance) return false;
        }
    }
    return true;
}

}  // namespace

double GetAverageThickness(const CTarvoPCalc& model, double a, double b, double* centroid) {
    const FootingProfile p = ReadFootingProfile(model);
    // The range is cut to the footing, so a caller may ask for a stretch that reaches past its
    // edges. If nothing remains, the average is 0.
    a = std::max(a, 0.0);
    b = std::min(b, p.length);
    // The profile is linear between its break points: Simpson's rule over each segment integrates
    // the thickness and its first moment exactly.
    double s0 = p.length - p.underSlope1 - p.underFlat1 - (p.underSlope2 + p.underFlat2);
    // The top breaks are measured from the start of the profile and the underside breaks from s0,
    // which is found by subtracting the underside lengths from the far end. Both sets are needed
    // because a break in either surface changes the slope of the thickness.
    std::vector<double> points = {a,
                                  b,
                                  p.topFlat1,
                                  p.topFlat1 + p.topSlope1,
                                  p.topFlat1 + p.topSlope1 + p.topFlat2,
                                  p.topFlat1 + p.topSlope1 + p.topFlat2 + p.topSlope2,
                                  s0,
                                  s0 + p.underSlope1,
                                  s0 + p.underSlope1 + p.underFlat1,
                                  s0 + p.underSlope1 + p.underFlat1 + p.underSlope2};
    // Drops breaks outside the range; a and b themselves stay as the end points. When a lies
    // beyond b every point goes and the loop below does nothing.
    std::erase_if(points, [&](double x) { return x < a || x > b; });
    std::sort(points.begin(), points.end());
    double area = 0.0;
    double moment = 0.0;
    const auto integrand = [&](double x) {
        const SlabProfileCut cut = SlabCutAt(model, x);
        // The second value is the first moment of the vertical cut about level zero, which gives
        // the centroid level once divided by the area.
        return std::array<double, 2>{cut.Thickness(), (cut.top * cut.top - cut.underside * cut.underside) / 2.0};
    };
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const double x0 = points[i], x1 = points[i + 1];
        // Breaks that coincide, for example where a slope has zero length, give an empty segment.
        if (!(x1 > x0)) continue;
        // Inside the segment, away from a vertical step face at its ends.
        const double e = (x1 - x0) * 1e-9;
        const auto f0 = integrand(x0 + e), fm = integrand((x0 + x1) / 2.0), f1 = integrand(x1 - e);
        // For an underside at 0 and a thickness rising from 2.0 to 3.0 over 4 m: 4 / 6 * (2 + 4 *
        // 2.5 + 3) = 10, so the average is 10 / 4 = 2.5.
        area += (x1 - x0) / 6.0 * (f0[0] + 4.0 * fm[0] + f1[0]);
        moment += (x1 - x0) / 6.0 * (f0[1] + 4.0 * fm[1] + f1[1]);
    }
    const double average = b > a ? RoundLength(area / (b - a)) : 0.0;
    // The area test prevents a division by zero when the range is empty.
    if (centroid != nullptr) *centroid = area > 0.0 ? RoundLength(moment / area) : RoundLength(average / 2.0);
    return average;
}

int CalcFootingSlab(CTarvoPCalc& model) {
    UpdateColumnCheckWidths(model);
    const std::array<int, 2> stepSections = SlabStepSections(model);
    const int s0 = stepSections[0];
    const int s1 = stepSections[1];
    const int stepDirection = model.GetStepDirection();
    const double length = model.GetFootingLength(stepDirection);
    // Positions along the profile, starting at the edge of side s0. An overhang of 3.0 and a
    // column of 2.0 put the column faces at 3.0 and 5.0.
    const double x1 = GetFootingOverhang(model, s0);
    const double x2 = x1 + GetColumnWidth(model, s0);
    // The column centre in profile coordinates; the sign turns the column offset into the
    // direction in which the profile runs.
    const double xc = length / 2.0 + GetProfileSign(model) * model.GetColumnOffset(stepDirection);
    const double t1 = RoundLength(SlabCutAt(model, x1).Thickness());
    const double t2 = RoundLength(SlabCutAt(model, x2).Thickness());
    const SlabProfileCut centreCut = SlabCutAt(model, xc);
    const double midLevel = RoundLength((centreCut.top + centreCut.underside) / 2.0);
    double averageCentroid = 0.0;
    // The range reaches half the local thickness beyond each column face. With faces at 3.0 and
    // 5.0 and thicknesses of 2.0 and 2.4 it runs from 2.0 to 6.2.
    const double tAvg = GetAverageThickness(model, x1 - t1 / 2.0, x2 + t2 / 2.0, &averageCentroid);
    const double u = LengthPerMetre();
    CTarvoBodyOption options;
    model.GetBodyOption(options);

    bool anyKept = false;
    for (int side = 0; side < 4; ++side) {
        CFootingSlabRoot& root = *model.GetFootingSlabRoot(side);
        // The two faces along the step have a thickness of their own. The other two see the
        // stepped profile side on and use the average thickness and the centroid level instead.
        const bool stepFace = side == s0 || side == s1;
        SlabSideGeometry g;
        if (side == s0) {
            g.faceThickness = t1;
            g.halfwayThickness = RoundLength(SlabCutAt(model, x1 - t1 / 2.0).Thickness());
        } else if (side == s1) {
            g.faceThickness = t2;
            g.halfwayThickness = RoundLength(SlabCutAt(model, x2 + t2 / 2.0).Thickness());
        } else {
            g.faceThickness = g.halfwayThickness = tAvg;
        }
        g.averageThickness = tAvg;
        g.columnWidth = GetColumnWidth(model, side);
        g.edgeDistance = model.GetEdgeDistanceFrom(side, -1.0);
        g.lengthAcross = model.GetFootingLength(1 - GetFootingSectionDirection(side));
        g.columnAlong = model.GetStructPier().m_dCheckWidthB;
        g.columnAcross = model.GetStructPier().m_dCheckWidthL;
        g.midLevel = stepFace ? midLevel : averageCentroid;
        g.stepCount = options.m_nStepCount;
        const bool changed = StoreSlabGeometry(root, g);

        const auto [a, c] = SlabAdjacentSections(side);
        const double hc = GetColumnWidth(model, side) / 2.0;
        const double ha = GetColumnWidth(model, a) / 2.0;
        // Half the face thickness, used below as a distance beyond the column face: a thickness of
        // 2.0 gives 1.0.
        const double m = RoundLength(g.faceThickness / 2.0);
        // Thicknesses of the two adjacent sides: across the step those at the column faces.
        double towardA = tAvg;
        double towardC = tAvg;
        // The sides adjacent to a side that does not face the step are s0 and s1, so each takes
        // the thickness at its own column face.
        if (!stepFace) {
            towardA = a == s0 ? t1 : t2;
            towardC = c == s0 ? t1 : t2;
        }
        // Foundation type 0 never needs the check. The conditions after this can only turn the
        // flag off, so all of them must hold for a side to be checked.
        bool needed = model.GetFoundationType() != 0;
        if (towardA / 2.0 >= GetFootingOverhang(model, c) || towardC / 2.0 >= GetFootingOverhang(model, a)) needed = false;
        if (needed && !NoPileBesideTheColumn(model, side, m, hc, ha, towardA, towardC)) needed = false;
        // Requires a pile row at least half the face thickness beyond the column face. The
        // tolerance accepts a row exactly at that distance.
        if (needed && LastSlabPileRowPosition(model, side, m - kSlabTolerance) == nullptr) needed = false;
        std::array<const CRcPosition*, CFootingSlabRoot::kFaceCount> rows{};
        if (needed) {
            for (int face = 0; face < static_cast<int>(CFootingSlabRoot::kFaceCount); ++face) {
                const CRcPosition* p = LastSlabPileRowPosition(model, MapSlabFaceIndex(side, face), -1.0e300);
                // The lower bound of -1.0e300 accepts any pile row, so the sign is tested here:
                // every face needs a last pile row at or beyond its column face, and one face
                // without it cancels the check for the side.
                if (p == nullptr || p->m_dReference < 0.0) {
                    needed = false;
                    break;
                }
                rows[static_cast<std::size_t>(face)] = p;
            }
        }
        // A root that keeps its results keeps the section its shares were computed on (the column
        // face's, set by the check): only its width and shear span are the pile row's, as ever.
        const bool keeps = needed && !changed && root.IsEnabled() != 0;
        for (std::size_t face = 0; needed && face < rows.size(); ++face) {
            const CRcPosition& p = *rows[face];
            CFootingSlabFace& record = root.m_faces[face];
            record.m_dB = p.m_dB;
            // Stored in section units, since CalcSlabShearCapacity uses it as the upper bound of
            // the lever arm before converting to metres.
            record.m_dLimit = p.m_dReference * u;
            if (keeps) continue;
            record.m_dH = p.m_dH;
            record.m_dD = p.m_dD;
            // This thickness in metres also sets the width of the band in CountPilesInSlabZone, so
            // it influences which pile reactions load the slab.
            record.m_dL = p.m_dH / u;
        }
        slab::Needed(root) = needed ? 1 : 0;
        // The governing index is reset along with the switch so that it does not refer to results
        // of the old geometry. A needed, unchanged record that was off stays off until it is
        // checked.
        if (changed || !needed) {
            root.SetEnabled(0, 1);
            root.m_nGoverning = -1;
        }
        if (root.IsEnabled() != 0) anyKept = true;
    }
    // One side that is still switched on is enough to keep the calculation marked as done.
    if (!anyKept) model.ClearCalcDone(CalcBit::FootingSlab);
    return 1;
}

int CountPilesInSlabZone(const CTarvoPCalc& model, int side, int row, int pileIndex) {
    const CTarvoPileArrangement& piles = model.GetPileArrangement();
    const CFootingSlabRoot& root = *model.GetFootingSlabRoot(side);
    const int direction = GetFootingSectionDirection(side);
    const int other = 1 - direction;
    const int first = MapSlabFaceIndex(side, 1);
    const int second = MapSlabFaceIndex(side, 2);
    // The band reaches half the column width plus half the face's thickness to either side of the
    // column centre. A width of 2.0 and a thickness of 1.5 give 1.75. The tolerance narrows the
    // band, so a pile exactly at 1.75 counts as outside it.
    const double lower = -(GetColumnWidth(model, first) + root.m_faces[1].m_dL) / 2.0 + kSlabTolerance;
    const double upper = (GetColumnWidth(model, second) + root.m_faces[2].m_dL) / 2.0 - kSlabTolerance;
    const double offsetAcross = model.GetColumnOffset(other);
    int count = 0;
    for (int k = 0; k < piles.GetRowCount(other); ++k) {
        // An index of -1 counts the whole row; any other index limits the count to that one pile.
        if (pileIndex != -1 && pileIndex != k) continue;
        if (!SlabPilePresent(piles, direction, row, k)) continue;
        const double x = piles.GetRowPosition(other, k) - offsetAcross;
        // Piles outside the band are the ones counted; those in front of the column are left out.
        if (x <= lower || x >= upper) ++count;
    }
    return count;
}

CRcBase* GetSlabMomentPosition(const CTarvoPCalc& model, int side, int face, CRcPosition** position) {
    const CCheckPositionRoot* root = GetFootingCheckRoot(model, 0, MapSlabFaceIndex(side, face), 1, 0);
    if (root == nullptr || root->m_nCalculated == 0) return nullptr;
    CRcPosition* first = root->GetPosition(0);
    if (first == nullptr) return nullptr;
    // Set before the bars are looked up, so the caller can receive a position even when the
    // returned section is null. The earlier returns leave it untouched.
    if (position != nullptr) *position = first;
    CRcBentStArrInfo* bars = first->GetBentBarArrangement();
    return bars != nullptr ? bars->GetSection() : nullptr;
}

std::int32_t IsSlabCheckEnabled(const CTarvoPCalc& model, int side) { return model.GetFootingSlabFlag(side); }

std::size_t GetSlabResultCount(const CTarvoPCalc& model, int side) {
    const CFootingSlabRoot* root = model.GetFootingSlabRoot(side);
    return root != nullptr ? root->GetResultCount() : 0;
}

}  // namespace pier::calc
