/*
 * Keeps the bars of a solid or hollow rectangle on its four faces and derives bar sums, ratios,
 * ultimate moments and level-2 results from them. The sign of the moment and the bending direction
 * pick a tension and a compression face; the other two are side faces, whose bars are placed by
 * depth instead of cover. CalcRebarSums stores provided areas, side areas and centroids in the
 * face layouts, and the ratio, ultimate moment and lumped level-2 calculations read them back, so
 * those values must be current first. Optional positions along each face refine the side bars, and
 * a flag in the base class decides whether they are saved and copied.
 */
#include "common/rc/section/rc_general_rectangle.h"

#include "common/model/units.h"
#include "common/rc/level2/level2_bar_integrals.h"
#include "common/rc/level2/level2_transformed_bars.h"
#include "common/rc/materials/rc_member.h"
#include "common/rc/level2/rc_segment_records.h"
#include "common/rc/section/section_formulas.h"
#include "platform/core/archive.h"

#include <algorithm>
#include <utility>
#include <vector>

ZW_IMPLEMENT_PERSISTENT(CRcRectangle, CRcRectangleBase, 0)

namespace {

// The other pair of faces: the side faces of a bending pair.
std::array<int, 2> SideFaces(int face) {
    return face == kFaceUpper || face == kFaceLower ? std::array<int, 2>{kFaceLeft, kFaceRight}
                                                    : std::array<int, 2>{kFaceUpper, kFaceLower};
}

// Whether bar j (from 0) of a position layer with its range on counts with the bending faces: the
// bars 1 to the first count, and those from the start number on.
bool IsRangeBar(const CRcSteelBarSuitePosition& layer, int j) {
    // The start number counts from 1 while j counts from 0, hence the minus one; a start number of
    // 0 leaves the second group empty. With 8 bars, a first count of 2 and a start number of 7,
    // the bars j = 0, 1, 6 and 7 count.
    return j < layer.GetFirstCount() || (layer.GetStartNumber() >= 1 && j >= layer.GetStartNumber() - 1);
}
// Tests the first count alone, so a bar that falls in both groups is treated as one of the first
// bars.
bool IsFirstRangeBar(const CRcSteelBarSuitePosition& layer, int j) { return j < layer.GetFirstCount(); }

// Depth of a face's innermost layer as a span limit: a face without layers gives its edge.
double InnerCover(const CRcSteelBarRectangle& layout) { return std::max(layout.GetMaxLayerCover(), 0.0); }
}  // namespace

CRcRectangle::CRcRectangle(double H, double B, double hollowH, double hollowB)
    : CRcRectangleBase(kRcRectangle, H, B, hollowH, hollowB) {}

// The pair order of the face numbers matters to the callers: CompressionFace and the level-2
// methods reach the opposite face with ^ 1, which swaps 0 with 1 and 2 with 3.
int CRcRectangle::TensionFace(bool negative) const {
    if (GetDirection() == 0) return negative ? kFaceLower : kFaceUpper;
    return negative ? kFaceLeft : kFaceRight;
}

// The coordinate has its zero at mid-depth and grows from the lower to the upper face, or from
// left to right, so its sign must flip with the compression face. With a height of 600 and p =
// 200, the depth is 500 when the lower face is compressed and 100 when the upper one is.
double CRcRectangle::SideBarDepth(int compressionFace, double p) const {
    const double half = GetHeight() / 2.0;
    return compressionFace == kFaceLower || compressionFace == kFaceLeft ? half + p : half - p;
}

// ---- stream and copies ----

void CRcRectangle::Serialize(platform::Archive& ar) {
    // The base part goes first because KeepsPositions reads a base class value, and that value
    // decides whether position layouts follow in the stream.
    CRcRectangleBase::Serialize(ar);
    for (CRcSteelBarRectangle& layout : m_faces) layout.Serialize(ar);
    if (!KeepsPositions()) {
        for (auto& positions : m_positions) positions.reset();
        return;
    }
    for (auto& positions : m_positions) {
        if (ar.IsStoring() && positions == nullptr) {
            CRcSteelBarRectangleLevel2 empty;  // the format holds four; a face without any writes none
            empty.Serialize(ar);
            continue;
        }
        // On loading, a layout must exist before it can read itself. A face that was saved without
        // positions therefore comes back with an empty layout, not a null one.
        if (positions == nullptr) positions = std::make_unique<CRcSteelBarRectangleLevel2>();
        positions->Serialize(ar);
    }
}

CRcBase* CRcRectangle::Copy(const CRcBase* other) {
    // Another kind of section can only hand over what the base class understands; the four face
    // layouts and the positions then stay as they are here.
    if (const auto* rectangle = dynamic_cast<const CRcRectangle*>(other)) return Copy(rectangle);
    return CRcRectangleBase::Copy(other);
}

