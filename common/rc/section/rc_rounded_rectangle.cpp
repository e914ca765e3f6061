#include "common/rc/section/rc_rounded_rectangle.h"

#include "common/model/units.h"
#include "common/rc/level2/level2_transformed_bars.h"
#include "common/rc/materials/rc_member.h"
#include "common/rc/section/section_formulas.h"
#include "platform/core/archive.h"

#include <algorithm>
#include <cmath>

ZW_IMPLEMENT_PERSISTENT(CRcRRectZero, CRcRRectZeroBase, 0)

CRcRRectZero::CRcRRectZero(double H, double B, double R, double Hh, double Bh, double r)
    : CRcRRectZeroBase(H, B, R, Hh, Bh, r), m_faces(H, B, Hh, Bh) {
    SyncFaces();
}

void CRcRRectZero::SyncFaces() {
    m_faces.SetShapeHeight(GetShapeHeight());
    m_faces.SetShapeWidth(GetShapeWidth());
    m_faces.SetShapeHollowHeight(GetShapeHollowHeight());
    m_faces.SetShapeHollowWidth(GetShapeHollowWidth());
    m_faces.SetDirection(GetDirection());
    if (m_faces.GetUseLevel2Layouts() != GetUseLevel2Layouts()) m_faces.SetUseLevel2Layouts(GetUseLevel2Layouts());
}

double CRcRRectZero::SetDirection(int direction) {
    const double ratio = CRcRRectZeroBase::SetDirection(direction);
    SyncFaces();
    return ratio;
}

void CRcRRectZero::Serialize(platform::Archive& ar) {
    CRcRRectZeroBase::Serialize(ar);
    for (int face = kFaceUpper; face <= kFaceRight; ++face) m_faces.GetBarLayout(face)->Serialize(ar);
    if (GetUseLevel2Layouts() == 0) {
        m_faces.SetUseLevel2Layouts(0);  // positions are dropped with the flag
    } else {
        for (int face = kFaceUpper; face <= kFaceRight; ++face) {
            CRcSteelBarRectangleLevel2* positions = m_faces.GetFaceLevel2Layout(face);
            if (positions == nullptr && ar.IsLoading()) {
                m_faces.SetFaceLevel2Layout(face, std::make_unique<CRcSteelBarRectangleLevel2>());
                positions = m_faces.GetFaceLevel2Layout(face);
            }
            if (positions != nullptr) {
                positions->Serialize(ar);
            } else {
                CRcSteelBarRectangleLevel2 empty;  // the format holds four layouts while the flag is set
                empty.Serialize(ar);
            }
        }
    }
    if (ar.IsLoading()) SyncFaces();
}

CRcBase* CRcRRectZero::Copy(const CRcBase* other) {
    if (const auto* section = dynamic_cast<const CRcRRectZero*>(other)) {
        Copy(section);
    } else {
        CRcRRectZeroBase::Copy(other);
        SyncFaces();
    }
    return this;
}

CRcRRectZero* CRcRRectZero::Copy(const CRcRRectZero* other) {
    if (other == nullptr || other == this) return this;
    CRcRRectZeroBase::Copy(other);
    m_faces.Copy(&other->m_faces);
    return this;
}

std::unique_ptr<CRcBase> CRcRRectZero::Clone() const {
    auto copy = std::make_unique<CRcRRectZero>();
    copy->Copy(this);
    return copy;
}

void CRcRRectZero::CalcRebarSums(const CRcMember& member, double M) {
    m_faces.CalcRebarSums(member, M);
    SetRebarSums({m_faces.GetSumNA(), m_faces.GetSumNAy(), m_faces.GetSumNAy2()});
    SetTensionBarDepth(m_faces.GetTensionBarDepth());
    SetCompressionBarDepth(m_faces.GetCompressionBarDepth());
    SetTensionBarCover(m_faces.GetTensionBarCover());
    SetCompressionBarCover(m_faces.GetCompressionBarCover());
    // The ratios of the bending faces refer to the rounded concrete.
    const int tension = m_faces.TensionFace(M < 0.0);
    CalcRebarRatio(tension);
    CalcRebarRatio(tension ^ 1);
}

double CRcRRectZero::GetMainRebarArea() const {
    double area = 0.0;
    for (int face = kFaceUpper; face <= kFaceRight; ++face) area += m_faces.GetFaceBarArea(face);
    return area;
}

