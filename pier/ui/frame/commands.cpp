#include "pier/ui/frame/commands.h"

#include <array>

namespace pier::ui {

namespace {
struct PromptEntry {
    int command;
    CommandPrompt prompt;
};

// The string table's prompts of the commands of menu 85.
constexpr PromptEntry kPrompts[] = {
    {kCmdFileNew, {"新規にﾌｧｲﾙを作成", "新規ﾌｧｲﾙ"}},
    {kCmdFileOpen, {"既存のﾌｧｲﾙを開く", "開く"}},
    {kCmdFileSave, {"作業中のﾌｧｲﾙを上書きして保存", "保存"}},
    {kCmdFileSaveAs, {"作業中のﾌｧｲﾙを新しい名前で保存", "名前をつけて保存"}},
    {kCmdPrintOrder, {"印刷する項目と印刷順の指定", "印刷項目"}},
    {kCmdPageFormat, {"印刷ﾍﾟｰｼﾞの書式設定", "印刷書式設定"}},
    {kCmdFilePrintSetup, {"ﾌﾟﾘﾝﾀ/印刷ｵﾌﾟｼｮﾝの変更", "印刷設定"}},
    {kCmdFilePrintPreview, {"印刷ｲﾒｰｼﾞを表示", "印刷ﾌﾟﾚﾋﾞｭｰ"}},
    {kCmdFilePrint, {"作業中のﾌｧｲﾙを印刷", "印刷"}},
    {kCmdFileMruFirst, {"指定のﾌｧｲﾙを開く", ""}},
    {kCmdAppExit, {"ｱﾌﾟﾘｹｰｼｮﾝを終了し、ﾌｧｲﾙの保存を指示", "終了"}},
    {kCmdViewFit, {"表示ｴﾘｱを枠ｻｲｽﾞに設定", "枠ｻｲｽﾞに表示"}},
    {kCmdViewEnlarge, {"現在の表示範囲を拡大", "拡大表示"}},
    {kCmdViewReduce, {"現在の表示範囲を縮小", "縮小表示"}},
    {kCmdBeamResults, {"梁の曲げﾓｰﾒﾝﾄ/せん断力に対する照査結果を表示", "梁の照査結果"}},
    {kCmdColumnResults, {"ﾚﾍﾞﾙ1地震時の柱の曲げﾓｰﾒﾝﾄ/せん断力に対する照査結果を表示", "柱の照査結果(ﾚﾍﾞﾙ1)"}},
    {kCmdColumnLevel2Results, {"ﾚﾍﾞﾙ2地震時の柱の曲げﾓｰﾒﾝﾄ/せん断力に対する照査結果を表示", "柱の照査結果(ﾚﾍﾞﾙ2)"}},
    {kCmdFootingResults,
     {"ﾚﾍﾞﾙ1地震時のﾌｰﾁﾝｸﾞの曲げﾓｰﾒﾝﾄ/せん断力に対する照査結果を表示", "ﾌｰﾁﾝｸﾞの照査結果(ﾚﾍﾞﾙ1)"}},
    {kCmdFootingLevel2Results,
     {"ﾚﾍﾞﾙ2地震時のﾌｰﾁﾝｸﾞの曲げﾓｰﾒﾝﾄ/せん断力に対する照査結果を表示", "ﾌｰﾁﾝｸﾞの照査結果(ﾚﾍﾞﾙ2)"}},
    {kCmdStabilityResults, {"安定計算結果の表示/印刷指定", "安定計算結果"}},
    {kCmdQuantityResults, {"数量計算結果の表示", "数量計算結果"}},
    {kCmdCostResults, {"概算工費の計算結果の表示", "工費計算結果"}},
    {kCmdOptions, {"ｵﾌﾟｼｮﾝの設定を行います。", "ｵﾌﾟｼｮﾝの設定"}},
    {kCmdHelpFinder, {"ﾍﾙﾌﾟ ﾄﾋﾟｯｸの一覧", "ﾍﾙﾌﾟ ﾄﾋﾟｯｸ"}},
    {kCmdAppAbout, {"ﾌﾟﾛｸﾞﾗﾑの情報、ﾊﾞｰｼﾞｮﾝそして著作権を表示", "ﾊﾞｰｼﾞｮﾝ情報"}},
};

constexpr int kToolbarCommands[] = {
    kCmdFileNew, kCmdFileOpen, kCmdFileSave, 0, kCmdFilePrint, kCmdFilePrintPreview, 0,
    kCmdViewFit, kCmdViewEnlarge, kCmdViewReduce, 0, kCmdBeamResults, kCmdColumnResults,
    kCmdColumnLevel2Results, kCmdFootingResults, kCmdFootingLevel2Results, kCmdStabilityResults,
    kCmdQuantityResults, kCmdCostResults, 0, kCmdAppAbout,
};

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
    for (const PromptEntry& entry : kPrompts)
        if (entry.command == command) return entry.prompt;
    return {"", ""};
}

std::span<const ToolbarButton> ToolbarButtons() {
    static const auto places = MakeToolbar();
    return places;
}

}  // namespace pier::ui
