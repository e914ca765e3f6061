#include "common/rc/section/rc_circle.h"

#include "common/model/units.h"
#include "common/rc/materials/layout_bar_diameter.h"
#include "common/rc/materials/rc_member.h"
#include "common/rc/check/rc_need_as.h"
#include "common/rc/check/rc_shear_answer.h"
#include "common/rc/check/rc_stress_answer.h"
#include "common/rc/section/section_formulas.h"
#include "common/rc/section/section_root_search.h"
#include "platform/core/archive.h"

#include <algorithm>
#include <cmath>
#include <vector>

ZW_IMPLEMENT_PERSISTENT(CRcSteelBarCircleInfo, CRcSteelBarInfo, 0)
ZW_IMPLEMENT_PERSISTENT(CRcSteelBarCircle, CRcSteelBarDan, 0)
ZW_IMPLEMENT_PERSISTENT(CRcCircle, CRcBase, 0)

namespace {
// The constants of the circle as the section library has always used them.
constexpr double kTwoPi = 6.283185307179592;
constexpr double kQuarterPi = 0.785398163397449;
constexpr double kTwoOverPi = 0.6366197723675808;
constexpr double kScanStep = 0.3141592653589796;   // π/10
constexpr double kScanLimit = 3.1730085801256935;  // π + π/100: the step landing on π is tried

// Side of the equivalent square of a circle of radius r: 1.6·r under the 1982 standard, else √π·r.
double EquivalentSide(const CRcMember& member, double r) {
    return member.m_material.m_nMinRebarStandard == 1 ? 1.6 * r : std::sqrt(kRcPi) * r;
}

// Cover of the equivalent square of side s whose bars lie on a circle of radius r: its bar line
// lies at √2·2/π·r from the centre.
double SquareCover(double side, double r) { return side / 2.0 - r * std::sqrt(2.0) * kTwoOverPi; }

// The cracked circle with its bars smeared on rings; φ is the half-angle of the compressed segment,
// x = R(1 − cos φ). Values are divided by powers of R.
struct CrackedCircle {
    double R;
    double Ri;
    double sumNA;
    double sumNAr2;

    // Half-angle ψ of the compressed part of the hollow, or nothing when the neutral axis misses it
    // (x ≤ R − Ri); π when the whole hollow lies above the axis.
    std::optional<double> HollowAngle(double phi) const {
        if (!(Ri > 0.0)) return std::nullopt;
        const double x = R * (1.0 - std::cos(phi));
        if (x <= R - Ri) return std::nullopt;
        if (x >= R + Ri) return kRcPi;
        return std::acos(R * std::cos(phi) / Ri);
    }
    // First moment of the transformed section about the neutral axis, /R³.
    double F1(double phi) const {
        const double s = std::sin(phi);
        const double c = std::cos(phi);
        const double segment = s - phi * c - s * s * s / 3.0;
        double hollow = 0.0;
        if (const auto psi = HollowAngle(phi)) {
            const double k = Ri / R;
            if (R * (1.0 - c) >= R + Ri) {
                hollow = -kRcPi * k * k * c;
            } else {
                const double sp = std::sin(*psi);
                const double cp = std::cos(*psi);
                hollow = k * k * k * (2.0 / 3.0 * sp * sp * sp - cp * (*psi - cp * sp));
            }
        }
        return segment - hollow - sumNA * c / (R * R);
    }
    // Moment about the centre of the linear stress block, /R⁴ (bars: a ring has A·r²/2).
    double F2(double phi) const {
        auto block = [](double a) {
            const double s = std::sin(a);
            const double c = std::cos(a);
            return a / 4.0 - s * c / 4.0 - s * s * s * c / 6.0;
        };
        double hollow = 0.0;
        if (const auto psi = HollowAngle(phi)) {
            const double k = Ri / R;
            hollow = k * k * k * k * block(*psi);
        }
        return sumNAr2 / (2.0 * R * R * R * R) + block(phi) - hollow;
    }
};
}  // namespace

// ---- bar circles ----

void CRcSteelBarCircleInfo::Serialize(platform::Archive& ar) {
    CRcSteelBarInfo::Serialize(ar);
    ar.Transfer(m_nBarCount);
    CheckStoredBarCount(ar, m_nBarCount, "bar count of a bar circle");
    ar.Transfer(m_dSpacing);
    ar.Transfer(m_dLayerArea);
}