CRcRectangle* CRcRectangle::Copy(const CRcRectangle* other) {
    // The test for self-copy must come before the reset below, which would otherwise destroy the
    // positions that are about to be copied.
    if (other == nullptr || other == this) return this;
    for (auto& positions : m_positions) positions.reset();
    CRcRectangleBase::Copy(other);
    for (int f = 0; f < 4; ++f) m_faces[f].Copy(&other->m_faces[f]);
    if (other->KeepsPositions()) {
        for (int f = 0; f < 4; ++f) {
            m_positions[f] = std::make_unique<CRcSteelBarRectangleLevel2>();
            if (other->m_positions[f]) m_positions[f]->Copy(other->m_positions[f].get());
        }
    }
    return this;
}

std::unique_ptr<CRcBase> CRcRectangle::Clone() const {
    auto copy = std::make_unique<CRcRectangle>();
    copy->Copy(this);
    return copy;
}

void CRcRectangle::CopyFaceLayout(int fromFace, int toFace) {
    if (!IsFace(fromFace) || !IsFace(toFace)) return;
    m_faces[toFace].Copy(&m_faces[fromFace]);
    // BuildFaceLevel2Layout first brings the source face's own positions up to date, then returns
    // a separate copy, so the two faces never share a layout.
    if (KeepsPositions()) m_positions[toFace] = BuildFaceLevel2Layout(fromFace);
}

void CRcRectangle::CopyBarLayout(const CRcBase* other) {
    const auto* rectangle = dynamic_cast<const CRcRectangle*>(other);
    if (rectangle == nullptr || rectangle == this) return;
    for (int f = 0; f < 4; ++f) m_faces[f].Copy(&rectangle->m_faces[f]);
    for (auto& positions : m_positions) positions.reset();
    // The positions are already dropped, so the base setter is enough to take over the flag. It
    // has to be set before KeepsPositions is asked, since that reads this object's flag and not
    // the source's.
    CRcRectangleBase::SetUseLevel2Layouts(rectangle->GetUseLevel2Layouts());
    if (!KeepsPositions()) return;
    for (int f = 0; f < 4; ++f) {
        if (rectangle->m_positions[f] == nullptr) continue;
        m_positions[f] = std::make_unique<CRcSteelBarRectangleLevel2>();
        m_positions[f]->Copy(rectangle->m_positions[f].get());
    }
}

// ---- bar sums ----

void CRcRectangle::CalcRebarSums(const CRcMember& member, double M) {
    const bool negative = M < 0.0;
    CRcSteelBarRectangle& T = m_faces[TensionFace(negative)];
    CRcSteelBarRectangle& C = m_faces[CompressionFace(negative)];
    // 1. The layers of the bending faces; compression bars always count here.
    TransformedSteel sums;
    AddLayerSums(sums, T, true);
    AddLayerSums(sums, C, false);
    const FaceTotals tension = LayerTotals(T);
    const FaceTotals compression = LayerTotals(C);
    // 2. The side bars that count with the bending faces.
    const SideBarTotals side = AddCountedSideBars(sums, negative);
    // 3. Side areas and transformed sums.
    T.SetExtraArea(side.tension.area);
    // The side areas must be in the layouts before StoreBendingFaceSums runs, because
    // CalcRebarRatio adds them to the provided area.
    C.SetExtraArea(side.compression.area);
    // Scaling waits until face layers and side bars are both in the sums, so the modular ratio
    // reaches them all once. The face and side totals used further down stay plain steel areas.
    sums.Scale(member.m_material.m_dModularRatio);
    SetRebarSums(sums);
    // 4. and 5. Covers, provided areas, centroids and ratios of the bending faces.
    StoreBendingFaceSums(negative, tension, compression, side);
    // 6. d and d', an outermost cover only when it is positive.
    SetBarDepths(member, tension, compression, true);
}

CRcRectangle::SideBarTotals CRcRectangle::AddCountedSideBars(TransformedSteel& sums, bool negative) const {
    SideBarTotals side;
    // Without kept positions no side bar counts with the bending faces, and the side areas stored
    // by the caller become zero.
    if (!KeepsPositions()) return side;
    const double h = GetHeight();
    const int compressionFace = CompressionFace(negative);
    for (int face : SideFaces(compressionFace)) {
        const CRcSteelBarRectangleLevel2* positions = m_positions[face].get();
        if (positions == nullptr) continue;
        for (int i = 0; i < positions->GetLayerCount(); ++i) {
            const CRcSteelBarSuitePosition* layer = positions->GetLayer(i);
            if (layer->IsRangeOn() == 0) continue;
            const double a = layer->GetBarArea();
            for (int j = 0; j < layer->GetBarCount(); ++j) {
                if (!IsRangeBar(*layer, j)) continue;
                // The depth runs from the compression edge. The transformed sums take it as it is
                // for both ends, while the tension totals need the distance from the opposite
                // edge: at a height of 600, a bar at depth 550 enters them with 50.
                const double y = SideBarDepth(compressionFace, layer->GetBarPosition(j));
                sums.Add(a, y);
                // The first bars lie at the compression end for M ≥ 0, at the tension end for M < 0.
                if (IsFirstRangeBar(*layer, j) != negative) {
                    side.compression.area += a;
                    side.compression.areaCover += a * y;
                } else {
                    side.tension.area += a;
                    side.tension.areaCover += a * (h - y);  // from the tension edge
                }
            }
        }
    }
    return side;
}

