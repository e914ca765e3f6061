#include "common/rc/section/section_formulas.h"

#include "common/model/globals.h"
#include "common/model/units.h"
#include "common/rc/level2/level2_bar_layout.h"
#include "common/rc/section/rc_base.h"
#include "common/rc/materials/rc_member.h"
#include "common/rc/check/rc_need_as.h"
#include "common/rc/level2/rc_segment_records.h"
#include "common/rc/check/rc_stress_answer.h"
#include "common/rc/materials/steel_bar_allow_info.h"
#include "common/rc/section/section_root_search.h"
#include "platform/core/checked_integer.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

namespace {

// Integer part plus 1 when it differs: the rounding-up of the arrangement rules.
long long RoundUp(double v) {
    const double whole = std::trunc(v);
    return platform::TruncateToInteger<long long>(whole) + (whole != v ? 1 : 0);
}

// Both roots (−b ∓ √(b² − 4ac)) / 2a; empty when they are not real and finite.
std::optional<std::pair<double, double>> QuadraticRoots(double a, double b, double c) {
    const double discriminant = b * b - 4.0 * a * c;
    if (!(discriminant >= 0.0) || a == 0.0) return std::nullopt;
    const double root = std::sqrt(discriminant);
    const std::pair<double, double> roots{(-b - root) / (2.0 * a), (-b + root) / (2.0 * a)};
    if (!std::isfinite(roots.first) || !std::isfinite(roots.second)) return std::nullopt;
    return roots;
}

// Upward steps of the strain search: 0.05 h a step reaches d long before, unless d is absurd.
constexpr int kMaxStrainSteps = 1000;
}  // namespace

double StressBlockFactor(double sigmaCk) {
    const double s = IsSI() ? sigmaCk : sigmaCk * 0.1;
    if (s <= 50.0) return 0.8;
    if (s >= 60.0) return 0.72;
    return 0.8 - (s - 50.0) * ((0.8 - 0.72) / 10.0);
}

double RectangleStressBlockFactor(double sigmaCk) {
    return g_AbutmentProgram != 0 ? 0.8 : StressBlockFactor(sigmaCk);
}

double StripSecondMoment(double c, double t) { return t * c * c - t * t * c + t * t * t / 3.0; }

double CRcUltimateSectionData::GetBarStress(double strain) const {
    if (std::fabs(strain) >= epsSy) return std::copysign(sigmaSy, strain);
    return strain * sigmaSy / epsSy;
}

int CRcBase::CalcUncrackedStresses(const CRcMember& member, CRcStressAnswerInfo* answer, double fullDepth) const {
    const double n = member.m_material.m_dModularRatio;
    const double N = answer->m_dAxialForce;
    const double c = N * 1000.0 / answer->m_dTransformedArea;
    // Without eccentricity there is no bending, whatever stiffness the section has against it.
    const double k = N * answer->m_dE == 0.0 ? 0.0 : N * answer->m_dE * 1000.0 / answer->m_dIi;
    answer->m_dSigmaC = c + k * answer->m_dYc;
    answer->m_dSigmaC2 = c - k * answer->m_dYt;
    answer->m_dSigmaS = -(c - k * (GetTensionBarDepth() - answer->m_dYc)) * n;
    answer->m_dSigmaSC = -(c + k * (answer->m_dYc - GetCompressionBarDepth())) * n;
    if (N > -0.00001) {
        answer->m_nStressState = kStressFullCompression;
        answer->m_dX = fullDepth;
    } else {
        answer->m_nStressState = kStressFullTension;
        answer->m_dX = 0.0;
    }
    for (double v : {answer->m_dSigmaC, answer->m_dSigmaC2, answer->m_dSigmaS, answer->m_dSigmaSC}) {
        if (!std::isfinite(v)) {
            answer->ClearSolution();
            answer->m_nStressState = kStressFailed;
            return 0;
        }
    }
    return 1;
}

int CRcBase::StoreCrackedStresses(const CRcMember& member, CRcStressAnswerInfo* answer, double x,
                                  double sigmaC) const {
    const double n = member.m_material.m_dModularRatio;
    const double sigmaS = n * sigmaC * (GetTensionBarDepth() - x) / x;
    const double sigmaSc = -n * sigmaC * (x - GetCompressionBarDepth()) / x;
    return StoreCrackedSolution(answer, x, sigmaC, sigmaS, sigmaSc);
}

int CRcBase::StoreCrackedSolution(CRcStressAnswerInfo* answer, double x, double sigmaC, double sigmaS,
                                  double sigmaSc) {
    for (double v : {x, sigmaC, sigmaS, sigmaSc})
        if (!std::isfinite(v)) return 0;
    answer->m_dX = x;
    answer->m_dSigmaC = sigmaC;
    answer->m_dSigmaS = sigmaS;
    answer->m_dSigmaSC = sigmaSc;
    answer->m_nStressState = kStressPartialCompression;
    return 1;
}

