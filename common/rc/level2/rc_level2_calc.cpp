#include "common/rc/level2/rc_level2_calc.h"

#include "common/model/globals.h"
#include "common/model/units.h"
#include "common/rc/section/rc_base.h"
#include "common/rc/section/rc_circle.h"
#include "common/rc/materials/rc_material.h"
#include "common/rc/materials/rc_member.h"
#include "common/rc/level2/rc_section_level2_rectangle.h"
#include "common/rc/level2/rc_segment_records.h"
#include "common/rc/check/rc_shear_arrangement.h"
#include "common/rc/section/section_root_search.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <typeinfo>

namespace {

constexpr double kForceTolerance = 1e-4;   // kN (tf) of the axial equilibrium
constexpr double kStressTolerance = 1e-5;  // N/mm² (kgf/cm²) of the stress searches
constexpr double kBisectionWidth = 1e-6;
// Bounds of the searches: far beyond what a section needs, so that a damaged input ends in a
// failure and never in a hang.
constexpr int kMaxLevel2Steps = 10000;

// σbt = k·σck^(2/3) of the level-2 check, by unit system and edition.
double TensileStrengthFactor() {
    const int edition = g_CodeEdition;
    if (IsSI()) return edition >= 3 ? 0.23 : edition >= 1 ? 0.42 : 0.46;
    return edition >= 3 ? 0.5 : edition >= 1 ? 0.9 : 1.0;
}

// Steps from `start` by `step` until the residual vanishes or changes sign, then halves the
// bracket. NaN when no root is met within the bound.
template <class Residual>
double FindRoot(double start, double step, Residual residual) {
    double previous = residual(start);
    if (std::fabs(previous) < kStressTolerance) return start;
    double at = start;
    for (int k = 0; k < kMaxLevel2Steps; ++k) {
        at += step;
        const double r = residual(at);
        if (std::fabs(r) < kStressTolerance) return at;
        if (r * previous < 0.0) {
            double lo = at - step, hi = at, rLo = previous;
            double mid = (lo + hi) / 2.0;
            for (int i = 0; i < kMaxHalvings; ++i) {
                mid = (lo + hi) / 2.0;
                const double rMid = residual(mid);
                if (std::fabs(rMid) < kStressTolerance) break;
                if (rMid * rLo < 0.0) {
                    hi = mid;
                } else {
                    lo = mid;
                    rLo = rMid;
                }
            }
            return mid;
        }
        previous = r;
    }
    return std::numeric_limits<double>::quiet_NaN();
}

double UltimateStrainOfType(const CRcSegmentBase& segment, const CRcSegmentStressData& data, bool typeII) {
    if (segment.m_nStressStrainLaw != 1) return segment.m_dEpsCu;
    return typeII ? data.m_dEpsCc + 0.2 * data.m_dSigmaCc / data.m_dEdes : data.m_dEpsCc;
}

}  // namespace

// ---- material and concrete model ----

int CRcLevel2Calc::LoadMaterial(const CRcMaterial& material, CRcSegmentBase& segment) {
    // Takes a value only when it is positive (NaN is not).
    auto take = [](double value, double& field) {
        if (!(value > 0.0)) return false;
        field = value;
        return true;
    };
    if (!take(material.m_dConcreteModulus, segment.m_dEc)) return 0;
    if (!take(material.m_dDesignStrength, segment.m_dSigmaCk)) return 0;
    if (!take(material.m_rebarAllow.GetValue(kSteelAllowYield), segment.m_dSigmaSy)) return 0;
    if (!take(material.m_dSteelModulus, segment.m_dEs)) return 0;
    double n = segment.m_dModularRatio;
    if (segment.m_nModularRatioMode == 1)
        n = material.m_dModularRatio;
    else if (segment.m_nModularRatioMode != 2)
        n = segment.m_dEs / segment.m_dEc;
    if (!take(n, segment.m_dModularRatio)) return 0;
    segment.m_dEpsSy = segment.m_dSigmaSy / segment.m_dEs;
    segment.m_dEpsCu = material.m_dUltimateStrain;
    if (segment.m_nTensileStrengthInput == 0)
        segment.m_dSigmaBt = TensileStrengthFactor() * std::pow(segment.m_dSigmaCk, 2.0 / 3.0);
    return 1;
}

