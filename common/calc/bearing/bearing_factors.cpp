#include "common/calc/bearing/bearing_factors.h"

#include "common/model/text/design_rounding.h"
#include "common/calc/bearing/bearing_factor_tables.h"
#include "common/model/globals.h"
#include "platform/core/message_service.h"

#include <algorithm>
#include <cmath>

ZW_IMPLEMENT_PERSISTENT(CBCFactor, platform::PersistentObject, 0)

namespace bearing_factors_detail {

namespace T = bearing_tables;

// The warnings the user may switch off for the rest of the run.
enum Warning { kBeta, kPhi, kTanTheta, kRatioPhi, kWarningCount };

int& WarningSwitch(Warning which) {
    static int switches[kWarningCount] = {1, 1, 1, 1};
    return switches[which];
}

const char* WarningText(Warning which) {
    switch (which) {
    case kBeta: return "斜面の傾斜角βが適用範囲を越えました\n※以降,このﾒｯｾｰｼﾞを表示しない場合は「はい」をｸﾘｯｸ";
    case kPhi: return "せん断抵抗角φが適用範囲を越えました\n※以降,このﾒｯｾｰｼﾞを表示しない場合は「はい」をｸﾘｯｸ";
    case kTanTheta: return "tanθが適用範囲を越えました\n※以降,このﾒｯｾｰｼﾞを表示しない場合は「はい」をｸﾘｯｸ";
    default:
        return "γβ=0のｸﾞﾗﾌのせん断抵抗角φが適用範囲を越えました\n※以降,このﾒｯｾｰｼﾞを表示しない場合は「はい」をｸﾘｯｸ";
    }
}

// The caption of the running program's calculation messages.
const char* WarningCaption() { return g_AbutmentProgram != 0 ? "Tamsolo for Windows" : "Velquin for Windows"; }

void Warn(Warning which) {
    if (WarningSwitch(which) != 1) return;
    const platform::MessageAnswer answer = platform::Messages().Show(
        WarningText(which), WarningCaption(), platform::MessageIcon::Warning, platform::MessageButtons::YesNo);
    if (answer == platform::MessageAnswer::Yes) WarningSwitch(which) = 0;
}

// floor(v) as an index of a table whose last index is last: clamped while it is still a double, so
// that an argument far beyond the graph (or one that is not a number, which counts as 0) never
// becomes an integer that an int cannot hold.
int ClampedFloor(double v, int last) {
    const double line = std::floor(v);
    if (!(line > 0.0)) return 0;
    return line >= last ? last : static_cast<int>(line);
}

// The lower and upper grid lines around an argument; an argument on a grid line has it for both.
struct GridPair {
    int lower;
    int upper;
};

GridPair GridOf(double value, double perLine, double epsilon, double tolerance, int last, Warning warning) {
    // One line past the last tells an argument beyond the graph from one on its last line.
    int lower = ClampedFloor(value * perLine + epsilon, last + 1);
    int upper = std::fabs(value - lower / perLine) < tolerance ? lower : lower + 1;
    if (lower > last || upper > last) {
        lower = std::min(lower, last);
        upper = std::min(upper, last);
        Warn(warning);
    }
    return {lower, upper};
}

// floor((β + 0.000001)·0.1) and floor((φ + 0.000001)·0.2).
GridPair BetaGrid(double beta) { return GridOf(beta, 0.1, 0.0000001, 0.001, 6, kBeta); }
GridPair PhiGrid(double phi) { return GridOf(phi, 0.2, 0.0000002, 0.001, 9, kPhi); }

// A graph value on the logarithmic scale of the graphs.
double LogScale(double v) { return std::log10(v) + 1.0; }

// Nc of one graph at (φ rows, tanθ column k and k + 1) on the log scale; 0 when a pair along
// tanθ leaves the graph.
double NcTableValue(const T::NcGraph& graph, GridPair phi, double phiWeight, int k, int k1, double tWeight) {
    const auto along = [&](int row, double& out) {
        const double a = graph.values[row][k], b = graph.values[row][k1];
        if (a * b <= 0.0) return false;
        out = LogScale(a) + (LogScale(b) - LogScale(a)) * tWeight;
        return true;
    };
    double lower = 0.0, upper = 0.0;
    if (!along(phi.lower, lower) || !along(phi.upper, upper)) return 0.0;
    return lower + (upper - lower) * phiWeight;
}

// The graph's boundary at tanθ on the log scale; -1 beyond its last point.
double NcBoundaryValue(const T::NcGraph& graph, double tanTheta) {
    for (int i = 0; i < 10; ++i) {
        if (!(graph.boundary[i][0] > tanTheta)) continue;
        if (i == 0) return LogScale(graph.boundary[0][1]);
        const double x0 = graph.boundary[i - 1][0], x1 = graph.boundary[i][0];
        const double l0 = LogScale(graph.boundary[i - 1][1]), l1 = LogScale(graph.boundary[i][1]);
        return l0 + (l1 - l0) * (tanTheta - x0) / (x1 - x0);
    }
    return -1.0;
}

// One cell of a slope graph's row between the tanθ columns k and k1. A row is read on the log scale
// where it lies above 1 and plainly below; its limit e, where it falls through 1, splits the cell.
// The result is a log-scale value when above 1, else a plain one.
double SlopeCellValue(const T::SlopeNgammaRow& row, double t, int k, int k1) {
    const double e = row.limit, h = 0.1 * k, g = 0.1 * (k + 1);
    double sx = h, sv = row.values[k], ex = 0.1 * k1, ev = row.values[k1];
    if (t > e && e > h) {
        sx = e;
        sv = 1.0;
    }
    if (t <= e && e < g) {
        ex = e;
        ev = 1.0;
    }
    const auto scaled = [](double v) { return v > 1.0 ? LogScale(v) : v; };
    if (k1 == k || !(ex - sx > 0.0)) return scaled(sv);
    const double w = (t - sx) / (ex - sx);
    if (sv >= 1.0 && ev >= 1.0) return LogScale(sv) + (LogScale(ev) - LogScale(sv)) * w;
    return sv + (ev - sv) * w;
}

double SlopeTableValue(int betaIndex, double phi, GridPair rows, double t, int k, int k1) {
    const T::SlopeNgammaRow* table = T::kSlopeNgamma[betaIndex];
    int lower = rows.lower, upper = rows.upper;
    while (lower >= 0 && table[lower].present == 0) --lower;
    while (upper <= 9 && table[upper].present == 0) ++upper;
    if (lower < 0 && upper > 9) return 0.0;
    if (lower < 0) return SlopeCellValue(table[upper], t, k, k1);
    if (upper > 9) return SlopeCellValue(table[lower], t, k, k1);
    const double vl = SlopeCellValue(table[lower], t, k, k1);
    if (table[upper].phi == table[lower].phi) return vl;
    const double vu = SlopeCellValue(table[upper], t, k, k1);
    return vl + (vu - vl) * (phi - table[lower].phi) / (table[upper].phi - table[lower].phi);
}

}  // namespace bearing_factors_detail