bool CRcBase::BeginStresses(const CRcMember& member, CRcStressAnswerInfo* answer) {
    answer->ClearSolution();
    if (CalcSectionProperties(member, answer) != 0) return true;
    answer->m_nStressState = kStressFailed;  // no section to solve: never leave an earlier state
    return false;
}

TransformedSteel CRcBase::TrialRebarSums(const CRcMember& member, const CRcCoverPair& covers, double M, double As,
                                         double h) {
    const double Asc = GetTrialCompressionArea(member, As);
    const bool negative = M < 0.0;
    const double yt = h - (negative ? covers.m_dCover1 : covers.m_dCover0);
    const double yc = negative ? covers.m_dCover0 : covers.m_dCover1;
    const double n = member.m_material.m_dModularRatio;
    return {n * (As + Asc), n * (As * yt + Asc * yc), n * (As * yt * yt + Asc * yc * yc)};
}

double CRcBase::GetTrialCompressionArea(const CRcMember& member, double As) {
    if (member.m_nIgnoreCompressionBars != 0) return 0.0;
    switch (member.m_nTrialCompressionBars) {
    case 0: return 0.0;
    case 1: return As * 0.5;
    default: return As;
    }
}

int CRcBase::CalcSetCount(CRcNeedAsRecord* record, int group, double barArea, int* sets, double requiredArea) {
    record->m_nBarCount = 0;
    record->m_nSetCount = 0;
    record->m_nWidthBars = 0;
    record->m_nArcBars = 0;
    *sets = 0;
    double needed = requiredArea / barArea;
    // A bar without area or a required area beyond any count cannot be arranged.
    if (!(barArea > 0.0) || !std::isfinite(needed) || needed > INT_MAX / 4 || group <= 0) return 0;
    needed = std::max(needed, 1.0);
    record->m_dNeededBars = needed;
    // A whole count of bars stays whole: the area of three bars, as a product of doubles, may land
    // a few units of the last place above 3 bars.
    const long long bars = RoundUp(needed - 1e-9);
    long long m = std::max(RoundUp(2.0 * static_cast<double>(bars) / group), 1LL);
    if (group % 2 != 0 && m % 2 != 0) ++m;
    *sets = static_cast<int>(m);
    return 1;
}

void CRcBase::StoreArrangement(const CRcMember& member, CRcNeedAsRecord* record, int group, double barArea, int sets) {
    record->m_nBarCount = platform::TruncateToInteger<int>(group * sets * 0.5);
    record->m_dProvidedArea =
        member.m_nBarGroupSetting != 0 ? barArea * record->m_dNeededBars : record->m_nBarCount * barArea;
    record->m_dPitchCopy = record->m_dPitch;
}

int CRcBase::RoundBarCount(const CRcMember& member, int group, int count) {
    // A rounding count below 1 is shown, and therefore meant, as 1 bar.
    const int c = std::max(member.m_nBarRoundingCount, 0) + 1;
    int rounded = std::max(count, 4);
    if (rounded % c != 0) rounded += c - rounded % c;
    if (group % 2 != 0 && rounded % 2 != 0) rounded += c;
    return rounded;
}

void CRcBase::CalcLoopPitch(CRcNeedAsRecord* record, int layers, int group, double R, double B, double H) {
    record->m_dPitch = -1.0;
    if (group <= 0) return;
    double l = record->m_dFirstCover;
    double s1 = B - 2.0 * R;
    double s2 = H - 2.0 * R;
    for (int i = 0; i < layers; i += 2) {
        double u = R - l;
        if (u < 0.0) {  // the loop lies inside the corner radius: straight sides only
            u = 0.0;
            s1 = B - 2.0 * l;
            s2 = H - 2.0 * l;
        }
        double p = 2.0 * (kRcPi * u + s1 + s2) / group;
        if (i + 1 == layers) p *= 2.0;
        if (record->m_dPitch < 0.0 || p < record->m_dPitch) record->m_dPitch = p;
        l += record->m_dLayerPitch;
    }
}

