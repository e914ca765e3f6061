#pragma once
// How the superstructure reactions of one direction are entered: as V, H and M, or as V and H with
// the positions X and Y where they act.

#include "platform/core/persistent_object.h"

#include <cstdint>

namespace platform {
class Archive;
}

namespace abutment {

class CSuperloadMethod : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    static constexpr std::int32_t kInputVHM = 0;   // "V-H-Mを入力"
    static constexpr std::int32_t kInputVXHY = 1;  // "V-X-H-Yを入力"

    // option, input method, X, Y; no object version.
    void Serialize(platform::Archive& ar) override;
    CSuperloadMethod& Copy(const CSuperloadMethod& other) {
        *this = other;
        return *this;
    }

    std::int32_t m_nOption = 0;  // stored and copied
    std::int32_t m_nInputMethod = kInputVHM;
    double m_dX = 0.0;  // "作用位置 Ｘ" of the vertical reaction (input method 1)
    double m_dY = 0.0;  // "作用位置 Ｙ" of the horizontal reaction (input method 1)
};

}  // namespace abutment
