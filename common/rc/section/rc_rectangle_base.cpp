/*
 * Does the section arithmetic for a rectangle with a centred hollow: gross and transformed
 * properties, stresses, shear section and ultimate moments. SetDirection turns the entered
 * dimensions into the ones in use, m_h, m_b, m_hh and m_hb, on which the formulas work. The
 * transformed steel in m_sums, with y measured from the compression edge, must be filled by
 * CalcRebarSums or SetTrialRebar before properties and stresses are asked for. CalcStresses then
 * chooses between an uncracked section, pure bending and bending with axial force; the cracked
 * routes find the neutral axis depth x and finish in StoreStressesAt.
 */
#include "common/model/units.h"
#include "common/rc/materials/rc_member.h"
#include "common/rc/check/rc_need_as.h"
#include "common/rc/section/rc_rectangle.h"
#include "common/rc/level2/rc_segment_records.h"
#include "common/rc/check/rc_shear_answer.h"
#include "common/rc/check/rc_stress_answer.h"
#include "common/rc/section/section_formulas.h"
#include "common/rc/section/section_root_search.h"
#include "platform/core/archive.h"

#include <algorithm>
#include <cmath>

ZW_IMPLEMENT_ABSTRACT(CRcRectangleBase, CRcBase, 0)

CRcRectangleBase::CRcRectangleBase(int kind, double H, double B, double hollowH, double hollowB)
    : CRcBase(kind), m_dH(H), m_dB(B), m_dHollowH(hollowH), m_dHollowB(hollowB) {
    // Both hollow sides must be positive; a hollow with one side of 0 has no area and does not set
    // the flag.
    SetHollowFlag(hollowH > 0.0 && hollowB > 0.0 ? 1 : 0);
    // Fills the dimensions in use, which would otherwise stay 0 until the first explicit
    // SetDirection.
    SetDirection(0);
}

void CRcRectangleBase::Serialize(platform::Archive& ar) {
    CRcBase::Serialize(ar);
    if (ar.IsStoring()) {
        m_nFormatVersion = 1;
        ar << m_nFormatVersion << m_nUnitWidth << m_dB << m_dH << m_dHollowB << m_dHollowH << m_h << m_b << m_hh
           << m_hb << m_nUseLevel2;
        return;
    }
    ar >> m_nFormatVersion >> m_nUnitWidth >> m_dB >> m_dH >> m_dHollowB >> m_dHollowH >> m_h >> m_b >> m_hh >> m_hb;
    m_nUseLevel2 = 0;
    // Version 0 data has no such flag. Reading it anyway would eat bytes of whatever follows, such
    // as the bar layouts.
    if (m_nFormatVersion >= 1) ar >> m_nUseLevel2;
    m_nFormatVersion = 1;
    // The sums are not stored, so a loaded section needs CalcRebarSums before its stresses can be
    // solved.
    m_sums = {};
    m_nDirection = 0;
}

CRcBase* CRcRectangleBase::Copy(const CRcBase* other) {
    CRcBase::Copy(other);
    // The cast is to the shared base, so dimensions, sums and direction also pass between
    // rectangles of different kinds; another shape gives only what CRcBase::Copy takes.
    const auto* rectangle = dynamic_cast<const CRcRectangleBase*>(other);
    if (rectangle == nullptr || rectangle == this) return this;
    m_nFormatVersion = rectangle->m_nFormatVersion;
    m_nUnitWidth = rectangle->m_nUnitWidth;
    m_dH = rectangle->m_dH;
    m_dB = rectangle->m_dB;
    m_dHollowH = rectangle->m_dHollowH;
    m_dHollowB = rectangle->m_dHollowB;
    m_nUseLevel2 = rectangle->m_nUseLevel2;
    m_h = rectangle->m_h;
    m_b = rectangle->m_b;
    m_hh = rectangle->m_hh;
    m_hb = rectangle->m_hb;
    m_sums = rectangle->m_sums;
    m_nDirection = rectangle->m_nDirection;
    return this;
}

int CRcRectangleBase::ResetRebarSums() {
    m_sums = {};
    return 0;
}

// Version for a shape without bars of its own: no steel, and both bar depths 0.
void CRcRectangleBase::CalcRebarSums(const CRcMember&, double) {
    ResetRebarSums();
    SetTensionBarDepth(0.0);
    SetCompressionBarDepth(0.0);
}