using namespace bearing_factors_detail;

void ResetBearingFactorWarnings() {
    for (int i = 0; i < kWarningCount; ++i) WarningSwitch(static_cast<Warning>(i)) = 1;
}

std::string BearingGraphSetName(int flag) { return flag != 0 ? "旧ｸﾞﾗﾌ値" : "新ｸﾞﾗﾌ値"; }

namespace bearing_factors_detail {

double ReadNc(int graphSet, double beta, double phi, double tanTheta, int secondTable, bool warnTanTheta) {
    const GridPair b = BetaGrid(beta);
    const GridPair f = PhiGrid(phi);
    const int k = ClampedFloor(tanTheta * 10.0 + 0.000001, 18);
    if (warnTanTheta && tanTheta * 10.0 > 18.000001) Warn(kTanTheta);
    const int k1 = std::min(k + 1, 18);
    const double tWeight = tanTheta * 10.0 - k;
    const double phiWeight = phi * 0.2 - f.lower;

    double table[2] = {}, edge[2] = {};
    const int indices[2] = {b.lower, b.upper};
    for (int i = 0; i < 2; ++i) {
        const bool second = indices[i] == 0 && (secondTable != 0 || graphSet != 0);
        const T::NcGraph& graph = second ? T::kNcSecondBeta0 : T::kNcGraphs[indices[i]];
        table[i] = NcTableValue(graph, f, phiWeight, k, k1, tWeight);
        edge[i] = NcBoundaryValue(graph, tanTheta);
    }
    const double betaWeight = beta * 0.1 - b.lower;
    const double value = table[0] + (table[1] - table[0]) * betaWeight;
    const double boundary = edge[0] + (edge[1] - edge[0]) * betaWeight;
    if (boundary > value || value < 1.0) return 0.0;
    return RoundDesignValue(std::pow(10.0, value - 1.0), 2);
}

}  // namespace bearing_factors_detail

double CBCFactor::GetNc(double beta, double phi, double tanTheta, int secondTable) const {
    return ReadNc(m_nGraphSet, beta, phi, tanTheta, secondTable, true);
}

double CBCFactor::ReadNcGraph(double beta, double phi, double tanTheta) const {
    return ReadNc(m_nGraphSet, beta, phi, tanTheta, 0, false);
}

