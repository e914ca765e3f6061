// The pier program's first key after its splash (first_key_cases.h), on a fixture document of the
// report.

#include "gui/first_key_cases.h"
#include "pier/app/velquin_program.h"
#include "pier/ui/frame/view/splash_window.h"
#include "support/test_paths.h"

namespace guitest {
namespace {

SplashProgram Velquin() {
    return {"velquin", [](const wxArrayString& args) { return pier::StartProgram(args); },
            [](bool enable) { pier::ui::CSplashWindow::EnableSplash(enable); },
            [] { return pier::ui::CSplashWindow::Current() != nullptr; },
            test_support::FixtureFolder() / "report" / "direct_si_ed4.zwd"};
}

INSTANTIATE_TEST_SUITE_P(Pier, FirstKeyAfterSplash, ::testing::Values(Velquin()), SplashProgramName);

}  // namespace
}  // namespace guitest
