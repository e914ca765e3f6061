// The allowable values of a direct foundation ("許容値の設定": qa, Fs, the divisor n of ea = B/n, Fq),
// a load case's increase factor and the wall's offset from the footing centre ("竪壁中心位置の設定"),
// each set through the model as a damaged file holds it — at 0, at the dialog's bound, just past it,
// at ±1e300 — then saved and read back: one message at opening names the value with the dialog's
// range, reading computes nothing on it (the file saves back to its own bytes), the quantities, the
// stability and the print refuse it ("f = 2.689 ＞ 0.00 ･･･ OK" once with Fs 0). A value the dialog
// accepts, its closed bounds among them, opens without a message.

#include "abutment/calc/checks/abutment_input_bounds.h"
#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/loads/calc_case_info.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "common/model/document/input_bounds.h"
#include "common/model/stability/safety_direct_info.h"
#include "support/globals_scope.h"
#include "tests/abutment/report/cases/value_beyond_dialog.h"
#include "tests/abutment/report/fixtures/saved/saved_abutments.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace abutment_allowable_value_cases_test {
namespace {

using saved_abutments::Fixture;
using value_beyond_dialog::Case;

// The value a case sets and its row (a case's setter is a plain function).
double g_value = 0.0;
void (*g_set)(abutment::CTarvoACalc&, double) = nullptr;
void SetRow(abutment::CTarvoACalc& model) { g_set(model, g_value); }

void Allowable(abutment::CTarvoACalc& m, double CTarvoSafetyDirectAllow::*member, bool seismic, double value) {
    CTarvoSafetyDirectInfo info;
    info.CopyFrom(m.GetSafetyDirectRecord());
    (seismic ? info.m_seismicAllow : info.m_ordinaryAllow).*member = value;
    m.SetSafetyDirectInfo(info);
}

struct Row {
    std::string name;  // as the message names it, before " = "
    void (*set)(abutment::CTarvoACalc&, double);
    std::string unitAndRange;                                   // what follows the value on its line
    std::vector<std::pair<double, std::string>> refused;        // each value and how the line writes it
    std::vector<double> accepted;
};

std::vector<Row> Rows(const std::string& firstCase) {
    const std::vector<std::pair<double, std::string>> factorRefused = {
        {0.0, "0.000e+000"}, {1000.0, "1.000e+003"}, {1000.5, "1000.5"}, {1e300, "1.000e+300"}, {-1e300, "-1.000e+300"}};
    return {
        {"許容値 常時 許容地盤反力度 qa",
         [](abutment::CTarvoACalc& m, double v) { Allowable(m, &CTarvoSafetyDirectAllow::m_dQa, false, v); },
         " kN/m2 (0 より大きく 1000000 より小)",
         {{0.0, "0.000e+000"}, {1000000.0, "1.000e+006"}, {1000000.5, "1000000.5"}, {1e300, "1.000e+300"},
          {-1e300, "-1.000e+300"}},
         {1e-6, 999999.5}},
        {"許容値 常時 せん断抵抗の安全率 Fs",
         [](abutment::CTarvoACalc& m, double v) { Allowable(m, &CTarvoSafetyDirectAllow::m_dFs, false, v); },
         " (0 より大きく 1000 より小)", factorRefused, {1e-6, 999.5}},
        {"許容値 地震時 合力の偏心作用位置 n",
         [](abutment::CTarvoACalc& m, double v) {
             Allowable(m, &CTarvoSafetyDirectAllow::m_dEccentricityDivisor, true, v);
         },
         " (0 より大きく 1000 より小)", factorRefused, {1e-6, 999.5}},
        {"許容値 常時 極限支持力の安全率 Fq",
         [](abutment::CTarvoACalc& m, double v) { Allowable(m, &CTarvoSafetyDirectAllow::m_dFq, false, v); },
         " (0 より大きく 1000 より小)", factorRefused, {1e-6, 999.5}},
        // The abutment's case dialog takes the factor up to 1000 itself.
        {"荷重ケース 橋軸方向 ケース1(" + firstCase + ") 割増係数",
         [](abutment::CTarvoACalc& m, double v) { m.GetCalcCases().GetCalcCase(0, 0)->m_dIncreaseFactor = v; },
         " (0 より大きく 1000 以下)",
         {{0.0, "0.000e+000"}, {1000.5, "1000.5"}, {1e300, "1.000e+300"}, {-1e300, "-1.000e+300"}},
         {1e-6, 1000.0}},
        {"竪壁中心位置 底版中心～竪壁中心 X",
         [](abutment::CTarvoACalc& m, double v) {
             std::array<double, 2> offsets{};
             m.GetWallOffsets(offsets);
             offsets[0] = v;
             m.SetWallOffsets(offsets);
         },
         " m (-1000 以上 1000 以下)",
         {{1000.5, "1000.5"}, {-1000.5, "-1000.5"}, {1e300, "1.000e+300"}, {-1e300, "-1.000e+300"}},
         {0.0, -1000.0, 1000.0}},
    };
}

std::string FirstCaseName() {
    test_support::GlobalsScope globals;
    abutment::CTamsoloDoc doc;
    EXPECT_TRUE(saved_abutments::Open(Fixture::StartDirect, doc));
    return doc.GetModel().GetCalcCases().GetCalcCase(0, 0)->m_strName;
}

TEST(AbutmentAllowableValues, ZeroTheBoundJustPastItAndHugeValuesAreNamedAndRefused) {
    for (const Row& row : Rows(FirstCaseName()))
        for (const auto& [value, text] : row.refused) {
            g_set = row.set;
            g_value = value;
            const std::string named = row.name + " = " + text + row.unitAndRange;
            value_beyond_dialog::ExpectNamedOnOpeningAndRefused(Case{named.c_str(), Fixture::StartDirect, SetRow, named.c_str()});
        }
}

TEST(AbutmentAllowableValues, AValueTheDialogAcceptsIsNotNamed) {
    for (const Row& row : Rows(FirstCaseName()))
        for (const double value : row.accepted) {
            SCOPED_TRACE(row.name + " = " + std::to_string(value));
            test_support::GlobalsScope globals;
            abutment::CTamsoloDoc doc;
            ASSERT_TRUE(saved_abutments::Open(Fixture::StartDirect, doc));
            row.set(doc.GetModel(), value);
            std::string outside;
            for (const auto& v : input_bounds::Outside(abutment::calc::AbutmentInputValues(doc.GetModel())))
                outside += v.name + "; ";
            EXPECT_EQ(outside, "") << "a value the dialog accepts is refused";
        }
}

}  // namespace
}  // namespace abutment_allowable_value_cases_test
