// The dialogs the input forms' buttons open in the abutment program's main window, on its first
// report fixture (bench/support/dialog_open.h): each opened twice, the first and the second time
// under 100 ms of the user-interface thread's processor time.

#include "bench/abutment/ui/abutment_main_window.h"
#include "bench/support/bench_table.h"
#include "bench/support/dialog_open.h"

#include <memory>
#include <string>

namespace zw_bench {

namespace {

[[maybe_unused]] const bool registered = [] {
    RegisterWithLimit("abutment/dialog_open/start_direct",
                      [](benchmark::State& state) {
                          RunDialogOpenings<AbutmentWindow>(
                              state, [] { return std::make_unique<AbutmentWindow>("abutment_start_direct"); });
                      },
                      kSlowClickSeconds, Clock::Manual, 1);
    return true;
}();

}  // namespace

}  // namespace zw_bench
