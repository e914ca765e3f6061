#pragma once
// Records that the pile-foundation model keeps beside its level-2 results: level-2 data kept for
// abutment foundations, the records of another setting with their list, and the stiffness matrices
// of the foundation. Carried with their layouts.

#include "common/pile/analysis/matrix.h"
#include "platform/core/persistent_object.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {
class Archive;
}

class CSafetyLV2AbutInfo : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    CSafetyLV2AbutInfo();
    // int32 version (written as 1), fields 2 to 25, then from version 1 the switch, an int and six
    // doubles (else 1, 0 and zeros).
    void Serialize(platform::Archive& ar) override;
    void CopyFrom(const CSafetyLV2AbutInfo& other) { *this = other; }

    std::int32_t m_nVersion = 1;
    std::array<std::int32_t, 5> m_nSettings{};
    std::int32_t m_nIndex = -1;
    std::array<double, 4> m_dValues8{};
    std::array<double, 2> m_dFactors{1.0, 1.0};
    std::array<double, 5> m_dValues14{};
    double m_dPlasticityRatioLimit = 3.0;
    std::array<double, 6> m_dValues20{};
    std::int32_t m_nSwitch = 1;
    std::int32_t m_nSetting27 = 0;
    std::array<double, 6> m_dValues28{};
};

class CSafetyPileMrInfo : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    // int32 version (0 after every Serialize), an int32, five doubles.
    void Serialize(platform::Archive& ar) override;
    void CopyFrom(const CSafetyPileMrInfo& other) { *this = other; }
    std::unique_ptr<CSafetyPileMrInfo> Clone() const { return std::make_unique<CSafetyPileMrInfo>(*this); }

    std::int32_t m_nVersion = 0;
    std::int32_t m_nSetting = 0;
    std::array<double, 5> m_dValues{};
};

class CSafetyPileMrRoot : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    CSafetyPileMrRoot() = default;
    CSafetyPileMrRoot(const CSafetyPileMrRoot&) = delete;
    CSafetyPileMrRoot& operator=(const CSafetyPileMrRoot&) = delete;

    // int32 version (written as 0), six int32, then the records as an object list.
    void Serialize(platform::Archive& ar) override;
    void CopyFrom(const CSafetyPileMrRoot& other);

    std::int32_t m_nVersion = 0;
    std::array<std::int32_t, 6> m_nSettings{};
    std::vector<std::unique_ptr<CSafetyPileMrInfo>> m_infos;
};

class CPileStiffnessMatrix : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    // int32 version (written as 0), the twelve matrices [i][j][k] with the first index slowest, then
    // the three further matrices.
    void Serialize(platform::Archive& ar) override;
    // The layout of model files before version 24: the twelve matrices only.
    void ReadOldLayout(platform::Archive& ar);
    void CopyFrom(const CPileStiffnessMatrix& other);

    std::int32_t m_nVersion = 0;
    std::array<std::array<std::array<CMatrix, 2>, 3>, 2> m_matrices;
    std::array<CMatrix, 3> m_further;
};
