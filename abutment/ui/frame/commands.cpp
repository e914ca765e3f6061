/*
 * Finds a command's prompt by number in two tables: first the abutment's own texts, then a map
 * onto the prompts kept in mainframe. A command in neither table yields two empty strings, and the
 * menu lookup takes an empty status text as its signal to ask the framework instead. The toolbar's
 * layout is a separate constant array handed out as a span.
 */
#include "abutment/ui/frame/commands.h"

namespace abutment::ui {

namespace {
using mainframe::SharedCommand;

// The abutment's own prompts, in the words of the pier's member results.
struct PromptEntry {
    int command;
    CommandPrompt prompt;
};
// Searched before kSharedPrompts, so an entry here would win over a shared one with the same
// number.
constexpr PromptEntry kOwnPrompts[] = {
    {kCmdParapetResults, {"胸壁の曲げﾓｰﾒﾝﾄ/せん断力に対する照査結果を表示", "胸壁の照査結果"}},
    {kCmdWallResults, {"竪壁の曲げﾓｰﾒﾝﾄ/せん断力に対する照査結果を表示", "竪壁の照査結果"}},
};

// The commands of menu 121 whose prompts both programs share, by the abutment's numbers.
struct SharedEntry {
    int command;
    SharedCommand shared;
};
constexpr SharedEntry kSharedPrompts[] = {
    {kCmdFileNew, SharedCommand::FileNew},
    {kCmdFileOpen, SharedCommand::FileOpen},
    {kCmdFileSave, SharedCommand::FileSave},
    {kCmdFileSaveAs, SharedCommand::FileSaveAs},
    {kCmdPrintOrder, SharedCommand::PrintOrder},
    {kCmdPageFormat, SharedCommand::PageFormat},
    {kCmdFilePrintSetup, SharedCommand::PrintSetup},
    {kCmdFilePrintPreview, SharedCommand::PrintPreview},
    {kCmdFilePrint, SharedCommand::Print},
    {kCmdFileMruFirst, SharedCommand::RecentFile},
    {kCmdAppExit, SharedCommand::AppExit},
    {kCmdZoomFit, SharedCommand::ViewFit},
    {kCmdZoomIn, SharedCommand::ViewEnlarge},
    {kCmdZoomOut, SharedCommand::ViewReduce},
    {kCmdFootingLevel1Results, SharedCommand::FootingResults},
    {kCmdFootingLevel2Results, SharedCommand::FootingLevel2Results},
    {kCmdStabilityResults, SharedCommand::StabilityResults},
    {kCmdQuantityResults, SharedCommand::QuantityResults},
    {kCmdCostResults, SharedCommand::CostResults},
    {kCmdOptions, SharedCommand::Options},
    {kCmdHelpFinder, SharedCommand::HelpFinder},
    {kCmdAppAbout, SharedCommand::AppAbout},
};

// A 0 is a separator and uses up no picture: kCmdFilePrint stands at index 4 but is the fourth
// button, with the fourth image.
constexpr int kToolbarCommands[] = {
    kCmdFileNew, kCmdFileOpen, kCmdFileSave, 0, kCmdFilePrint, kCmdFilePrintPreview, 0,
    kCmdZoomFit, kCmdZoomIn, kCmdZoomOut, 0,
    kCmdParapetResults, kCmdWallResults, kCmdFootingLevel1Results, kCmdFootingLevel2Results,
    kCmdStabilityResults, kCmdQuantityResults, kCmdCostResults, 0, kCmdAppAbout,
};
}  // namespace

CommandPrompt GetCommandPrompt(int command) {
    for (const PromptEntry& entry : kOwnPrompts)
        if (entry.command == command) return entry.prompt;
    for (const SharedEntry& entry : kSharedPrompts)
        if (entry.command == command) return mainframe::SharedCommandPrompt(entry.shared);
    return {"", ""};
}

CommandPrompt GetMenuPrompt(int command) {
    const CommandPrompt prompt = GetCommandPrompt(command);
    // kCmdViewToolbar, for example, is in neither table, so its status is empty and the
    // framework's prompt is returned.
    return *prompt.status != '\0' ? prompt : mainframe::FrameworkCommandPrompt(command);
}

// The span views a static array, so it stays valid for the whole run.
std::span<const int> ToolbarCommands() { return kToolbarCommands; }

}  // namespace abutment::ui
