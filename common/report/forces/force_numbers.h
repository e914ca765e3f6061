#pragma once
// How the force tables of both programs' reports print their numbers: forces and moments "%10.1f"
// in SI units and "%10.2f" in gravitational units, lengths and lever arms "%10.3f", leading blanks
// trimmed and a value that prints as zero without a sign ("-0.0" of a negated zero reads "0.0").

#include <string>

namespace report {

// "%10.1f" in SI units (the run's unit system), "%10.2f" in gravitational units.
const char* ForceFormat();
std::string ForceText(double value);
std::string LengthText(double value);
// The value rounded to the decimals forces are printed with, as a printed sum adds it.
double RoundForceAsPrinted(double value);

}  // namespace report
