// Menu 85 of the main window as tables: the menu bar and its items with their ids and captions, the
// prompts split into status text and tool tip, the accelerator table, and which commands the
// calculation status enables.

#include "pier/ui/frame/main_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "pier/model/calc_status_bits.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/ui/frame/command_enabling.h"
#include "pier/ui/frame/commands.h"
#include "support/globals_scope.h"

namespace pier::ui {
namespace {

// The items of a menu as "id caption" lines, a separator as "-", a submenu's items indented.
std::vector<std::string> Lines(std::span<const MenuItem> items) {
    std::vector<std::string> lines;
    // Holds the nesting depth as text: two blanks more at each BeginSubmenu, two fewer at each
    // EndSubmenu. The first zoom item of the view menu's submenu therefore becomes "  32784
    // 枠に合わせる(&F)".
    std::string indent;
    for (const MenuItem& item : items) {
        switch (item.kind) {
        case MenuItemKind::Separator: lines.push_back(indent + "-"); break;
        case MenuItemKind::BeginSubmenu:
            // Pushed before the indent grows, so a submenu's title stands at the level of its
            // parent.
            lines.push_back(indent + "> " + item.caption);
            indent += "  ";
            break;
        // Adds no line of its own. Each EndSubmenu needs its BeginSubmenu before it, as size() - 2
        // on an empty indent would wrap around to a huge length.
        case MenuItemKind::EndSubmenu: indent.resize(indent.size() - 2); break;
        default: lines.push_back(indent + std::to_string(item.command) + " " + item.caption); break;
        }
    }
    return lines;
}

TEST(MainMenu, TheBarHoldsFileViewTheOptionsCommandAndHelp) {
    const auto bar = MainMenuBar();
    // The lines below index the bar up to 3, so a shorter one has to stop the test here.
    ASSERT_EQ(bar.size(), 4u);
    // A command of 0 marks an entry that drops down a list; the options entry is the one with an
    // id of its own and, as checked below, no items.
    const std::vector<std::pair<std::string, int>> expected{
        {"ﾌｧｲﾙ(&F)", 0}, {"表示(&V)", 0}, {"ｵﾌﾟｼｮﾝ(&O)", kCmdOptions}, {"ﾍﾙﾌﾟ(&H)", 0}};
    for (std::size_t i = 0; i < bar.size(); ++i) {
        EXPECT_EQ(bar[i].caption, expected[i].first) << i;
        EXPECT_EQ(bar[i].command, expected[i].second) << i;
    }
    EXPECT_TRUE(bar[2].items.empty()) << "the options command is on the bar itself";

    // Whole lists are compared, so the order, the separators, the tab before each shortcut and the
    // & of each mnemonic count as well.
    EXPECT_EQ(Lines(bar[0].items), (std::vector<std::string>{
                                       "57600 新規作成(&N)\tCtrl+N", "57601 開く(&O)...\tCtrl+O",
                                       "57603 上書き保存(&S)\tCtrl+S", "57604 名前を付けて保存(&A)...", "-",
                                       "32794 印刷項目/印刷順の設定(&I)...", "32795 ﾍﾟｰｼﾞの設定(&U)...",
                                       "57606 ﾌﾟﾘﾝﾀの設定(&R)...", "57609 印刷ﾌﾟﾚﾋﾞｭｰ(&V)", "57607 印刷(&P)...\tCtrl+P",
                                       "-", "57616 最近使ったﾌｧｲﾙ", "-", "57665 終了(&X)"}));
    EXPECT_EQ(Lines(bar[1].items),
              (std::vector<std::string>{
                  "> 概観図表示ｴﾘｱ(&D)", "  32784 枠に合わせる(&F)", "  32785 拡大(&U)", "  32786 縮小(&D)", "-",
                  "32789 梁の照査結果(&B)...", "32791 柱の照査結果(ﾚﾍﾞﾙ1)(&C)...", "32790 柱の照査結果(ﾚﾍﾞﾙ2)(L)...",
                  "32792 ﾌｰﾁﾝｸﾞの照査結果(ﾚﾍﾞﾙ1)(&F)...", "32793 ﾌｰﾁﾝｸﾞの照査結果(ﾚﾍﾞﾙ2)(&N)...",
                  "32788 安定計算結果(&A)...", "32796 数量計算結果(&V)...", "32797 概算工費計算結果(&M)...", "-",
                  "59392 ﾂｰﾙ ﾊﾞｰ(&T)", "59393 ｽﾃｰﾀｽ ﾊﾞｰ(&S)"}));
    EXPECT_EQ(Lines(bar[3].items),
              (std::vector<std::string>{"57667 ﾄﾋﾟｯｸの検索(&H)", "-", "57664 ﾊﾞｰｼﾞｮﾝ情報(&A)..."}));
}

TEST(MainMenu, PromptsSplitIntoTheStatusTextAndTheToolTip) {
    struct Case {
        int command;
        const char* status;
        const char* toolTip;
    };
    // Three kinds of prompt occur: both parts, a status text with an empty tool tip
    // (kCmdFileMruFirst), and neither (kCmdViewToolbar). A missing part must be an empty string,
    // as EXPECT_STREQ treats a null pointer as different from "".
    const Case cases[] = {
        {kCmdFileSaveAs, "作業中のﾌｧｲﾙを新しい名前で保存", "名前をつけて保存"},
        {kCmdPrintOrder, "印刷する項目と印刷順の指定", "印刷項目"},
        {kCmdPageFormat, "印刷ﾍﾟｰｼﾞの書式設定", "印刷書式設定"},
        {kCmdFilePrintSetup, "ﾌﾟﾘﾝﾀ/印刷ｵﾌﾟｼｮﾝの変更", "印刷設定"},
        {kCmdFileMruFirst, "指定のﾌｧｲﾙを開く", ""},
        {kCmdAppExit, "ｱﾌﾟﾘｹｰｼｮﾝを終了し、ﾌｧｲﾙの保存を指示", "終了"},
        {kCmdOptions, "ｵﾌﾟｼｮﾝの設定を行います。", "ｵﾌﾟｼｮﾝの設定"},
        {kCmdHelpFinder, "ﾍﾙﾌﾟ ﾄﾋﾟｯｸの一覧", "ﾍﾙﾌﾟ ﾄﾋﾟｯｸ"},
        {kCmdStabilityResults, "安定計算結果の表示/印刷指定", "安定計算結果"},
        {kCmdViewToolbar, "", ""},
    };
    for (const Case& c : cases) {
        const CommandPrompt prompt = GetCommandPrompt(c.command);
        EXPECT_STREQ(prompt.status, c.status) << c.command;
        EXPECT_STREQ(prompt.toolTip, c.toolTip) << c.command;
    }
    // Every command of the menu has its prompt but the two bars' switches.
    for (const MenuBarEntry& entry : MainMenuBar())
        for (const MenuItem& item : entry.items)
            if (item.kind == MenuItemKind::Command && item.command != kCmdViewToolbar &&
                item.command != kCmdViewStatusBar) {
                EXPECT_STRNE(GetCommandPrompt(item.command).status, "") << item.command;
            }
    // The toolbar's buttons take theirs from the same table.
    for (const ToolbarButton& button : ToolbarButtons())
        if (button.command != 0) {
            // Compares the text, so a button may hold its own copy of the tip as long as the words
            // agree.
            EXPECT_STREQ(button.toolTip, GetCommandPrompt(button.command).toolTip);
        }
}

// Several commands have two keys, such as 57643 on Ctrl+Z and Alt+Back. The table is therefore
// compared as a list of pairs in order, which keeps both.
TEST(MainMenu, TheAcceleratorTableMapsItsSixteenKeys) {
    std::vector<std::pair<std::string, int>> keys;
    for (const Accelerator& accelerator : MainAccelerators()) keys.emplace_back(accelerator.key, accelerator.command);
    EXPECT_EQ(keys, (std::vector<std::pair<std::string, int>>{
                        {"Ctrl+N", 57600}, {"Ctrl+O", 57601}, {"Ctrl+S", 57603}, {"Ctrl+P", 57607},
                        {"Ctrl+Z", 57643}, {"Alt+Back", 57643}, {"Ctrl+X", 57635}, {"Shift+Del", 57635},
                        {"Ctrl+C", 57634}, {"Ctrl+Ins", 57634}, {"Ctrl+V", 57637}, {"Shift+Ins", 57637},
                        {"F6", 57680}, {"Shift+F6", 57681}, {"Shift+F1", 57669}, {"F1", 57670}}));
}

// Each result command is on exactly while a result of its mask is valid.
TEST(CommandEnabling, EachResultCommandFollowsItsCalculationStatus) {
    test_support::GlobalsScope globals;
    struct Case {
        int command;
        std::int32_t mask;  // the results the command shows
        std::int32_t one;   // one of them
    };
    // A command whose mask has several bits appears once per bit: kCmdFootingResults with 0x20 and
    // 0x40 of 0x60, kCmdFootingLevel2Results with 0x80, 0x100 and 0x200 of 0x380. One valid result
    // must be enough to enable it.
    const Case cases[] = {
        {kCmdBeamResults, 0x1, 0x1},           {kCmdColumnResults, 0x4, 0x4},
        {kCmdColumnLevel2Results, 0x10, 0x10}, {kCmdFootingResults, 0x60, 0x20},
        {kCmdFootingResults, 0x60, 0x40},      {kCmdFootingLevel2Results, 0x380, 0x80},
        {kCmdFootingLevel2Results, 0x380, 0x100}, {kCmdFootingLevel2Results, 0x380, 0x200},
        {kCmdStabilityResults, 0x400, 0x400},  {kCmdQuantityResults, 0x2000, 0x2000},
        {kCmdCostResults, 0x4000, 0x4000},
    };
    for (const Case& c : cases) {
        CTarvoPCalc model;
        EXPECT_FALSE(IsCommandEnabled(c.command, &model)) << c.command;
        // Sets every result except those of the mask; for the level-1 footing rows that is All
        // without 0x60. The command must stay off, so it cannot be answering to a foreign flag.
        model.SetCalcDone(CalcBit::All & ~c.mask, 1);
        EXPECT_FALSE(IsCommandEnabled(c.command, &model)) << c.command << " with every other result";
        model.SetCalcDone(c.one, 1);
        EXPECT_TRUE(IsCommandEnabled(c.command, &model)) << c.command << " with " << c.one;
    }
    // Without a document no result command is on; the other commands always are.
    EXPECT_FALSE(IsCommandEnabled(kCmdCostResults, nullptr));
    EXPECT_TRUE(IsCommandEnabled(kCmdOptions, nullptr));
    EXPECT_TRUE(IsCommandEnabled(kCmdPageFormat, nullptr));
}

TEST(CommandEnabling, TheStabilityCommandReadsTheDirectFoundationsResult) {
    test_support::GlobalsScope globals;
    CTarvoPCalc model;
    model.SetFoundationType(1);
    model.SetCalcDone(CalcBit::Stability, 1);  // the pile foundation's stability
    // Shows that the flag itself is on. The command is then off because of the foundation type: in
    // the table above it goes on with 0x400 for a model left at its default type.
    EXPECT_NE(model.IsCalcDone(CalcBit::Stability, 0), 0);
    EXPECT_FALSE(IsCommandEnabled(kCmdStabilityResults, &model));
}

}  // namespace
}  // namespace pier::ui
