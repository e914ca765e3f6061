/*
 * Stateless lookups that turn chapter and result-item numbers into names, chapters and first
 * items, with a fixed answer for numbers they do not know.
 */
#include "abutment/report/chapters/report_tables.h"

#include "abutment/model/text/abutment_names.h"

namespace abutment {

const char* GetReportChapterName(int chapter, int longForm) {
    if (chapter < 0 || chapter >= kReportChapterCount) return "";
    return GetAbutmentChapterName(chapter, longForm);
}

int GetResultItemChapter(int item) {
    if (item < 0 || item >= kResultItemCount) return -1;
    if (item < kReportChapterCount) return item;
    struct Range {
        int first, last, chapter;
    };
    static constexpr Range kRanges[] = {{10, 19, 2}, {20, 23, 3}, {24, 27, 4}, {39, 45, 6}, {46, 49, 7}};
    for (const Range& range : kRanges)
        if (item >= range.first && item <= range.last) return range.chapter;
    // Just 28..38 get here, the gap between the third and fourth ranges; item 30, for example,
    // gives 5.
    return 5;
}

int GetResultFolderFirstItem(int item) {
    struct Folder {
        int folder, first;
    };
    // A folder and its first item lie in the same chapter: 40 and 42 both give 6 in
    // GetResultItemChapter. Keep this when adding a pair.
    static constexpr Folder kFolders[] = {{2, 10},  {3, 20},  {4, 24},  {5, 28},  {6, 39},
                                          {7, 46},  {29, 31}, {30, 35}, {40, 42}, {41, 44}};
    for (const Folder& f : kFolders)
        if (f.folder == item) return f.first;
    return -1;
}

}  // namespace abutment