// One metre in the section's length unit: 1000 mm in SI, otherwise 100 cm.
double CRcRectangleBase::UnitWidth() const { return IsSI() ? 1000.0 : 100.0; }

// The entered height changes along with the one in use, so a later SetDirection(0) does not bring
// back the old value.
void CRcRectangleBase::SetHeight(double h) { m_h = m_dH = h; }

// Asks the mode itself, because SetUnitWidthMode changes only the flag and m_b follows at the next
// SetDirection.
double CRcRectangleBase::GetWidth() const { return m_nUnitWidth != 0 ? UnitWidth() : m_b; }

void CRcRectangleBase::SetWidth(double b) { m_b = m_dB = b; }

// Any direction other than 0 swaps the roles of H and B, for the hollow too: H = 600 and B = 400
// are used as h = 400, b = 600. In unit-width mode b becomes one metre and the result is its ratio
// to the member width, so B = 400 mm in direction 0 returns 1000 / 400 = 2.5. Without the mode, or
// with a width of 0, it returns 1.
double CRcRectangleBase::SetDirection(int direction) {
    m_nDirection = direction;
    if (direction == 0) {
        m_h = m_dH;
        m_hh = m_dHollowH;
        m_hb = m_dHollowB;
        m_b = m_dB;
    } else {
        m_h = m_dB;
        m_hh = m_dHollowB;
        m_hb = m_dHollowH;
        m_b = m_dH;
    }
    if (m_nUnitWidth == 0) return 1.0;
    m_b = UnitWidth();
    const double memberWidth = direction == 0 ? m_dB : m_dH;
    return memberWidth > 0.0 ? m_b / memberWidth : 1.0;
}

double CRcRectangleBase::GetUnitWidthRatio() const {
    return m_nUnitWidth != 0 && m_dB > 0.0 ? m_b / m_dB : 1.0;
}

// Takes over the entered sizes and the direction only. The dimensions in use keep their old values
// until SetDirection is called.
void CRcRectangleBase::CopyDimensions(const CRcBase* other) {
    const auto* rectangle = dynamic_cast<const CRcRectangleBase*>(other);
    if (rectangle == nullptr) return;
    m_dH = rectangle->m_dH;
    m_dB = rectangle->m_dB;
    m_dHollowH = rectangle->m_dHollowH;
    m_dHollowB = rectangle->m_dHollowB;
    m_nDirection = rectangle->m_nDirection;
}

void CRcRectangleBase::GetWidthAt(double y, double& outer, double& inner) const {
    const double top = (m_h - m_hh) / 2.0;
    outer = m_b;
    // The hollow is centred: h = 1000 and hh = 400 put it between y = 300 and 700. Its two edges
    // count as solid.
    inner = top < y && y < top + m_hh ? m_hb : 0.0;
}

// Reads d, web width and hollow area from the answer, so these must be filled first; it also
// records the smaller outer dimension there.
double CRcRectangleBase::GetShearArea(int flag, CRcShearAnswerInfo* answer) {
    double area = answer->m_dD * answer->m_dBw;
    if (flag != 0) area -= answer->m_dHollowArea;
    answer->m_dMinDimension = std::min(GetHeight(), GetWidth());
    return area;
}

void CRcRectangleBase::UpdateRebarRatio(CRcSteelBarDan& layout) const {
    // With b = 1000, h = 500, a centroid at 50 and 2250 of steel, the concrete is 450000 and the
    // ratio 0.5 percent. If the hollow uses up all the concrete, the ratio is 0.
    const double concrete = m_b * (m_h - layout.GetBarCentroid()) - m_hb * m_hh;
    layout.SetRebarRatio(concrete > 0.0 ? layout.GetProvidedArea() / concrete * 100.0 : 0.0);
}

void CRcRectangleBase::UpdateSpacingOf(CRcSteelBarInfo* layer) const {
    if (layer == nullptr) return;
    const double count = layer->GetRealCount();
    // Eight bars in 1000 mm give 125; without bars the pitch is the whole width.
    const double pitch = count > 0.0 ? GetWidth() / count : GetWidth();
    layer->SetSpacing(IsSI() ? pitch : pitch * 10.0);  // pitches are held in mm
}

