/*
 * Expands short runs of consecutive items into a flat table at compile time, so that finding an
 * item's chapter and kind is one bounds check and one index. Folders are resolved apart from it,
 * by a search through a small list.
 */
#include "pier/report/driver/result_items.h"

#include <array>

namespace pier {

namespace {

// Parts of the chapters: the first and last item of a run, its chapter and kind.
struct ItemRun {
    int first;
    int last;
    int chapter;
    int kind;
};

// Together with the chapter nodes the runs must cover 0..62: an item left out keeps chapter -1,
// and one listed twice takes the later run.
constexpr ItemRun kParts[] = {
    {11, 17, 2, 0},  // 3-1 .. 3-7 底版中心の作用力
    {18, 24, 3, 0},  // 4-1 .. 4-3-2 梁の設計
    {25, 28, 4, 0},  // 5-1 .. 5-4 柱の設計(レベル１地震時)
    {29, 31, 5, 0},  // 6-1 .. 6-3 柱の設計(レベル２地震時)
    {32, 33, 6, 0},  // 7-1 設計条件, 7-2 曲げモーメント
    {34, 34, 6, 1},  // 7-3 せん断力
    {35, 38, 6, 0},  // 7-2-1 .. 7-2-4
    {39, 42, 6, 1},  // 7-3-1 .. 7-3-4
    {43, 44, 7, 0},  // 8-1 設計条件, 8-2 曲げモーメント
    {45, 45, 7, 1},  // 8-3 せん断力
    {46, 50, 7, 0},  // 8-4 版としての照査, 8-2-1 .. 8-2-4
    {51, 54, 7, 1},  // 8-3-1 .. 8-3-4
    {55, 58, 7, 0},  // 8-4-1 .. 8-4-4
    {59, 62, 8, 0},  // 9-1 .. 9-4 安定計算
};

constexpr std::array<ResultItem, kResultItemCount> MakeItems() {
    std::array<ResultItem, kResultItemCount> items{};
    for (int chapter = 0; chapter <= 10; ++chapter) items[chapter] = {chapter, 0};  // the chapter nodes
    // The run {39, 42, 6, 1} gives items 39, 40, 41 and 42 chapter 6 and kind 1.
    for (const ItemRun& run : kParts)
        for (int item = run.first; item <= run.last; ++item) items[item] = {run.chapter, run.kind};
    return items;
}

constexpr std::array<ResultItem, kResultItemCount> kItems = MakeItems();

}  // namespace

ResultItem GetResultItem(int item) {
    if (item < 0 || item >= kResultItemCount) return {};
    return kItems[static_cast<std::size_t>(item)];
}

// No first item is itself a folder, so one lookup is enough: 6 gives 32, while 33 gives 35.
int GetResultFolderFirstItem(int item) {
    struct Folder {
        int folder, first;
    };
    static constexpr Folder kFolders[] = {{2, 11},  {3, 18},  {4, 25},  {5, 29},  {6, 32},  {7, 43},  {8, 59},
                                          {19, 21}, {20, 23}, {33, 35}, {34, 39}, {44, 47}, {45, 51}, {46, 55}};
    for (const Folder& f : kFolders)
        if (f.folder == item) return f.first;
    return -1;
}

}  // namespace pier
