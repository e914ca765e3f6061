#pragma once
// A layer of main bars as older abutment documents may hold one, under its own class name: the
// layout and defaults of the pier's CTarvoRcArrInfo (version, bar name, cover, layer area, pitch,
// standard pitch, real count, bar count, a word). Read when a document holds one; the version is
// kept as read.

#include "common/rc/legacy/old_arrangement_records.h"

namespace abutment {

class CRcArrInfo : public CTarvoRcArrInfo {
    ZW_DECLARE_PERSISTENT()
};

}  // namespace abutment