CRcRectangleBase::FaceTotals CRcRectangleBase::LayerTotals(const CRcSteelBarRectangle& layout) {
    FaceTotals totals;
    for (int i = 0; i < layout.GetLayerCount(); ++i) {
        const CRcSteelBarRectangleInfo* layer = layout.GetLayer(i);
        const double g = layer->GetCover();
        totals.area += layer->GetLayerArea();
        totals.areaCover += layer->GetLayerArea() * g;
        // The first layer seeds the minimum, since the initial 0 would otherwise win over every
        // positive cover. Layers of 1000 at cover 50 and 500 at 110 give an outer cover of 50 and
        // a centroid of 105000 / 1500 = 70.
        totals.outerCover = totals.hasLayer ? std::min(totals.outerCover, g) : g;
        totals.hasLayer = true;
    }
    return totals;
}

void CRcRectangleBase::AddLayerSums(TransformedSteel& sums, const CRcSteelBarRectangle& layout,
                                    bool tensionSide) const {
    for (int i = 0; i < layout.GetLayerCount(); ++i) {
        const CRcSteelBarRectangleInfo* layer = layout.GetLayer(i);
        // Brings both faces to one origin, the compression edge: in a 600 deep section a tension
        // layer with cover 50 lies at y = 550, a compression layer with the same cover at y = 50.
        sums.Add(layer->GetLayerArea(), tensionSide ? m_h - layer->GetCover() : layer->GetCover());
    }
}

void CRcRectangleBase::SumLayouts(const CRcMember& member, CRcSteelBarRectangle& T, const CRcSteelBarRectangle* C) {
    // The layers are added onto m_sums, so bars of an earlier call must go first.
    ResetRebarSums();
    AddLayerSums(m_sums, T, true);
    if (C != nullptr && member.m_nIgnoreCompressionBars == 0) AddLayerSums(m_sums, *C, false);
    // Scaled once, after both faces are in, so that each bar carries the modular ratio exactly
    // once.
    m_sums.Scale(member.m_material.m_dModularRatio);

    const FaceTotals tension = LayerTotals(T);
    const FaceTotals compression = C != nullptr ? LayerTotals(*C) : FaceTotals{};
    SetTensionBarCover(tension.Centroid());
    // The compression cover is recorded even when the member ignores those bars; the flag affects
    // only the sums.
    SetCompressionBarCover(compression.Centroid());
    T.SetProvidedArea(tension.area);
    T.SetBarCentroid(GetTensionBarCover());
    // The ratio reads the area and centroid written just above, so it has to come after them.
    UpdateRebarRatio(T);

    SetBarDepths(member, tension, compression, false);
}

// Needs the covers set beforehand, because the centroid rule reads them back. With h = 600 and
// tension layers of 1000 at cover 50 and 500 at 110, d is 530 by the centroid rule and 550 by the
// outermost layer.
void CRcRectangleBase::SetBarDepths(const CRcMember& member, const FaceTotals& tension, const FaceTotals& compression,
                                    bool positiveCoversOnly) {
    auto outermost = [positiveCoversOnly](const FaceTotals& face) {
        return face.hasLayer && (!positiveCoversOnly || face.outerCover > 0.0) ? face.outerCover : 0.0;
    };
    const bool centroid = member.m_material.m_nRebarCheckPosition == 1;
    SetTensionBarDepth(m_h - (centroid ? GetTensionBarCover() : outermost(tension)));
    SetCompressionBarDepth(centroid ? GetCompressionBarCover() : outermost(compression));
}

