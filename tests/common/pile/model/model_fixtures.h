#pragma once
// Small pile-foundation models for the tests: a full grid of piles, and level-1 and level-2 results
// that carry the pile-head values of their rows.

#include "common/pile/model/safety_pile_info.h"
#include "common/pile/results/safety_pile_result.h"

#include <memory>
#include <vector>

namespace pile_test {

// Rows along axis 0 at positions0 and along axis 1 at positions1, a pile at every crossing.
inline void MakeGrid(CPileArrangement& arrangement, const std::vector<double>& positions0,
                     const std::vector<double>& positions1, double diameterMm) {
    arrangement.m_dDiameter = diameterMm;
    const std::vector<double>* positions[2] = {&positions0, &positions1};
    for (int axis = 0; axis < 2; ++axis) {
        auto& rows = arrangement.GetRows(axis).m_rows;
        rows.assign(positions[axis]->size(), CPilePosition{});
        for (std::size_t i = 0; i < rows.size(); ++i) {
            rows[i].m_dPosition = (*positions[axis])[i];
            rows[i].m_nPileCount = static_cast<std::int32_t>(positions[1 - axis]->size());
        }
    }
    arrangement.ResetBitmap(static_cast<std::int32_t>((positions1.size() + 7) / 8));
    for (std::size_t a = 0; a < positions0.size(); ++a)
        for (std::size_t b = 0; b < positions1.size(); ++b)
            arrangement.SetPilePresent(static_cast<int>(a), static_cast<int>(b), true);
    arrangement.m_nTotalPileCount = static_cast<std::int32_t>(positions0.size() * positions1.size());
}

// A level-1 result with one pile-head result per row and head condition (0 rigid, 1 hinged):
// value(row, condition, 0 / 1 / 2) gives its pile-head moment, vertical and horizontal reaction.
template <class Value>
std::unique_ptr<CSafetyPileResult> Level1Result(const CPileArrangement& arrangement, int direction, Value value) {
    auto result = std::make_unique<CSafetyPileResult>();
    for (int row = 0; row < arrangement.GetRowCount(direction); ++row) {
        result->AddRowResults(row, -1, arrangement.GetPileCountInRow(direction, row), -1, 0, 1,
                              arrangement.GetRowPosition(direction, row));
        for (int condition = 0; condition < 2; ++condition) {
            CPileColumnResult* head = result->GetRowResult(condition, row, 0);
            head->m_dValues[CPileColumnResult::kHeadMoment] = value(row, condition, 0);
            head->m_dValues[CPileColumnResult::kVerticalReaction] = value(row, condition, 1);
            head->m_dValues[CPileColumnResult::kHorizontalReaction] = value(row, condition, 2);
        }
    }
    return result;
}

// A present level-2 result with one row record per arrangement row of the direction:
// value(row, 0 / 1 / 2) gives its pile-head moment, axial force and horizontal force per pile.
template <class Value>
std::unique_ptr<CLV2PileResultInfo> Level2Result(const CPileArrangement& arrangement, int direction, Value value) {
    auto result = std::make_unique<CLV2PileResultInfo>();
    result->m_nPresent = 1;
    for (int row = 0; row < arrangement.GetRowCount(direction); ++row) {
        auto record = std::make_unique<CHePileColumnInfo>();
        record->m_nPileCount = arrangement.GetPileCountInRow(direction, row);
        record->m_dPosition = arrangement.GetRowPosition(direction, row);
        record->m_dHeadMoment = value(row, 0);
        record->m_dAxialForce = value(row, 1);
        record->m_dHorizontalForce = value(row, 2);
        result->AddRow(std::move(record));
    }
    return result;
}

}  // namespace pile_test
