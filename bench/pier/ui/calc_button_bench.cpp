// The pier program's calculation buttons in its main window (bench/support/calc_button.h): the
// stability calculation's 計算実行 on the direct-foundation report fixtures and the quantities' on
// every report fixture; what the window adds to the calculation under 100 ms.

#include "bench/pier/ui/pier_main_window.h"
#include "bench/support/bench_table.h"
#include "bench/support/calc_button.h"
#include "pier/ui/forms/quantities/f_data_volume_calc.h"
#include "pier/ui/forms/stability/f_data_safe_calc.h"

#include <memory>
#include <string>

namespace zw_bench {

namespace {

using report_fixtures::Fixture;

void Stability(PierWindow& window) {
    pier::CTarvoPCalc& model = window.Frame().PierDocument()->GetModel();
    if (model.CalcStability() != 0) model.CheckDirectFoundation();
}

void Quantities(PierWindow& window) { window.Frame().PierDocument()->GetModel().CalcQuantities(); }

template <class Calculate>
void RegisterButton(const char* button, Fixture fixture, int formId, int buttonId, Calculate calculate) {
    RegisterWithLimit(std::string("pier/calc_button/") + button + "_" + report_fixtures::FixtureName(fixture),
                      [=](benchmark::State& state) {
                          RunCalculationButton<PierWindow>(
                              state, [fixture] { return std::make_unique<PierWindow>(fixture); }, formId, buttonId,
                              calculate);
                      },
                      kSlowClickSeconds, Clock::Manual, 1);
}

[[maybe_unused]] const bool registered = [] {
    for (const Fixture fixture : {Fixture::DirectSi4, Fixture::DirectGravity2})
        RegisterButton("stability", fixture, pier::ui::CFDataSafeCalc::kFormId, pier::ui::CFDataSafeCalc::kCalculateButton,
                 Stability);
    for (const Fixture fixture : report_fixtures::kAllFixtures)
        RegisterButton("quantities", fixture, pier::ui::CFDataVolumeCalc::kFormId,
                 pier::ui::CFDataVolumeCalc::kCalculateButton, Quantities);
    return true;
}();

}  // namespace

}  // namespace zw_bench
