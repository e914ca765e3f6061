#include "common/rc/section/rc_htrapezoid.h"

#include "common/model/text/design_rounding.h"
#include "common/model/globals.h"
#include "common/model/units.h"
#include "common/rc/section/cracked_profile.h"
#include "common/rc/materials/layout_bar_diameter.h"
#include "common/rc/materials/rc_member.h"
#include "common/rc/check/rc_need_as.h"
#include "common/rc/level2/rc_segment_records.h"
#include "common/rc/check/rc_shear_answer.h"
#include "common/rc/check/rc_stress_answer.h"
#include "common/rc/section/section_formulas.h"
#include "common/rc/section/section_root_search.h"
#include "common/rc/materials/steel_bar_allow_info.h"
#include "platform/core/archive.h"

#include <algorithm>
#include <cmath>

ZW_IMPLEMENT_PERSISTENT(CRcSteelBarHTrapezoid, CRcSteelBarVTrapezoid, 0)
ZW_IMPLEMENT_PERSISTENT(CRcHTrapezoid, CRcBase, 0)

namespace {
// Scan steps of the strip-integrated ultimate moment: the scan reaches d in about 20 steps.
constexpr int kMaxStripScanSteps = 100000;
}  // namespace

CRcHTrapezoid::CRcHTrapezoid(double hr, double hz, double w, double wt) : CRcBase(kRcHTrapezoid) {
    SetDimensions(hr, hz, w, wt);
}

void CRcHTrapezoid::SetDimensions(double hr, double hz, double w, double wt) {
    m_hr = hr;
    m_hz = hz;
    m_w = w;
    m_wt = wt;
}

double CRcHTrapezoid::GetConcreteArea() const { return (m_wt + m_w) * m_hz / 2.0 + m_w * m_hr; }

double CRcHTrapezoid::GetSlopeLength() const { return std::hypot(m_w - m_wt, m_hz); }

double CRcHTrapezoid::GetCoverOffset() const {
    if (!(m_hz > 0.0)) return 0.0;
    const double s = GetSlopeLength();
    return s + m_wt > 0.0 ? s / (s + m_wt) * m_hz / 2.0 : 0.0;
}

WidthProfile CRcHTrapezoid::Outline() const {
    WidthProfile outline;
    outline.Add(m_hz, m_wt, m_hz > 0.0001 ? m_w : m_wt);  // a taper too thin for a slope keeps wt
    outline.Add(m_hr, m_w, m_w);
    return outline;
}

void CRcHTrapezoid::Serialize(platform::Archive& ar) {
    CRcBase::Serialize(ar);
    ar.Transfer(m_nWord);
    for (double* value : {&m_hr, &m_hz, &m_w, &m_wt}) ar.Transfer(*value);
    m_layout.Serialize(ar);
    if (ar.IsLoading()) ResetRebarSums();
}

CRcBase* CRcHTrapezoid::Copy(const CRcBase* other) {
    if (const auto* trapezoid = dynamic_cast<const CRcHTrapezoid*>(other)) return Copy(trapezoid);
    return CRcBase::Copy(other);
}

CRcHTrapezoid* CRcHTrapezoid::Copy(const CRcHTrapezoid* other) {
    if (other == nullptr || other == this) return this;
    CRcBase::Copy(other);
    m_nWord = other->m_nWord;
    m_hr = other->m_hr;
    m_hz = other->m_hz;
    m_w = other->m_w;
    m_wt = other->m_wt;
    m_layout.Copy(&other->m_layout);
    m_sums = other->m_sums;
    return this;
}

int CRcHTrapezoid::ResetRebarSums() {
    m_sums = {};
    return 0;
}

void CRcHTrapezoid::CalcRebarSums(const CRcMember& member, double) {
    ResetRebarSums();
    const double H = GetHeight();
    const double e = GetCoverOffset();
    double area = 0.0;
    double areaCover = 0.0;
    double outerCover = -1.0;
    for (int i = 0; i < m_layout.GetLayerCount(); ++i) {
        const CRcSteelBarHTrapezoidInfo* layer = Layer(i);
        const double c = layer->GetCover();
        const double A = layer->GetLayerArea();
        area += A;
        areaCover += c * A;
        if (outerCover < 0.0 || outerCover > c) outerCover = c;
        m_sums.Add(A, H - c - e);
    }
    m_sums.Scale(member.m_material.m_dModularRatio);
    const double meanCover = area > 0.001 ? areaCover / area + e : 0.0;
    m_layout.SetBarCentroid(meanCover);
    m_layout.SetProvidedArea(area);
    SetTensionBarCover(meanCover);
    SetCompressionBarCover(0.0);
    CalcRebarRatio(0);
    double cover = 0.0;
    if (member.m_material.m_nRebarCheckPosition == 1)
        cover = meanCover;
    else
        cover = outerCover > 0.0 ? outerCover : 0.0;
    SetCompressionBarDepth(cover);
    SetTensionBarDepth(H - cover);
}