double CRcLevel2Calc::LoadConfinement(CRcSegmentStressData& data) const {
    if (m_pTies == nullptr) return -1.0;
    data.m_dTieArea = m_pTies->m_dTieBarArea;
    data.m_dTieSpacing = m_pTies->m_dTieSpacing;
    data.m_dTieLength = m_pTies->m_dTieLength;
    return std::min(m_pTies->m_dRhoS, kMaxTieRatio);
}

double CRcLevel2Calc::CalcConfinedStrength(const CRcSegmentBase& segment, const CRcSegmentStressData& data) {
    if (segment.m_nStressStrainLaw != 1) return 0.85 * segment.m_dSigmaCk;
    return segment.m_dSigmaCk + 3.8 * data.m_dAlpha * data.m_dRhoS * segment.m_dSigmaSy;
}

double CRcLevel2Calc::CalcPeakStrain(const CRcSegmentBase& segment, const CRcSegmentStressData& data) {
    if (segment.m_nStressStrainLaw != 1) return 0.002;
    return 0.002 + 0.033 * data.m_dBeta * data.m_dRhoS * segment.m_dSigmaSy / segment.m_dSigmaCk;
}

double CRcLevel2Calc::CalcUltimateStrain(const CRcSegmentBase& segment, const CRcSegmentStressData& data) const {
    return UltimateStrainOfType(segment, data, m_nEarthquakeType == 1);
}

double CRcLevel2Calc::CalcCurveExponent(const CRcSegmentBase& segment, const CRcSegmentStressData& data) {
    const double rise = segment.m_dEc * data.m_dEpsCc;
    return rise / (rise - data.m_dSigmaCc);
}

double CRcLevel2Calc::CalcDescendingGradient(const CRcSegmentBase& segment, const CRcSegmentStressData& data) {
    return 11.2 * segment.m_dSigmaCk * segment.m_dSigmaCk / (segment.m_dSigmaSy * data.m_dRhoS);
}

double CRcLevel2Calc::CalcTensionLimitStrain(const CRcSegmentBase& segment, const CRcSegmentStressData& data) {
    const double limit = data.m_dTensionLimitStress;
    if (!(limit < 0.0)) return 0.0;
    return FindRoot(0.0, -0.05 * data.m_dEpsCc,
                    [&](double strain) { return limit - data.GetConcreteStress(segment, strain); });
}

int CRcLevel2Calc::SetupConcreteModel(const CRcSegmentBase& segment, CRcSegmentStressData& data) {
    const int ready = BuildConcreteModel(segment, data);
    m_bConcreteModelFailed = ready == 0;
    return ready;
}

bool CRcLevel2Calc::ConcreteModelReady(const CRcSegmentBase& segment, CRcSegmentStressData& data, int setUp) {
    if (setUp != 0) return SetupConcreteModel(segment, data) != 0;
    return !m_bConcreteModelFailed;
}

