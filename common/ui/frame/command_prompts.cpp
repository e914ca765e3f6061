/*
 * Looks up the status bar text and tool tip of a main-window command, by shared name or by
 * framework number. The results point to string literals, so they stay valid for the whole run and
 * must not be freed. A command without a prompt gets empty strings, not null pointers.
 */
#include "common/ui/frame/command_prompts.h"

namespace mainframe {

CommandPrompt SharedCommandPrompt(SharedCommand command) {
    switch (command) {
    // The status text comes first, the tool tip second; both are plain strings, so the compiler
    // would not notice them swapped.
    case SharedCommand::FileNew: return {"新規にﾌｧｲﾙを作成", "新規ﾌｧｲﾙ"};
    case SharedCommand::FileOpen: return {"既存のﾌｧｲﾙを開く", "開く"};
    case SharedCommand::FileSave: return {"作業中のﾌｧｲﾙを上書きして保存", "保存"};
    case SharedCommand::FileSaveAs: return {"作業中のﾌｧｲﾙを新しい名前で保存", "名前をつけて保存"};
    case SharedCommand::PrintOrder: return {"印刷する項目と印刷順の指定", "印刷項目"};
    case SharedCommand::PageFormat: return {"印刷ﾍﾟｰｼﾞの書式設定", "印刷書式設定"};
    case SharedCommand::PrintSetup: return {"ﾌﾟﾘﾝﾀ/印刷ｵﾌﾟｼｮﾝの変更", "印刷設定"};
    case SharedCommand::PrintPreview: return {"印刷ｲﾒｰｼﾞを表示", "印刷ﾌﾟﾚﾋﾞｭｰ"};
    case SharedCommand::Print: return {"作業中のﾌｧｲﾙを印刷", "印刷"};
    // Has a status text but an empty tool tip.
    case SharedCommand::RecentFile: return {"指定のﾌｧｲﾙを開く", ""};
    case SharedCommand::AppExit: return {"ｱﾌﾟﾘｹｰｼｮﾝを終了し、ﾌｧｲﾙの保存を指示", "終了"};
    case SharedCommand::ViewFit: return {"表示ｴﾘｱを枠ｻｲｽﾞに設定", "枠ｻｲｽﾞに表示"};
    case SharedCommand::ViewEnlarge: return {"現在の表示範囲を拡大", "拡大表示"};
    case SharedCommand::ViewReduce: return {"現在の表示範囲を縮小", "縮小表示"};
    case SharedCommand::FootingResults:
        return {"ﾚﾍﾞﾙ1地震時のﾌｰﾁﾝｸﾞの曲げﾓｰﾒﾝﾄ/せん断力に対する照査結果を表示", "ﾌｰﾁﾝｸﾞの照査結果(ﾚﾍﾞﾙ1)"};
    case SharedCommand::FootingLevel2Results:
        return {"ﾚﾍﾞﾙ2地震時のﾌｰﾁﾝｸﾞの曲げﾓｰﾒﾝﾄ/せん断力に対する照査結果を表示", "ﾌｰﾁﾝｸﾞの照査結果(ﾚﾍﾞﾙ2)"};
    case SharedCommand::StabilityResults: return {"安定計算結果の表示/印刷指定", "安定計算結果"};
    case SharedCommand::QuantityResults: return {"数量計算結果の表示", "数量計算結果"};
    case SharedCommand::CostResults: return {"概算工費の計算結果の表示", "工費計算結果"};
    case SharedCommand::Options: return {"ｵﾌﾟｼｮﾝの設定を行います。", "ｵﾌﾟｼｮﾝの設定"};
    case SharedCommand::HelpFinder: return {"ﾍﾙﾌﾟ ﾄﾋﾟｯｸの一覧", "ﾍﾙﾌﾟ ﾄﾋﾟｯｸ"};
    case SharedCommand::AppAbout: return {"ﾌﾟﾛｸﾞﾗﾑの情報、ﾊﾞｰｼﾞｮﾝそして著作権を表示", "ﾊﾞｰｼﾞｮﾝ情報"};
    }
    // Reached only by a value that matches no case. Without a default label, compilers that check
    // enum switches can report an enumerator left out above.
    return {"", ""};
}

CommandPrompt FrameworkCommandPrompt(int command) {
    switch (command) {
    // The one text serves as both status text and tool tip.
    case 59392: return {"ﾂｰﾙ ﾊﾞｰの表示/非表示", "ﾂｰﾙ ﾊﾞｰの表示/非表示"};
    case 59393: return {"ｽﾃｰﾀｽ ﾊﾞｰの表示/非表示", "ｽﾃｰﾀｽ ﾊﾞｰの表示/非表示"};
    default: return {"", ""};
    }
}

}  // namespace mainframe
