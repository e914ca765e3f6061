/*
 * Keeps a row-major matrix whose element count follows its two sizes, and solves a linear system
 * on it in place. Arithmetic goes through the checked accessors, so missing elements of a smaller
 * operand act as zeros instead of raising an error. Solve first orders the rows through
 * Equilibrate, then reduces the matrix and the right-hand side together, which destroys the
 * original coefficients.
 */
#include "common/pile/analysis/matrix.h"

#include "platform/core/archive.h"
#include "platform/core/message_service.h"

#include <cmath>
#include <utility>

ZW_IMPLEMENT_PERSISTENT(CMatrix, platform::PersistentObject, 0)

namespace {

// An absolute limit, used both for a row's largest element and for pivots, so the scale of the
// coefficients decides whether a system counts as singular.
constexpr double kPivotTolerance = 1e-12;

std::size_t ElementCount(std::int32_t rows, std::int32_t columns) {
    if (rows <= 0 || columns <= 0) return 0;
    return static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns);
}

}  // namespace

CMatrix::CMatrix(int rows, int columns) { Resize(rows, columns); }

void CMatrix::Serialize(platform::Archive& ar) {
    ar.Transfer(m_nTag);
    ar.Transfer(m_nRows);
    ar.Transfer(m_nColumns);
    if (ar.IsStoring()) {
        for (double value : m_elements) ar << value;
        return;
    }
    m_elements.clear();
    // A negative size beside a zero one is read as an empty matrix; any other negative size is
    // refused. The sizes are reset before the throw, so they agree with the cleared elements.
    if (m_nRows < 0 || m_nColumns < 0) {
        const bool empty = m_nRows == 0 || m_nColumns == 0;
        m_nRows = m_nColumns = 0;
        if (!empty) platform::ThrowArchive(platform::ArchiveException::Cause::Generic, "negative matrix size");
    }
    const std::size_t n = ElementCount(m_nRows, m_nColumns);
    // Checked before the resize so that a damaged size cannot trigger a huge allocation: 3 × 4
    // elements need 96 bytes left in the archive.
    if (n > ar.Remaining() / sizeof(double))
        platform::ThrowArchive(platform::ArchiveException::Cause::EndOfFile, "matrix elements");
    m_elements.resize(n);
    for (double& value : m_elements) ar >> value;
}

double CMatrix::GetAt(int row, int column) const {
    return Inside(row, column) ? m_elements[Index(row, column)] : 0.0;
}

void CMatrix::SetAt(int row, int column, double value) {
    if (Inside(row, column)) m_elements[Index(row, column)] = value;
}

void CMatrix::AddAt(int row, int column, double value) {
    if (Inside(row, column)) m_elements[Index(row, column)] += value;
}

void CMatrix::DivideAt(int row, int column, double divisor) {
    if (Inside(row, column)) m_elements[Index(row, column)] /= divisor;
}

void CMatrix::Resize(int rows, int columns) {
    m_nRows = rows > 0 ? rows : 0;
    m_nColumns = columns > 0 ? columns : 0;
    m_elements.assign(ElementCount(m_nRows, m_nColumns), 0.0);
}

void CMatrix::SetIdentity(int n) {
    Resize(n, n);
    for (int i = 0; i < m_nRows; ++i) SetAt(i, i, 1.0);
}

void CMatrix::Assign(const CMatrix& source) {
    if (&source == this) return;
    m_nTag = source.m_nTag;
    m_nRows = source.m_nRows;
    m_nColumns = source.m_nColumns;
    m_elements = source.m_elements;
}

void CMatrix::AddScaled(const CMatrix& other, double x) {
    for (int i = 0; i < m_nRows; ++i) {
        for (int j = 0; j < m_nColumns; ++j) AddAt(i, j, x * other.GetAt(i, j));
    }
}

