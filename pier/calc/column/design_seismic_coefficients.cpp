/*
 * Works out the level-2 seismic coefficients and writes them into the superstructure records of
 * the column or the footing. ColumnCoefficients fills a local table per direction and motion type,
 * and Store copies one direction of it into a record. The table is complete before the first
 * record is written, so a return of 0 leaves the model as it was. Entered coefficients are kept:
 * the routine returns 1 without touching them.
 */
#include "pier/calc/column/design_seismic_coefficients.h"

#include "common/model/text/design_rounding.h"
#include "pier/calc/footing/footing_options_of.h"
#include "pier/model/tarvo_pcalc.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace pier::calc {

namespace {

// [direction][motion type] of khcF and khcG.
struct CoefficientTable {
    std::array<std::array<double, 2>, 2> khcF{};
    std::array<std::array<double, 2>, 2> khcG{};
};

// The column's coefficients from its level-2 data; false when a period gives none.
bool ColumnCoefficients(const CPierColumnInfo& column, CoefficientTable& out) {
    const CColumnEqBasicInfo& basic = column.m_eqBasic;
    const double cz = basic.m_dZoneFactor;
    for (int d = 0; d < 2; ++d) {
        for (int t = 0; t < 2; ++t) {
            const double khc0 =
                std::max(column.GetStandardCoefficient(d, t, 0), column.GetStandardCoefficient(d, t, 1));
            if (!std::isfinite(khc0)) return false;
            const auto a = static_cast<std::size_t>(d), b = static_cast<std::size_t>(t);
            // The zone factor multiplies both sides of the comparison, and rounding comes last.
            // With cz = 0.85 and khc0 = 0.3 the product 0.255 lies below 0.4 · 0.85 = 0.34, so
            // khcF is 0.34.
            out.khcF[a][b] = RoundDesignValue(std::max(cz * khc0, 0.4 * cz), 2);
            out.khcG[a][b] = basic.GroundSurfaceCoefficient(t, 0);
        }
    }
    return true;
}

void Store(const CoefficientTable& table, int direction, CEqLV2SuperStructWeightInfo& record) {
    const auto d = static_cast<std::size_t>(direction);
    for (std::size_t t = 0; t < 2; ++t) {
        record.m_dKhcF[t] = table.khcF[d][t];
        record.m_dKhcG[t] = table.khcG[d][t];
    }
}

}  // namespace

int AutoSetDesignSeismicCoefficients(CTarvoPCalc& model, int mode) {
    CPierColumnInfo& column = model.GetColumnInfo();
    const bool columnEntered = column.m_eqBasic.m_nKhcFGMode == 1;
    if (mode == SeismicCoefficientTable::Column) {
        if (columnEntered) return 1;
        CoefficientTable table;
        if (!ColumnCoefficients(column, table)) return 0;
        for (int d = 0; d < 2; ++d) Store(table, d, column.m_superWeight[static_cast<std::size_t>(d)]);
        return 1;
    }
    const CFootingOption options = FootingOptionsOf(model);
    const bool refersColumn = options.Get(kFootColumnLevel2Data) != 0;
    if (!refersColumn && options.Get(kFootKhcInput) == 1) return 1;
    CoefficientTable table;
    if (!ColumnCoefficients(column, table)) return 0;
    // Entered column coefficients are not overwritten here; the loop below then copies them from
    // the column's records into the footing's.
    if (refersColumn && !columnEntered) {
        for (int d = 0; d < 2; ++d) Store(table, d, column.m_superWeight[static_cast<std::size_t>(d)]);
    }
    for (int d = 0; d < 2; ++d) {
        for (int k = 0; k < 2; ++k) {
            CEqLV2SuperStructWeightInfo& record = model.GetLevel2SuperWeight(d, k);
            if (refersColumn) {
                const CEqLV2SuperStructWeightInfo& source = column.m_superWeight[static_cast<std::size_t>(d)];
                record.m_dKhcF = source.m_dKhcF;
                record.m_dKhcG = source.m_dKhcG;
            } else {
                // The table is indexed by k, not d, so records (0, 1) and (1, 1) both take the
                // coefficients of direction 1.
                Store(table, k, record);
            }
        }
    }
    return 1;
}

}  // namespace pier::calc
