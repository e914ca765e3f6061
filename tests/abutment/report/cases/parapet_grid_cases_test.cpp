// An abutment saved with a value of the parapet's small grids beyond the range the grid takes (the
// entered earth-pressure coefficient KA or the wall friction δ of "土圧係数の設定"), then read back as
// the program reads it, opens with one message that names the value and its range, and the
// quantities, the stability and the print refuse it (the print before its dialog).

#include "abutment/model/parapet/parapet_info.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "tests/abutment/report/cases/value_beyond_dialog.h"
#include "tests/abutment/report/fixtures/saved/saved_abutments.h"

#include <gtest/gtest.h>

namespace abutment_parapet_grid_cases_test {
namespace {

using saved_abutments::Fixture;
using value_beyond_dialog::Case;

const Case kCoefficientCases[] = {
    {"parapet's entered KA", Fixture::StartDirect,
     [](abutment::CTarvoACalc& model) {
         model.GetParapetInfo().m_nEarthPressureMode = 1;
         model.GetParapetInfo().m_dKA = 1e300;
     },
     "ﾊﾟﾗﾍﾟｯﾄ 土圧係数 常時 主働土圧係数 KA = 1.000e+300 (0 以上 1000 より小)"},
    {"parapet's seismic wall friction at its open bound", Fixture::EndPiles,
     [](abutment::CTarvoACalc& model) {
         model.GetParapetInfo().m_nEarthPressureMode = 1;
         model.GetParapetInfo().m_dDeltaE = -90.0;
     },
     "ﾊﾟﾗﾍﾟｯﾄ 土圧係数 地震時 壁面摩擦角 δ = -9.000e+001 度 (-90 より大きく 90 より小)"},
};

TEST(AbutmentValueBeyondItsDialog, TheParapetsEnteredEarthPressureCoefficientsAreNamedAndRefused) {
    for (const Case& c : kCoefficientCases) value_beyond_dialog::ExpectNamedOnOpeningAndRefused(c);
}

}  // namespace
}  // namespace abutment_parapet_grid_cases_test
