// The abutment program's main window: the cases both programs' windows pass (main_window_cases.h).

#include <gtest/gtest.h>

#include "abutment/app/tamsolo_doc.h"
#include "abutment/app/tamsolo_program.h"
#include "gui/main_window_cases.h"
#include "platform/ui/sdi_frame.h"

namespace guitest {
namespace {

const Program kTamsolo{"tamsolo",
                       [](const wxArrayString& args) { return abutment::StartProgram(args); },
                       "Tamsolo for Windows Ver.4",
                       "Tamsolo for Windows Ver.4",
                       wxCLASSINFO(abutment::CTamsoloDoc),
                       {"ﾌｧｲﾙ(&F)"},
                       {{wxID_NEW, "新規作成(&N)\tCtrl+N", true},
                        {wxID_OPEN, "開く(&O)...\tCtrl+O", true},
                        {platform::kExitCommandId, "終了(&X)", true}}};

INSTANTIATE_TEST_SUITE_P(Abutment, MainWindow, ::testing::Values(kTamsolo), ProgramName);

}  // namespace
}  // namespace guitest
