#pragma once
// A load case of the abutment: the fields every case shares, one option of the abutment's own, and
// the superstructure reaction of the case.

#include "abutment/model/loads/superload_info.h"
#include "common/model/loads/calc_case_base.h"

#include <cstdint>
#include <memory>

namespace platform {
class Archive;
}

namespace abutment {

class CTarvoCalcCaseInfo : public CTarvoCalcCaseBase {
    ZW_DECLARE_PERSISTENT()

public:
    // The shared fields, the case option, then the superstructure load; no version of its own.
    void Serialize(platform::Archive& ar) override;
    // The shared fields; all fields when other is an abutment case too.
    void Copy(const CTarvoCalcCaseBase& other) override;
    // A new abutment case holding a copy of this one.
    std::unique_ptr<CTarvoCalcCaseBase> Clone() const override;

    std::int32_t m_nAbutCaseOption = 0;  // stored and copied with the case
    CSuperloadInfo m_superload;
};

}  // namespace abutment
