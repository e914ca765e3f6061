/*
 * Combines the concrete rectangle held by the base class with bars held face by face in m_faces,
 * and answers the level-2 questions that need either or both. Bar forces, moments and tension
 * areas are handed to m_faces with GetHeight(), the depth in use, so the bending direction has to
 * be set before they are asked for. The transformed section is worked out here because it needs
 * concrete and bars together. Copying, storing and reshaping treat the base part first and the
 * faces after it.
 */
#include "common/rc/rc_section_level2_rectangle.h"

#include "common/model/globals.h"
#include "platform/core/archive.h"

ZW_IMPLEMENT_PERSISTENT(CRcSectionLevel2Rectangle, CRcRectangleBase, 0)

namespace {
// Section length units in one metre.
double UnitLength() { return g_UnitSystem == 1 ? 1000.0 : 100.0; }
}  // namespace

// Heights come before widths, for the outline and the hollow alike. The faces get no bars here;
// they arrive later through Serialize, Copy or SetFaceLevel2Layout.
CRcSectionLevel2Rectangle::CRcSectionLevel2Rectangle(double H, double B, double hollowH, double hollowB)
    : CRcRectangleBase(kRcRectangle, H, B, hollowH, hollowB) {}

// There is no separate branch for loading, so the order of these three steps is the stored layout
// itself; moving one would make existing documents unreadable.
void CRcSectionLevel2Rectangle::Serialize(platform::Archive& ar) {
    CRcRectangleBase::Serialize(ar);
    ar.Transfer(m_nSectionOption);
    m_faces.Serialize(ar);
}

// The cast decides how much is taken: another section of this class brings its option and bars
// too, any other kind goes to the base copy and leaves this section's option and faces as they
// were.
CRcBase* CRcSectionLevel2Rectangle::Copy(const CRcBase* other) {
    if (const auto* section = dynamic_cast<const CRcSectionLevel2Rectangle*>(other)) return Copy(section);
    return CRcRectangleBase::Copy(other);
}

CRcSectionLevel2Rectangle* CRcSectionLevel2Rectangle::Copy(const CRcSectionLevel2Rectangle* other) {
    if (other == nullptr || other == this) return this;
    // The qualified name bypasses virtual dispatch; an unqualified call would come back to this
    // class and never end.
    CRcRectangleBase::Copy(other);
    m_nSectionOption = other->m_nSectionOption;
    m_faces.Copy(other->m_faces);
    return this;
}

// Since `this` has the class's own type, the typed Copy is chosen and the clone receives the bars
// as well as the outline.
std::unique_ptr<CRcBase> CRcSectionLevel2Rectangle::Clone() const {
    auto copy = std::make_unique<CRcSectionLevel2Rectangle>();
    copy->Copy(this);
    return copy;
}

void CRcSectionLevel2Rectangle::CalcRebarSums(const CRcMember& member, double sign) {
    // Must come first: run after the faces, it would wipe out the sums they had just added.
    CRcRectangleBase::CalcRebarSums(member, sign);  // clears the transformed-steel sums
    m_faces.CalcRebarSums(*this, member, GetDirection(), GetHeight(), sign);
}

void CRcSectionLevel2Rectangle::CopyShapeValues(const CRcBase* source, int redistribute) {
    if (source == nullptr) return;
    // The old size is read before the setters overwrite it, because Redistribute needs both old
    // and new to move the bars. With redistribute 0 the bars keep their positions even if the
    // outline changes.
    const double oldWidth = GetShapeWidth();
    const double oldHeight = GetShapeHeight();
    SetRadius(source->GetRadius());
    SetHollowRadius(source->GetHollowRadius());
    SetShapeWidth(source->GetShapeWidth());
    SetShapeHeight(source->GetShapeHeight());
    SetShapeHollowWidth(source->GetShapeHollowWidth());
    SetShapeHollowHeight(source->GetShapeHollowHeight());
    if (redistribute != 0) m_faces.Redistribute(oldWidth, GetShapeWidth(), oldHeight, GetShapeHeight());
}

// The returned layer still belongs to the face's layout, so the caller must not delete it. Null
// means the face has no layout, or is whatever GetLayer answers for that index.
CRcSteelBarInfo* CRcSectionLevel2Rectangle::GetBarLayer(int face, int layer) {
    CRcSteelBarRectangleLevel2* layout = m_faces.Face(face);
    return layout != nullptr ? layout->GetLayer(layer) : nullptr;
}

// A face without a layout gives -1, so test for it before using the result as a loop bound or in a
// sum; the area and centroid getters follow the same rule, while the two cover getters give 0.
int CRcSectionLevel2Rectangle::GetLayerCount(int face) const {
    const CRcSteelBarRectangleLevel2* layout = m_faces.Face(face);
    return layout != nullptr ? layout->GetLayerCount() : -1;
}

void CRcSectionLevel2Rectangle::SetLayerCount(int face, int n) {
    if (CRcSteelBarRectangleLevel2* layout = m_faces.Face(face)) layout->SetLayerCount(n);
}

