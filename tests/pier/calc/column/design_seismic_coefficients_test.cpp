// The design horizontal seismic coefficients khcF and khcG of the level-2 superstructure data set
// automatically from the column's level-2 data, worked by hand from the standard level-2 spectra.

#include "pier/calc/column/design_seismic_coefficients.h"

#include <gtest/gtest.h>

#include "common/model/globals.h"
#include "pier/model/tarvo_pcalc.h"
#include "support/globals_scope.h"

namespace pier::calc {
namespace {

class DesignSeismicCoefficients : public ::testing::Test {
protected:
    void SetUp() override {
        g_CodeEdition = 4;
        CPierColumnInfo& column = model.GetColumnInfo();
        column.m_eqBasic.m_nGroundType = 1;  // Ⅱ種
        column.m_eqBasic.m_nZone = 1;        // Ｂ
        column.m_eqBasic.RefreshFactors();   // cz 0.85
        column.m_eqDir[0].m_dT = {0.5, 1.0};
        column.m_eqDir[1].m_dT = {10.0, 10.0};
    }
    const CEqLV2SuperStructWeightInfo& Column(int d) { return model.GetColumnInfo().m_superWeight[static_cast<std::size_t>(d)]; }

    test_support::GlobalsScope globals;
    CTarvoPCalc model;
};

// Ground Ⅱ, zone Ｂ (cz = 0.85), bridge axis T = 0.5 and 1.0 s:
//   type I:  khc0 = 0.85 on the plateau (0.18 ≤ T ≤ 1.6)      → khcF = 0.85 · 0.85 = 0.7225 → 0.72
//   type II: khc0 = 1.75 on the plateau (0.4 ≤ T ≤ 1.2)       → khcF = 0.85 · 1.75 = 1.4875 → 1.49
// across it T = 10 s on both sides:
//   type I:  1.16 · 10^(-2/3) = 0.2499 → 0.85 · 0.2499 = 0.212, below 0.4 · cz = 0.34 → 0.34
//   type II: 2.23 · 10^(-4/3) = 0.1035 → 0.088 → 0.34
// khcG (ground surface): type I 0.35 · 0.85 = 0.2975 → 0.30; type II 0.7 · 0.85 = 0.595 → 0.60.
TEST_F(DesignSeismicCoefficients, TheColumnsTableFromItsPeriodsGroundAndZone) {
    EXPECT_EQ(AutoSetDesignSeismicCoefficients(model, SeismicCoefficientTable::Column), 1);
    EXPECT_DOUBLE_EQ(Column(0).m_dKhcF[0], 0.72);
    EXPECT_DOUBLE_EQ(Column(0).m_dKhcF[1], 1.49);
    EXPECT_DOUBLE_EQ(Column(1).m_dKhcF[0], 0.34);
    EXPECT_DOUBLE_EQ(Column(1).m_dKhcF[1], 0.34);
    for (int d = 0; d < 2; ++d) {
        EXPECT_DOUBLE_EQ(Column(d).m_dKhcG[0], 0.30);
        EXPECT_DOUBLE_EQ(Column(d).m_dKhcG[1], 0.60);
    }
}

TEST_F(DesignSeismicCoefficients, EnteredCoefficientsStayAndAPeriodWithoutCoefficientChangesNothing) {
    CPierColumnInfo& column = model.GetColumnInfo();
    column.m_superWeight[0].m_dKhcF = {0.5, 0.5};
    column.m_eqBasic.m_nKhcFGMode = 1;
    EXPECT_EQ(AutoSetDesignSeismicCoefficients(model, SeismicCoefficientTable::Column), 1);
    EXPECT_EQ(Column(0).m_dKhcF[0], 0.5);
    column.m_eqBasic.m_nKhcFGMode = 0;
    column.m_eqDir[1].m_dT[0] = -1.0;
    EXPECT_EQ(AutoSetDesignSeismicCoefficients(model, SeismicCoefficientTable::Column), 0);
    EXPECT_EQ(Column(0).m_dKhcF[0], 0.5) << "nothing written on failure";
    EXPECT_EQ(Column(0).m_dKhcG[0], 0.0);
}

TEST_F(DesignSeismicCoefficients, TheFootingsTableFollowsTheColumnsData) {
    CFootingOption options;
    model.GetFootingOption(options);
    // The footing's own coefficients: record k of each direction takes direction k of the column.
    options.Set(kFootColumnLevel2Data, 0);
    options.Set(kFootKhcInput, 0);
    model.SetFootingOption(options);
    EXPECT_EQ(AutoSetDesignSeismicCoefficients(model, SeismicCoefficientTable::Footing), 1);
    EXPECT_DOUBLE_EQ(model.GetLevel2SuperWeight(0, 0).m_dKhcF[1], 1.49);
    EXPECT_DOUBLE_EQ(model.GetLevel2SuperWeight(0, 1).m_dKhcF[1], 0.34);
    EXPECT_DOUBLE_EQ(model.GetLevel2SuperWeight(1, 0).m_dKhcF[1], 1.49);
    EXPECT_EQ(Column(0).m_dKhcF[1], 0.0) << "the column's table is not filled for a footing of its own";
    // Entered footing coefficients stay.
    model.GetLevel2SuperWeight(0, 0).m_dKhcF = {0.1, 0.1};
    options.Set(kFootKhcInput, 1);
    model.SetFootingOption(options);
    EXPECT_EQ(AutoSetDesignSeismicCoefficients(model, SeismicCoefficientTable::Footing), 1);
    EXPECT_EQ(model.GetLevel2SuperWeight(0, 0).m_dKhcF[0], 0.1);
    // A footing that refers to the column's data: the column's table in both records.
    options.Set(kFootColumnLevel2Data, 1);
    model.SetFootingOption(options);
    EXPECT_EQ(AutoSetDesignSeismicCoefficients(model, SeismicCoefficientTable::Footing), 1);
    EXPECT_DOUBLE_EQ(Column(1).m_dKhcF[0], 0.34);
    for (int k = 0; k < 2; ++k) {
        EXPECT_DOUBLE_EQ(model.GetLevel2SuperWeight(1, k).m_dKhcF[0], 0.34);
        EXPECT_DOUBLE_EQ(model.GetLevel2SuperWeight(0, k).m_dKhcG[1], 0.60);
    }
}

}  // namespace
}  // namespace pier::calc