int CRcRectangleBase::CalcSectionProperties(const CRcMember&, CRcStressAnswerInfo* answer) {
    const double h = m_h, b = m_b, hh = m_hh, hb = m_hb;
    answer->m_dY = h / 2.0;
    answer->m_dAc = b * h - hb * hh;
    // The hollow shares the mid-depth axis, so its inertia is subtracted without a shift term. A
    // solid 300 by 600 section gives 5.4e9, and a modulus of 1.8e7.
    answer->m_dIc = (b * h * h * h - hb * hh * hh * hh) / 12.0;
    answer->m_dZc = h > 0.0 ? answer->m_dIc / (h / 2.0) : 0.0;
    answer->m_dH = h;
    answer->m_dB = b;
    answer->m_dHollowHeight = hh;
    answer->m_dHollowWidth = hb;
    answer->m_dHollowArea = hb * hh;
    // A section without depth or width has no section properties: the solution would divide by 0.
    // Dimensions that are not numbers come only from a damaged document.
    if (!(h > 0.0) || !(b > 0.0) || !std::isfinite(h) || !std::isfinite(b) || !std::isfinite(hh) ||
        !std::isfinite(hb))
        return 0;

    // Under compression or no axial force the whole concrete counts; under axial tension only the
    // steel does, and a section without bars then ends at the area check below.
    const bool compressed = answer->m_dAxialForce >= 0.0;
    const double Ai = m_sums.nA + (compressed ? answer->m_dAc : 0.0);
    answer->m_dTransformedArea = Ai;
    if (!(Ai > 0.0)) return 0;
    // First moment of the concrete about the compression edge, the same origin as nAy, so the two
    // can be added for the centroid.
    const double S = compressed ? b * h * h / 2.0 - hb * hh * h / 2.0 : 0.0;
    const double yc = (S + m_sums.nAy) / Ai;
    const double yt = h - yc;
    // Expanded form of the sum of nA·(yc − y)², which needs only the three sums and not the
    // individual bars.
    double Ii = yc * yc * m_sums.nA - 2.0 * yc * m_sums.nAy + m_sums.nAy2;
    // yc − yt is twice the distance from the centroid to mid-depth, so the hollow term equals
    // hb·hh³/12 plus its area times that distance squared.
    if (compressed) Ii += b * (yt * yt * yt + yc * yc * yc) / 3.0 - hh * hb * (hh * hh + 3.0 * (yc - yt) * (yc - yt)) / 12.0;
    answer->m_dYc = yc;
    answer->m_dYt = yt;
    answer->m_dIi = Ii;
    return 1;
}

// Replaces the sums instead of adding to them, so AddCompressionBars has to come afterwards. The
// covers are dereferenced and must not be null.
void CRcRectangleBase::SetTrialRebar(const CRcMember& member, const CRcCoverPair* covers, double M, double As) {
    m_sums = TrialRebarSums(member, *covers, M, As, m_h);
}

int CRcRectangleBase::AddCompressionBars(const CRcMember& member, double area, double depth) {
    // The negated comparisons also reject values that are not numbers. The depth must lie strictly
    // inside the section.
    if (!(area >= 0.0) || !(depth > 0.0) || !(depth < m_h)) return 0;
    // Nothing to add is a success; 0 is returned only for unusable input.
    if (area == 0.0 || member.m_nIgnoreCompressionBars != 0) return 1;
    TransformedSteel added;
    added.Add(area, depth);
    // Only the new bars are scaled, since m_sums already contains the modular ratio.
    added.Scale(member.m_material.m_dModularRatio);
    m_sums.nA += added.nA;
    m_sums.nAy += added.nAy;
    m_sums.nAy2 += added.nAy2;
    // The stresses report σs' at the added bars: they are the compression bars of the solution.
    SetCompressionBarCover(depth);
    SetCompressionBarDepth(depth);
    return 1;
}

double CRcRectangleBase::AxialResultant(double x) const {
    const double top = (m_h - m_hh) / 2.0;
    double hollow = 0.0;
    if (m_hh > 0.0) {
        if (top < x && x < top + m_hh)
            hollow = m_hb * (x - top) * (x - top) / 2.0;
        else if (x >= top + m_hh)
            hollow = m_hh * m_hb * (x - top - m_hh / 2.0);
    }
    // Stress at depth y is proportional to x − y: the bars give x·nA − nAy and the concrete a
    // triangle of b·x²/2, less the part lost in the hollow. The hollow's two forms meet at its
    // lower edge, both giving hb·hh²/2.
    return x * m_sums.nA - m_sums.nAy + m_b * x * x / 2.0 - hollow;
}

