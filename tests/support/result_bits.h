#pragma once
// What an accepted edit leaves of a pier document's results: every result bit of the edit's mask
// cleared, every other one still set (bit 0x1000 has no calculation of its own).

#include "pier/model/tarvo_pcalc.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace test_support {

// Every result bit, set before the edit.
inline constexpr std::int32_t kEveryResultBit = 0x7FFF;

inline void ExpectOnlyCleared(const pier::CTarvoPCalc& model, std::int32_t mask) {
    for (std::int32_t bit = 1; bit <= 0x4000; bit <<= 1) {
        if (bit == 0x1000) continue;
        EXPECT_EQ(model.IsCalcDone(bit, 1) != 0, (mask & bit) == 0) << std::hex << "bit 0x" << bit;
    }
}

}  // namespace test_support
