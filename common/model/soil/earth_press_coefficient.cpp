// Coulomb and Mononobe-Okabe earth-pressure coefficients of CEarthPressInfo.

#include "common/model/text/design_rounding.h"
#include "common/model/geometry/angles.h"
#include "common/model/soil/earth_press_info.h"
#include "common/model/soil/earth_press_names.h"
#include "common/model/globals.h"
#include "common/model/text/name_tables.h"
#include "platform/core/message_service.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace {


void ShowCoefficientFailure(int passive, int seismic) {
    platform::ShowMessage(std::string("土圧係数の計算に失敗しました(") + GetEarthPressKindName(passive != 0 ? 1 : 0) +
                          ":" + GetLoadStateName(seismic != 0 ? 1 : 0, 1));
}

}  // namespace

int CEarthPressInfo::CalcCoefficient(int passive, int seismic, int slot, int recompute, int level1) {
    if (slot < 0 || slot > 1) return 0;
    const int kind = KindOf(passive, seismic);
    m_dK[kind][slot] = 0.0;
    const bool levelOneOrdinary = level1 != 0 && seismic == 0;

    // The newest edition takes the seismic and level-2 active coefficient of a sand as a0 + a1·kH,
    // from its table by the kind of sand or from a wedge with its peak and residual shear
    // resistance angles. A backfill without friction (φ 0: a clay standing on its cohesion) is none
    // of the table's sands: with the table it takes the Mononobe-Okabe coefficient below, as its
    // ordinary one is Coulomb's (the wedge stands on the peak and residual angles entered for it).
    const bool frictionless = !(m_dPhi > 0.0) && m_nLevel2ActiveMethod == 0;
    if (g_CodeEdition >= 4 && !levelOneOrdinary && !frictionless && (passive == 0 || m_nLevel2PassiveMethod == 1)) {
        CalcWallFriction(passive, seismic, -1.0, 0, 1, level1);
        CalcWallFriction(passive, seismic, m_dPhiPeak, 1, 1, level1);
        const int result = CalcLevel2Coefficient(passive, seismic, slot, recompute);
        if (result == 0 || passive != 0) return result;
        const double delta = CalcWallFriction(0, seismic, -1.0, 0, 1, level1);
        const double psi = (m_dTheta + delta) * kRadiansPerDegree;
        const double k = seismic != 0 ? m_dK[kKEA][slot] : m_dK[kKA][slot];
        m_dKV[seismic != 0] = RoundDesignValue(k * std::sin(psi), 3);
        m_dKH[seismic != 0] = RoundDesignValue(k * std::cos(psi), 3);
        return result;
    }

    double theta0 = 0.0;  // seismic angle atan(kH)
    if (!levelOneOrdinary && m_dKh[slot] > 0.00001) theta0 = std::atan(m_dKh[slot]);
    // The rule's δ is stored as it gives it; a passive wedge's friction acts the other way.
    const double rule = CalcWallFriction(passive, seismic, -1.0, 0, 1, level1);
    const double delta = passive != 0 ? PassiveWallFriction(rule) : rule;
    double alpha = m_dAlpha;
    if (passive != 0 && m_bPassiveLimit != 0) alpha = std::min(alpha, m_dAlphaLimit);

    const double phi = m_dPhi * kRadiansPerDegree;
    const double theta = m_dTheta * kRadiansPerDegree;
    const double d = delta * kRadiansPerDegree;
    const double a = alpha * kRadiansPerDegree;
    double c, h, dTerm, slopeTerm;
    if (passive == 0) {
        c = std::cos(phi - theta - theta0);
        h = std::cos(theta + d + theta0);
        dTerm = std::sin(phi + d);
        slopeTerm = phi - a;
    } else {
        c = std::cos(phi + theta - theta0);
        h = std::cos(theta + d - theta0);
        dTerm = std::sin(phi - d);
        slopeTerm = phi + a;
    }
    // A ground slope steeper than φ (or the seismic angle carrying φ - α - θ0 below zero) takes
    // sin(φ - α - θ0) as 0: the wedge then leans on the slope alone, and the backfill keeps its
    // earth pressure.
    const double e = slopeTerm - theta0;
    const double s = e < 0.0 ? 0.0 : std::sin(e);
    const double t = std::cos(theta - a);
    const double r = h * t == 0.0 ? -1.0 : dTerm * s / (h * t);
    if (r < 0.0) {
        ShowCoefficientFailure(passive, seismic);
        return 0;
    }
    const double g = passive != 0 ? 1.0 - std::sqrt(r) : 1.0 + std::sqrt(r);
    const double k = c * c / (std::cos(theta) * std::cos(theta) * std::cos(theta0) * h * g * g);
    // A passive wedge with √r ≥ 1 has no finite resistance; neither has a vertical wall back.
    if (g <= 0.0 || !std::isfinite(k)) {
        ShowCoefficientFailure(passive, seismic);
        return 0;
    }
    m_dK[kind][slot] = RoundDesignValue(k, 3);

    if (passive == 0) {
        const double psi = theta + d;
        m_dKV[seismic != 0] = RoundDesignValue(m_dK[kind][slot] * std::sin(psi), 3);
        m_dKH[seismic != 0] = RoundDesignValue(m_dK[kind][slot] * std::cos(psi), 3);
    }
    return 1;
}

std::string CEarthPressInfo::SeismicBelowOrdinaryNote() const {
    const double ordinary = m_dK[kKA][0], seismic = m_dK[kKEA][0];
    if (!(ordinary > 0.0) || !(seismic > 0.0) || !(seismic < ordinary)) return std::string();
    char text[160];
    std::snprintf(text, sizeof text, "※地震時の主働土圧係数 KEA=%.3f が常時の主働土圧係数 KA=%.3f を下回っています", seismic,
                  ordinary);
    return text;
}