void CRcRRectZero::CalcRebarRatio(int face) {
    CRcSteelBarDan* layout = m_faces.GetBarLayout(face);
    if (layout == nullptr) return;
    const RoundedSectionGeometry g = Geometry();
    const double h = GetHeight();
    const double concrete = h > 0.0 ? g.outer.Area() / h * (h - layout->GetBarCentroid()) - g.HollowArea() : 0.0;
    layout->SetRebarRatio(concrete > 0.0 ? (layout->GetProvidedArea() + layout->GetExtraArea()) / concrete * 100.0
                                         : 0.0);
}

void CRcRRectZero::UpdateLayerSpacing(int face, int layer) {
    CRcSteelBarInfo* bars = m_faces.GetBarLayer(face, layer);
    if (bars == nullptr) return;
    const double side = face == kFaceUpper || face == kFaceLower ? GetShapeWidth() : GetShapeHeight();
    const double length = (side - 2.0 * GetRadius()) * (g_UnitSystem == 1 ? 1.0 : 10.0);  // mm
    bars->SetSpacing(bars->GetBarCount() < 1 ? length : length / bars->GetBarCount());
}

double CRcRRectZero::GetShearSection(const CRcMember& member, int negative, double& width, double& height,
                                     double& hollowWidth, double& hollowHeight, double& ruleWidth,
                                     double& perimeter) {
    CalcRebarSums(member, negative != 0 ? -100.0 : 100.0);
    const double c = m_faces.GetFaceBarCentroid(m_faces.TensionFace(negative != 0));
    return ShearSectionForCover(c, width, height, hollowWidth, hollowHeight, ruleWidth, perimeter);
}

std::optional<double> CRcRRectZero::CalcUltimateMoment(const CRcMember& member, double M, double N) {
    CRcRectUltimateInputs in;
    double ruleWidth = 0.0, perimeter = 0.0;
    const bool negative = M < 0.0;
    GetShearSection(member, negative ? 1 : 0, in.b, in.h, in.hollowWidth, in.hollowHeight, ruleWidth, perimeter);
    const int tension = m_faces.TensionFace(negative);
    in.As = m_faces.GetFaceBarArea(tension);
    in.d = in.h - m_faces.GetFaceBarCentroid(tension);
    in.Asc = m_faces.GetFaceBarArea(tension ^ 1);
    in.dc = m_faces.GetFaceBarCentroid(tension ^ 1);
    in.N = N * 1000.0;
    return CalcRectUltimateMoment(member, in);
}

void CRcRRectZero::CopyFaceLayout(int fromFace, int toFace) {
    if (!IsFace(fromFace) || !IsFace(toFace)) return;
    m_faces.GetBarLayout(toFace)->Copy(m_faces.GetBarLayout(fromFace));
    if (GetUseLevel2Layouts() == 1) m_faces.SetFaceLevel2Layout(toFace, BuildFaceLevel2Layout(fromFace));
}

void CRcRRectZero::CopyBarLayout(const CRcBase* other) {
    const auto* section = dynamic_cast<const CRcRRectZero*>(other);
    if (section == nullptr) return;
    CRcRRectZeroBase::SetUseLevel2Layouts(section->GetUseLevel2Layouts());
    m_faces.CopyBarLayout(&section->m_faces);
}

void CRcRRectZero::SetUseLevel2Layouts(int on) {
    CRcRRectZeroBase::SetUseLevel2Layouts(on);
    m_faces.SetUseLevel2Layouts(on);
}

