#pragma once
// "印刷項目/印刷順の設定" (dialog 410, CPrintOrderDlg): which chapters the report holds, in which
// order, and for a chapter that offers the choice whether it prints in summary (概略印刷) or in
// detail (詳細印刷).
//
// One check box per chapter; checking one links its chapter at the end of the print order, unchecking
// takes it out (its successor becomes the head when it was the head; its predecessor ends the chain
// when it was the last). The list "印刷ﾘｽﾄ" shows the order as "(1)安定計算", "(2)入力ﾃﾞｰﾀ", ...;
// the print-kind group ("印刷指定" with its two radios) follows the chapter selected in the list and is
// enabled only while a chapter that offers the choice is selected.
//
// Opener contract (the main window's command "印刷項目/印刷順の設定(&I)..."): CopyIn(a copy of the
// document's print order); run; on OK the head and the records of Result() (eleven in the pier, ten
// in the abutment) go back into the document, which is marked modified (no result changes). Cancel
// changes nothing.

#include "common/report/order/print_order.h"

#include <array>
#include <string>
#include <vector>

class PrintOrderPresenter {
public:
    static constexpr const char* kCaption = "印刷項目/印刷順の設定";
    // The chapters' check boxes, chapter 0 (入力ﾃﾞｰﾀ) to 10 (概算工費).
    static constexpr std::array<int, PrintOrder::kChapterCount> kChapterIds{1929, 1931, 1938, 1804, 1806, 1809,
                                                                            1933, 1936, 1932, 1934, 1935};
    static constexpr int kIdBridgeSeat = 2249;  // "橋座の設計": in the template, hidden, not used
    static constexpr int kIdKindGroup = 1960, kIdSummary = 1197, kIdDetail = 1927, kIdList = 1958;
    static constexpr const char* kListLabel = "印刷ﾘｽﾄ";
    static constexpr const char* kKindGroupCaption = "印刷指定";
    static constexpr const char* kSummaryCaption = "概略印刷(&E)";
    static constexpr const char* kDetailCaption = "詳細印刷(&D)";
    // The chapter's short title (half-width kana; the pier's by default).
    using ChapterTitle = std::string (*)(int chapter);

    // The dialog's identifiers in the running program (g_AbutmentProgram): the pier's dialog 410
    // above with eleven chapter boxes; the abutment's dialog 378 with ten, chapter 0 (入力ﾃﾞｰﾀ) to 9
    // (概算工費): 1608, 1609, 1615, 1616, 1617, 1611, 1614, 1610, 1612, 1613, the group 1630, the
    // radios 1085 and 1606 and the list 1629. The captions are the same in both.
    struct DialogIds {
        int dialog;
        std::vector<int> chapters;  // the check box of chapter 0, 1, ...
        int kindGroup, summary, detail, list;
        bool bridgeSeat;            // the pier's template holds the hidden 2249
    };
    static const DialogIds& ProgramIds();

    explicit PrintOrderPresenter(ChapterTitle title = nullptr);

    void CopyIn(const PrintOrder& order);
    const PrintOrder& Result() const { return order_; }

    std::string CheckText(int chapter) const { return title_(chapter); }
    bool IsChecked(int chapter) const;
    // A chapter's check box was clicked; the list is filled again and nothing stays selected.
    void OnChapterCheck(int chapter, bool checked);

    // The list's lines, "(%d)%s" with the place in the order and the chapter's short title.
    std::vector<std::string> ListLines() const;
    // The list's selection changed to line `index` (-1: none, which counts as the head).
    void OnSelchangePrintList(int index);
    // The chapter of the selected line; -1 when none is selected.
    int SelectedChapter() const { return selected_; }

    // 1960, 1197 and 1927 together: enabled while the selected chapter offers the choice.
    bool PrintKindEnabled() const;
    // The radio to check: 1 詳細印刷, 0 概略印刷; -1 while no chapter is selected.
    int PrintKind() const;
    // The radios: nothing while no chapter is selected.
    void OnSummaryPrint() { SetDetail(0); }
    void OnDetailPrint() { SetDetail(1); }

private:
    void SetDetail(int detail);

    ChapterTitle title_;
    PrintOrder order_;
    int selected_ = -1;
};