double CRcRectangleBase::MomentResultant(double x) const {
    const double top = (m_h - m_hh) / 2.0;
    const double half = m_h / 2.0;
    double hollow = 0.0;
    if (m_hh > 0.0) {
        if (top < x && x < top + m_hh)
            hollow = m_hb * (x - top) * (x - top) * (half - top - (x - top) / 3.0) / 2.0;
        else if (x >= top + m_hh)
            hollow = m_hb * m_hh * m_hh * m_hh / 12.0;
    }
    // Each force is multiplied by its lever to mid-depth; the concrete triangle acts at x/3 from
    // the edge. A fully compressed hollow leaves just hb·hh³/12, because the uniform part of its
    // stress has no moment about its own centre.
    return x * m_sums.nA * half - (x + half) * m_sums.nAy + m_sums.nAy2 + m_b * x * x * (half - x / 3.0) / 2.0 - hollow;
}

int CRcRectangleBase::CalcStresses(const CRcMember& member, CRcStressAnswerInfo* answer) {
    if (!BeginStresses(member, answer)) return 0;
    const double M = answer->GetMoment();
    const double N = answer->m_dAxialForce;
    // Practically unloaded sections go the uncracked way, where no neutral axis has to be found.
    if (std::fabs(N) < 0.00001 && std::fabs(M) < 0.00001) return CalcUncrackedStresses(member, answer, m_h);
    // Pure bending is split off before the eccentricity, which divides by N.
    if (std::fabs(N) < 0.001) return SolvePureBending(member, answer);

    const double u = IsSI() ? 1000.0 : 100.0;
    // Turns M/N into the section's length unit and measures it from the transformed centroid
    // instead of mid-depth: M = 40 and N = 500 in SI give 80 mm, if the centroid is at mid-depth.
    const double e = std::fabs(M) * u / N + answer->m_dYc - m_h / 2.0;
    answer->m_dE = e;
    const double Ai = answer->m_dTransformedArea;
    // Limit of eccentricity up to which the whole section keeps one sign of stress. A solid 600
    // deep section without bars gives h/6 = 100, so an eccentricity of 80 stays uncracked.
    const double coreEdge = e >= 0.0 ? answer->m_dIi / (Ai * answer->m_dYt) : answer->m_dIi / (answer->m_dYc * Ai);
    // The small margin counts a load right on the limit as uncracked.
    if (coreEdge - std::fabs(e) > -0.0001) return CalcUncrackedStresses(member, answer, m_h);
    return SolveCrackedWithAxialForce(member, answer);
}

int CRcRectangleBase::SolvePureBending(const CRcMember& member, CRcStressAnswerInfo* answer) {
    // Set in advance, so that each early return below leaves the failed state behind.
    answer->m_nStressState = kStressFailed;
    if (answer->GetMoment() == 0.0) {
        answer->m_nStressState = kStressPartialCompression;
        return 1;
    }
    const double b = m_b, hb = m_hb, hh = m_hh;
    // The comparisons are written so that a root that is not a number fails as well.
    const double a = m_sums.nA / b;
    // Positive root of b·x²/2 + nA·x − nAy = 0, the axial resultant of a solid zone. With b = 300,
    // nA = 30000 and nAy = 16.5e6, a is 100 and x = √120000 − 100 ≈ 246.4.
    double x = std::sqrt(2.0 * m_sums.nAy / b + a * a) - a;
    if (!(x > 0.0)) return 0;
    const double top = (m_h - hh) / 2.0;
    if (x > top) {  // neutral axis in the hollow part
        const double k = (m_sums.nA + top * hb) / (b - hb);
        // Below the top wall only b − hb carries stress, so the quadratic is set up again with the
        // wall's extra strip, top·hb, moved into the steel terms.
        x = std::sqrt((top * top * hb + 2.0 * m_sums.nAy) / (b - hb) + k * k) - k;
        // A root outside the zone its equation was written for is no solution.
        if (!(x >= top)) return 0;
        if (x > top + hh) {  // below the hollow part
            const double k2 = (m_sums.nA - hb * hh) / b;
            // Here the hollow is wholly compressed and enters as a negative area at mid-depth,
            // hence m_h·hb·hh.
            x = std::sqrt((2.0 * m_sums.nAy - m_h * hb * hh) / b + k2 * k2) - k2;
            if (!(x >= top + hh && x <= m_h)) return 0;
        }
    }
    return StoreStressesAt(member, answer, x, true);
}

