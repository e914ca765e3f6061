/*
 * Completes the two concrete rectangles: each one owns its bar layouts and hands them to the
 * arithmetic in CRcRectangleBase. The calculation overrides mostly forward to protected helpers
 * there, which come back for the bars through GetTensionLayout and GetCompressionLayout. In the
 * double shape the sign of M picks the faces: M of 0 or more puts tension on the upper layout, a
 * negative M on the lower one. Storing, loading and copying handle the base part first and the
 * layouts after it.
 */
#include "common/rc/section/rc_rectangle.h"

#include "common/rc/materials/rc_member.h"
#include "platform/core/archive.h"

#include <algorithm>

ZW_IMPLEMENT_PERSISTENT(CRcRectangleSingle, CRcRectangleBase, 0)
ZW_IMPLEMENT_PERSISTENT(CRcRectangleDbl, CRcRectangleBase, 0)

namespace {
// Same layers: the same count, and layer by layer the same bar name and layer area.
int SameLayers(const CRcBase& a, const CRcBase& b, int face) {
    // Equal counts come first, so that one index is valid for both sections in the loop.
    if (a.GetLayerCount(face) != b.GetLayerCount(face)) return 0;
    for (int i = 0; i < a.GetLayerCount(face); ++i) {
        const CRcSteelBarInfo* x = a.GetBarLayer(face, i);
        const CRcSteelBarInfo* y = b.GetBarLayer(face, i);
        // A layer missing on either side counts as a difference, even if it is missing on both.
        if (x == nullptr || y == nullptr) return 0;
        // Areas are compared exactly, without a tolerance. Covers are not compared, so equal bars
        // at different depths still match.
        if (x->GetBarName() != y->GetBarName() || x->GetLayerArea() != y->GetLayerArea()) return 0;
    }
    return 1;
}
}  // namespace

// ---- one layout ----

CRcRectangleSingle::CRcRectangleSingle(double H, double B, double hollowH, double hollowB)
    : CRcRectangleBase(kRcRectangleSingle, H, B, hollowH, hollowB) {}

void CRcRectangleSingle::Serialize(platform::Archive& ar) {
    // The base data precede the layout in the stream, and loading has to consume them in the same
    // order.
    CRcRectangleBase::Serialize(ar);
    m_layout.Serialize(ar);
}

CRcBase* CRcRectangleSingle::Copy(const CRcBase* other) {
    // Only a source of the same shape reaches the typed overload that copies the layout; with any
    // other source m_layout stays as it is.
    if (const auto* single = dynamic_cast<const CRcRectangleSingle*>(other)) return Copy(single);
    return CRcRectangleBase::Copy(other);
}

CRcRectangleSingle* CRcRectangleSingle::Copy(const CRcRectangleSingle* other) {
    if (other == nullptr || other == this) return this;
    CRcRectangleBase::Copy(other);
    m_layout.Copy(&other->m_layout);
    return this;
}

// M has no influence here. The null compression layout leaves only tension bars in the sums and
// gives a compression cover and depth of 0.
void CRcRectangleSingle::CalcRebarSums(const CRcMember& member, double) { SumLayouts(member, m_layout, nullptr); }

void CRcRectangleSingle::UpdateLayerSpacing(int layer) { UpdateSpacingOf(m_layout.GetLayer(layer)); }

double CRcRectangleSingle::GetShearSection(const CRcMember& member, int negative, double& width, double& height,
                                           double& hollowWidth, double& hollowHeight, double& ruleWidth,
                                           double& perimeter) {
    return ShearSectionOf(member, negative, width, height, hollowWidth, hollowHeight, ruleWidth, perimeter);
}

std::optional<double> CRcRectangleSingle::CalcUltimateMoment(const CRcMember& member, double M, double N) {
    return UltimateMomentOf(member, M, N);
}

double CRcRectangleSingle::GetRebarPair(const CRcMember&, int, double, double& tension, double& compression) {
    // This is the area kept in the layout, not a fresh sum over the layers, so CalcRebarSums or
    // SetFaceBarArea must have run after the last change of bars.
    tension = m_layout.GetProvidedArea();
    compression = 0.0;
    return tension;
}

int CRcRectangleSingle::CalcUltimateMomentByStrain(const CRcMember& member, CRcSegmentAnswerInfo* answer) {
    return UltimateMomentByStrainOf(member, answer);
}

std::unique_ptr<CRcBase> CRcRectangleSingle::Clone() const {
    auto copy = std::make_unique<CRcRectangleSingle>();
    copy->Copy(this);
    return copy;
}

void CRcRectangleSingle::CopyBarLayout(const CRcBase* other) {
    if (other == nullptr) return;
    // A layout of another type fails the cast, and the present bars then stay untouched.
    if (const auto* layout = dynamic_cast<const CRcSteelBarRectangle*>(other->GetBarLayout(kFaceUpper)))
        m_layout.Copy(layout);
}

int CRcRectangleSingle::IsSameArrangement(const CRcBase* other) const {
    if (other == nullptr || other->GetShapeKind() != GetShapeKind()) return 0;
    // The one layout answers for every face, so comparing a single face is enough.
    return SameLayers(*this, *other, kFaceUpper);
}

