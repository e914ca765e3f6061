// "印刷項目/印刷順の設定" on the screen, driven as a user does: the chapters' boxes clicked, the
// list "印刷ﾘｽﾄ" following the order they were checked in, the print-kind radios following the line
// chosen in the list, and what OK and Cancel hand back to the menu command.

#include "common/ui/dialogs/print_order/view/print_order_dlg.h"
#include "common/model/globals.h"
#include "gui/common/user_actions.h"
#include "support/globals_scope.h"
#include "platform/ui/wx_text.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>

namespace print_order_dialog_view {

using guitest::Click;
using guitest::DialogRun;

// Control ids of the boxes, not chapter numbers. In the order these boxes stand for chapters 0, 2,
// 8 and 9, the numbers that PrintOrder works with.
constexpr int kInputData = 1929, kFootingForces = 1938, kStability = 1932, kQuantities = 1934;
constexpr int kKindIds[] = {1960, 1197, 1927};

// The lines come back with their "(1)" style numbers, so a comparison checks the numbering along
// with the order.
std::vector<std::string> Lines(wxWindow& dialog) {
    auto& list = dynamic_cast<wxListBox&>(*dialog.FindWindow(1958));
    std::vector<std::string> lines;
    for (unsigned i = 0; i < list.GetCount(); ++i) lines.push_back(list.GetString(i).utf8_string());
    return lines;
}

// The user picks line `index` of the list (the list reports the change as a click on it does).
void ChooseLine(wxWindow& dialog, int index) {
    auto& list = dynamic_cast<wxListBox&>(*dialog.FindWindow(1958));
    // Selecting a line from code sends no event. The rest of the function supplies it, with the
    // index in SetInt, so that the dialog updates its print-kind radios for the line.
    list.SetSelection(index);
    wxCommandEvent picked(wxEVT_LISTBOX, list.GetId());
    picked.SetEventObject(&list);
    picked.SetInt(index);
    list.ProcessWindowEvent(picked);
    guitest::Settle();
}

std::vector<bool> KindEnabled(wxWindow& dialog) {
    std::vector<bool> enabled;
    for (int id : kKindIds) enabled.push_back(dialog.FindWindow(id)->IsEnabled());
    return enabled;
}

bool IsOn(wxWindow& dialog, int id) { return dynamic_cast<wxRadioButton&>(*dialog.FindWindow(id)).GetValue(); }

// `order` plays the part of the menu command's data: each run copies it into a new dialog, and
// only OK replaces it with the result.
class PrintOrderDialogView : public ::testing::Test {
protected:
    int Run(const std::function<void(CPrintOrderDlg&)>& user) {
        CPrintOrderDlg dialog(nullptr);
        dialog.Presenter().CopyIn(order);
        const int result = run.Run(dialog, [&] { user(dialog); });
        if (result == wxID_OK) order = dialog.Presenter().Result();
        return result;
    }
    PrintOrder order;
    DialogRun run;
};

TEST_F(PrintOrderDialogView, ChaptersAreListedInTheOrderTheyWereChecked) {
    std::vector<std::string> listed;
    std::vector<bool> quantityKind, stabilityKind;
    bool stabilityDetailed = false;
    const int result = Run([&](CPrintOrderDlg& dialog) {
        EXPECT_EQ(dialog.FindWindow(kStability)->GetLabel(), U("安定計算"));
        EXPECT_FALSE(dialog.FindWindow(2249)->IsShown()) << "橋座の設計 stays hidden";
        for (int id : {kStability, kInputData, kFootingForces}) Click(*dialog.FindWindow(id));
        listed = Lines(dialog);
        // Three chapters are listed by now, but the print kind belongs to a chosen line, so all
        // three radios are off until there is one.
        EXPECT_EQ(KindEnabled(dialog), (std::vector<bool>{false, false, false})) << "no line chosen";
        // Checked after `listed` was taken, which is why that list has three lines while the final
        // order has four chapters. The new one is line index 3.
        Click(*dialog.FindWindow(kQuantities));
        ChooseLine(dialog, 3);
        quantityKind = KindEnabled(dialog);
        ChooseLine(dialog, 0);
        stabilityKind = KindEnabled(dialog);
        // Radio button 1927 is on for a chapter that was just checked: detailed printing is where
        // it starts.
        stabilityDetailed = IsOn(dialog, 1927);
        // Acts on the line chosen last, index 0. Only chapter 8 therefore ends with IsDetailed 0,
        // and chapter 0 keeps its 1.
        Click(*dialog.FindWindow(1197));  // 概略印刷 for 安定計算
        guitest::SaveShot(dialog, "print_order_410");
        Click(*dialog.FindWindow(wxID_OK));
    });
    ASSERT_EQ(result, wxID_OK);
    EXPECT_EQ(listed, (std::vector<std::string>{"(1)安定計算", "(2)入力ﾃﾞｰﾀ", "(3)底版中心作用力"}));
    EXPECT_EQ(quantityKind, (std::vector<bool>{false, false, false})) << "数量計算 offers no choice";
    EXPECT_EQ(stabilityKind, (std::vector<bool>{true, true, true}));
    EXPECT_TRUE(stabilityDetailed);
    EXPECT_EQ(order.Chapters(), (std::vector<int>{8, 0, 2, 9}));
    EXPECT_EQ(order.IsDetailed(8), 0);
    EXPECT_EQ(order.IsDetailed(0), 1);
    EXPECT_TRUE(run.Messages().empty());
}

// Unchecking the head makes its successor the head; unchecking the last ends the order at its
// predecessor; the order comes back as the boxes show it.
TEST_F(PrintOrderDialogView, UncheckingTheHeadOrTheLastKeepsTheOrderWhole) {
    // Each Select adds its chapter at the end, so the dialog opens on the chain 8, 0, 2, 3 with
    // those boxes already checked.
    for (int chapter : {8, 0, 2, 3}) order.Select(chapter);
    std::vector<std::vector<std::string>> lists;
    const int result = Run([&](CPrintOrderDlg& dialog) {
        lists.push_back(Lines(dialog));
        EXPECT_TRUE(dynamic_cast<wxCheckBox&>(*dialog.FindWindow(kStability)).GetValue());
        Click(*dialog.FindWindow(kStability));
        // The head is gone and the others move up: 入力ﾃﾞｰﾀ changes from "(2)" to "(1)".
        lists.push_back(Lines(dialog));
        Click(*dialog.FindWindow(1804));  // 梁の設計, the last
        lists.push_back(Lines(dialog));
        Click(*dialog.FindWindow(wxID_OK));
    });
    ASSERT_EQ(result, wxID_OK);
    EXPECT_EQ(lists, (std::vector<std::vector<std::string>>{
                         {"(1)安定計算", "(2)入力ﾃﾞｰﾀ", "(3)底版中心作用力", "(4)梁の設計"},
                         {"(1)入力ﾃﾞｰﾀ", "(2)底版中心作用力", "(3)梁の設計"},
                         {"(1)入力ﾃﾞｰﾀ", "(2)底版中心作用力"}}));
    EXPECT_EQ(order.GetHead(), 0);
    EXPECT_EQ(order.Chapters(), (std::vector<int>{0, 2}));
    // -1 marks the end of the chain. Chapter 2 pointed to chapter 3 until that was unchecked, so
    // its link has to be cut as well.
    EXPECT_EQ(order.GetRecord(2)->m_nNext, -1);
    // The record of an unchecked chapter can still be fetched; it is only marked as not selected.
    EXPECT_EQ(order.GetRecord(8)->m_bSelected, 0);
}

TEST_F(PrintOrderDialogView, CancelHandsNothingBack) {
    order.Select(0);
    const PrintOrder before = order;
    const int result = Run([&](CPrintOrderDlg& dialog) {
        Click(*dialog.FindWindow(kStability));
        ChooseLine(dialog, 0);
        Click(*dialog.FindWindow(1197));
        Click(*dialog.FindWindow(wxID_CANCEL));
    });
    EXPECT_EQ(result, wxID_CANCEL);
    EXPECT_TRUE(order == before);
}

// The abutment's dialog 378: ten chapter boxes 1608 ... 1613, the list 1629, the print-kind group
// 1630 with 1085 and 1606, the same captions and behaviour.
TEST_F(PrintOrderDialogView, TheAbutmentsDialog378UnderItsOwnIds) {
    test_support::GlobalsScope globals;
    // Set before the dialog is built, whose controls then carry the abutment's ids; the pier's
    // 1929 and 2249 are not found in it.
    g_AbutmentProgram = 1;
    // Indexed by chapter number. Being static, the array can be used by the name function below
    // without a capture.
    static const char* const kShortNames[] = {"入力ﾃﾞｰﾀ", "設計条件", "底版中心作用力", "胸壁の設計", "竪壁の設計",
                                              "ﾌｰﾁﾝｸﾞの設計(ﾚﾍﾞﾙ1地震)", "ﾌｰﾁﾝｸﾞの設計(ﾚﾍﾞﾙ2地震)", "安定計算",
                                              "数量計算", "概算工費"};
    // Ten chapters, one for each name above; 8 is 数量計算 and 9 is 概算工費 in that table.
    PrintOrder abutment(10, 8, 9);
    std::vector<std::string> listed;
    std::vector<bool> quantityKind, wallKind;
    // Built here and not through the fixture's Run, which passes no name function. The dialog also
    // has to outlive its run, because the result is read from its presenter afterwards.
    CPrintOrderDlg dialog(nullptr, [](int chapter) { return std::string(kShortNames[chapter]); });
    dialog.Presenter().CopyIn(abutment);
    const int result = run.Run(dialog, [&] {
        EXPECT_EQ(dialog.FindWindow(1616)->GetLabel(), U("胸壁の設計"));
        EXPECT_EQ(dialog.FindWindow(1929), nullptr) << "no pier box";
        EXPECT_EQ(dialog.FindWindow(2249), nullptr) << "no hidden bridge-seat box";
        // Clicked in the order of chapters 3, 0 and 8, which is the order the list and the result
        // must show.
        for (int id : {1616, 1608, 1612}) Click(*dialog.FindWindow(id));
        // The list has its own id here, so Lines and ChooseLine, which look for 1958, cannot
        // serve; the lambdas below do the same work with this dialog's ids.
        auto& list = dynamic_cast<wxListBox&>(*dialog.FindWindow(1629));
        for (unsigned i = 0; i < list.GetCount(); ++i) listed.push_back(list.GetString(i).utf8_string());
        const auto kind = [&] {
            std::vector<bool> enabled;
            for (int id : {1630, 1085, 1606}) enabled.push_back(dialog.FindWindow(id)->IsEnabled());
            return enabled;
        };
        const auto choose = [&](int index) {
            list.SetSelection(index);
            wxCommandEvent picked(wxEVT_LISTBOX, list.GetId());
            picked.SetEventObject(&list);
            picked.SetInt(index);
            list.ProcessWindowEvent(picked);
            guitest::Settle();
        };
        choose(2);
        quantityKind = kind();
        choose(0);
        wallKind = kind();
        Click(*dialog.FindWindow(1085));  // 概略印刷 for 胸壁の設計
        guitest::SaveShot(dialog, "print_order_378");
        Click(*dialog.FindWindow(wxID_OK));
    });
    ASSERT_EQ(result, wxID_OK);
    EXPECT_EQ(listed, (std::vector<std::string>{"(1)胸壁の設計", "(2)入力ﾃﾞｰﾀ", "(3)数量計算"}));
    EXPECT_EQ(quantityKind, (std::vector<bool>{false, false, false}));
    EXPECT_EQ(wallKind, (std::vector<bool>{true, true, true}));
    // A reference into the presenter, valid while `dialog` exists. `abutment` itself is not
    // written back.
    const PrintOrder& chosen = dialog.Presenter().Result();
    EXPECT_EQ(chosen.Chapters(), (std::vector<int>{3, 0, 8}));
    EXPECT_EQ(chosen.IsDetailed(3), 0);
    EXPECT_EQ(chosen.GetChapterCount(), 10);
}

}  // namespace print_order_dialog_view
