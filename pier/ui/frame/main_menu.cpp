/*
 * Holds the main menu and its keys as constant tables and hands them out as spans. The bar's
 * entries point to the item lists of their menus, whose order is the display order. Commands are
 * named by the constants that the prompts and the handlers use too, so a caption can change
 * without touching them. The tables live as long as the program, so a caller may keep the spans.
 */
#include "pier/ui/frame/main_menu.h"

#include "pier/ui/frame/commands.h"

namespace pier::ui {

namespace {
using K = MenuItemKind;
constexpr MenuItem kSeparator{K::Separator, 0, nullptr};

// The key after the tab in a caption is only text. The key itself works through kAccelerators, so
// a change to one, such as Ctrl+N, has to be made in both places.
constexpr MenuItem kFileMenu[] = {
    {K::Command, kCmdFileNew, "新規作成(&N)\tCtrl+N"},
    {K::Command, kCmdFileOpen, "開く(&O)...\tCtrl+O"},
    {K::Command, kCmdFileSave, "上書き保存(&S)\tCtrl+S"},
    {K::Command, kCmdFileSaveAs, "名前を付けて保存(&A)..."},
    kSeparator,
    {K::Command, kCmdPrintOrder, "印刷項目/印刷順の設定(&I)..."},
    {K::Command, kCmdPageFormat, "ﾍﾟｰｼﾞの設定(&U)..."},
    {K::Command, kCmdFilePrintSetup, "ﾌﾟﾘﾝﾀの設定(&R)..."},
    {K::Command, kCmdFilePrintPreview, "印刷ﾌﾟﾚﾋﾞｭｰ(&V)"},
    {K::Command, kCmdFilePrint, "印刷(&P)...\tCtrl+P"},
    kSeparator,
    {K::RecentFiles, kCmdFileMruFirst, "最近使ったﾌｧｲﾙ"},
    kSeparator,
    {K::Command, kCmdAppExit, "終了(&X)"},
};

// The list is flat: the submenu is whatever stands between BeginSubmenu and EndSubmenu, here the
// three zoom commands. Without the end marker the result commands would fall into the submenu as
// well.
constexpr MenuItem kViewMenu[] = {
    {K::BeginSubmenu, 0, "概観図表示ｴﾘｱ(&D)"},
    {K::Command, kCmdViewFit, "枠に合わせる(&F)"},
    {K::Command, kCmdViewEnlarge, "拡大(&U)"},
    {K::Command, kCmdViewReduce, "縮小(&D)"},
    {K::EndSubmenu, 0, nullptr},
    kSeparator,
    {K::Command, kCmdBeamResults, "梁の照査結果(&B)..."},
    {K::Command, kCmdColumnResults, "柱の照査結果(ﾚﾍﾞﾙ1)(&C)..."},
    {K::Command, kCmdColumnLevel2Results, "柱の照査結果(ﾚﾍﾞﾙ2)(L)..."},
    {K::Command, kCmdFootingResults, "ﾌｰﾁﾝｸﾞの照査結果(ﾚﾍﾞﾙ1)(&F)..."},
    {K::Command, kCmdFootingLevel2Results, "ﾌｰﾁﾝｸﾞの照査結果(ﾚﾍﾞﾙ2)(&N)..."},
    {K::Command, kCmdStabilityResults, "安定計算結果(&A)..."},
    {K::Command, kCmdQuantityResults, "数量計算結果(&V)..."},
    {K::Command, kCmdCostResults, "概算工費計算結果(&M)..."},
    kSeparator,
    {K::Command, kCmdViewToolbar, "ﾂｰﾙ ﾊﾞｰ(&T)"},
    {K::Command, kCmdViewStatusBar, "ｽﾃｰﾀｽ ﾊﾞｰ(&S)"},
};

constexpr MenuItem kHelpMenu[] = {
    {K::Command, kCmdHelpFinder, "ﾄﾋﾟｯｸの検索(&H)"},
    kSeparator,
    {K::Command, kCmdAppAbout, "ﾊﾞｰｼﾞｮﾝ情報(&A)..."},
};

// An entry has either items and command 0, or a command and no items. The options entry is of the
// second kind, so its empty list is what marks it as a command on the bar.
constexpr MenuBarEntry kMenuBar[] = {
    {"ﾌｧｲﾙ(&F)", 0, kFileMenu},
    {"表示(&V)", 0, kViewMenu},
    {"ｵﾌﾟｼｮﾝ(&O)", kCmdOptions, {}},
    {"ﾍﾙﾌﾟ(&H)", 0, kHelpMenu},
};

// A command may have several keys, one row for each: undo answers to both Ctrl+Z and Alt+Back.
// Some commands here, such as those for editing and for changing panes, have no item in the menus
// above, so this table is their only entry in this menu data.
constexpr Accelerator kAccelerators[] = {
    {"Ctrl+N", kCmdFileNew},       {"Ctrl+O", kCmdFileOpen},       {"Ctrl+S", kCmdFileSave},
    {"Ctrl+P", kCmdFilePrint},     {"Ctrl+Z", kCmdEditUndo},       {"Alt+Back", kCmdEditUndo},
    {"Ctrl+X", kCmdEditCut},       {"Shift+Del", kCmdEditCut},     {"Ctrl+C", kCmdEditCopy},
    {"Ctrl+Ins", kCmdEditCopy},    {"Ctrl+V", kCmdEditPaste},      {"Shift+Ins", kCmdEditPaste},
    {"F6", kCmdNextPane},          {"Shift+F6", kCmdPrevPane},     {"Shift+F1", kCmdContextHelp},
    {"F1", kCmdHelp},
};
}  // namespace

std::span<const MenuBarEntry> MainMenuBar() { return kMenuBar; }

std::span<const Accelerator> MainAccelerators() { return kAccelerators; }

}  // namespace pier::ui
