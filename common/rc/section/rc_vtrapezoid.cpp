#include "common/rc/section/rc_vtrapezoid.h"

#include "common/model/text/design_rounding.h"
#include "common/model/units.h"
#include "common/rc/section/cracked_profile.h"
#include "common/rc/materials/layout_bar_diameter.h"
#include "common/rc/materials/rc_member.h"
#include "common/rc/check/rc_need_as.h"
#include "common/rc/level2/rc_segment_records.h"
#include "common/rc/check/rc_shear_answer.h"
#include "common/rc/check/rc_stress_answer.h"
#include "common/rc/section/section_formulas.h"
#include "platform/core/archive.h"

#include <algorithm>
#include <cmath>

ZW_IMPLEMENT_PERSISTENT(CRcSteelBarVTrapezoidInfo, CRcSteelBarRectangleInfo, 0)
ZW_IMPLEMENT_PERSISTENT(CRcSteelBarVTrapezoid, CRcSteelBarDan, 0)
ZW_IMPLEMENT_PERSISTENT(CRcVTrapezoid, CRcBase, 0)

namespace {

// Area, area·cover and outermost cover of the layers of a layout.
struct TrapezoidFaceTotals {
    double area = 0.0;
    double areaCover = 0.0;
    double outerCover = -1.0;
    double MeanCover() const { return area > 0.001 ? areaCover / area : 0.0; }
};
}  // namespace

// ---- bars of a face ----

void CRcSteelBarVTrapezoid::Serialize(platform::Archive& ar) {
    SerializeWithFormatWord(ar, m_nFormatWord);
}

CRcSteelBarVTrapezoidInfo* CRcSteelBarVTrapezoid::GetLayer(int i) {
    if (i < 0 || i >= kMaxBarLayers) return nullptr;
    return &m_layers[static_cast<std::size_t>(i)];
}

void CRcSteelBarVTrapezoid::Copy(const CRcSteelBarDan* other) {
    if (const auto* layout = dynamic_cast<const CRcSteelBarVTrapezoid*>(other))
        Copy(layout);
    else
        CRcSteelBarDan::Copy(other);
}

void CRcSteelBarVTrapezoid::Copy(const CRcSteelBarVTrapezoid* other) {
    if (other == nullptr || other == this) return;
    CRcSteelBarDan::Copy(other);
    m_nFormatWord = other->m_nFormatWord;
    for (int i = 0; i < GetLayerCount(); ++i)
        m_layers[static_cast<std::size_t>(i)].Copy(&other->m_layers[static_cast<std::size_t>(i)]);
}

// ---- the section ----

CRcVTrapezoid::CRcVTrapezoid(double hb, double hm, double ht, double wb, double wm, double wt, int)
    : CRcBase(kRcVTrapezoid) {
    SetDimensions(hb, hm, ht, wb, wm, wt);
}

void CRcVTrapezoid::SetDimensions(double hb, double hm, double ht, double wb, double wm, double wt) {
    if (wb <= 0.0) hb = 0.0;
    if (hb <= 0.0) wb = wm;
    m_hb = hb;
    m_hm = hm;
    m_ht = ht;
    m_wb = wb;
    m_wm = wm;
    m_wt = wt;
}

double CRcVTrapezoid::GetConcreteArea() const { return (m_wt + m_wm) * m_ht / 2.0 + m_wm * m_hm + m_wb * m_hb; }

WidthProfile CRcVTrapezoid::Outline(bool fromBottom) const {
    WidthProfile outline;
    // A trapezoid too thin to have a slope keeps its top width.
    outline.Add(m_ht, m_wt, m_ht > 0.0001 ? m_wm : m_wt);
    outline.Add(m_hm, m_wm, m_wm);
    outline.Add(m_hb, m_wb, m_wb);
    return fromBottom ? outline.Mirrored() : outline;
}

void CRcVTrapezoid::Serialize(platform::Archive& ar) {
    CRcBase::Serialize(ar);
    ar.Transfer(m_nWord);
    for (double* value : {&m_hb, &m_hm, &m_ht, &m_wb, &m_wm, &m_wt}) ar.Transfer(*value);
    m_bottom.Serialize(ar);
    m_top.Serialize(ar);
    if (ar.IsLoading()) ResetRebarSums();
}

