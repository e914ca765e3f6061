#pragma once
// Which results of an abutment document are still valid, as a mask of the model root's result bits
// (0x10 has no calculation of its own), so that a test states what an edit cleared in one number.

#include "abutment/model/root/tarvo_acalc.h"

#include <cstdint>

namespace test_support {

// Every result bit of the abutment, set before the edit.
inline constexpr std::int32_t kAbutmentResultBits = 0x1FEF;

// The bits of kAbutmentResultBits whose results are valid; the stability read for either foundation.
inline std::int32_t ValidAbutmentResults(const abutment::CTarvoACalc& model) {
    std::int32_t valid = 0;
    for (std::int32_t bit = 1; bit <= 0x1000; bit <<= 1)
        if ((kAbutmentResultBits & bit) != 0 && model.IsCalcDone(bit, 1) != 0) valid |= bit;
    return valid;
}

}  // namespace test_support
