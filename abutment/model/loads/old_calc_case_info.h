#pragma once
// The load case of abutment documents before file version 4.00. Read only while such documents
// are loaded, then converted into CTarvoCalcCaseInfo.

#include "abutment/model/loads/superload_info.h"
#include "common/model/loads/old_calc_case_fields.h"
#include "platform/core/persistent_object.h"

namespace platform {
class Archive;
}

namespace abutment {

class CTarvoCalcCaseInfo;

class CCalcCaseInfo : public platform::PersistentObject, public OldCalcCaseFields<CSuperloadInfo> {
    ZW_DECLARE_PERSISTENT()

public:
    // The older case's layout (OldCalcCaseFields).
    void Serialize(platform::Archive& ar) override { TransferFields(ar); }
    void Copy(const CCalcCaseInfo& other) { *this = other; }
    // The case in the current form: version 0, every shared field, the superstructure load and the
    // assignments.
    void ConvertTo(CTarvoCalcCaseInfo& out) const;
};

}  // namespace abutment
