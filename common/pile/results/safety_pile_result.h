#pragma once
// The result of the pile-foundation analysis for one load case in one direction: the force table
// and attributes of the case, the judgements, the displacement of the footing origin, the extreme
// pile-head values per head condition (0 rigid, 1 hinged), and per pile row the pile-head results,
// the section forces along the piles and the horizontal ground springs.

#include "common/pile/analysis/matrix.h"
#include "common/pile/results/pile_column_result.h"
#include "common/pile/results/pile_force_points.h"
#include "common/pile/results/pile_result_summary.h"
#include "common/pile/springs/horizontal_spring.h"
#include "common/pile/stability/safety_result_base.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {
class Archive;
}
class CPileArrangement;
class CPilePosition;

class CSafetyPileResult : public CSafetyResultBase {
    ZW_DECLARE_PERSISTENT()

public:
    using RowList = std::vector<std::unique_ptr<CPileColumnResultRoot>>;
    using ForceRootList = std::vector<std::unique_ptr<CPileForce2Root>>;
    using SpringRootList = std::vector<std::unique_ptr<CPileHorizontSpringRoot>>;
    // Positions closer than these are one row when spring roots are matched.
    static constexpr double kSpringRootTolerance = 0.0001;
    static constexpr double kSpringBaseTolerance = 0.001;

    CSafetyPileResult() = default;
    ~CSafetyPileResult() override;

    // The base part, int32 version (written as 2), an int, the judgement and the three checks, the
    // largest and smallest axial reactions, the governing displacement, the footing displacement,
    // the two summaries (each by its own layout); from version 1 on the two matrices; the row
    // results (from version 2 on one object list of row roots; before, two object lists of plain
    // pile-head results, item i of each going to row i of condition 0 and 1); the section-force
    // roots; from version 1 on the spring roots. Reading empties the lists first.
    void Serialize(platform::Archive& ar) override;

    // The base part, and everything of this class when the other is a pile result too.
    void CopyFrom(const CSafetyResultBase& other) override;
    std::unique_ptr<CForceTableRoot> Clone() const override;
    std::int32_t GetJudgement() const override { return m_nJudgement; }
    void SetJudgement(std::int32_t value) override { m_nJudgement = value; }
    // The governing displacement.
    double GetGoverningValue() const override { return m_dGoverningDisplacement; }
    void SetGoverningValue(double value) override { m_dGoverningDisplacement = value; }

    void ClearRowResults() { m_rows.clear(); }
    void ClearForceRoots() { m_forceRoots.clear(); }
    void ClearSpringRoots() { m_springRoots.clear(); }
    void ClearAllLists();

    // Row results (rows and results numbered from 0).
    // The row's root; with create, row equal to the count appends a new empty root. Null for a
    // negative row or one beyond.
    CPileColumnResultRoot* GetRowRoot(std::ptrdiff_t row, bool create);
    std::size_t GetRowCount() const { return m_rows.size(); }
    // Sets the position of the row's root (made as by GetRowRoot with create) and appends to each
    // condition from fromCondition to toCondition a result with the three ints; 0 when the row
    // cannot be reached or an object cannot be made, else 1.
    int AddRowResults(std::ptrdiff_t row, std::int32_t forceIndex, std::int32_t pileCount, std::int32_t firstForce,
                      int fromCondition, int toCondition, double rowPosition);
    CPileColumnResult* GetRowResult(int condition, std::ptrdiff_t row, std::ptrdiff_t index) const;
    std::size_t GetRowResultCount(int condition, std::ptrdiff_t row) const;

    // Section forces.
    CPileForce2Root* GetForceRoot(std::ptrdiff_t index) const;
    std::size_t GetForceRootCount() const { return m_forceRoots.size(); }
    // The row key of the root at index, -1 when there is none.
    std::int32_t GetForceRootKey(std::ptrdiff_t index) const;
    // The group at index of the root with that row key (GetGroup, which appends at the count).
    CPileForce3Root* GetForceGroup(std::int32_t rowKey, std::ptrdiff_t index);
    // Appends a root for the row with the row record's inclination (radians) and one group per
    // pile-head result of that condition and row, keyed by the result's first force.
    CPileForce2Root* AddForceRoot(int condition, std::ptrdiff_t row, const CPilePosition& rowRecord);

    // Horizontal springs. The row record carries its inclination in radians.
    CPileHorizontSpringRoot* GetSpringRoot(std::ptrdiff_t index) const;
    std::size_t GetSpringRootCount() const { return m_springRoots.size(); }
    CPileHorizontSpringRoot* FindSpringRootByRow(std::int32_t row) const;
    // The pile springs of head condition which (0 or 1) of the root of that row; null without one.
    CPileBaneBase* GetSpringRootBase(std::int32_t row, int which) const;
    // The first root with the record's group factor and, with considerInclination, its inclination
    // and, for an inclined row, its position within 0.0001.
    CPileHorizontSpringRoot* FindSpringRoot(const CPilePosition& rowRecord, bool considerInclination) const;
    // The pile springs of condition which of the first root with the record's group factor and
    // inclination and, for an inclined row, its position within 0.001.
    CPileBaneBase* FindSpringRootBase(int which, const CPilePosition& rowRecord) const;
    // 1 when considerInclination is set and a root matches as for FindSpringRootBase, else 0.
    int HasSpringRoot(bool considerInclination, const CPilePosition& rowRecord) const;
    // Appends a root for the row with this result's spring state and the record's inclination,
    // position and group factor.
    CPileHorizontSpringRoot* AddSpringRoot(std::int32_t row, const CPilePosition& rowRecord);

    // After a result older than version 2 is read: each row root takes the position of that row of
    // the arrangement in the direction, and its results the first force -1 and the row's pile count.
    void FixOldRowResults(const CPileArrangement& arrangement, int direction);

    std::int32_t m_nPileVersion = 2;
    std::int32_t m_nValue2 = 0;  // stored and copied only
    std::int32_t m_nJudgement = 1;
    std::int32_t m_nBearingCheck = 1;
    std::int32_t m_nPullOutCheck = 1;
    std::int32_t m_nDisplacementCheck = 1;
    double m_dMaxAxialReaction = 0.0;
    double m_dMinAxialReaction = 0.0;
    double m_dGoverningDisplacement = 0.0;
    CPileVariance m_variance;
    std::array<CSafetyPileResultByHead, 2> m_byHead;
    std::array<CMatrix, 2> m_matrices;

private:
    void SerializeOldRowResults(platform::Archive& ar);
    void CopyPilePart(const CSafetyPileResult& other);

    RowList m_rows;
    ForceRootList m_forceRoots;
    SpringRootList m_springRoots;
};