CRcBase* CRcVTrapezoid::Copy(const CRcBase* other) {
    if (const auto* trapezoid = dynamic_cast<const CRcVTrapezoid*>(other)) return Copy(trapezoid);
    return CRcBase::Copy(other);
}

CRcVTrapezoid* CRcVTrapezoid::Copy(const CRcVTrapezoid* other) {
    if (other == nullptr || other == this) return this;
    CRcBase::Copy(other);
    m_nWord = other->m_nWord;
    m_hb = other->m_hb;
    m_hm = other->m_hm;
    m_ht = other->m_ht;
    m_wb = other->m_wb;
    m_wm = other->m_wm;
    m_wt = other->m_wt;
    m_bottom.Copy(&other->m_bottom);
    m_top.Copy(&other->m_top);
    m_sums = other->m_sums;
    return this;
}

int CRcVTrapezoid::ResetRebarSums() {
    m_sums = {};
    return 0;
}

void CRcVTrapezoid::CalcRebarSums(const CRcMember& member, double sign) {
    ResetRebarSums();
    const double H = GetHeight();
    const bool negative = sign < 0.0;
    CRcSteelBarVTrapezoid& T = Tension(negative);
    CRcSteelBarVTrapezoid& C = Compression(negative);
    auto sumFace = [&](const CRcSteelBarVTrapezoid& layout, bool tension) {
        TrapezoidFaceTotals totals;
        for (int i = 0; i < layout.GetLayerCount(); ++i) {
            const CRcSteelBarVTrapezoidInfo* layer = layout.GetLayer(i);
            const double c = layer->GetCover();
            const double A = layer->GetLayerArea();
            totals.area += A;
            totals.areaCover += c * A;
            if (totals.outerCover < 0.0 || totals.outerCover > c) totals.outerCover = c;
            m_sums.Add(A, tension ? H - c : c);  // depth from the compression edge
        }
        return totals;
    };
    const TrapezoidFaceTotals tension = sumFace(T, true);
    const TrapezoidFaceTotals compression = UsesCompressionRebar(member) != 0 ? sumFace(C, false) : TrapezoidFaceTotals{};
    m_sums.Scale(member.m_material.m_dModularRatio);

    SetTensionBarCover(tension.MeanCover());
    SetCompressionBarCover(compression.MeanCover());
    T.SetBarCentroid(tension.MeanCover());
    T.SetProvidedArea(tension.area);
    C.SetBarCentroid(compression.MeanCover());
    C.SetProvidedArea(compression.area);
    CalcRebarRatio(kFaceUpper);
    CalcRebarRatio(kFaceLower);

    double ct = 0.0;
    double cc = 0.0;
    if (member.m_material.m_nRebarCheckPosition == 1) {
        ct = tension.MeanCover();
        cc = compression.MeanCover();
    } else {
        ct = tension.outerCover > 0.0 ? tension.outerCover : 0.0;
        cc = compression.outerCover > 0.0 ? compression.outerCover : 0.0;
    }
    SetTensionBarDepth(H - ct);
    SetCompressionBarDepth(cc);
}

void CRcVTrapezoid::CalcRebarRatio(int face) {
    CRcSteelBarVTrapezoid& layout = Face(face);
    const double width = face == kFaceUpper ? m_wb : m_wt;
    const double a = (GetHeight() - layout.GetBarCentroid()) * width;
    layout.SetRebarRatio(a > 0.0 ? layout.GetProvidedArea() / a * 100.0 : 0.0);
}

int CRcVTrapezoid::CalcSectionProperties(const CRcMember&, CRcStressAnswerInfo* answer) {
    const double H = GetHeight();
    const double Ac = GetConcreteArea();
    const WidthProfile outline = Outline(answer->GetMoment() < 0.0);
    answer->m_dTransformedArea = m_sums.nA;
    answer->m_dAc = Ac;
    answer->m_dH = H;
    answer->m_dB = H > 0.0 ? Ac / H : 0.0;
    answer->m_dHollowArea = answer->m_dHollowHeight = answer->m_dHollowWidth = 0.0;
    answer->m_dShapeValue = (H - m_bottom.GetBarCentroid()) * answer->m_dB;
    // A section without depth or concrete has nothing to solve.
    if (!(H > 0.0) || !(Ac > 0.0)) return 0;
    const double ybar = outline.FirstMoment() / outline.Area();
    answer->m_dY = ybar;
    answer->m_dIc = outline.SecondMomentAbout(ybar);
    answer->m_dZc = answer->m_dIc / ybar;
    return StoreTransformedProfile({outline, m_sums}, H, Ac, answer);
}