void CRcHTrapezoid::CalcRebarRatio(int) {
    // The bar centroid already lies the offset e of the sloping side further in: the ratio is As over
    // w·d with the effective depth d = H − centroid the section tables print beside it (taking e
    // off once more gave 0.178 % for an As/(B·d) of 0.173 %).
    const double a = (GetHeight() - m_layout.GetBarCentroid()) * m_w;
    m_layout.SetRebarRatio(a > 0.0 ? m_layout.GetProvidedArea() / a * 100.0 : 0.0);
}

int CRcHTrapezoid::CalcSectionProperties(const CRcMember&, CRcStressAnswerInfo* answer) {
    const double H = GetHeight();
    const double hz = m_hz;
    const double Ac = GetConcreteArea();
    // The gross values: the outline tapered at both faces, symmetric about mid-height.
    const double m = m_w - m_wt;
    const double o = hz * m / 2.0;
    answer->m_dTransformedArea = m_sums.nA;
    answer->m_dAc = Ac;
    answer->m_dH = H;
    answer->m_dB = H > 0.0 ? (H * m_wt + m * (H - 2.0 * hz) + 2.0 * o) / H : 0.0;
    answer->m_dHollowArea = answer->m_dHollowHeight = answer->m_dHollowWidth = 0.0;
    answer->m_dY = H / 2.0;
    const double middle = H - 2.0 * hz;
    answer->m_dIc = (H * H * H * m_wt + middle * middle * middle * m) / 12.0 + hz * hz * hz * m / 18.0 +
                    2.0 * o * (H / 2.0 - 2.0 * hz / 3.0) * (H / 2.0 - 2.0 * hz / 3.0);
    answer->m_dZc = H > 0.0 ? answer->m_dIc / answer->m_dY : 0.0;
    answer->m_dShapeValue = (H - m_layout.GetBarCentroid()) * answer->m_dB;
    // A section without depth or concrete has nothing to solve.
    if (!(H > 0.0) || !(Ac > 0.0)) return 0;
    return StoreTransformedProfile({Outline(), m_sums}, H, Ac, answer);
}

void CRcHTrapezoid::SetTrialRebar(const CRcMember& member, const CRcCoverPair* covers, double sign, double As) {
    m_sums = TrialRebarSums(member, *covers, sign, As, GetHeight());
}

int CRcHTrapezoid::CalcStresses(const CRcMember& member, CRcStressAnswerInfo* answer) {
    if (!BeginStresses(member, answer)) return 0;
    const double M = answer->GetMoment();
    const double N = answer->m_dAxialForce;
    const double H = GetHeight();
    if (std::fabs(N) < 0.00001 && std::fabs(M) < 0.00001) return CalcUncrackedStresses(member, answer, H);
    const bool bending = std::fabs(N) < 0.001;
    if (bending && std::fabs(M) < 0.0001) {
        answer->m_nStressState = kStressPartialCompression;
        return 1;
    }
    if (!bending) {
        // The axial force acts at mid-height; e is measured upwards, towards the top face, which
        // is the compression edge.
        const double zc = answer->m_dYt;
        const double e = M / N * LengthPerMetre() + H / 2.0 - zc;
        answer->m_dE = e;
        const double k = e >= 0.0 ? zc : H - zc;
        if (answer->m_dIi / (answer->m_dTransformedArea * k) - std::fabs(e) > -0.0001)
            return CalcUncrackedStresses(member, answer, H);
    }

    answer->m_nStressState = kStressFailed;
    std::optional<double> offset;
    if (!bending) offset = std::fabs(M) / N * LengthPerMetre();
    const auto solution = SolveCrackedProfile({Outline(), m_sums}, H / 2.0, offset, N, M);
    if (!solution) return 0;
    return StoreCrackedStresses(member, answer, solution->x, solution->sigmaC);
}

int CRcHTrapezoid::ArrangeBars(const CRcMember& member, CRcNeedAsRecord* record, int group, double barArea,
                               double perWidth) {
    const double required = std::max(record->m_needAs.m_dAsRequired, m_w * perWidth / LengthPerMetre());
    int sets = 0;
    if (CalcSetCount(record, group, barArea, &sets, required) == 0) return 0;
    double width = record->m_dM >= 0.0 ? m_w : m_wt;
    if (!IsSI()) width *= 10.0;  // mm
    double pitch = 0.0;
    if (member.m_nBarGroupSetting != 0) {
        if (record->m_dNeededBars > 0.0) width /= record->m_dNeededBars;
        pitch = group * width / 2.0;
    } else {
        if (group % 2 != 0 && sets % 2 != 0) ++sets;
        record->m_nSetCount = sets;
        pitch = sets != 0 ? width / sets : width;
    }
    record->m_dPitch = pitch;
    StoreArrangement(member, record, group, barArea, sets);
    return 1;
}