int CRcLevel2Calc::BuildConcreteModel(const CRcSegmentBase& segment, CRcSegmentStressData& data) {
    const double n = segment.m_nBarAreaInConcrete == 0 ? segment.m_dModularRatio - 1.0 : segment.m_dModularRatio;
    int shapeKind = m_nShapeKind;
    int hollow = data.m_nHollow;
    if (m_pSection != nullptr) {
        double A = 0.0, I = 0.0, yc = 0.0;
        m_pSection->CalcLevel2SectionProperties(m_nFace, segment.m_nBarModel, IgnoreSideBars(), n, A, I, yc);
        const double toTension = m_pSection->GetHeight() / LengthPerMetre() - yc;
        data.m_dArea = A;
        data.m_dInertia = I;
        data.m_dCentroid = yc;
        data.m_dCentroidToTension = toTension;
        data.m_dModulus = I / toTension;
        shapeKind = m_pSection->GetShapeKind();
        hollow = m_pSection->IsHollow();
    }

    // Section factors of the confined law.
    if (segment.m_nSectionFactorInput == 0) {
        const bool solidCircle = shapeKind == kRcCircle && hollow == 0;
        data.m_dAlpha = solidCircle ? 1.0 : 0.2;
        data.m_dBeta = solidCircle ? 1.0 : 0.4;
    } else {
        const std::size_t i = segment.m_nSolidHollowDistinct != 0 && hollow != 0 ? 1 : 0;
        data.m_dAlpha = segment.m_dAlpha[i];
        data.m_dBeta = segment.m_dBeta[i];
    }

    const bool newer = g_CodeEdition >= 3;
    if (m_pSection != nullptr) {
        m_dD = m_pSection->GetTensionBarDepth();
        m_dDc = newer && m_nExtremeFibreUltimate == 0 ? m_pSection->GetCompressionRebarDepth(m_nFace) : 0.0;
    }

    const bool confined = segment.m_nStressStrainLaw == 1;
    if (confined) {
        data.m_dRhoS = LoadConfinement(data);
        if (!(data.m_dRhoS > 0.0)) return 0;
        data.m_dEdes = CalcDescendingGradient(segment, data);
    }
    data.m_dSigmaCc = CalcConfinedStrength(segment, data);
    data.m_dEpsCc = CalcPeakStrain(segment, data);
    if (newer) {
        data.m_dEpsCu1 = data.m_dEpsCc;
        data.m_dEpsCu2 = UltimateStrainOfType(segment, data, true);
    } else if (m_nEarthquakeType == 1) {
        data.m_dEpsCu2 = CalcUltimateStrain(segment, data);
    } else {
        data.m_dEpsCu1 = CalcUltimateStrain(segment, data);
    }
    if (confined) {
        data.m_dCurveExponent = CalcCurveExponent(segment, data);
        // Below 1 the rising curve has no finite initial stiffness: the material values do not fit.
        if (!(data.m_dCurveExponent > 1.0)) return 0;
    }
    if (segment.m_nTensionZone != 0) {
        data.m_dTensionLimitStress = -segment.m_dSigmaBt;
        data.m_dTensionLimitStrain = CalcTensionLimitStrain(segment, data);
    } else {
        data.m_dTensionLimitStress = 0.0;
        data.m_dTensionLimitStrain = 0.0;
    }
    for (double value : {data.m_dSigmaCc, data.m_dEpsCc, data.m_dEdes, data.m_dEpsCu1, data.m_dEpsCu2,
                         data.m_dTensionLimitStrain}) {
        if (!std::isfinite(value)) return 0;
    }
    return 1;
}

// ---- concrete strips ----

namespace {

// The width of a solid level-2 rectangle, the same at every depth within it, so that the
// integration takes it once; nothing for any other section (nor for one derived from the
// rectangle, which may answer its widths its own way), whose width is asked strip by strip.
std::optional<double> UniformWidthOf(const CRcBase& section) {
    if (typeid(section) != typeid(CRcSectionLevel2Rectangle)) return std::nullopt;
    const auto& rectangle = static_cast<const CRcSectionLevel2Rectangle&>(section);
    if (rectangle.GetHollowHeight() > 0.0 && rectangle.GetHollowWidth() != 0.0) return std::nullopt;
    double outer = 0.0, inner = 0.0;
    rectangle.GetWidthAt(rectangle.GetHeight() / 2.0, outer, inner);
    return outer - inner;
}

}  // namespace

double CRcLevel2Calc::ConcreteWidthAt(double y) const {
    return m_pSection != nullptr ? WidthWithin(y, m_pSection->GetHeight()) : 0.0;
}

double CRcLevel2Calc::WidthWithin(double y, double H) const {
    // Strips below the section (a tension zone deeper than H) hold no concrete; the shapes' width
    // formulas are not meant for depths outside the section.
    if (y < 0.0 || y > H) return 0.0;
    double outer = 0.0, inner = 0.0;
    m_pSection->GetWidthAt(y, outer, inner);
    return outer - inner;
}

double CRcLevel2Calc::FindStressDepth(const CRcSegmentBase& segment, const CRcSegmentStressData& data,
                                      const CRcSegmentAnswerInfo& answer, double target) const {
    // The strain is linear in depth, so the model's own tension-limit strain εt is met at one depth:
    // no search for the depth the integration asks for most.
    if (target == data.m_dTensionLimitStress && data.m_dTensionLimitStrain < 0.0 && answer.m_dEpsC > 0.0)
        return answer.m_dX * (1.0 - data.m_dTensionLimitStrain / answer.m_dEpsC);
    const double H = m_pSection != nullptr ? m_pSection->GetHeight() : 0.0;
    const double depth = FindRoot(answer.m_dX, 0.05 * H, [&](double y) {
        return target - data.GetConcreteStress(segment, answer.GetStrainAt(y));
    });
    // Never met: the stress stays above the target over any depth the section could have.
    return std::isfinite(depth) ? depth : answer.m_dX + kMaxLevel2Steps * 0.05 * H;
}

