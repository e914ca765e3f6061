#pragma once
// The superstructure reaction of one abutment load case: the six quantities of SuperloadQuantity.
// The report prints the three reactions with their positions, or all six when the reactions are
// entered as V-H-M.

#include "common/model/loads/superload_quantity.h"
#include "platform/core/persistent_object.h"

#include <array>
#include <cstdint>

namespace platform {
class Archive;
}

namespace abutment {

class CSuperloadInfo : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    // int32, then the six values: the layout of a grade's allowable-stress record.
    void Serialize(platform::Archive& ar) override;
    void CopyFrom(const CSuperloadInfo& other) { *this = other; }

    // Value 0..5 (SuperloadQuantity); 0.0 for any other index.
    double GetValue(int index) const;
    // Ignored for an index outside 0..5.
    void SetValue(int index, double value);

    std::int32_t m_nFirst = 0;  // stored and copied, read by no calculation

private:
    std::array<double, SuperloadQuantity::Count> m_dValues{};
};

}  // namespace abutment
