#pragma once
// The grid colours of the check-result tables' verdicts (0x00BBGGRR), alike in every result dialog.

#include <cstdint>

namespace results {

inline constexpr std::int32_t kVerdictOkColour = 0xFFFF00;
inline constexpr std::int32_t kVerdictOutColour = 255;
inline constexpr std::int32_t kVerdictTextColour = 0x010101;
inline constexpr std::int32_t kTauA1WarningColour = 0xFFFF;

}  // namespace results