// Collects into a separate matrix because each element of this one is still needed for later
// columns; this also allows a matrix to be multiplied by itself. If the inner sizes differ, the
// surplus terms count as zero.
void CMatrix::Multiply(const CMatrix& other) {
    CMatrix product(m_nRows, other.m_nColumns);
    for (int i = 0; i < m_nRows; ++i) {
        for (int j = 0; j < other.m_nColumns; ++j) {
            for (int k = 0; k < m_nColumns; ++k) product.AddAt(i, j, GetAt(i, k) * other.GetAt(k, j));
        }
    }
    Assign(product);  // the product's tag (0) comes with it
}

// Indexes the storage directly, without the range check of the accessors, so callers must pass
// rows that exist.
void CMatrix::SwapRows(int r1, int r2) {
    for (int k = 0; k < m_nColumns; ++k) std::swap(m_elements[Index(r1, k)], m_elements[Index(r2, k)]);
}

int CMatrix::Equilibrate(CMatrix& b, int mode) {
    if (mode != 2) {
        for (int i = 0; i < m_nRows; ++i) {
            double largest = 0.0;
            for (int j = 0; j < m_nColumns; ++j) {
                if (std::fabs(GetAt(i, j)) > largest) largest = std::fabs(GetAt(i, j));
            }
            if (m_nColumns == 0 || largest < kPivotTolerance) return 0;
            for (int j = 0; j < m_nColumns; ++j) DivideAt(i, j, largest);
            // b takes the same divisor as its row, which leaves the solution unchanged. If a later
            // row fails, the rows before it stay scaled.
            for (int j = 0; j < b.m_nColumns; ++j) b.DivideAt(i, j, largest);
        }
    }
    if (mode != 1) {
        for (int i = 0; i < m_nColumns && i < m_nRows; ++i) {
            int pivotRow = i;
            for (int r = i + 1; r < m_nRows; ++r) {
                if (std::fabs(GetAt(r, i)) > std::fabs(GetAt(pivotRow, i))) pivotRow = r;
            }
            if (pivotRow == i) continue;
            SwapRows(i, pivotRow);
            // A right-hand side with fewer rows is left alone here, since SwapRows would reach
            // outside its storage.
            if (i < b.m_nRows && pivotRow < b.m_nRows) b.SwapRows(i, pivotRow);
        }
    }
    return 1;
}

// For 2x + y = 5 and x + 3y = 10, column 0 turns the second row into 2.5y = 7.5, column 1 turns
// the first into 2x = 2, and the final division gives x = 1, y = 3. When a pivot fails, the matrix
// and b remain partly reduced.
int CMatrix::Solve(CMatrix& b) {
    const int n = m_nRows;
    if (m_nColumns != n || b.m_nColumns != 1 || b.m_nRows != n) {
        platform::ShowMessage(kSizeMismatch, platform::MessageIcon::Warning, platform::MessageButtons::Ok);
        return 0;
    }
    // Mode 2 only reorders and always returns 1, so the result needs no check.
    Equilibrate(b, 2);
    const auto zeroPivot = [this](int i) { return std::fabs(GetAt(i, i)) < kPivotTolerance; };
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            if (j == i) continue;
            if (zeroPivot(i)) {
                platform::ShowMessage(kZeroPivot, platform::MessageIcon::Warning, platform::MessageButtons::Ok);
                return 0;
            }
            // Taken before the inner loop, which overwrites element (j, i) with zero.
            const double f = GetAt(j, i) / GetAt(i, i);
            for (int k = 0; k < n; ++k) AddAt(j, k, -GetAt(i, k) * f);
            b.AddAt(j, 0, -f * b.GetAt(i, 0));
        }
    }
    // A system of order 1 meets its pivot only here: a zero divides into infinity, not a solution.
    for (int i = 0; i < n; ++i) {
        if (zeroPivot(i)) {
            platform::ShowMessage(kZeroPivot, platform::MessageIcon::Warning, platform::MessageButtons::Ok);
            return 0;
        }
    }
    for (int i = 0; i < n; ++i) {
        // b must be divided before the diagonal element is replaced by 1.
        b.DivideAt(i, 0, GetAt(i, i));
        SetAt(i, i, 1.0);
    }
    return 1;
}
