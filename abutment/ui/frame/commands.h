#pragma once
// The commands of the abutment's menu and toolbar 121: the framework's document, print, view and help
// commands by their framework numbers (the main window maps them onto the toolkit's own ids) and the
// program's own commands; the prompt of each (the status bar's text and the tool tip), and the
// toolbar's buttons in their order. The commands the pier program carries too take the pier's words
// (common/ui/frame/command_prompts.h); the parapet's and the wall's results are the abutment's own.

#include <span>

#include "common/ui/frame/command_prompts.h"

namespace abutment {

// The framework's commands.
inline constexpr int kCmdFileNew = 57600, kCmdFileOpen = 57601, kCmdFileSave = 57603, kCmdFileSaveAs = 57604,
                     kCmdFilePrintSetup = 57606, kCmdFilePrint = 57607, kCmdFilePrintPreview = 57609,
                     kCmdFileMruFirst = 57616, kCmdAppAbout = 57664, kCmdAppExit = 57665, kCmdHelpFinder = 57667;
inline constexpr int kCmdViewToolbar = 59392, kCmdViewStatusBar = 59393;

// The program's own commands of menu 121.
inline constexpr int kCmdZoomFit = 32782, kCmdZoomIn = 32784, kCmdZoomOut = 32786, kCmdOptions = 32773;
inline constexpr int kCmdStabilityResults = 32788, kCmdPrintOrder = 32791, kCmdPageFormat = 32792,
                     kCmdQuantityResults = 32793, kCmdCostResults = 32794, kCmdParapetResults = 32804,
                     kCmdWallResults = 32805, kCmdFootingLevel1Results = 32806, kCmdFootingLevel2Results = 32807;

namespace ui {

using mainframe::CommandPrompt;

// The string table's prompt of a command: both empty for a command without one.
CommandPrompt GetCommandPrompt(int command);
// What the menu shows for a command: its prompt, or the framework's own where the string table
// gives none (the toolbar's and the status bar's switches).
CommandPrompt GetMenuPrompt(int command);

// The 20 places of toolbar 121 (16 buttons, 4 separators as command 0), left to right. Button n is
// the n-th 16 x 15 image of the toolbar's picture.
std::span<const int> ToolbarCommands();

}  // namespace ui
}  // namespace abutment