// ---- layers ----

void CRcHTrapezoid::UpdateLayerSpacing(int layer) {
    CRcSteelBarHTrapezoidInfo* l = Layer(layer);
    if (l == nullptr) return;
    double length = m_wt + GetSlopeLength();
    if (!IsSI()) length *= 10.0;  // pitches are held in mm
    if (l->GetRealCount() > 0.0) length /= l->GetRealCount();
    l->SetSpacing(length);
}

// ---- member checks ----

double CRcHTrapezoid::GetShearSection(const CRcMember& member, int negative, double& width, double& height,
                                      double& hollowWidth, double& hollowHeight, double& ruleWidth,
                                      double& perimeter) {
    CalcRebarSums(member, negative != 0 ? -100.0 : 100.0);
    const double H = GetHeight();
    const double c = m_layout.GetBarCentroid();
    height = H;
    width = H > 0.0 ? (H * m_w - (m_w - m_wt) * m_hz / 2.0) / H : 0.0;
    hollowWidth = hollowHeight = 0.0;
    ruleWidth = m_w;
    perimeter = 2.0 * (width + H);
    return (H - c) * width;
}

std::optional<double> CRcHTrapezoid::CalcUltimateMoment(const CRcMember& member, double M, double N) {
    CRcRectUltimateInputs in;
    double ruleWidth = 0.0, perimeter = 0.0;
    GetShearSection(member, M < 0.0 ? 1 : 0, in.b, in.h, in.hollowWidth, in.hollowHeight, ruleWidth, perimeter);
    in.As = m_layout.GetProvidedArea();
    in.d = in.h - m_layout.GetBarCentroid();
    in.Asc = UsesCompressionRebar(member) != 0 ? m_layout.GetProvidedArea() : 0.0;
    in.dc = m_layout.GetBarCentroid();
    in.N = N * 1000.0;
    return CalcRectUltimateMoment(member, in);
}

double CRcHTrapezoid::GetRebarPair(const CRcMember& member, int, double, double& tension, double& compression) {
    tension = m_layout.GetProvidedArea();
    compression = UsesCompressionRebar(member) != 0 ? tension : 0.0;
    return tension + compression;
}

int CRcHTrapezoid::UsesCompressionRebar(const CRcMember& member) const {
    return g_AbutmentProgram != 0 && member.m_nIgnoreCompressionBars == 0 ? 1 : 0;
}

int CRcHTrapezoid::CalcUltimateMomentByStrain(const CRcMember& member, CRcSegmentAnswerInfo* answer) {
    const double H = GetHeight();
    CRcUltimateSectionData data;
    data.moment = answer->m_dM < 0.0 ? -1.0 : 1.0;  // one layout: the sign only names the face
    data.h = H;
    data.b = RoundDesignValue(H > 0.0 ? (H * m_w - (m_w - m_wt) * m_hz / 2.0) / H : 0.0, 1);
    data.As = m_layout.GetProvidedArea();
    data.Asc = 0.0;
    data.d = member.m_material.m_nRebarCheckPosition == 1 ? H - m_layout.GetBarCentroid()
                                                          : H - m_layout.GetMinLayerCover();
    data.dc = 0.0;
    return SolveUltimateStrainState(member, &data, answer, 0);
}

// The area τm is taken over: the web width times the effective depth of the check, the b and d that
// the shear tables print and that Ce and the lever d/1.15 take. The stress check's shape value
// measures its depth to the centroid of the section's own bars, which in a tapered cap beam lies off
// the bar position the check's d is taken from (1.3 % off at the tip of the horizontal section).
double CRcHTrapezoid::GetShearArea(int, CRcShearAnswerInfo* answer) {
    answer->m_dMinDimension = std::min(GetHeight(), GetWidth());
    return answer->m_dBw * answer->m_dD;
}

double CRcHTrapezoid::GetMinBarDiameter(const std::string& grade) const {
    return LayoutBarDiameter(m_layout, grade, true);
}

double CRcHTrapezoid::GetMaxBarDiameter(const std::string& grade) const {
    return LayoutBarDiameter(m_layout, grade, false);
}

std::unique_ptr<CRcBase> CRcHTrapezoid::Clone() const {
    auto copy = std::make_unique<CRcHTrapezoid>();
    copy->Copy(this);
    return copy;
}