int CRcRectangleBase::SolveCrackedWithAxialForce(const CRcMember& member, CRcStressAnswerInfo* answer) {
    answer->m_nStressState = kStressFailed;
    const double u = IsSI() ? 1000.0 : 100.0;
    const double N = answer->m_dAxialForce;
    // Taken about mid-depth, unlike the eccentricity in CalcStresses, because MomentResultant uses
    // that axis.
    const double e0 = std::fabs(answer->GetMoment()) * u / N;
    // The residual is a length to the fourth power; this divisor makes it a plain number, so one
    // tolerance serves both mm and cm.
    const double scale = std::pow(m_h / 2.0, 4);
    auto residual = [&](double x) { return (AxialResultant(x) * e0 - MomentResultant(x)) / scale; };
    constexpr double kTolerance = 0.00001;

    const double step = 0.1 * m_h;
    double previousX = 0.0;
    double previous = residual(0.0);
    // Looks for a sign change in steps of a tenth of the depth. The 1.01 keeps rounding from
    // losing the step at x = h, while the next one, 1.1·h, stays out.
    for (int i = 1; i * step <= 1.01 * m_h; ++i) {
        const double x = i * step;
        const double r = residual(x);
        if (std::fabs(r) < kTolerance) return StoreStressesAt(member, answer, x, false);
        if (r * previous <= 0.0) {
            double lo = previousX, hi = x, rLo = previous;
            for (int halvings = 0; halvings < kMaxHalvings; ++halvings) {
                const double mid = (lo + hi) / 2.0;
                const double rMid = residual(mid);
                if (std::fabs(rMid) < kTolerance) return StoreStressesAt(member, answer, mid, false);
                // The root lies in the other half when the middle has the sign of the lower end,
                // so the lower end moves up.
                if (rMid * rLo >= 0.0) {
                    lo = mid;
                    rLo = rMid;
                } else {
                    hi = mid;
                }
            }
            return 0;  // the residual does not settle: no neutral axis
        }
        previousX = x;
        previous = r;
    }
    // No sign change within the depth: the answer keeps kStressFailed.
    return 0;
}

int CRcRectangleBase::StoreStressesAt(const CRcMember& member, CRcStressAnswerInfo* answer, double x,
                                      bool byMoment) {
    const double n = member.m_material.m_dModularRatio;
    const double M = std::fabs(answer->GetMoment());
    const double N = answer->m_dAxialForce;
    // Brings kN·m to N·mm or N·cm. At the root the axial and moment forms give the same σc; the
    // larger of |N| and M in number selects the one used.
    const double m = IsSI() ? 1000000.0 : 100000.0;
    // Without axial force only the moment form holds: the axial resultant vanishes at the root.
    const double sigmaC = !byMoment && std::fabs(N) > M ? N * 1000.0 * x / AxialResultant(x) : M * m * x / MomentResultant(x);
    // The rectangles multiply by n last, not first as StoreCrackedStresses does: kept, so that their
    // stresses stay the same to the last digit.
    const double sigmaS = sigmaC * (GetTensionBarDepth() - x) / x * n;
    // Both steel stresses follow the straight line through the neutral axis, tension positive.
    // With σc = 10, x = 200, n = 15, d = 550 and d' = 50 they are 262.5 and −112.5.
    const double sigmaSc = -sigmaC * (x - GetCompressionBarDepth()) / x * n;
    return StoreCrackedSolution(answer, x, sigmaC, sigmaS, sigmaSc);
}

int CRcRectangleBase::ArrangeBars(const CRcMember& member, CRcNeedAsRecord* record, int group, double barArea,
                                  double perWidth) {
    const double k = IsSI() ? 1.0 : 10.0;
    // The larger of the calculated area and the minimum per metre governs: a width of 2000 mm at
    // 500 per metre needs at least 1000.
    const double required = std::max(record->m_needAs.m_dAsRequired, GetWidth() * perWidth / UnitWidth());
    int sets = 0;
    if (CalcSetCount(record, group, barArea, &sets, required) == 0) return 0;
    const double w = GetWidth() * k;  // mm
    double pitch = 0.0;
    if (member.m_nBarGroupSetting != 0) {
        const double q = record->m_dNeededBars > 0.0 ? w / record->m_dNeededBars : w;
        // With bar groups the pitch comes from the needed bars, not from the sets: 8 bars in 1000
        // mm give q = 125, and a group of 2 a pitch of 125. Otherwise 5 sets give 200.
        pitch = group * q / 2.0;
    } else {
        record->m_nSetCount = sets;
        pitch = sets != 0 ? w / sets : w;
    }
    record->m_dPitch = pitch;
    StoreArrangement(member, record, group, barArea, sets);
    return 1;
}

