#pragma once
// What the tests of the read ranges ask of a program's table (the values a document stores with the
// range its dialog takes): the row of a name, and whether a row's range is its dialog field's own.

#include "common/model/document/input_bounds.h"
#include "common/ui/fields/range_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bounded_values_test {

// The row named so; nullptr where the table does not read the value.
inline const input_bounds::BoundedValue* Find(const std::vector<input_bounds::BoundedValue>& all,
                                              const std::string& name) {
    for (const input_bounds::BoundedValue& v : all)
        if (v.name == name) return &v;
    return nullptr;
}

inline void ExpectTheFieldsRange(const input_bounds::BoundedValue& value, const fields::Range& field) {
    EXPECT_EQ(value.range.lower, field.lower) << value.name << ": lower bound";
    EXPECT_EQ(value.range.upper, field.upper) << value.name << ": upper bound";
    EXPECT_EQ(value.range.lowerOpen, (field.flags & fields::kLowerOpen) != 0) << value.name << ": the lower bound";
    EXPECT_EQ(value.range.upperOpen, (field.flags & fields::kUpperOpen) != 0) << value.name << ": the upper bound";
}

}  // namespace bounded_values_test
