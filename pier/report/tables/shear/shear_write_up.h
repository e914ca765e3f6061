#pragma once
// The pier's level-1 shear write-up: the shared blocks (common/report/rc/shear_write_up.h) over the
// pier's model (the cap beam's and the footing's shear roots, the footing's shear-span option).

#include "common/report/rc/shear_write_up.h"
#include "pier/report/tables/rc/pier_rc_writer.h"

namespace pier {

class ShearWriteUp : public PierRcWriter<report::ShearWriteUp> {
public:
    using PierRcWriter::PierRcWriter;
};

}  // namespace pier