void CRcRectangle::StoreBendingFaceSums(bool negative, const FaceTotals& tension, const FaceTotals& compression,
                                        const SideBarTotals& side) {
    // The centroid of a face's bars together with the side bars that count with it.
    auto centroid = [](const FaceTotals& face, const FaceTotals& sideBars) {
        // Works on a copy, so the face's own totals stay free of side bars for the provided areas
        // set below. For example, 2000 of face steel at 50 and 500 of side steel at 100 give a
        // centroid of (100000 + 50000) / 2500 = 60.
        FaceTotals both = face;
        both.area += sideBars.area;
        both.areaCover += sideBars.areaCover;
        return both.Centroid();
    };
    SetTensionBarCover(centroid(tension, side.tension));
    SetCompressionBarCover(centroid(compression, side.compression));
    CRcSteelBarRectangle& T = m_faces[TensionFace(negative)];
    CRcSteelBarRectangle& C = m_faces[CompressionFace(negative)];
    T.SetProvidedArea(tension.area);  // side bars not included
    C.SetProvidedArea(compression.area);
    T.SetBarCentroid(GetTensionBarCover());
    C.SetBarCentroid(GetCompressionBarCover());
    // The ratios come last, as CalcRebarRatio reads the provided area, the side area and the
    // centroid back from the layout.
    CalcRebarRatio(TensionFace(negative));
    CalcRebarRatio(CompressionFace(negative));
}

// ---- face values ----

CRcSteelBarInfo* CRcRectangle::GetBarLayer(int face, int layer) {
    return IsFace(face) ? m_faces[face].GetLayer(layer) : nullptr;
}
// An index outside the four faces gives -1 from this and the other count, case, area, centroid,
// ratio and depth getters, but 0 from the two cover getters. The setters ignore such an index.
int CRcRectangle::GetLayerCount(int face) const { return IsFace(face) ? m_faces[face].GetLayerCount() : -1; }
void CRcRectangle::SetLayerCount(int face, int n) {
    if (IsFace(face)) m_faces[face].SetLayerCount(n);
}
double CRcRectangle::GetRequiredRebarArea(int face) const {
    return IsFace(face) ? m_faces[face].GetRequiredArea() : -1.0;
}
void CRcRectangle::SetRequiredRebarArea(int face, double v) {
    if (IsFace(face)) m_faces[face].SetRequiredArea(v);
}
int CRcRectangle::GetRequiredRebarCase(int face) const {
    return IsFace(face) ? m_faces[face].GetGoverningCase() : -1;
}
void CRcRectangle::SetRequiredRebarCase(int face, int v) {
    if (IsFace(face)) m_faces[face].SetGoverningCase(v);
}
double CRcRectangle::GetFaceBarArea(int face) const { return IsFace(face) ? m_faces[face].GetProvidedArea() : -1.0; }
void CRcRectangle::SetFaceBarArea(int face, double v) {
    if (IsFace(face)) m_faces[face].SetProvidedArea(v);
}
double CRcRectangle::GetFaceBarCentroid(int face) const {
    return IsFace(face) ? m_faces[face].GetBarCentroid() : -1.0;
}
void CRcRectangle::SetFaceBarCentroid(int face, double v) {
    if (IsFace(face)) m_faces[face].SetBarCentroid(v);
}
double CRcRectangle::GetFaceRebarRatio(int face) const { return IsFace(face) ? m_faces[face].GetRebarRatio() : -1.0; }
void CRcRectangle::SetFaceRebarRatio(int face, double v) {
    if (IsFace(face)) m_faces[face].SetRebarRatio(v);
}

void CRcRectangle::CalcRebarRatio(int face) {
    if (!IsFace(face)) return;
    CRcSteelBarRectangle& layout = m_faces[face];
    // The strip between the edge and the bar centroid is left out, and the hollow is deducted in
    // full. A width of 400, a height of 600 and a centroid of 50 without a hollow give 220000;
    // with 2200 of steel the ratio is 1.0 percent. If nothing positive remains, the ratio is set
    // to 0 instead of dividing.
    const double concrete = GetWidth() * (GetHeight() - layout.GetBarCentroid()) - GetHollowWidth() * GetHollowHeight();
    layout.SetRebarRatio(concrete > 0.0 ? (layout.GetProvidedArea() + layout.GetExtraArea()) / concrete * 100.0 : 0.0);
}

