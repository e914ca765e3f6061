#pragma once
// The abutment report's two tables: its ten chapters (index 0 入力データ .. 9 概算工費, the order
// of the print-order records) with their long and short names, and the fifty result items of the
// result pane with the chapter that lays each out.

namespace abutment {

inline constexpr int kReportChapterCount = 10;
inline constexpr int kResultItemCount = 50;

// The long name (report headings, the "$S" header code) when longForm is non-zero, else the short
// name of the print-order dialog and list. "" for an index outside 0..9 (a damaged chain).
const char* GetReportChapterName(int chapter, int longForm);

// The chapter whose paginate function lays out result item `item`: item k < 10 chapter k, items
// 10..19 chapter 2, 20..23 chapter 3, 24..27 chapter 4, 39..45 chapter 6, 46..49 chapter 7, the others
// (28..38) chapter 5; -1 outside 0..49.
int GetResultItemChapter(int item);
// The result tree's folders (the chapters 2..7 and the footing's check groups 29, 30, 40, 41) show
// the pages of their first item: 2 those of 10, 3 of 20, 4 of 24, 5 of 28, 6 of 39, 7 of 46, 29 of
// 31, 30 of 35, 40 of 42 and 41 of 44. The item a folder stands for; -1 for an item that is none.
int GetResultFolderFirstItem(int item);

}  // namespace abutment
