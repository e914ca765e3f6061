/*
 * Joins the rounded outline of CRcRRectZeroBase to bars kept one by one in m_faces, giving the
 * level-2 calculation its bar forces, moments and transformed section. The base keeps entered
 * dimensions apart from the values in use: reshaping writes the former, while the calculations
 * here read the latter through GetHeight() and Geometry(). A change of shape therefore reaches the
 * results only once the values in use have been renewed. Questions about a single face go to its
 * layout, with a fixed answer when there is none.
 */
#include "common/rc/rc_section_level2_rzero_rectangle.h"

#include "common/model/globals.h"
#include "platform/core/archive.h"

ZW_IMPLEMENT_PERSISTENT(CRcSectionLevel2RZeroRectangle, CRcRRectZeroBase, 0)

namespace {
// Section length units in one metre.
double UnitLength() { return g_UnitSystem == 1 ? 1000.0 : 100.0; }
}  // namespace

// No shape kind is passed here, unlike in the level-2 rectangle; the base constructor takes
// dimensions only.
CRcSectionLevel2RZeroRectangle::CRcSectionLevel2RZeroRectangle(double H, double B, double R, double hollowH,
                                                               double hollowB, double hollowR)
    : CRcRRectZeroBase(H, B, R, hollowH, hollowB, hollowR) {}

// The base writes its own object version and dimensions first, then come the option and the faces.
// The direction is not among them, so after loading the section is in direction 0 and another
// direction has to be set again.
void CRcSectionLevel2RZeroRectangle::Serialize(platform::Archive& ar) {
    CRcRRectZeroBase::Serialize(ar);
    ar.Transfer(m_nSectionOption);
    m_faces.Serialize(ar);
}

// A source of another class can only supply what the base copy understands; the option and the
// bars of this section then stay untouched.
CRcBase* CRcSectionLevel2RZeroRectangle::Copy(const CRcBase* other) {
    if (const auto* section = dynamic_cast<const CRcSectionLevel2RZeroRectangle*>(other)) return Copy(section);
    return CRcRRectZeroBase::Copy(other);
}

CRcSectionLevel2RZeroRectangle* CRcSectionLevel2RZeroRectangle::Copy(const CRcSectionLevel2RZeroRectangle* other) {
    if (other == nullptr || other == this) return this;
    // Of the base's two overloads the one taking CRcRRectZeroBase is chosen, as the nearer base of
    // the argument's type. The qualification keeps the call from returning to this class.
    CRcRRectZeroBase::Copy(other);
    m_nSectionOption = other->m_nSectionOption;
    m_faces.Copy(other->m_faces);
    return this;
}

// Starts from an empty section of zero size and fills it through the typed Copy, so the copy has
// its own layouts held by value in m_faces.
std::unique_ptr<CRcBase> CRcSectionLevel2RZeroRectangle::Clone() const {
    auto copy = std::make_unique<CRcSectionLevel2RZeroRectangle>();
    copy->Copy(this);
    return copy;
}

// The direction and depth in use go along with the section, so the sums hold for that direction
// and moment sign only; ask again after either changes.
void CRcSectionLevel2RZeroRectangle::CalcRebarSums(const CRcMember& member, double sign) {
    m_faces.CalcRebarSums(*this, member, GetDirection(), GetHeight(), sign);
}

