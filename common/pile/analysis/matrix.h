#pragma once
// The small dense matrix of doubles on which the pile-foundation analysis builds its stiffness and
// transfer matrices and solves its equation systems, row-major, with a Gauss-Jordan solver for one
// right-hand side. Matrices that belong to results are written into documents.
//
// Every element access checks its indices: a read outside the matrix gives 0 and a write outside
// it is ignored, so a combination of matrices of unequal size never reaches outside the storage.

#include "platform/core/persistent_object.h"

#include <cstdint>
#include <vector>

namespace platform {
class Archive;
}

class CMatrix : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    static constexpr const char* kSizeMismatch = "ﾏﾄﾘｸｽ:計算条件に一致しません";
    static constexpr const char* kZeroPivot = "ﾏﾄﾘｸｽ:ﾋﾟﾎﾞｯﾄ要素が0になります";

    CMatrix() = default;
    // rows × columns zeros; a negative size counts as 0.
    CMatrix(int rows, int columns);

    // int32 tag, int32 rows, int32 columns, then the elements row by row. Sizes that are negative or
    // whose elements the bytes left cannot hold are refused before anything is allocated.
    void Serialize(platform::Archive& ar) override;

    int GetRows() const { return m_nRows; }
    int GetColumns() const { return m_nColumns; }
    bool HasElements() const { return !m_elements.empty(); }

    double GetAt(int row, int column) const;
    void SetAt(int row, int column, double value);
    void AddAt(int row, int column, double value);
    void DivideAt(int row, int column, double divisor);

    // Discards the elements: rows × columns zeros.
    void Resize(int rows, int columns);
    // The n × n identity.
    void SetIdentity(int n);
    void Assign(const CMatrix& source);
    // element(i, j) += x · other(i, j) for every element of this matrix.
    void AddScaled(const CMatrix& other, double x);
    void Add(const CMatrix& other) { AddScaled(other, 1.0); }
    void Subtract(const CMatrix& other) { AddScaled(other, -1.0); }
    // this := this × other (rows × other.columns).
    void Multiply(const CMatrix& other);

    // Mode 0 or 1 scales each row of this matrix and of b by its largest magnitude (0 when a row has
    // none above 1e-12); modes 0 and 2 then order the rows by their pivots in column order (ties keep
    // the earlier row), once, on the unreduced matrix. 1 on success.
    int Equilibrate(CMatrix& b, int mode);
    // Solves this · x = b in place (b: n × 1) by Gauss-Jordan elimination after the pivot ordering;
    // b then holds x and this matrix its reduced form. 0 after the size message or, for a pivot below
    // 1e-12 in magnitude (a singular system, also of order 1), the pivot message.
    int Solve(CMatrix& b);

    std::int32_t m_nTag = 0;  // stored and copied only

private:
    bool Inside(int row, int column) const {
        return row >= 0 && row < m_nRows && column >= 0 && column < m_nColumns;
    }
    std::size_t Index(int row, int column) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(m_nColumns) + static_cast<std::size_t>(column);
    }
    void SwapRows(int r1, int r2);

    std::int32_t m_nRows = 0;
    std::int32_t m_nColumns = 0;
    std::vector<double> m_elements;  // rows × columns, or empty
};