double CRcRectangle::GetEffectiveDepth(int face) const {
    return IsFace(face) ? GetHeight() - m_faces[face].GetBarCentroid() : -1.0;
}
double CRcRectangle::GetFaceInnerCover(int face) const { return IsFace(face) ? m_faces[face].GetMaxLayerCover() : 0.0; }
double CRcRectangle::GetFaceOuterCover(int face) const { return IsFace(face) ? m_faces[face].GetMinLayerCover() : 0.0; }

void CRcRectangle::UpdateLayerSpacing(int face, int layer) {
    const int f = IsFace(face) ? face : kFaceRight;  // any other face acts as face 3
    const bool mainFace = f == kFaceUpper || f == kFaceLower;
    CRcSteelBarRectangleInfo* l = m_faces[f].GetLayer(layer);
    if (l == nullptr) return;
    double w = mainFace ? GetShapeWidth() : GetShapeHeight();
    if (!IsSI()) w *= 10.0;  // pitches are held in mm
    // The pitch is the face length over the number of bars, not over the gaps between them: 1000
    // mm with 8 bars gives 125. A layer without bars gets the whole length, which avoids a
    // division by zero.
    l->SetSpacing(l->GetBarCount() >= 1 ? w / l->GetBarCount() : w);
}

void CRcRectangle::RefreshRebarArea(int face) {
    if (IsFace(face)) m_faces[face].SumLayerAreas();
}

double CRcRectangle::GetMinBarDiameter(const std::string& grade) const {
    double smallest = -1.0;
    for (const CRcSteelBarRectangle& layout : m_faces) {
        const double d = layout.GetMinBarDiameter(grade);
        // A negative diameter means the face has no answer for this grade. It must not win as the
        // smallest value, and the result stays -1 when no face has one.
        if (d >= 0.0 && (smallest < 0.0 || d < smallest)) smallest = d;
    }
    return smallest;
}
double CRcRectangle::GetMinBarDiameter(const std::string& grade, int face) const {
    return IsFace(face) ? m_faces[face].GetMinBarDiameter(grade) : -1.0;
}
double CRcRectangle::GetMaxBarDiameter(const std::string& grade) const {
    double largest = -1.0;
    for (const CRcSteelBarRectangle& layout : m_faces) largest = std::max(largest, layout.GetMaxBarDiameter(grade));
    return largest;
}
double CRcRectangle::GetMaxBarDiameter(const std::string& grade, int face) const {
    return IsFace(face) ? m_faces[face].GetMaxBarDiameter(grade) : -1.0;
}

void CRcRectangle::CompactBarLayers() {
    // All four faces are compacted before any positions move, because each face's positions are
    // spread between the covers of its two neighbours. In a single loop, the first faces would
    // follow covers that are still about to change.
    for (CRcSteelBarRectangle& layout : m_faces) CRcBase::CompactBarLayers(&layout);
    // The bar positions follow, spread between the innermost layers of the neighbouring faces.
    const double width = GetWidth();
    for (int f = 0; f < 4; ++f) {
        const bool mainFace = f == kFaceUpper || f == kFaceLower;
        const double start = m_faces[mainFace ? kFaceLeft : kFaceLower].GetMaxLayerCover();
        const double end = m_faces[mainFace ? kFaceRight : kFaceUpper].GetMaxLayerCover();
        if (m_positions[f] != nullptr) m_positions[f]->FollowLayers(m_faces[f], width, start, end);
    }
}

// Two sections match when kind, layer counts, bar names and layer areas agree on every face. Areas
// are compared exactly, without a tolerance; covers, spacings and bar positions play no part, so
// sections that differ only in these still count as the same.
int CRcRectangle::IsSameArrangement(const CRcBase* other) const {
    if (other == nullptr || other->GetShapeKind() != GetShapeKind()) return 0;
    for (int f = 0; f < 4; ++f) {
        if (other->GetLayerCount(f) != m_faces[f].GetLayerCount()) return 0;
        for (int i = 0; i < m_faces[f].GetLayerCount(); ++i) {
            const CRcSteelBarInfo* a = m_faces[f].GetLayer(i);
            const CRcSteelBarInfo* b = other->GetBarLayer(f, i);
            if (b == nullptr || a->GetBarName() != b->GetBarName() || a->GetLayerArea() != b->GetLayerArea()) return 0;
        }
    }
    return 1;
}

// ---- member checks ----

double CRcRectangle::GetShearSection(const CRcMember& member, int negative, double& width, double& height,
                                     double& hollowWidth, double& hollowHeight, double& ruleWidth,
                                     double& perimeter) {
    return ShearSectionOf(member, negative, width, height, hollowWidth, hollowHeight, ruleWidth, perimeter);
}

