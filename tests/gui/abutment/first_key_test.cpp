// The abutment program's first key after its splash (first_key_cases.h), on a fixture document of
// the report.

#include "abutment/app/splash_window.h"
#include "abutment/app/tamsolo_program.h"
#include "gui/first_key_cases.h"
#include "support/test_paths.h"

namespace guitest {
namespace {

SplashProgram Tamsolo() {
    return {"tamsolo", [](const wxArrayString& args) { return abutment::StartProgram(args); },
            [](bool enable) { abutment::CSplashWindow::EnableSplash(enable); },
            [] { return abutment::CSplashWindow::Current() != nullptr; },
            test_support::FixtureFolder() / "report" / "abutment_end_direct.zwd"};
}

INSTANTIATE_TEST_SUITE_P(Abutment, FirstKeyAfterSplash, ::testing::Values(Tamsolo()), SplashProgramName);

}  // namespace
}  // namespace guitest