void CRcSteelBarCircleInfo::Copy(const CRcSteelBarInfo* other) {
    if (const auto* layer = dynamic_cast<const CRcSteelBarCircleInfo*>(other))
        Copy(layer);
    else
        CRcSteelBarInfo::Copy(other);
}

void CRcSteelBarCircleInfo::Copy(const CRcSteelBarCircleInfo* other) {
    if (other == nullptr || other == this) return;
    CRcSteelBarInfo::Copy(other);
    m_nBarCount = other->m_nBarCount;
    m_dSpacing = other->m_dSpacing;
    m_dLayerArea = other->m_dLayerArea;
}

void CRcSteelBarCircle::Serialize(platform::Archive& ar) {
    SerializeWithFormatWord(ar, m_nFormatWord);
}

CRcSteelBarCircleInfo* CRcSteelBarCircle::GetLayer(int i) {
    if (i < 0 || i >= kMaxBarLayers) return nullptr;
    return &m_layers[static_cast<std::size_t>(i)];
}

void CRcSteelBarCircle::Copy(const CRcSteelBarDan* other) {
    if (const auto* layout = dynamic_cast<const CRcSteelBarCircle*>(other))
        Copy(layout);
    else
        CRcSteelBarDan::Copy(other);
}

void CRcSteelBarCircle::Copy(const CRcSteelBarCircle* other) {
    if (other == nullptr || other == this) return;
    CRcSteelBarDan::Copy(other);
    m_nFormatWord = other->m_nFormatWord;
    for (int i = 0; i < GetLayerCount(); ++i)
        m_layers[static_cast<std::size_t>(i)].Copy(&other->m_layers[static_cast<std::size_t>(i)]);
}

// ---- the section ----

CRcCircle::CRcCircle(double R, double Ri) : CRcBase(kRcCircle), m_dR(R), m_dRi(Ri) {
    SetHollowFlag(Ri > 0.0 ? 1 : 0);
}

void CRcCircle::Serialize(platform::Archive& ar) {
    CRcBase::Serialize(ar);
    ar.Transfer(m_nCircleWord);
    ar.Transfer(m_dR);
    ar.Transfer(m_dRi);
    m_layout.Serialize(ar);
    if (ar.IsLoading()) ResetRebarSums();
}

CRcBase* CRcCircle::Copy(const CRcBase* other) {
    if (const auto* circle = dynamic_cast<const CRcCircle*>(other)) return Copy(circle);
    return CRcBase::Copy(other);
}

CRcCircle* CRcCircle::Copy(const CRcCircle* other) {
    if (other == nullptr || other == this) return this;
    CRcBase::Copy(other);
    m_nCircleWord = other->m_nCircleWord;
    m_dR = other->m_dR;
    m_dRi = other->m_dRi;
    m_layout.Copy(&other->m_layout);
    m_sumNA = other->m_sumNA;
    m_sumNAr = other->m_sumNAr;
    m_sumNAr2 = other->m_sumNAr2;
    return this;
}

int CRcCircle::ResetRebarSums() {
    m_sumNA = m_sumNAr = m_sumNAr2 = 0.0;
    return 0;
}

void CRcCircle::CalcRebarSums(const CRcMember& member, double) {
    ResetRebarSums();
    double area = 0.0;
    double areaCover = 0.0;
    double outerCover = -1.0;
    for (int i = 0; i < m_layout.GetLayerCount(); ++i) {
        CRcSteelBarCircleInfo* layer = m_layout.GetLayer(i);
        const double c = layer->GetCover();
        const double A = layer->GetBarCount() * layer->GetBarArea();
        const double r = m_dR - c;
        layer->SetLayerArea(A);
        area += A;
        areaCover += c * A;
        m_sumNAr += A * r;
        m_sumNAr2 += A * r * r;
        if (outerCover < 0.0 || outerCover > c) outerCover = c;
    }
    const double meanCover = area > 0.001 ? areaCover / area : 0.0;
    m_layout.SetBarCentroid(meanCover);
    SetTensionBarCover(meanCover);
    SetCompressionBarCover(meanCover);
    m_layout.SetProvidedArea(area);
    const double n = member.m_material.m_dModularRatio;
    m_sumNA = n * area;
    m_sumNAr *= n;
    m_sumNAr2 *= n;
    CalcRebarRatio(0);

    double cover = 0.0;
    if (member.m_material.m_nRebarCheckPosition == 1)
        cover = area > 0.0 ? areaCover / area : 0.0;
    else
        cover = outerCover >= 0.0 ? outerCover : 0.0;
    SetCompressionBarDepth(cover);
    SetTensionBarDepth(GetHeight() - cover);
}

