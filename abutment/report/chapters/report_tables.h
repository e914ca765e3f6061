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

}  // namespace abutment