std::optional<double> CRcRectangle::CalcUltimateMoment(const CRcMember& member, double M, double N) {
    const bool negative = M < 0.0;
    CRcRectUltimateInputs in;
    double ruleWidth = 0.0, perimeter = 0.0;
    // Width, height and hollow come from the shear section, and d below is measured within that
    // height. The last two outputs are not needed here.
    GetShearSection(member, negative ? 1 : 0, in.b, in.h, in.hollowWidth, in.hollowHeight, ruleWidth, perimeter);
    const CRcSteelBarRectangle& T = m_faces[TensionFace(negative)];
    const CRcSteelBarRectangle& C = m_faces[CompressionFace(negative)];
    // Areas and centroids are the ones last stored in the layouts, so they have to belong to the
    // current bars and to this sign of the moment.
    in.As = T.GetProvidedArea();
    in.d = in.h - T.GetBarCentroid();
    in.Asc = C.GetProvidedArea();
    in.dc = C.GetBarCentroid();
    in.N = N * 1000.0;
    return CalcRectUltimateMoment(member, in);
}

double CRcRectangle::GetRebarPair(const CRcMember&, int check, double M, double& tension, double& compression) {
    const bool negative = M < 0.0;
    tension = m_faces[TensionFace(negative)].GetProvidedArea();
    compression = m_faces[CompressionFace(negative)].GetProvidedArea();
    // For this check the two outputs keep the face areas alone, while the return value covers all
    // four faces. It is therefore larger than their sum whenever the side faces have provided
    // area.
    if (check == 1) {
        double total = 0.0;
        for (const CRcSteelBarRectangle& layout : m_faces) total += layout.GetProvidedArea();
        return total;
    }
    if (KeepsPositions()) {
        // Each side face adds its bars at the tension end to one output and those at the
        // compression end to the other. The last argument of GetSideBarArea picks the end, 1 for
        // tension and 0 for compression.
        for (int side : SideFaces(TensionFace(negative))) {
            tension += GetSideBarArea(m_positions[side].get(), negative ? 1 : 0, 1);
            compression += GetSideBarArea(m_positions[side].get(), negative ? 1 : 0, 0);
        }
    }
    return tension + compression;
}

int CRcRectangle::CalcUltimateMomentByStrain(const CRcMember& member, CRcSegmentAnswerInfo* answer) {
    const bool negative = answer->m_dM < 0.0;
    const int direction = GetDirection() == 0 ? 0 : 1;
    const int compressionFace = CompressionFace(negative);
    const CRcSteelBarRectangle& T = m_faces[TensionFace(negative)];
    const CRcSteelBarRectangle& C = m_faces[compressionFace];
    CRcUltimateSectionData data;
    data.b = GetWidth();
    data.h = GetHeight();
    data.hollowWidth = GetHollowWidth();
    data.hollowHeight = GetHollowHeight();
    data.As = T.GetProvidedArea();
    data.Asc = C.GetProvidedArea();
    // The strain solver names the tension face by the sign it is given: face 0 in direction 0 and
    // face 2 in direction 1 for a positive sign, and it places a side bar at h/2 − p for a positive
    // sign, h/2 + p otherwise. This section's roles and side-bar depths are handed to it in those
    // terms: the sign that selects this section's tension face, and side positions mirrored where
    // the solver's depth rule runs the other way.
    const bool solverPositive = direction == 0 ? !negative : negative;
    // Only the sign is handed over, not the size of the moment. In direction 1 with a positive
    // moment the tension face here is 3, but the solver links face 3 with a negative sign, so it
    // receives -1.
    data.moment = solverPositive ? 1.0 : -1.0;
    std::array<CRcSteelBarRectangleLevel2, 2> mirrored;
    // Position 1 places the steel of each bending face at its centroid and hands over no side
    // bars. Otherwise the outermost layers give d and d', and kept side bars go along
    // individually.
    if (member.m_material.m_nRebarCheckPosition == 1) {
        data.d = data.h - T.GetBarCentroid();
        data.dc = C.GetBarCentroid();
    } else {
        data.d = data.h - T.GetMinLayerCover();
        data.dc = C.GetLayerCount() > 0 ? C.GetMinLayerCover() : 0.0;
        const bool plusHere = compressionFace == kFaceLower || compressionFace == kFaceLeft;
        const bool plusInSolver = !solverPositive;
        const std::array<int, 2> sides = SideFaces(compressionFace);
        const CRcSteelBarRectangleLevel2* handed[2] = {nullptr, nullptr};
        for (int k = 0; k < 2 && KeepsPositions(); ++k) {
            const CRcSteelBarRectangleLevel2* positions = m_positions[sides[k]].get();
            // The two depth rules agree in direction 1 and differ in direction 0, for both signs.
            // In direction 0 with a positive moment and a height of 600, a bar at p = -200 lies at
            // depth 100 here, but the solver would put it at 500; mirrored to +200, it gets 100
            // there too.
            if (positions == nullptr || plusHere == plusInSolver) {
                handed[k] = positions;
                continue;
            }
            // The sign change is made on a copy, so the section's own positions stay untouched.
            // The copies live in the array declared above, outside the loop, because the solver
            // still reads them through the side pointers.
            mirrored[k].Copy(positions);
            for (int i = 0; i < mirrored[k].GetLayerCount(); ++i) {
                CRcSteelBarSuitePosition* layer = mirrored[k].GetLayer(i);
                for (int j = 0; j < layer->GetBarCount(); ++j) {
                    CRcSteelBarPosition* bar = layer->GetPositionAt(j);
                    bar->SetCoordinate(-bar->GetCoordinate());
                }
            }
            handed[k] = &mirrored[k];
        }
        data.side1 = handed[0];
        data.side2 = handed[1];
    }
    return SolveUltimateStrainState(member, &data, answer, direction);
}

