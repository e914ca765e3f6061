#include "common/rc/level2/rc_section_level2_faces.h"

#include "common/rc/section/rc_base.h"
#include "common/rc/materials/rc_member.h"
#include "common/rc/section/section_formulas.h"

#include <algorithm>

namespace {

constexpr double kNoArea = 0.0001;  // thin-plate layers and faces below this carry nothing

double BarTerm(double x, double e, double y, double sigmaSy, double area, double H, bool moment) {
    return moment ? BilinearBarMoment(x, e, y, sigmaSy, area, H / 2.0 - y) : BilinearBarForce(x, e, y, sigmaSy, area);
}

// Bars of total area g spread evenly over the depths top..bottom, under the bilinear law: the exact
// integral over the yielded and elastic parts of the plate.
double PlateTerm(double g, double top, double bottom, double x, double e, double sigmaSy, double H, bool moment) {
    const double span = bottom - top;
    if (!(span > 0.0)) return BarTerm(x, e, (top + bottom) / 2.0, sigmaSy, g, H, moment);
    const double c = H / 2.0;  // moments about mid-depth
    const double arm = moment ? c - (top + bottom) / 2.0 : 1.0;
    if (x - e >= bottom) return g * sigmaSy * arm;  // the whole plate yields in compression
    if (x + e <= top) return -g * sigmaSy * arm;    // the whole plate yields in tension

    // ∫ σ dy and ∫ σ·(c − y) dy of a constant stress over [a, b].
    auto constant = [&](double stress, double a, double b) {
        return stress * (moment ? c * (b - a) - (b * b - a * a) / 2.0 : b - a);
    };
    double sum = 0.0;
    if (x - e - top > 1e-5) sum += constant(sigmaSy, top, x - e);
    if (bottom - x - e > 1e-5) sum += constant(-sigmaSy, x + e, bottom);
    const double a = std::max(top, x - e);
    const double b = std::min(bottom, x + e);
    if (b > a && e > 0.0) {
        // σ = σsy·(x − y)/e
        const double k = sigmaSy / e;
        sum += moment ? k * (x * c * (b - a) - (x + c) * (b * b - a * a) / 2.0 + (b * b * b - a * a * a) / 3.0)
                      : k * (x * (b - a) - (b * b - a * a) / 2.0);
    }
    return sum * g / span;
}

// Area, area-weighted cover sum and smallest cover of a face's layers in use (−1 without layers).
struct PositionFaceTotals {
    double area = 0.0, moment = 0.0, outer = -1.0;
};

PositionFaceTotals PositionTotalsOf(const CRcSteelBarRectangleLevel2& layout) {
    PositionFaceTotals t;
    for (int i = 0; i < layout.GetLayerCount(); ++i) {
        const CRcSteelBarSuitePosition* layer = layout.GetLayer(i);
        t.area += layer->GetLayerArea();
        t.moment += layer->GetLayerArea() * layer->GetCover();
        if (t.outer < 0.0 || layer->GetCover() < t.outer) t.outer = layer->GetCover();
    }
    return t;
}

}  // namespace

CRcSteelBarRectangleLevel2* CRcSectionLevel2Faces::Face(int face) {
    return face >= 0 && face < 4 ? &m_faces[static_cast<std::size_t>(face)] : nullptr;
}

const CRcSteelBarRectangleLevel2* CRcSectionLevel2Faces::Face(int face) const {
    return const_cast<CRcSectionLevel2Faces*>(this)->Face(face);
}

void CRcSectionLevel2Faces::Serialize(platform::Archive& ar) {
    for (CRcSteelBarRectangleLevel2& face : m_faces) face.Serialize(ar);
}

void CRcSectionLevel2Faces::Copy(const CRcSectionLevel2Faces& other) {
    if (&other == this) return;
    for (std::size_t i = 0; i < m_faces.size(); ++i) m_faces[i].Copy(&other.m_faces[i]);
}

