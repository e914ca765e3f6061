#pragma once
// The field of a loads or parapet dialog: its control id, the range it is checked against as it is
// left (with the range's message family) and the format its value is shown in.

#include "common/ui/fields/field_editor.h"

namespace abutment::ui {

inline fields::FieldSpec CheckedField(int id, double lower, double upper, int flags, fields::RangeFamily family,
                                      const char* format) {
    fields::FieldSpec field;
    field.id = id;
    field.range = {lower, upper, flags};
    field.family = family;
    field.format = format;
    return field;
}

}  // namespace abutment::ui
