/*
 * Turns forces, moments and lengths into report text, with the decimals taken from the global unit
 * system at the time of each call.
 */
#include "common/report/forces/force_numbers.h"

#include "common/model/globals.h"
#include "common/model/text/design_rounding.h"
#include "common/model/text/text_format.h"

namespace report {

namespace {

std::string WithoutNegativeZero(std::string text) {
    // Nothing but zeros and the point after the minus means a printed zero: "-0.0" becomes "0.0",
    // "-0.1" keeps its sign.
    if (text.starts_with('-') && text.find_first_not_of("0.", 1) == std::string::npos) text.erase(0, 1);
    return text;
}

bool ForceNumbersInSi() { return g_UnitSystem != 0; }

}  // namespace

const char* ForceFormat() { return ForceNumbersInSi() ? "%10.1f" : "%10.2f"; }

std::string ForceText(double value) { return WithoutNegativeZero(FormatNumberTrimmed(ForceFormat(), value)); }

std::string LengthText(double value) { return WithoutNegativeZero(FormatNumberTrimmed("%10.3f", value)); }

double RoundForceAsPrinted(double value) { return RoundDesignValue(value, ForceNumbersInSi() ? 1 : 2); }

}  // namespace report
