#include "pier/ui/frame/commands.h"

#include <array>

namespace pier::ui {

namespace {
constexpr ToolbarButton kSeparator{0, "", ""};

constexpr std::array<ToolbarButton, 21> kToolbar{{
    {kCmdFileNew, "新規にﾌｧｲﾙを作成", "新規ﾌｧｲﾙ"},
    {kCmdFileOpen, "既存のﾌｧｲﾙを開く", "開く"},
    {kCmdFileSave, "作業中のﾌｧｲﾙを上書きして保存", "保存"},
    kSeparator,
    {kCmdFilePrint, "作業中のﾌｧｲﾙを印刷", "印刷"},
    {kCmdFilePrintPreview, "印刷ｲﾒｰｼﾞを表示", "印刷ﾌﾟﾚﾋﾞｭｰ"},
    kSeparator,
    {kCmdViewFit, "表示ｴﾘｱを枠ｻｲｽﾞに設定", "枠ｻｲｽﾞに表示"},
    {kCmdViewEnlarge, "現在の表示範囲を拡大", "拡大表示"},
    {kCmdViewReduce, "現在の表示範囲を縮小", "縮小表示"},
    kSeparator,
    {kCmdBeamResults, "梁の曲げﾓｰﾒﾝﾄ/せん断力に対する照査結果を表示", "梁の照査結果"},
    {kCmdColumnResults, "ﾚﾍﾞﾙ1地震時の柱の曲げﾓｰﾒﾝﾄ/せん断力に対する照査結果を表示", "柱の照査結果(ﾚﾍﾞﾙ1)"},
    {kCmdColumnLevel2Results, "ﾚﾍﾞﾙ2地震時の柱の曲げﾓｰﾒﾝﾄ/せん断力に対する照査結果を表示", "柱の照査結果(ﾚﾍﾞﾙ2)"},
    {kCmdFootingResults, "ﾚﾍﾞﾙ1地震時のﾌｰﾁﾝｸﾞの曲げﾓｰﾒﾝﾄ/せん断力に対する照査結果を表示",
     "ﾌｰﾁﾝｸﾞの照査結果(ﾚﾍﾞﾙ1)"},
    {kCmdFootingLevel2Results, "ﾚﾍﾞﾙ2地震時のﾌｰﾁﾝｸﾞの曲げﾓｰﾒﾝﾄ/せん断力に対する照査結果を表示",
     "ﾌｰﾁﾝｸﾞの照査結果(ﾚﾍﾞﾙ2)"},
    {kCmdStabilityResults, "安定計算結果の表示/印刷指定", "安定計算結果"},
    {kCmdQuantityResults, "数量計算結果の表示", "数量計算結果"},
    {kCmdCostResults, "概算工費の計算結果の表示", "工費計算結果"},
    kSeparator,
    {kCmdAppAbout, "ﾌﾟﾛｸﾞﾗﾑの情報、ﾊﾞｰｼﾞｮﾝそして著作権を表示", "ﾊﾞｰｼﾞｮﾝ情報"},
}};
}  // namespace

std::span<const ToolbarButton> ToolbarButtons() { return kToolbar; }

}  // namespace pier::ui