void CRcVTrapezoid::SetTrialRebar(const CRcMember& member, const CRcCoverPair* covers, double sign, double As) {
    m_sums = TrialRebarSums(member, *covers, sign, As, GetHeight());
}

int CRcVTrapezoid::CalcStresses(const CRcMember& member, CRcStressAnswerInfo* answer) {
    if (!BeginStresses(member, answer)) return 0;
    const double M = answer->GetMoment();
    const double N = answer->m_dAxialForce;
    const double H = GetHeight();
    if (std::fabs(N) < 0.00001 && std::fabs(M) < 0.00001) return CalcUncrackedStresses(member, answer, H);
    if (std::fabs(N) < 0.001) {
        if (std::fabs(M) >= 0.0001) return SolveCracked(member, answer, true, M < 0.0);
        answer->m_nStressState = kStressPartialCompression;
        return 1;
    }

    // The axial force acts at mid-height of the trapezoid and the middle rectangle; the
    // eccentricity is measured upwards from the transformed centroid.
    const double zc = M < 0.0 ? answer->m_dYc : H - answer->m_dYc;  // centroid above the bottom face
    const double eUp = M / N * LengthPerMetre() + (m_hb + (m_ht + m_hm) / 2.0) - zc;
    // Stored positive towards the compression edge, as the full-section stresses read it: for
    // M < 0 the compression edge is the bottom face.
    answer->m_dE = M < 0.0 ? -eUp : eUp;
    const double k = eUp >= 0.0 ? zc : H - zc;
    if (answer->m_dIi / (answer->m_dTransformedArea * k) - std::fabs(eUp) > -0.0001)
        return CalcUncrackedStresses(member, answer, H);
    // The same edge as the bar sums and section properties of this sign were measured from.
    return SolveCracked(member, answer, false, M < 0.0);
}

int CRcVTrapezoid::SolveCracked(const CRcMember& member, CRcStressAnswerInfo* answer, bool bending,
                                bool fromBottom) {
    answer->m_nStressState = kStressFailed;
    const double M = answer->GetMoment();
    const double N = answer->m_dAxialForce;
    const double H = GetHeight();
    // The depth of the axial-force line from the compression edge.
    const double t = fromBottom ? H - (m_ht + m_hm) / 2.0 : (m_ht + m_hm) / 2.0;
    std::optional<double> offset;
    if (!bending) offset = std::fabs(M) / N * LengthPerMetre();
    const auto solution = SolveCrackedProfile({Outline(fromBottom), m_sums}, t, offset, N, M);
    if (!solution) return 0;
    return StoreCrackedStresses(member, answer, solution->x, solution->sigmaC);
}

double CRcVTrapezoid::GetLayerWidthOnFace(int face, int layer) const {
    if (face != kFaceUpper) return m_wt;
    const CRcSteelBarVTrapezoidInfo* l = Layer(face, layer);
    return l != nullptr && l->GetCover() > m_hb ? m_wm : m_wb;
}

void CRcVTrapezoid::UpdateLayerSpacing(int face, int layer) {
    CRcSteelBarVTrapezoidInfo* l = Layer(face, layer);
    if (l == nullptr) return;
    double width = GetLayerWidthOnFace(face, layer);
    if (!IsSI()) width *= 10.0;  // pitches are held in mm
    if (l->GetRealCount() > 0.0) width /= l->GetRealCount();
    l->SetSpacing(width);
}

