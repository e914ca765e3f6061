#pragma once
// The prompts of the main-window commands both programs carry: the status bar's text while a menu
// item is highlighted or the pointer rests on a toolbar button, and that button's tool tip. Each
// prompt is a string-table text split at its line feed ("既存のﾌｧｲﾙを開く\n開く"); the two programs
// number some of these commands differently, so they are named here and each program's command
// table maps its own numbers onto them.

namespace mainframe {

struct CommandPrompt {
    const char* status;
    const char* toolTip;
};

enum class SharedCommand {
    FileNew,
    FileOpen,
    FileSave,
    FileSaveAs,
    PrintOrder,
    PageFormat,
    PrintSetup,
    PrintPreview,
    Print,
    RecentFile,
    AppExit,
    ViewFit,
    ViewEnlarge,
    ViewReduce,
    FootingResults,
    FootingLevel2Results,
    StabilityResults,
    QuantityResults,
    CostResults,
    Options,
    HelpFinder,
    AppAbout,
};

// The string table's prompt of a shared command.
CommandPrompt SharedCommandPrompt(SharedCommand command);

// The framework's commands that show or hide the toolbar (59392) and the status bar (59393) have no
// prompt in either program's string table: the framework's own prompt stands in the menu. Both
// empty for any other command.
CommandPrompt FrameworkCommandPrompt(int command);

}  // namespace mainframe