std::unique_ptr<CRcSteelBarRectangleLevel2> CRcRRectZero::BuildFaceLevel2Layout(int face) {
    if (!IsFace(face)) return nullptr;
    CRcSteelBarRectangleLevel2* kept = m_faces.GetFaceLevel2Layout(face);
    if (GetUseLevel2Layouts() == 1 && kept != nullptr) {
        // Layers whose bar count is unchanged keep their positions and take the layer's values.
        const CRcSteelBarDan* layout = m_faces.GetBarLayout(face);
        for (int i = 0; i < layout->GetLayerCount(); ++i) {
            const CRcSteelBarInfo* layer = layout->GetLayer(i);
            CRcSteelBarSuitePosition* bars = kept->GetLayer(i);
            if (bars->GetBarCount() == layer->GetBarCount()) {
                bars->SetBarName(layer->GetBarName());
                bars->SetCover(layer->GetCover());
                bars->SetBarArea(layer->GetBarArea());
                bars->SetLayerArea(layer->GetLayerArea());
            } else {
                FillFaceBarPositions(kept, face, i);
            }
        }
        kept->SetLayerCount(layout->GetLayerCount());
        kept->SetProvidedArea(layout->GetProvidedArea());
    } else {
        // A new layout for all layers, kept by the face (also while the flag is set and the face
        // had none).
        auto built = std::make_unique<CRcSteelBarRectangleLevel2>();
        FillFaceBarPositions(built.get(), face, -1);
        m_faces.SetFaceLevel2Layout(face, std::move(built));
        kept = m_faces.GetFaceLevel2Layout(face);
    }
    auto copy = std::make_unique<CRcSteelBarRectangleLevel2>();
    copy->Copy(kept);
    return copy;
}

int CRcRRectZero::IsSameArrangement(const CRcBase* other) const {
    const auto* section = dynamic_cast<const CRcRRectZero*>(other);
    return section != nullptr && m_faces.IsSameArrangement(&section->m_faces) != 0 ? 1 : 0;
}

void CRcRRectZero::CalcLevel2SectionProperties(int face, int barByBar, int ignoreSideBars, double n, double& A,
                                               double& I, double& yc) {
    const double u = LengthPerMetre();
    const double h = GetHeight();
    const RoundedSectionGeometry g = Geometry();
    const double Ac = g.ConcreteArea();
    const int C = std::clamp(face, 0, 3);
    const int T = C ^ 1;
    const CRcSteelBarDan& compression = *m_faces.GetBarLayout(C);
    const CRcSteelBarDan& tension = *m_faces.GetBarLayout(T);
    // The bars: the bending faces' layers and, unless they are left out, the side faces' bars, a
    // side bar at coordinate z lying at h/2 + σ·z.
    Level2TransformedBars bars(compression, tension, h, compression.GetMaxLayerCover(), tension.GetMaxLayerCover());
    if (ignoreSideBars == 0) {
        const double sigma = C == kFaceUpper || C == kFaceRight ? -1.0 : 1.0;
        for (int side : {C <= kFaceLower ? kFaceLeft : kFaceUpper, C <= kFaceLower ? kFaceRight : kFaceLower}) {
            const CRcSteelBarRectangleLevel2* positions =
                GetUseLevel2Layouts() == 1 ? m_faces.GetFaceLevel2Layout(side) : nullptr;
            bars.AddSideFace(*m_faces.GetBarLayout(side), positions, sigma, barByBar != 0);
        }
    }
    // 1. Transformed area.
    A = (Ac + n * bars.Area()) / (u * u);
    // 2. Centroid depth.
    const double y = (Ac * h / 2.0 + n * bars.FirstMoment()) / (A * u * u);
    // 3. Second moment about the centroid.
    // The concrete about y: the rectangle less four corner squares plus four quarter circles.
    auto rounded = [y](double b, double hh, double top, double R) {
        constexpr double kQuarterCirclesOwn = 0.21951392129293268;
        constexpr double kCentroidOffset = 0.4244131815783872;  // 4/(3π)
        const double mid = top + hh / 2.0;
        double I = b * hh * hh * hh / 12.0 + b * hh * (y - mid) * (y - mid);
        for (double square : {top + R / 2.0, top + hh - R / 2.0})
            I -= 2.0 * (R * R * R * R / 12.0 + R * R * (y - square) * (y - square));
        I += kQuarterCirclesOwn * R * R * R * R;
        for (double centroid : {top + R - kCentroidOffset * R, top + hh - R + kCentroidOffset * R})
            I += 2.0 * (kRcPi * R * R / 4.0) * (y - centroid) * (y - centroid);
        return I;
    };
    double Ic = rounded(g.outer.b, h, 0.0, g.outer.R);
    if (g.HasHollow()) Ic -= rounded(g.hollow.b, g.hollow.h, g.HollowTop(), g.hollow.R);

    I = (Ic + n * bars.SecondMoment(y)) / (u * u * u * u);
    yc = y / u;
}
