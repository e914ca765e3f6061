#pragma once
// The shape of a bending check table, shared with the abutment (common/report/rc/bending_table_shape.h).

#include "common/report/rc/bending_table_shape.h"

namespace pier {

using report::BendingTableShape;
using report::GetBendingTableShape;
using report::HasTwoLineJudgement;
using report::MinRebarForm;
using report::MinRebarFormOf;
using report::MinRebarRowsOf;

}  // namespace pier
