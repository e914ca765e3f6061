#pragma once
// The stability load case of documents before 3.04. Read only while such documents are loaded and
// then converted into CTarvoCalcCaseInfo.

#include "common/model/loads/old_calc_case_fields.h"
#include "pier/model/loads/superload_info.h"
#include "platform/core/persistent_object.h"

namespace platform {
class Archive;
}

namespace pier {

class CCalcCaseInfo : public platform::PersistentObject, public OldCalcCaseFields<CSuperloadInfo> {
    ZW_DECLARE_PERSISTENT()

public:
    // Version, name, perpendicular dead-load case, inertia direction, collision, overload (only
    // from version 1 on; older cases consider it), the three further ints, factor, the
    // superstructure load, assignment count (0..20, else the document is rejected), twenty slots.
    void Serialize(platform::Archive& ar) override { TransferFields(ar); }
};

}  // namespace pier