void CRcCircle::CalcRebarRatio(int) {
    const double concrete = kRcPi * (m_dR * m_dR - m_dRi * m_dRi);
    m_layout.SetRebarRatio(concrete > 0.0 ? m_layout.GetProvidedArea() / concrete * 100.0 : 0.0);
}

int CRcCircle::CalcSectionProperties(const CRcMember& member, CRcStressAnswerInfo* answer) {
    const double R = m_dR;
    const double Ri = m_dRi;
    const double Ac = kRcPi * (R * R - Ri * Ri);
    const double Ic = kQuarterPi * (R * R * R * R - Ri * Ri * Ri * Ri);
    answer->m_dTransformedArea = m_sumNA;
    answer->m_dAc = Ac;
    answer->m_dIc = Ic;
    answer->m_dZc = R > 0.0 ? Ic / R : 0.0;
    answer->m_dY = R;
    answer->m_dH = answer->m_dB = EquivalentSide(member, R);
    answer->m_dHollowArea = kRcPi * Ri * Ri;
    answer->m_dHollowHeight = answer->m_dHollowWidth = EquivalentSide(member, Ri);
    // A circle without radius, or a hollow that leaves no ring, has nothing to solve.
    if (!(R > 0.0) || !(Ri >= 0.0) || !(Ri < R)) return 0;

    const bool compressed = answer->m_dAxialForce >= 0.0;
    if (compressed) answer->m_dTransformedArea += Ac;
    if (!(answer->m_dTransformedArea > 0.0)) return 0;
    answer->m_dYc = answer->m_dYt = R;
    answer->m_dIi = m_sumNAr2 / 2.0 + (compressed ? Ic : 0.0);  // a ring of bars: A·r²/2 about a diameter
    return 1;
}

void CRcCircle::SetTrialRebar(const CRcMember& member, const CRcCoverPair* covers, double, double As) {
    const double n = member.m_material.m_dModularRatio;
    const double r = m_dR - covers->m_dCover0;
    m_sumNA = n * As;
    m_sumNAr = n * As * r;
    m_sumNAr2 = n * As * r * r;
}

int CRcCircle::CalcStresses(const CRcMember& member, CRcStressAnswerInfo* answer) {
    if (!BeginStresses(member, answer)) return 0;
    const double M = answer->GetMoment();
    const double N = answer->m_dAxialForce;
    if (std::fabs(N) < 0.00001 && std::fabs(M) < 0.00001) return CalcUncrackedStresses(member, answer, GetHeight());

    const bool bending = std::fabs(N) < 0.001;
    double e = 0.0;
    if (!bending) {
        e = std::fabs(M) / N * LengthPerMetre();  // from the centre; negative for tension
        answer->m_dE = e;
        const double core = answer->m_dIi / (answer->m_dYc * answer->m_dTransformedArea);
        if (core - std::fabs(e) > -0.0001) return CalcUncrackedStresses(member, answer, GetHeight());
    }

    answer->m_nStressState = kStressFailed;
    const double R = m_dR;
    const CrackedCircle section{R, m_dRi, m_sumNA, m_sumNAr2};
    auto residual = [&](double phi) { return bending ? section.F1(phi) : section.F2(phi) - section.F1(phi) * e / R; };
    const auto phi = ScanForRoot(residual, {kScanStep, kScanLimit, 0.00001, RootRefinement::FalsePosition});
    if (!phi) return 0;

    const double x = R * (1.0 - std::cos(*phi));
    // Without axial force only the moment form holds: the axial resultant vanishes at the root.
    const double sigmaC = !bending && std::fabs(N) > std::fabs(M)
                              ? 1000.0 * N * (1.0 - std::cos(*phi)) / (section.F1(*phi) * R * R)
                              : MomentFactor() * std::fabs(M) * (1.0 - std::cos(*phi)) / (section.F2(*phi) * R * R * R);
    return StoreCrackedStresses(member, answer, x, sigmaC);
}