int CRcVTrapezoid::ArrangeBars(const CRcMember& member, CRcNeedAsRecord* record, int group, double barArea,
                               double perWidth) {
    const double required = std::max(record->m_needAs.m_dAsRequired, m_wm * perWidth / LengthPerMetre());
    int sets = 0;
    if (CalcSetCount(record, group, barArea, &sets, required) == 0) return 0;
    double width = record->m_dM >= 0.0 ? (m_hb > 0.0 ? m_wb : m_wm) : m_wt;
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

void CRcVTrapezoid::SetLayerCover(int face, int layer, double v) {
    if (auto* l = Layer(face, layer)) l->SetCover(v);
}
double CRcVTrapezoid::GetLayerCover(int face, int layer) const {
    const auto* l = Layer(face, layer);
    return l ? l->GetCover() : 0.0;
}
void CRcVTrapezoid::SetLayerBarName(int face, int layer, const std::string& name) {
    if (auto* l = Layer(face, layer)) l->SetBarName(name);
}
const char* CRcVTrapezoid::GetLayerBarName(int face, int layer) const {
    const auto* l = Layer(face, layer);
    return l ? l->GetBarName().c_str() : nullptr;
}
void CRcVTrapezoid::SetLayerBarArea(int face, int layer, double v) {
    if (auto* l = Layer(face, layer)) l->SetBarArea(v);
}
double CRcVTrapezoid::GetLayerBarArea(int face, int layer) const {
    const auto* l = Layer(face, layer);
    return l ? l->GetBarArea() : 0.0;
}
void CRcVTrapezoid::SetLayerBarCount(int face, int layer, int v) {
    if (auto* l = Layer(face, layer)) l->SetBarCount(v);
}
int CRcVTrapezoid::GetLayerBarCount(int face, int layer) const {
    const auto* l = Layer(face, layer);
    return l ? l->GetBarCount() : 0;
}
void CRcVTrapezoid::SetLayerRealCount(int face, int layer, double v) {
    if (auto* l = Layer(face, layer)) l->SetRealCount(v);
}
double CRcVTrapezoid::GetLayerRealCount(int face, int layer) const {
    const auto* l = Layer(face, layer);
    return l ? l->GetRealCount() : 0.0;
}
void CRcVTrapezoid::SetLayerSpacing(int face, int layer, double v) {
    if (auto* l = Layer(face, layer)) l->SetSpacing(v);
}
double CRcVTrapezoid::GetLayerSpacing(int face, int layer) const {
    const auto* l = Layer(face, layer);
    return l ? l->GetSpacing() : 0.0;
}
void CRcVTrapezoid::SetLayerStandardSpacing(int face, int layer, double v) {
    if (auto* l = Layer(face, layer)) l->SetStandardSpacing(v);
}
double CRcVTrapezoid::GetLayerStandardSpacing(int face, int layer) const {
    const auto* l = Layer(face, layer);
    return l ? l->GetStandardSpacing() : 0.0;
}
void CRcVTrapezoid::SetLayerArea(int face, int layer, double v) {
    if (auto* l = Layer(face, layer)) l->SetLayerArea(v);
}
double CRcVTrapezoid::GetLayerArea(int face, int layer) const {
    const auto* l = Layer(face, layer);
    return l ? l->GetLayerArea() : 0.0;
}

// ---- member checks ----

double CRcVTrapezoid::GetShearSection(const CRcMember& member, int negative, double& width, double& height,
                                      double& hollowWidth, double& hollowHeight, double& ruleWidth,
                                      double& perimeter) {
    CalcRebarSums(member, negative != 0 ? -100.0 : 100.0);
    const double H = GetHeight();
    const double c = (negative != 0 ? m_top : m_bottom).GetBarCentroid();
    height = H;
    width = ruleWidth = H > 0.0 ? GetConcreteArea() / H : 0.0;
    hollowWidth = hollowHeight = 0.0;
    perimeter = 2.0 * (width + H);
    return (H - c) * width;
}

std::optional<double> CRcVTrapezoid::CalcUltimateMoment(const CRcMember& member, double M, double N) {
    const bool negative = M < 0.0;
    CRcRectUltimateInputs in;
    double ruleWidth = 0.0, perimeter = 0.0;
    GetShearSection(member, negative ? 1 : 0, in.b, in.h, in.hollowWidth, in.hollowHeight, ruleWidth, perimeter);
    const CRcSteelBarVTrapezoid& T = Tension(negative);
    const CRcSteelBarVTrapezoid& C = Compression(negative);
    in.As = T.GetProvidedArea();
    in.d = in.h - T.GetBarCentroid();
    in.Asc = UsesCompressionRebar(member) != 0 ? C.GetProvidedArea() : 0.0;
    in.dc = C.GetBarCentroid();
    in.N = N * 1000.0;
    return CalcRectUltimateMoment(member, in);
}

double CRcVTrapezoid::GetRebarPair(const CRcMember& member, int, double M, double& tension, double& compression) {
    const bool negative = M < 0.0;
    tension = Tension(negative).GetProvidedArea();
    compression = UsesCompressionRebar(member) != 0 ? Compression(negative).GetProvidedArea() : 0.0;
    return tension + compression;
}

int CRcVTrapezoid::CalcUltimateMomentByStrain(const CRcMember& member, CRcSegmentAnswerInfo* answer) {
    const bool negative = answer->m_dM < 0.0;
    const bool withCompression = UsesCompressionRebar(member) != 0;
    const CRcSteelBarVTrapezoid& T = Tension(negative);
    const CRcSteelBarVTrapezoid& C = Compression(negative);
    const double H = GetHeight();
    CRcUltimateSectionData data;
    // The strain solver takes the bottom bars (face 0) in tension for a moment of at least 0.01:
    // hand it the sign alone, so that a small positive moment keeps the bottom bars in tension.
    data.moment = negative ? -1.0 : 1.0;
    data.h = H;
    data.b = RoundDesignValue(H > 0.0 ? GetConcreteArea() / H : 0.0, 1);
    data.As = T.GetProvidedArea();
    data.Asc = withCompression ? C.GetProvidedArea() : 0.0;
    if (member.m_material.m_nRebarCheckPosition == 1) {
        data.d = H - T.GetBarCentroid();
        data.dc = withCompression ? C.GetBarCentroid() : 0.0;
    } else {
        data.d = H - T.GetMinLayerCover();
        data.dc = withCompression && C.GetLayerCount() > 0 ? C.GetMinLayerCover() : 0.0;
    }
    return SolveUltimateStrainState(member, &data, answer, 0);
}

int CRcVTrapezoid::UsesCompressionRebar(const CRcMember& member) const {
    return member.m_nIgnoreCompressionBars == 0 ? 1 : 0;
}

// The area τm is taken over: the web width times the effective depth of the check, the b and d that
// the shear tables print and that Ce and the lever d/1.15 take. The stress check's shape value
// measures its depth to the centroid of the section's own bars, which in a tapered cap beam lies off
// the bar position the check's d is taken from (1.3 % off at the tip of the horizontal section).
double CRcVTrapezoid::GetShearArea(int, CRcShearAnswerInfo* answer) {
    answer->m_dMinDimension = std::min(GetHeight(), GetWidth());
    return answer->m_dBw * answer->m_dD;
}

double CRcVTrapezoid::GetMinBarDiameter(const std::string& grade) const {
    const double bottom = LayoutBarDiameter(m_bottom, grade, true);
    const double top = LayoutBarDiameter(m_top, grade, true);
    if (bottom < 0.0) return top;
    if (top < 0.0) return bottom;
    return std::min(bottom, top);
}

double CRcVTrapezoid::GetMinBarDiameter(const std::string& grade, int face) const {
    return LayoutBarDiameter(Face(face), grade, true);
}

double CRcVTrapezoid::GetMaxBarDiameter(const std::string& grade) const {
    return std::max(LayoutBarDiameter(m_bottom, grade, false), LayoutBarDiameter(m_top, grade, false));
}

double CRcVTrapezoid::GetMaxBarDiameter(const std::string& grade, int face) const {
    return LayoutBarDiameter(Face(face), grade, false);
}

void CRcVTrapezoid::CompactBarLayers() {
    CRcBase::CompactBarLayers(&m_bottom);
    CRcBase::CompactBarLayers(&m_top);
}

std::unique_ptr<CRcBase> CRcVTrapezoid::Clone() const {
    auto copy = std::make_unique<CRcVTrapezoid>();
    copy->Copy(this);
    return copy;
}

void CRcVTrapezoid::CopyBarLayout(const CRcBase* other) {
    if (const auto* trapezoid = dynamic_cast<const CRcVTrapezoid*>(other)) {
        m_bottom.Copy(&trapezoid->m_bottom);
        m_top.Copy(&trapezoid->m_top);
    }
}

int CRcVTrapezoid::IsSameArrangement(const CRcBase* other) const {
    if (other == nullptr || other->GetShapeKind() != GetShapeKind()) return 0;
    for (int face : {kFaceUpper, kFaceLower}) {
        if (other->GetLayerCount(face) != GetLayerCount(face)) return 0;
        for (int i = 0; i < GetLayerCount(face); ++i) {
            const CRcSteelBarInfo* a = Layer(face, i);
            const CRcSteelBarInfo* b = other->GetBarLayer(face, i);
            if (b == nullptr || a->GetBarName() != b->GetBarName() || a->GetLayerArea() != b->GetLayerArea()) return 0;
        }
    }
    return 1;
}