void CRcHTrapezoid::CopyBarLayout(const CRcBase* other) {
    if (const auto* trapezoid = dynamic_cast<const CRcHTrapezoid*>(other)) m_layout.Copy(&trapezoid->m_layout);
}

int CRcHTrapezoid::IsSameArrangement(const CRcBase* other) const {
    if (other == nullptr || other->GetShapeKind() != GetShapeKind()) return 0;
    if (other->GetLayerCount(0) != GetLayerCount(0)) return 0;
    for (int i = 0; i < GetLayerCount(0); ++i) {
        const CRcSteelBarInfo* a = Layer(i);
        const CRcSteelBarInfo* b = other->GetBarLayer(0, i);
        if (b == nullptr || a->GetBarName() != b->GetBarName() || a->GetLayerArea() != b->GetLayerArea()) return 0;
    }
    return 1;
}

double CRcHTrapezoid::CalcCantileverUltimateMoment(const CRcMember& member, double& xOut, double& epsCu,
                                                    double& phi) {
    const CRcMaterial& material = member.m_material;
    xOut = -1.0;
    epsCu = material.m_dUltimateStrain;
    phi = 0.0;
    const double sigmaCk = material.m_dDesignStrength;
    const double fy = material.m_rebarAllow.GetValue(kSteelAllowYield);
    const double As = m_layout.GetProvidedArea();
    const double H = GetHeight();
    const double d = H - m_layout.GetBarCentroid();
    const double hz = m_hz;
    const double w = m_w;
    const double wt = m_wt;
    const double T = As * fy;

    if (hz <= 0.0) {  // a rectangle w × hr: the closed form of the constant block
        const double Mu = T * (d - T / (2.0 * 0.85 * sigmaCk * w));
        return std::isfinite(Mu) ? Mu : 0.0;
    }

    // Force balance B(x) and moment about mid-height at the neutral-axis depth x: the constant
    // block 0.85·σck from the edge to x0 in closed form, the parabolic part from x0 to x in 20
    // strips.
    auto balance = [&](double x, double* moment) {
        double force = 0.0;
        double sum = 0.0;
        auto add = [&](double f, double depth) {
            if (f == 0.0) return;
            force += f;
            sum += f * (H / 2.0 - depth);
        };
        const double x0 = std::max(x - 0.002 * x / epsCu, 0.0);
        const double a = x - x0;
        if (x0 >= hz) {
            add(0.425 * sigmaCk * hz * (w + wt), hz * (wt + 2.0 * w) / (3.0 * (wt + w)));
            add(0.85 * sigmaCk * w * (x0 - hz), hz + (x0 - hz) / 2.0);
        } else if (x0 > 0.0) {
            const double w0 = wt + x0 * (w - wt) / hz;
            add(0.425 * sigmaCk * x0 * (wt + w0), x0 * (wt + 2.0 * w0) / (3.0 * (wt + w0)));
        }
        const double strip = a / 20.0;
        for (int k = 0; k < 20; ++k) {
            const double y = x0 + (k + 0.5) * strip;
            const double width = y < hz ? wt + y * (w - wt) / hz : w;
            add(strip * width * member.GetConcreteStressAtDepth(x, y), y);
        }
        if (moment != nullptr) *moment = sum + T * (d - H / 2.0);
        return force - T;
    };

    const double step = 0.05 * H;
    std::optional<double> root;
    double x = 0.001 * step;
    double previous = balance(x, nullptr);
    if (std::fabs(previous) < 0.001) root = x;
    x += step;
    for (int i = 0; !root && i < kMaxStripScanSteps; ++i) {
        if (!(x < d)) return 0.0;
        const double B = balance(x, nullptr);
        if (std::fabs(B) < 0.001) {
            root = x;
        } else if (B * previous < 0.0) {
            double lo = x - step;
            double hi = x;
            double bLo = previous;
            for (int h = 0; h < kMaxHalvings && !root; ++h) {
                const double mid = (lo + hi) / 2.0;
                const double bMid = balance(mid, nullptr);
                if (std::fabs(bMid) < 0.001 || hi - lo < 0.00001) root = mid;
                else if (bMid * bLo < 0.0) hi = mid;
                else {
                    lo = mid;
                    bLo = bMid;
                }
            }
            if (!root) return 0.0;
        } else {
            previous = B;
            x += step;
        }
    }
    if (!root) return 0.0;
    double Mu = 0.0;
    balance(*root, &Mu);
    if (!std::isfinite(Mu)) return 0.0;
    xOut = *root;
    phi = epsCu / *root * LengthPerMetre();
    return Mu;
}
