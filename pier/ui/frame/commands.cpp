/*
 * Turns command numbers into prompt texts and lays out the toolbar from them. A lookup goes
 * through the pier's own texts first, then through a table that translates the pier's number into
 * a shared command, and ends with empty strings. The toolbar is built from the same lookup on
 * first use and kept from then on.
 */
#include "pier/ui/frame/commands.h"

#include <array>

namespace pier::ui {

namespace {
using mainframe::SharedCommand;

// The pier's own prompts of menu 85.
struct PromptEntry {
    int command;
    CommandPrompt prompt;
};
constexpr PromptEntry kOwnPrompts[] = {
    {kCmdBeamResults, {"梁の曲げﾓｰﾒﾝﾄ/せん断力に対する照査結果を表示", "梁の照査結果"}},
    {kCmdColumnResults, {"ﾚﾍﾞﾙ1地震時の柱の曲げﾓｰﾒﾝﾄ/せん断力に対する照査結果を表示", "柱の照査結果(ﾚﾍﾞﾙ1)"}},
    {kCmdColumnLevel2Results, {"ﾚﾍﾞﾙ2地震時の柱の曲げﾓｰﾒﾝﾄ/せん断力に対する照査結果を表示", "柱の照査結果(ﾚﾍﾞﾙ2)"}},
};

// The commands of menu 85 whose prompts both programs share, by the pier's numbers.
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
    {kCmdViewFit, SharedCommand::ViewFit},
    {kCmdViewEnlarge, SharedCommand::ViewEnlarge},
    {kCmdViewReduce, SharedCommand::ViewReduce},
    {kCmdFootingResults, SharedCommand::FootingResults},
    {kCmdFootingLevel2Results, SharedCommand::FootingLevel2Results},
    {kCmdStabilityResults, SharedCommand::StabilityResults},
    {kCmdQuantityResults, SharedCommand::QuantityResults},
    {kCmdCostResults, SharedCommand::CostResults},
    {kCmdOptions, SharedCommand::Options},
    {kCmdHelpFinder, SharedCommand::HelpFinder},
    {kCmdAppAbout, SharedCommand::AppAbout},
};

// The order here is the order on screen, and 0 marks a separator. The array built from this list
// takes its length from it, so a place is added or removed here alone, together with its image in
// the bitmap.
constexpr int kToolbarCommands[] = {
    kCmdFileNew, kCmdFileOpen, kCmdFileSave, 0, kCmdFilePrint, kCmdFilePrintPreview, 0,
    kCmdViewFit, kCmdViewEnlarge, kCmdViewReduce, 0, kCmdBeamResults, kCmdColumnResults,
    kCmdColumnLevel2Results, kCmdFootingResults, kCmdFootingLevel2Results, kCmdStabilityResults,
    kCmdQuantityResults, kCmdCostResults, 0, kCmdAppAbout,
};

// Separators need no special case: 0 is in neither prompt table, so the lookup gives them two
// empty strings.
std::array<ToolbarButton, std::size(kToolbarCommands)> MakeToolbar() {
    std::array<ToolbarButton, std::size(kToolbarCommands)> places{};
    for (std::size_t i = 0; i < places.size(); ++i) {
        const CommandPrompt prompt = GetCommandPrompt(kToolbarCommands[i]);
        places[i] = {kToolbarCommands[i], prompt.status, prompt.toolTip};
    }
    return places;
}
}  // namespace

CommandPrompt GetCommandPrompt(int command) {
    for (const PromptEntry& entry : kOwnPrompts)
        if (entry.command == command) return entry.prompt;
    for (const SharedEntry& entry : kSharedPrompts)
        if (entry.command == command) return mainframe::SharedCommandPrompt(entry.shared);
    // Empty strings, not null pointers: GetMenuPrompt reads the first character of the status text
    // without a null test.
    return {"", ""};
}

CommandPrompt GetMenuPrompt(int command) {
    const CommandPrompt prompt = GetCommandPrompt(command);
    // An empty status text decides for the framework's prompt. kCmdViewToolbar, for example, is in
    // neither table and so goes there, while kCmdBeamResults keeps its own text.
    return *prompt.status != '\0' ? prompt : mainframe::FrameworkCommandPrompt(command);
}

std::span<const ToolbarButton> ToolbarButtons() {
    // Static because the returned span only points at the array; a local one would be gone when
    // the caller reads it.
    static const auto places = MakeToolbar();
    return places;
}

}  // namespace pier::ui
