#pragma once
// Level-2 earthquake: the standard horizontal seismic coefficient from the natural period and the
// correction factors, all by the current design-standard edition (g_CodeEdition).

// Ground: 1 type Ⅱ, 2 type Ⅲ, any other value type Ⅰ. T the natural period in s. Not rounded.
// NaN when T is negative or not finite (no coefficient exists for such a period).
double StandardSeismicCoefficient(int typeII, int ground, double T);
// The type-I value, rounded to 2 decimals.
double StandardSeismicCoefficientTypeI(int ground, double T);
// cR, the factor for the vibration characteristics of the check before edition index 3
// (khc = cI·cz·cR·khc0 with khc0 = 1.0): the spectral shape that the type-I coefficient took over,
// rounded to 2 decimals.
double VibrationFactorCr(int ground, double T);
// 1.0 zone Ａ (0), 0.85 zone Ｂ (1), 0.7 otherwise.
double ZoneFactor(int zone);
// 0.8 for a second-grade (class B) bridge, else 1.0.
double ImportanceFactor(int secondGrade);
// Safety factor of the ductility check.
double DuctilitySafetyFactor(int classB, int typeII);
// 0.6 type I (0), 0.8 type II (1), 1.0 otherwise (−1: no alternating cyclic loading).
double CyclicLoadingFactor(int type);
