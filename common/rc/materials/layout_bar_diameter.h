#pragma once
// Nominal bar diameters of a face layout, looked up by bar name in a grade's bar list of the
// steel-bar table (mm in SI, cm otherwise).

#include <string>

class CRcSteelBarDan;

// The lap (or anchorage) length in metres of bars of that diameter (mm in SI, cm otherwise): factor
// bar diameters, rounded to 3 decimals; 0 for a diameter that is not positive.
double LapLengthOfBars(double factor, double diameter);

// The smallest (or largest) diameter of the bars of the layers in use; -1.0 when a bar is not in
// the grade's list or the layout has no layer.
double LayoutBarDiameter(const CRcSteelBarDan& layout, const std::string& grade, bool smallest);
