#pragma once
// Record shapes that many persistent classes of the pile model share: an int32 (a setting, or a
// version written as held) followed by N doubles, and N doubles alone. Each class keeps its own
// name in the document; only the layout is shared.

#include "platform/core/archive.h"
#include "platform/core/persistent_object.h"

#include <array>
#include <cstddef>
#include <cstdint>

template <std::size_t N>
class IntAndDoublesRecord : public platform::PersistentObject {
public:
    // The int32, then the doubles in order.
    void Serialize(platform::Archive& ar) override {
        ar.Transfer(m_nFirst);
        for (double& value : m_dValues) ar.Transfer(value);
    }

    std::int32_t m_nFirst = 0;
    std::array<double, N> m_dValues{};
};

template <std::size_t N>
class DoublesRecord : public platform::PersistentObject {
public:
    void Serialize(platform::Archive& ar) override {
        for (double& value : m_dValues) ar.Transfer(value);
    }

    std::array<double, N> m_dValues{};
};
