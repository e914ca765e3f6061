// The pier program's main window: the cases both programs' windows pass (main_window_cases.h).

#include <gtest/gtest.h>

#include "gui/main_window_cases.h"
#include "pier/app/velquin_document.h"
#include "pier/app/velquin_program.h"
#include "pier/ui/frame/commands.h"
#include "platform/ui/documents/recent_files.h"
#include "platform/ui/documents/sdi_frame.h"

namespace guitest {
namespace {

// Describes this program's main window as data: how to start it, its titles, its document class,
// its menu bar and the entries of one menu with their ids, captions and expected enabled state.
// The file holds no test body; the suite from the shared header runs against this record. In the
// menu list, the recent-file placeholder is the one entry expected to be greyed.
const Program kVelquin{"velquin",
                       [](const wxArrayString& args) { return pier::StartProgram(args); },
                       "Velquin for Windows Ver.4",
                       "Velquin for Windows Ver.4",
                       wxCLASSINFO(pier::VelquinDocument),
                       {"ﾌｧｲﾙ(&F)", "表示(&V)", "ｵﾌﾟｼｮﾝ(&O)", "ﾍﾙﾌﾟ(&H)"},
                       {{wxID_NEW, "新規作成(&N)\tCtrl+N", true},
                        {wxID_OPEN, "開く(&O)...\tCtrl+O", true},
                        {wxID_SAVE, "上書き保存(&S)\tCtrl+S", true},
                        {wxID_SAVEAS, "名前を付けて保存(&A)...", true},
                        {pier::ToolkitCommand(pier::ui::kCmdPrintOrder), "印刷項目/印刷順の設定(&I)...", true},
                        {pier::ToolkitCommand(pier::ui::kCmdPageFormat), "ﾍﾟｰｼﾞの設定(&U)...", true},
                        {wxID_PRINT_SETUP, "ﾌﾟﾘﾝﾀの設定(&R)...", true},
                        {wxID_PREVIEW, "印刷ﾌﾟﾚﾋﾞｭｰ(&V)", true},
                        {wxID_PRINT, "印刷(&P)...\tCtrl+P", true},
                        // The recent-file list's place, greyed while the list is empty.
                        {platform::kRecentFilesPlaceholderId, "最近使ったﾌｧｲﾙ", false},
                        {platform::kExitCommandId, "終了(&X)", true}}};

// Registers the shared MainWindow cases with kVelquin as their single parameter. ProgramName turns
// the parameter into the suffix of each test's name.
INSTANTIATE_TEST_SUITE_P(Pier, MainWindow, ::testing::Values(kVelquin), ProgramName);

}  // namespace
}  // namespace guitest