CRcSectionLevel2Faces::Roles CRcSectionLevel2Faces::RolesOf(int face) {
    const int f = face >= 0 && face < 4 ? face : kFaceRight;
    Roles roles{};
    roles.compression = f;
    roles.tension = f ^ 1;  // the other face of the pair
    roles.side1 = f < 2 ? kFaceLeft : kFaceUpper;
    roles.side2 = f < 2 ? kFaceRight : kFaceLower;
    roles.sideSign = f == kFaceUpper || f == kFaceRight ? -1.0 : 1.0;
    return roles;
}

double CRcSectionLevel2Faces::InnermostDepth(int face) const {
    // A face without layers reports −1; its bars (none) begin at the edge.
    return std::max(Face(face)->GetMaxLayerCover(), 0.0);
}

double CRcSectionLevel2Faces::SideArea(const Roles& roles) const {
    return Face(roles.side1)->GetProvidedArea() + Face(roles.side2)->GetProvidedArea();
}

int CRcSectionLevel2Faces::TensionFace(int direction, double sign) {
    const bool positive = sign >= 0.0;
    if (direction == 0) return positive ? kFaceUpper : kFaceLower;
    return positive ? kFaceRight : kFaceLeft;
}

void CRcSectionLevel2Faces::CalcRebarSums(CRcBase& section, const CRcMember& member, int direction, double H,
                                          double sign) {
    const int tension = TensionFace(direction, sign);
    CRcSteelBarRectangleLevel2& T = *Face(tension);
    CRcSteelBarRectangleLevel2& C = *Face(tension ^ 1);
    const PositionFaceTotals t = PositionTotalsOf(T);
    const PositionFaceTotals c = PositionTotalsOf(C);
    const double dc = t.area > 0.001 ? t.moment / t.area : 0.0;
    const double dcc = c.area > 0.001 ? c.moment / c.area : 0.0;
    section.SetTensionBarCover(dc);
    section.SetCompressionBarCover(dcc);
    T.SetProvidedArea(t.area);
    T.SetBarCentroid(dc);
    C.SetProvidedArea(c.area);
    C.SetBarCentroid(dcc);

    double d = 0.0, dPrime = 0.0;
    if (member.m_material.m_nRebarCheckPosition == 0) {
        if (t.outer > 0.0) d = t.outer;
        if (c.outer > 0.0) dPrime = c.outer;
    } else {
        d = dc;
        dPrime = dcc;
    }
    section.SetTensionBarDepth(H - d);
    section.SetCompressionBarDepth(dPrime);
}

double CRcSectionLevel2Faces::RebarPair(int direction, int check, double sign, double& tension,
                                        double& compression) const {
    const int face = TensionFace(direction, sign);
    tension = PositionTotalsOf(*Face(face)).area;
    compression = PositionTotalsOf(*Face(face ^ 1)).area;
    if (check != 1) return tension + compression;
    double total = 0.0;
    for (const CRcSteelBarRectangleLevel2& layout : m_faces) total += PositionTotalsOf(layout).area;
    return total;
}

double CRcSectionLevel2Faces::ThinPlateForce(int face, int lumped, double sigmaSy, double x, double e,
                                             int ignoreSideBars, double H, bool moment) const {
    const Roles roles = RolesOf(face);
    double sum = 0.0;
    for (const int f : {roles.compression, roles.tension}) {
        const CRcSteelBarRectangleLevel2& layout = *Face(f);
        const bool fromFarEdge = f == roles.tension;
        if (lumped != 0) {
            const double area = layout.GetProvidedArea();
            if (area < kNoArea) continue;
            const double c = layout.GetBarCentroid();
            sum += BarTerm(x, e, fromFarEdge ? H - c : c, sigmaSy, area, H, moment);
            continue;
        }
        for (int i = 0; i < layout.GetLayerCount(); ++i) {
            const CRcSteelBarSuitePosition* layer = layout.GetLayer(i);
            if (layer->GetLayerArea() < kNoArea) continue;
            const double c = layer->GetCover();
            sum += BarTerm(x, e, fromFarEdge ? H - c : c, sigmaSy, layer->GetLayerArea(), H, moment);
        }
    }
    if (ignoreSideBars == 0) {
        const double g = SideArea(roles);
        if (g > kNoArea)
            sum += PlateTerm(g, InnermostDepth(roles.compression), H - InnermostDepth(roles.tension), x, e, sigmaSy,
                             H, moment);
    }
    return sum;
}