double CRcLevel2Calc::UltimateLimitStrain(const CRcSegmentStressData& data) const {
    return m_nEarthquakeType == 1 ? data.m_dEpsCu2 : data.m_dEpsCu1;
}

double CRcLevel2Calc::IntegrateConcrete(const CRcSegmentBase& segment, const CRcSegmentStressData& data,
                                        const CRcSegmentAnswerInfo& answer, bool moment) const {
    const int strips = segment.m_nStripCount;
    if (strips <= 0 || m_pSection == nullptr) return 0.0;
    const double x = answer.m_dX;
    const double epsC = answer.m_dEpsC;
    const double H = m_pSection->GetHeight();

    // Depths where the law changes: the peak strain, the neutral axis, the tension limit.
    std::array<double, 3> breaks{};
    std::size_t count = 0;
    if (data.m_dEpsCc < epsC) breaks[count++] = x * (1.0 - data.m_dEpsCc / epsC);
    breaks[count++] = x;
    if (segment.m_nTensionZone != 0 && -segment.m_dSigmaBt < -0.0001)
        breaks[count++] = FindStressDepth(segment, data, answer, -segment.m_dSigmaBt);
    std::sort(breaks.begin(), breaks.begin() + count);
    const double last = breaks[count - 1];

    const double thickness = (segment.m_nBarModel == 1 ? last : H) / strips;
    // Concrete strained beyond the ultimate strain has crushed and carries nothing.
    const double start = std::max(0.0, x * (1.0 - UltimateLimitStrain(data) / epsC));

    // Every residual of the searches integrates every strip: the law's values, the section's height
    // and a uniform width are read once, not once a strip.
    const ConcreteLaw law(segment, data);
    const double half = H / 2.0;
    // One loop for each way of finding the width, each with no other choice inside it.
    auto integrate = [&](auto widthAt) {
        double sum = 0.0;
        auto addPiece = [&](double a, double b) {
            const double m = (a + b) / 2.0;
            const double force = widthAt(m) * law.Stress(answer.GetStrainAt(m)) * (b - a);
            sum += moment ? force * (half - m) : force;
        };
        // A strip's top is the bottom of the one above it, start + k·thickness either way. The
        // breaks are sorted: those above the strip's bottom are passed once and never looked at again.
        std::size_t next = 0;
        double top = start;
        for (int k = 0; k < strips; ++k) {
            const double bottom = start + (k + 1) * thickness;
            double from = top;
            for (; next < count && !(breaks[next] >= bottom); ++next) {
                if (breaks[next] > from) {
                    addPiece(from, breaks[next]);
                    from = breaks[next];
                    if (from >= last) return sum;
                }
            }
            addPiece(from, bottom);
            if (bottom >= last) return sum;
            top = bottom;
        }
        return sum;
    };
    if (const std::optional<double> uniform = UniformWidthOf(*m_pSection)) {
        const double width = *uniform;
        return integrate([H, width](double y) { return y < 0.0 || y > H ? 0.0 : width; });
    }
    if (typeid(*m_pSection) == typeid(CRcCircle)) {
        // The circle's own chord, called directly so that it is inlined.
        const auto& circle = static_cast<const CRcCircle&>(*m_pSection);
        return integrate([&circle, H](double y) {
            if (y < 0.0 || y > H) return 0.0;
            double outer = 0.0, inner = 0.0;
            circle.CRcCircle::GetWidthAt(y, outer, inner);
            return outer - inner;
        });
    }
    return integrate([this, H](double y) { return WidthWithin(y, H); });
}

double CRcLevel2Calc::CalcConcreteForce(const CRcSegmentBase& segment, const CRcSegmentStressData& data,
                                        const CRcSegmentAnswerInfo& answer) const {
    return IntegrateConcrete(segment, data, answer, false);
}