// ---- level 2 ----

CRcRectangle::BarResultant CRcRectangle::Level2Bars(int F, bool byBar, int lumped, double fy, double x, double e,
                                                    int ignoreSideBars) const {
    // Sums force and moment of the bars with F as the compression face and its pair partner in
    // tension; depths run from the edge of F. Three models of the side bars are possible: an even
    // smear over the depth, kept positions, or bars spread evenly from the layer counts.
    const double h = GetHeight();
    BarResultant sum;
    auto bar = [&](double y, double area) {
        if (area < 0.0001) return;
        const double f = BilinearBarForce(x, e, y, fy, area);
        sum.force += f;
        // The lever arm is taken from mid-depth and is positive towards the compression face: with
        // a height of 600, a bar at depth 50 has an arm of 250 and one at 550 has -250.
        sum.moment += f * (h / 2.0 - y);
    };
    const CRcSteelBarRectangle& C = m_faces[F];
    const CRcSteelBarRectangle& T = m_faces[F ^ 1];
    // Lumping applies only outside the bar-by-bar mode. It puts each face's provided area at its
    // stored centroid, whereas the other branch takes every layer at its own cover.
    if (lumped != 0 && !byBar) {
        bar(C.GetBarCentroid(), C.GetProvidedArea());
        bar(h - T.GetBarCentroid(), T.GetProvidedArea());
    } else {
        for (int i = 0; i < C.GetLayerCount(); ++i) bar(C.GetLayer(i)->GetCover(), C.GetLayer(i)->GetLayerArea());
        for (int i = 0; i < T.GetLayerCount(); ++i) bar(h - T.GetLayer(i)->GetCover(), T.GetLayer(i)->GetLayerArea());
    }

    // The side bars between the innermost layers of the bending faces.
    const double m = InnerCover(C);
    const double o = InnerCover(T);
    const double span = h - m - o;
    const std::array<int, 2> sides = SideFaces(F);
    if (!byBar) {
        if (ignoreSideBars != 0) return sum;
        // The steel of both side faces is smeared into a plate between the innermost layers of the
        // bending faces. If those covers are 50 and 70 in a height of 600, the span is 480, and
        // 1200 of side steel gives 2.5 per unit of depth.
        const double g = m_faces[sides[0]].GetProvidedArea() + m_faces[sides[1]].GetProvidedArea();
        if (!(g > 0.0001)) return sum;
        // When the innermost layers meet or overlap there is no length to smear over, and dividing
        // by the span would fail. The whole side area then acts at the inner cover of the
        // compression face.
        if (!(span > 0.0)) {
            bar(m, g);
            return sum;
        }
        const BarLawIntegral plate = IntegrateBarLawAlongDepth(m, h - o, x, e, fy, h / 2.0);
        sum.force += g / span * plate.force;
        sum.moment += g / span * plate.moment;
        return sum;
    }
    for (int side : sides) {
        if (const CRcSteelBarRectangleLevel2* positions = m_positions[side].get()) {
            for (int i = 0; i < positions->GetLayerCount(); ++i) {
                const CRcSteelBarSuitePosition* layer = positions->GetLayer(i);
                // In bar-by-bar mode, leaving out the side bars still keeps those that count with
                // the bending faces: layers with their range on, and in them only the range bars.
                // The smeared model above drops the side steel completely.
                if (ignoreSideBars != 0 && layer->IsRangeOn() == 0) continue;
                for (int j = 0; j < layer->GetBarCount(); ++j) {
                    if (ignoreSideBars != 0 && !IsRangeBar(*layer, j)) continue;
                    bar(SideBarDepth(F, layer->GetBarPosition(j)), layer->GetBarArea());
                }
            }
        } else if (ignoreSideBars == 0) {
            const CRcSteelBarRectangle& layout = m_faces[side];
            for (int i = 0; i < layout.GetLayerCount(); ++i) {
                const CRcSteelBarRectangleInfo* layer = layout.GetLayer(i);
                const int n = layer->GetBarCount();
                // The n bars divide the span into n + 1 equal gaps, so none lies on a bending
                // layer. From an inner cover of 50 with a span of 480, three bars come to depths
                // 170, 290 and 410.
                for (int j = 1; j <= n; ++j) bar(m + j * span / (n + 1), layer->GetBarArea());
            }
        }
    }
    return sum;
}

