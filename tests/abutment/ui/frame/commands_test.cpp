// The prompts of the abutment's menu and toolbar commands: the pier's words where the two programs
// share a command (which they number differently), the abutment's own for its parapet and wall.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abutment/ui/frame/commands.h"

namespace {

using namespace abutment;
using abutment::ui::GetCommandPrompt;

// By the abutment's numbers, the prompts of the pier's menu 85 for the same command: the numbers
// differ between the programs (the abutment's 32793 is its quantities, the pier's 32793 its footing's
// level-2 results; the abutment's 32784 enlarges, the pier's 32784 fits).
TEST(AbutmentCommands, SharedCommandsSpeakThePiersWordsUnderTheAbutmentsNumbers) {
    struct Case {
        int command;
        const char* status;
        const char* toolTip;
    };
    const Case cases[] = {
        {57600, "新規にﾌｧｲﾙを作成", "新規ﾌｧｲﾙ"},
        {57601, "既存のﾌｧｲﾙを開く", "開く"},
        {57603, "作業中のﾌｧｲﾙを上書きして保存", "保存"},
        {57604, "作業中のﾌｧｲﾙを新しい名前で保存", "名前をつけて保存"},
        {32791, "印刷する項目と印刷順の指定", "印刷項目"},
        {32792, "印刷ﾍﾟｰｼﾞの書式設定", "印刷書式設定"},
        {57606, "ﾌﾟﾘﾝﾀ/印刷ｵﾌﾟｼｮﾝの変更", "印刷設定"},
        {57609, "印刷ｲﾒｰｼﾞを表示", "印刷ﾌﾟﾚﾋﾞｭｰ"},
        {57607, "作業中のﾌｧｲﾙを印刷", "印刷"},
        {57616, "指定のﾌｧｲﾙを開く", ""},
        {57665, "ｱﾌﾟﾘｹｰｼｮﾝを終了し、ﾌｧｲﾙの保存を指示", "終了"},
        {32782, "表示ｴﾘｱを枠ｻｲｽﾞに設定", "枠ｻｲｽﾞに表示"},
        {32784, "現在の表示範囲を拡大", "拡大表示"},
        {32786, "現在の表示範囲を縮小", "縮小表示"},
        {32806, "ﾚﾍﾞﾙ1地震時のﾌｰﾁﾝｸﾞの曲げﾓｰﾒﾝﾄ/せん断力に対する照査結果を表示", "ﾌｰﾁﾝｸﾞの照査結果(ﾚﾍﾞﾙ1)"},
        {32807, "ﾚﾍﾞﾙ2地震時のﾌｰﾁﾝｸﾞの曲げﾓｰﾒﾝﾄ/せん断力に対する照査結果を表示", "ﾌｰﾁﾝｸﾞの照査結果(ﾚﾍﾞﾙ2)"},
        {32788, "安定計算結果の表示/印刷指定", "安定計算結果"},
        {32793, "数量計算結果の表示", "数量計算結果"},
        {32794, "概算工費の計算結果の表示", "工費計算結果"},
        {32773, "ｵﾌﾟｼｮﾝの設定を行います。", "ｵﾌﾟｼｮﾝの設定"},
        {57667, "ﾍﾙﾌﾟ ﾄﾋﾟｯｸの一覧", "ﾍﾙﾌﾟ ﾄﾋﾟｯｸ"},
        {57664, "ﾌﾟﾛｸﾞﾗﾑの情報、ﾊﾞｰｼﾞｮﾝそして著作権を表示", "ﾊﾞｰｼﾞｮﾝ情報"},
        // The abutment's own members.
        {32804, "胸壁の曲げﾓｰﾒﾝﾄ/せん断力に対する照査結果を表示", "胸壁の照査結果"},
        {32805, "竪壁の曲げﾓｰﾒﾝﾄ/せん断力に対する照査結果を表示", "竪壁の照査結果"},
    };
    for (const Case& c : cases) {
        const ui::CommandPrompt prompt = GetCommandPrompt(c.command);
        EXPECT_STREQ(prompt.status, c.status) << "status-bar prompt of command " << c.command;
        EXPECT_STREQ(prompt.toolTip, c.toolTip) << "tool tip of command " << c.command;
    }
    // The two bars' switches have no prompt of the string table; the menu shows the framework's.
    EXPECT_STREQ(GetCommandPrompt(kCmdViewToolbar).status, "");
    EXPECT_STREQ(ui::GetMenuPrompt(kCmdViewToolbar).status, "ﾂｰﾙ ﾊﾞｰの表示/非表示");
    EXPECT_STREQ(ui::GetMenuPrompt(kCmdViewStatusBar).status, "ｽﾃｰﾀｽ ﾊﾞｰの表示/非表示");
    EXPECT_STREQ(ui::GetMenuPrompt(kCmdFileOpen).status, "既存のﾌｧｲﾙを開く");
}

// Toolbar 121 left to right: new, open, save | print, preview | fit, zoom in, zoom out | the seven
// result displays | about; each button with its tool tip and prompt.
TEST(AbutmentCommands, TheToolbarsButtonsInOrderEachWithItsToolTip) {
    const std::vector<int> expected{57600, 57601, 57603, 0,     57607, 57609, 0,     32782, 32784, 32786,
                                    0,     32804, 32805, 32806, 32807, 32788, 32793, 32794, 0,     57664};
    const auto commands = ui::ToolbarCommands();
    EXPECT_EQ(std::vector<int>(commands.begin(), commands.end()), expected);
    for (const int command : commands) {
        if (command == 0) continue;
        EXPECT_STRNE(GetCommandPrompt(command).toolTip, "") << "button " << command << " has no tool tip";
        EXPECT_STRNE(GetCommandPrompt(command).status, "") << "button " << command << " has no prompt";
    }
}

}  // namespace