int CRcCircle::ArrangeBars(const CRcMember& member, CRcNeedAsRecord* record, int group, double barArea,
                           double requiredArea) {
    const double required = std::max(record->m_needAs.m_dAsRequired, requiredArea);
    int sets = 0;
    if (CalcSetCount(record, group, barArea, &sets, required) == 0) return 0;
    const int bars = RoundBarCount(member, group, sets);
    record->m_nBarCount = bars;
    // The loop rule with the group as layer count and the bars as group: the pitch of the bars on
    // the circle of the first layer.
    CalcLoopPitch(record, group, bars, m_dR, GetHeight(), GetHeight());
    if (!IsSI()) record->m_dPitch *= 10.0;  // mm
    StoreArrangement(member, record, group, barArea, bars);
    record->m_dNeededBars = record->m_nBarCount;
    return 1;
}

void CRcCircle::CopyDimensions(const CRcBase* other) {
    if (other == nullptr) return;
    m_dR = other->GetRadius();
    m_dRi = other->GetHollowRadius();
}

void CRcCircle::CopyShapeValues(const CRcBase* other, int) {
    if (other != nullptr) CopyShapeSizes(*other);
}

// ---- layers ----

void CRcCircle::UpdateLayerSpacing(int layer) {
    CRcSteelBarCircleInfo* l = m_layout.GetLayer(layer);
    if (l == nullptr) return;
    double pitch = kTwoPi * (m_dR - l->GetCover());
    if (!IsSI()) pitch *= 10.0;  // pitches are held in mm
    if (l->GetBarCount() > 0) pitch /= l->GetBarCount();
    l->SetSpacing(pitch);
}

void CRcCircle::UpdateRebarArea(int, int) {
    double area = 0.0;
    for (int i = 0; i < m_layout.GetLayerCount(); ++i) {
        CRcSteelBarCircleInfo* layer = m_layout.GetLayer(i);
        layer->SetLayerArea(layer->GetBarCount() * layer->GetBarArea());
        area += layer->GetLayerArea();
    }
    m_layout.SetProvidedArea(area);
}

// ---- member checks ----

double CRcCircle::GetShearSection(const CRcMember& member, int, double& width, double& height, double& hollowWidth,
                                  double& hollowHeight, double& ruleWidth, double& perimeter) {
    CalcRebarSums(member, 0.0);
    double c = m_layout.GetBarCentroid();
    width = height = EquivalentSide(member, m_dR);
    hollowWidth = hollowHeight = EquivalentSide(member, m_dRi);
    if (member.m_material.m_nMinRebarStandard != 1) c = SquareCover(width, m_dR - c);
    ruleWidth = perimeter = kTwoPi * m_dR;
    return (height - c) * width - hollowWidth * hollowHeight;
}

std::optional<double> CRcCircle::CalcUltimateMoment(const CRcMember& member, double, double N) {
    CRcRectUltimateInputs in;
    double ruleWidth = 0.0, perimeter = 0.0;
    GetShearSection(member, 0, in.b, in.h, in.hollowWidth, in.hollowHeight, ruleWidth, perimeter);
    // Half the bars in tension at the depth of the square, half in compression, both at the real
    // mean cover.
    const double meanCover = m_layout.GetBarCentroid();
    in.As = m_layout.GetProvidedArea() / 2.0;
    in.d = in.h - meanCover;
    in.Asc = m_layout.GetProvidedArea() / 2.0;
    in.dc = meanCover;
    in.N = N * 1000.0;
    return CalcRectUltimateMoment(member, in);
}

double CRcCircle::GetRebarPair(const CRcMember&, int, double, double& tension, double& compression) {
    tension = compression = m_layout.GetProvidedArea() / 2.0;
    return m_layout.GetProvidedArea();
}

double CRcCircle::GetShearArea(int flag, CRcShearAnswerInfo* answer) {
    answer->m_dMinDimension = std::min(GetHeight(), GetWidth());
    return flag != 0 ? answer->m_dAc : answer->m_dBw * answer->m_dD;
}

double CRcCircle::GetConvertedCover(int, const CRcMember& member, double side) {
    const double c = m_layout.GetBarCentroid();
    if (member.m_material.m_nMinRebarStandard == 1 || g_CodeEdition < 3) return c;
    return SquareCover(side, m_dR - c);
}

double CRcCircle::GetMinBarDiameter(const std::string& grade) const { return LayoutBarDiameter(m_layout, grade, true); }

