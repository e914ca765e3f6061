#pragma once
// The commands of the main window's menu and toolbar 85: the framework's document, print, view, help
// and edit commands by their framework ids (the wx view maps them onto the toolkit's own ids), and
// the program's own commands. The prompt of each command (the status bar's text and the tool tip),
// and the toolbar's buttons in their order.

#include <span>

#include "common/ui/frame/command_prompts.h"

namespace pier::ui {

// The framework's commands.
inline constexpr int kCmdFileNew = 57600;
inline constexpr int kCmdFileOpen = 57601;
inline constexpr int kCmdFileSave = 57603;
inline constexpr int kCmdFileSaveAs = 57604;
inline constexpr int kCmdFilePrintSetup = 57606;
inline constexpr int kCmdFilePrint = 57607;
inline constexpr int kCmdFilePrintPreview = 57609;
inline constexpr int kCmdFileMruFirst = 57616;  // the recent-file list's place
inline constexpr int kCmdEditCopy = 57634;
inline constexpr int kCmdEditCut = 57635;
inline constexpr int kCmdEditPaste = 57637;
inline constexpr int kCmdEditUndo = 57643;
inline constexpr int kCmdAppAbout = 57664;
inline constexpr int kCmdAppExit = 57665;
inline constexpr int kCmdHelpFinder = 57667;    // "ﾄﾋﾟｯｸの検索"
inline constexpr int kCmdContextHelp = 57669;   // Shift+F1
inline constexpr int kCmdHelp = 57670;          // F1
inline constexpr int kCmdHelpUsing = 57671;
inline constexpr int kCmdNextPane = 57680;
inline constexpr int kCmdPrevPane = 57681;
inline constexpr int kCmdViewToolbar = 59392;
inline constexpr int kCmdViewStatusBar = 59393;

// The program's own commands.
inline constexpr int kCmdOptions = 32773;
inline constexpr int kCmdViewFit = 32784;
inline constexpr int kCmdViewEnlarge = 32785;
inline constexpr int kCmdViewReduce = 32786;
inline constexpr int kCmdStabilityResults = 32788;
inline constexpr int kCmdBeamResults = 32789;
inline constexpr int kCmdColumnLevel2Results = 32790;
inline constexpr int kCmdColumnResults = 32791;
inline constexpr int kCmdFootingResults = 32792;
inline constexpr int kCmdFootingLevel2Results = 32793;
inline constexpr int kCmdPrintOrder = 32794;
inline constexpr int kCmdPageFormat = 32795;
inline constexpr int kCmdQuantityResults = 32796;
inline constexpr int kCmdCostResults = 32797;

// The prompt of a command, its string-table text split at the line feed: what the status bar shows
// while the command is highlighted, and the tool tip of its toolbar button. Both empty for a command
// without a prompt. The commands the abutment program carries too take the shared table's words
// (common/ui/frame/command_prompts.h).
using mainframe::CommandPrompt;
CommandPrompt GetCommandPrompt(int command);
// What the menu shows for a command: its prompt, or the framework's own where the string table
// gives none (the toolbar's and the status bar's switches).
CommandPrompt GetMenuPrompt(int command);

// One place of toolbar 85: a button, or a separator (command 0).
struct ToolbarButton {
    int command;
    const char* prompt;   // the status bar's text while the pointer is over the button
    const char* toolTip;
};

// The 21 places of toolbar 85 (17 buttons, 4 separators), left to right. Button n is the n-th
// 16 x 15 image of the toolbar bitmap.
std::span<const ToolbarButton> ToolbarButtons();

}  // namespace pier::ui