int CRcBase::SplitLoopBars(CRcNeedAsRecord* record, int group, int bars, double r, double B, double H) {
    const double s1 = B - 2.0 * r;
    const double s2 = H - 2.0 * r;
    const double perimeter = 2.0 * (s1 + s2) + 2.0 * kRcPi * r;
    if (!(perimeter > 0.0)) {
        record->m_nArcBars = record->m_nWidthBars = record->m_nSetCount = 0;
        return 0;
    }
    const bool odd = group % 2 != 0;
    auto even = [](long long v) { return v % 2 != 0 ? v + 1 : v; };
    long long arc = even(RoundUp(bars * 2.0 * kRcPi * r / perimeter));
    if (odd && arc % 4 != 0) arc += 2;
    long long width = RoundUp(bars * s1 / perimeter);
    long long height = RoundUp(bars * s2 / perimeter);
    if (odd) {
        width = even(width);
        height = even(height);
    }
    record->m_nArcBars = static_cast<int>(arc);
    record->m_nWidthBars = static_cast<int>(width);
    record->m_nSetCount = static_cast<int>(height);
    return static_cast<int>(arc + 2 * (width + height));
}

std::optional<double> CRcBase::CalcRectUltimateMoment(const CRcMember& member, const CRcRectUltimateInputs& in) {
    const CRcMaterial& material = member.m_material;
    const double sigmaSy = material.m_rebarAllow.GetValue(kSteelAllowYield);
    const double T = sigmaSy * in.As;
    const double Cs = material.m_dSteelModulus * material.m_dUltimateStrain * in.Asc;
    const double beta = RectangleStressBlockFactor(material.m_dDesignStrength);
    const double k = 0.85 * material.m_dDesignStrength;
    const double t = k * in.b * beta;
    const double h = in.h;
    constexpr double tol = 0.0001;

    double hw = in.hollowWidth;
    double hh = in.hollowHeight;
    double l = h / 2.0;  // depth where the hollow part begins
    if (hh > 0.0 && hw > 0.0) {
        l = std::max((h - hh) / 2.0, 0.0);
    } else {
        hw = 0.0;
        hh = 0.0;
    }

    // Force balance t·x² + o·x + A = 0: concrete block, elastic compression bars at εcu·(x − d')/x,
    // yielded tension bars, the axial force.
    const double o = Cs - T - in.N;
    const double A = -Cs * in.dc;
    const auto solid = QuadraticRoots(t, o, A);
    if (!solid) return std::nullopt;
    const auto [w, D] = *solid;
    double x = 0.0;
    if (0.0 < w && w <= l + tol) {
        x = D <= l + tol ? D : w;
    } else if (0.0 < D && D <= l + tol) {
        x = D;
    } else {
        // The block reaches into the hollow part.
        const double G = t - k * hw * beta;
        const double F = l * hw * k + o;
        const auto inHollow = QuadraticRoots(G, F, A);
        if (inHollow && l <= inHollow->first && inHollow->first <= l + hh + tol) {
            x = inHollow->second <= l + hh + tol ? inHollow->second : inHollow->first;
        } else if (inHollow && l <= inHollow->second && inHollow->second <= l + hh + tol) {
            x = inHollow->second;
        } else {
            // The block passes the hollow part.
            const auto past = QuadraticRoots(t, o - k * hw * hh, A);
            if (!past) return std::nullopt;
            x = past->first >= l + hh ? past->first : past->second;
        }
    }
    if (!(x >= 0.0)) return std::nullopt;  // no compression zone balances the forces

    const double a = beta * x;
    // A block that covers the whole hollow part has no hollow moment about mid-depth.
    const double Eh = hw > 0.0 && hh > 0.0 && l < a && a < l + hh ? k * hw * (a - l) * (h - l - a) / 2.0 : 0.0;
    const double barsInCompression = Cs == 0.0 ? 0.0 : Cs * (x - in.dc) / x * (h / 2.0 - in.dc);
    const double Mu = (barsInCompression + T * (in.d - h / 2.0) + t * x * (h / 2.0 - 0.4 * x) - Eh) / MomentFactor();
    if (!std::isfinite(Mu)) return std::nullopt;
    return Mu;
}