double CRcCircle::GetMaxBarDiameter(const std::string& grade) const { return LayoutBarDiameter(m_layout, grade, false); }

std::unique_ptr<CRcBase> CRcCircle::Clone() const {
    auto copy = std::make_unique<CRcCircle>();
    copy->Copy(this);
    return copy;
}

void CRcCircle::CopyBarLayout(const CRcBase* other) {
    if (const auto* circle = dynamic_cast<const CRcCircle*>(other)) m_layout.Copy(&circle->m_layout);
}

int CRcCircle::HasRebar(int* face) {
    if (face != nullptr) *face = 0;
    return m_layout.GetProvidedArea() > 0.0001 ? 1 : 0;
}

int CRcCircle::IsSameArrangement(const CRcBase* other) const {
    const auto* circle = dynamic_cast<const CRcCircle*>(other);
    if (circle == nullptr || circle->GetShapeKind() != GetShapeKind()) return 0;
    if (circle->m_layout.GetLayerCount() != m_layout.GetLayerCount()) return 0;
    for (int i = 0; i < m_layout.GetLayerCount(); ++i) {
        const CRcSteelBarCircleInfo* a = m_layout.GetLayer(i);
        const CRcSteelBarCircleInfo* b = circle->m_layout.GetLayer(i);
        if (a->GetBarName() != b->GetBarName() || a->GetBarCount() != b->GetBarCount()) return 0;
    }
    return 1;
}

int CRcCircle::GetBarSpacings(int, int layer, double& s1, double& s2) {
    if (const CRcSteelBarCircleInfo* l = m_layout.GetLayer(layer)) s1 = s2 = l->GetSpacing();
    return 1;
}

// ---- level 2 ----

template <class Visit>
void CRcCircle::ForEachRing(int lumped, Visit visit) const {
    if (lumped != 0) {
        if (m_layout.GetProvidedArea() >= 0.0001) visit(Ring{m_layout.GetBarCentroid(), m_layout.GetProvidedArea()});
        return;
    }
    for (int i = 0; i < m_layout.GetLayerCount(); ++i) {
        const CRcSteelBarCircleInfo* layer = m_layout.GetLayer(i);
        const double area = layer->GetBarCount() * layer->GetBarArea();
        if (area >= 0.0001) visit(Ring{layer->GetCover(), area});
    }
}

namespace {
// A ring of area A on radius r = R − c under the bilinear bar law: it yields in compression for
// |θ| < θ1 and in tension for |θ| > θ2 (θ from the compression edge's radius), elastic between.
struct RingZones {
    double theta1;
    double theta2;
};

RingZones ZonesOf(double R, double c, double x, double e) {
    const double D = 2.0 * R;
    const double r = R - c;
    const double top = x - e;  // depth where compression yield ends
    double theta1 = 0.0;
    if (top <= c)
        theta1 = 0.0;
    else if (D - c <= top)
        theta1 = kRcPi;
    else
        theta1 = std::acos((R - top) / r);
    const double t = D - x - e;  // height above the far edge where tension yield begins
    double theta2 = 0.0;
    if (t <= c)
        theta2 = kRcPi;
    else if (D - c <= t)
        theta2 = 0.0;
    else
        theta2 = std::acos((t - R) / r);
    return {theta1, theta2};
}
}  // namespace

double CRcCircle::CalcLevel2RebarForce(int, int lumped, double fy, double x, double e, int) {
    double force = 0.0;
    ForEachRing(lumped, [&](const Ring& ring) {
        const double r = m_dR - ring.cover;
        const auto [t1, t2] = ZonesOf(m_dR, ring.cover, x, e);
        const double A = ring.area;
        force += t1 * A * fy / kRcPi - (kRcPi - t2) * A * fy / kRcPi;
        if (e > 0.0) {
            auto g = [&](double t) { return r * std::sin(t) + (x - m_dR) * t; };
            force += A * fy / (kRcPi * e) * (g(t2) - g(t1));
        }
    });
    return force;
}

double CRcCircle::CalcLevel2RebarMoment(int, int lumped, double fy, double x, double e, int) {
    double moment = 0.0;
    ForEachRing(lumped, [&](const Ring& ring) {
        const double r = m_dR - ring.cover;
        const auto [t1, t2] = ZonesOf(m_dR, ring.cover, x, e);
        const double A = ring.area;
        moment += std::sin(t1) * r * A * fy / kRcPi + std::sin(t2) * r * A * fy / kRcPi;
        if (e > 0.0) {
            auto h = [&](double t) { return r * (r * (t + std::sin(t) * std::cos(t)) / 2.0 + (x - m_dR) * std::sin(t)); };
            moment += A * fy / (kRcPi * e) * (h(t2) - h(t1));
        }
    });
    return moment;
}

