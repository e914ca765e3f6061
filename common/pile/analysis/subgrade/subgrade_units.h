#pragma once
// The unit factors of the subgrade-reaction formulas. Pile diameters are mm (SI) or cm, moduli and
// second moments N/mm², mm⁴ or kgf/cm², cm⁴; depths along the pile m. A kH derived from E0 comes out
// in kN/m³ or tf/m³, an entered kH is kN/m³ or kgf/cm³; β is 1/m. The averaged soil of the
// loading-width search is worked in m (SI) or cm.

struct SubgradeUnits {
    double ei;           // K_EI: β⁴ = kH·D/(4EI)·K_EI gives 1/m⁴ for a kH derived from E0
    double enteredKh;    // K_q: the further factor of an entered kH
    double diameter;     // K_D: diameter units per metre
    double e0;           // K_E: E0 times this is kN/m² or tf/m²
    double fourEI;       // K_4EI: 4EI divided by this is kN·m² or tf·m²
    double loadingWidth; // K_BH: a loading width in m times this is m or cm
    double metresPerX;   // the length unit of the loading-width search, in metres
    double d0;           // 0.3 m in the length unit of the search
    double tolerance;    // 0.0001 m in the length unit of the search
    double searchUnitsPerDiameterUnit;  // diameter units to the length unit of the search (1/1000 or 1)
    double betaOfAverage;               // β⁴ = kH·D/(4EI)·this for the averaged soil (1/m or 1/cm)

    static SubgradeUnits For(bool si) {
        if (si) return {1e6, 1.0, 1000.0, 1.0, 1e9, 1.0, 1.0, 0.3, 0.0001, 0.001, 1e6};
        return {1e5, 1000.0, 100.0, 10.0, 1e7, 100.0, 0.01, 30.0, 0.01, 1.0, 1.0};
    }
};
