#pragma once
// The pile-head springs of all pile rows of the model: per row (one record serves every row of the
// same coordinate) the springs of the three spring states, kept in descending order of position.

#include "common/pile/springs/pile_bane.h"
#include "platform/core/persistent_object.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {
class Archive;
}

class CPileBaneInfo : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    static constexpr int kStateCount = 3;

    CPileBaneInfo() = default;
    CPileBaneInfo(const CPileBaneInfo&) = delete;
    CPileBaneInfo& operator=(const CPileBaneInfo&) = delete;

    // int32 version (written as 0), int32 direction, int32 row, position, then the springs of
    // states 0, 1, 2 by their own layout.
    void Serialize(platform::Archive& ar) override;
    void CopyFrom(const CPileBaneInfo& other);
    std::unique_ptr<CPileBaneInfo> Clone() const;

    // The springs of spring state 0, 1 or 2; null for another state.
    CPileBane* GetBane(int state);
    const CPileBane* GetBane(int state) const;

    std::int32_t m_nVersion = 0;
    std::int32_t m_nDirection = -1;
    std::int32_t m_nRow = -1;
    double m_dPosition = 1.0;

private:
    std::array<CPileBane, kStateCount> m_banes;
};

class CPileBaneRoot : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    using InfoList = std::vector<std::unique_ptr<CPileBaneInfo>>;

    CPileBaneRoot() = default;
    CPileBaneRoot(const CPileBaneRoot&) = delete;
    CPileBaneRoot& operator=(const CPileBaneRoot&) = delete;

    // int32 version (written as 0), the row counts of directions 0 and 1, then the infos as an
    // object list. A count outside 0 to the number of infos is a damaged document.
    void Serialize(platform::Archive& ar) override;
    // Every info, then the row counts recounted.
    void CopyFrom(const CPileBaneRoot& other);

    void ClearInfos();
    CPileBaneInfo* GetInfo(std::ptrdiff_t index) const;
    std::size_t GetInfoCount() const { return m_infos.size(); }
    // Index of the first info at exactly that position, -1 when none.
    int FindInfoByPosition(double position) const;
    // The springs of that info, state and condition; null when there is no such info or state.
    CPileBaneBase* GetSpringBase(std::ptrdiff_t index, int state, int condition) const;
    // Copies the springs into the info at exactly that position, or into a new info for the
    // direction and row inserted where the descending order of positions puts it. 1 on success.
    int SetSpringBase(std::int32_t direction, std::int32_t row, double position, int state, int condition,
                      const CPileBaneBase& springs);
    // CPileBane::GetData and ResizeData on the springs of that info and state (0 / null when absent).
    CPileBaneBaseData* GetData(std::ptrdiff_t index, int state, std::ptrdiff_t dataIndex) const;
    int ResizeData(std::ptrdiff_t index, int state, int count);
    // The row counts from the infos of each direction (after a copy, and when an analysis has set
    // its springs).
    void RecountRows();

    std::int32_t m_nVersion = 0;
    std::array<std::int32_t, 2> m_nRowCounts{};  // infos of direction 0 and 1

private:

    InfoList m_infos;
};