// ---- upper and lower layouts ----

CRcRectangleDbl::CRcRectangleDbl(double H, double B, double hollowH, double hollowB)
    : CRcRectangleBase(kRcRectangleDbl, H, B, hollowH, hollowB) {}

void CRcRectangleDbl::Serialize(platform::Archive& ar) {
    CRcRectangleBase::Serialize(ar);
    // Upper before lower: the stream carries no face marker here, so swapping these two lines
    // would swap the faces of stored sections.
    m_layouts[0].Serialize(ar);
    m_layouts[1].Serialize(ar);
}

CRcBase* CRcRectangleDbl::Copy(const CRcBase* other) {
    if (const auto* dbl = dynamic_cast<const CRcRectangleDbl*>(other)) return Copy(dbl);
    return CRcRectangleBase::Copy(other);
}

CRcRectangleDbl* CRcRectangleDbl::Copy(const CRcRectangleDbl* other) {
    if (other == nullptr || other == this) return this;
    CRcRectangleBase::Copy(other);
    m_layouts[0].Copy(&other->m_layouts[0]);
    m_layouts[1].Copy(&other->m_layouts[1]);
    return this;
}

void CRcRectangleDbl::CalcRebarSums(const CRcMember& member, double M) {
    // M = 0 counts as positive. With M = -50 the lower layout is tension and the upper one
    // compression, and only the lower one gets its area, centroid and ratio rewritten.
    SumLayouts(member, *GetTensionLayout(M < 0.0), GetCompressionLayout(M < 0.0));
}

double CRcRectangleDbl::GetMainRebarArea() const {
    return m_layouts[0].GetProvidedArea() + m_layouts[1].GetProvidedArea();
}

double CRcRectangleDbl::GetShearSection(const CRcMember& member, int negative, double& width, double& height,
                                        double& hollowWidth, double& hollowHeight, double& ruleWidth,
                                        double& perimeter) {
    return ShearSectionOf(member, negative, width, height, hollowWidth, hollowHeight, ruleWidth, perimeter);
}

std::optional<double> CRcRectangleDbl::CalcUltimateMoment(const CRcMember& member, double M, double N) {
    return UltimateMomentOf(member, M, N);
}

double CRcRectangleDbl::GetRebarPair(const CRcMember& member, int, double M, double& tension, double& compression) {
    tension = GetTensionLayout(M < 0.0)->GetProvidedArea();
    // The ignore flag removes the compression bars from the total as well: kept areas of 2000 and
    // 800 return 2800, or 2000 with the flag set.
    compression = member.m_nIgnoreCompressionBars != 0 ? 0.0 : GetCompressionLayout(M < 0.0)->GetProvidedArea();
    return tension + compression;
}

int CRcRectangleDbl::CalcUltimateMomentByStrain(const CRcMember& member, CRcSegmentAnswerInfo* answer) {
    return UltimateMomentByStrainOf(member, answer);
}

int CRcRectangleDbl::UsesCompressionRebar(const CRcMember& member) const {
    return member.m_nIgnoreCompressionBars == 0 ? 1 : 0;
}

double CRcRectangleDbl::GetMinBarDiameter(const std::string& grade) const {
    const double upper = m_layouts[0].GetMinBarDiameter(grade);
    const double lower = m_layouts[1].GetMinBarDiameter(grade);
    // A negative diameter is no candidate: 16 and -1 give 16, -1 and 13 give 13, and two negatives
    // stay negative.
    return upper >= 0.0 && (lower < 0.0 || lower >= upper) ? upper : lower;
}

double CRcRectangleDbl::GetMaxBarDiameter(const std::string& grade) const {
    // No such test is needed for the maximum, since a negative value loses to a real diameter by
    // itself.
    return std::max(m_layouts[0].GetMaxBarDiameter(grade), m_layouts[1].GetMaxBarDiameter(grade));
}

void CRcRectangleDbl::CompactBarLayers() {
    // The qualified name is required: the override without arguments hides the base overload that
    // takes a layout.
    CRcBase::CompactBarLayers(&m_layouts[0]);
    CRcBase::CompactBarLayers(&m_layouts[1]);
}

std::unique_ptr<CRcBase> CRcRectangleDbl::Clone() const {
    auto copy = std::make_unique<CRcRectangleDbl>();
    copy->Copy(this);
    return copy;
}

void CRcRectangleDbl::CopyBarLayout(const CRcBase* other) {
    if (other == nullptr) return;
    // The loop relies on kFaceUpper and kFaceLower being consecutive. A face whose source layout
    // has another type keeps its bars.
    for (int face = kFaceUpper; face <= kFaceLower; ++face) {
        if (const auto* layout = dynamic_cast<const CRcSteelBarRectangle*>(other->GetBarLayout(face)))
            Face(face).Copy(layout);
    }
}

int CRcRectangleDbl::IsSameArrangement(const CRcBase* other) const {
    if (other == nullptr || other->GetShapeKind() != GetShapeKind()) return 0;
    // Faces are compared in place, so the same bars with upper and lower exchanged are a different
    // arrangement.
    return SameLayers(*this, *other, kFaceUpper) && SameLayers(*this, *other, kFaceLower) ? 1 : 0;
}
