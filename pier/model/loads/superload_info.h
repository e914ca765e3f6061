#pragma once
// The superstructure reactions of one stability load case: six quantities per bearing line.

#include "common/model/loads/superload_quantity.h"
#include "platform/core/persistent_object.h"

#include <array>
#include <cstdint>

namespace platform {
class Archive;
}

namespace pier {

// The quantities are named once for both programs.
namespace SuperloadQuantity = ::SuperloadQuantity;

class CSuperloadInfo : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    static constexpr int kLineCount = 2;

    // Version, the six quantities of bearing line 1, then those of line 2.
    void Serialize(platform::Archive& ar) override;
    void CopyFrom(const CSuperloadInfo& other) { *this = other; }

    // Quantity 0..5 of bearing line 0 or 1; 0.0 for another quantity or line.
    double GetValue(int quantity, int line) const;
    // False (nothing changed) for another quantity or line.
    bool SetValue(int quantity, int line, double value);

    std::int32_t m_nVersion = 0;

private:
    static bool IsValid(int quantity, int line) {
        return quantity >= 0 && quantity < SuperloadQuantity::Count && line >= 0 && line < kLineCount;
    }

    std::array<std::array<double, kLineCount>, SuperloadQuantity::Count> m_dValues{};
};

}  // namespace pier
