#pragma once
// The stored results of the stress checks of the pile body as the pile-foundation program keeps
// them in its documents: a bending-stress result, a shear-stress result, and a shear check
// position with four lists of shear-stress results. This program reads, copies and writes them.

#include "platform/core/persistent_object.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {
class Archive;
}

class CPileMomentStressResult : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    // int32 version, ints 1-5, ints 6-7 (from version 1 on; 0 for a version-0 record), reals 1-9.
    // Written as version 1 with all seven ints.
    void Serialize(platform::Archive& ar) override;
    void CopyFrom(const CPileMomentStressResult& other) { *this = other; }

    // Where the load state, the allowable-stress increase factor and the axial force of a check
    // lie (read by the user-defined pile's bearing curve).
    std::int32_t GetLoadState() const { return m_nInts[1]; }
    double GetIncreaseFactor() const { return m_dReals[1]; }
    double GetAxialForce() const { return m_dReals[2]; }

    std::int32_t m_nVersion = 1;
    std::array<std::int32_t, 7> m_nInts{};
    std::array<double, 9> m_dReals{};
};

class CPileShearStressResult : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    CPileShearStressResult();
    // ints 1-9, reals 1-19; no version.
    void Serialize(platform::Archive& ar) override;
    void CopyFrom(const CPileShearStressResult& other) { *this = other; }

    std::array<std::int32_t, 9> m_nInts{};
    std::array<double, 19> m_dReals{};
};

class CPileShearPositionInfo : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    using ResultList = std::vector<std::unique_ptr<CPileShearStressResult>>;

    CPileShearPositionInfo();
    CPileShearPositionInfo(const CPileShearPositionInfo&) = delete;
    CPileShearPositionInfo& operator=(const CPileShearPositionInfo&) = delete;

    // ints 1-6, real 1, then the lists (0,0), (0,1), (1,0), (1,1), each as an object list.
    void Serialize(platform::Archive& ar) override;
    // Every field; the results as new copies, list by list.
    void CopyFrom(const CPileShearPositionInfo& other);
    // Appends a result to list (i, j), which then owns it; ignored for i or j outside 0..1.
    void AddResult(int i, int j, std::unique_ptr<CPileShearStressResult> result);
    // List (i, j); i and j are 0 or 1.
    const ResultList& GetResults(int i, int j) const { return m_lists[ListIndex(i, j)]; }

    std::array<std::int32_t, 6> m_nInts{0, 0, -1, -1, 0, 0};
    double m_dReal = 0.0;

private:
    static std::size_t ListIndex(int i, int j) { return static_cast<std::size_t>((i != 0 ? 2 : 0) + (j != 0 ? 1 : 0)); }
    std::array<ResultList, 4> m_lists;
};
