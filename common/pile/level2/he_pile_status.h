#pragma once
// The state of the foundation at one step of the level-2 analysis: the events reached (state bits)
// with the step's values, and the pile row that reached each kind of pile event.

#include "platform/core/persistent_object.h"

#include <array>
#include <cstdint>

namespace platform {
class Archive;
}

class CHePileStatusInfo : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    // State bits.
    static constexpr std::int32_t kFoundationYielded = 2;
    static constexpr std::int32_t kKhcReachesKhp = 4;
    static constexpr std::int32_t kPushInLimit = 16;
    static constexpr std::int32_t kPullOutLimit = 32;
    static constexpr std::int32_t kRowYielded = 64;
    static constexpr std::int32_t kPileBodyPlastic = 128;
    // Rows of the four pile events, in this order.
    enum Event { kPushInRow = 0, kPullOutRow = 1, kYieldRow = 2, kPlasticRow = 3 };

    CHePileStatusInfo() { Clear(); }
    // int32 version, the bits, nine doubles, from version 2 two doubles (else 0), then the four
    // rows; version 0 held four first and four last values, a row being last − first + 1 (0 for a
    // negative first). Holds version 2 afterwards.
    void Serialize(platform::Archive& ar) override;

    // The bits and the four rows to 0.
    void Clear();
    // True when other exists, this status's row of the event is not negative and both rows agree.
    bool IsSameRow(const CHePileStatusInfo* other, int event) const;
    std::int32_t GetRow(int event) const;

    std::int32_t m_nVersion = 2;
    std::int32_t m_nBits = 0;
    double m_dStepValue = 0.0;
    double m_dFirstResponse = 0.0;   // in the event texts for structure kind 1
    double m_dSecondResponse = 0.0;  // for other structure kinds
    std::array<double, 2> m_dValues6{};
    std::array<double, 4> m_dResponses{};  // their magnitudes go into the event texts
    std::array<double, 2> m_dValues12{};
    std::array<std::int32_t, 4> m_nRows{};
};
