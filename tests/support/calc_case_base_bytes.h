#pragma once
// Expected bytes of the fields every load case shares, built from its layout: version, name, the seven
// ints, the factor, the assignment count and all twenty slots (version, load number, target).

#include "support/le_bytes.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace test_support {

struct CaseBaseFields {
    std::int32_t version = 0;
    std::string_view nameCp932;
    std::array<std::int32_t, 7> options{0, 0, 0, 1, 0, 0, 1};
    double factor = 1.0;
    // Used slots as (load number, target); the rest are default slots.
    std::vector<std::pair<std::int32_t, std::int32_t>> slots;
};

inline LeBytes& AppendCaseBase(LeBytes& b, const CaseBaseFields& f) {
    b.I32(f.version).ShortString(f.nameCp932);
    for (std::int32_t option : f.options) b.I32(option);
    b.F64(f.factor).I32(static_cast<std::int32_t>(f.slots.size()));
    for (std::size_t i = 0; i < 20; ++i) {
        if (i < f.slots.size())
            b.I32(1).I32(f.slots[i].first).I32(f.slots[i].second);
        else
            b.I32(1).I32(-1).I32(0);
    }
    return b;
}

}  // namespace test_support