double CBCFactor::GetNgamma(double phi, double tanTheta) const {
    if (!(tanTheta >= 0.0 && tanTheta <= 1.0)) return 0.0;
    const auto& table = m_nGraphSet != 0 ? T::kNgammaOld : T::kNgammaNew;
    const int i = ClampedFloor((phi + 0.000001) * 0.2, 9);
    const int j = ClampedFloor(tanTheta * 20.0, 20);
    const auto rowValue = [&](int row, double& out) {
        const double a = table[row][j], b = table[row][j + 1];
        if (b < 0.0000001 || a <= 0.0) return false;
        out = std::log10(a) + (std::log10(b) - std::log10(a)) * (tanTheta - 0.05 * j) * 20.0;
        return true;
    };
    double l = 0.0;
    if (i < 9) {
        double l1 = 0.0, l2 = 0.0;
        if (!rowValue(i, l1) || !rowValue(i + 1, l2)) return 0.0;
        l = l1 + (l2 - l1) * (phi - 5.0 * i) * 0.2;
    } else {
        if (phi >= 50.0) Warn(kPhi);
        if (!rowValue(9, l)) return 0.0;
    }
    const double ngamma = std::pow(10.0, l);
    // The graphs end at their lower limit.
    const int p = ClampedFloor(10.0 * tanTheta, 10);
    double limit = T::kNgammaLowerLimit[p];
    if (p < 10) {
        const double l0 = std::log10(T::kNgammaLowerLimit[p]), l1 = std::log10(T::kNgammaLowerLimit[p + 1]);
        limit = std::pow(10.0, l0 + (l1 - l0) * (tanTheta - 0.1 * p) * 10.0);
    }
    if (ngamma < limit) return 0.0;
    return RoundDesignValue(ngamma, 2);
}

double GetSlopeNgamma(double beta, double phi, double tanTheta) {
    const GridPair b = BetaGrid(beta);
    const GridPair f = PhiGrid(phi);
    const GridPair t = GridOf(tanTheta, 10.0, 0.000001, 0.00001, 18, kTanTheta);
    const double lower = SlopeTableValue(b.lower, phi, f, tanTheta, t.lower, t.upper);
    const double upper = SlopeTableValue(b.upper, phi, f, tanTheta, t.lower, t.upper);
    double value = lower + (upper - lower) * (beta * 0.1 - b.lower);
    if (value > 1.0) value = std::pow(10.0, value - 1.0);
    return RoundDesignValue(value, 2);
}

double CalcNq(double phi, double c, double x, double tanTheta) {
    constexpr double kQuarterPi = 0.785398163397449;
    constexpr double kThreeQuarterPi = 2.3561944901923466;
    const double radians = phi * 0.01745329251994331;
    const double theta = std::atan(tanTheta);
    const double a = std::cos(theta);
    bool tooSteep = false;
    double d = 0.0;
    if (a != 0.0) {
        const double r = 1.0 - std::cos(radians) * std::cos(radians) / (a * a);
        if (r > 0.0) {
            d = 1.0 + std::sqrt(r);
        } else {
            d = 1.0;
            tooSteep = true;
        }
    }
    const double e = d * a;
    const double denominator = std::sin(theta) * e;
    const double turn = denominator != 0.0 ? std::atan((std::sin(radians) + 1.0 - a * e) / denominator) : 0.0;
    const double alpha = turn + radians / 2.0 + kQuarterPi;
    const double nq = (1.0 + std::sin(radians) * std::sin(2.0 * alpha - radians)) *
                      std::exp(2.0 * (radians / 2.0 + kThreeQuarterPi - alpha) * std::tan(radians)) /
                      (1.0 - std::sin(radians));
    if (!std::isfinite(nq)) return 0.0;
    const double rounded = RoundDesignValue(nq, 2);
    if (!tooSteep) return rounded;
    // Beyond φ only a cohesive ground carries the load, up to the graph's limit.
    if (!(c > 0.0) || phi > 30.0) return 0.0;
    const double ratio = x / c;
    if (ratio > 4.0) return 0.0;
    const double dClamped = std::max(ratio, 0.0);
    const int j = ClampedFloor(dClamped, 4);
    const int j1 = std::min(j + 1, 4);
    const int i = ClampedFloor(phi * 0.2, 6);
    const int i1 = std::min(i + 1, 6);
    const auto inD = [&](int row) {
        return T::kNqInclinationLimit[row][j] + (T::kNqInclinationLimit[row][j1] - T::kNqInclinationLimit[row][j]) * (dClamped - j);
    };
    const double limit = inD(i) + (inD(i1) - inD(i)) * (phi - 5.0 * i) * 0.2;
    return tanTheta <= limit ? rounded : 0.0;
}

double GetGammaBeta0Ratio(double phi) {
    if (phi < 0.0) phi = 0.0;
    if (phi > 45.0) {
        Warn(kRatioPhi);
        phi = 45.0;
    }
    const int i = ClampedFloor(phi * 0.2, 9);
    if (i == 9) return T::kGammaBeta0Ratio[9];
    return T::kGammaBeta0Ratio[i] + (phi - 5.0 * i) * (T::kGammaBeta0Ratio[i + 1] - T::kGammaBeta0Ratio[i]) * 0.2;
}