double CRcSectionLevel2Rectangle::GetFaceBarArea(int face) const {
    const CRcSteelBarRectangleLevel2* layout = m_faces.Face(face);
    return layout != nullptr ? layout->GetProvidedArea() : -1.0;
}

void CRcSectionLevel2Rectangle::SetFaceBarArea(int face, double area) {
    if (CRcSteelBarRectangleLevel2* layout = m_faces.Face(face)) layout->SetProvidedArea(area);
}

double CRcSectionLevel2Rectangle::GetFaceBarCentroid(int face) const {
    const CRcSteelBarRectangleLevel2* layout = m_faces.Face(face);
    return layout != nullptr ? layout->GetBarCentroid() : -1.0;
}

double CRcSectionLevel2Rectangle::GetFaceInnerCover(int face) const {
    const CRcSteelBarRectangleLevel2* layout = m_faces.Face(face);
    return layout != nullptr ? layout->GetMaxLayerCover() : 0.0;
}

double CRcSectionLevel2Rectangle::GetFaceOuterCover(int face) const {
    const CRcSteelBarRectangleLevel2* layout = m_faces.Face(face);
    return layout != nullptr ? layout->GetMinLayerCover() : 0.0;
}

double CRcSectionLevel2Rectangle::CalcLevel2RebarForce(int face, int lumped, double sigmaSy, double x, double e,
                                                       int ignoreSideBars) {
    return m_faces.ThinPlateForce(face, lumped, sigmaSy, x, e, ignoreSideBars, GetHeight(), false);
}

double CRcSectionLevel2Rectangle::CalcLevel2RebarForceByBar(int face, double sigmaSy, double x, double e,
                                                            int ignoreSideBars) {
    return m_faces.ByBarForce(face, sigmaSy, x, e, ignoreSideBars, GetHeight(), false);
}

// Takes the same path as CalcLevel2RebarForce; only the last argument differs, true asking
// ThinPlateForce for the moment instead of the force. The by-bar pair is split in the same way.
double CRcSectionLevel2Rectangle::CalcLevel2RebarMoment(int face, int lumped, double sigmaSy, double x, double e,
                                                        int ignoreSideBars) {
    return m_faces.ThinPlateForce(face, lumped, sigmaSy, x, e, ignoreSideBars, GetHeight(), true);
}

double CRcSectionLevel2Rectangle::CalcLevel2RebarMomentByBar(int face, double sigmaSy, double x, double e,
                                                             int ignoreSideBars) {
    return m_faces.ByBarForce(face, sigmaSy, x, e, ignoreSideBars, GetHeight(), true);
}

void CRcSectionLevel2Rectangle::CalcLevel2SectionProperties(int face, int barByBar, int ignoreSideBars, double n,
                                                            double& A, double& I, double& yc) {
    const double H = GetHeight(), B = GetWidth(), Hh = GetHollowHeight(), Bh = GetHollowWidth();
    const double u = UnitLength();
    const double concrete = B * H - Bh * Hh;
    const double total = concrete + n * m_faces.TransformedBarArea(face, ignoreSideBars);
    // Centroid as first moment over area. With B = 1000, H = 2000 mm, no hollow, and bars of n·ΣA
    // = 200000 mm² centred at 1550 mm: (2000000 · 1000 + 200000 · 1550) / 2200000 = 1050 mm. The
    // total must not be zero.
    const double y = (concrete * H / 2.0 + n * m_faces.BarFirstMoment(face, barByBar, ignoreSideBars, H)) / total;
    const double e = y - H / 2.0;  // the hollow is centred
    // Parallel-axis shift of the outline, less the same for the hollow. In the example e = 50 mm
    // adds 2000000 · 50² = 5·10⁹ mm⁴ to the rectangle's own 6.667·10¹¹.
    const double Ic = B * H * H * H / 12.0 + B * H * e * e - Bh * Hh * Hh * Hh / 12.0 - Bh * Hh * e * e;
    // Results leave in metres while the work is done in section units: 2200000 mm² / 1000² = 2.2
    // m². The inertia needs the fourth power of u, the depth only the first.
    A = total / (u * u);
    I = (Ic + n * m_faces.BarSecondMoment(face, barByBar, ignoreSideBars, H, y)) / (u * u * u * u);
    yc = y / u;
}

double CRcSectionLevel2Rectangle::GetTensionRebarArea(int direction, int, int barByBar, double y, double sign) {
    return m_faces.TensionRebarArea(direction, barByBar, y, sign, GetHeight());
}

// The section takes ownership of the argument but only copies its contents into the face's
// existing layout; the argument is destroyed on return, so the caller must keep no pointer to it.
// A null layout leaves the face unchanged.
void CRcSectionLevel2Rectangle::SetFaceLevel2Layout(int face, std::unique_ptr<CRcSteelBarRectangleLevel2> layout) {
    CRcSteelBarRectangleLevel2* target = m_faces.Face(face);
    if (target != nullptr && layout != nullptr) target->Copy(layout.get());
}
