#pragma once
// The pier's minimum-rebar rows: the shared fillers (common/report/rc/min_rebar_rows.h) over the
// pier's model.

#include "common/report/rc/min_rebar_rows.h"
#include "pier/report/tables/rc/pier_rc_writer.h"
#include "pier/report/tables/rc/rc_case_rows.h"

namespace pier {

class MinRebarRows : public PierRcWriter<report::MinRebarRows> {
public:
    using PierRcWriter::PierRcWriter;
};

}  // namespace pier