double CRcRectangleBase::ShearSectionOf(const CRcMember& member, int negative, double& width, double& height,
                                        double& hollowWidth, double& hollowHeight, double& ruleWidth,
                                        double& perimeter) {
    // Only the sign of the 100 matters to the single and double shapes. The call replaces m_sums,
    // covers and bar depths, trial steel included, and writes the centroid that the next line
    // reads.
    CalcRebarSums(member, negative != 0 ? -100.0 : 100.0);
    const double c = GetTensionLayout(negative != 0)->GetBarCentroid();
    return ShearSectionForCover(c, width, height, hollowWidth, hollowHeight, ruleWidth, perimeter);
}

double CRcRectangleBase::ShearSectionForCover(double c, double& width, double& height, double& hollowWidth,
                                              double& hollowHeight, double& ruleWidth, double& perimeter) const {
    width = GetWidth();
    height = m_h;
    hollowWidth = m_hb;
    hollowHeight = m_hh;
    ruleWidth = GetWidth();
    perimeter = 2.0 * (width + m_h);
    // For b = 400, h = 600, c = 50 and a hollow of 100 by 200 this is 220000 − 20000 = 200000. The
    // full hollow area is subtracted, wherever the bars lie.
    return width * (m_h - c) - m_hb * m_hh;
}

std::optional<double> CRcRectangleBase::UltimateMomentOf(const CRcMember& member, double M, double N) {
    CRcRectUltimateInputs in;
    double ruleWidth = 0.0, perimeter = 0.0;
    // Called for the dimensions it fills in; its returned area is not used. In the simple shapes
    // it also redoes the rebar sums for this sign of M.
    GetShearSection(member, M < 0.0 ? 1 : 0, in.b, in.h, in.hollowWidth, in.hollowHeight, ruleWidth, perimeter);
    const FaceTotals tension = LayerTotals(*GetTensionLayout(M < 0.0));
    in.As = tension.area;
    in.d = in.h - tension.Centroid();
    // A shape without a compression layout leaves Asc and dc at their initial values.
    if (const CRcSteelBarRectangle* C = GetCompressionLayout(M < 0.0)) {
        const FaceTotals compression = LayerTotals(*C);
        in.Asc = member.m_nIgnoreCompressionBars != 0 ? 0.0 : compression.area;
        in.dc = compression.Centroid();
    }
    // From kN to N.
    in.N = N * 1000.0;
    return CalcRectUltimateMoment(member, in);
}

int CRcRectangleBase::UltimateMomentByStrainOf(const CRcMember& member, CRcSegmentAnswerInfo* answer) {
    const bool negative = answer->m_dM < 0.0;
    CRcUltimateSectionData data;
    // Only the sign: the solver reads a moment below 0.01 as negative and would take the faces the
    // other way round from T and C below.
    data.moment = negative ? -1.0 : 1.0;
    data.b = m_b;
    data.h = m_h;
    data.hollowWidth = m_hb;
    data.hollowHeight = m_hh;
    const CRcSteelBarRectangle* T = GetTensionLayout(negative);
    // Null when the shape has no compression bars or the member ignores them; area and depth then
    // both become 0.
    const CRcSteelBarRectangle* C = UsesCompressionRebar(member) != 0 ? GetCompressionLayout(negative) : nullptr;
    const FaceTotals tension = LayerTotals(*T);
    const FaceTotals compression = C != nullptr ? LayerTotals(*C) : FaceTotals{};
    data.As = tension.area;
    data.Asc = compression.area;
    // Same choice of depth as in SetBarDepths, but taken from the layers directly, so no earlier
    // CalcRebarSums is needed and m_sums is not rewritten here.
    if (member.m_material.m_nRebarCheckPosition == 1) {
        data.d = m_h - tension.Centroid();
        data.dc = compression.Centroid();
    } else {
        data.d = m_h - T->GetMinLayerCover();
        data.dc = compression.hasLayer ? compression.outerCover : 0.0;
    }
    return SolveUltimateStrainState(member, &data, answer, 0);
}
