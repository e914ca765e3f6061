// The dialogs the input forms' buttons open in the pier program's main window, on its first report
// fixture (bench/support/dialog_open.h): each opened twice, the first and the second time under
// 100 ms of the user-interface thread's processor time.

#include "bench/pier/ui/pier_main_window.h"
#include "bench/support/bench_table.h"
#include "bench/support/dialog_open.h"

#include <memory>
#include <string>

namespace zw_bench {

namespace {

[[maybe_unused]] const bool registered = [] {
    const report_fixtures::Fixture fixture = report_fixtures::Fixture::DirectSi4;
    RegisterWithLimit(std::string("pier/dialog_open/") + report_fixtures::FixtureName(fixture),
                      [fixture](benchmark::State& state) {
                          RunDialogOpenings<PierWindow>(state, [fixture] { return std::make_unique<PierWindow>(fixture); });
                      },
                      kSlowClickSeconds, Clock::Manual, 1);
    return true;
}();

}  // namespace

}  // namespace zw_bench
