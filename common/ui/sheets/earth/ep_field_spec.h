#pragma once
// The fields of the earth-pressure pages: 0 to an upper bound, both closed, family B.

#include "common/ui/fields/field_editor.h"

inline fields::FieldSpec EpFieldSpec(int id, double upper, const char* format) {
    fields::FieldSpec spec;
    spec.id = id;
    spec.range = {0.0, upper, fields::kBothClosed};
    spec.family = fields::RangeFamily::B;
    spec.format = format;
    return spec;
}