// This and the next three methods each run the full bar summation and return one half of its
// result, so the same arguments must be used for force and moment to belong together. An invalid
// face gives 0.
double CRcRectangle::CalcLevel2RebarForce(int face, int lumped, double fy, double x, double e, int ignoreSideBars) {
    if (!IsFace(face)) return 0.0;
    return Level2Bars(face, false, lumped, fy, x, e, ignoreSideBars).force;
}
double CRcRectangle::CalcLevel2RebarMoment(int face, int lumped, double fy, double x, double e, int ignoreSideBars) {
    if (!IsFace(face)) return 0.0;
    return Level2Bars(face, false, lumped, fy, x, e, ignoreSideBars).moment;
}
double CRcRectangle::CalcLevel2RebarForceByBar(int face, double fy, double x, double e, int ignoreSideBars) {
    if (!IsFace(face)) return 0.0;
    return Level2Bars(face, true, 0, fy, x, e, ignoreSideBars).force;
}
double CRcRectangle::CalcLevel2RebarMomentByBar(int face, double fy, double x, double e, int ignoreSideBars) {
    if (!IsFace(face)) return 0.0;
    return Level2Bars(face, true, 0, fy, x, e, ignoreSideBars).moment;
}

double CRcRectangle::GetCompressionRebarDepth(int face) const {
    // Gives the outermost layer's cover of the face; an index outside the range acts as the right
    // face.
    return m_faces[face >= kFaceUpper && face <= kFaceLeft ? face : kFaceRight].GetMinLayerCover();
}

void CRcRectangle::CalcLevel2SectionProperties(int face, int barByBar, int ignoreSideBars, double n, double& A,
                                               double& I, double& yc) {
    const int F = IsFace(face) ? face : kFaceRight;
    const CRcSteelBarRectangle& C = m_faces[F];
    const double h = GetHeight();
    const double b = GetWidth();
    const double hb = GetHollowWidth();
    const double hh = GetHollowHeight();
    const double u = LengthPerMetre();
    // The concrete counts over its full depth, with the hollow centred at mid-depth. For 400 by
    // 600 without a hollow, a ratio n of 15 and 2000 of steel at depth 550, the transformed area
    // is 240000 + 30000 = 270000 and the centroid lies at (72000000 + 16500000) / 270000, about
    // 327.8.
    const double Ac = b * h - hb * hh;
    // The bars: the bending faces' layers and, unless they are left out, the side faces' bars at
    // the depth rule of the side bars.
    Level2TransformedBars bars(C, m_faces[F ^ 1], h, InnerCover(C), InnerCover(m_faces[F ^ 1]));
    if (ignoreSideBars == 0) {
        // The same rule as in SideBarDepth, passed on as a sign: plus when the compression face is
        // lower or left, minus otherwise.
        const double sign = F == kFaceLower || F == kFaceLeft ? 1.0 : -1.0;
        for (int side : SideFaces(F))
            bars.AddSideFace(m_faces[side], KeepsPositions() ? m_positions[side].get() : nullptr, sign, barByBar != 0);
    }
    // 1. Transformed area.
    const double transformed = Ac + n * bars.Area();
    // 2. Centroid depth.
    const double y = (Ac * h / 2.0 + n * bars.FirstMoment()) / transformed;
    // 3. Second moment about the centroid.
    const double offset = y - h / 2.0;
    // Each part has its own second moment plus its area times the squared offset from the common
    // centroid. The hollow enters both terms with a minus sign.
    const double second = b * h * h * h / 12.0 + b * h * offset * offset - hb * hh * hh * hh / 12.0 -
                          hb * hh * offset * offset + n * bars.SecondMoment(y);
    // The results go out in metres: the area is divided by the square of the length unit, the
    // second moment by its fourth power and the centroid depth by the unit itself.
    A = transformed / (u * u);
    I = second / (u * u * u * u);
    yc = y / u;
}