// Only the entered values are set: the values in use that GetHeight() and Geometry() return are
// not touched here. Redistribution likewise compares entered widths and heights, not those of the
// bending direction. A null source changes nothing.
void CRcSectionLevel2RZeroRectangle::CopyShapeValues(const CRcBase* source, int redistribute) {
    if (source == nullptr) return;
    // Kept before the setters run; read afterwards, old and new would be equal and Redistribute
    // would see no change.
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

CRcSteelBarInfo* CRcSectionLevel2RZeroRectangle::GetBarLayer(int face, int layer) {
    CRcSteelBarRectangleLevel2* layout = m_faces.Face(face);
    return layout != nullptr ? layout->GetLayer(layer) : nullptr;
}

// -1 marks a face without a layout. The matching setter ignores such a face silently, so a caller
// that must know whether a count was taken has to read it back.
int CRcSectionLevel2RZeroRectangle::GetLayerCount(int face) const {
    const CRcSteelBarRectangleLevel2* layout = m_faces.Face(face);
    return layout != nullptr ? layout->GetLayerCount() : -1;
}

void CRcSectionLevel2RZeroRectangle::SetLayerCount(int face, int n) {
    if (CRcSteelBarRectangleLevel2* layout = m_faces.Face(face)) layout->SetLayerCount(n);
}

double CRcSectionLevel2RZeroRectangle::GetFaceBarArea(int face) const {
    const CRcSteelBarRectangleLevel2* layout = m_faces.Face(face);
    return layout != nullptr ? layout->GetProvidedArea() : -1.0;
}

void CRcSectionLevel2RZeroRectangle::SetFaceBarArea(int face, double area) {
    if (CRcSteelBarRectangleLevel2* layout = m_faces.Face(face)) layout->SetProvidedArea(area);
}

double CRcSectionLevel2RZeroRectangle::GetFaceBarCentroid(int face) const {
    const CRcSteelBarRectangleLevel2* layout = m_faces.Face(face);
    return layout != nullptr ? layout->GetBarCentroid() : -1.0;
}

// Falls back to 0, not to the -1 of the count, area and centroid getters, so a missing layout
// cannot be told from a cover of 0 here.
double CRcSectionLevel2RZeroRectangle::GetFaceInnerCover(int face) const {
    const CRcSteelBarRectangleLevel2* layout = m_faces.Face(face);
    return layout != nullptr ? layout->GetMaxLayerCover() : 0.0;
}

double CRcSectionLevel2RZeroRectangle::GetFaceOuterCover(int face) const {
    const CRcSteelBarRectangleLevel2* layout = m_faces.Face(face);
    return layout != nullptr ? layout->GetMinLayerCover() : 0.0;
}

double CRcSectionLevel2RZeroRectangle::CalcLevel2RebarForce(int face, int lumped, double sigmaSy, double x, double e,
                                                       int ignoreSideBars) {
    return m_faces.ThinPlateForce(face, lumped, sigmaSy, x, e, ignoreSideBars, GetHeight(), false);
}

// Works from each bar instead of the thin-plate form, so there is no `lumped` choice to pass. The
// final false asks for the force; CalcLevel2RebarMomentByBar passes true for the moment.
double CRcSectionLevel2RZeroRectangle::CalcLevel2RebarForceByBar(int face, double sigmaSy, double x, double e,
                                                            int ignoreSideBars) {
    return m_faces.ByBarForce(face, sigmaSy, x, e, ignoreSideBars, GetHeight(), false);
}

double CRcSectionLevel2RZeroRectangle::CalcLevel2RebarMoment(int face, int lumped, double sigmaSy, double x, double e,
                                                        int ignoreSideBars) {
    return m_faces.ThinPlateForce(face, lumped, sigmaSy, x, e, ignoreSideBars, GetHeight(), true);
}

double CRcSectionLevel2RZeroRectangle::CalcLevel2RebarMomentByBar(int face, double sigmaSy, double x, double e,
                                                             int ignoreSideBars) {
    return m_faces.ByBarForce(face, sigmaSy, x, e, ignoreSideBars, GetHeight(), true);
}

void CRcSectionLevel2RZeroRectangle::CalcLevel2SectionProperties(int face, int barByBar, int ignoreSideBars,
                                                                 double n, double& A, double& I, double& yc) {
    // A value copy of the outline in the current bending direction; it matches GetHeight(), as
    // both read the values in use.
    const RoundedSectionGeometry outline = Geometry();
    const double H = GetHeight();
    const double u = UnitLength();
    const double concrete = outline.ConcreteArea();
    const double total = concrete + n * m_faces.TransformedBarArea(face, ignoreSideBars);
    // The concrete acts at H/2 and the bars pull the centroid towards themselves. For 3000000 mm²
    // of concrete, H = 2000 mm and n·ΣA = 300000 mm² centred at 1550 mm, y = (3·10⁹ + 4.65·10⁸) /
    // 3300000 = 1050 mm. The total must not be zero.
    const double y = (concrete * H / 2.0 + n * m_faces.BarFirstMoment(face, barByBar, ignoreSideBars, H)) / total;
    // The outline and its hollow are symmetric about mid-depth: their own second moment about it,
    // moved to the centroid of the transformed section.
    const double e = y - H / 2.0;
    // One shift serves outline and hollow because both are centred at mid-depth and `concrete` is
    // already net of the hollow: with e = 50 mm it adds 3000000 · 50² = 7.5·10⁹ mm⁴, or 0.0075 m⁴.
    const double Ic = outline.ConcreteInertia() + concrete * e * e;
    A = total / (u * u);
    // The bars' second moment is taken about y, so the centroid has to be known before this step.
    I = (Ic + n * m_faces.BarSecondMoment(face, barByBar, ignoreSideBars, H, y)) / (u * u * u * u);
    yc = y / u;
}

// The unnamed second argument has no effect on the result; the depth in use is supplied here.
double CRcSectionLevel2RZeroRectangle::GetTensionRebarArea(int direction, int, int barByBar, double y, double sign) {
    return m_faces.TensionRebarArea(direction, barByBar, y, sign, GetHeight());
}

// Copies into the layout the face already has instead of replacing the object; the passed layout
// is freed on return.
void CRcSectionLevel2RZeroRectangle::SetFaceLevel2Layout(int face, std::unique_ptr<CRcSteelBarRectangleLevel2> layout) {
    CRcSteelBarRectangleLevel2* target = m_faces.Face(face);
    if (target != nullptr && layout != nullptr) target->Copy(layout.get());
}