namespace {
// cos(2πk/n) of the bars k = 0 … n−1 of a ring of n bars: the level-2 points ask for every bar's
// depth at each of some thousand trial neutral axes, and the cosine was most of their time. The
// values are those std::cos gives for each bar, so that the depths are the same to the last bit.
const std::vector<double>& RingCosines(int n) {
    thread_local std::vector<double> cosines;
    thread_local int count = -1;
    if (count != n) {
        cosines.resize(static_cast<std::size_t>(std::max(n, 0)));
        for (int k = 0; k < n; ++k) cosines[static_cast<std::size_t>(k)] = std::cos(kTwoPi * k / n);
        count = n;
    }
    return cosines;
}
}  // namespace

double CRcCircle::BarDepth(double cover, double cosine) const {
    const double r = m_dR - cover;
    return cover + r * (1.0 - cosine);
}

// The table is looked up once a ring, not once a bar: the lookup of a thread's own table cost as
// much as the bar's force.
double CRcCircle::CalcLevel2RebarForceByBar(int, double fy, double x, double e, int) {
    double force = 0.0;
    for (int i = 0; i < m_layout.GetLayerCount(); ++i) {
        const CRcSteelBarCircleInfo* layer = m_layout.GetLayer(i);
        const std::vector<double>& cosines = RingCosines(layer->GetBarCount());
        for (const double cosine : cosines)
            force += BilinearBarForce(x, e, BarDepth(layer->GetCover(), cosine), fy, layer->GetBarArea());
    }
    return force;
}

double CRcCircle::CalcLevel2RebarMomentByBar(int, double fy, double x, double e, int) {
    double moment = 0.0;
    for (int i = 0; i < m_layout.GetLayerCount(); ++i) {
        const CRcSteelBarCircleInfo* layer = m_layout.GetLayer(i);
        const std::vector<double>& cosines = RingCosines(layer->GetBarCount());
        for (const double cosine : cosines) {
            const double y = BarDepth(layer->GetCover(), cosine);
            moment += BilinearBarMoment(x, e, y, fy, layer->GetBarArea(), m_dR - y);
        }
    }
    return moment;
}

void CRcCircle::CalcLevel2SectionProperties(int, int barByBar, int, double n, double& A, double& I, double& yc) {
    const double u = LengthPerMetre();
    const double R = m_dR;
    const double Ri = m_dRi;
    double area = 0.0;
    double second = 0.0;  // about the centre
    for (int i = 0; i < m_layout.GetLayerCount(); ++i) {
        const CRcSteelBarCircleInfo* layer = m_layout.GetLayer(i);
        const int count = layer->GetBarCount();
        const double r = R - layer->GetCover();
        area += count * layer->GetBarArea();
        if (barByBar != 0) {
            for (int k = 0; k < count; ++k) {
                const double arm = r * std::cos(kTwoPi * k / count);
                second += layer->GetBarArea() * arm * arm;
            }
        } else {
            second += r * r * count * layer->GetBarArea() / 2.0;
        }
    }
    A = (kRcPi * (R * R - Ri * Ri) + n * area) / (u * u);
    I = (kQuarterPi * (R * R * R * R - Ri * Ri * Ri * Ri) + n * second) / (u * u * u * u);
    yc = R / u;
}

double CRcCircle::GetTensionRebarArea(int, int flag, int, double y, double) {
    if (flag != 0) return m_layout.GetProvidedArea() / 2.0;
    const double D = GetHeight();
    if (D <= y) return 0.0;
    double area = 0.0;
    for (int i = 0; i < m_layout.GetLayerCount(); ++i) {
        const CRcSteelBarCircleInfo* layer = m_layout.GetLayer(i);
        const double c = layer->GetCover();
        const double A = layer->GetBarCount() * layer->GetBarArea();
        if (y < c)
            area += A;
        else if (y < D - c)  // the share of the ring deeper than y
            area += (kRcPi - std::acos((m_dR - y) / (m_dR - c))) * A / kRcPi;
    }
    return area;
}