double CRcLevel2Calc::CalcConcreteMoment(const CRcSegmentBase& segment, const CRcSegmentStressData& data,
                                         const CRcSegmentAnswerInfo& answer) const {
    return IntegrateConcrete(segment, data, answer, true);
}

// ---- equilibrium and moment ----

double CRcLevel2Calc::CalcAxialResidual(const CRcSegmentBase& segment, const CRcSegmentStressData& data,
                                        CRcSegmentAnswerInfo& answer) const {
    const double x = answer.m_dX;
    const double epsC = answer.m_dEpsC;
    const double e = segment.m_dEpsSy * x / epsC;
    double bars = 0.0;
    if (m_pSection != nullptr) {
        bars = segment.m_nBarModel == 0
                   ? m_pSection->CalcLevel2RebarForce(m_nFace, m_nLumpedFaces, segment.m_dSigmaSy, x, e, IgnoreSideBars())
                   : m_pSection->CalcLevel2RebarForceByBar(m_nFace, segment.m_dSigmaSy, x, e, IgnoreSideBars());
    }
    answer.m_dEpsS = x > 0.0 ? (m_dD - x) * epsC / x : 0.0;
    return (CalcConcreteForce(segment, data, answer) + bars - answer.m_dN) * 0.001;
}

double CRcLevel2Calc::CalcSectionMoment(const CRcSegmentBase& segment, const CRcSegmentStressData& data,
                                        const CRcSegmentAnswerInfo& answer) const {
    const double x = answer.m_dX;
    const double e = segment.m_dEpsSy * x / answer.m_dEpsC;
    double bars = 0.0;
    if (m_pSection != nullptr) {
        bars = segment.m_nBarModel == 0
                   ? m_pSection->CalcLevel2RebarMoment(m_nFace, m_nLumpedFaces, segment.m_dSigmaSy, x, e, IgnoreSideBars())
                   : m_pSection->CalcLevel2RebarMomentByBar(m_nFace, segment.m_dSigmaSy, x, e, IgnoreSideBars());
    }
    return (CalcConcreteMoment(segment, data, answer) + bars) * (IsSI() ? 1e-6 : 1e-5);
}

template <class StrainAt>
CRcLevel2Calc::Search CRcLevel2Calc::SolveNeutralAxis(const CRcSegmentBase& segment, const CRcSegmentStressData& data,
                                                      CRcSegmentAnswerInfo& answer, double x0, StrainAt strainAt) {
    const double H = m_pSection != nullptr ? m_pSection->GetHeight() : 0.0;
    // Tension steel deeper than the section means that it has none: no point to find.
    if (!(H > 0.0) || !(m_dD > 0.0) || m_dD > H) return Search::Failed;
    const double step = 0.05 * H;
    auto residualAt = [&](double x) {
        answer.m_dX = x;
        answer.m_dEpsC = strainAt(x);
        return CalcAxialResidual(segment, data, answer);
    };

    double x = x0;
    double previous = residualAt(x);
    if (std::fabs(previous) < kForceTolerance) return Search::Found;
    for (int k = 0; k < kMaxLevel2Steps; ++k) {
        x += step;
        if (x >= m_dD) return Search::Failed;
        const double r = residualAt(x);
        if (std::fabs(r) < kForceTolerance) return Search::Found;
        if (r * previous < 0.0) {
            double lo = x - step, hi = x, rLo = previous;
            for (int i = 0; i < kMaxHalvings; ++i) {
                const double mid = (lo + hi) / 2.0;
                const double rMid = residualAt(mid);
                if (std::fabs(rMid) < kForceTolerance) return Search::Found;
                if (rMid * rLo < 0.0) {
                    hi = mid;
                } else {
                    lo = mid;
                    rLo = rMid;
                }
                if (hi - lo < kBisectionWidth) return Search::Found;
            }
            return Search::Found;
        }
        previous = r;
    }
    return Search::Failed;
}

// ---- points ----

