#pragma once
// Working transfer matrices of the displacement method per pile row, kept while the analysis runs
// and never stored: per spring state (0..2) and head condition (0 rigid, 1 hinged) the row's
// transfer matrix and the 4 × 4 matrices of its lateral-flow load terms. Rows whose piles behave
// alike share one record.

#include "common/pile/analysis/matrix.h"
#include "platform/core/persistent_object.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class CPilePosition;

class CDentatuMatrixInfo : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    using MatrixList = std::vector<std::unique_ptr<CMatrix>>;
    static constexpr int kStateCount = 3;
    static constexpr int kConditionCount = 2;

    CDentatuMatrixInfo() = default;
    CDentatuMatrixInfo(const CDentatuMatrixInfo&) = delete;
    CDentatuMatrixInfo& operator=(const CDentatuMatrixInfo&) = delete;

    // Working data: nothing is stored.
    void Serialize(platform::Archive&) override {}

    // The row's matrix of that state and condition; null outside 0..2 and 0..1.
    CMatrix* GetMatrix(int state, int condition);
    // Empties the load-term list of that state and condition; -1 for either means all of them.
    void ClearMatrixLists(int state, int condition);
    // Empties that list and appends count new 4 × 4 matrices; 0 when one cannot be made or the
    // state or condition does not exist.
    int ResizeMatrixList(int state, int condition, int count);
    // The load-term matrix at index; null outside the list.
    CMatrix* GetListMatrix(int state, int condition, std::ptrdiff_t index) const;

    double m_dPosition = 0.0;
    double m_dInclination = 0.0;  // radians
    double m_dGroupFactor = 1.0;

private:
    static bool Valid(int state, int condition) {
        return state >= 0 && state < kStateCount && condition >= 0 && condition < kConditionCount;
    }
    std::array<std::array<CMatrix, kConditionCount>, kStateCount> m_matrices;
    std::array<std::array<MatrixList, kConditionCount>, kStateCount> m_lists;
};

class CDentatuMatrixRoot : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    // Rows are told apart by inclination and position too (1), or by the group factor alone (0).
    static constexpr std::int32_t kMatchByGroup = 0;
    static constexpr std::int32_t kMatchByRow = 1;
    static constexpr double kPositionTolerance = 0.0001;

    CDentatuMatrixRoot() = default;
    CDentatuMatrixRoot(const CDentatuMatrixRoot&) = delete;
    CDentatuMatrixRoot& operator=(const CDentatuMatrixRoot&) = delete;

    void Serialize(platform::Archive&) override {}

    void RemoveAll() { m_infos.clear(); }
    CDentatuMatrixInfo* GetInfo(std::ptrdiff_t index) const;
    std::size_t GetInfoCount() const { return m_infos.size(); }
    // Gives the info the position, inclination (radians) and group factor of the row record and
    // appends it; returns it.
    CDentatuMatrixInfo* AddInfo(const CPilePosition& rowRecord, std::unique_ptr<CDentatuMatrixInfo> info);
    CMatrix* GetMatrix(std::ptrdiff_t index, int state, int condition) const;
    // 1 when an info stands for the same row (found set; by mode 1 groupFound too); by mode 0 an
    // info of the same group factor sets groupFound. 0 when no info stands for the same row.
    int FindInfo(const CPilePosition& rowRecord, int& found, int& groupFound) const;
    // The matrix of the first info of the same row (mode 1) or the same group (mode 0).
    CMatrix* FindMatrix(const CPilePosition& rowRecord, int state, int condition) const;

    std::int32_t m_nMatchingMode = kMatchByGroup;

private:
    std::vector<std::unique_ptr<CDentatuMatrixInfo>> m_infos;
};
