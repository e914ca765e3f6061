// The allowable values of a direct foundation ("許容値の設定": qa, Fs, the divisor n of ea = B/n, Fq)
// and a load case's increase factor, each set through the model as a damaged file holds it — at 0,
// at the dialog's bound, just past it, at ±1e300 — then saved and read back: one message at opening
// names the value with the dialog's range, reading computes nothing on it (the file saves back to
// its own bytes), and every calculation and the print refuse it, so that no verdict is judged
// against an allowance no engineer entered ("Qa = ********** ･･･ OK" once). A value inside the
// range opens without a message.

#include "common/model/document/input_bounds.h"
#include "common/model/stability/safety_direct_info.h"
#include "pier/calc/checks/pier_input_bounds.h"
#include "pier/model/loads/calc_case_info.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/report/fixtures/report_fixtures.h"
#include "support/globals_scope.h"
#include "tests/pier/report/cases/value_beyond_dialog.h"

#include <gtest/gtest.h>

#include <string>

namespace pier_allowable_value_cases_test {
namespace {

using pier_value_beyond_dialog::Case;

// The value the case sets and its row (a case's setter is a plain function).
double g_value = 0.0;

double& OrdinaryQa(pier::CTarvoPCalc& m) { return m.GetSafetyDirectInfo().m_ordinaryAllow.m_dQa; }
double& SeismicFs(pier::CTarvoPCalc& m) { return m.GetSafetyDirectInfo().m_seismicAllow.m_dFs; }
double& OrdinaryDivisor(pier::CTarvoPCalc& m) { return m.GetSafetyDirectInfo().m_ordinaryAllow.m_dEccentricityDivisor; }
double& SeismicFq(pier::CTarvoPCalc& m) { return m.GetSafetyDirectInfo().m_seismicAllow.m_dFq; }
double& FirstCaseFactor(pier::CTarvoPCalc& m) {
    return dynamic_cast<pier::CTarvoCalcCaseInfo&>(*m.GetCalcCase(0, 0)).m_dIncreaseFactor;
}

double& (*g_row)(pier::CTarvoPCalc&) = nullptr;
void SetRow(pier::CTarvoPCalc& model) { g_row(model) = g_value; }

struct Row {
    const char* name;        // as the message names it
    double& (*slot)(pier::CTarvoPCalc&);
    const char* unitAndRange;  // what follows the value on its line
    double upper;
};

const Row kRows[] = {
    {"許容値 常時 許容地盤反力度 qa", OrdinaryQa, " kN/m2 (0 より大きく 1000000 より小)", 1000000.0},
    {"許容値 地震時 せん断抵抗の安全率 Fs", SeismicFs, " (0 より大きく 1000 より小)", 1000.0},
    {"許容値 常時 合力の偏心作用位置 n", OrdinaryDivisor, " (0 より大きく 1000 より小)", 1000.0},
    {"許容値 地震時 極限支持力の安全率 Fq", SeismicFq, " (0 より大きく 1000 より小)", 1000.0},
    {"荷重ケース 橋軸方向 ケース1(", FirstCaseFactor, " (0 より大きく 1000 より小)", 1000.0},
};

TEST(PierAllowableValues, ZeroTheBoundJustPastItAndHugeValuesAreNamedAndRefused) {
    for (const Row& row : kRows) {
        const struct {
            double value;
            std::string text;
        } values[] = {
            {0.0, "0.000e+000"},
            {row.upper, row.upper == 1000.0 ? "1.000e+003" : "1.000e+006"},
            {row.upper + 0.5, row.upper == 1000.0 ? "1000.5" : "1000000.5"},
            {-0.5, "-5.000e-001"},
            {1e300, "1.000e+300"},
            {-1e300, "-1.000e+300"},
        };
        for (const auto& v : values) {
            g_row = row.slot;
            g_value = v.value;
            std::string named = row.name;
            // The case's line carries its name: "荷重ケース 橋軸方向 ケース1(常時) 割増係数".
            if (named.back() == '(') {
                test_support::GlobalsScope globals;
                pier::CVelquinDoc doc;
                ASSERT_TRUE(report_fixtures::Open(report_fixtures::Fixture::DirectSi4, doc));
                named += doc.GetModel().GetCalcCase(0, 0)->m_strName + ") 割増係数";
            }
            named += " = " + v.text + row.unitAndRange;
            const Case c{named.c_str(), report_fixtures::Fixture::DirectSi4, SetRow, named.c_str()};
            pier_value_beyond_dialog::ExpectNamedOnOpeningAndRefused(c);
        }
    }
}

TEST(PierAllowableValues, AValueWithinTheDialogsRangeIsNotNamed) {
    for (const Row& row : kRows)
        for (const double value : {1e-6, row.upper - 0.5}) {
            SCOPED_TRACE(std::string(row.name) + " = " + std::to_string(value));
            test_support::GlobalsScope globals;
            pier::CVelquinDoc doc;
            ASSERT_TRUE(report_fixtures::Open(report_fixtures::Fixture::DirectSi4, doc));
            row.slot(doc.GetModel()) = value;
            EXPECT_TRUE(input_bounds::Outside(pier::calc::PierInputValues(doc.GetModel())).empty())
                << "a value the dialog accepts is refused";
        }
}

}  // namespace
}  // namespace pier_allowable_value_cases_test