double CRcRectangle::GetTensionRebarArea(int direction, int, int, double y, double sign) {
    const double h = GetHeight();
    // A depth at or beyond the far edge leaves no section below it, so no bar can count.
    if (y >= h) return 0.0;
    const bool negative = sign < 0.0;
    // The direction comes from the argument here, not from the section's current direction, which
    // is why TensionFace is not used.
    const int tensionFace = direction == 0 ? (negative ? kFaceLower : kFaceUpper) : (negative ? kFaceLeft : kFaceRight);
    const CRcSteelBarRectangle& T = m_faces[tensionFace];
    const CRcSteelBarRectangle& C = m_faces[tensionFace ^ 1];
    double area = 0.0;
    // Layers of both bending faces are tested, since even those of the compression face lie beyond
    // y when y is small. A layer counts whole or not at all, and one exactly at y counts.
    for (int i = 0; i < C.GetLayerCount(); ++i)
        if (C.GetLayer(i)->GetCover() >= y) area += C.GetLayer(i)->GetLayerArea();
    for (int i = 0; i < T.GetLayerCount(); ++i)
        if (h - T.GetLayer(i)->GetCover() >= y) area += T.GetLayer(i)->GetLayerArea();
    // The side bars, taken as spread evenly from c to h − c.
    const std::array<int, 2> sides = SideFaces(tensionFace);
    const double G = m_faces[sides[0]].GetProvidedArea() + m_faces[sides[1]].GetProvidedArea();
    // The outermost cover of the compression face is used at both ends of the side bars. With c =
    // 50, a height of 600 and 1000 of side steel, y = 300 leaves 250 of the 500 length, so 500
    // counts. The share falls from the full area at y = c to nothing at h - c.
    const double c = C.GetMinLayerCover();
    if (y < c) {
        area += G;
    } else {
        const double L = h - 2.0 * c;
        if (L > 0.0 && y <= h - c) area += G * (h - c - y) / L;
    }
    return area;
}

// ---- bar positions per face ----

void CRcRectangle::SetUseLevel2Layouts(int on) {
    // Switching off discards the positions for good. Switching on creates none; a face has no
    // positions until they are built, set or copied.
    if (on == 0) {
        for (auto& positions : m_positions) positions.reset();
    }
    CRcRectangleBase::SetUseLevel2Layouts(on);
}

std::unique_ptr<CRcSteelBarRectangleLevel2> CRcRectangle::BuildFaceLevel2Layout(int face) {
    if (!IsFace(face)) return nullptr;
    std::unique_ptr<CRcSteelBarRectangleLevel2>& kept = m_positions[face];
    const CRcSteelBarRectangle& layout = m_faces[face];
    // Kept positions survive only while the flag is on. With it off, each call discards what the
    // face holds and spreads the bars afresh.
    if (KeepsPositions() && kept != nullptr) {
        // Layers whose bar count is unchanged keep their positions; the others are spread again.
        for (int i = 0; i < layout.GetLayerCount(); ++i) {
            const CRcSteelBarRectangleInfo* layer = layout.GetLayer(i);
            CRcSteelBarSuitePosition* bars = kept->GetLayer(i);
            if (bars->GetBarCount() != layer->GetBarCount()) {
                FillFaceBarPositions(kept.get(), face, i);
                continue;
            }
            // Name, cover and areas follow the face layer, while the coordinates already set along
            // the face are left alone.
            bars->SetBarName(layer->GetBarName());
            bars->SetCover(layer->GetCover());
            bars->SetBarArea(layer->GetBarArea());
            bars->SetLayerArea(layer->GetLayerArea());
        }
        kept->SetLayerCount(layout.GetLayerCount());
        kept->SetProvidedArea(layout.GetProvidedArea());
    } else {
        kept = std::make_unique<CRcSteelBarRectangleLevel2>();
        FillFaceBarPositions(kept.get(), face, -1);
    }
    // The caller owns the returned layout. Changing it does not affect the section until it is
    // handed back through SetFaceLevel2Layout.
    auto copy = std::make_unique<CRcSteelBarRectangleLevel2>();
    copy->Copy(kept.get());
    return copy;
}

void CRcRectangle::SetFaceLevel2Layout(int face, std::unique_ptr<CRcSteelBarRectangleLevel2> layout) {
    // Takes ownership and replaces the face's earlier positions; null removes them. With an
    // invalid face, the layout passed in is destroyed on return.
    if (IsFace(face)) m_positions[face] = std::move(layout);
}

CRcSteelBarSuitePosition* CRcRectangle::GetFaceLevel2Position(int face, int layer) {
    if (!IsFace(face) || m_positions[face] == nullptr) return nullptr;
    // The pointer still belongs to the section and becomes invalid once the face's positions are
    // replaced or switched off.
    return m_positions[face]->GetLayer(layer);
}

CRcSteelBarRectangleLevel2* CRcRectangle::GetFaceLevel2Layout(int face) {
    return IsFace(face) ? m_positions[face].get() : nullptr;
}
