// The abutment program's calculation buttons in its main window (bench/support/calc_button.h): the
// stability calculation's 計算実行 on the direct-foundation report fixtures and the quantities' on
// every report fixture; what the window adds to the calculation under 100 ms.

#include "abutment/calc/quantities/quantities.h"
#include "abutment/calc/stability/direct_foundation_checks.h"
#include "abutment/calc/stability/stability_forces.h"
#include "abutment/ui/forms/quantities/quantity_forms.h"
#include "abutment/ui/forms/stability/stability_forms.h"
#include "bench/abutment/ui/abutment_main_window.h"
#include "bench/support/bench_table.h"
#include "bench/support/calc_button.h"

#include <memory>
#include <string>

namespace zw_bench {

namespace {

// Repeats the button's calculation directly on the open document's model, without going through
// the form, so that RunCalculationButton has a bare calculation to work with.
void Stability(AbutmentWindow& window) {
    abutment::CTarvoACalc& model = window.Frame().AbutmentDocument()->GetModel();
    // The foundation checks run only after CalcStability returns nonzero; on zero they are
    // skipped.
    if (abutment::calc::CalcStability(model) != 0) abutment::calc::CheckDirectFoundation(model);
}

void Quantities(AbutmentWindow& window) {
    abutment::calc::CalcQuantities(window.Frame().AbutmentDocument()->GetModel());
}

// The fixture name must start with "abutment_", because its first nine characters are skipped by
// pointer arithmetic: "abutment_start_direct" with button "stability" gives the row
// "abutment/calc_button/stability_start_direct".
template <class Calculate>
void RegisterButton(const char* button, const char* fixture, int formId, int buttonId, Calculate calculate) {
    RegisterWithLimit(std::string("abutment/calc_button/") + button + "_" + (fixture + std::string("abutment_").size()),
                      [=](benchmark::State& state) {
                          // The captures are copies, since this runs after RegisterButton has
                          // returned; the fixture pointer stays valid because the callers pass
                          // string literals.
                          RunCalculationButton<AbutmentWindow>(
                              state, [fixture] { return std::make_unique<AbutmentWindow>(fixture); }, formId,
                              buttonId, calculate);
                      },
                      kSlowClickSeconds, Clock::Manual, 1);
}

// Initializing this constant runs the lambda, which registers the rows during static
// initialization.
[[maybe_unused]] const bool registered = [] {
    // Pile fixtures are absent here because Stability ends in the direct foundation checks.
    for (const char* fixture : {"abutment_start_direct", "abutment_end_direct"})
        RegisterButton("stability", fixture, abutment::ui::CFDataSafeCalc::kFormId,
                 abutment::ui::CFDataSafeCalc::kCalculateButton, Stability);
    for (const char* fixture :
         {"abutment_start_direct", "abutment_start_piles", "abutment_end_direct", "abutment_end_piles"})
        RegisterButton("quantities", fixture, abutment::ui::CFDataVolumeCalc::kFormId,
                 abutment::ui::CFDataVolumeCalc::kCalculateButton, Quantities);
    return true;
}();

}  // namespace

}  // namespace zw_bench
