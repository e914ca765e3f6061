#pragma once
// The section forces along the piles of one row for one load case: per group of the row's piles
// (one per pile-head result) the points from the pile head down with the displacement and, per head
// condition, the bending moment and the shear force.

#include "platform/core/persistent_object.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {
class Archive;
}

// One point along the pile.
class CPileForce2 : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    // Bits of m_nFlags.
    static constexpr std::int32_t kFinePoint = 1;        // of the finer series near the pile head
    static constexpr std::int32_t kGridPoint = 2;        // of the regular grid
    static constexpr std::int32_t kMaxMomentRigid = 4;   // depth of the largest moment, rigid head
    static constexpr std::int32_t kMaxMomentHinged = 8;  // the same for the hinged head

    // int32 version (written as 0), int32 flags, depth, displacement, then moment and shear of
    // condition 0, then of condition 1.
    void Serialize(platform::Archive& ar) override;
    std::unique_ptr<CPileForce2> Clone() const { return std::make_unique<CPileForce2>(*this); }

    std::int32_t m_nVersion = 0;
    std::int32_t m_nFlags = 0;
    double m_dDepth = 0.0;         // m
    double m_dDisplacement = 0.0;  // horizontal, mm
    std::array<double, 2> m_dMoment{};
    std::array<double, 2> m_dShear{};
};

// The points of one group of a row's piles, in ascending depth.
class CPileForce3Root : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    using PointList = std::vector<std::unique_ptr<CPileForce2>>;
    // Depths closer than this are one point.
    static constexpr double kDepthTolerance = 0.0001;

    CPileForce3Root() = default;
    CPileForce3Root(const CPileForce3Root&) = delete;
    CPileForce3Root& operator=(const CPileForce3Root&) = delete;

    // int32 version (written as 0), int32 key, int32 point count, then the points as an object list.
    void Serialize(platform::Archive& ar) override;
    void CopyFrom(const CPileForce3Root& other);
    std::unique_ptr<CPileForce3Root> Clone() const;

    // The point within the tolerance of depth (found = 1), else a new point of that depth inserted
    // before the first deeper one or appended (found = 0).
    CPileForce2* FindOrInsertPoint(double depth, int& found);
    const PointList& GetPoints() const { return m_points; }
    void AddPoint(std::unique_ptr<CPileForce2> point) {
        if (point) m_points.push_back(std::move(point));
    }
    // The number of points of the regular grid.
    std::int32_t CountGridPoints() const;

    std::int32_t m_nVersion = 0;
    std::int32_t m_nKey = 0;         // the first force of the pile-head result it belongs to
    std::int32_t m_nPointCount = 0;  // points of the regular grid

private:
    PointList m_points;
};

// The groups of one row.
class CPileForce2Root : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    using GroupList = std::vector<std::unique_ptr<CPileForce3Root>>;

    CPileForce2Root() = default;
    CPileForce2Root(const CPileForce2Root&) = delete;
    CPileForce2Root& operator=(const CPileForce2Root&) = delete;

    // int32 version (written as 1), int32 row key, the inclination, then the groups as an object
    // list. A version-0 root holds one more int32 before the inclination (dropped) and, in place of
    // the groups, one object list of points, which becomes one group with key 0.
    void Serialize(platform::Archive& ar) override;
    void CopyFrom(const CPileForce2Root& other);
    std::unique_ptr<CPileForce2Root> Clone() const;

    // The group at index; at index equal to the count a new group is appended and returned; null for
    // a negative index or one beyond that.
    CPileForce3Root* GetGroup(std::ptrdiff_t index);
    std::size_t GetGroupCount() const { return m_groups.size(); }

    std::int32_t m_nVersion = 1;
    std::int32_t m_nRowKey = -1;
    double m_dInclination = 0.0;  // radians

private:
    GroupList m_groups;
};
