#pragma once
// The pier's case rows of the RC bending checks: the shared rows (common/report/rc/rc_case_rows.h)
// over the pier's load-case lists (mode 2 of the case header reads the cap beam's list).

#include "common/report/rc/rc_case_rows.h"
#include "pier/report/tables/rc/pier_rc_writer.h"

namespace pier {

class RcCaseRows : public PierRcWriter<report::RcCaseRows> {
public:
    using PierRcWriter::PierRcWriter;
};

}  // namespace pier
