#pragma once
// Byte helpers of the column record tests: records of the RC library that the column embeds are
// written by their own layouts (tested with the library), and the tests place those bytes where the
// column's layouts put them.

#include "support/le_bytes.h"
#include "support/record_stream.h"

#include <cstdint>
#include <string>
#include <vector>

namespace column_model_test {

inline test_support::LeBytes& Append(test_support::LeBytes& b, const std::vector<std::uint8_t>& bytes) {
    return b.Raw(std::string(bytes.begin(), bytes.end()));
}

// The stored bytes of a record, as it writes itself.
template <class Record>
std::vector<std::uint8_t> BytesOf(const Record& record) {
    return test_support::StoreRecord(const_cast<Record&>(record));
}

// A position's six fields.
inline test_support::LeBytes& PositionBytes(test_support::LeBytes& b, std::int32_t kinds, std::int32_t section,
                                            std::int32_t zone, double height, std::int32_t region) {
    return b.I32(0).I32(kinds).I32(section).I32(zone).F64(height).I32(region);
}

}  // namespace column_model_test