double CRcSectionLevel2Faces::ByBarForce(int face, double sigmaSy, double x, double e, int ignoreSideBars, double H,
                                         bool moment) const {
    const Roles roles = RolesOf(face);
    double sum = 0.0;
    for (const int f : {roles.compression, roles.tension}) {
        const CRcSteelBarRectangleLevel2& layout = *Face(f);
        for (int i = 0; i < layout.GetLayerCount(); ++i) {
            const CRcSteelBarSuitePosition* layer = layout.GetLayer(i);
            const double c = layer->GetCover();
            sum += BarTerm(x, e, f == roles.tension ? H - c : c, sigmaSy, layer->GetLayerArea(), H, moment);
        }
    }
    if (ignoreSideBars != 0) return sum;
    for (const int f : {roles.side1, roles.side2}) {
        const CRcSteelBarRectangleLevel2& layout = *Face(f);
        for (int i = 0; i < layout.GetLayerCount(); ++i) {
            const CRcSteelBarSuitePosition* layer = layout.GetLayer(i);
            for (int j = 0; j < layer->GetBarCount(); ++j) {
                const double y = H / 2.0 + roles.sideSign * layer->GetBarPosition(j);
                sum += BarTerm(x, e, y, sigmaSy, layer->GetBarArea(), H, moment);
            }
        }
    }
    return sum;
}

double CRcSectionLevel2Faces::CompressionRebarDepth(int face) const {
    return Face(face >= 0 && face < 3 ? face : kFaceRight)->GetMinLayerCover();
}

double CRcSectionLevel2Faces::TransformedBarArea(int face, int ignoreSideBars) const {
    const Roles roles = RolesOf(face);
    double S = Face(roles.compression)->GetProvidedArea() + Face(roles.tension)->GetProvidedArea();
    if (ignoreSideBars == 0) S += SideArea(roles);
    return S;
}

double CRcSectionLevel2Faces::BarFirstMoment(int face, int barByBar, int ignoreSideBars, double H) const {
    const Roles roles = RolesOf(face);
    double Q = 0.0;
    for (const int f : {roles.compression, roles.tension}) {
        const CRcSteelBarRectangleLevel2& layout = *Face(f);
        for (int i = 0; i < layout.GetLayerCount(); ++i) {
            const CRcSteelBarSuitePosition* layer = layout.GetLayer(i);
            const double c = layer->GetCover();
            Q += layer->GetLayerArea() * (f == roles.tension ? H - c : c);
        }
    }
    if (ignoreSideBars != 0) return Q;
    const double m = InnermostDepth(roles.compression);
    const double span = H - m - InnermostDepth(roles.tension);
    for (const int f : {roles.side1, roles.side2}) {
        const CRcSteelBarRectangleLevel2& layout = *Face(f);
        for (int i = 0; i < layout.GetLayerCount(); ++i) {
            const CRcSteelBarSuitePosition* layer = layout.GetLayer(i);
            if (barByBar == 0) {
                Q += layer->GetLayerArea() * (m + span / 2.0);
                continue;
            }
            for (int j = 0; j < layer->GetBarCount(); ++j)
                Q += layer->GetBarArea() * (H / 2.0 + roles.sideSign * layer->GetBarPosition(j));
        }
    }
    return Q;
}