int CRcLevel2Calc::CalcCrackPoint(const CRcSegmentBase& segment, CRcSegmentStressData& data,
                                  CRcSegmentAnswerInfo& answer, int setUp) {
    if (!ConcreteModelReady(segment, data, setUp)) return 0;
    const double f = IsSI() ? 1000.0 : 10.0;  // N/mm² to kN/m², kgf/cm² to tf/m²
    const double A = data.m_dArea, Z = data.m_dModulus, I = data.m_dInertia;
    answer.m_dN = m_dN;
    answer.m_dX = A;
    answer.m_dEpsC = Z;
    answer.m_dEpsS = I;
    answer.m_dM = (f * segment.m_dSigmaBt + m_dN / A) * Z;
    answer.m_dPhi = answer.m_dM / (f * segment.m_dEc * I);
    answer.m_nState = kLevel2Cracking;
    return std::isfinite(answer.m_dM) && std::isfinite(answer.m_dPhi) ? 1 : 0;
}

int CRcLevel2Calc::CalcSegment(const CRcSegmentBase& segment, CRcSegmentStressData& data,
                               CRcSegmentAnswerInfo& answer, int setUp) {
    if (!ConcreteModelReady(segment, data, setUp)) return 0;
    answer.m_dN = 1000.0 * m_dN;
    const double epsSy = segment.m_dEpsSy;
    const double d = m_dD;
    // The outermost tension bars at d just reach the yield strain.
    auto strainAt = [&](double x) { return epsSy * x / (d - x); };
    if (SolveNeutralAxis(segment, data, answer, 0.01 * d, strainAt) != Search::Found) return 0;
    answer.m_nState = kLevel2FirstYield;
    answer.m_dM = CalcSectionMoment(segment, data, answer);
    answer.m_dPhi = answer.m_dEpsC / (answer.m_dX / LengthPerMetre());
    answer.m_dEpsCompBar = (answer.m_dX - m_dDc) * answer.m_dEpsC / answer.m_dX;
    answer.m_dN = m_dN;
    return std::isfinite(answer.m_dM) && std::isfinite(answer.m_dPhi) ? 1 : 0;
}

int CRcLevel2Calc::CalcUltimatePoint(const CRcSegmentBase& segment, CRcSegmentStressData& data,
                                     CRcSegmentAnswerInfo& answer, int setUp) {
    if (!ConcreteModelReady(segment, data, setUp)) return 0;
    answer.m_dN = 1000.0 * m_dN;
    const double limit = UltimateLimitStrain(data);
    const double dc = m_dDc;
    const bool atBars = g_CodeEdition >= 3 && m_nExtremeFibreUltimate == 0;
    Search found = Search::Failed;
    if (atBars) {
        // The outermost compression bars reach the ultimate strain.
        // The abutment program starts its search 0.0001 beyond the bars, the pier program 0.000001.
        const double start = dc + (g_AbutmentProgram != 0 ? 0.0001 : 1e-6);
        found = SolveNeutralAxis(segment, data, answer, start, [&](double x) { return limit * x / (x - dc); });
    } else {
        found = SolveNeutralAxis(segment, data, answer, 0.001 * m_dD, [&](double) { return limit; });
    }
    if (found != Search::Found) return 0;
    answer.m_nState = kLevel2Ultimate;
    answer.m_dM = CalcSectionMoment(segment, data, answer);
    answer.m_dPhi = answer.m_dEpsC / (answer.m_dX / LengthPerMetre());
    answer.m_dEpsCompBar = atBars ? limit : (answer.m_dX - dc) * answer.m_dEpsC / answer.m_dX;
    answer.m_dN = m_dN;
    return std::isfinite(answer.m_dM) && std::isfinite(answer.m_dPhi) ? 1 : 0;
}

int CRcLevel2Calc::CalcYieldMoments(int direction, const CRcMember& member, const CRcSegmentBase& segment,
                                    std::span<CRcLevel2YieldItem* const> items, int sign) {
    const double momentSign = sign == 2 ? -1.0 : 1.0;
    for (CRcLevel2YieldItem* item : items) {
        if (item == nullptr || item->section == nullptr) return 0;
        m_pTies = item->ties;
        item->section->SetDirection(direction);
        item->section->CalcRebarSums(member, momentSign);
        m_pSection = item->section;
        m_nShapeKind = item->section->GetShapeKind();
        m_dN = item->N;
        CRcSegmentStressData data;
        CRcSegmentAnswerInfo answer;
        if (CalcSegment(segment, data, answer, 1) == 0) return 0;
        item->yieldMoment = answer.m_dM;
    }
    return 1;
}