double CRcBase::CalcStrainResidual(const CRcMember& member, CRcUltimateSectionData* data,
                                   CRcSegmentAnswerInfo* answer, int direction) {
    const double sigmaCk = member.m_material.m_dDesignStrength;
    const double h = data->h;
    const double x = answer->m_dX;
    const double a = StressBlockFactor(sigmaCk) * x;
    const double C = 0.85 * sigmaCk * data->b * a;
    const double Mc = C * (h - a) / 2.0;
    double Ch = 0.0;
    double Mh = 0.0;
    const double top = (h - data->hollowHeight) / 2.0;
    if (a > top && data->hollowHeight > 0.0001 && data->hollowWidth > 0.0001) {
        const double depth = std::min(a - top, data->hollowHeight);
        Ch = 0.85 * sigmaCk * data->hollowWidth * depth;
        Mh = (h / 2.0 - top - depth / 2.0) * Ch;
    }

    const bool positive = data->moment >= 0.01;
    const int tensionFace = direction == 0 ? (positive ? kFaceUpper : kFaceLower) : (positive ? kFaceLeft : kFaceRight);
    const int compressionFace = tensionFace ^ 1;  // the other face of the pair
    const bool withCompressionBars = UsesCompressionRebar(member) != 0;
    auto strainAt = [&](double y) { return answer->m_dEpsC * (x - y) / x; };
    double Fs = 0.0, Gs = 0.0, Fc = 0.0, Gc = 0.0;
    auto addBars = [&](double y, double area, double& force, double& moment) {
        const double f = data->GetBarStress(strainAt(y)) * area;
        force += f;
        moment += f * (h / 2.0 - y);
    };

    if (member.m_material.m_nRebarCheckPosition == 1) {
        addBars(data->d, data->As, Fs, Gs);
        if (withCompressionBars) addBars(data->dc, data->Asc, Fc, Gc);
    } else {
        if (const CRcSteelBarDan* layout = GetBarLayout(tensionFace)) {
            for (int i = 0; i < layout->GetLayerCount(); ++i) {
                const CRcSteelBarInfo* layer = layout->GetLayer(i);
                addBars(h - layer->GetCover(), layer->GetLayerArea(), Fs, Gs);
            }
        }
        if (withCompressionBars) {
            if (const CRcSteelBarDan* layout = GetBarLayout(compressionFace)) {
                for (int i = 0; i < layout->GetLayerCount(); ++i) {
                    const CRcSteelBarInfo* layer = layout->GetLayer(i);
                    addBars(layer->GetCover(), layer->GetLayerArea(), Fc, Gc);
                }
            }
        }
        for (const CRcSteelBarRectangleLevel2* side : {data->side1, data->side2}) {
            if (side == nullptr) continue;
            for (int i = 0; i < side->GetLayerCount(); ++i) {
                const CRcSteelBarSuitePosition* layer = side->GetLayer(i);
                if (layer->IsRangeOn() == 0) continue;
                for (int j = 0; j < layer->GetBarCount(); ++j) {
                    const bool counted =
                        j < layer->GetFirstCount() || (layer->GetStartNumber() >= 1 && j >= layer->GetStartNumber() - 1);
                    if (!counted) continue;
                    const double p = layer->GetBarPosition(j);
                    addBars(positive ? h / 2.0 - p : h / 2.0 + p, layer->GetBarArea(), Fs, Gs);
                }
            }
        }
    }
    answer->m_dM = Mc - Mh + Gc + Gs;
    return C - Ch + Fc + Fs - answer->m_dN;
}

int CRcBase::SolveUltimateStrainState(const CRcMember& member, CRcUltimateSectionData* data,
                                      CRcSegmentAnswerInfo* answer, int direction) {
    const CRcMaterial& material = member.m_material;
    data->sigmaSy = material.m_rebarAllow.GetValue(kSteelAllowYield);
    // Without a steel modulus or a depth there is no strain state to look for.
    if (!(material.m_dSteelModulus > 0.0) || !(data->h > 0.0)) return 0;
    data->epsSy = data->sigmaSy / material.m_dSteelModulus;
    answer->m_dEpsC = material.m_dUltimateStrain;
    constexpr double kForceTolerance = 0.001;
    auto residualAt = [&](double x) {
        answer->m_dX = x;
        return CalcStrainResidual(member, data, answer, direction);
    };

    double x = 0.0001;
    double previous = residualAt(x);
    if (std::fabs(previous) < kForceTolerance) return 1;
    const double step = 0.05 * data->h;
    double r = previous;
    for (int steps = 0;; ++steps) {
        x += step;
        if (x >= data->d || steps >= kMaxStrainSteps) return 0;
        r = residualAt(x);
        if (std::fabs(r) < kForceTolerance) return 1;
        if (r * previous < 0.0) break;
        previous = r;
    }
    double lo = x - step;
    double hi = x;
    for (int halvings = 0; halvings < kMaxHalvings; ++halvings) {
        if (std::fabs(hi - lo) < 0.00001) return 1;
        x = (lo + hi) / 2.0;
        r = residualAt(x);
        if (std::fabs(r) < kForceTolerance) return 1;
        if (r * previous < 0.0) {
            hi = x;
        } else {
            lo = x;
            previous = r;
        }
    }
    return 0;
}

int CRcBase::CompactBarLayers(CRcSteelBarDan* layout) {
    const int former = layout->GetLayerCount();
    int kept = 0;
    for (int i = 0; i < former; ++i) {
        const CRcSteelBarInfo* layer = layout->GetLayer(i);
        if (!(layer->GetLayerArea() > 0.0)) continue;
        if (kept != i) layout->GetLayer(kept)->Copy(layer);
        ++kept;
    }
    layout->SetLayerCount(kept);
    return former;
}