double CRcSectionLevel2Faces::BarSecondMoment(int face, int barByBar, int ignoreSideBars, double H, double yc) const {
    const Roles roles = RolesOf(face);
    double I = 0.0;
    for (const int f : {roles.compression, roles.tension}) {
        const CRcSteelBarRectangleLevel2& layout = *Face(f);
        for (int i = 0; i < layout.GetLayerCount(); ++i) {
            const CRcSteelBarSuitePosition* layer = layout.GetLayer(i);
            const double y = f == roles.tension ? H - layer->GetCover() : layer->GetCover();
            I += layer->GetLayerArea() * (y - yc) * (y - yc);
        }
    }
    if (ignoreSideBars != 0) return I;
    const double m = InnermostDepth(roles.compression);
    const double bottom = H - InnermostDepth(roles.tension);
    const double span = bottom - m;
    for (const int f : {roles.side1, roles.side2}) {
        const CRcSteelBarRectangleLevel2& layout = *Face(f);
        for (int i = 0; i < layout.GetLayerCount(); ++i) {
            const CRcSteelBarSuitePosition* layer = layout.GetLayer(i);
            if (barByBar == 0) {
                // Area/span · ∫ (y − yc)² dy over the plate.
                if (span > 0.0)
                    I += layer->GetLayerArea() / span * (StripSecondMoment(yc, bottom) - StripSecondMoment(yc, m));
                continue;
            }
            for (int j = 0; j < layer->GetBarCount(); ++j) {
                const double y = H / 2.0 + roles.sideSign * layer->GetBarPosition(j);
                I += layer->GetBarArea() * (y - yc) * (y - yc);
            }
        }
    }
    return I;
}

double CRcSectionLevel2Faces::TensionRebarArea(int direction, int barByBar, double y, double sign, double H) const {
    if (y >= H) return 0.0;
    const bool positive = sign >= 0.0;
    int reference = 0;
    if (direction == 0)
        reference = positive ? kFaceLower : kFaceUpper;
    else
        reference = positive ? kFaceLeft : kFaceRight;
    const int far = reference ^ 1;
    const int side1 = direction == 0 ? kFaceLeft : kFaceUpper;
    const int side2 = direction == 0 ? kFaceRight : kFaceLower;

    double area = 0.0;
    const CRcSteelBarRectangleLevel2& R = *Face(reference);
    const CRcSteelBarRectangleLevel2& F = *Face(far);
    for (int i = 0; i < R.GetLayerCount(); ++i)
        if (R.GetLayer(i)->GetCover() >= y) area += R.GetLayer(i)->GetLayerArea();
    for (int i = 0; i < F.GetLayerCount(); ++i)
        if (H - F.GetLayer(i)->GetCover() >= y) area += F.GetLayer(i)->GetLayerArea();

    if (barByBar != 0) {
        for (const int f : {side1, side2})
            area += positive ? Face(f)->SumBarAreaAbove(y - H / 2.0) : Face(f)->SumBarAreaBelow(H / 2.0 - y);
        return area;
    }
    const double c0 = R.GetMinLayerCover();
    const double G = Face(side1)->GetProvidedArea() + Face(side2)->GetProvidedArea();
    if (y < c0) return area + G;
    if (y > H - c0 || H - 2.0 * c0 <= 0.0) return area;
    return area + G * (H - c0 - y) / (H - 2.0 * c0);
}

int CRcSectionLevel2Faces::HasRebar(int* face) const {
    for (int f = 0; f < 4; ++f) {
        if (!(Face(f)->GetProvidedArea() > 0.0001)) {
            if (face != nullptr) *face = f;
            return 0;
        }
    }
    return 1;
}

void CRcSectionLevel2Faces::Redistribute(double oldWidth, double newWidth, double oldHeight, double newHeight) {
    m_faces[kFaceUpper].RedistributeBars(oldWidth, newWidth);
    m_faces[kFaceLower].RedistributeBars(oldWidth, newWidth);
    m_faces[kFaceLeft].RedistributeBars(oldHeight, newHeight);
    m_faces[kFaceRight].RedistributeBars(oldHeight, newHeight);
}
