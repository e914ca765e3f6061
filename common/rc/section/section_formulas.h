#pragma once
// Formulas that several section shapes share: the stress-block factor, the working record of the
// ultimate moment by strain compatibility, and the level-2 bar law and strip integral. The routines
// that work on a section itself are members of CRcBase (rc_base.h) and live in
// section_formulas.cpp.

class CRcSteelBarRectangleLevel2;

// π and 4 − π as the section library has always used them (π is not the closest double).
inline constexpr double kRcPi = 3.141592653589796;
inline constexpr double kRcFourMinusPi = 0.8584073464102042;

// Equivalent stress-block factor β for the design strength σck (current unit system): 0.8 up to
// 50 N/mm², 0.72 from 60 N/mm², linear between.
double StressBlockFactor(double sigmaCk);
// β of the closed-form ultimate moment of an equivalent rectangle and of the balanced
// reinforcement: the abutment program keeps 0.8 (0.85·0.8 = 0.68) whatever the strength.
double RectangleStressBlockFactor(double sigmaCk);

// Force of bars of `area` at depth y when the neutral axis lies at x and the bars yield at the
// distance e from it: area·σsy in compression, −area·σsy in tension, linear between. Inline: the
// bar-by-bar level-2 points call it for every bar at each trial neutral axis.
inline double BilinearBarForce(double x, double e, double y, double sigmaSy, double area) {
    if (y <= x - e) return area * sigmaSy;
    if (y < x + e) return area * sigmaSy * (x - y) / e;
    return -area * sigmaSy;
}
inline double BilinearBarMoment(double x, double e, double y, double sigmaSy, double area, double arm) {
    return arm * BilinearBarForce(x, e, y, sigmaSy, area);
}
// ∫ (s − c)² ds over 0 ≤ s ≤ t.
double StripSecondMoment(double c, double t);

// What a shape hands to CRcBase::SolveUltimateStrainState.
struct CRcUltimateSectionData {
    virtual ~CRcUltimateSectionData() = default;

    // Bilinear bar law: ±σsy beyond the yield strain, linear below (compression positive).
    double GetBarStress(double strain) const;

    double moment = 0.0;  // only its sign: M < 0.01 swaps the tension and compression faces
    double sigmaSy = 0.0; // written by the solver
    double epsSy = 0.0;   // written by the solver
    double b = 0.0;
    double h = 0.0;
    double hollowWidth = 0.0;
    double hollowHeight = 0.0;
    double Asc = 0.0;     // compression bars as one bar (centroid rule)
    double As = 0.0;      // tension bars as one bar (centroid rule)
    double dc = 0.0;      // d'
    double d = 0.0;
    const CRcSteelBarRectangleLevel2* side1 = nullptr;  // bar positions of the side faces, or null
    const CRcSteelBarRectangleLevel2* side2 = nullptr;
};
