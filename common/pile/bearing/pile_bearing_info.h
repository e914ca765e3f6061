#pragma once
// The bearing-capacity data of a pile foundation as the pile-foundation program keeps it: a fixed
// set of integer and real values (the first integer the check-done flag), the pile weight records
// and the skin-friction records. This program stores, copies and writes them as they are.

#include "platform/core/persistent_object.h"

#include <array>
#include <cstdint>
#include <vector>

namespace platform {
class Archive;
}

class CPileWeightInfo : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    static constexpr std::size_t kStoredSize = 2 * 4 + 3 * 8;
    // Two int32, three doubles; no version.
    void Serialize(platform::Archive& ar) override;
    void CopyFrom(const CPileWeightInfo& other) { *this = other; }

    std::array<std::int32_t, 2> m_nValues{};
    std::array<double, 3> m_dValues{};
};

class CPileSkinFrictionInfo : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    static constexpr std::size_t kStoredSize = 5 * 4 + 12 * 8;
    CPileSkinFrictionInfo() { m_dValues[1] = 1.0; }
    // Five int32, twelve doubles; no version.
    void Serialize(platform::Archive& ar) override;
    void CopyFrom(const CPileSkinFrictionInfo& other) { *this = other; }

    std::array<std::int32_t, 5> m_nValues{};
    std::array<double, 12> m_dValues{};
};

class CPileBearingInfo : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    CPileBearingInfo();

    // Written as version 6 with every group; the groups that older versions lack are read as the
    // block's layout history gives them. The version read is kept until the next write.
    void Serialize(platform::Archive& ar) override;
    void CopyFrom(const CPileBearingInfo& other) { *this = other; }

    // Int n (1..38) of the block; int 1 is the check-done flag.
    std::int32_t& Int(int n) { return m_nInts[static_cast<std::size_t>(n - 1)]; }
    std::int32_t Int(int n) const { return m_nInts[static_cast<std::size_t>(n - 1)]; }
    std::int32_t IsCheckDone() const { return Int(1); }
    void SetCheckDone(std::int32_t flag) { Int(1) = flag; }

    std::int32_t m_nVersion = 6;
    std::array<std::int32_t, 38> m_nInts{};
    std::array<double, 7> m_dRealsA{};
    std::array<double, 18> m_dRealsB{};
    std::array<double, 11> m_dRealsC{};
    std::array<double, 4> m_dRealsD{};
    std::array<double, 2> m_dRealsE{};
    std::array<double, 20> m_dRealsF{};
    std::array<double, 13> m_dRealsG{};
    std::array<double, 4> m_dRealsH{};
    std::array<double, 2> m_dRealsX{};
    std::array<double, 2> m_dRealsY{};
    std::vector<CPileWeightInfo> m_weights;
    std::vector<CPileSkinFrictionInfo> m_skinFrictions;
};
