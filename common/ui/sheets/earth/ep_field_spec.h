#pragma once
// The fields of the earth-pressure pages: 0 to an upper bound, both closed, family B; with
// refusedGoesBack (the program's EpPageIds) a refused value shows the accepted one again.

#include "common/ui/fields/field_editor.h"

inline fields::FieldSpec EpFieldSpec(int id, double upper, const char* format, bool refusedGoesBack = false) {
    fields::FieldSpec setup;
    setup.id = id;
    setup.range = {0.0, upper, fields::kBothClosed};
    setup.family = fields::RangeFamily::B;
    setup.format = format;
    setup.holdTyped = refusedGoesBack;
    return setup;
}
